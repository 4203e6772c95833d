/*
 * Counts two kinds of timer down by the frame's scaled or unscaled seconds and raises their end
 * events from `OnUpdate`.
 */
#include "games/lanedefence/session/Timer.h"

#include "platform/core/Time.h"

namespace Wobbletons {
namespace {
float FrameSeconds(bool scaled) { return scaled ? engine::Time::Delta() : engine::Time::UnscaledDelta(); }
}  // namespace

void Timer::Describe(engine::Type<Timer>& type) {
    type.Field("EventTimerEnd", &Timer::EventTimerEnd)
        .Field("EventTimerStart", &Timer::EventTimerStart)
        .Method("EndTimer", &Timer::EndTimer);
}

void Timer::StartTimer(float seconds, bool isTimeScaled) {
    _currentTime = seconds;
    _isTimeScaled = isTimeScaled;
    _isActive = true;
    EventTimerStart.Raise();
}

void Timer::EndTimer() {
    _isActive = false;
    EventTimerEnd.Raise();
}

void Timer::OnUpdate() {
    // A timer started with 0 seconds returns here on each update, yet `running()` stays true until
    // `EndTimer` is called.
    if (!_isActive || _currentTime <= 0) return;
    _currentTime -= FrameSeconds(_isTimeScaled);
    if (_currentTime > 0) return;
    // Cleared before the event goes out, so a handler may call `StartTimer` again without this
    // method undoing it.
    _isActive = false;
    EventTimerEnd.Raise();
}

void TimedEvent::Describe(engine::Type<TimedEvent>& type) {
    type.Field("_isActiveOnAwake", &TimedEvent::_isActiveOnAwake)
        .Field("_isScaled", &TimedEvent::_isScaled)
        .Field("_timer", &TimedEvent::_timer)
        .Field("EventTimeFinish", &TimedEvent::EventTimeFinish);
}

void TimedEvent::StartTimer(float duration, bool isScaled) {
    _timer = duration;
    _isScaled = isScaled;
    _isActive = true;
}

void TimedEvent::OnUpdate() {
    if (!_isActive) return;
    _timer -= FrameSeconds(_isScaled);
    // With 0.05 left and frames of 0.02 it fires on the third. Unlike in `Timer`, a duration of 0
    // fires on the next update.
    if (_timer > 0) return;
    _isActive = false;
    EventTimeFinish.Raise();
}

}  // namespace Wobbletons
