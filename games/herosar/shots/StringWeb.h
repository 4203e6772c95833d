#pragma once

#include <optional>

#include "games/herosar/targets/TargetRangeTarget.h"
#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// A fibre that shoots out from the hand, catches a target and pulls it in. The hit counts as it is fired.
class StringWeb final : public engine::Component {
public:
    static void Describe(engine::Type<StringWeb>& type);

    void Fire(engine::Transform& handTransform, TargetRangeTarget& caught);

    engine::Ref<engine::Transform> fiber;  ///< Stretched along its y axis; its model is 10 long.
    engine::Ref<engine::Transform> web;
    engine::Ref<engine::Transform> ball;  ///< The web before it opens.
    engine::Ref<engine::SceneObject> hitParticles;
    float duration = 0.5f;  ///< Out and back.
    engine::Event<> onEnded;

private:
    void OnUpdate() override;
    void OnDestroy() override { engine::Destroy(hitParticles); }

    void ShootOut(float progress, engine::Transform& mark);
    void PullBack(float progress, engine::Transform& mark);
    void Stretch(float length);

    engine::Ref<TargetRangeTarget> target;
    engine::Ref<engine::Transform> origin;
    std::optional<float> fireTime;
    float distanceToTarget = 0;
    bool hitParticlesTriggered = false;
    bool targetsSequenceEnded = false;
};

}  // namespace com::lantermoss::kestroar
