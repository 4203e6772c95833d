#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

namespace Variables {

/// Turns its object about z against the tracked object's tilt: its angles become (0, 0, z - 180) of the tracked
/// object's local z, every frame.
class CounterRotate final : public engine::Component {
public:
    static void Describe(engine::Type<CounterRotate>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> TrackedObject;  ///< "Tracked Object", found as it is made.
    float RotZ = 0;
};

/// Points its object's forward the way the camera looks, after the frame's updates.
class Billboard final : public engine::Component {
public:
    static void Describe(engine::Type<Billboard>& type);

    void SetCamera(engine::Camera& camera);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Camera> m_camera;  ///< The main camera when none is set.
};

/// Places a transform in the world where a variable says: as it is enabled and at every write.
class SetPositionFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetPositionFromVariable>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPositionChanged();

    engine::Ref<engine::Transform> m_target;
    Vector3Field m_position;
};

}  // namespace Variables
