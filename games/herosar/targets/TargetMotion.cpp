/*
 * Builds the tweens and sequences that flip, pop, hang, move, shake and swing targets, and turns
 * targets about the vertical. Callers get a handle to the motion. Some moves are relative and add
 * to the present pose, while others go to a fixed local height or angle, so where a target starts
 * matters differently for each.
 */
#include "games/herosar/targets/TargetMotion.h"

#include "games/herosar/session/Lists.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace TargetMotion {
namespace {

constexpr float kHangTweenTime = 1;
constexpr float kHangDropShare = 0.25f;
constexpr float kPopTweenTime = 0.5f;
constexpr float kFlipTweenTime = 0.25f;
constexpr float kFlatScale = 0.01f;
constexpr float kSpotMoveTweenTime = 0.5f;
constexpr float kSwingTweenTime = 2.25f;
constexpr float kSwingGapTime = 0.05f;
constexpr float kSwingAngle = 89.9f;  ///< Short of a right angle, so that the shorter way across is the one below.
constexpr float kTargetHitWiggle = 4;
constexpr float kWiggleStepTime = 0.15f;

// One crossing and its pause take 2.25 + 0.05 = 2.3 s.
void AppendSwing(const Sequence& seq, Transform& t, Vec3 toAngles) {
    seq.Append(Tween::LocalRotate(t, toAngles, kSwingTweenTime).SetEase(Ease::InOutCubic))
        .AppendInterval(kSwingGapTime);
}

}  // namespace

Tween MakeFlipTween(Transform& t, bool up) {
    // A quarter turn from the present angle, so a flip up and a flip down cancel out.
    return Tween::LocalRotate(t, {up ? 90.f : -90.f, 0, 0}, kFlipTweenTime).SetRelative().SetEase(Ease::Linear);
}

Tween MakePopTween(Transform& t, bool up) {
    return Tween::LocalMove(t, up ? Vec3::Up : Vec3::Down, kPopTweenTime).SetRelative().SetEase(Ease::Linear);
}

Tween GetKnockdownTween(Transform& t) {
    // Runs as a tween of its own, outside the returned handle. It lasts as long as the flip, so
    // the end of the flip marks the end of both.
    Tween::ScaleZ(t, kFlatScale, kFlipTweenTime).SetEase(Ease::Linear);
    return MakeFlipTween(t, false);
}

Sequence MakeHangTween(Transform& t, float downY) {
    // For a downY of -2 it goes evenly to -0.5 in 0.25 s, then springs to -2 in 0.75 s. Both are
    // heights and not steps, so the first part is a quarter of the way only from height 0.
    return Sequence::Make(t)
        .Append(Tween::LocalMoveY(t, downY * kHangDropShare, kHangTweenTime * kHangDropShare).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveY(t, downY, kHangTweenTime * (1 - kHangDropShare)).SetEase(Ease::OutElastic));
}

Tween MakeUnhangTween(Transform& t, float upY) {
    return Tween::LocalMoveY(t, upY, kHangTweenTime).SetEase(Ease::InQuad);
}

Sequence MakePopupMoveSeq(Transform& t, const Transform& goal) {
    // The goal is turned into the parent's space because the move is local. It is read once, so a
    // goal that moves later is not followed.
    return Sequence::Make(t)
        .Append(Tween::LocalMove(t, t.parent()->InverseTransformPoint(goal.position()), kSpotMoveTweenTime)
                    .SetEase(Ease::Linear))
        .Join(Tween::Rotate(t, goal.eulerAngles(), kSpotMoveTweenTime, Turn::Literal).SetEase(Ease::Linear));
}

Sequence MakeHitSeq(Transform& t) {
    const auto rock = [&t](float wiggles, Ease ease = Ease::InOutCubic) {
        return Tween::LocalRotate(t, {wiggles * kTargetHitWiggle, 0, 0}, kWiggleStepTime).SetRelative().SetEase(ease);
    };
    // The steps of -4, +8, -8 and +4 degrees add up to zero, so the angle passes -4, 4 and -4 and
    // returns in 0.6 s.
    return Sequence::Make(t).Append(rock(-1, Ease::OutCubic)).Append(rock(2)).Append(rock(-2)).Append(rock(1));
}

Sequence MakeSwaySeq(Transform& t, Vec3 reach, float seconds) {
    const Sequence sway = Sequence::Make(t);
    // The shares sum to zero, which brings it back, and their sizes sum to 2, hence the halving of
    // the time. A reach of 2 over 4 s goes to +1 in 1 s, to -1 in 2 s and back in 1 s.
    for (const float share : {0.5f, -1.f, 0.5f})
        sway.Append(
            Tween::LocalMove(t, reach * share, seconds * std::abs(share) / 2).SetRelative().SetEase(Ease::InOutSine));
    return sway;
}

Sequence MakeSwingSequence(Transform& t) {
    const float side = CoinFlip() ? -kSwingAngle : kSwingAngle;
    const Vec3 rest = t.localEulerAngles();
    const float height = t.localPosition().y;
    // Set at once, while the sequence shows the carrier only when it starts, so it appears already
    // swung out.
    t.SetLocalEulerAngles(rest.WithZ(side));

    const Sequence swing = Sequence::Make(t).AppendCallback({t, [&t] { t.object().SetActive(true); }});
    AppendSwing(swing, t, rest.WithZ(-side));
    AppendSwing(swing, t, rest.WithZ(side));
    // Also when it is cut short, or the next swing would begin higher up.
    const auto putAway = [&t, height] {
        t.object().SetActive(false);
        // Undoes the rise of one unit at the end. Only the height is put back, so a sideways move
        // in the meantime is kept.
        t.SetLocalPosition(t.localPosition().WithY(height));
    };
    return swing.Append(Tween::LocalRotate(t, rest, kSwingTweenTime / 2).SetEase(Ease::InOutCubic))
        .Join(Tween::LocalMoveY(t, height + 1, kSwingTweenTime / 2).SetEase(Ease::InOutCubic))
        .AppendInterval(kSwingGapTime)
        .OnKill({t, putAway});
}

// The point is brought to the target's own height first, so that it turns without tilting.
void TurnTowards(Transform& t, Vec3 point) { t.LookAt(point.WithY(t.position().y)); }

void TurnAwayFrom(Transform& t, Vec3 point) {
    TurnTowards(t, point);
    t.SetLocalEulerAngles(t.localEulerAngles() + Vec3{0, 180, 0});
}

}  // namespace TargetMotion

}  // namespace com::lantermoss::kestroar
