#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "frameworks/pavo/util/TimerComponent.h"
#include "games/towerdefence/core/ActorBuffEffects.h"
#include "games/towerdefence/data/Buff.h"
#include "games/towerdefence/data/Records.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"

namespace Pavo {
class Effect;
}

namespace Kz9Tower {

class BaseEnemy;
class BaseBullet;
class ModManager;
class TowerPoint;

/// A tower on a build point. It holds the enemies in range and in sight, turns its turret to the first, and fires on
/// its row's cadence. Its animator leads: the tower asks for a state by the integer "state", and its `TowerBehavior`s
/// say when a state begins and ends. A plain `BaseTower` is the bullet tower.
class BaseTower : public engine::Component {
public:
    enum class State { STANDBY = 0, ACTIVE = 1, COOLDOWN = 2, AIMING = 3, SHOOTING = 4, DISABLED = 5, LAUNCHING = 6 };
    /// Also the names of the model's animator states.
    enum class AniState {
        Appear = 0,
        Stand,
        Idle,
        ShootIn,
        ShootLoop,
        ShootOut,
        DisabledIn,
        DisabledLoop,
        DisabledOut,
        Upgrade,
        CooldownIn,
        CooldownLoop,
        CooldownOut,
        LaunchIn,
        LaunchOut
    };
    static constexpr std::string_view TM_ROT_ADJUST = "tm_rot_adjust";
    static constexpr int MOD_AMOUNT = 2;

    struct UpgradeData {
        bool isMod = false;
        int upgradeId = 0;  ///< The next tower's id, or the add-on slot.
        engine::Ref<TowerPoint> towerPoint;
    };

    static void Describe(engine::Type<BaseTower>& type);
    /// The state of that name, or none.
    static std::optional<AniState> AniStateNamed(std::string_view name);

    const DataTower& Data() const { return *data; }
    /// Shared with the tables; its cost counts towards the sell value.
    void SetData(const DataTower& row);
    engine::Ref<TowerPoint> GetTowerPoint() const;
    const std::vector<int>& Upgrades() const { return data->nextUpgrades; }
    virtual void UpgradeTower(TowerPoint& towerPoint);
    /// Buys the next level of an add-on slot: at the end of the upgrade the tower is replaced by its add-on version.
    virtual void UpgradeMod(int index);
    bool CanUpgradeMod(int index) const;
    int ModCost(int index) const;
    /// The row of the slot's next level, or none.
    const DataMod* GetModData(int index) const;
    /// Shared along the chain of towers that add-on purchases put in each other's place; made on the first frame.
    const std::shared_ptr<ModManager>& Mods() const { return modMan; }
    void SetMods(std::shared_ptr<ModManager> manager) { modMan = std::move(manager); }
    engine::Ref<Pavo::MultiAudioSource> AudioSource() const { return mMultiAudioSources; }
    void PlaySound(std::string_view id) { PlayTowerSound(id); }
    void AddAccumulatedCost(int cost) { accumulatedCost += cost; }
    int GetSellValue() const;
    bool IsClickable() const;
    void SetClickable(bool value) { clickable = value; }
    bool IsInterruptible() const { return m_aniState != AniState::Appear && m_aniState != AniState::Upgrade; }
    bool Disabled() const { return disabled; }
    /// True disables it with its timed effect; false makes it work again.
    void SetDisabled(bool value);
    void DisableInfinite();
    /// The boss's laser: disables the tower for the boss buff's time, or, on a disabled tower, restarts that time.
    void BossDisable();
    virtual void Freeze(bool value);
    virtual void CeaseFire(bool cease);
    /// The row's values, times the add-ons' factors.
    virtual float Range() const;
    float Damage() const;
    float FireRate() const;
    /// An add-on's bullet in place of the row's, if one names one.
    const DataBullet* BulletData() const;
    engine::Ref<BaseEnemy> GetTarget(int index) const;
    State TowerState() const { return state; }
    void GoToAnimation(AniState value);

    bool OnHit(engine::Ref<engine::SceneObject>, float, DamageType) { return true; }
    void OnDefeat();
    void OnAnimationStart(AniState value);
    virtual bool OnAnimationEnd(AniState value);

    int numTargets = 1;
    bool resetTargetsPerShot = false;
    bool wasUpgraded = false;
    int accumulatedCost = 0;
    bool hasAlternatingFire = false;  ///< Set by the add-ons: shots alternate between two barrels.

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    virtual void InitModel(engine::SceneObject& model);
    virtual void RegularUpdate(float dt);
    virtual void ShootingUpdate(float dt);
    void DisabledUpdate(float dt);
    void UpdateTargetStatus();
    virtual void UpdateOrientation(float dt, const engine::Transform& target);
    void SearchTarget();
    bool IsValidTarget(const BaseEnemy& enemy, float rangeScale) const;
    bool IsWithinRange(const BaseEnemy& enemy, float rangeScale) const;
    virtual void StartShootingSequence();
    /// The add-ons take the shot over, or let the tower's own go.
    void ShootTargets();
    virtual void ShootTargetsInternal();
    virtual void OnEnterCooldown();
    virtual void ShootTarget(BaseEnemy& target);
    virtual void OnTargetChange(const std::vector<engine::Ref<BaseEnemy>>& newTargets);
    virtual void OnTargetLeaveRange(BaseEnemy& target);
    virtual void OnTowerDisable(bool value, std::unique_ptr<Buff> specialBuff);
    void TargetPriorityClosest(std::vector<engine::Ref<BaseEnemy>>& targets) const;
    void BindBehaviours();
    void InternalUpgradeTower();
    virtual void InternalUpgradeMod();
    void ModifyBullet(BaseBullet& bullet);
    void AlternateBarrels();
    void QuickRotationOver() { m_quickRotAdjust = false; }
    void PlayTowerSound(std::string_view id);

    const DataTower* data = nullptr;
    std::shared_ptr<ModManager> modMan;
    std::vector<engine::Ref<BaseEnemy>> currTargets;
    State state = State::STANDBY;
    std::unique_ptr<CritHitComponent> critComp;
    Pavo::TimerComponent timerComp;
    ActorBuffEffects buffEffects;  ///< What its buffs show on it, a disable among them.
    std::unique_ptr<BuffComponent> buffComp;
    engine::Ref<Pavo::MultiAudioSource> mMultiAudioSources;
    engine::Ref<engine::Animator> animator;
    bool m_ceasefire = false;
    bool m_frozen = false;
    bool lockedOn = false;
    engine::Ref<engine::SceneObject> debugRange;
    float timer = 0;
    float cooldownTimer = 0;
    bool disabled = false;
    bool clickable = true;
    UpgradeData upgradeData;
    AniState m_aniState = AniState::Appear;
    engine::StateInfo m_lastAnimatorInfo;
    bool m_forcedAnim = false;
    bool m_quickRotAdjust = false;
    engine::Quat m_oRot;
    engine::Ref<engine::SceneObject> model;
    engine::Ref<engine::Transform> rotatingBody;
    engine::Ref<engine::Transform> bulletSpawn;
};

/// The tower whose row fires explosive bullets: the base shot, lobbed.
class BombTower final : public BaseTower {
public:
    static void Describe(engine::Type<BombTower>& type) { type.Base<BaseTower>(); }
};

/// The laser: a continuous beam that hurts its target every frame it is locked on, and overheats after the row's
/// `activeTime` of firing, to cool down for its `cooldownTime`.
class FocusLaserTower final : public BaseTower {
public:
    static void Describe(engine::Type<FocusLaserTower>& type) { type.Base<BaseTower>(); }

    void CeaseFire(bool cease) override;
    bool OnAnimationEnd(AniState value) override;
    float ActiveTime() const { return activeTime; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void InitModel(engine::SceneObject& model) override;
    void RegularUpdate(float dt) override;
    void ShootingUpdate(float dt) override;
    void ShootTargetsInternal() override {}
    void UpgradeTower(TowerPoint& towerPoint) override;
    void UpgradeMod(int index) override;
    void UpdateOrientation(float dt, const engine::Transform& target) override;
    void OnTick();
    void OnEnterCooldown() override;
    void OnTargetLeaveRange(BaseEnemy& target) override;
    void OnTowerDisable(bool value, std::unique_ptr<Buff> specialBuff) override;
    void UpdateLaser();
    void CreateLaser();
    void EnableHitFx(bool enable);
    void ResetLaser();
    void ResetShootingState();
    void StopShooting();

    bool inShootPosition = false;
    engine::Ref<engine::SceneObject> laser;
    std::vector<engine::Ref<engine::LineRenderer>> laserRenderers;
    engine::Ref<engine::SceneObject> laserPrefab;
    engine::Ref<Pavo::Effect> laserHitFx;
    engine::Ref<Pavo::Effect> laserGlowFx;
    float activeTime = 0;
    engine::Ref<engine::Transform> towerCannon;
    engine::Vec3 m_cannonScale{1, 1, 1};  ///< The muzzle's world scale, taken on the first frame.
    Pavo::TimerComponent tickTimer;
};

/// On the tower model's animator states: tells the tower which state began or ended.
class TowerBehavior final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<TowerBehavior>&) {}

    void OnStateEnter(engine::Animator&, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator&, const engine::StateInfo& state) override;

    engine::Ref<BaseTower> tower;
};

}  // namespace Kz9Tower
