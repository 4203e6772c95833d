#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

/// Chases the ship, and rolls a quarter as much as its model does.
class FollowCam final : public engine::Component {
public:
    static void Describe(engine::Type<FollowCam>& type);

    engine::Ref<engine::Transform> target;  ///< Has "ShipHolder/LookAtReference" below it. If absent, the camera stays.
    engine::Vec3 defaultDistance{0, 2, -10};
    float distanceDamp = 10, rotationDamp = 10;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    engine::Ref<engine::Transform> lookAtTarget, shipHolder;
};

/// Trails the ship, looking a little down on it.
class SmoothFollow3D final : public engine::Component {
public:
    static void Describe(engine::Type<SmoothFollow3D>& type);

    engine::Ref<engine::Transform> target;  ///< If absent, the camera stays.
    float distance = 10, height = 5, heightDamping = 2, rotationDamping = 3;

private:
    void OnFixedUpdate() override;
};

/// Switches the two ways of following that are beside it. They start off.
class CameraController final : public engine::Component {
public:
    static void Describe(engine::Type<CameraController>& type);

    void EnableCameraFollow(bool value);

private:
    void OnStart() override { EnableCameraFollow(false); }
};

/// Frees the camera from the intro's animation.
class KillAnimator final : public engine::Component {
public:
    static void Describe(engine::Type<KillAnimator>& type);

    void Kill();

    engine::Ref<engine::Camera> camera;
};

}  // namespace TQVarlowRacer
