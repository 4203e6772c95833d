#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

/// A countdown that raises its end event once, on game time or on real time.
///
///     Timer& timer = object().AddComponent<Timer>();
///     timer.EventTimerEnd.Add(this, &Marker::UnlockLevel);
///     timer.StartTimer(delay, true);
class Timer final : public engine::Component {
public:
    static void Describe(engine::Type<Timer>& type);

    void StartTimer(float seconds, bool isTimeScaled);
    void StopTimer() { isRunning = false; }
    bool running() const { return isRunning; }

    engine::Event<> EventTimerEnd;

private:
    void OnUpdate() override;

    float remaining = 0;
    bool timeScaled = true;
    bool isRunning = false;
};

}  // namespace Wobbletons
