#pragma once

#include <functional>

#include "games/party/minigames/balloon/BalloonPump.h"

namespace QEL::Balloon {

/// How the bots pump, on the first child of "AI".
struct BalloonBotTuning {
    float chanceToExplode = 0.13f;
    float chance4 = 0.02f;
    float chance3 = 0.15f;
    float chance2 = 0.2f;
    float chance1 = 0.5f;  ///< Carried by the scenes; no rule reads it.
    int limit4 = 100;
    int limit3 = 81;
    int limit2 = 71;
    int limit1 = 61;
    float randomWaitMin = 2;  ///< Seconds before a press, at least...
    float randomWaitMax = 3;  ///< ...and at most.
};

inline constexpr float kBotOverBurst = 0.2f;  ///< How much longer than the burst a bot that means to burst holds.

/// Seconds a bot holds its next balloon. `draw` gives uniform numbers in [0, 1): one for the burst, then one for each
/// band tried and one for the value within the band.
float BalloonBotHoldTime(const BalloonBotTuning& bot, const BalloonTuning& tuning, const std::function<float()>& draw);

}  // namespace QEL::Balloon
