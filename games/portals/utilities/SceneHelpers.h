#pragma once

#include "frameworks/studio/utilities/Movers.h"
#include "frameworks/studio/utilities/Utils.h"
#include "platform/core/Event.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Portals {

namespace Utils = Studio::Utils;
namespace ExtensionMethods = Studio::ExtensionMethods;
using MoveToTarget = Studio::MoveToTarget;
using RotatingObsticle = Studio::RotatingObsticle;

/// Hands a door animation's open and ajar moments on to the scene.
class AnimatorEventHelper final : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorEventHelper>& type);

    void OnDoorEventOpen() { DoorEventOpen.Raise(); }
    void OnDoorEventAjar() { DoorEventAjar.Raise(); }

    engine::Event<> DoorEventOpen;
    engine::Event<> DoorEventAjar;
};

/// Hides its target when asked.
class DisableTarget final : public engine::Component {
public:
    static void Describe(engine::Type<DisableTarget>& type);

    void Disable();

    engine::Ref<engine::SceneObject> target;
};

/// Shows its target each time it is enabled.
class EnableTargetGO final : public engine::Component {
public:
    static void Describe(engine::Type<EnableTargetGO>& type);

    engine::Ref<engine::SceneObject> target;

private:
    void OnEnable() override;
};

/// Stands where its target stands, every frame.
class FollowPosition final : public engine::Component {
public:
    static void Describe(engine::Type<FollowPosition>& type);

    engine::Ref<engine::SceneObject> target;

private:
    void OnUpdate() override;
};

/// Keeps its forward axis on its target, upright: the main camera, which it takes when it starts.
class LookAtTarget final : public engine::Component {
public:
    static void Describe(engine::Type<LookAtTarget>& type);

    engine::Ref<engine::SceneObject> target;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Shows the icon of the world being played, or of the world whose door the hub shows.
class GetWorldSprite final : public engine::Component {
public:
    static void Describe(engine::Type<GetWorldSprite>& type);

    void ChangeWorldIcon();
    void HubDoorIcon();

private:
    void OnStart() override { worldIconIMG = GetComponent<engine::Image>(); }
    void Show(const engine::Ref<engine::Sprite>& icon);

    engine::Ref<engine::Image> worldIconIMG;
};

/// Turns a fiftieth of a degree about its own y each frame, whatever the frame's length.
class RotateYAxis final : public engine::Component {
public:
    static void Describe(engine::Type<RotateYAxis>&) {}

private:
    void OnUpdate() override;
};

/// Turns about its own z at `_anglesPerSecond`.
class RotateZAxis final : public engine::Component {
public:
    static void Describe(engine::Type<RotateZAxis>& type);

    float _anglesPerSecond = 90;

private:
    void OnUpdate() override;
};

/// Spins about its own y at `spinSpeed` degrees a second.
class SpinObject final : public engine::Component {
public:
    static void Describe(engine::Type<SpinObject>& type);

    float spinSpeed = 0;

private:
    void OnUpdate() override;
};

/// Tells the scene when the player enters, stays in or leaves its trigger; other colliders are ignored.
class TriggerOrvantEventHelper final : public engine::Component {
public:
    static void Describe(engine::Type<TriggerOrvantEventHelper>& type);

    engine::Event<> OnTriggerEnterEvent;
    engine::Event<> OnTriggerExitEvent;
    engine::Event<> OnTriggerStayEvent;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};

/// Tells the scene each time it is enabled, and each time it is disabled.
class OrvantEventHelper final : public engine::Component {
public:
    static void Describe(engine::Type<OrvantEventHelper>& type);

    engine::Event<> OnEnableEvent;
    engine::Event<> OnDisableEvent;

private:
    void OnEnable() override { OnEnableEvent.Raise(); }
    void OnDisable() override { OnDisableEvent.Raise(); }
};

/// Keeps its object turned towards the camera about the vertical only, after everything else has moved.
class Billboard final : public engine::Component {
public:
    static void Describe(engine::Type<Billboard>&) {}

private:
    void OnStart() override { cam = engine::Camera::Main(); }
    void OnLateUpdate() override;

    engine::Ref<engine::Camera> cam;
};

}  // namespace Portals
