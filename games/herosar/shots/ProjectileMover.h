#pragma once

#include <vector>

#include "games/herosar/targets/TargetRangeTarget.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// A shot that homes on a target. It has a rigid body, and removes itself if it meets nothing.
class ProjectileMover final : public engine::Component {
public:
    static void Describe(engine::Type<ProjectileMover>& type);

    /// Counts a hit on `targetComp`.
    void CheckTargetHit();
    /// The impact. Only the first call counts.
    void TargetHit(bool hitGoal);
    void OnCollisionEnter(const engine::Collision& collision) override;

    float speed = 15;
    engine::Ref<engine::SceneObject> hit, flash;             ///< Particle effects, for the impact and the launch.
    bool UseFirePointRotation = false;                       ///< The impact takes the shot's roll too.
    engine::Vec3 rotationOffset;                             ///< Otherwise these angles, unless they are zero.
    std::vector<engine::Ref<engine::SceneObject>> Detached;  ///< Trails that stay behind to fade.

    // Set for each shot.
    engine::Ref<engine::Transform> target;
    engine::Ref<TargetRangeTarget> targetComp;
    engine::Ref<engine::AudioClip> missClip;
    bool sureShot = false;        ///< Passes everything but its goal.
    engine::Event<> onCollision;  ///< It has reached its goal.

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    engine::Quat ImpactRotation() const;
    void PlayEffect(engine::Ref<engine::SceneObject> prefab, engine::Quat rotation) const;

    bool hitSomething = false;
};

}  // namespace com::lantermoss::kestroar
