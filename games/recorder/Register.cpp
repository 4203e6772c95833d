/*
 * Registers the game's component types with the engine's type registry, one group per area of the
 * game, after the stored records have been declared. The lists name types and create no component.
 * A new component has to be added to one of them, and its header to the includes, before this
 * function makes it known to the registry.
 */
#include "games/recorder/Register.h"

#include "games/recorder/capture/PreviewCam.h"
#include "games/recorder/capture/ScreenRecorderController.h"
#include "games/recorder/clap/Clapper.h"
#include "games/recorder/clap/ClapperMicrophoneListener.h"
#include "games/recorder/clap/ClapperStarter.h"
#include "games/recorder/clap/RadioButton.h"
#include "games/recorder/clap/SettingsClapperController.h"
#include "games/recorder/flow/Buttons.h"
#include "games/recorder/flow/GameManager.h"
#include "games/recorder/flow/PlayerData.h"
#include "games/recorder/landing/IntroVideo.h"
#include "games/recorder/landing/LandingController.h"
#include "games/recorder/landing/Permissions.h"
#include "games/recorder/record/BeforeRehearsalCountdownAudio.h"
#include "games/recorder/record/ContinueVO.h"
#include "games/recorder/record/CountdownController.h"
#include "games/recorder/record/DelayedFadeButton.h"
#include "games/recorder/record/Modals.h"
#include "games/recorder/record/RecordController.h"
#include "games/recorder/record/RecordStopper.h"
#include "games/recorder/record/Sequences.h"
#include "games/recorder/record/TipReminder.h"
#include "games/recorder/result/ResultController.h"
#include "games/recorder/sound/SoundManager.h"
#include "games/recorder/widgets/AnimatorKeeper.h"
#include "games/recorder/widgets/DoNotDistroyOnLoad.h"
#include "games/recorder/widgets/InvertedMaskImage.h"
#include "games/recorder/widgets/Motions.h"
#include "games/recorder/widgets/ProgressBarController.h"
#include "games/recorder/widgets/UIVideo.h"

namespace SigilIDCreator {

using namespace engine;

void Register(TypeRegistry& types) {
    // Runs ahead of the type lists, so the records are declared before this function has
    // registered any component that might read them.
    Prefs::DeclareStoredRecords();
    types.Add<GameManager, PlayerData, SoundManager, HomeButton, DebugButton>();
    // This type goes in under a name written out by hand, with its namespace. The compiler does
    // not check the string against the class, so renaming the class or the namespace leaves the
    // registered name as it was.
    types.Alias<LoadSceneButton>("SigilIDCreator.LoadSceneButton");
    types.Add<IntroVideo, LandingController, Permissions>();
    types.Add<PreviewCam, ScreenRecorderController>();
    types.Add<Clapper, ClapperMicrophoneListener, ClapperStarter, RadioButton, SettingsClapperController>();
    types.Add<RecordController, RehearsalSequence, RecordSequence, RecordStopper, CountdownController>();
    types.Add<BeforeRehearsalCountdownAudio, ContinueVO, TipReminder, DelayedFadeButton>();
    types.Add<TipsModal, SettingsModal, VolumeModal, ResultController>();
    types.Add<AnimatorKeeper, Autorotate, ScalePulse, Wiggle, StayScreenCentered, UIVideo, InvertedMaskImage>();
    types.Add<DoNotDistroyOnLoad, ProgressBarController>();
}

}  // namespace SigilIDCreator
