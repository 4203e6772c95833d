#pragma once

#include <vector>

#include "platform/core/math/Quat.h"
#include "platform/core/math/Vec.h"
#include "platform/devices/Face.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

namespace Selfie {

class DeviceCameraController;
class Object3D;

/// The 30 landmarks of a face, in the pixels of the feed's pictures, as whatever reads the camera's texture expects:
/// the open thresholds are measured there too. Indexed by `FaceData::FaceTrackingPoint`.
std::vector<engine::Vec3> FaceLandmarks(const engine::Face& face, engine::Vec2 feedSize);
/// How the head is turned as the mirrored selfie picture shows it to its viewer: about x it tips back, about y its face
/// looks towards the picture's left, and then, in the picture's plane, it leans anticlockwise.
engine::Quat HeadTurnInSelfie(const engine::Face& face);

/// The face tracker: it watches the front camera's feed and keeps the `Object3D` beside it told. It publishes that
/// object's face record, fills it with each new face, updates the open flags by the object's thresholds, keeps the
/// tracker state current, and starts the object's layout once the feed runs.
class FaceTrackerFeed final : public engine::Component {
public:
    static void Describe(engine::Type<FaceTrackerFeed>& type);

    engine::Ref<DeviceCameraController> m_cameraController;
    engine::Ref<engine::Camera> m_worldCamera;  ///< Places the world landmarks; may be absent.
    float m_worldDistance = 10;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Track(const engine::Face& face, engine::Vec2 feedSize);

    engine::Ref<Object3D> object;
    bool feedStarted = false;
};

}  // namespace Selfie
