#pragma once

#include <optional>
#include <vector>

#include "frameworks/pavo/util/TimerComponent.h"
#include "games/towerdefence/buildings/BaseTower.h"

namespace Kz9Tower {

class DroneTower;

/// The bomb tower's drone: it hovers over its tower, flies to the enemy that the tower hands it and drops a bomb from
/// five units above, while it has bombs. Empty, it flies home and catches the ammunition that the tower lobs up to
/// it, one bomb a piece, until it is full again.
class Drone final : public engine::Component {
public:
    enum class State {
        MOVE_TOWER = 0,
        MOVE_ATTACK = 1,
        WAIT_ATTACK = 2,
        WAIT_AMMO = 3,
        IDLE = 4,
        RETURN_TOWER = 5,
        RECHARGING = 6,
        EXIT_TOWER = 7,
        ENTER_TOWER = 8,
    };
    /// Also the names of its animator's states.
    enum class AniState { Stand = 0, Idle = 1, ShootIn = 2, ShootOut = 3 };
    static constexpr std::string_view TM_ATK_WAIT = "tm_atk_wait";
    static constexpr int MAX_CARRIED_BOMBS = 3;  ///< Shown under it; it may carry more.
    static constexpr float kAbove = 5;           ///< How high over its target it drops a bomb.

    static void Describe(engine::Type<Drone>& type);

    engine::Ref<BaseEnemy> Target() const { return target; }
    void SetTarget(engine::Ref<BaseEnemy> enemy) { target = std::move(enemy); }
    int Charges() const { return charges; }
    void SetCharges(int value);
    State MoveState() const { return moveState; }
    bool Docked() const { return m_docked; }
    engine::Ref<engine::Transform> GetAmmoPoint() const { return bulletPos; }
    void Appear();
    void Disappear();
    void Freeze(bool value);
    void CeaseFire(bool cease);
    void OnReceiveAmmo(engine::Quat rotation);
    bool CanTarget(const engine::SceneObject&) const { return curHp > 0; }
    bool OnHit(engine::Ref<engine::SceneObject> source, float damage, DamageType type);
    void OnDefeat();
    void GoToAnimation(AniState value);
    void OnAnimationStart(AniState value) { m_aniState = value; }
    bool OnAnimationEnd(AniState value);
    void ApproachTarget();
    void ReturnToRecharge();
    void ReturnToTower();
    void Resupply();
    void OnAttackWaitEnd();

    float maxHp = 0;
    int maxCharges = 1;
    float damage = 0;
    float moveSpeed = 0;
    float fireRate = 0;
    float rechargeTime = 1;
    engine::Ref<DroneTower> tower;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void InitCarriedBombs();
    void BindBehaviours();
    /// Moves towards `to` by a step; true once it is there.
    bool FlyTowards(engine::Vec3 to, float dt);
    void OnFlightEnd();
    void DropBomb(BaseEnemy& enemy);
    engine::Vec3 Anchor() const;

    int charges = 0;
    State moveState = State::EXIT_TOWER;
    Pavo::TimerComponent timerComp;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Transform> bulletPos;
    std::vector<engine::Ref<engine::SceneObject>> carriedBombs;
    float curHp = 0;
    std::optional<engine::Vec3> simpleMovTarget;
    engine::Ref<BaseEnemy> target;
    bool m_docked = true;
    bool m_frozen = false;
    AniState m_aniState = AniState::Stand;
    engine::StateInfo m_lastAnimatorInfo;
    bool m_forcedAnim = false;
};

/// A bomb tower with the drone add-on: its drone bombs what the tower finds in the drone's reach, and the tower lobs
/// ammunition up to it. Only with the bomb fusion does the tower fire itself as well.
class DroneTower final : public BaseTower {
public:
    static constexpr float kAnchorHeight = 8.75f;
    static constexpr float kFusedAnchorHeight = 9.3f;

    static void Describe(engine::Type<DroneTower>& type);

    void QueueLaunchingSequence() { m_launchPending = true; }
    engine::Vec3 GetDroneAnchorPoint() const;
    /// The drone add-on's current row, or none.
    const DataMod* GetDroneData() const;
    void DeselectTarget(const engine::Ref<BaseEnemy>& enemy);
    float Range() const override;
    void Freeze(bool value) override;
    void CeaseFire(bool cease) override;
    bool OnAnimationEnd(AniState value) override;
    const std::vector<engine::Ref<Drone>>& Drones() const { return drones; }

    int numDrones = 1;
    bool canShoot = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void RegularUpdate(float dt) override;
    void StartShootingSequence() override;
    void OnTargetChange(const std::vector<engine::Ref<BaseEnemy>>& newTargets) override;
    void OnTargetLeaveRange(BaseEnemy& target) override;
    void SpawnDrone();
    void StartLaunchSequence();
    void LaunchAmmo(Drone& drone);

    engine::Ref<engine::Transform> ammoSpawn;
    std::vector<engine::Ref<Drone>> drones;
    bool m_launchPending = false;
    engine::Ref<engine::SceneObject> m_ammo;
};

/// On the drone's animator states: tells the drone which state began or ended.
class DroneBehavior final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<DroneBehavior>&) {}

    void OnStateEnter(engine::Animator&, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator&, const engine::StateInfo& state) override;

    engine::Ref<Drone> drone;
};

}  // namespace Kz9Tower
