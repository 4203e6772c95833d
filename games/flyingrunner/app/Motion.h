#pragma once

#include "platform/core/Time.h"
#include "platform/core/math/Math.h"

namespace Jetvane {

inline constexpr float kLongestStep = 0.1f;
inline constexpr float kFullTurn = 2 * engine::Math::kPi;
/// Seconds that a figure takes to blend into another animation.
inline constexpr float kPoseFade = 0.25f;

/// The scaled frame time, never quite 0 and never long enough to skip an obstacle.
inline float StepTime() { return engine::Math::Clamp(engine::Time::Delta(), 0.0001f, kLongestStep); }

/// Moves an angle in radians on, and keeps it within a turn.
inline void AdvancePhase(float& phase, float step) {
    phase += step;
    if (phase >= kFullTurn) phase -= kFullTurn;
}

}  // namespace Jetvane
