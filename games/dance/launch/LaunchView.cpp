/*
 * Plays a greeting unless the sound is muted, and requests the main scene when the play button is
 * pressed. The outcome comes back to HandleComplete, which after a failure schedules the same
 * request again.
 */
#include "games/dance/launch/LaunchView.h"

#include "container/Debug.h"
#include "games/dance/launch/SceneLoader.h"
#include "games/dance/menu/PauseMenu.h"
#include "platform/core/Timer.h"
#include "platform/scene/Scenes.h"

namespace Tressol::Nivra::Launch {
namespace {
constexpr float kRetrySeconds = 1;
}

void LaunchView::Describe(engine::Type<LaunchView>& type) {
    type.Field("playButton", &LaunchView::playButton)
        .Field("playAudio", &LaunchView::playAudio)
        .Field("nivraAudio", &LaunchView::nivraAudio);
}

void LaunchView::OnCreate() {
    if (!UI::PauseMenu::Muted()) nivraAudio->Play();
    playButton->onClick.Add(this, &LaunchView::HandlePlayPressed);
}

void LaunchView::HandlePlayPressed() {
    playAudio->Play();
    // Drops the click handlers, so that further presses cannot start a second chain of requests
    // beside the retries.
    playButton->onClick.Clear();
    LoadMainScene();
}

void LaunchView::LoadMainScene() {
    using Loading::LoadingDefines;
    Loading::SceneLoader::LoadSceneFromBundle(LoadingDefines::Bundles::MAIN, LoadingDefines::Scenes::MAIN,
                                              &HandleComplete);
}

void LaunchView::HandleComplete(bool success) {
    // Success ends the chain. A failure leads to one more request a second later, with no limit on
    // their number.
    if (success) return;
    Debug::Log("Loading main scene failed , retrying");
    // Never at once, as a request can fail inside the call. The scene owns the wait, so leaving the game ends it.
    engine::Timer::After(kRetrySeconds, {engine::Scenes::Active(), [] { LoadMainScene(); }});
}

}  // namespace Tressol::Nivra::Launch
