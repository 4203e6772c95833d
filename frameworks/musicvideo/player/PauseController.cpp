/*
 * Toggles the pause of the song, and keeps video, audio tracks and menu in step with it. A click
 * and the space key both end in Pause, which asks the video controller for the current state
 * instead of keeping its own. It moves the menu, then pauses or resumes playback, and on a pause
 * sets all tracks to the song time.
 */
#include "frameworks/musicvideo/player/PauseController.h"

#include "container/Debug.h"
#include "frameworks/musicvideo/menus/ButtonFeedback.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace MusicVideo {

using namespace engine;

void PauseController::Describe(Type<PauseController>& type) {
    type.Base<CopyComponent>()
        .Field("vpc", &PauseController::vpc)
        .Field("pauseMenuCanvas", &PauseController::pauseMenuCanvas)
        .Field("subMenuBackground", &PauseController::subMenuBackground)
        .Field("resumeBtn", &PauseController::resumeBtn)
        .Field("restartBtn", &PauseController::restartBtn)
        .Field("fullScreenBtn", &PauseController::fullScreenBtn)
        .Method("Pause", &PauseController::Pause);
}

void PauseController::OnCreate() { RequireComponent<Button>().onClick.Add(this, &PauseController::Pause); }

void PauseController::OnUpdate() {
    if (Input::KeyDown(Key::Space)) Pause();
}

void PauseController::Pause() {
    const Ref<VideoPlayer> player = vpc->GetActiveVideoPlayer();
    // The click may have blown the button up already, and no resume would bring it back.
    if (!player || vpc->HasEnded()) return RequireComponent<BlowUpButton>().Reset();

    // Read once, before SetPaused changes the answer, since the steps below all depend on it.
    const bool pauses = !isPaused();
    pauses ? OpenMenu() : CloseMenu();
    vpc->SetPaused(pauses);
    // Done after the pause has been requested, and only then: a resume leaves the tracks where the
    // pause put them.
    if (pauses) SyncVideoAudio(*player, vpc->GetAudioSources());
    if (fullScreenBtn) fullScreenBtn->SetActive(!pauses);
}

// The objects are activated before their tweens restart. The background takes touches while the
// menu is open.
void PauseController::OpenMenu() {
    subMenuBackground->SetActive(true);
    subMenuBackground->RequireComponent<Image>().raycastTarget = true;
    pauseMenuCanvas->SetActive(true);
    pauseMenuCanvas->RequireComponent<TweenAnimation>().RestartFromHere();
    subMenuBackground->RequireComponent<TweenAnimation>().RestartFromHere();
    // An earlier click may have blown this button up, so it is brought back each time the menu
    // opens.
    resumeBtn->RequireComponent<BlowUpButton>().Reset();
    restartBtn->RequireComponent<Button>().SetInteractable(true);
}

void PauseController::CloseMenu() {
    // The background stays active while its tween runs backwards, so it must stop catching touches
    // at once.
    subMenuBackground->RequireComponent<Image>().raycastTarget = false;
    pauseMenuCanvas->RequireComponent<TweenAnimation>().PlayBackwards();
    subMenuBackground->RequireComponent<TweenAnimation>().PlayBackwards();
    // Brings back the pause button, which sits on this object.
    RequireComponent<BlowUpButton>().Reset();
}

void PauseController::SyncVideoAudio(const VideoPlayer& videoPlayer, const Tracks& tracks) const {
    ManualSync(tracks, videoPlayer.time());
    if (copy().syncLog == SyncLog::Confirmation) Debug::Log("audio / video synced");
}

void PauseController::ManualSync(const Tracks& tracks, double videoTime) const {
    // The player's time counts within its segment, so the elapsed total is added: 42.5 seconds and
    // a video time of 3.25 put every track at 45.75.
    const float audioTime = vpc->TotalElapsedTime() + static_cast<float>(videoTime);
    if (copy().syncLog == SyncLog::Times) {
        Debug::Log("VT:" + Strings::Of(videoTime));
        Debug::Log("AT: " + Strings::Of(audioTime));
    }
    for (const Ref<AudioSource>& track : tracks) track->SetTime(audioTime);
}

}  // namespace MusicVideo
