/*
 * Keeps the lists of living enemies and of the level's spawn, flying and goal points, and answers
 * questions about them. The constructor sorts the scene's points by their flags; after that,
 * enemies enter through AddEnemy and leave through RemoveEnemy. Defeated ones also pass through a
 * short list that a timer empties, and its length decides who plays effects. DestroyAllEnemies
 * walks the living list while its blows may change it.
 */
#include "games/towerdefence/core/EnemyManager.h"

#include <algorithm>
#include <set>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "frameworks/pavo/util/Common.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {
constexpr float kDefeatWindowMs = 100;
constexpr float kFinalBlow = 1000;
}  // namespace

EnemyManager::EnemyManager() {
    m_timerComp.AddTimer(TM_ENCLEAR, kDefeatWindowMs, {this, &EnemyManager::ClearDefeatedEnemies}, {}, true, true);
    ReadGraph();
}

void EnemyManager::ReadGraph() {
    const engine::Ref<engine::SceneObject> points = engine::SceneObject::Find("EnemyPoints");
    // Without the object the lists stay empty, and requests for a spawn point then give none.
    if (!points) return;
    for (const engine::Ref<engine::Transform>& child : points->transform().Children()) {
        const engine::Ref<EnemyPoint> point = child->object().GetComponent<EnemyPoint>();
        if (!point) continue;
        if (point->isLandSpawn) {
            point->object().GetOrAddComponent<Pavo::MultiAudioSource>();
            // The order of the scene's children becomes the index that GetEnemySpawnPoint takes,
            // so moving the children about renumbers the land portals.
            landSpawns.push_back(point);
        }
        if (point->isFlyingSpawn) {
            flyingSpawns.push_back(point);
            flyingPoints.push_back(point);
        }
        if (point->isGoal) {
            if (enemyGoal) Pavo::SApplication::Warn("Found more than one enemy goal");
            // With several goals the last one read wins.
            enemyGoal = point;
        }
        // The link may be empty; FreezeEnemies checks for that.
        if (point->isShortcutBlocker) defilerPathsAnimators.push_back(point->defilerPath);
    }
}

void EnemyManager::Update(float dt) { m_timerComp.Update(dt); }

void EnemyManager::AddEnemy(BaseEnemy& enemy) { enemies.emplace_back(enemy); }

engine::Ref<EnemyPoint> EnemyManager::GetEnemySpawnPoint(DataEnemy::EnemyPath type, int spawnPoint) const {
    switch (type) {
        case DataEnemy::EnemyPath::LAND:
        case DataEnemy::EnemyPath::LAND_SHORTCUT:
        case DataEnemy::EnemyPath::SHORTCUT_MAKER:
            if (spawnPoint < 0 || spawnPoint >= static_cast<int>(landSpawns.size())) return nullptr;
            return landSpawns[static_cast<std::size_t>(spawnPoint)];
        case DataEnemy::EnemyPath::FLYING:
            // Fliers ignore `spawnPoint`. The draw includes its upper bound, so an empty list
            // would ask for a number from 0 to -1.
            if (flyingSpawns.empty()) return nullptr;
            return flyingSpawns[static_cast<std::size_t>(
                Pavo::Common::RandomInt(0, static_cast<int>(flyingSpawns.size()) - 1))];
    }
    return nullptr;
}

std::vector<engine::Ref<BaseEnemy>> EnemyManager::Enemies() const {
    std::vector<engine::Ref<BaseEnemy>> living;
    for (const engine::Ref<BaseEnemy>& enemy : enemies)
        if (enemy) living.push_back(enemy);
    return living;
}

void EnemyManager::RemoveEnemy(BaseEnemy& enemy, bool defeated) {
    // Also sweeps out handles whose enemies are already gone.
    std::erase_if(enemies, [&](const engine::Ref<BaseEnemy>& listed) { return !listed || listed.Get() == &enemy; });
    if (!defeated) return;
    defeatedEnemies.emplace_back(enemy);
    // The enemy is counted before the test, so the first three since the last clearing play their
    // effects and the fourth does not.
    if (static_cast<int>(defeatedEnemies.size()) <= kDefeatEffectsAtOnce) enemy.PlayDefeatFxs();
}

void EnemyManager::FreezeEnemies(bool active) {
    for (const engine::Ref<BaseEnemy>& enemy : Enemies()) enemy->FreezeObject(active);
    // Speed 0 halts the web where it is, and thawing sets it to 1 whatever it was before.
    for (const engine::Ref<engine::Animator>& web : defilerPathsAnimators)
        if (web) web->speed = active ? 0.f : 1.f;
}

engine::Ref<EnemyPoint> EnemyManager::GetNearestFlyingPoint(engine::Vec3 position) const {
    engine::Ref<EnemyPoint> nearest;
    float best = 0;
    for (const engine::Ref<EnemyPoint>& point : flyingPoints) {
        if (!point) continue;
        const float distance = (point->transform().position() - position).Length();
        // The first point present is taken whatever its distance, so the starting 0 in `best` does
        // not matter; on a tie the earlier point stays.
        if (!nearest || distance < best) nearest = point, best = distance;
    }
    return nearest;
}

void EnemyManager::DestroyAllEnemies() {
    // Each enemy is hit once: one that stays in the list after its blow is stepped over, so the walk always ends,
    // and children that defeats add at the end are reached too.
    std::set<const BaseEnemy*> hit;
    for (std::size_t i = 0; i < enemies.size();) {
        // A copy of the handle, because the blow may change the list and leave a reference into it
        // dangling.
        const engine::Ref<BaseEnemy> enemy = enemies[i];
        if (!enemy || !hit.insert(enemy.Get()).second) {
            ++i;
            continue;
        }
        enemy->OnHit(nullptr, kFinalBlow, enemy->IsFlier() ? DamageType::AIR_TO_AIR : DamageType::SPECIAL, false);
        // If the enemy has left the list, the next one has moved into slot i, so the index must
        // stay.
        if (i < enemies.size() && enemies[i].Get() == enemy.Get()) ++i;
    }
    enemies.clear();
}

}  // namespace Kz9Tower
