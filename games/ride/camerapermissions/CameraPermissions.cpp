#include "games/ride/camerapermissions/CameraPermissions.h"

#include <utility>

#include "container/Debug.h"
#include "games/ride/global/GameManager.h"
#include "platform/devices/Permissions.h"
#include "platform/devices/ar/ArSession.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kPause = 0.2f;
constexpr int kPictureSide = 500;
constexpr const char* kSessionName = "AR Session";

// "android.permission.CAMERA" is the engine's camera permission on the phone.
constexpr Permission kCameraPermission = Permission::Camera;

void MakeSession() { SceneObject::Create(kSessionName).AddComponent<ArSession>(); }

bool AvailabilityUnknown() {
    return ArSession::State() == ArState::None || ArSession::State() == ArState::CheckingAvailability;
}

void PreferNoCamera() {
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->preferNoCamera = true;
}
}  // namespace

void CameraPermissionsController::Describe(Type<CameraPermissionsController>& type) {
    type.Field("messagePanel", &CameraPermissionsController::messagePanel)
        .Field("testTexture", &CameraPermissionsController::testTexture)
        .Method("AskPermissions", &CameraPermissionsController::AskPermissions)
        .Method("UseCamera", &CameraPermissionsController::UseCamera)
        .Method("ShowPermissionsPanel", &CameraPermissionsController::ShowPermissionsPanel)
        .Method("GoToPlaySceneAnyway", &CameraPermissionsController::GoToPlaySceneAnyway)
        .Method("GoToPlayScene", &CameraPermissionsController::GoToPlayScene)
        .Method("FindWebCams", &CameraPermissionsController::FindWebCams);
}

void CameraPermissionsController::OnEnable() {
    if (std::exchange(wasEnabled, true)) return;
    if (messagePanel) messagePanel->SetActive(false);
    StartRoutine(AskPermissions(), "AskPermissions");
}

// Without AR it goes straight on; the Play scene then makes its own test.
Routine CameraPermissionsController::AskPermissions() {
    Debug::Log("AskPermissions");
    MakeSession();
    if (AvailabilityUnknown()) co_await ArSession::CheckAvailability();
    if (ArSession::State() == ArState::Unsupported) {
        Debug::Log("AR is not supported");
        GoToPlayScene();
        co_return;
    }
    Debug::Log("AR is supported! Navigating to AR scene...");
    co_await Seconds(kPause);
    co_await Permissions::Request({kCameraPermission});
    if (Permissions::IsGranted(kCameraPermission)) {
        StartRoutine(UseCamera(), "UseCamera");
    } else {
        ShowPermissionsPanel();
    }
}

Routine CameraPermissionsController::UseCamera() {
    co_await NextFrame();
    const std::vector<CameraInfo> cameras = CameraTexture::Devices();
    if (cameras.empty()) Debug::Log("no cameras detected");
    for (const CameraInfo& camera : cameras) Debug::Log("Camera name: " + camera.name);
    if (cameras.empty()) {
        Debug::Log("unable to find camera");
    } else {
        camTexture = CameraTexture::Create(cameras.front().name, kPictureSide, kPictureSide);
        if (camTexture) {
            camTexture->Play();
            if (testTexture) testTexture->texture = camTexture;
        }
    }
    Debug::Log("UseCamera, then go to Play scene...");
    co_await Seconds(kPause);
    GoToPlayScene();
}

// The camera is the AR session's from here on: the picture of this scene must not keep it running.
void CameraPermissionsController::StopCamera() {
    if (!camTexture) return;
    camTexture->Stop();
    if (testTexture) testTexture->texture = nullptr;
    Destroy(*camTexture);
    camTexture = nullptr;
}

void CameraPermissionsController::ShowPermissionsPanel() {
    Debug::Log("ShowPermissionsPanel");
    if (messagePanel) messagePanel->SetActive(true);
}

void CameraPermissionsController::GoToPlaySceneAnyway() {
    PreferNoCamera();
    StopCamera();
    SceneController::LoadScene(SceneName::Play);
}

void CameraPermissionsController::GoToPlayScene() {
    Debug::Log("GoToPlayScene");
    StopCamera();
    SceneController::LoadScene(SceneName::Play);
}

void CameraPermissionsController::FindWebCams() {
    for (const CameraInfo& camera : CameraTexture::Devices()) Debug::Log("Camera name: " + camera.name);
}

void CamPermissions::Describe(Type<CamPermissions>& type) {
    type.Field("noAccessUI", &CamPermissions::noAccessUI)
        .Field("playScene", &CamPermissions::playScene)
        .Method("PlayARMode", &CamPermissions::PlayARMode)
        .Method("PlayNonARMode", &CamPermissions::PlayNonARMode)
        .Method("AccessDenied", &CamPermissions::AccessDenied)
        .Method("RequestCameraPermission", &CamPermissions::RequestCameraPermission);
}

void CamPermissions::OnEnable() {
    if (!std::exchange(wasEnabled, true)) StartRoutine(CheckAr(), "CheckAr");
}

Routine CamPermissions::CheckAr() {
    if (noAccessUI) noAccessUI->SetActive(false);
    MakeSession();
    if (AvailabilityUnknown()) co_await ArSession::CheckAvailability();
    if (ArSession::State() == ArState::Unsupported) {
        PreferNoCamera();
        SceneController::LoadScene(playScene);
        co_return;
    }
    RequestCameraPermission();
}

// The scene changes on the first pass after the grant, and only once.
void CamPermissions::OnGui() {
    if (!IsCameraPermissionGranted()) {
        AccessDenied();
        return;
    }
    if (std::exchange(goToAR, true)) return;
    SceneController::LoadScene(playScene);
}

void CamPermissions::PlayARMode() { SceneController::LoadScene(playScene); }

void CamPermissions::PlayNonARMode() {
    PreferNoCamera();
    SceneController::LoadScene(playScene);
}

void CamPermissions::AccessDenied() {
    if (noAccessUI) noAccessUI->SetActive(true);
}

bool CamPermissions::IsCameraPermissionGranted() { return Permissions::IsGranted(kCameraPermission); }

void CamPermissions::RequestCameraPermission() {
    if (!IsCameraPermissionGranted()) Permissions::Request({kCameraPermission});
}

}  // namespace QBTrundleLine
