/*
 * Registers the types of QZV and of the kit, each reachable by its own name and by one inside the
 * game's namespace. QZV's go first, then the kit's classes are added, and then aliased.
 */
#include "frameworks/stagekit/Register.h"

#include "frameworks/qzv/Register.h"
#include "frameworks/stagekit/glue/GameManager.h"
#include "frameworks/stagekit/glue/Loader.h"
#include "frameworks/stagekit/input/QZVInputLite.h"
#include "frameworks/stagekit/screens/ScreenBase.h"
#include "frameworks/stagekit/screens/ScreenTransitionBase.h"
#include "frameworks/stagekit/screens/ThreeSliceUI.h"
#include "frameworks/stagekit/sound/PlayedLines.h"
#include "frameworks/stagekit/sound/Sounds.h"
#include "platform/core/TypeRegistry.h"

namespace StageKit {

void Register(engine::TypeRegistry& types, const std::string& gameNamespace) {
    // The dot belongs to the prefix, so `gameNamespace` is passed without one: "Orchard" gives
    // "Orchard." and then "Orchard.ScreenBase".
    const std::string game = gameNamespace + ".";
    QZV::Register(types);
    QZV::Register(types, game);
    GameManager::DeclareStoredRecords();

    types.Add<QZVInputLite, ScreenBase, ScreenTransitionBase, ThreeSliceUI, Sounds, GameManager, ABSceneLoader,
              Loader>();
    // A component added above needs its alias here too, or the game's name for it will not
    // resolve. The last three carry a further "Velmora." in theirs.
    types.Alias<QZVInputLite>(game + "QZVInputLite")
        .Alias<ScreenBase>(game + "ScreenBase")
        .Alias<ScreenTransitionBase>(game + "ScreenTransitionBase")
        .Alias<ThreeSliceUI>(game + "ThreeSliceUI")
        .Alias<Sounds>(game + "Sounds")
        .Alias<GameManager>(game + "Velmora.GameManager")
        .Alias<ABSceneLoader>(game + "Velmora.ABSceneLoader")
        .Alias<Loader>(game + "Velmora.Loader");

    // Made now, so that no launch seems to have left it behind.
    engine::Use<PlayedLines>();
}

}  // namespace StageKit
