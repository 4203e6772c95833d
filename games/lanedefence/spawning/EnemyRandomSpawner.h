#pragma once

#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace Wobbletons {

class EnemyData;
class EnemySystem;
class GameSession;
class Lane;
class LaneSystem;

/// A frenzy's targets: as many as the frenzy needs, each on its own tile near the hero, one a delay apart.
class EnemyRandomSpawner final : public engine::Component {
public:
    static void Describe(engine::Type<EnemyRandomSpawner>& type);

    void StartSpawn();
    void Spawn();
    void PrepareAllTiles();

    /// Tiles near the centre that a target may take, by lane direction: the first two of a vertical lane, four of
    /// a level one.
    static int NearTiles(bool vertical) { return vertical ? 2 : 4; }

    float _spawnDelay = 0.5f;
    engine::Ref<EnemyData> _bossData;  ///< For a level whose table is empty.

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<EnemySystem> _spawner;
    engine::Ref<LaneSystem> _laneSystem;
    engine::Ref<GameSession> _gameSession;
    std::vector<std::pair<engine::Ref<Lane>, int>> _tileList;
    float _currentSpawnDelay = 0;
    int _spawnCount = 0;
    bool _isActive = false;
};

/// How many a frenzy needs: one and a half a lane, halves to even (1 lane: 2, 2: 3, 3: 4, 4: 6).
int FrenzyCount(int lanes);

}  // namespace Wobbletons
