#include "games/portals/camerapermissions/CameraPermissions.h"

#include <fmt/format.h>

#include "container/Debug.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/utilities/Analytics.h"
#include "platform/devices/CameraTexture.h"
#include "platform/devices/Permissions.h"
#include "platform/devices/ar/ArSession.h"

namespace Portals {

using namespace engine;

namespace {
constexpr float kPause = 0.5f;
constexpr std::string_view kSessionName = "AR Session";

// "android.permission.CAMERA" is the engine's camera permission on the phone.
constexpr Permission kCameraPermission = Permission::Camera;

void MakeSession() { SceneObject::Create(std::string(kSessionName)).AddComponent<ArSession>(); }

bool AvailabilityUnknown() {
    return ArSession::State() == ArState::None || ArSession::State() == ArState::CheckingAvailability;
}

void PreferNoCamera() {
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->preferNoCamera = true;
}

void LogState() { Debug::Log(fmt::format("AR session state: {}", NameOf(ArSession::State()))); }

/// What the diagnostic screen says of the phone's AR.
std::string_view AvailabilityText(ArState state) {
    switch (state) {
        case ArState::NeedsInstall: return "Supported, not installed, requesting installation";
        case ArState::Installing: return "Supported apk installing";
        case ArState::Ready: return "Supported and installed";
        default: return "Unsupported Device Not Capable";
    }
}
}  // namespace

void CameraPermissionsController::Describe(Type<CameraPermissionsController>& type) {
    type.Field("messagePanel", &CameraPermissionsController::messagePanel)
        .Field("playScene", &CameraPermissionsController::playScene)
        .Method("GoToPlaySceneAnyway", &CameraPermissionsController::GoToPlaySceneAnyway);
}

void CameraPermissionsController::OnStart() {
    SetActive(messagePanel, false);
    StartRoutine(AskPermissions(), "AskPermissions");
}

// Without AR it goes straight on without the camera; otherwise the play scene makes its own test.
Routine CameraPermissionsController::AskPermissions() {
    Debug::Log("AskPermissions");
    MakeSession();
    if (AvailabilityUnknown()) co_await ArSession::CheckAvailability();
    if (ArSession::State() == ArState::Unsupported) {
        Debug::Log("AR is not supported");
        PreferNoCamera();
        SceneController::LoadScene(playScene);
        co_return;
    }
    Debug::Log("AR is supported! Navigating to AR scene...");
    co_await Seconds(kPause);
    co_await Permissions::Request({kCameraPermission});
    if (Permissions::IsGranted(kCameraPermission)) {
        GoToPlayScene();
    } else {
        ShowPermissionsPanel();
    }
}

void CameraPermissionsController::ShowPermissionsPanel() {
    Debug::Log("ShowPermissionsPanel");
    SetActive(messagePanel, true);
}

void CameraPermissionsController::GoToPlayScene() {
    Debug::Log("GoToPlayScene");
    SceneController::LoadScene(playScene);
}

void CameraPermissionsController::GoToPlaySceneAnyway() {
    PreferNoCamera();
    SceneController::LoadScene(playScene);
}

void CameraPermissionsController::FindWebCams() {
    for (const CameraInfo& camera : CameraTexture::Devices()) Debug::Log("Webcam available: " + camera.name);
}

void CamPermissions::Describe(Type<CamPermissions>& type) {
    type.Field("noAccessUI", &CamPermissions::noAccessUI)
        .Field("playScene", &CamPermissions::playScene)
        .Method("AccessDenied", &CamPermissions::AccessDenied)
        .Method("PlayARMode", &CamPermissions::PlayARMode)
        .Method("PlayNonARMode", &CamPermissions::PlayNonARMode)
        .Method("RequestCameraPermission", &CamPermissions::RequestCameraPermission);
}

void CamPermissions::OnStart() { StartRoutine(CheckAr(), "CheckAr"); }

Routine CamPermissions::CheckAr() {
    SetActive(noAccessUI, false);
    MakeSession();
    if (AvailabilityUnknown()) co_await ArSession::CheckAvailability();
    if (ArSession::State() == ArState::Unsupported) {
        PlayNonARMode();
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

void CamPermissions::AccessDenied() { SetActive(noAccessUI, true); }

void CamPermissions::PlayARMode() { SceneController::LoadScene(playScene); }

void CamPermissions::PlayNonARMode() {
    PreferNoCamera();
    Analytics::TrackEvent(Analytics::EventType::Mode, "Non-AR");
    SceneController::LoadScene(playScene);
}

bool CamPermissions::IsCameraPermissionGranted() { return Permissions::IsGranted(kCameraPermission); }

void CamPermissions::RequestCameraPermission() {
    if (!IsCameraPermissionGranted()) Permissions::Request({kCameraPermission});
}

void AndroidCameraPermissions::Describe(Type<AndroidCameraPermissions>& type) {
    type.Field("messagePanel", &AndroidCameraPermissions::messagePanel)
        .Field("playScene", &AndroidCameraPermissions::playScene)
        .Field("outputText", &AndroidCameraPermissions::outputText)
        .Method("LoadNonARScene", &AndroidCameraPermissions::LoadNonARScene)
        .Method("LoadARScene", &AndroidCameraPermissions::LoadARScene);
}

void AndroidCameraPermissions::OnStart() { StartRoutine(CheckAvailability(), "CheckAvailability"); }

Routine AndroidCameraPermissions::CheckAvailability() {
    LogState();
    if (AvailabilityUnknown()) co_await ArSession::CheckAvailability();
    LogState();
    if (outputText) outputText->text = std::string(AvailabilityText(ArSession::State()));
}

void AndroidCameraPermissions::LoadNonARScene() {
    PreferNoCamera();
    SceneController::LoadScene(playScene);
}

void AndroidCameraPermissions::LoadARScene() {
    Debug::Log("GoToPlayScene");
    SceneController::LoadScene(playScene);
}

}  // namespace Portals
