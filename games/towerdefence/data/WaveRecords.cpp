/*
 * Reads level, wave and endless rows from JSON into plain records, with range checks on counts
 * that cost models or frame time. A wave table arrives as one flat list of items: the `DataWaves`
 * constructor numbers them and `SplitAtEndMarkers` cuts them into waves. `SplitWave` makes the
 * same cut within one stored wave.
 */
#include "games/towerdefence/data/WaveRecords.h"

#include <algorithm>
#include <stdexcept>

#include "games/towerdefence/data/RowReader.h"
#include "games/towerdefence/data/SaveManager.h"
#include "platform/core/Bounds.h"

namespace Kz9Tower {
namespace {

// What a level can hold. Each sheep is a model in the flock, and every count below is spent in one frame.
constexpr int kMostSheep = 100;
constexpr int kMostEnemiesAnItem = 500;  ///< A delay of 0 spawns them all at once.
constexpr int kMostHiddenEnergy = 100;
constexpr int kMostWaveWeight = 1000;  ///< A wave is drawn as tier pools until its weight is spent.

int Sheep(const RowReader& row, const char* key) { return engine::Bounded(row.Int(key), 0, kMostSheep, "levels", key); }

/// The towers whose help a level introduces are unlocked in the save, which holds only the help book's.
std::vector<int> TowerHelpIds(const RowReader& row, const char* key) {
    std::vector<int> ids = row.Ints(key);
    for (const int id : ids) engine::Bounded(id, 0, SaveObject::TOWER_HELP_IDS - 1, "levels", key);
    return ids;
}

}  // namespace

DataLevel::DataLevel(const engine::Json& json) {
    const RowReader row(json);
    portal2Frame = row.Float("portal2Frame");
    levelId = row.Int("levelId");
    // These arrays are indexed by mode, 0 for the regular one and 1 and 2 for the challenges, so
    // `startingHp[2]` comes from "hpC2".
    startingHp = {Sheep(row, "hp"), Sheep(row, "hpC1"), Sheep(row, "hpC2")};
    startingEnergy = {row.Int("energy"), row.Int("energyC1"), row.Int("energyC2")};
    enemyEnergyMultiplier = {1, row.Float("enemyEnergyC1"), row.Float("enemyEnergyC2")};
    challengeType = {0, row.Int("challengeType1"), row.Int("challengeType2")};
    towersAvailable = {row.Ints("towersAvailable"), row.Ints("towersAvailableC1"), row.Ints("towersAvailableC2")};
    modsAvailable = {row.Ints("modsAvailable"), row.Ints("modsAvailableC1"), row.Ints("modsAvailableC2")};
    towerTutorialIds = TowerHelpIds(row, "towerTutorials");
    const std::vector<int> protocols = row.Ints("protocolsAvailable");
    // The check has to precede the copy, whose target has four places. A shorter list leaves the
    // rest at 0, which `ProtocolAvailable` takes as not offered: 1, 1 becomes 1, 1, 0, 0.
    if (protocols.size() > protocolsAvailable.size()) throw std::runtime_error("More than four protocols");
    std::ranges::copy(protocols, protocolsAvailable.begin());
    sheepFor3Stars = row.Int("sheepFor3Stars");
    sheepFor2Stars = row.Int("sheepFor2Stars");
}

DataWaveItem::DataWaveItem(int position, const engine::Json& item) : id(position) {
    const RowReader row(item);
    name = row.Text("name");
    enemyId = row.Int("enemyId");
    amount = engine::Bounded(row.Int("amount"), 0, kMostEnemiesAnItem, "waves", "amount");
    delay = row.Int("delay");
    endMarker = row.Int("waveSeparator") == 1;
    sheep = engine::Bounded(row.Int("sheep"), 0, kMostSheep, "waves", "sheep");
    energy = engine::Bounded(row.Int("energy"), 0, kMostHiddenEnergy, "waves", "energy");
    minSpawnDelay = row.Int("minSpawnDelay");
    maxSpawnDelay = row.Int("maxSpawnDelay");
    tutEnemyId = item["tutEnemyId"].IntOr(-1);
    spawnPoint = item["spawnPoint"].IntOr(0);
}

// The parameter `delay` sets both ends of the spawn gap, which makes the gap fixed. The member
// `delay` keeps its 0, so the item itself starts without a wait.
DataWaveItem::DataWaveItem(int enemyId, int amount, int delay, int spawnPoint)
    : enemyId(enemyId),
      amount(amount),
      minSpawnDelay(delay),
      maxSpawnDelay(delay),
      endMarker(true),
      spawnPoint(spawnPoint) {}

DataWaves::DataWaves(int id, const engine::Json& items) : id(id) {
    Wave current;
    // Positions run through the whole table and do not restart with a wave: with markers on items
    // 1 and 3, the second wave holds ids 2 and 3.
    for (std::size_t p = 0; p < items.size(); ++p) current.emplace_back(static_cast<int>(p), items[p]);
    waves = SplitAtEndMarkers(current);
}

const Wave* DataWaves::GetWave(int index) const {
    if (index < 0 || index >= GetWaveCount()) return nullptr;
    return &waves[static_cast<std::size_t>(index)];
}

std::vector<Wave> DataWaves::SplitWave(int index) const {
    return SplitAtEndMarkers(waves.at(static_cast<std::size_t>(index)));
}

// Keeps the listed waves in the listed order: {2, 0, 2} gives the third, the first and the third
// again. An index out of range throws from `at` before `waves` is touched.
void DataWaves::FilterWaves(std::span<const int> indices) {
    std::vector<Wave> kept;
    for (int index : indices) kept.push_back(waves.at(static_cast<std::size_t>(index)));
    waves = std::move(kept);
}

std::vector<Wave> SplitAtEndMarkers(const Wave& items) {
    std::vector<Wave> parts;
    Wave current;
    for (const DataWaveItem& item : items) {
        current.push_back(item);
        // The exchange hands over the finished wave and leaves an empty one to fill. With markers
        // on the second and third of four items, the parts hold two items and one.
        if (item.endMarker) parts.push_back(std::exchange(current, {}));
    }
    return parts;
}

DataEndlessWave::DataEndlessWave(int position, const engine::Json& json) : id(position) {
    const RowReader row(json);
    weight = engine::Bounded(row.Int("tierWeight"), 0, kMostWaveWeight, "endlessWaves", "tierWeight");
    delay = row.Int("delay");
    bothSpawnPoints = row.Required("bothSpawnPoints").AsBool();
    bossType = row.Int("bossType");
    bossHp = row.Int("bossHp");
    bossTargets = row.Int("targets");
}

}  // namespace Kz9Tower
