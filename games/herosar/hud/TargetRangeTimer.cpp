/*
 * Animates the round's clock face and swaps its sprites. The alarm and the bounce both start
 * through BeginSequence, which ends the one before, so activeSequence holds the one that pausing
 * and ending act on. Home remembers the resting position, to which the bounce and ResetPos return.
 */
#include "games/herosar/hud/TargetRangeTimer.h"

#include <utility>

#include "platform/core/Type.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kSquashScale = 0.9f;
constexpr float kSwellScale = 1.25f;
constexpr float kScaleSeconds = 0.15f;
constexpr float kShakeAngles[] = {15, -15, 15, -15, 15, -15, 0};
constexpr float kShakeSeconds = 0.1f;
constexpr float kBounceHeight = 50;
constexpr float kBounceSeconds = 0.5f;
constexpr float kHomingSeconds = 0.25f;
}  // namespace

void TargetRangeTimer::Describe(Type<TargetRangeTimer>& type) {
    type.Field("timerFill", &TargetRangeTimer::timerFill)
        .Field("timerRing", &TargetRangeTimer::timerRing)
        .Field("timerRingNormal", &TargetRangeTimer::timerRingNormal)
        .Field("timerOn", &TargetRangeTimer::timerOn)
        .Field("timerOff", &TargetRangeTimer::timerOff)
        .Field("timerRingRed", &TargetRangeTimer::timerRingRed)
        .Field("timerOnRed", &TargetRangeTimer::timerOnRed);
}

// The sprite is touched just when the state changes. The state starts as true, so the call with
// false in OnCreate does count as a change and sets the first sprite.
void TargetRangeTimer::SetTimerOn(bool state) {
    if (std::exchange(timerOnState, state) != state) timerFill->sprite = state ? timerOn : timerOff;
}

void TargetRangeTimer::SetTimerRed(bool state) {
    if (std::exchange(timerRedState, state) == state) return;
    // Red has one fill for both on and off. Leaving red picks the fill again from timerOnState.
    timerFill->sprite = state ? timerOnRed : timerOnState ? timerOn : timerOff;
    timerRing->sprite = state ? timerRingRed : timerRingNormal;
}

// Squash, swell, seven turns and the return to normal size take 0.15 + 0.15 + 0.7 + 0.15 = 1.15 s.
// The last angle is 0, which leaves the clock upright.
Sequence TargetRangeTimer::DoAlarmAnimation() {
    const auto scale = [this](float to, Ease ease) {
        return Tween::Scale(transform(), to, kScaleSeconds).SetEase(ease);
    };
    const Sequence alarm =
        BeginSequence().Append(scale(kSquashScale, Ease::OutCubic)).Append(scale(kSwellScale, Ease::InCubic));
    for (const float angle : kShakeAngles)
        alarm.Append(Tween::LocalRotate(transform(), {0, 0, angle}, kShakeSeconds).SetEase(Ease::InOutCubic));
    return alarm.Append(scale(1, Ease::OutCubic)).AppendCallback({this, [this] { activeSequence = {}; }});
}

// Both moves are measured from Home and not from the current place, so repeated bounces do not
// drift. A home y of 100 goes to 150 and back to 100.
Sequence TargetRangeTimer::DoBounceAnimation() {
    return BeginSequence()
        .Append(Tween::AnchoredMoveY(rect(), Home().y + kBounceHeight, kBounceSeconds).SetEase(Ease::OutSine))
        .Append(Tween::AnchoredMoveY(rect(), Home().y, kBounceSeconds).SetEase(Ease::InSine));
}

Sequence TargetRangeTimer::BeginSequence() {
    EndSequence();
    return activeSequence = Sequence::Make(*this);
}

bool TargetRangeTimer::EndSequence() {
    // Asked before the kill, which would change the answer.
    const bool wasRunning = activeSequence.IsAlive();
    activeSequence.Kill();
    return wasRunning;
}

void TargetRangeTimer::ResetPos(bool animated) {
    EndSequence();
    Tween::KillAll(transform());
    // An alarm may have been cut short.
    transform().SetLocalRotation(Quat::Identity);
    transform().SetLocalScale(Vec3::One);
    if (animated) {
        // This glide is not part of activeSequence, so EndSequence and PauseSequence do not act on
        // it. The KillAll above is there for such loose tweens.
        Tween::AnchoredMove(rect(), Home(), kHomingSeconds).SetEase(Ease::OutCubic);
    } else {
        rect().SetAnchoredPosition(Home());
    }
}

// The first call fixes the position for good, so it has to come before anything moves the clock.
Vec2 TargetRangeTimer::Home() {
    if (!initAnchor) initAnchor = rect().anchoredPosition();
    return *initAnchor;
}

}  // namespace com::lantermoss::kestroar
