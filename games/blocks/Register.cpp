/*
 * Connects the game to the engine at start-up. It completes the Pavo profile with the game's
 * router, registers the framework with it, then adds the board's own types, an alias and the
 * declaration of the save record.
 */
#include "games/blocks/Register.h"

#include "frameworks/pavo/Register.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/blocks/PavoProfile.h"
#include "games/blocks/engine/view/Bridge.h"
#include "games/blocks/engine/view/Tiles.h"
#include "games/blocks/shell/data/SaveManager.h"
#include "games/blocks/shell/screens/GuiManager.h"
#include "platform/storage/StoredRecords.h"

namespace Plinkett {

void Register(engine::TypeRegistry& types) {
    Pavo::Profile profile = Plinkett::PavoProfile();
    // Has to be set before the profile is passed to `Pavo::Register` below.
    profile.game.makeRouter = [] { return engine::MakeOwned<GuiManager>(); };
    Pavo::Register(types, profile);

    types.Add<BlockBoard::Bridge, BlockBoard::BombTile, BlockBoard::HazardTile>();
    types.Alias<Pavo::Effect>("Korvane.Plinkett.Game.Utils.Effect");
    // The callback saves a record numbered one above the current `DATA_VERSION`.
    engine::StoredRecords::Declare({.name = std::string(SaveManager::SAVE_FILE_NAME), .writeForeign = [] {
                                        SaveManager::Save(
                                            {.highScore = 900, .dataVersion = SaveManager::DATA_VERSION + 1},
                                            SaveManager::SAVE_FILE_NAME);
                                    }});
}

}  // namespace Plinkett
