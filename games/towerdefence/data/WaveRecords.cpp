#include "games/towerdefence/data/WaveRecords.h"

#include <stdexcept>

namespace Kz9Tower {
namespace {

const engine::Json& Required(const engine::Json& row, std::string_view key) {
    const engine::Json* value = row.Find(key);
    if (!value) throw std::runtime_error("Missing key: " + std::string(key));
    return *value;
}

int Optional(const engine::Json& row, std::string_view key, int absent) {
    const engine::Json* value = row.Find(key);
    return value ? value->AsInt() : absent;
}

}  // namespace

DataWaveItem::DataWaveItem(int position, const engine::Json& item) : id(position) {
    if (!item.IsObject()) throw std::runtime_error("A wave item must be an object");
    name = Required(item, "name").AsString();
    enemyId = Required(item, "enemyId").AsInt();
    amount = Required(item, "amount").AsInt();
    delay = Required(item, "delay").AsInt();
    endMarker = Required(item, "waveSeparator").AsInt() == 1;
    sheep = Required(item, "sheep").AsInt();
    energy = Required(item, "energy").AsInt();
    minSpawnDelay = Required(item, "minSpawnDelay").AsInt();
    maxSpawnDelay = Required(item, "maxSpawnDelay").AsInt();
    tutEnemyId = Optional(item, "tutEnemyId", -1);
    spawnPoint = Optional(item, "spawnPoint", 0);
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

DataEndlessWave::DataEndlessWave(int position, const engine::Json& row) : id(position) {
    weight = Required(row, "tierWeight").AsInt();
    delay = Required(row, "delay").AsInt();
    bothSpawnPoints = Required(row, "bothSpawnPoints").AsBool();
    bossType = Required(row, "bossType").AsInt();
    bossHp = Required(row, "bossHp").AsInt();
    bossTargets = Required(row, "targets").AsInt();
}

}  // namespace Kz9Tower
