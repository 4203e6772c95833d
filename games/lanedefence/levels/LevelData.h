#pragma once

#include <string>
#include <vector>

#include "platform/scene/Asset.h"

namespace Wobbletons {

enum class EnemyType { MEATBALL = 0, MUFFIN = 1, ANGRY_MEATBALL = 2, ANGRY_MUFFIN = 3, MUMMY = 4 };
enum class WobbletonType { TAMSEL = 0, ORLAINE = 1, PIMSY = 2, ZANDRO = 3, RAKKLE = 4, HOBBERT = 5 };
enum class LevelEnumType { WOBBLETOWN = 0, ANCIENT_TEMPLE = 1, OUTER_SPACE = 2 };

/// One row of a level's spawn table: a kind of enemy and its weight in the draw.
struct SpawnRow {
    static void Describe(engine::Type<SpawnRow>& type);

    EnemyType enemy = EnemyType::MEATBALL;
    float spawnChance = 1;
};

/// How a level throws its enemies: one throw an interval, while fewer than the cap are on their way or in play.
struct SpawnSet {
    static void Describe(engine::Type<SpawnSet>& type);

    float interval = 2;
    int maxSpawnCount = 3;  ///< 0 turns scheduled throws off.
    std::vector<SpawnRow> spawnTable;
};

/// A level of the saga: its lanes, its hero, the score to reach and how its enemies come.
class LevelData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<LevelData>& type);

    /// A stored length of 0 is no lane; any other gains the centre's neighbour, tile 0.
    static int LaneLength(int stored) { return stored < 1 ? 0 : stored + 1; }
    int lanesAvailable() const;
    const std::string& ToString() const { return _levelName; }

    LevelEnumType _levelType = LevelEnumType::WOBBLETOWN;
    std::string _levelName;
    int _levelNumber = 1;
    engine::Ref<LevelData> _nextLevel;  ///< Absent for the last level.
    WobbletonType _wobbletonType = WobbletonType::TAMSEL;
    int _targetScore = 10;
    bool _up = false;
    bool _down = false;
    bool _left = true;
    bool _right = false;
    int _upLaneLength = 4;
    int _downLaneLength = 4;
    int _leftLaneLength = 5;
    int _rightLaneLength = 5;
    bool _isBossLevel = false;
    SpawnSet _spawnDetails;
    int _seed = 0;
};

/// The saga's levels, in the order of the map.
class LevelSet final : public engine::DataAsset {
public:
    static void Describe(engine::Type<LevelSet>& type);

    std::vector<engine::Ref<LevelData>> levelList;
};

}  // namespace Wobbletons
