/*
 * Places the aiming reticle on the canvas and sizes it by the distance to its target. SetTarget
 * and RemoveTarget just change what is followed, and OnUpdate works out place and scale anew on
 * each update. SetControl has to come before the first target, since OnUpdate takes the camera and
 * the range from the control.
 */
#include "games/herosar/hud/TargetRangeReticle.h"

#include "games/herosar/range/TargetRangeControl.h"
#include "platform/core/Type.h"
#include "platform/core/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kMinReticleSize = 0.5f;
constexpr float kMaxReticleSize = 1;
constexpr float kPulseScale = 2;
constexpr float kPulseSeconds = 0.25f;
}  // namespace

void TargetRangeReticle::Describe(Type<TargetRangeReticle>& type) {
    type.Field("reticleDisplay", &TargetRangeReticle::reticleDisplay)
        .Field("reticleNormalSprite", &TargetRangeReticle::reticleNormalSprite)
        .Field("reticleLockSprite", &TargetRangeReticle::reticleLockSprite)
        .Field("reticleFriendlyLockSprite", &TargetRangeReticle::reticleFriendlyLockSprite);
}

// With a range of 40, a distance of 30 gives a share of 0.5 and so a size of 0.75. At 20 the share
// reaches 1, the full size.
float TargetRangeReticle::SizeAt(float distance, float range) {
    return Math::Lerp(kMinReticleSize, kMaxReticleSize, 2 * (1 - distance / range));
}

void TargetRangeReticle::SetControl(TargetRangeControl& newControl) { control = newControl; }

void TargetRangeReticle::SetTarget(Transform& newTarget, Vec3 newOffset) {
    aimTarget = newTarget;
    aimOffset = newOffset;
}

// Jumps to twice the size last found by OnUpdate and settles back to it, such as 1.5 to 0.75.
void TargetRangeReticle::FireAnimation() {
    transform().SetLocalScale(Vec3::One * (kPulseScale * determinedScale));
    Tween::Scale(transform(), determinedScale, kPulseSeconds);
}

void TargetRangeReticle::OnUpdate() {
    Vec2 place;
    determinedScale = kMaxReticleSize;
    if (aimTarget) {
        const Camera& camera = control->GetActiveCamera();
        const Vec2 canvasSize = Canvas::Of(object())->rect().size();
        // Viewport coordinates run from 0 to 1, while the anchored position counts from the
        // middle. On a canvas 800 wide, 0.75 becomes 600 - 400 = 200.
        place = camera.WorldToViewportPoint(aimTarget->position() + aimOffset).xy() * canvasSize - canvasSize / 2;
        determinedScale = SizeAt(Distance(camera.transform().position(), aimTarget->position()),
                                 Distance(control->aimDistNear->position(), control->aimDistFar->position()));
    }
    rect().SetAnchoredPosition(place);
    // A running pulse owns the scale. Writing it here as well would wipe out the pulse on the next
    // update.
    if (!Tween::IsAnyPlaying(transform())) transform().SetLocalScale(Vec3::One * determinedScale);
}

}  // namespace com::lantermoss::kestroar
