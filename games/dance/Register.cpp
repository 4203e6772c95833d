/*
 * Hands the dance game's component and asset types to the type registry in one chained call, then
 * lets the stage controller declare its stored records. It holds no state of its own and passes on
 * only types and that one declaration. The fields and methods of a type are listed in its own
 * Describe, so a new field needs no change here, while a new component needs an entry in the
 * chain.
 */
#include "games/dance/Register.h"

#include "games/dance/audio/AudioController.h"
#include "games/dance/audio/AudioPrompts.h"
#include "games/dance/audio/CheckInputStatus.h"
#include "games/dance/characters/Character.h"
#include "games/dance/characters/CharacterController.h"
#include "games/dance/characters/EyeBlinking.h"
#include "games/dance/characters/LiveRecordVisual.h"
#include "games/dance/characters/MiniDashboard.h"
#include "games/dance/characters/PositionFollower.h"
#include "games/dance/characters/SmokeEffect.h"
#include "games/dance/characters/Touchanimation.h"
#include "games/dance/events/EventManager.h"
#include "games/dance/launch/LaunchView.h"
#include "games/dance/launch/LoadingView.h"
#include "games/dance/menu/ActivateByAspectRatio.h"
#include "games/dance/menu/ButtonClicker.h"
#include "games/dance/menu/ButtonParticles.h"
#include "games/dance/menu/PauseMenu.h"
#include "games/dance/stages/CurtainController.h"
#include "games/dance/stages/GameData.h"
#include "games/dance/stages/Roomsmodel.h"
#include "games/dance/stages/StageController.h"
#include "games/dance/tour/HelpDialogue.h"
#include "games/dance/tour/OnBoardingController.h"
#include "games/dance/tour/Pointer.h"
#include "games/dance/tour/Spotlight.h"
#include "games/dance/tour/UIHighlightingEffect.h"
#include "games/dance/track/DanceController.h"
#include "games/dance/track/DanceTrackView.h"
#include "games/dance/track/DragAndDrop.h"
#include "games/dance/track/UpdateDanceBlock.h"

namespace Tressol::Nivra {

// The using directives let most types go by their short names. Types from Launch, Loading, Data,
// Prompts, Interact and VFX keep their prefix, since those namespaces are not opened here.
void Register(engine::TypeRegistry& types) {
    using namespace Audio;
    using namespace Characters;
    using namespace DanceTracks;
    using namespace Managers;
    using namespace UI;
    // The rows group types by subject. SubtleAudio has a Describe but no entry, as it is only the
    // element type of the list in SubtleAudioClips.
    types.Add<Launch::LaunchView, Loading::LoadingView, EventManager>()
        .Add<AudioController, SubtleAudioClips, AudioPromptClips, Prompts::AudioPrompts, CheckInputStatus>()
        .Add<Data::GameData, StageController, CurtainController, Roomsmodel>()
        .Add<DanceTrack, TrackConfig, DanceTrackView, DanceController, UpdateDanceBlock>()
        .Add<DragAndDrop, DragDropController, SwapUI>()
        .Add<CharacterController, LiveRecordVisual, MiniDashboard, Character, SetAnimator>()
        .Add<EyeBlinking, PositionFollower, Interact::Touchanimation, VFX::SmokeEffect>()
        .Add<OnBoardingController, Pointer, Spotlight, HelpDialogue, UIHighlightingEffect, Pulsing>()
        .Add<PauseMenu, ButtonParticles, ButtonClicker, ActivateByAspectRatio>();
    // Stored records are declared apart from the types, through a static call that needs no
    // controller to exist.
    StageController::DeclareStoredRecords();
}

}  // namespace Tressol::Nivra
