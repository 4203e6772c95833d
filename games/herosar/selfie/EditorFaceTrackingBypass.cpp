/*
 * Requests the camera permission and switches the face tracking container on at start, and off
 * again when the component is destroyed.
 */
#include "games/herosar/selfie/EditorFaceTrackingBypass.h"

#include <utility>

#include "games/herosar/flow/PermissionCheck.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void EditorFaceTrackingBypass::Describe(Type<EditorFaceTrackingBypass>& type) {
    type.Field("faceTrackContainer", &EditorFaceTrackingBypass::faceTrackContainer)
        .Field("alwaysAllow", &EditorFaceTrackingBypass::alwaysAllow)
        .Method("InitFaceTrackModule", &EditorFaceTrackingBypass::InitFaceTrackModule)
        .Method("DeinitFaceTrackModule", &EditorFaceTrackingBypass::DeinitFaceTrackModule);
}

void EditorFaceTrackingBypass::InitFaceTrackModule() {
    // OnStart and a bound handler can both call this; the exchange sets the flag and lets the
    // first call alone through.
    if (std::exchange(initialized, true)) return;
    PermissionCheck::RequestPermission(PermissionType::CAMERA);
    faceTrackContainer->SetActive(true);
}

void EditorFaceTrackingBypass::DeinitFaceTrackModule() {
    // The container may already be gone when this is called from OnDestroy.
    if (faceTrackContainer) faceTrackContainer->SetActive(false);
}

}  // namespace com::lantermoss::kestroar
