#include "platform/devices/CameraBackdrop.h"

#include <limits>

namespace engine {

CameraBackdrop::CameraBackdrop() { sortingLayer = std::numeric_limits<short>::min(); }

void CameraBackdrop::OnCreate() {
    // A sky would be drawn over the backdrop.
    Camera& camera = RequireComponent<Camera>();
    if (camera.clearMode == ClearMode::Skybox) camera.clearMode = ClearMode::SolidColor;
}

float CameraBackdrop::DepthFor(const Camera& camera) { return camera.farClipPlane * 0.9f; }

}  // namespace engine
