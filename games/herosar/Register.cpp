/*
 * Enters this game's classes in the engine's type registry, in one chain of Add calls that groups
 * related classes. Each type is a template argument, so the list is fixed at compile time and a
 * misspelt or undeclared name does not build. The function keeps no state of its own and works
 * only on the registry it is given.
 */
#include "games/herosar/Register.h"

#include "games/herosar/audio/AudioListFaceTracking.h"
#include "games/herosar/audio/AudioListTargetRange.h"
#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/audio/FaceTrackAnimEvent.h"
#include "games/herosar/flow/LoaderCoin.h"
#include "games/herosar/flow/LoaderControl.h"
#include "games/herosar/flow/SceneFadeIn.h"
#include "games/herosar/flow/SceneTransition.h"
#include "games/herosar/flow/SplashAnimator.h"
#include "games/herosar/flow/TitleControl.h"
#include "games/herosar/hud/TargetRangeEndScreen.h"
#include "games/herosar/hud/TargetRangeHitPopup.h"
#include "games/herosar/hud/TargetRangeReticle.h"
#include "games/herosar/hud/TargetRangeRoundImages.h"
#include "games/herosar/hud/TargetRangeRoundScreen.h"
#include "games/herosar/hud/TargetRangeScoreBox.h"
#include "games/herosar/hud/TargetRangeTimer.h"
#include "games/herosar/range/TargetRangeControl.h"
#include "games/herosar/scenery/TargetRangeDissolve.h"
#include "games/herosar/scenery/TargetRangeRailVisual.h"
#include "games/herosar/scenery/TargetRangeSetting.h"
#include "games/herosar/selfie/CharacterSelectOverlayControl.h"
#include "games/herosar/selfie/EditorFaceTrackingBypass.h"
#include "games/herosar/selfie/FaceTrackSticker.h"
#include "games/herosar/selfie/SnapshotControl.h"
#include "games/herosar/session/SessionDataStorage.h"
#include "games/herosar/shots/ProjectileMover.h"
#include "games/herosar/shots/StringWeb.h"
#include "games/herosar/shots/TargetRangeHandManager.h"
#include "games/herosar/targets/TargetRangePath.h"
#include "games/herosar/targets/TargetRangeSpawner.h"
#include "games/herosar/targets/TargetRangeSpot.h"
#include "games/herosar/targets/TargetRangeTarget.h"
#include "games/herosar/targets/TargetRangeTargetSpecific.h"
#include "games/herosar/tessik/TessikCanvasAnimator.h"
#include "games/herosar/tessik/TessikCanvasSprite.h"
#include "games/herosar/tessik/TessikImage.h"
#include "games/herosar/widgets/ButtonDefaultAnim.h"
#include "games/herosar/widgets/CanvasSafeAreaRect.h"
#include "games/herosar/widgets/OverlayParticle.h"
#include "games/herosar/widgets/RotationControl.h"
#include "games/herosar/widgets/ScanEffect.h"
#include "games/herosar/widgets/ToggleSprite.h"

namespace com::lantermoss::kestroar {

using namespace engine;

// TypeRegistry is found through the using directive for engine and is the same type as
// engine::TypeRegistry in the header, so this defines the function declared there. A new class
// needs its name in one of the Add lists and, unless an include already brings it in, its header
// above.
void Register(TypeRegistry& types) {
    // TargetRangePhoto, TargetRangeSettingManager, DEBUGDISSOLVE and TargetRangeColorBySkeel have
    // no header under their own name above; they come in with the other includes, so removing one
    // that looks unneeded can break this list. SkeelVO and VillainVO are not listed: they are
    // plain structs held by value inside AudioListFaceTracking, with a Describe of their own.
    types.Add<SessionDataStorage, AudioPlayer, AudioListFaceTracking, AudioListTargetRange, FaceTrackAnimEvent>()
        .Add<ButtonDefaultAnim, CanvasSafeAreaRect, OverlayParticle, RotationControl, ScanEffect, ToggleSprite>()
        .Add<TitleControl, SceneTransition, LoaderControl, LoaderCoin, SplashAnimator, SceneFadeIn>()
        .Add<TessikCanvasAnimator, TessikCanvasSprite, TessikImage>()
        .Add<CharacterSelectOverlayControl, SnapshotControl, FaceTrackSticker, EditorFaceTrackingBypass>()
        .Add<TargetRangeControl, TargetRangeHandManager, ProjectileMover, StringWeb>()
        .Add<TargetRangeSpawner, TargetRangeSpot, TargetRangePath, TargetRangeTarget, TargetRangeTargetSpecific,
             TargetRangePhoto>()
        .Add<TargetRangeReticle, TargetRangeHitPopup, TargetRangeScoreBox, TargetRangeTimer, TargetRangeRoundScreen,
             TargetRangeRoundImages, TargetRangeEndScreen>()
        .Add<TargetRangeSetting, TargetRangeSettingManager, TargetRangeRailVisual, TargetRangeDissolve, DEBUGDISSOLVE,
             TargetRangeColorBySkeel>();
}

}  // namespace com::lantermoss::kestroar
