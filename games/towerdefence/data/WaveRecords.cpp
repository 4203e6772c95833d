#include "games/towerdefence/data/WaveRecords.h"

#include <stdexcept>

#include "games/towerdefence/data/RowReader.h"

namespace Kz9Tower {

DataWaveItem::DataWaveItem(int position, const engine::Json& item) : id(position) {
    const RowReader row(item);
    name = row.Text("name");
    enemyId = row.Int("enemyId");
    amount = row.Int("amount");
    delay = row.Int("delay");
    endMarker = row.Int("waveSeparator") == 1;
    sheep = row.Int("sheep");
    energy = row.Int("energy");
    minSpawnDelay = row.Int("minSpawnDelay");
    maxSpawnDelay = row.Int("maxSpawnDelay");
    tutEnemyId = item["tutEnemyId"].IntOr(-1);
    spawnPoint = item["spawnPoint"].IntOr(0);
}

DataWaveItem::DataWaveItem(int enemyId, int amount, int delay, int spawnPoint)
    : enemyId(enemyId),
      amount(amount),
      minSpawnDelay(delay),
      maxSpawnDelay(delay),
      endMarker(true),
      spawnPoint(spawnPoint) {}

DataWaves::DataWaves(int id, const engine::Json& items) : id(id) {
    Wave current;
    for (std::size_t p = 0; p < items.size(); ++p) current.emplace_back(static_cast<int>(p), items[p]);
    waves = SplitAtEndMarkers(current);
}

const Wave* DataWaves::GetWave(int index) const {
    if (index < 0 || index >= GetWaveCount()) return nullptr;
    return &waves[static_cast<std::size_t>(index)];
}

std::vector<Wave> DataWaves::SplitWave(int index) const { return SplitAtEndMarkers(waves.at(static_cast<std::size_t>(index))); }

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
        if (item.endMarker) parts.push_back(std::exchange(current, {}));
    }
    return parts;
}

DataEndlessWave::DataEndlessWave(int position, const engine::Json& json) : id(position) {
    const RowReader row(json);
    weight = row.Int("tierWeight");
    delay = row.Int("delay");
    bothSpawnPoints = row.Required("bothSpawnPoints").AsBool();
    bossType = row.Int("bossType");
    bossHp = row.Int("bossHp");
    bossTargets = row.Int("targets");
}

}  // namespace Kz9Tower
