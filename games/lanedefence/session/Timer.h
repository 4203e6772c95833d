#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

/// A countdown that raises its end event once, on game time or on real time. One started with no time never fires
/// on its own; a finished one stays on its object, and users add a new one for each use.
///
///     Timer& timer = object().AddComponent<Timer>();
///     timer.EventTimerEnd.Add(this, &Marker::UnlockLevel);
///     timer.StartTimer(delay, true);
class Timer final : public engine::Component {
public:
    static void Describe(engine::Type<Timer>& type);

    void StartTimer(float seconds, bool isTimeScaled);
    /// Ends it at once, and tells so, whether it was running or not.
    void EndTimer();
    bool running() const { return _isActive; }

    engine::Event<> EventTimerEnd;
    engine::Event<> EventTimerStart;

private:
    void OnUpdate() override;

    float _currentTime = 0;
    bool _isTimeScaled = true;
    bool _isActive = false;
};

/// A countdown set in the scene whose end runs the scene's bindings.
class TimedEvent final : public engine::Component {
public:
    static void Describe(engine::Type<TimedEvent>& type);

    void StartTimer(float duration, bool isScaled);

    bool _isActiveOnAwake = false;
    bool _isScaled = true;
    float _timer = 1;
    engine::Event<> EventTimeFinish;

private:
    void OnCreate() override { _isActive = _isActiveOnAwake; }
    void OnUpdate() override;

    bool _isActive = false;
};

}  // namespace Wobbletons
