/*
 * Graph tasks with which a flow asks for the camera, tests for it and takes a picture. Both
 * actions end with success even when a permission is refused or there is nothing to draw, so the
 * flow goes on; the conditions answer at once.
 */
#include "games/selfie/camera/CameraTasks.h"

#include <algorithm>

#include "container/Debug.h"
#include "games/selfie/camera/DeviceCameraController.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Routine.h"
#include "platform/devices/CameraTexture.h"
#include "platform/devices/Permissions.h"

namespace Selfie {
namespace {

/// The storage permissions of a phone are always the app's own here: only the camera is asked for.
constexpr engine::Permission kRequiredPermissions[] = {engine::Permission::Camera};
constexpr float kSecondsBetweenRequests = 1;

struct FrontCameraCheck {
    bool hasPerformedCheck = false;
    bool hasFrontCamera = false;
};
engine::PerLaunch<FrontCameraCheck> frontCamera;

}  // namespace

void GetPermissions::OnExecute() { StartRoutine(AskInTurn()); }

engine::Routine GetPermissions::AskInTurn() {
    for (const engine::Permission permission : kRequiredPermissions) {
        if (engine::Permissions::IsGranted(permission)) continue;
        engine::Permissions::Request({permission});
        // The wait does not look at the answer, so the action can end while the user is still
        // deciding. A permission already granted costs no wait.
        co_await engine::RealSeconds(kSecondsBetweenRequests);
    }
    EndAction(true);
}

bool CheckFrontCamera::OnCheck() {
    // The flag is set before the lookup, so the device list is read on the first check alone; if
    // it is empty then, the answer stays false for the rest of the launch.
    if (!std::exchange(frontCamera->hasPerformedCheck, true))
        frontCamera->hasFrontCamera =
            std::ranges::any_of(engine::CameraTexture::Devices(), &engine::CameraInfo::isFrontFacing);
    return frontCamera->hasFrontCamera;
}

bool HasCameraPermissions::OnCheck() { return CheckPlatformPermissions::HasCameraPermissions(); }

void CaptureScreen::Describe(engine::Type<CaptureScreen>& type) {
    type.Field("cameras", &CaptureScreen::cameras).Field("texture", &CaptureScreen::texture);
}

void CaptureScreen::OnExecute() {
    const engine::Ref<CameraTable> table = Read(cameras);
    const engine::Ref<Variables::Texture2DVariable> photo = Read(texture);
    // An unset table, variable or texture skips the drawing but not the end of the action.
    if (table && photo && photo->Value()) table->CaptureInto(*photo->Value());
    EndAction(true);
}

}  // namespace Selfie
