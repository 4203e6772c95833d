/*
 * Carries a target through its hits. HitTarget shows a mark, counts the hit and then either plays
 * a hit motion or takes the target down, paying points and time through the control's scoring. The
 * travelling motion is a sequence that the spawner supplies; TakeDown and ClearAllTweens end it
 * before another motion takes over.
 */
#include "games/herosar/targets/TargetRangeTarget.h"

#include <fmt/format.h>
#include <utility>

#include "container/Debug.h"
#include "games/herosar/range/TargetRangeControl.h"
#include "games/herosar/session/Lists.h"
#include "games/herosar/targets/TargetMotion.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Math.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kToughMarkScale = 1.75f;
// How long the spots in front are blocked after a hit that leaves the target standing.
constexpr float kClearViewSeconds = 7;
constexpr Color kRuvikMark = Color::Bytes(255, 49, 23);
constexpr Color kWyndeMark = Color::Bytes(255, 131, 220);
}  // namespace

void TargetRangeTarget::Describe(Type<TargetRangeTarget>& type) {
    type.Field("isPenalty", &TargetRangeTarget::isPenalty)
        .Field("scoreValue", &TargetRangeTarget::scoreValue)
        .Field("hitsRequired", &TargetRangeTarget::hitsRequired)
        .Field("pointsPerHit", &TargetRangeTarget::pointsPerHit)
        .Field("timeBonus", &TargetRangeTarget::timeBonus)
        .Field("canSlide", &TargetRangeTarget::canSlide)
        .Field("canHang", &TargetRangeTarget::canHang)
        .Field("canPopup", &TargetRangeTarget::canPopup)
        .Field("animateOutOnTakedown", &TargetRangeTarget::animateOutOnTakedown)
        .Field("rootMotion", &TargetRangeTarget::rootMotion)
        .Field("attachPoint", &TargetRangeTarget::attachPoint)
        .Field("subTargets", &TargetRangeTarget::subTargets)
        .Field("spawnSpot", &TargetRangeTarget::spawnSpot);
}

void TargetRangeTarget::OnStart() {
    for (const Ref<Transform>& mark : subTargets) {
        if (mark) mark->object().SetActive(false);
    }
}

void TargetRangeTarget::OnUpdate() {
    if (trackingFacingPoint) UpdateTrackFacingPoint();
}

void TargetRangeTarget::UpdateTrackFacingPoint() {
    if (facingPoint) TargetMotion::TurnTowards(transform(), facingPoint->position());
}

// Falls back to the target's own transform if there is no such mark, so callers get a place in
// either case.
Transform& TargetRangeTarget::GetSubtarget(int which) const {
    const Ref<Transform> mark = At(subTargets, which);
    return mark ? *mark : transform();
}

void TargetRangeTarget::ShowMark(Transform& mark, SkeelPick hero) {
    mark.object().SetActive(true);
    const auto picture = mark.object().GetComponentInChildren<SpriteRenderer>();
    // For other heroes the mark keeps the colour it came with.
    if (picture && hero == SkeelPick::RUVIK) picture->color = kRuvikMark;
    if (picture && hero == SkeelPick::WYNDE) picture->color = kWyndeMark;
}

void TargetRangeTarget::HitTarget(bool applyHitEffect) {
    // curHits is read before it is raised, so the first hit shows mark 0. Hits beyond the end of
    // the list show no mark but still count.
    if (const Ref<Transform> mark = At(subTargets, curHits); mark && applyHitEffect) {
        ShowMark(*mark, control ? control->GetCurSkeel() : SkeelPick::NONE);
        if (hitsRequired > 1) mark->SetLocalScale(mark->localScale() * kToughMarkScale);
    }
    ++curHits;
    // With a scoreValue of 50 and three hits required, this has paid 150 by the takedown; without
    // pointsPerHit the takedown pays 50 once.
    if (pointsPerHit) AwardPoints();
    if (curHits < hitsRequired) {
        TargetMotion::MakeHitSeq(MovingPart());
        if (spawnSpot) spawnSpot->SetBlockedInFront(kClearViewSeconds);
    } else if (!std::exchange(targetDown, true)) {
        // The exchange above lets this branch run once, so a hit on a target already down brings
        // no second time bonus or knockdown.
        if (!pointsPerHit) AwardPoints();
        // Follows the points on purpose of order: AwardPoints may have found a missing control,
        // and AwardTime makes no search of its own.
        AwardTime();
        TakeDown();
    }
}

void TargetRangeTarget::AwardPoints() {
    if (scoreValue == 0) return;
    const int amount = Math::ToInt(isPenalty ? -static_cast<double>(scoreValue) : scoreValue);
    if (!control) {
        Debug::Log("control parameter not assigned to target " + engine::Strings::Excerpt(name()) +
                   ", searching for main control");
        control = FindComponent<TargetRangeControl>();
    }
    if (!control) return Debug::LogWarning(fmt::format("control parameter not found to award {} points", amount));
    control->scoring.GrantPoints(amount);
    if (scoreValue >= kSpecialTargetScoreThreshold) control->scoring.DoHitSparks(GetSubtarget(0));
}

void TargetRangeTarget::AwardTime() {
    if (timeBonus == 0) return;
    if (!control) return Debug::LogWarning(fmt::format("control parameter not found to award {} seconds", timeBonus));
    control->scoring.GrantTime(timeBonus);
}

// Ending the sequence also keeps its closing callback from destroying the target in the middle of
// the knockdown. Without animateOutOnTakedown the object is not destroyed here.
void TargetRangeTarget::TakeDown() {
    EndSequence();
    trackingFacingPoint = false;
    if (animateOutOnTakedown)
        TargetMotion::GetKnockdownTween(MovingPart()).OnComplete({this, [this] { Destroy(object()); }});
}

// Also kills tweens that run on the transform outside the sequence.
void TargetRangeTarget::ClearAllTweens() {
    EndSequence();
    Tween::KillAll(transform());
}

// Takes over the new object and destroys the attachment that it replaces.
void TargetRangeTarget::SetAttachment(SceneObject& obj) {
    Destroy(std::exchange(attachment, obj));
    Transform& place = obj.transform();
    place.SetParent(attachPoint ? *attachPoint : transform(), Keep::Local);
    place.SetLocalPosition({});
    place.SetLocalScale(Vec3::One);
    // This sets the world rotation, unlike the local position and scale above. The spawner
    // attaches before it turns the target, so the attachment turns along with it.
    place.SetRotation(Quat::Identity);
}

}  // namespace com::lantermoss::kestroar
