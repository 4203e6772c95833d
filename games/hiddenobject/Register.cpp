#include "games/hiddenobject/Register.h"

#include "frameworks/pavo/Register.h"
#include "games/hiddenobject/Cheats.h"
#include "games/hiddenobject/PavoProfile.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "games/hiddenobject/screens/GuiTrail.h"
#include "games/hiddenobject/screens/PreloadAssets.h"
#include "platform/storage/StoredRecords.h"

namespace TrvHidden {

void Register(engine::TypeRegistry& types) {
    Pavo::Profile profile = TrvHidden::PavoProfile();
    profile.game.makeRouter = [] { return engine::MakeOwned<GuiManager>(); };
    profile.game.synchronizeEvents = [](float dt) {
        if (const auto router = GuiManager::instance()) router->SynchorizeEvents(dt);
    };
    profile.game.onTeardown = [] { DataManager::ClearStatics(); };
    profile.screens.makeTrail = &GuiTrail::Make;
    Pavo::Register(types, profile);

    types.Add<SaveObject, PreloadAssets, Cheats>();
    types.Alias<Cheats>("Korvane.TrvHidden.Game.Demo.Cheats");
    types.Alias<PreloadAssets>("Korvane.TrvHidden.Game.PreloadAssets");
    engine::StoredRecords::Declare(
        {.name = std::string(SaveManager::SAVE_FILE_NAME),
         .writeForeign =
             [] { SaveManager::Save(SaveObject(SaveManager::DATA_VERSION + 1), SaveManager::SAVE_FILE_NAME); },
         .writeOversized =
             [] {
                 constexpr std::size_t kOversizedList = 100'000;
                 SaveObject claiming(SaveManager::DATA_VERSION);
                 claiming.hiddenTobbins = SaveManager::SaveIntArray(std::vector<int>(kOversizedList, 1));
                 SaveManager::Save(claiming, SaveManager::SAVE_FILE_NAME);
             }});
}

}  // namespace TrvHidden
