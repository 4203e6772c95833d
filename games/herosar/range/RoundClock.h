#pragma once

#include "platform/core/Routine.h"

namespace com::lantermoss::kestroar {

class TargetRangeControl;

/// The time of a round, and the fuss that its display makes in the last seconds. Granted time can calm it again.
class RoundClock {
public:
    static constexpr float kTimerTickTime = 7;

    explicit RoundClock(TargetRangeControl& control) : control(control) {}

    void Reset();
    void Start();
    /// Flies the display in from the middle of the screen.
    void AnimateIn();
    /// Counts this frame, and says whether the time is up.
    bool Tick();
    void Stop(bool ranOut);
    void Grant(float seconds) { curRoundTime -= seconds; }

    float secondsLeft() const;
    float fractionLeft() const { return curRoundTimePercent; }

private:
    bool IsLow() const { return secondsLeft() <= kTimerTickTime; }
    engine::Routine Blink();
    void StartTimerShake();
    void PulseTimerRing();
    void CalmDown();

    TargetRangeControl& control;
    float curRoundTime = 0;
    float curRoundTimePercent = 1;
    engine::RoutineHandle timerRoutine;
    bool timerDidShake = false;
};

}  // namespace com::lantermoss::kestroar
