#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/GestureMovers.h"

namespace QBTrundleLine {

class TrayController;

/// The explore camera: it chases the vehicle, `offset` behind and above it in the vehicle's own axes.
class CameraFollowController final : public engine::Component {
public:
    static void Describe(engine::Type<CameraFollowController>& type);

    engine::Ref<engine::Transform> objectToFollow;
    engine::Vec3 offset;
    float followSpeed = 10;  ///< Shares of the way a second.
    float lookSpeed = 10;

private:
    void OnFixedUpdate() override;
};

/// Zooms the god-view camera between two markers as two fingers spread or pinch.
class CameraPinchZoom final : public engine::Component {
public:
    static void Describe(engine::Type<CameraPinchZoom>& type);

    void Zoom(float distance);

    engine::Ref<engine::Transform> cameraTransform, nearTransform, farTransform;
    float inertia = 5;
    float amount = 0;  ///< 0 at the far marker.
    float nearClamp = 0.1f;
    float mobileSensitivity = 0.0001f;  ///< Zoom per pixel of pinch.

private:
    void OnUpdate() override;
};

/// Keeps the god-view camera over the world.
class CameraPositionRestraints final : public engine::Component {
public:
    static void Describe(engine::Type<CameraPositionRestraints>& type);

    engine::Ref<engine::Transform> cameraTransform;
    float xPosMin = -10, xPosMax = 10, zPosMin = -10, zPosMax = 10;

private:
    void OnLateUpdate() override;
};

/// The non-AR god view: panned, turned and zoomed while the tray is open, and watching the vehicle while the child
/// drives.
class GodViewCameraRig final : public engine::Component {
public:
    static void Describe(engine::Type<GodViewCameraRig>& type);

    void JumpToPosition(engine::Transform& target);
    void FollowTarget(engine::Transform& target);
    void StopFollowingTarget();
    void MoveToPosition(engine::Transform& target);

    engine::Ref<engine::TwistToRotate> twistRotateAxis;
    engine::Ref<engine::DragToMove> dragToMove;
    engine::Ref<CameraPinchZoom> cameraPinchZoom;
    engine::Ref<CameraPositionRestraints> cameraPositionRestraints;
    engine::Ref<engine::Camera> camera;
    float speed = 1;
    engine::Ref<TrayController> trayController;
    engine::Vec3 cameraFollowOffset;
    engine::Ref<engine::Transform> targetTransform;
    bool targeting = false;
    bool lockOntarget = false;

private:
    void OnUpdate() override;
    /// Turns the camera by `share` of the way towards looking at `target`, past it by `cameraFollowOffset`.
    void TurnTowards(const engine::Transform& target, float share);
};

/// Turns a flat sign to face the way the camera looks.
class CameraFacingBillboard final : public engine::Component {
public:
    static void Describe(engine::Type<CameraFacingBillboard>& type);

    engine::Ref<engine::Camera> m_Camera;

private:
    void OnLateUpdate() override;
};

}  // namespace QBTrundleLine
