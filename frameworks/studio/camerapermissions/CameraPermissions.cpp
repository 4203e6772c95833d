/*
 * Leads from the AR check through the camera permission to the play scene, in two ways.
 * CameraPermissionsController waits for the answer to its request inside one routine, then goes on
 * or shows its panel. CamPermissions only sends the request, and its OnGui polls the permission
 * until it is granted. In both, the derived game supplies the flag for playing without a camera
 * and the scene to load, and the flag is set before the load.
 */
#include "frameworks/studio/camerapermissions/CameraPermissions.h"

#include <utility>

#include "container/Debug.h"
#include "platform/core/Strings.h"
#include "platform/devices/CameraTexture.h"
#include "platform/devices/Permissions.h"
#include "platform/devices/ar/ArSession.h"

namespace Studio {

using namespace engine;

namespace {
constexpr const char* kSessionName = "AR Session";

// "android.permission.CAMERA" is the engine's camera permission on the phone.
constexpr Permission kCameraPermission = Permission::Camera;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void MakeArSession() { SceneObject::Create(kSessionName).AddComponent<ArSession>(); }

bool ArAvailabilityUnknown() {
    return ArSession::State() == ArState::None || ArSession::State() == ArState::CheckingAvailability;
}

void CameraPermissionsController::Describe(Type<CameraPermissionsController>& type) {
    type.Field("messagePanel", &CameraPermissionsController::messagePanel)
        .Method("GoToPlayScene", &CameraPermissionsController::GoToPlayScene)
        .Method("GoToPlaySceneAnyway", &CameraPermissionsController::GoToPlaySceneAnyway);
}

// The panel is hidden before the routine starts, so it shows only after ShowPermissionsPanel.
void CameraPermissionsController::Begin() {
    SetActive(messagePanel, false);
    StartRoutine(AskPermissions(), "AskPermissions");
}

// A refused camera is not asked for again: from the panel only its button leads on.
Routine CameraPermissionsController::AskPermissions() {
    Debug::Log("AskPermissions");
    MakeArSession();
    // An answer that is already known costs no wait. The state is read again below because the
    // check may have settled it.
    if (ArAvailabilityUnknown()) co_await ArSession::CheckAvailability();
    if (ArSession::State() == ArState::Unsupported) {
        Debug::Log("AR is not supported");
        if (profile.noArMeansNoCamera) {
            PreferNoCamera();
            LoadPlayScene();
        } else {
            GoToPlayScene();
        }
        // Both branches have already asked for the play scene, so the routine must end here or it
        // would go on to request the camera.
        co_return;
    }
    Debug::Log("AR is supported! Navigating to AR scene...");
    co_await Seconds(profile.pauseBeforeAsking);
    co_await Permissions::Request({kCameraPermission});
    // The permission itself is read after the wait, so a camera granted on an earlier run also
    // counts.
    if (Permissions::IsGranted(kCameraPermission)) {
        CameraGranted();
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
    Leaving();
    LoadPlayScene();
}

// Leads on from the panel after a refusal. Unlike GoToPlayScene, it first records that play goes
// on without the camera.
void CameraPermissionsController::GoToPlaySceneAnyway() {
    PreferNoCamera();
    Leaving();
    LoadPlayScene();
}

void CameraPermissionsController::FindWebCams() {
    for (const CameraInfo& camera : CameraTexture::Devices())
        Debug::Log("Camera name: " + engine::Strings::Excerpt(camera.name));
}

void CamPermissions::Describe(Type<CamPermissions>& type) {
    type.Field("noAccessUI", &CamPermissions::noAccessUI)
        .Method("AccessDenied", &CamPermissions::AccessDenied)
        .Method("PlayARMode", &CamPermissions::PlayARMode)
        .Method("PlayNonARMode", &CamPermissions::PlayNonARMode)
        .Method("RequestCameraPermission", &CamPermissions::RequestCameraPermission);
}

void CamPermissions::Begin() { StartRoutine(CheckAr(), "CheckAr"); }

Routine CamPermissions::CheckAr() {
    SetActive(noAccessUI, false);
    MakeArSession();
    if (ArAvailabilityUnknown()) co_await ArSession::CheckAvailability();
    if (ArSession::State() == ArState::Unsupported) {
        PlayNonARMode();
        co_return;
    }
    // Nothing waits for the answer here: OnGui notices the grant and loads the scene.
    RequestCameraPermission();
}

// The scene changes on the first pass after the grant, and only once.
void CamPermissions::OnGui() {
    // Read afresh on each pass, so a grant that comes late is still noticed. Until then each pass
    // shows noAccessUI again, also while the request is open.
    if (!IsCameraPermissionGranted()) {
        AccessDenied();
        return;
    }
    // The first pass after the grant finds false, stores true and loads; later passes find true
    // and return. Without the flag each pass would load the scene again.
    if (std::exchange(goToAR, true)) return;
    LoadPlayScene();
}

void CamPermissions::AccessDenied() { SetActive(noAccessUI, true); }

void CamPermissions::PlayARMode() { LoadPlayScene(); }

void CamPermissions::PlayNonARMode() {
    PreferNoCamera();
    ChoseNonArPlay();
    LoadPlayScene();
}

bool CamPermissions::IsCameraPermissionGranted() { return Permissions::IsGranted(kCameraPermission); }

void CamPermissions::RequestCameraPermission() {
    // Asks only if the permission is missing. When it is already granted, OnGui leads on without a
    // request.
    if (!IsCameraPermissionGranted()) Permissions::Request({kCameraPermission});
}

}  // namespace Studio
