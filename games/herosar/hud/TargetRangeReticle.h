#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace com::lantermoss::kestroar {

class TargetRangeControl;

/// Sits over what is aimed at, larger as that is nearer, or else in the middle of the screen.
class TargetRangeReticle final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeReticle>& type);

    /// Full size up to half of `range`, and half size from `range` on.
    static float SizeAt(float distance, float range);

    void SetControl(TargetRangeControl& newControl);
    void SetLock(bool state) { reticleDisplay->sprite = state ? reticleLockSprite : reticleNormalSprite; }
    void SetFriendlyLock(bool state) {
        reticleDisplay->sprite = state ? reticleFriendlyLockSprite : reticleNormalSprite;
    }
    /// The offset is in the world.
    void SetTarget(engine::Transform& newTarget, engine::Vec3 newOffset = {});
    void RemoveTarget() { aimTarget = nullptr; }
    void FireAnimation();

    engine::Ref<engine::Image> reticleDisplay;
    engine::Ref<engine::Sprite> reticleNormalSprite, reticleLockSprite, reticleFriendlyLockSprite;

private:
    void OnUpdate() override;

    engine::Ref<TargetRangeControl> control;
    engine::Ref<engine::Transform> aimTarget;
    engine::Vec3 aimOffset;
    float determinedScale = 1;
};

}  // namespace com::lantermoss::kestroar
