/*
 * Counts up the time of a round and shows what is left as a fill that runs down. Reset must come
 * before Start, which does not clear the time; Tick then adds each frame and reports the end, and
 * Stop takes the display away. From kTimerTickTime seconds down, Tick blinks and shakes the
 * display, and it calms it again if Grant lifts the time above that. timerDidShake remembers which
 * of the two states the display is in.
 */
#include "games/herosar/range/RoundClock.h"

#include <utility>

#include "games/herosar/hud/TargetRangeTimer.h"
#include "games/herosar/range/TargetRangeControl.h"
#include "games/herosar/session/SharedUtilities.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

using namespace SharedUtilities;

namespace {
constexpr float kTimerBlinkTime = 0.5f;
constexpr float kOverlayStartScale = 4;
constexpr float kOverlayFlightSeconds = 0.5f;
constexpr float kRingAlpha = 0.75f;
constexpr float kRingEndScale = 10;
constexpr float kRingSeconds = 0.5f;
}  // namespace

float RoundClock::secondsLeft() const { return control.roundTime - curRoundTime; }

void RoundClock::Reset() {
    curRoundTime = 0;
    timerDidShake = false;
    control.timerDisplay->SetTimerFill(1);
    control.timerDisplay->ResetPos(false);
}

void RoundClock::Start() {
    curRoundTimePercent = 1;
    AnimateIn();
    control.timerDisplay->SetTimerOn(true);
}

void RoundClock::AnimateIn() {
    TargetRangeTimer& display = *control.timerDisplay;
    // The real timer is in place but invisible while the overlay flies, since its position is
    // where the flight ends.
    Reveal(display.object(), 0);

    RectTransform& overlay = *control.timerTransitionOverlay;
    overlay.object().SetActive(true);
    // An earlier flight left the overlay on the timer, so it goes back to its anchor first.
    overlay.SetAnchoredPosition({});
    const auto arrive = [this] {
        control.timerTransitionOverlay->object().SetActive(false);
        SetAlpha(control.timerDisplay->object(), 1);
    };
    FadeInScaleDownAnim(overlay, {}, kDefaultFadeScaleTime, kOverlayStartScale)
        .Append(Tween::Move(overlay.transform(), display.transform().position(), kOverlayFlightSeconds)
                    .SetEase(Ease::InCubic))
        .AppendCallback({control, arrive});
}

bool RoundClock::Tick() {
    curRoundTime += Time::Delta();
    // Grant can push curRoundTime below zero. In a round of 60 with 2 gone, a grant of 5 leaves
    // 63, which the clamp shows as a full timer. A round time of 0 skips the division.
    curRoundTimePercent = control.roundTime > 0 ? Math::Clamp01(secondsLeft() / control.roundTime) : 0;
    control.timerDisplay->SetTimerFill(curRoundTimePercent);
    if (IsLow()) {
        // Blink ends by itself once time has been granted, so a later low phase needs a new
        // routine.
        if (!timerRoutine.IsRunning()) timerRoutine = control.StartRoutine(Blink());
        if (!std::exchange(timerDidShake, true)) StartTimerShake();
    } else if (std::exchange(timerDidShake, false)) {
        CalmDown();
    }
    return curRoundTime >= control.roundTime;
}

void RoundClock::Stop(bool ranOut) {
    TargetRangeTimer& display = *control.timerDisplay;
    timerRoutine.Stop();
    display.SetTimerRed(false);
    display.SetTimerOn(false);
    display.SetTimerFill(0);
    display.ResetPos(true);
    // When the time has run out, the sound is left to finish.
    if (!ranOut) control.audio().StopSFX(control.audioList->timeLowSFX);
    FadeOutAndHide(display.object());
}

Routine RoundClock::Blink() {
    // Tested once per pair of red and not red, so the loop leaves the timer not red, up to a
    // second after a grant. Stop can cut it off while red, and therefore clears the colour itself.
    while (IsLow()) {
        for (const bool red : {true, false}) {
            control.timerDisplay->SetTimerRed(red);
            co_await Seconds(kTimerBlinkTime);
        }
    }
}

void RoundClock::StartTimerShake() {
    const auto bounce = [this] {
        control.timerDisplay->DoBounceAnimation()
            .AppendCallback({control, [this] { PulseTimerRing(); }})
            .SetLoops(Tween::kForever);
    };
    // The alarm plays once, then the bounce repeats, with a pulse of the ring after each turn.
    control.timerDisplay->DoAlarmAnimation().AppendCallback({control, bounce});
    control.audio().PlaySFX(control.audioList->timeLowSFX);
}

void RoundClock::PulseTimerRing() {
    const Ref<RectTransform> ring = control.timerPulseEffect;
    if (!ring) return;
    ring->object().SetActive(true);
    FadeOutScaleDownAnim(*ring, {}, kRingSeconds, 1, kRingEndScale, kRingAlpha);
}

void RoundClock::CalmDown() {
    TargetRangeTimer& display = *control.timerDisplay;
    display.SetTimerRed(false);
    control.audio().StopSFX(control.audioList->timeLowSFX);
    if (display.EndSequence()) display.ResetPos(true);
}

}  // namespace com::lantermoss::kestroar
