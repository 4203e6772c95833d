/*
 * Brings enemies into play and takes them out again. A spawn request clones a thrower and sends it
 * to a lane; its EventSpawnEnemy comes back to SpawnEnemy or SpawnBoss, which clone the actors,
 * and its EventEnemyThrower has the thrower destroyed. Frenzy targets skip the thrower.
 * InitializeSystem prepares the level's kinds and the boss, StartSystem looks up the other session
 * systems, and the update counts down to the next boss. EnemyDeath unlists an enemy and passes the
 * news on.
 */
#include "games/lanedefence/enemies/EnemySystem.h"

#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemyData.h"
#include "games/lanedefence/enemies/EnemyThrower.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/score/FrenzySystem.h"
#include "games/lanedefence/score/ScoreSystem.h"
#include "games/lanedefence/session/CameraController.h"
#include "games/lanedefence/session/GameSession.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"

namespace Wobbletons {
namespace {
constexpr float kDeathShake = 0.05f, kDeathShakeSeconds = 0.1f;
constexpr int kPairedKinds[] = {static_cast<int>(EnemyType::ANGRY_MEATBALL), static_cast<int>(EnemyType::ANGRY_MUFFIN)};

bool ComesInPairs(EnemyType type) {
    return std::ranges::find(kPairedKinds, static_cast<int>(type)) != std::end(kPairedKinds);
}
}  // namespace

void EnemySystem::Describe(engine::Type<EnemySystem>& type) {
    type.Field("_isBossEnabled", &EnemySystem::_isBossEnabled)
        .Field("_bossTimer", &EnemySystem::_bossTimer)
        .Field("_actorEnemyTemplate", &EnemySystem::_actorEnemyTemplate)
        .Field("_enemyThrowerTemplate", &EnemySystem::_enemyThrowerTemplate)
        .Field("_effectRemoval", &EnemySystem::_effectRemoval)
        .Field("_bossData", &EnemySystem::_bossData)
        .Field("EventSpawn", &EnemySystem::EventSpawn)
        .Field("EventBossSpawn", &EnemySystem::EventBossSpawn)
        .Field("EventDeath", &EnemySystem::EventDeath)
        .Field("EventStarDeath", &EnemySystem::EventStarDeath)
        .Method("RemoveEnemies", &EnemySystem::RemoveEnemies)
        .Method("AttackPlayer", &EnemySystem::AttackPlayer);
}

void EnemySystem::InitializeSystem(GameSession& session) {
    const engine::Ref<LevelData> level = session.GetLevel();
    _isBossLevel = level && level->_isBossLevel;
    if (_isBossLevel) {
        // The countdown starts full, so the first boss comes after a whole interval and not at
        // once.
        _currentBossTimer = _bossTimer;
        if (_bossData) _bossData->LoadAnimations();
    }
    // Without a level or a list on this object nothing is prepared, and PrepareSpawnEnemy then
    // depends on what the list already holds.
    if (const engine::Ref<EnemyList> list = GetComponent<EnemyList>(); list && level) list->PrepareList(*level);
}

void EnemySystem::StartSystem(GameSession& session) {
    _enemyList.clear();
    _frenzySystem = session.GetSessionSystem<FrenzySystem>();
    _characterSystem = session.GetSessionSystem<CharacterSystem>();
    _laneSystem = session.GetSessionSystem<LaneSystem>();
    _scoreSystem = session.GetSessionSystem<ScoreSystem>();
}

void EnemySystem::ShutdownSystem(GameSession&) {
    _isBossEnabled = false;
    RemoveEnemies();
}

bool EnemySystem::FrenzyActive() const { return _frenzySystem && _frenzySystem->isActive(); }

void EnemySystem::OnUpdate() {
    // A frenzy turns the flag itself off instead of pausing the countdown, and nothing in this
    // class turns it back on.
    if (FrenzyActive()) _isBossEnabled = false;
    if (!_isBossEnabled || !_isBossLevel) return;
    if (_currentBossTimer > 0) {
        _currentBossTimer -= engine::Time::Delta();
        return;
    }
    // Leaves the expired timer alone, so the attempt is repeated on the next update until a lane
    // system is there.
    if (!_laneSystem) return;
    _currentBossTimer = _bossTimer;
    // A closed board, or a blocked far end, waits a whole interval.
    Lane* lane = _laneSystem->GetRandomLane();
    const LaneTiles* tiles = lane ? lane->tiles() : nullptr;
    // Tiles count from 0, so on a lane of length 6 the far end is tile 5.
    const Tile* last = tiles ? tiles->GetTile(tiles->length() - 1) : nullptr;
    if (last && last->Vacant()) PrepareSpawnBoss(*lane);
}

// Hooks up the clean-up listener and leaves the thrower idle. The caller must add its spawn
// listener before Initialize, because a thrower without an animator throws and finishes inside
// that very call.
EnemyThrower* EnemySystem::MakeThrower() {
    if (!_enemyThrowerTemplate) return nullptr;
    engine::SceneObject& made = engine::Clone(*_enemyThrowerTemplate, transform());
    const engine::Ref<EnemyThrower> thrower = made.GetComponent<EnemyThrower>();
    if (!thrower) return nullptr;
    _enemyThrowerList.push_back(thrower);
    thrower->EventEnemyThrower.Add(this, &EnemySystem::OnThrowingDone);
    return thrower.Get();
}

void EnemySystem::PrepareSpawnEnemy(EnemyType type, Lane& lane) {
    // Tested before a thrower is made, so none appears for an enemy that could not be built
    // afterwards.
    if (!_actorEnemyTemplate) return;
    const engine::Ref<EnemyList> list = GetComponent<EnemyList>();
    EnemyData* data = list ? list->GetEnemy(type) : nullptr;
    if (!data) return;
    if (EnemyThrower* thrower = MakeThrower()) {
        thrower->EventSpawnEnemy.Add(this, &EnemySystem::SpawnEnemy);
        thrower->Initialize(*data, lane);
    }
}

void EnemySystem::PrepareSpawnBoss(Lane& lane) {
    if (!_bossData) return;
    if (EnemyThrower* thrower = MakeThrower()) {
        thrower->EventSpawnEnemy.Add(this, &EnemySystem::SpawnBoss);
        thrower->Initialize(*_bossData, lane);
    }
    // Announces the boss's throw, not its landing; the landing raises EventEnemySpawn in
    // SpawnBoss, which leaves EventSpawn out.
    EventBossSpawn.Raise();
}

EnemyActor* EnemySystem::MakeActor() {
    if (!_actorEnemyTemplate) return nullptr;
    engine::SceneObject& made = engine::Clone(*_actorEnemyTemplate, transform());
    const engine::Ref<EnemyActor> actor = made.GetComponent<EnemyActor>();
    if (!actor) return nullptr;
    ++_enemyCount;
    // Once the score is completed, newcomers arrive with movement off. Without a score system they
    // may move.
    actor->SetMovementEnabled(!(_scoreSystem && _scoreSystem->isScoreCompleted()));
    return actor.Get();
}

void EnemySystem::SpawnEnemy(EnemyThrower& thrower) {
    // A throw that lands during a frenzy is lost.
    if (FrenzyActive() || !thrower.enemyData() || !thrower.lane()) return;
    EnemyData& data = *thrower.enemyData();
    Lane& lane = *thrower.lane();
    // A paired kind yields two actors from a single throw, for example with ids 5 and 6 when the
    // last one given was 4. Only the second gets true as its final Spawn argument.
    const int throws = ComesInPairs(data._type) ? 2 : 1;
    for (int index = 0; index < throws; ++index) {
        EnemyActor* actor = MakeActor();
        if (!actor) return;
        actor->Spawn(data, lane, *this, ++nextId, index > 0);
        // Listed before the events go out, so a listener that asks for enemyList() already finds
        // the newcomer.
        _enemyList.push_back(*actor);
        EventEnemySpawn.Raise(*actor);
        EventSpawn.Raise(*actor);
    }
}

void EnemySystem::SpawnBoss(EnemyThrower& thrower) {
    if (FrenzyActive() || !thrower.enemyData() || !thrower.lane()) return;
    EnemyActor* actor = MakeActor();
    if (!actor) return;
    actor->Spawn(*thrower.enemyData(), *thrower.lane(), *this, ++nextId, false);
    _enemyList.push_back(*actor);
    EventEnemySpawn.Raise(*actor);
}

// Has no frenzy test, unlike the two thrown spawns, since it is the way to place enemies during a
// frenzy.
void EnemySystem::SpawnEnemyFrenzyMode(EnemyData& data, Lane& lane, int tile) {
    EnemyActor* actor = MakeActor();
    if (!actor) return;
    actor->SpawnFrenzyMode(data, lane, tile, *this, ++nextId);
    _enemyList.push_back(*actor);
    EventEnemySpawn.Raise(*actor);
    EventSpawn.Raise(*actor);
}

void EnemySystem::OnThrowingDone(EnemyThrower& thrower) {
    // The reference leaves the list before the object is destroyed, so RemoveEnemies will not
    // handle the same thrower again.
    std::erase_if(_enemyThrowerList, [&thrower](const engine::Ref<EnemyThrower>& kept) { return kept == &thrower; });
    engine::Destroy(thrower.object());
}

void EnemySystem::AttackPlayer() {
    if (_characterSystem) _characterSystem->ReceiveDamage();
}

void EnemySystem::EnemyDeath(EnemyActor& enemy) {
    --_enemyCount;
    // Removed before the events, so listeners see a list without this enemy, while the reference
    // they are handed still points to it.
    std::erase_if(_enemyList, [&enemy](const engine::Ref<EnemyActor>& kept) { return kept == &enemy; });
    // An enemy in star mode raises its own event in place of the camera shake; the two general
    // death events follow in both cases.
    if (enemy.isStarMode()) {
        EventStarDeath.Raise();
    } else {
        CameraController::instance().Shake(kDeathShake, kDeathShakeSeconds);
    }
    EventEnemyDeath.Raise(enemy);
    EventDeath.Raise(enemy);
}

void EnemySystem::RemoveEnemies() {
    // The list is emptied first and the loop runs over a local copy, so a call back into this
    // system during the destruction cannot upset the iteration. The throwers below are handled
    // likewise.
    const std::vector<engine::Ref<EnemyActor>> enemies = std::exchange(_enemyList, {});
    for (const engine::Ref<EnemyActor>& enemy : enemies)
        if (enemy) engine::Destroy(enemy->object());
    const std::vector<engine::Ref<EnemyThrower>> throwers = std::exchange(_enemyThrowerList, {});
    for (const engine::Ref<EnemyThrower>& thrower : throwers) {
        if (!thrower) continue;
        if (_effectRemoval)
            engine::Clone(*_effectRemoval,
                          {.position = thrower->transform().position(), .rotation = engine::Quat::Identity});
        engine::Destroy(thrower->object());
    }
}

// Gives a snapshot of plain pointers without ownership, leaving out references whose enemy is
// gone. Use it at once instead of keeping it.
std::vector<EnemyActor*> EnemySystem::enemyList() const {
    std::vector<EnemyActor*> live;
    for (const engine::Ref<EnemyActor>& enemy : _enemyList)
        if (enemy) live.push_back(enemy.Get());
    return live;
}

// Every actor in play, a boss that has left the list at its first hit included.
EnemyActor* EnemySystem::Find(Occupant id) const {
    // Searches the hierarchy instead of _enemyList, which works because MakeActor clones actors
    // under this system's transform.
    for (const engine::Ref<EnemyActor>& enemy : object().GetComponentsInChildren<EnemyActor>())
        if (enemy && enemy->id() == id) return enemy.Get();
    return nullptr;
}

}  // namespace Wobbletons
