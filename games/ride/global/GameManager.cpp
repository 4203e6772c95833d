/*
 * Sets up a run and, when the saved record is outdated, starts it over. The first manager applies
 * the project settings, loads the player's record and sets the volume from it; a reset deletes the
 * record, destroys the manager and loads Home. Progress and SaveProgress reach the record through
 * the live manager.
 */
#include "games/ride/global/GameManager.h"

#include <utility>

#include "container/Debug.h"
#include "frameworks/studio/global/ProjectSettings.h"
#include "games/ride/audio/AudioManager.h"
#include "games/ride/global/SceneController.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scenes.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kKindleShadowDistance = 20;
}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.RunOrder(-2)
        .Field("contentData", &GameManager::contentData)
        .Field("pointsPerPicnicItem", &GameManager::pointsPerPicnicItem)
        .Field("currentWorld", &GameManager::currentWorld)
        .Field("currentVehicle", &GameManager::currentVehicle)
        .Field("preferNoCamera", &GameManager::preferNoCamera)
        .Field("usingJoysticks", &GameManager::usingJoysticks)
        .Method("ResetGameManager", &GameManager::ResetGameManager);
}

void GameManager::OnCreate() { KeepIfFirst(Leaving::AtOnce); }

void GameManager::OnEnable() {
    // The instance test comes first, so a surplus copy neither loads the record nor marks itself
    // enabled.
    if (instance() != this || std::exchange(wasEnabled, true)) return;
    ApplyProjectSettings();
    CheckSavedProgress();
}

void GameManager::ApplyProjectSettings() {
    Studio::ApplyProjectSettings(
        {.level = 1, .realtimeReflectionProbes = true, .shadowDistance = kKindleShadowDistance});
}

void GameManager::CheckSavedProgress() {
    playerProgress = GetComponent<PlayerProgress>();
    if (!playerProgress) return;
    const std::size_t itemsOnOffer = contentData ? contentData->PlaceableObjectCount() : 0;
    // Load gives none when nothing readable is stored, so only a record that was read can be
    // outdated and cause a reset.
    if (playerProgress->Load(itemsOnOffer) && playerProgress->IsOutdated()) {
        ResetGameManager();
        // The reset has destroyed this manager, so nothing of it may be touched afterwards.
        return;
    }
    Audio::SetVolume(playerProgress->data.cookies.isMuted ? 0.f : 1.f);
}

void GameManager::ResetGameManager() {
    for (const Ref<AudioManager>& audio : FindComponents<AudioManager>()) audio->StopAllAudio();
    Debug::Log("Need to reset player progress, Sorry kid!");
    if (playerProgress) playerProgress->Delete();
    // Cleared before the destruction, so that Instance gives none and the Home scene's manager can
    // become the first.
    ClearInstance();
    DestroyNow(object());
    SceneController::LoadScene(SceneName::Home);
}

// Needs a live manager with a PlayerProgress beside it: neither is tested, so it must not be
// called between a reset and Home's arrival.
SaveData& Progress() { return GameManager::Instance()->playerProgress->data; }

void SaveProgress() { GameManager::Instance()->playerProgress->Save(); }

}  // namespace QBTrundleLine
