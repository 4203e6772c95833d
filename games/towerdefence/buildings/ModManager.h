#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/pavo/util/TimerComponent.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/data/Records.h"
#include "platform/core/Ref.h"

namespace Kz9Tower {

class BaseBullet;
class BaseEnemy;
class GroundHazard;

/// One add-on of a tower, or a fusion of two. The tower's events reach it through its `ModManager`; by default it
/// does nothing with them. It may take over the tower's shot.
class AbstractMod {
public:
    enum class Actions { TICK = 0, SHOOT = 1, UPDATE = 2, ENTER_COOLDOWN = 3 };

    explicit AbstractMod(BaseTower& tower);
    virtual ~AbstractMod() = default;

    virtual std::optional<int> GetBulletId() const = 0;
    virtual std::string GetPrefabName() const = 0;
    virtual int GetPriority() const = 0;
    virtual void OnTick() {}
    virtual void OnShootTargets() {}
    virtual void OnUpdate(float) {}
    virtual void OnShootingUpdate(float) {}
    virtual void OnEnterCooldown() {}
    virtual void OnModifyBullet(BaseBullet&) {}
    virtual void OnTargetLeaveRange(BaseEnemy&) {}
    virtual void OnTargetChange(const std::vector<engine::Ref<BaseEnemy>>&) {}

    bool OverridesAction(Actions act) const { return actionOverrideMap.at(act); }
    void SetActionOverride(Actions act, bool value) { actionOverrideMap[act] = value; }
    void SetOwner(BaseTower& owner) { tower = owner; }

protected:
    void InitializeOverrideMap();

    engine::Ref<BaseTower> tower;
    std::map<Actions, bool> actionOverrideMap;
};

/// An add-on at one of its levels: its row multiplies the tower's stats and may name a bullet and a model.
class BaseMod : public AbstractMod {
public:
    enum class Stat { ATK = 0, RANGE = 1, ATK_SPEED = 2 };

    BaseMod(const DataMod& data, BaseTower& tower, int modLevel);

    std::optional<int> GetBulletId() const override;
    std::string GetPrefabName() const override { return data.prefabName; }
    int GetPriority() const override { return data.priority; }
    int GetModLevel() const { return m_modLevel; }
    float GetStatModifier(Stat stat) const;
    const DataMod& Data() const { return data; }

protected:
    DataMod data;
    int m_modLevel;
};

/// Bouncing bullets bounce as often as the add-on's row says.
class BounceMod final : public BaseMod {
public:
    using BaseMod::BaseMod;
    void OnModifyBullet(BaseBullet& bullet) override;
};

/// The laser's beam gives its target the add-on's buff every frame it is on, so it lasts as long as the beam.
class StunMod final : public BaseMod {
public:
    using BaseMod::BaseMod;
    void OnShootingUpdate(float dt) override;
};

/// The laser leaves pools of lava under its target, one every 0.4 s of firing, that hurt whoever stands in them.
class LavaMod final : public BaseMod {
public:
    static constexpr std::string_view TM_LAVA_SPAWN = "tm_lava_spawn";
    static constexpr float kSpawnSeconds = 0.4f;

    LavaMod(const DataMod& data, BaseTower& tower, int modLevel);

    void OnShootingUpdate(float dt) override;
    void OnUpdate(float dt) override;
    /// Those standing in the live pools, pool by pool.
    std::vector<engine::Ref<BaseEnemy>> GetEnemiesAffected() const;

private:
    void CreateLavaFx();
    void UpdateLavaSound();

    Pavo::TimerComponent timerComp;
    std::vector<engine::Ref<GroundHazard>> m_lavaHazards;
};

/// The bomb tower fires no bomb: its shot is a shock wave that hits every enemy in reach with an explosion.
class WaveMod final : public BaseMod {
public:
    WaveMod(const DataMod& data, BaseTower& tower, int modLevel);

    void OnShootTargets() override;
    void WaveAttack(const std::string& idBuff);

private:
    float GetRange() const;
};

/// Two add-ons fused: a stronger behaviour with a critical chance that grows with the add-ons' levels.
class FusionMod : public AbstractMod {
public:
    static constexpr int kPriority = 15;

    FusionMod(const DataModFusion& data, BaseTower& tower, std::vector<std::shared_ptr<BaseMod>> childMods);

    std::optional<int> GetBulletId() const override;
    std::string GetPrefabName() const override { return data.prefabName; }
    int GetPriority() const override { return kPriority; }
    float GetCriticalChance() const;
    virtual void UpdateChildMods(const std::vector<std::shared_ptr<BaseMod>>& mods) { m_childMods = mods; }
    const DataModFusion& Data() const { return data; }

protected:
    DataModFusion data;
    std::vector<std::shared_ptr<BaseMod>> m_childMods;
};

/// Bouncing bullets that may end in a critical blast.
class BulletFusionMod final : public FusionMod {
public:
    using FusionMod::FusionMod;
    void OnModifyBullet(BaseBullet& bullet) override;
};

/// Lava and stun together: now and then the laser freezes everyone standing in its lava.
class LaserFusionMod final : public FusionMod {
public:
    LaserFusionMod(const DataModFusion& data, BaseTower& tower, std::vector<std::shared_ptr<BaseMod>> childMods);

    void UpdateChildMods(const std::vector<std::shared_ptr<BaseMod>>& mods) override;
    void OnTick() override;

private:
    std::shared_ptr<LavaMod> lavaMod;
    std::shared_ptr<StunMod> stunMod;
};

/// A tower's add-on slots: what is bought at which level, what it has cost, and the add-ons themselves. It answers
/// the tower's questions (stat factors, bullet, model) and hands the tower's events on to each add-on. It outlives
/// the tower that a purchase replaces, passing to the new one; an upgrade of the tower starts a new one.
class ModManager {
public:
    static constexpr int ID_BULLET_DOUBLE = 1;
    static constexpr int ID_BULLET_BOUNCE = 2;
    static constexpr int ID_LASER_LAVA = 3;
    static constexpr int ID_LASER_STUN = 4;
    static constexpr int ID_BOMB_DRONE = 5;
    static constexpr int ID_BOMB_WAVE = 6;
    static constexpr int ID_BULLET_FUSION = 1;
    static constexpr int ID_BOMB_FUSION = 2;
    static constexpr int ID_LASER_FUSION = 3;

    ModManager(BaseTower& tower, std::vector<int> modIds);

    /// The price of the slot's next level; 0 for a slot that does not exist or has no next level.
    int GetModCost(int index) const;
    bool CanUpgradeMod(int index) const;
    /// The row of the slot's kind at its level plus `levelOffset`, or none.
    const DataMod* GetDataMod(int index, int levelOffset) const;
    int GetModLevel(int index) const;
    void UpgradeMod(int index);
    float GetStatModifier(BaseMod::Stat stat) const;
    /// The bullet of the add-on with the highest priority that names one (the first made on a tie), or none.
    const DataBullet* GetBulletData() const;
    /// The model of the add-on with the highest priority that names one (the first made on a tie), or empty.
    std::string GetPrefabName() const;
    /// The fusion's kind, or the first bought slot's.
    int GetModId() const;
    int GetBulletId(int defaultId) const;
    float GetCriticalChance() const;
    bool IsFusion() const { return static_cast<bool>(fusionMod); }
    int GetTotalCost() const { return totalCost; }
    const FusionMod* Fusion() const { return fusionMod.get(); }
    void SetOwner(BaseTower& owner);

    void OnUpdate(float dt);
    void OnShootingUpdate(float dt);
    void OnTick();
    void OnEnterCooldown();
    void OnModifyBullet(BaseBullet& bullet);
    void OnTargetLeaveRange(BaseEnemy& enemy);
    void OnTargetChange(const std::vector<engine::Ref<BaseEnemy>>& newTargets);
    /// The tower's own shot, unless an add-on takes it over; then every add-on's part of the shot.
    void ShootTargets(const std::function<void()>& baseMethod);

private:
    std::shared_ptr<BaseMod> CreateMod(const DataMod& data, int modLevel);
    void CheckModFusion();
    std::shared_ptr<FusionMod> CreateFusionMod(const DataModFusion& data);
    /// Walks a copy, so that an add-on may change the list meanwhile.
    template <typename F>
    void ForEach(F&& call);
    const AbstractMod* HighestPriority(bool (*offers)(const AbstractMod&)) const;

    int totalCost = 0;
    std::vector<int> modLevels;
    std::vector<int> modIds;
    std::vector<std::shared_ptr<BaseMod>> mods;
    std::vector<std::shared_ptr<AbstractMod>> allMods;
    std::shared_ptr<FusionMod> fusionMod;
    int numMods = 0;
    engine::Ref<BaseTower> tower;
};

}  // namespace Kz9Tower
