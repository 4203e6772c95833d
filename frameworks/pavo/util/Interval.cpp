/*
 * Counts one period at a time and calls `onFinish` after the last.
 */
#include "frameworks/pavo/util/Interval.h"

#include <algorithm>

namespace Pavo {

Interval::Interval(engine::Callback<> callback, float milliseconds, int loop, bool stop)
    : m_time(milliseconds),
      m_callback(std::move(callback)),
      m_loop(std::max(loop, 1)),
      m_iniLoop(m_loop),
      m_stop(stop) {}

void Interval::Update(float dt) {
    if (m_stop || m_isOver) return;
    m_timeElapse += dt;
    if (m_timeElapse < m_time) return;

    // Time and count are settled before the callback, so that a `Reset` made inside it is not
    // overwritten.
    m_timeElapse = 0;
    --m_loop;
    m_callback();
    if (m_loop > 0) return;  // Read only now, since the callback may have reset the interval.
    m_isOver = true;
    onFinish();
}

void Interval::Reset(int newTime, int newLoop, engine::Callback<> callback) {
    if (newTime != 0) m_time = static_cast<float>(newTime);
    if (callback) m_callback = std::move(callback);
    // An interval built with loop 3 runs five periods after `Reset(0, 5)`, and three after a later
    // plain `Reset()`.
    m_loop = newLoop > 1 ? newLoop : m_iniLoop;
    m_timeElapse = 0;
    m_isOver = m_stop = false;
}

void Interval::Free() {
    m_callback = nullptr;
    onFinish = nullptr;
}

}  // namespace Pavo
