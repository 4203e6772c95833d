#pragma once

namespace Wobbletons {

/// The game's two clocks. The stopped one never quite stands still, so that what waits on scaled time still creeps.
struct GameTime {
    static constexpr float kStoppedScale = 0.001f;
    static constexpr float kStoppedStep = 0.0001f;
    static constexpr float kRunningScale = 1;
    static constexpr float kRunningStep = 0.02f;

    static void StopTime();
    static void ResumeTime();
    /// Whether the clock stands at the stopped scale or below it.
    static bool IsStopped();
};

}  // namespace Wobbletons
