#pragma once

#include <vector>

#include "games/recorder/capture/ScreenRecorderController.h"
#include "games/recorder/clap/Clapper.h"
#include "games/recorder/clap/ClapperStarter.h"
#include "games/recorder/clap/SettingsClapperController.h"
#include "games/recorder/flow/Prefs.h"
#include "games/recorder/record/ContinueVO.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"

namespace SigilIDCreator {

enum class RecordState {
    Default,    ///< The rehearsal panel.
    Rehearsal,  ///< Rehearsing, or waiting for the claps that start it.
    Ready,      ///< The record panel.
    Recording,
};

/// The record screen: what each state shows, the music's volume, and the first visit. The scene's buttons and
/// animations move it from state to state.
class RecordController final : public engine::Component {
public:
    static void Describe(engine::Type<RecordController>& type);

    RecordState GetCurrentState() const { return currentState; }
    void SetRecordState(RecordState state);
    void SetState(int state) { SetRecordState(static_cast<RecordState>(state)); }

    void StartRehearsal();
    void ShowClapperStarter();
    /// The record button: asks for claps, or starts the countdown itself.
    void ShowCountdown();
    void ShowRecordCountdown();
    void StartDelayedRecording() { StartRoutine(RecordingDelay()); }

    /// The tips are spoken whatever `withAudio` says.
    void ShowTips(bool withAudio);
    void HideTips() { engine::Destroy(tipsModal); }
    void ShowSettings();
    void HideSettings() { engine::Destroy(settingsModal); }
    void PauseTimeline() { timelineDirector->Pause(); }
    void ResumeTimeline() { timelineDirector->Resume(); }

    /// Uncovers the screen: as it starts, or when the volume alert closes.
    void AllowTipsReminder();
    /// Offers to skip the rehearsal, except on the very first visit, which opens the tips instead.
    void CookieSkipButton();
    engine::Routine ShowButtonsWithDelay(bool delay);

    void HideOverlay() { preview->color = engine::Color::White; }
    void SetBorderColor(engine::Color color) { borderImage->color = color; }
    void VolumeSliderValueChange();
    void UnMuteVOTrack();
    void DeletePrefs() { Prefs::DeleteAll(); }

    engine::Ref<engine::RawImage> preview;
    engine::Ref<engine::Button> recordButton, skipButton;
    engine::Ref<engine::SceneObject> homeButton, tipsButton,
        settingsButton;  ///< Each has a `DelayedFadeButton`, a tween and a button.
    engine::Ref<engine::Image> borderImage, sectionTitleImage;
    std::vector<engine::Color> borderColors;                ///< By state.
    std::vector<engine::Ref<engine::Sprite>> titleSprites;  ///< By state.
    engine::Ref<engine::SceneObject> rehearsalPanel, rehearsalSequence, rehearseButton, propDevice;
    engine::Ref<engine::SceneObject> recordPanel, recordSequence, recordTitle;
    engine::Ref<engine::SceneObject> waterMark, logo, colorBlocker, invisibleCanvas, particleCanvas, voleEars,
        progressBar;

    engine::Ref<ClapperStarter> clapperStarter;  ///< Absent once the recording begins.
    engine::Ref<Clapper> clapper;                ///< Likewise.
    engine::Ref<SettingsClapperController> settingsClapperController;

    engine::Ref<engine::SceneObject> tipsModalPrefab, settingsModal, volumeModal;
    bool useVolumeAlert = false;
    bool tipsHasBeenOpened = false;  ///< Or the settings.
    bool rehearsalCountdownStarted = false;

    engine::Ref<ScreenRecorderController> screenRecorderController;
    engine::Ref<ContinueVO> continueVO;
    engine::Ref<engine::TimelinePlayer> timelineDirector;
    engine::Ref<engine::AudioSource> timeLineVOAudioSource;

    engine::Ref<engine::Slider> volumeSlider;
    float startingVolume = 1;
    float micOnlyMinVolume = 0.025f;
    float micOnlyMaxVolume = 0.2f;
    float musicMinVolume = 0.1f;
    float musicMaxVolume = 1;  ///< Replaced by the music source's own volume at the start.

private:
    void OnStart() override;
    void OnUpdate() override;

    void SetUpMusic();
    void SetUpScreen();
    void Greet();
    void SetMusicVolumeWithin(float min, float max);
    void EnterDefault();
    void EnterRehearsal();
    void EnterReady();
    void EnterRecording();
    void SetPromptShown(bool shown);
    void SetRehearseButtonShown(bool shown);
    engine::Routine RecordingDelay();
    engine::Routine DelayedTipsModal();
    engine::Routine DelayedVOInstructions();

    RecordState currentState = RecordState::Default;
    engine::Ref<engine::AudioSource> audioSource;  ///< The music.
    engine::Ref<engine::SceneObject> tipsModal;
};

}  // namespace SigilIDCreator
