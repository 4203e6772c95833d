#pragma once

#include "platform/core/math/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

namespace QBTrundleLine {

// Markers by which placement and the clear-all modal tell world objects apart.

/// Its collider is ground: placement may put objects on it.
class Ground final : public engine::Component {
public:
    static void Describe(engine::Type<Ground>&) {}
};
/// Placement never hands its body to gravity.
class KeepKinematic final : public engine::Component {
public:
    static void Describe(engine::Type<KeepKinematic>&) {}
};
/// Part of the world's own template: clearing all placed objects keeps it.
class WorldBaseObject final : public engine::Component {
public:
    static void Describe(engine::Type<WorldBaseObject>&) {}
};

/// The line that a race starts from; `startingLinePosition` is where the vehicle stands.
class StartingLineController final : public engine::Component {
public:
    static void Describe(engine::Type<StartingLineController>& type);

    engine::Ref<engine::Transform> startingLinePosition;
};

/// Returns to the pose it had when first enabled, or when it was last put down, with its body at rest.
class Resetable final : public engine::Component {
public:
    static void Describe(engine::Type<Resetable>& type);

    void ResetObject();
    void ResetOriginalPosition();
    static void ResetAll();

    engine::Vec3 originalPosition, originalLocalPosition;
    engine::Quat originalRotation, originalLocalRotation;
    engine::Ref<engine::Rigidbody> rb;

private:
    void OnEnable() override;
    bool recorded = false;
};

/// A stand whose umbrella falls off when a vehicle knocks into it.
class HotDogStandController final : public engine::Component {
public:
    static void Describe(engine::Type<HotDogStandController>& type);

    engine::Ref<engine::SceneObject> umbrella;

private:
    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::Rigidbody> umbrellaBody;
    engine::Ref<engine::MeshCollider> umbrellaCollider;
};

/// Drifts along +z by `diff` × `speed` units a second.
class AddToLocalPosition final : public engine::Component {
public:
    static void Describe(engine::Type<AddToLocalPosition>& type);

    float speed = 0.05f;
    float diff = 0;
    engine::Vec3 newZoom;

private:
    void OnEnable() override;
    void OnUpdate() override;
    bool recorded = false;
};

}  // namespace QBTrundleLine
