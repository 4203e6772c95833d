#pragma once

namespace Wobbletons {

/// The game's two clocks. The stopped one never quite stands still, so that what waits on scaled time still creeps.
///
/// A pause holds the clock at 0 and gives back, at "Play on", what it saved. Whatever stops or runs the clock while
/// the game is paused (a lesson that shows or ends) sets what the pause gives back, and leaves the game standing
/// under the pause panel; so no order of pause, lesson and play-on leaves the clock stopped with no lesson up.
struct GameTime {
    static constexpr float kStoppedScale = 0.001f;
    static constexpr float kStoppedStep = 0.0001f;
    static constexpr float kRunningScale = 1;
    static constexpr float kRunningStep = 0.02f;

    static void StopTime();
    static void ResumeTime();
    /// The time scale alone, the fixed step as it stands.
    static void SetScale(float scale);
    /// The fixed step alone, the scale as it stands.
    static void SetFixedStep(float step);
    /// The scale that the game runs on: under a pause, the one that "Play on" gives back.
    static float Scale();
    /// Whether the clock stands at the stopped scale or below it.
    static bool IsStopped();
};

}  // namespace Wobbletons
