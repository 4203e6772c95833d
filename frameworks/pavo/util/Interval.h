#pragma once

#include "platform/core/Callback.h"

namespace Pavo {

/// Calls back at the end of each of a number of periods. Its owner ticks it, in milliseconds.
class Interval final : public engine::Object {
public:
    Interval(engine::Callback<> callback, float milliseconds, int loop = 1, bool stop = false);

    /// Ends one period at most; what is left of the step is dropped.
    void Update(float dt);
    /// Runs again. Each argument's default keeps what the interval had; a new count holds for this run only.
    void Reset(int newTime = 0, int newLoop = 1, engine::Callback<> callback = {});
    void Stop() { m_stop = true; }
    void Resume() { m_stop = false; }
    void Free();

    float time() const { return m_time; }
    float timeElapse() const { return m_timeElapse; }
    void SetTimeElapse(float milliseconds) { m_timeElapse = milliseconds; }

    engine::Callback<> onFinish;

private:
    float m_time;
    engine::Callback<> m_callback;
    float m_timeElapse = 0;
    int m_loop;  ///< Periods still to run.
    int m_iniLoop;
    bool m_isOver = false;
    bool m_stop;
};

}  // namespace Pavo
