#pragma once

#include <vector>

#include "frameworks/pavo/util/TimerComponent.h"
#include "games/towerdefence/core/EnemyPoint.h"
#include "games/towerdefence/data/Records.h"
#include "platform/core/Object.h"

namespace Kz9Tower {

class BaseEnemy;

/// The living enemies and the path graph. It reads the graph once, from the children of the scene object
/// "EnemyPoints", hands out spawn points, and lets at most three defeats in each 100 ms play their effects.
/// Enemies may be destroyed at any time: the lists hold weak handles.
class EnemyManager final : public engine::Object {
public:
    static constexpr std::string_view TM_ENCLEAR = "tm_enclear";
    static constexpr int kDefeatEffectsAtOnce = 3;

    EnemyManager();

    void Update(float dt);  ///< In ms.

    /// Land kinds get land spawn point `spawnPoint`; fliers any flying one. None for an index that the level lacks.
    engine::Ref<EnemyPoint> GetEnemySpawnPoint(DataEnemy::EnemyPath type, int spawnPoint) const;
    /// A copy, of those still present.
    std::vector<engine::Ref<BaseEnemy>> Enemies() const;
    void AddEnemy(BaseEnemy& enemy);
    void RemoveEnemy(BaseEnemy& enemy, bool defeated);
    void ClearDefeatedEnemies() { defeatedEnemies.clear(); }
    void FreezeEnemies(bool active);
    engine::Ref<EnemyPoint> GetNearestFlyingPoint(engine::Vec3 position) const;
    /// Hits every enemy once with a blow that defeats it, also those born during the walk, and empties the list.
    void DestroyAllEnemies();
    const std::vector<engine::Ref<EnemyPoint>>& GetLandSpawns() const { return landSpawns; }
    engine::Ref<EnemyPoint> Goal() const { return enemyGoal; }

private:
    void ReadGraph();

    std::vector<engine::Ref<EnemyPoint>> flyingPoints;
    std::vector<engine::Ref<engine::Animator>> defilerPathsAnimators;
    std::vector<engine::Ref<EnemyPoint>> landSpawns;
    std::vector<engine::Ref<EnemyPoint>> flyingSpawns;
    engine::Ref<EnemyPoint> enemyGoal;
    std::vector<engine::Ref<BaseEnemy>> enemies;  ///< In order of arrival.
    std::vector<engine::Ref<BaseEnemy>> defeatedEnemies;
    Pavo::TimerComponent m_timerComp;
};

}  // namespace Kz9Tower
