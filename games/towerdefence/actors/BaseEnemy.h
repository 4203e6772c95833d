#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "frameworks/pavo/util/TimerComponent.h"
#include "games/towerdefence/actors/BaseNavigator.h"
#include "games/towerdefence/core/ActorBuffEffects.h"
#include "games/towerdefence/data/Buff.h"
#include "games/towerdefence/data/FactoryBuff.h"
#include "games/towerdefence/data/Records.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Pavo {
class Effect;
}

namespace Kz9Tower {

class BaseBullet;
class DangerZone;
class EnemyPoint;
class HealthBar;
class QMVBoss;

/// What every enemy shares: it walks the path graph towards the sheep, takes hits through its armour and buffs, can
/// be stopped, frozen, put to sleep, camouflaged or made to rage, pays energy when defeated, and takes a sheep at the
/// goal. The enemy factory adds the kind's class and sets `SetData` before the first frame.
class BaseEnemy : public BaseNavigator, public BuffTarget {
public:
    static constexpr float BOOMER_EXPLOSION_MAX_HEIGHT = 10;
    static constexpr std::string_view TM_AURA = "tm_aura";

    static void Describe(engine::Type<BaseEnemy>& type);

    float Hp() const { return curHp; }
    /// At or below 0, an enemy already at 0 is left alone; otherwise clamped to [0, maxHp].
    void SetHp(float value);
    const DataEnemy& Data() const { return *data; }
    bool HasData() const { return data != nullptr; }
    /// Shared with the tables. Sets the hit points and the walking speed.
    void SetData(const DataEnemy& record);
    engine::Ref<engine::Transform> HitPosition() const { return hitPosition; }
    virtual bool IsFlier() const { return false; }

    void SetSpawnPoint(EnemyPoint& point);
    void SetFirstTarget(EnemyPoint& point);
    /// None stops the enemy where it stands.
    void SeekTarget(engine::Ref<EnemyPoint> point);

    /// Towers never aim at fliers, camouflaged enemies, or those that are vanishing or defeated.
    virtual bool CanTarget(const engine::SceneObject& targeter) const;
    virtual bool OnHit(engine::Ref<engine::SceneObject> source, float damage, DamageType type, bool withoutEffects);
    virtual void OnDefeat(bool withoutEffects);

    void AddGenericBuff(std::unique_ptr<Buff> buff);
    bool HasBuff(std::string_view id) const { return buffComp && buffComp->HasBuff(id); }
    /// The effect that the active buff `id` shows on this enemy, or none.
    engine::Ref<Pavo::Effect> BuffEffectOf(std::string_view id) const;
    void RemoveBuff(int rootBuffId);
    void AddSeekingBullet(BaseBullet& bullet);
    void RemoveSeekingBullet(BaseBullet& bullet);

    /// The level's freeze: counted stop and animation freeze, and the buffs' clocks stand still.
    void FreezeObject(bool active);
    void StopObject(bool stop);
    void FreezeAnimation(bool freeze);
    void TutorialFreeze();
    void PlayDefeatFxs();
    float EnergyReward() const;

    // A buff's part.
    void OnBuffHit(float damage, DamageType type) override { OnHit(nullptr, damage, type, false); }
    void SetFrozen(bool freeze) override;
    void SetAsleep(bool value) override;
    void ReleaseFrozen() override;
    void ReleaseAsleep() override { StopObject(false); }

    float hpPercent = 1;  ///< The share of the record's hit points that it starts with.
    bool appear = true;   ///< Shows the appear effect on its first frame.
    bool needsInitialTarget = false;
    engine::Ref<EnemyPoint> currentTargetPoint;
    engine::Ref<QMVBoss> qmvBoss;  ///< The boss whose minion this is; none for any other enemy.

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void WalkIntoFirewall(engine::SceneObject& wall);
    void ReachedTarget() override;

    virtual void GoToNextTarget() = 0;
    virtual void ReachedGoal();
    virtual void PreDestroy();

    virtual void SetAnimatorInt(std::string_view key, int value);
    virtual void SetAnimatorBool(std::string_view key, bool value);
    virtual void SetAnimatorTrigger(std::string_view key);
    virtual void SetAnimatorSpeed(float speed);
    bool IsObjectFrozen() const { return objectFrozen; }
    bool IsStopped() const { return stopped; }

    const DataEnemy* data = nullptr;
    std::unique_ptr<BuffComponent> buffComp;

private:
    void TakeSheep();
    void StopSeekingBullets();
    void Camouflage(bool active);
    void OnAuraTick();
    void LeaveLevel(bool defeated);
    void BoomerExplosion();
    void SpawnChildren();

    engine::Ref<engine::Transform> hitPosition;
    engine::Ref<engine::SkinnedMeshRenderer> skinRenderer;
    engine::Ref<HealthBar> m_hpBar;
    engine::Ref<engine::Material> originalMaterial;
    bool stopped = false;
    bool objectFrozen = false;
    std::vector<engine::Ref<BaseBullet>> seekingBullets;
    float curHp = 0;
    engine::Ref<DangerZone> currentDangerZone;
    float appearTimer = 0;
    float disappearTimer = 0;
    int counterFreeze = 0;
    int counterStop = 0;
    bool isCamouflaged = false;
    engine::Ref<engine::SceneObject> sheepForm;
    bool alreadyUsedCamouflage = false;
    float camouflageTimer = 0;
    Pavo::TimerComponent timerComp;
    std::string buffId;  ///< The aura given to neighbours, for shield kinds.
    ActorBuffEffects buffEffects;
    bool defeated = false;
};

}  // namespace Kz9Tower
