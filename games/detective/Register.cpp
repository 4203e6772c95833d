/*
 * Introduces the detective game to the engine through the type registry it is handed. It sets up
 * StageKit and the mute key, adds the game's components and screens, gives four of the components
 * an alias, and finally creates RunMemory.
 */
#include "games/detective/Register.h"

#include "frameworks/stagekit/Register.h"
#include "frameworks/stagekit/sound/MuteSetting.h"
#include "games/detective/app/Announcers.h"
#include "games/detective/app/Main.h"
#include "games/detective/ending/ScreenQuiz.h"
#include "games/detective/ending/ScreenReward.h"
#include "games/detective/menus/ScreenHome.h"
#include "games/detective/menus/ScreenLoading.h"
#include "games/detective/menus/ScreenPause.h"
#include "games/detective/menus/ScreenSplash.h"
#include "games/detective/mystery/MysteryScript.h"
#include "games/detective/mystery/RunMemory.h"
#include "games/detective/narration/NivraController.h"
#include "games/detective/narration/ScreenInGameNarration.h"
#include "games/detective/narration/ScreenIntro.h"
#include "games/detective/narration/ScreenNarration.h"
#include "games/detective/narration/ScreenOuttro.h"
#include "games/detective/search/ScreenChoice.h"
#include "games/detective/search/ScreenClues.h"
#include "games/detective/search/ScreenGameplay.h"
#include "games/detective/search/ScreenTutorial.h"
#include "games/detective/stage/GyroControlCamera.h"
#include "games/detective/stage/MysteryWorld.h"
#include "games/detective/stage/Snacks.h"
#include "games/detective/stage/StageFittings.h"
#include "games/detective/stage/ViewObject.h"

namespace NivraOstrell {

void Register(engine::TypeRegistry& types) {
    // The name is a string, so it does not follow if the namespace is renamed.
    StageKit::Register(types, "NivraOstrell");
    StageKit::MuteSetting::Declare(Main::kMuteKey);
    // A new type needs its header above and a place in one of these lists.
    types.Add<Main, AnimationFinished, DebugSceneLoaded, MysteryScript>();
    types.Add<MysteryWorld, GyroControlCamera, SwappableTextHolder, SecondaryCanvas, ViewObject, HiddenViewObject,
              ViewSnacks, SnacksCamera, ParticleHolder, SpecialEventBase, SpecialEvent1, CollectionScreenClickable>();
    types.Add<ScreenSplash, ScreenHome, ScreenLoading, ScreenPause>();
    // ScreenInGameNarration is the one screen added here without a name in SCREEN.
    types.Add<NivraController, ScreenIntro, ScreenOuttro, ScreenNarration, ScreenInGameNarration>();
    // SCREEN spells each of these class names as a string, so a renamed class has to be kept in
    // step with its constant there.
    types.Add<ScreenTutorial, ScreenClues, ScreenChoice, ScreenGameplay, ScreenQuiz, ScreenReward>();
    // The aliases are plain strings and keep their spelling when a class is renamed, so content
    // that uses them can still find its type.
    types.Alias<GyroControlCamera>("GyroControlCamera")
        .Alias<SwappableTextHolder>("SwappableTextHolder")
        .Alias<SecondaryCanvas>("SecondaryCanvas")
        .Alias<ParticleHolder>("ParticleHolder");
    // Made now, so that no launch seems to have left it behind.
    engine::Use<RunMemory>();
}

}  // namespace NivraOstrell
