/*
 * Turns the "config" JSON into the tuning table and draws hazards from it. `Settings` passes the
 * loaded file to the `GameData` constructor, which reads the single values first and then one
 * `DataLevel` for each entry of "level". A draw has two steps: `ShuffleNextHazard` rolls against
 * the level's percentage, and only if that succeeds does `GetRandomHazardType` pick a kind by
 * weight.
 */
#include "games/blocks/shell/data/GameData.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Bounds.h"

namespace Plinkett {
namespace {

namespace Common = Pavo::Common;
using BlockBoard::HazardType;
using BlockBoard::Powerup;
using enum HazardType;

/// A hazard's share of a draw. The four are summed, so each stays far below what an int holds; one of 0 or less
/// adds nothing.
constexpr int kMostHazardWeight = 1'000'000;

int HazardWeight(const engine::Json& entry, std::string_view key) {
    const int weight = Common::GetInt(entry, key);
    // Weights below 1 skip the range check, since `AddProbHazardType` drops them.
    return weight < 1 ? weight : engine::Bounded(weight, 1, kMostHazardWeight, "level", key);
}

DataLevel ReadLevel(const engine::Json& entry) {
    DataLevel level;
    level.hazardTurns = Common::GetInt(entry, "turnsToHazard");
    level.hazardProbability = Common::GetInt(entry, "probHazard");
    level.AddProbHazardType(HIDE_BLOCKS, HazardWeight(entry, "probInvisibleBoard"));
    level.AddProbHazardType(INVERT_CONTROLS, HazardWeight(entry, "probInvertControls"));
    level.AddProbHazardType(MOAR_BLOCKS, HazardWeight(entry, "probExtraBlocks"));
    level.AddProbHazardType(INVISIBILITY, HazardWeight(entry, "probInvisiblePiece"));
    return level;
}

}  // namespace

void DataLevel::AddProbHazardType(HazardType type, int amount) {
    if (amount < 1) return;
    // The total must stay equal to the sum of the array, or the walk in `GetRandomHazardType`
    // could run past its end.
    m_hazardProbTypes.at(static_cast<int>(type)) += amount;
    m_totalHazardProbTypes += amount;
}

HazardType DataLevel::GetRandomHazardType() const {
    if (m_totalHazardProbTypes <= 0) return HIDE_BLOCKS;
    int type = 0;
    // Walks the weights until the draw falls inside one. With weights 10, 20, 30 and 40, a draw of
    // 35 leaves 25 after the first and 5 after the second, then stops at the third because 5 is
    // not above 30.
    for (int left = Common::RandomInt(1, m_totalHazardProbTypes); left > m_hazardProbTypes.at(type); ++type) {
        left -= m_hazardProbTypes[type];
    }
    return static_cast<HazardType>(type);
}

GameData::GameData(const engine::Json& config) {
    ReadGame(config["game"]);
    for (const engine::Json& entry : config["level"].items()) m_dataLevel.push_back(ReadLevel(entry));
    // `LevelAt` needs at least one entry: with none, size minus 1 wraps round to a huge number and
    // `at` throws.
    Pavo::SApplication::Assert(!m_dataLevel.empty(), "invalid table: level");
}

void GameData::ReadGame(const engine::Json& game) {
    const auto read = [&game](std::string_view key) { return Common::GetInt(game, key); };
    energyPerRow = read("energyPerRow");
    maxEnergy = read("maxEnergy");
    scoreLower = read("scoreLower");
    scoreMedium = read("scoreMedium");
    puBlockTurns = read("puBlockTurns");
    maxHazards = read("maxHazards");
    crumNumRows = read("crumNumRows");
    vexHideTurns = read("vexHideTurns");
    invisibilityOnTurns = read("invisibilityOnTurns");
    visibleOnTime = read("visibleOnTime");
    visibleOffTime = read("visibleOffTime");
    invertControlsOnTurns = read("invertControlsOnTurns");
    levelUpDelayFactor = Common::GetFloat(game, "levelUpDelayFactor");
    minimumLevelUpDelay = read("minimumLevelUpDelay");
    rowsForLevelUp = read("rowsForLevelUp");
    minimumComplexPiece = read("minimumComplexPiece");
    maximumComplexPiece = read("maximumComplexPiece");
    levelForCPieces = read("levelForCPieces");
    levelForCrossPieces = read("levelForCrossPieces");
    timeToClosePanelInfo = Common::GetFloat(game, "timeToClosePanelInfo");
    rowsForAlarm = read("rowsForAlarm");
    // The getters look these maps up with `at`, so a new kind needs a row here or they throw.
    hazardWait = {{HIDE_BLOCKS, read("vexNumTurns")},
                  {MOAR_BLOCKS, read("crumNumTurns")},
                  {INVISIBILITY, read("invisibilityNumTurns")},
                  {INVERT_CONTROLS, read("invertControlsNumTurns")}};
    powerupCosts = {{Powerup::BLOCK, read("puBlockCost")},
                    {Powerup::TANTRUM, read("puTantrumCost")},
                    {Powerup::BOMB, read("puBombCost")}};
}

const DataLevel& GameData::LevelAt(int level) const {
    // Indexes from 0: with 10 entries, level 12 gives index 9.
    return m_dataLevel.at(std::min<std::size_t>(level, m_dataLevel.size() - 1));
}

std::optional<HazardType> GameData::ShuffleNextHazard(int level) const {
    const DataLevel& entry = LevelAt(level);
    // A probability of 100 is never below the roll, and 0 always is.
    if (entry.hazardProbability < Common::RandomInt(1, 100)) return {};
    return entry.GetRandomHazardType();
}

// Registered only once `gameData` is built, so a table that throws leaves no instance behind.
Settings::Settings() : gameData(Pavo::SApplication::GetJSONData("config")) { BecomeInstance(); }

}  // namespace Plinkett
