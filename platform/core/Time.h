#pragma once

#include <chrono>

namespace engine {

/// The engine's clocks, in seconds. They stand still during a frame, except for real time.
struct Time {
    /// The length of this frame: limited by `MaxStep`, then scaled. Inside a fixed step, the fixed step.
    static float Delta();
    static float UnscaledDelta();

    static float Now();  ///< Scaled time since the engine started.
    static double PreciseNow();
    static float UnscaledNow();
    static float SinceSceneLoad();
    static int Frame();

    /// Time since the engine started, by the wall clock; under a virtual clock, the sum of all frames.
    static double RealNow();
    /// The calendar date and time (UTC). Under a virtual clock it runs on from `EngineSettings::startDate`.
    static std::chrono::system_clock::time_point Date();

    // Settings, which the clean-up restores.
    static float Scale();
    static void SetScale(float scale);
    static float FixedStep();
    static void SetFixedStep(float seconds);
    static float MaxStep();
    static void SetMaxStep(float seconds);
    static float MaxParticleStep();
    static void SetMaxParticleStep(float seconds);
    static void RestoreSettings();

    /// Whether a clock has come to a deadline, allowing for the rounding in a sum of frames.
    static constexpr bool HasReached(double now, double deadline) { return now + 1e-6 >= deadline; }

    // For the frame loop.
    static void BeginFrame(double elapsedSeconds);
    /// Enters the next fixed step if one is due; otherwise returns to frame time and gives false.
    static bool NextFixedStep();
    static bool IsInFixedStep();
    static void MarkSceneLoad();
};

}  // namespace engine
