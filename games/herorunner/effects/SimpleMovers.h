#pragma once

#include "platform/core/Event.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Kestro {

/// Turns about its own z axis.
class AddRotation final : public engine::Component {
public:
    static void Describe(engine::Type<AddRotation>& type);
    float Speed = 5;  ///< Degrees a second.

private:
    void OnUpdate() override;
};

/// A camera that faces its target and travels sideways round it.
class CameraTurntable final : public engine::Component {
public:
    static void Describe(engine::Type<CameraTurntable>& type);
    engine::Ref<engine::Transform> target;

private:
    void OnUpdate() override;
};

/// Keeps a UI element over a world object, as a camera sees it.
class MoveToHudElement final : public engine::Component {
public:
    static void Describe(engine::Type<MoveToHudElement>& type);

    engine::Ref<engine::SceneObject> WorldObject;
    engine::Ref<engine::RectTransform> UI_Element;
    engine::Ref<engine::SceneObject> CanvasObject;
    engine::Ref<engine::Camera> CameraObject;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::RectTransform> CanvasRect;
};

/// Moves an object towards where another was when it started.
class VFX_Utility_MoveTowardsObject final : public engine::Component {
public:
    static void Describe(engine::Type<VFX_Utility_MoveTowardsObject>& type);

    engine::Ref<engine::SceneObject> moveObject, targetObject;
    float speed = 1;  ///< Units a second.

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Vec3 targetPosition;
};

/// Destroys its object once its time is up, and says so just before.
class DestroyOnTimer final : public engine::Component {
public:
    static void Describe(engine::Type<DestroyOnTimer>& type);

    float timeLeft = 1;  ///< Seconds.
    engine::Event<> Destroyed;

private:
    void OnUpdate() override;

    bool done = false;
};

}  // namespace Kestro
