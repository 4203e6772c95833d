#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace QEL::Gui {

/// Counts a screen's timer down by `dt` milliseconds: true once, in the step in which it runs out, and then it rests
/// at 0. A timer at 0 or below is idle.
inline bool RunsOut(float& timer, float dt) {
    if (timer <= 0) return false;
    timer -= dt;
    if (timer > 0) return false;
    timer = 0;
    return true;
}

/// `RunsOut` for a timer that counts only while `screen` stands in its main frame.
inline bool RunsOutInMainFrame(const Pavo::SScreen& screen, float& timer, float dt) {
    return screen.IsStopped() && RunsOut(timer, dt);
}

}  // namespace QEL::Gui
