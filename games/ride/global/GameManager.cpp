#include "games/ride/global/GameManager.h"

#include <utility>

#include "container/Debug.h"
#include "games/ride/audio/AudioManager.h"
#include "games/ride/global/SceneController.h"
#include "games/ride/utilities/Utils.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Quality.h"
#include "platform/scene/Scenes.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kShadowDistance = 10;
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
    if (instance() != this || std::exchange(wasEnabled, true)) return;
    ApplyProjectSettings();
    CheckSavedProgress();
}

void GameManager::ApplyProjectSettings() {
    Input::SetMultiTouch(true);
    Quality& quality = Quality::Current();
    quality.shadowDistance = kShadowDistance;
    if (!Utils::IsKindle()) return;
    quality.level = 1;
    quality.realtimeReflectionProbes = true;
    quality.shadowDistance = kKindleShadowDistance;
    quality.antiAliasing = 0;
    quality.shadowResolution = ShadowResolution::Low;
    quality.shadows = ShadowQuality::Disabled;
}

void GameManager::CheckSavedProgress() {
    playerProgress = GetComponent<PlayerProgress>();
    if (!playerProgress) return;
    if (playerProgress->Load() && playerProgress->IsOutdated()) {
        ResetGameManager();
        return;
    }
    Audio::SetVolume(playerProgress->data.cookies.isMuted ? 0.f : 1.f);
}

void GameManager::ResetGameManager() {
    for (const Ref<AudioManager>& audio : FindComponents<AudioManager>()) audio->StopAllAudio();
    Debug::Log("Need to reset player progress, Sorry kid!");
    if (playerProgress) playerProgress->Delete();
    ClearInstance();
    DestroyNow(object());
    SceneController::LoadScene(SceneName::Home);
}

SaveData& Progress() { return GameManager::Instance()->playerProgress->data; }

void SaveProgress() { GameManager::Instance()->playerProgress->Save(); }

}  // namespace QBTrundleLine
