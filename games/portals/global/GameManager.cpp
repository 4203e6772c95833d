#include "games/portals/global/GameManager.h"

#include "container/Debug.h"
#include "frameworks/studio/global/ProjectSettings.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/play/PlayController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Screen.h"
#include "platform/devices/Permissions.h"

namespace Portals {

using namespace engine;

void GameManager::Describe(Type<GameManager>& type) {
    type.RunOrder(-2)
        .Field("edition", &GameManager::editionName)
        .Field("contentData", &GameManager::contentData)
        .Field("currentWorld", &GameManager::currentWorld)
        .Method("ResetGameManager", &GameManager::ResetGameManager)
        .Method("DumpSave", &GameManager::DumpSave);
}

void GameManager::OnCreate() {
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    KeepIfFirst(Leaving::AtOnce);
}

void GameManager::OnStart() {
    if (instance() != this) return;
    isLobby = true;
    SetProjectSettings();
    playerProgress = GetComponent<PlayerProgress>();
    if (!playerProgress) return;
    if (playerProgress->Load(Holds()) && playerProgress->IsOutdated()) {
        ResetGameManager();
        return;
    }
    Audio::SetVolume(playerProgress->data.cookies.isMuted ? 0.f : 1.f);
}

void GameManager::SetProjectSettings() {
    const KindleQuality& kindle = edition().kindleQuality;
    Studio::ApplyProjectSettings({kindle.level, kindle.realtimeReflectionProbes, kindle.shadowDistance});
}

// The manager goes at once, from inside its own start: the scene that made it loads next and makes a fresh one, which
// finds no record.
void GameManager::ResetGameManager() {
    const bool inHome = edition().managerLivesInHome;
    AudioManager::Instance().StopAllAudio();
    Debug::Log("Need to reset player progress, Sorry kid!");
    if (playerProgress) playerProgress->Delete();
    ClearInstance();
    DestroyNow(object());
    SceneController::LoadScene(inHome ? SceneName::Home : SceneName::Landing);
}

const Edition& CurrentEdition() {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager ? manager->edition() : ReferenceEdition();
}

SaveData& Progress() { return GameManager::Instance()->playerProgress->data; }

void SaveProgress() { GameManager::Instance()->playerProgress->Save(); }

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void HomeController::Describe(Type<HomeController>& type) { type.Field("playScene", &HomeController::playScene); }

bool HomeController::IsCameraPermissionGranted() { return Permissions::IsGranted(Permission::Camera); }

// "android.permission.CAMERA" is the engine's camera permission on the phone. A manager that has just been reset in
// this scene's start has asked for this scene again, whose fresh manager routes on: a route now would win over that
// load and leave play without a manager.
void HomeController::OnStart() {
    if (!GameManager::Instance()) return;
    SceneController::LoadScene(IsCameraPermissionGranted() ? playScene : SceneName::CameraPermissions);
}

void CheckDeviceMode::Describe(Type<CheckDeviceMode>& type) {
    type.Field("OnIsNotAR", &CheckDeviceMode::OnIsNotAR).Field("OnIsAR", &CheckDeviceMode::OnIsAR);
}

void CheckDeviceMode::OnStart() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (manager && manager->isAR) {
        OnIsAR.Raise();
    } else {
        OnIsNotAR.Raise();
    }
}

}  // namespace Portals
