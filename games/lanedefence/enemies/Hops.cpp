/*
 * Works out how high and how long an enemy hops for each cause, counts down bursts of hops, and
 * sets where a dead enemy flies.
 */
#include "games/lanedefence/enemies/Hops.h"

namespace Wobbletons {
namespace {
constexpr float kLaneChangeLength = 2.5f, kLaneChangeHeight = 30;
constexpr Hop kPushed{1.0f, 0.5f}, kShaken{0.4f, 0.5f};
constexpr float kFlightDistance = 7;
}  // namespace

Hop HopOf(HopKind kind, Hop step) {
    switch (kind) {
        case HopKind::Step: return step;
        case HopKind::Slide: return {step.height, step.seconds / 2};
        // Both constants are factors on the enemy's own hop: {0.1, 0.4} becomes {3, 1}.
        case HopKind::LaneChange: return {step.height * kLaneChangeHeight, step.seconds * kLaneChangeLength};
        case HopKind::Pushed: return kPushed;
        case HopKind::Shaken: return kShaken;
    }
    return step;
}

int StartBurstHop(int& hopsLeft, int maxPerBurst) {
    // From 0 with a maximum of 3, calls answer 2, 1, 0, then 2 again.
    if (hopsLeft < 1) hopsLeft = maxPerBurst;
    return --hopsLeft;
}

engine::Vec2 FlightGoal(Direction lane) { return Outwards(lane) * kFlightDistance; }

}  // namespace Wobbletons
