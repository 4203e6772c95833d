#include "games/lanedefence/session/Timer.h"

#include "platform/core/Time.h"

namespace Wobbletons {

void Timer::Describe(engine::Type<Timer>& type) {
    type.Field("EventTimerEnd", &Timer::EventTimerEnd).Method("StopTimer", &Timer::StopTimer);
}

void Timer::StartTimer(float seconds, bool isTimeScaled) {
    remaining = seconds;
    timeScaled = isTimeScaled;
    isRunning = true;
}

void Timer::OnUpdate() {
    if (!isRunning) return;
    remaining -= timeScaled ? engine::Time::Delta() : engine::Time::UnscaledDelta();
    if (remaining > 0) return;
    isRunning = false;
    EventTimerEnd.Raise();
}

}  // namespace Wobbletons
