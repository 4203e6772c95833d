/*
 * Draws a web string from the hand to a target and back. Fire counts the hit and starts the clock,
 * and OnUpdate then spends the first half of `duration` in ShootOut and the second in PullBack.
 * Both set the fibre's length through Stretch, which keeps the web at its end. The distance
 * measured while shooting out sets the length of the way back, and the end of the pull destroys
 * target and string alike.
 */
#include "games/herosar/shots/StringWeb.h"

#include <algorithm>
#include <utility>

#include "games/herosar/session/Picks.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/core/math/Math.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr int kCaughtMark = 1;
constexpr float kFiberShare = 0.9f;  ///< Of the distance; the target hangs a little beyond the fibre's end.
constexpr Vec3 kFiberEnd{0, 10, 0};
// In the fibre's own units, a tenth beyond its end. With the end at 0.9 of the distance this lies
// at 0.9 * 1.1 = 0.99 of it, so the target hardly jumps when the pull begins.
constexpr Vec3 kCatchPoint{0, 11, 0};
constexpr float kOpensAt = 0.9f;
constexpr float kParticleScale = 0.35f;
constexpr float kHandDip = 0.1f;
}  // namespace

void StringWeb::Describe(Type<StringWeb>& type) {
    type.Field("fiber", &StringWeb::fiber)
        .Field("web", &StringWeb::web)
        .Field("ball", &StringWeb::ball)
        .Field("hitParticles", &StringWeb::hitParticles)
        .Field("duration", &StringWeb::duration)
        .Field("onEnded", &StringWeb::onEnded);
}

void StringWeb::Fire(Transform& handTransform, TargetRangeTarget& caught) {
    target = caught;
    origin = handTransform;
    fireTime = Time::Now();
    web->SetLocalScale(Vec3::Zero);
    ball->SetLocalScale(Vec3::One);
    transform().SetPosition(origin->position());
    Stretch(0);
    // Set before the hit, because the pull takes the target away instead.
    caught.animateOutOnTakedown = false;
    caught.HitTarget(false);
}

void StringWeb::OnUpdate() {
    if (!fireTime) return;
    if (!target) return Destroy(object());
    // With a duration of 0.5, 0.125 s gives 0.25 and so ShootOut(0.5), and 0.375 s gives 0.75 and
    // so PullBack(0.5). A duration of zero ends it on the first update.
    const float progress = duration > 0 ? std::min((Time::Now() - *fireTime) / duration, 1.f) : 1;
    Transform& mark = target->GetSubtarget(kCaughtMark);
    progress <= 0.5f ? ShootOut(2 * progress, mark) : PullBack(2 * progress - 1, mark);
}

void StringWeb::ShootOut(float progress, Transform& mark) {
    transform().SetPosition(origin->position());
    transform().LookAt(mark.position());
    distanceToTarget = Distance(transform().position(), target->transform().position());
    Stretch(progress * kFiberShare * distanceToTarget);

    // At 0.95 the web and the ball are both at half size.
    const float openness = Math::InverseLerp(kOpensAt, 1, progress);
    web->SetLocalScale(Vec3::One * openness);
    ball->SetPosition(web->position());
    ball->SetLocalScale(Vec3::One * (1 - openness));
    if (progress <= kOpensAt || std::exchange(hitParticlesTriggered, true) || !hitParticles) return;
    Transform& burst = hitParticles->transform();
    // Let go, so that the burst stays where the catch was. It is then no child of the string,
    // which is why OnDestroy removes it.
    burst.SetParent(nullptr);
    burst.SetPosition(web->position());
    burst.SetLocalScale(Vec3::One * kParticleScale);
    hitParticles->SetActive(true);
}

void StringWeb::PullBack(float progress, Transform& mark) {
    // Once, before the first move, since from here on the pull places the target.
    if (!std::exchange(targetsSequenceEnded, true)) {
        target->EndSequence();
        TargetRangeTarget::ShowMark(mark, SkeelPick::RUVIK);
    }
    transform().SetPosition(origin->TransformPoint(Vec3::Down * (kHandDip * progress)));
    transform().LookAt(mark.position() + Vec3::Up * ((1 - progress) * Time::Delta()));
    // From the stored distance, as the target itself is now moving. For 10 units, halfway back
    // gives 10 * 0.5 * 0.9 = 4.5.
    const float length = distanceToTarget * (1 - progress) * kFiberShare;
    Stretch(length);
    web->SetLocalScale(web->localScale().WithY(length));
    Transform& caught = target->transform();
    // Puts the mark, not the target's origin, on the catch point: with the mark 1 above the
    // origin, the origin goes 1 below the point.
    caught.SetPosition(fiber->TransformPoint(kCatchPoint) - (mark.position() - caught.position()));
    if (progress < 1) return;
    // Raised while the target and the string have yet to be destroyed.
    onEnded.Raise();
    Destroy(caught.object());
    Destroy(object());
}

void StringWeb::Stretch(float length) {
    fiber->SetLocalScale(fiber->localScale().WithY(length));
    // After the scaling, which moves the fibre's end.
    web->SetPosition(fiber->TransformPoint(kFiberEnd));
}

}  // namespace com::lantermoss::kestroar
