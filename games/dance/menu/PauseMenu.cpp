/*
 * Opens and closes the pause panel, and with it halts and restarts time, the music and the tour's
 * audio. OnPause remembers the source it paused, OnPlay resumes it, and Unpause forgets it. Help
 * closes the menu and opens the tour, while home requests the launch scene. The mute flag lives
 * outside the instance, so that the launch screen and the menu of a newly loaded scene see the
 * same setting.
 */
#include "games/dance/menu/PauseMenu.h"

#include "games/dance/audio/AudioController.h"
#include "games/dance/characters/CharacterController.h"
#include "games/dance/launch/SceneLoader.h"
#include "games/dance/tour/OnBoardingController.h"
#include "games/dance/track/DanceTrackView.h"
#include "platform/audio/Audio.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"

namespace Tressol::Nivra::UI {
namespace {

using Audio::AudioController;
using Audio::Source;
using Audio::SubtleConstants;

engine::PerLaunch<bool> muted;

}  // namespace

void PauseMenu::Describe(engine::Type<PauseMenu>& type) {
    type.Field("pauseButton", &PauseMenu::pauseButton)
        .Field("playButton", &PauseMenu::playButton)
        .Field("helpButton", &PauseMenu::helpButton)
        .Field("muteButton", &PauseMenu::muteButton)
        .Field("unmuteButton", &PauseMenu::unmuteButton)
        .Field("homeButton", &PauseMenu::homeButton)
        .Field("onBoardingObject", &PauseMenu::onBoardingObject)
        .Field("onBoardingController", &PauseMenu::onBoardingController)
        .Field("characterController", &PauseMenu::characterController)
        .Field("danceTrackView", &PauseMenu::danceTrackView)
        .Field("onBoardingAudio", &PauseMenu::onBoardingAudio)
        .Method("OnPause", &PauseMenu::OnPause)
        .Method("OnPlay", &PauseMenu::OnPlay)
        .Method("Unpause", &PauseMenu::Unpause)
        .Method("OnHelp", &PauseMenu::OnHelp)
        .Method("OnAudioChanged", &PauseMenu::OnAudioChanged)
        .Method("OnHome", &PauseMenu::OnHome);
}

bool PauseMenu::Muted() { return *muted; }

// Has to be called from outside, because the panel starts inactive and the pause button must work
// before the panel is first shown. It also supplies the game data that PauseMusic reads.
void PauseMenu::Init(Data::GameData& data) {
    gameData = data;
    pauseButton->onClick.Add(this, &PauseMenu::OnPause);
    playButton->onClick.Add(this, &PauseMenu::OnPlay);
    helpButton->onClick.Add(this, &PauseMenu::OnHelp);
    muteButton->onClick.Add(this, &PauseMenu::OnAudioChanged);
    unmuteButton->onClick.Add(this, &PauseMenu::OnAudioChanged);
    homeButton->onClick.Add(this, &PauseMenu::OnHome);
}

void PauseMenu::OnPause() {
    AudioController::Instance()->PlayAudioSubtle(SubtleConstants::PAUSE);
    if (onBoardingController->isOnBoarding) onBoardingAudio->Pause();
    AudioController::Instance()->MuteAudioSource(Source::idleMusic);
    object().SetActive(true);
    PauseMusic();
    engine::Time::SetScale(0);
}

void PauseMenu::PauseMusic() {
    // Stops at the first source that is playing, so at most one is paused and remembered. If none
    // is, pausedTrack stays empty and OnPlay has nothing to resume.
    for (const engine::Ref<engine::AudioSource>& source : gameData->music) {
        if (!source->IsPlaying()) continue;
        source->Pause();
        pausedTrack = source;
        return;
    }
}

void PauseMenu::OnPlay() {
    // While a dance is playing the idle music stays muted, or it would sound over the resumed
    // track.
    if (!characterController->isPlaying) AudioController::Instance()->UnmuteAudioSource(Source::idleMusic);
    if (pausedTrack) pausedTrack->Resume();
    // Must follow the resume above, because it clears pausedTrack.
    Unpause();
    if (onBoardingController->isOnBoarding) onBoardingAudio->Resume();
}

void PauseMenu::Unpause() {
    object().SetActive(false);
    engine::Time::SetScale(1);
    pausedTrack = nullptr;
}

void PauseMenu::OnHelp() {
    // Sets time running before the tour opens, and forgets the paused track, so that it is not
    // resumed.
    Unpause();
    danceTrackView->AutoCleanOnBoarding();
    onBoardingController->OpenOnboarding();
}

void PauseMenu::OnAudioChanged() {
    *muted = !*muted;
    // Changes the overall volume and pauses nothing, so whatever is playing runs on in silence and
    // is heard again at its current place.
    engine::Audio::SetVolume(Muted() ? 0 : 1);
    UpdateAudioButton();
}

void PauseMenu::UpdateAudioButton() {
    // Both buttons call the same toggle, so just the one that fits the current state may show.
    muteButton->object().SetActive(!Muted());
    unmuteButton->object().SetActive(Muted());
}

void PauseMenu::OnHome() {
    using Loading::LoadingDefines;
    AudioController::Instance()->PlayAudioSubtle(SubtleConstants::HOME);
    // The time scale is not part of the scene: left at 0, it would still hold time in the scenes
    // loaded next.
    engine::Time::SetScale(1);
    onBoardingObject->SetActive(false);
    Loading::SceneLoader::LoadSceneFromBundle(LoadingDefines::Bundles::LAUNCH, LoadingDefines::Scenes::LAUNCH);
}

}  // namespace Tressol::Nivra::UI
