#pragma once

#include <optional>

#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

/// Drives its object's navigation agent towards one destination at a time, and says when it has arrived.
class BaseNavigator : public engine::Component {
public:
    static void Describe(engine::Type<BaseNavigator>& type);

    engine::Ref<engine::NavMeshAgent> NavAgent() const { return navAgent; }
    /// None while the agent is stopped.
    std::optional<engine::Vec3> CurrentTarget() const;
    /// Without a target, the agent stops.
    void SeekTarget(std::optional<engine::Vec3> target);

    /// Where a path-following agent will be after `time` seconds, along the corners of its path.
    static engine::Vec3 GetFuturePos(const engine::NavMeshAgent& agent, float time);

    bool ignoreHeight = false;  ///< The reach test ignores height: fliers.

protected:
    void OnCreate() override;
    void OnStart() override { SeekTarget(std::nullopt); }
    void OnUpdate() override { TestReached(); }
    void TestReached();
    virtual void ReachedTarget() {}
    virtual void OnAnimationAttack() {}

    engine::Ref<engine::NavMeshAgent> navAgent;
    engine::Ref<engine::Animator> animator;
};

}  // namespace Kz9Tower
