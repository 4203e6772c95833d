#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace Pavo {
class Effect;
}

namespace Kz9Tower {

class BaseEnemy;
class BaseTower;
class HealthBar;
class QMVZone;
class TowerPoint;

/// The boss of the last levels. Nothing shoots it: it teleports from zone to zone, opens the zone's portal, may fire
/// lasers that disable or destroy towers in reach, and summons a wave. Defeating the wave's minion costs it a hit
/// point; with none left it is defeated and the level is won. The level makes it from the template "QMV" or "EQMV".
class QMVBoss final : public engine::Component {
public:
    static constexpr float TIME_TO_MOVE_PRE = 0.43f;
    static constexpr float TIME_TO_MOVE_POST = 0.45f;
    static constexpr float TIME_TO_APPEAR = 2.5f;
    static constexpr float TIME_BEFORE_ATTACK = 2.6f;
    static constexpr float TIME_TO_ATTACK_PRE = 0.16f;
    static constexpr float TIME_FOR_LASER_HIT = 0.3f;
    static constexpr float TIME_TO_ATTACK_POST = 0.4f;
    static constexpr float MAX_TIME_FOR_SPAWN_ANIMATION = 7.5f;
    static constexpr float TIME_TO_HURT = 1.35f;

    enum class QMVState {
        MOVING_PRE = 0,
        MOVING_POST = 1,
        APPEARING = 2,
        BEFORE_ATTACKING = 3,
        ATTACKING_PRE = 4,
        ATTACKING_POST = 5,
        SPAWNING = 6,
        WAITING = 7,
        HURT = 8
    };
    enum class AttackType { NONE = 0, DISABLE = 1, DESTROY = 2 };

    static void Describe(engine::Type<QMVBoss>& type);

    void SetState(QMVState value);
    QMVState State() const { return state; }
    void SetMaxHp(int value) { curHp = maxHp = value; }
    int MaxHp() const { return maxHp; }
    int Hp() const { return curHp; }
    void Freeze(bool value) { objectFrozen = value; }

    void OnSpawnComplete();
    void OnMinionDefeated();
    void OnEnemySpawn(BaseEnemy& enemy);
    void OnDefeat();
    void ClearTargets();
    /// The middle of the targets' tower slots; only while there are targets.
    engine::Vec3 GetLookPos() const;

    engine::Ref<QMVZone> CurrentZone() const { return currentZone; }
    engine::Ref<BaseEnemy> Minion() const { return minion; }
    const std::vector<engine::Ref<TowerPoint>>& Targets() const { return targetTowerPoints; }

    AttackType towerAttackType = AttackType::NONE;
    engine::Ref<engine::SceneObject> summonFx;   ///< Shown while summoning. May be absent.
    engine::Ref<engine::SceneObject> destroyFx;  ///< Shown by a boss that destroys towers. May be absent.
    int numTargets = 1;
    bool objectFrozen = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Enter(QMVState value) { SetState(value); }
    void ShowState(QMVState value);
    void MoveToNextZone();
    void StandInZone();
    void ChooseTargets();
    void StartSummoning();
    void TurnTowardsTargets();
    void FireLasers();
    void MoveLasers();
    void HitTargets();
    void EnableDisabledTower();
    void ShowHp();
    void ShowSummon(bool visible) const;
    engine::Ref<BaseTower> TowerOfTarget(std::size_t index) const;
    engine::Vec3 LaserStart() const;
    engine::Vec3 LaserEnd(std::size_t index) const;
    void RemoveSpawner() const;

    QMVState state = QMVState::MOVING_POST;
    engine::Ref<engine::Animator> animator;
    int maxHp = 1;
    engine::Ref<HealthBar> m_hpBar;
    engine::Ref<QMVZone> currentZone;
    engine::Ref<BaseEnemy> minion;
    float timer = 0;
    int curHp = 1;
    std::vector<engine::Ref<TowerPoint>> targetTowerPoints;
    std::vector<bool> rotatingTowerPointSideUp;
    engine::Ref<BaseTower> disabledTower;
    std::vector<engine::Ref<Pavo::Effect>> laserEffects;
    QMVState shownState = QMVState::MOVING_POST;  ///< What the animator was last told.
};

}  // namespace Kz9Tower
