#pragma once

#include <vector>

#include "games/flyingrunner/levels/LaneData.h"
#include "games/flyingrunner/levels/Level.h"
#include "platform/core/math/Vec.h"

namespace Jetvane {

/// Where the coins of a tile go, in its own space. Patterns wander from lane to neighbouring lane.
struct CoinPatternBuilder {
    static LANE GetRandomLane();
    /// The same lane or one beside it. Under the plane it never steps down into the bottom row.
    static LANE GetConnectedLane(LANE lane, const Level& level);

    /// Up to three groups of three, as the tile has room.
    static std::vector<engine::Vec3> MakeEasy3s(const Level& level, float tileLength);
    /// Eighteen: every other one is on the way between two lanes.
    static std::vector<engine::Vec3> MakeRandomZigZagString(const Level& level);
};

/// Where up to `coins` coins of the bonus run go, in the world. They begin well ahead of `base`.
struct BonusBuilder {
    static std::vector<engine::Vec3> GenerateBonusLevel(int coins, engine::Vec3 base, float length) {
        return GenerateEasy3s(coins, base, length);
    }
    static std::vector<engine::Vec3> GenerateEasy3s(int coins, engine::Vec3 base, float length);
    static std::vector<engine::Vec3> GenerateSpiral(int coins, engine::Vec3 base, float length);
};

}  // namespace Jetvane
