#include "games/towerdefence/waves/WaveSpawner.h"

#include "frameworks/pavo/util/Common.h"
#include "games/towerdefence/data/Records.h"

namespace Kz9Tower {
namespace {

/// How long an appear sound's object lasts, in seconds.
constexpr float kAppearSoundSeconds = 2;

/// A gap from `minimum` up to but not including `maximum`; `minimum` when the range is empty.
float SpawnGap(const DataWaveItem& item) {
    if (item.maxSpawnDelay <= item.minSpawnDelay) return static_cast<float>(item.minSpawnDelay);
    return static_cast<float>(Pavo::Common::RandomInt(item.minSpawnDelay, item.maxSpawnDelay - 1));
}

}  // namespace

WaveItemSpawner::WaveItemSpawner(WaveWorld& world, DataWaveItem data, engine::Ref<engine::Transform> spawnLocation,
                                 std::optional<int> fixedSpawnPoint, std::vector<SpawnDelegate> onSpawnEnemy)
    : world(world),
      onSpawnEnemy(std::move(onSpawnEnemy)),
      fixedSpawnPoint(fixedSpawnPoint),
      amount(data.amount),
      data(std::move(data)),
      spawnLocation(std::move(spawnLocation)) {}

void WaveItemSpawner::Update(float dt) {
    if (IsDone()) return;
    timer -= dt;
    sfxTimer -= dt;
    while (timer <= 0) SpawnOne();
}

void WaveItemSpawner::SpawnOne() {
    const std::optional<SpawnedEnemy> spawned = Spawn();
    if (spawned) {
        const std::vector<SpawnDelegate> handlers = onSpawnEnemy;  // A handler may add others.
        for (const SpawnDelegate& handler : handlers) handler(*spawned, data);
    }
    --amount;
    // The overshoot of the frame is kept, so that a long frame brings the enemies it owes.
    timer = amount > 0 ? timer + SpawnGap(data) : kIdle;
    if (sfxTimer < 0 && spawned && spawned->data) {
        sfxTimer = SFX_WAIT;
        world.PlayEnvSound(spawned->data->sfxAppear, spawned->position, kAppearSoundSeconds);
    }
}

std::optional<SpawnedEnemy> WaveItemSpawner::Spawn() {
    if (spawnLocation) return world.SpawnEnemyAt(data, *spawnLocation);
    return world.SpawnEnemy(data, fixedSpawnPoint.value_or(data.spawnPoint));
}

WaveSpawner::WaveSpawner(WaveWorld& world, std::vector<Wave> waves, bool started,
                         engine::Ref<engine::Transform> spawnLocation, std::optional<int> fixedSpawnPoint)
    : world(world),
      waves(std::move(waves)),
      started(started),
      spawnLocation(std::move(spawnLocation)),
      fixedSpawnPoint(fixedSpawnPoint) {}

bool WaveSpawner::IsDone() const { return waveIndex >= WaveCount() && spawners.empty(); }

void WaveSpawner::Update(float dt) {
    if (!started || IsDone() || world.SleepTimer() > 0) return;
    if (!spawners.empty()) {
        WaveItemSpawner& current = spawners.front();
        current.Update(dt);
        if (current.IsDone()) spawners.pop_front();
        return;
    }
    timerSpawn -= dt;
    if (timerSpawn <= 0) StartItem();
}

const DataWaveItem& WaveSpawner::CurrentItem() const {
    return waves.at(static_cast<std::size_t>(waveIndex)).at(static_cast<std::size_t>(waveItemIndex));
}

void WaveSpawner::StartItem() {
    if (waves.at(static_cast<std::size_t>(waveIndex)).empty()) {
        ++waveIndex;  // Nothing to play.
        return;
    }
    const DataWaveItem& item = CurrentItem();
    // It spawns nothing before the next frame.
    spawners.emplace_back(world, item, spawnLocation, fixedSpawnPoint, onSpawnEnemy);
    if (item.tutEnemyId >= 0) world.IntroduceEnemy(item.tutEnemyId);
    for (int i = 0; i < item.sheep; ++i) world.HideSheep();
    for (int i = 0; i < item.energy; ++i) world.HideEnergy();
    NextWaveItem();
}

void WaveSpawner::NextWaveItem() {
    // A wave made in code may lack its end marker: its last item closes it all the same.
    const auto waveSize = static_cast<int>(waves.at(static_cast<std::size_t>(waveIndex)).size());
    if (!CurrentItem().endMarker && waveItemIndex + 1 < waveSize) {
        ++waveItemIndex;
        UpdateNextSpawnTime();
        return;
    }
    // The next wave's first item starts as soon as this one has spawned everything.
    ++waveIndex;
    waveItemIndex = 0;
}

void WaveSpawner::UpdateNextSpawnTime() { timerSpawn = static_cast<float>(CurrentItem().delay); }

}  // namespace Kz9Tower
