#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>
#include "games/blocks/engine/board/Kinds.h"
#include "platform/core/Json.h"
#include "platform/scene/Single.h"

namespace Plinkett {

/// How hazards come at one level.
class DataLevel {
public:
    void AddProbHazardType(BlockBoard::HazardType type, int amount);
    /// In proportion to the weights; `HIDE_BLOCKS` if there are none.
    BlockBoard::HazardType GetRandomHazardType() const;

    int hazardTurns = 10;         ///< Between two draws.
    int hazardProbability = 100;  ///< The percentage of draws that yield a hazard.

private:
    std::array<int, static_cast<int>(BlockBoard::HazardType::TOTAL_TYPES)> m_hazardProbTypes{};
    int m_totalHazardProbTypes = 0;
};

/// The tuning table. Times are milliseconds, and a turn is one landed piece.
class GameData {
public:
    GameData() = default;
    /// From the file "config". Every key is required: a missing or malformed one throws.
    explicit GameData(const engine::Json& config);

    int GetPowerupCost(BlockBoard::Powerup powerup) const { return powerupCosts.at(powerup); }
    int GetHazardWaitTime(BlockBoard::HazardType type) const { return hazardWait.at(type); }
    // Levels past the table use its last entry.
    int GetTurnsToHazard(int level) const { return LevelAt(level).hazardTurns; }
    std::optional<BlockBoard::HazardType> ShuffleNextHazard(int level) const;

    int energyPerRow = 0;
    int maxEnergy = 0;
    int scoreLower = 0;
    int scoreMedium = 0;
    int puBlockTurns = 0;
    int maxHazards = 0;
    int crumNumRows = 0;   ///< That `MOAR_BLOCKS` pushes in.
    int vexHideTurns = 0;  ///< That `HIDE_BLOCKS` lasts.
    int invisibilityOnTurns = 0;
    int visibleOnTime = 0;  ///< The two phases of a blinking piece.
    int visibleOffTime = 0;
    int invertControlsOnTurns = 0;
    int bombDetonationTurns = 1;
    int minimumLevelUpDelay = 0;
    int rowsForLevelUp = 0;
    int minimumComplexPiece = 0;
    int maximumComplexPiece = 0;
    int levelForCPieces = 0;
    int levelForCrossPieces = 0;
    float timeToClosePanelInfo = 0;
    float levelUpDelayFactor = 1;
    int rowsForAlarm = 0;
    std::map<BlockBoard::Powerup, int> powerupCosts;
    std::map<BlockBoard::HazardType, int> hazardWait;

private:
    void ReadGame(const engine::Json& game);
    const DataLevel& LevelAt(int level) const;

    std::vector<DataLevel> m_dataLevel;
};

/// Holds the tuning table from the first load to the end of the launch.
class Settings final : public engine::Object, public engine::Single<Settings> {
public:
    Settings();
    void Free() { ClearInstance(); }

    const GameData gameData;
};

}  // namespace Plinkett
