/*
 * Starts and stops a timeline together with the gameplay manager's cutscene flag and the audio
 * notices, and watches for its end in OnUpdate. A call to Stop ends the cutscene without raising
 * `Completed`.
 */
#include "games/herorunner/effects/GameCutscene.h"

#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/level/GameplayManager.h"

namespace Kestro {

void GameCutscene::Describe(engine::Type<GameCutscene>& type) {
    type.Field("director", &GameCutscene::director)
        .Field("Completed", &GameCutscene::Completed)
        .Method("Play", &GameCutscene::Play)
        .Method("Stop", &GameCutscene::Stop)
        .Method("PlayVO", &GameCutscene::PlayVO);
}

void GameCutscene::Play() {
    if (director) director->Play();
    // Set even without a director; OnUpdate then never ends the cutscene, and Stop has to.
    isPlaying = true;
    if (GameplayManager::Exists()) GameplayManager::Instance()->IsInGameCutscene = true;
    AudioUtils::OnInGameCutsceneStarted();
}

void GameCutscene::Stop() {
    if (director) director->Stop();
    isPlaying = false;
    if (GameplayManager::Exists()) GameplayManager::Instance()->IsInGameCutscene = false;
    AudioUtils::OnInGameCutsceneEnded();
}

void GameCutscene::PlayVO(const std::string& eventID) { AudioUtils::PlayVO(eventID, 0); }

void GameCutscene::OnUpdate() {
    if (!isPlaying || !director) return;
    // A timeline that holds at its end keeps its time there; one that stops there goes back to 0 and stops playing.
    const bool atEnd = director->time() >= director->duration() || !director->IsPlaying();
    if (!atEnd) return;
    // Stopping comes before the event, so listeners find the flags cleared and may call Play again
    // without this undoing it.
    Stop();
    isCompleted = true;
    Completed.Raise();
}

}  // namespace Kestro
