#pragma once

#include <vector>

#include "platform/core/Routine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

namespace Kestro {

namespace Player {
class Kestro;
}

/// The boss's electric ball: it flies back down the track at a steady speed while it drifts onto its lane, and goes
/// once it is left 5 units behind the hero.
class ZaptorProjectile final : public engine::Component {
public:
    static void Describe(engine::Type<ZaptorProjectile>& type);

    /// It moves from the next frame.
    void Throw(engine::Vec3 wantedPosition, float speed);
    /// Leaves its effect behind, if it has one.
    void Destroy();

    engine::Vec3 vel;
    float speed = 0;
    engine::Vec3 wantedPosition, currenPosition;
    engine::Ref<engine::SceneObject> trailFx;
    engine::Ref<engine::SceneObject> destroyFx;  ///< May be absent.

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<Player::Kestro> kestro;
};

/// The hero's web ball: a body steered at its target every step. It hits whatever target it touches, passes through
/// the hero and pick-ups, and goes on anything else or after its longest flight.
class KestroProjectile final : public engine::Component {
public:
    static void Describe(engine::Type<KestroProjectile>& type);

    /// Once; with no target it flies straight on.
    void Throw(engine::Ref<engine::Transform> target);
    bool IsThrow() const { return isThrow; }
    float ThrowDuration() const;

    float speed = 50;
    float maxDuration = 5;
    float targetSmoothTime = 0.1f;
    engine::Ref<engine::Transform> target;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ReturnToPool();

    bool isThrow = false;
    engine::Ref<engine::Rigidbody> rb;
    engine::Vec3 currentDirectionVel;
    engine::Vec3 currentDirection{0, 0, 1};
    float throwTime = 0;
};

/// Leaves an effect's trail in the world: after a delay it is taken off its parent where it is.
class ZaptorTrailHelperScript final : public engine::Component {
public:
    static void Describe(engine::Type<ZaptorTrailHelperScript>& type);

    engine::Routine ActivateAfterDelay();
    void StartActivateAfterDelay() { StartRoutine(ActivateAfterDelay()); }

    std::vector<engine::Ref<engine::SceneObject>> trailGizmos;
    std::vector<bool> snapGizmosToTarget;
    std::vector<float> gizmoMoveSpeeds;
    bool delayActive = true;
    float delayLength = 0;
};

/// A hint about zaptor orbers while their lesson is not done.
class ZaptorzorberTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<ZaptorzorberTrigger>&) {}

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kestro
