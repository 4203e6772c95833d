/*
 * Runs a teleporting boss as a timed state machine: each update adds to one timer, and each state
 * change sets it back to zero. In a zone the boss picks towers, turns, fires and then summons, or
 * summons at once when it has no targets. Summoning has no timed exit: the spawn-complete call
 * leads to waiting and then to the next zone, while the minion's defeat costs a hit point and
 * leads through the hurt state to a move or to the boss's defeat. The target points, their
 * recorded faces and the lasers are parallel lists read by index.
 */
#include "games/towerdefence/actors/QMVBoss.h"

#include <algorithm>

#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/actors/EnemySpawner.h"
#include "games/towerdefence/actors/QMVZone.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/EnemyPoint.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/play/HealthBar.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

constexpr float kLaserHeight = 8;        ///< Above the boss, where its lasers leave.
constexpr float kTowerHitHeight = 2.5f;  ///< Above a tower slot, where they strike.
constexpr float kSoundSeconds = 2;

engine::Ref<World> LevelWorld() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->world() : nullptr;
}

void Fx(const char* name, engine::Vec3 at) {
    if (const engine::Ref<World> world = LevelWorld()) world->CreateEffect(name, at, nullptr, false, 1, -1);
}

void Sound(const char* id, engine::Vec3 at) {
    if (const engine::Ref<World> world = LevelWorld()) world->PlayEnvSound(id, at, kSoundSeconds);
}

/// Holds still for the first two thirds of the turn, then turns smoothly.
float TurnWeight(float timer) {
    // The curve m²(3m - 2) is negative up to m = 2/3 and so clamped to 0; it gives 0.256 at m =
    // 0.8 (2.08 s of 2.6) and 1 at the end.
    const float m = timer / QMVBoss::TIME_BEFORE_ATTACK;
    return std::clamp(m * m * (3 * m - 2), 0.f, 1.f);
}

}  // namespace

void QMVBoss::Describe(engine::Type<QMVBoss>& type) {
    type.Field("summonFx", &QMVBoss::summonFx)
        .Field("destroyFx", &QMVBoss::destroyFx)
        .Field("numTargets", &QMVBoss::numTargets)
        .Field("objectFrozen", &QMVBoss::objectFrozen);
}

void QMVBoss::SetState(QMVState value) {
    timer = 0;
    state = value;
    ShowState(value);
}

// Changes only what the animator plays. The logical state and the timer stay as they are, which
// lets the boss idle in the middle of SPAWNING.
void QMVBoss::ShowState(QMVState value) {
    shownState = value;
    if (animator) animator->SetInteger("State", static_cast<int>(value));
}

void QMVBoss::OnStart() {
    // Fetched before the first state is entered, since entering a state tells the animator.
    animator = GetComponent<engine::Animator>();
    targetTowerPoints.clear();
    rotatingTowerPointSideUp.clear();
    laserEffects.clear();
    currentZone = nullptr;
    minion = nullptr;
    if (const engine::Ref<engine::Transform> bar = transform().Find("HealthBar"))
        m_hpBar = bar->object().GetOrAddComponent<HealthBar>();
    ShowHp();
    Enter(QMVState::MOVING_POST);
    if (const engine::Ref<World> world = LevelWorld()) currentZone = world->NextQMVZone();
    StandInZone();
    if (towerAttackType == AttackType::DESTROY && destroyFx) destroyFx->SetActive(true);
}

void QMVBoss::OnUpdate() {
    // While frozen the timer stands still, so the current state resumes where it left off; calls
    // from outside, such as the minion's defeat, still take effect.
    if (objectFrozen) return;
    timer += engine::Time::Delta();
    switch (state) {
        case QMVState::MOVING_PRE:
            if (timer < TIME_TO_MOVE_PRE) return;
            Enter(QMVState::MOVING_POST);
            // The two effects bracket the move: the first marks the old place, the second the new
            // one. The zone itself was already switched when this state began.
            Fx("aniFxBossAppear", transform().position());
            Sound(Constants::SND_BOSS_TELEPORT, transform().position());
            StandInZone();
            Fx("aniFxBossAppear", transform().position());
            if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->HideDangerAlert();
            return;
        case QMVState::MOVING_POST:
            if (timer < TIME_TO_MOVE_POST) return;
            Enter(QMVState::APPEARING);
            if (currentZone) currentZone->SetPortalOn(true);
            return;
        case QMVState::APPEARING:
            if (timer < TIME_TO_APPEAR) return;
            ClearTargets();
            ChooseTargets();
            if (targetTowerPoints.empty()) return StartSummoning();
            Enter(QMVState::BEFORE_ATTACKING);
            for (std::size_t i = 0; i < targetTowerPoints.size(); ++i)
                if (const engine::Ref<BaseTower> tower = TowerOfTarget(i)) tower->SetClickable(false);
            return;
        case QMVState::BEFORE_ATTACKING:
            // Turning comes before the time check, so the frame that ends this state also sets the
            // exact facing.
            TurnTowardsTargets();
            if (timer >= TIME_BEFORE_ATTACK) Enter(QMVState::ATTACKING_PRE);
            return;
        case QMVState::ATTACKING_PRE:
            if (timer < TIME_TO_ATTACK_PRE) return;
            Enter(QMVState::ATTACKING_POST);
            FireLasers();
            return;
        case QMVState::ATTACKING_POST:
            if (timer >= TIME_TO_ATTACK_POST) return StartSummoning();
            // The hit empties the target list, so the remaining frames until 0.4 s stop here and
            // no tower is struck twice.
            if (targetTowerPoints.empty()) return;
            if (timer < TIME_FOR_LASER_HIT) return MoveLasers();
            HitTargets();
            return;
        case QMVState::SPAWNING:
            if (shownState == QMVState::SPAWNING && timer >= MAX_TIME_FOR_SPAWN_ANIMATION) {
                // The boss idles while the wave goes on; its own state stays the summoning one.
                ShowState(QMVState::WAITING);
                ShowSummon(false);
            }
            return;
        case QMVState::WAITING: {
            const DemoData* tables = Settings::data();
            if (!tables || timer < tables->GameData().QMVWaitAfterEnemies) return;
            // The portal must close before the move, which replaces currentZone with the next
            // zone.
            if (currentZone) currentZone->SetPortalOn(false);
            MoveToNextZone();
            EnableDisabledTower();
            if (minion) {
                // The minion leaves with the boss.
                Fx("aniFxBossAppear", minion->transform().position());
                engine::Destroy(minion->object());
            }
            minion = nullptr;
            return;
        }
        case QMVState::HURT:
            if (timer < TIME_TO_HURT) return;
            // The hit point was taken when the minion fell; it is judged only here, so the boss
            // shows its hurt state for 1.35 s before it is defeated.
            if (curHp < 1) return OnDefeat();
            MoveToNextZone();
            return;
    }
}

// The boss stays where it is for now: only the zone is chosen here, and the end of MOVING_PRE
// places it there 0.43 s later.
void QMVBoss::MoveToNextZone() {
    Enter(QMVState::MOVING_PRE);
    if (const engine::Ref<World> world = LevelWorld()) currentZone = world->NextQMVZone();
}

void QMVBoss::StandInZone() {
    const engine::Ref<engine::Transform> place = currentZone ? currentZone->Boss() : nullptr;
    if (!place) return;
    transform().SetPosition(place->position());
    transform().SetRotation(place->rotation());
}

// Draws up to numTargets occupied points at random without repeats: numTargets of 3 with 2
// candidates gives 2. An attack type of NONE leaves the list empty, which sends the boss straight
// to summoning.
void QMVBoss::ChooseTargets() {
    if (towerAttackType == AttackType::NONE || !currentZone) return;
    std::vector<engine::Ref<TowerPoint>> candidates;
    for (const engine::Ref<TowerPoint>& point : currentZone->staticTowerPoints)
        if (point && point->CurrentTower()) candidates.push_back(point);
    // A moving platform is in reach only while it stands at the zone's spot.
    for (const engine::Ref<MobileTowerPointSpot>& spot : currentZone->mobileTowerPoints)
        if (spot && spot->IsActive() && spot->towerPoint && spot->towerPoint->CurrentTower())
            candidates.push_back(spot->towerPoint);
    while (!candidates.empty() && static_cast<int>(targetTowerPoints.size()) < numTargets) {
        const int pick = Pavo::Common::GetRandomArrayIndex(static_cast<int>(candidates.size()));
        const engine::Ref<TowerPoint>& chosen = candidates[static_cast<std::size_t>(pick)];
        targetTowerPoints.push_back(chosen);
        // A platform that turns over is hit on the face that was up when it was chosen.
        const auto* turning = dynamic_cast<const RotatingTowerPoint*>(chosen.Get());
        rotatingTowerPointSideUp.push_back(!turning || turning->IsSideUp());
        // Erased so that the same point is not drawn again, and erased last because chosen refers
        // into this vector.
        candidates.erase(candidates.begin() + pick);
    }
}

void QMVBoss::StartSummoning() {
    Enter(QMVState::SPAWNING);
    if (!currentZone || currentZone->waves.empty()) return;
    // The spawner sits on the zone's object, where RemoveSpawner looks for it, so it has to be
    // removed before currentZone changes.
    EnemySpawner& spawner = currentZone->object().AddComponent<EnemySpawner>();
    spawner.qmvBoss = *this;
    const int pick = Pavo::Common::GetRandomArrayIndex(static_cast<int>(currentZone->waves.size()));
    if (const engine::Ref<EnemyPoint> spawn = currentZone->Spawn())
        spawner.SetWaves(*spawn, Global::Current().level, currentZone->waves[static_cast<std::size_t>(pick)]);
    ShowSummon(true);
}

void QMVBoss::TurnTowardsTargets() {
    if (targetTowerPoints.empty()) return;
    const engine::Vec3 look = GetLookPos();
    const engine::Vec3 here = transform().position();
    // The height is dropped so that the boss turns about the vertical and does not tilt towards
    // lower or higher slots.
    const engine::Vec3 flat{look.x - here.x, 0, look.z - here.z};
    const engine::Quat facing = engine::Quat::LookRotation(flat);
    if (timer >= TIME_BEFORE_ATTACK) {
        transform().SetRotation(facing);
        return;
    }
    const engine::Ref<engine::Transform> rest = currentZone ? currentZone->Boss() : nullptr;
    // Blends from the zone's fixed rotation, not the current one: the weight stands for the whole
    // turn, so starting each frame from the last result would run ahead of the curve.
    const engine::Quat from = rest ? rest->rotation() : transform().rotation();
    transform().SetRotation(engine::Lerp(from, facing, TurnWeight(timer)));
}

engine::Vec3 QMVBoss::LaserStart() const { return transform().position() + engine::Vec3{0, kLaserHeight, 0}; }

engine::Vec3 QMVBoss::LaserEnd(std::size_t index) const {
    const engine::Ref<TowerPoint>& point = targetTowerPoints.at(index);
    const engine::Ref<engine::Transform> slot = point ? point->TowerSlot() : nullptr;
    // Without a slot the aim falls back to the boss's own position.
    return (slot ? slot->position() : transform().position()) + engine::Vec3{0, kTowerHitHeight, 0};
}

void QMVBoss::FireLasers() {
    laserEffects.clear();
    const engine::Ref<World> world = LevelWorld();
    if (!world) return;
    for (std::size_t i = 0; i < targetTowerPoints.size(); ++i) {
        const engine::Ref<Pavo::Effect> laser = world->CreateEffect("BossBullet", LaserStart(), nullptr, true, 1, -1);
        if (laser) laser->transform().LookAt(LaserEnd(i));
        // A null laser is listed too, which keeps index i the same in both lists.
        laserEffects.push_back(laser);
    }
}

void QMVBoss::MoveLasers() {
    // At 0.15 s of the 0.3 s flight the share is 0.5, halfway between boss and tower.
    const float share = std::clamp(timer / TIME_FOR_LASER_HIT, 0.f, 1.f);
    for (std::size_t i = 0; i < laserEffects.size() && i < targetTowerPoints.size(); ++i) {
        const engine::Ref<Pavo::Effect>& laser = laserEffects[i];
        if (!laser) continue;
        const engine::Vec3 start = LaserStart(), end = LaserEnd(i);
        laser->transform().SetPosition(start + (end - start) * share);
        laser->transform().LookAt(end);
    }
}

void QMVBoss::HitTargets() {
    for (std::size_t i = 0; i < targetTowerPoints.size(); ++i) {
        const engine::Ref<BaseTower> tower = TowerOfTarget(i);
        if (!tower) continue;
        const engine::Vec3 at = LaserEnd(i);
        // The other branch means DESTROY, since a boss with NONE chooses no targets.
        if (towerAttackType == AttackType::DISABLE) {
            Fx("aniFxTowerDisableAppear", at);
            tower->BossDisable();
            disabledTower = tower;
        } else {
            Fx("aniFxTowerDestroy", at);
            Sound(Constants::SND_DESTROY_TOWER, at);
            engine::Destroy(tower->object());
        }
    }
    for (const engine::Ref<Pavo::Effect>& laser : laserEffects)
        if (laser) laser->Delete(0);
    laserEffects.clear();
    // Cleared only after the loop, since LaserEnd and TowerOfTarget read these lists by index.
    ClearTargets();
}

engine::Ref<BaseTower> QMVBoss::TowerOfTarget(std::size_t index) const {
    const engine::Ref<TowerPoint>& point = targetTowerPoints.at(index);
    // A platform that has turned since the choice still yields the tower on the recorded face, not
    // the one now up.
    if (const auto* turning = dynamic_cast<const RotatingTowerPoint*>(point.Get()))
        return turning->GetTower(rotatingTowerPointSideUp.at(index));
    return point ? point->CurrentTower() : nullptr;
}

void QMVBoss::ClearTargets() {
    targetTowerPoints.clear();
    rotatingTowerPointSideUp.clear();
}

engine::Vec3 QMVBoss::GetLookPos() const {
    engine::Vec3 sum;
    // Takes off the strike height that LaserEnd adds, leaving the mean of the slots themselves.
    for (std::size_t i = 0; i < targetTowerPoints.size(); ++i) sum += LaserEnd(i) - engine::Vec3{0, kTowerHitHeight, 0};
    return targetTowerPoints.empty() ? transform().position() : sum / static_cast<float>(targetTowerPoints.size());
}

void QMVBoss::RemoveSpawner() const {
    if (!currentZone) return;
    if (const engine::Ref<EnemySpawner> spawner = currentZone->GetComponent<EnemySpawner>()) engine::Destroy(*spawner);
}

void QMVBoss::OnSpawnComplete() {
    // A completion that comes late, say after the minion's defeat has put the boss in HURT, must
    // not pull it back to WAITING.
    if (state != QMVState::SPAWNING) return;
    RemoveSpawner();
    Enter(QMVState::WAITING);
}

void QMVBoss::OnMinionDefeated() {
    // Tested before HURT is entered below, after which a summoning in progress could no longer be
    // told.
    if (state == QMVState::SPAWNING) RemoveSpawner();  // The rest of the wave is not summoned.
    EnableDisabledTower();
    Enter(QMVState::HURT);
    minion = nullptr;
    ShowSummon(false);
    if (currentZone) currentZone->SetPortalOn(false);
    --curHp;
    ShowHp();
}

void QMVBoss::OnEnemySpawn(BaseEnemy& enemy) { minion = enemy; }

void QMVBoss::OnDefeat() {
    Fx("aniFxBossAppear", transform().position());
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->OnBossDefeated();
    engine::Destroy(object());
}

void QMVBoss::EnableDisabledTower() {
    // Called both on leaving a zone and on the minion's defeat; once the reference is cleared, a
    // further call does nothing.
    if (disabledTower) disabledTower->SetDisabled(false);
    disabledTower = nullptr;
}

void QMVBoss::ShowHp() {
    // Cast before dividing: 2 of 3 points gives about 0.67, where integers would give 0.
    if (m_hpBar) m_hpBar->SetValue(maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0);
}

void QMVBoss::ShowSummon(bool visible) const {
    if (summonFx) summonFx->SetActive(visible);
}

}  // namespace Kz9Tower
