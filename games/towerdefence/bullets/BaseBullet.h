#pragma once

#include <optional>
#include <vector>

#include "games/towerdefence/data/Combat.h"
#include "games/towerdefence/data/Records.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

class BaseEnemy;

/// A projectile: it flies at an enemy (homing, lobbed or straight), hits on contact, and leaves its buff on those it
/// damages. It lives until it hits, until its target is gone, or for `lifeTime` seconds. The bullet factory makes it.
class BaseBullet : public engine::Component {
public:
    static void Describe(engine::Type<BaseBullet>& type);

    /// Starts the flight, once damage and type are set. Each kind reads the argument it needs.
    virtual void InitMovement(engine::Ref<engine::Transform> target, engine::Vec3 targetPoint);
    void SetDamageAndType(float value, DamageType type) { damage = value, damageType = type; }
    void SetData(const DataBullet& row);
    engine::Ref<engine::SceneObject> Owner() const { return owner; }
    /// Collisions with the owner are ignored; those with the one before it count again.
    void SetOwner(engine::Ref<engine::SceneObject> newOwner);
    void SetSeekTarget(engine::Ref<engine::Transform> newTarget);

    /// A ballistic shot `height` above its start, aimed where the agent will be when it lands.
    void LobbedShot(const engine::NavMeshAgent& agent, float height);
    void LobbedShot(engine::Vec3 point, float height);
    void DirectShot(const engine::NavMeshAgent& agent, float speed);

    float seekSpeed = 30;
    float lifeTime = 10;
    float gravityScale = 0;
    std::string hitFxName;
    std::string idBuff;
    std::optional<DataBullet> data;
    float damage = 0;
    DamageType damageType = DamageType::KINETIC;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    virtual void SeekMovementModel(float dt);
    virtual void OnCollide(engine::SceneObject& other);
    void CreateHitFx(const engine::Transform& at);
    void SetVelocity(engine::Vec3 velocity);
    engine::Vec3 Velocity() const;
    float Gravity() const;
    void Contact(engine::SceneObject& other);

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Collider> collider;
    bool isSeeking = false;
    engine::Ref<engine::SceneObject> owner;
    engine::Vec3 ownVelocity;  ///< Without a body, it moves itself.
};

/// A lobbed bomb that bursts where it lands or on the enemy it meets: full damage within the inner radius, the
/// splash factor of it out to the outer one.
class ExplosiveBullet : public BaseBullet {
public:
    static void Describe(engine::Type<ExplosiveBullet>& type) { type.Base<BaseBullet>(); }

    void InitMovement(engine::Ref<engine::Transform> target, engine::Vec3 targetPoint) override;
    void TriggerExplosion(engine::Vec3 point);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollide(engine::SceneObject& other) override;
    virtual void DamageEnemy(BaseEnemy& enemy, bool isInner);
};

/// A drone's bomb: an explosive bullet whose every victim may, by the fusion's chance, take a critical blow.
class DroneBullet final : public ExplosiveBullet {
public:
    static constexpr float kCriticalDamage = 100000;

    static void Describe(engine::Type<DroneBullet>& type) {
        type.Base<ExplosiveBullet>().Field("critChance", &DroneBullet::critChance);
    }

    float critChance = -1;  ///< None is critical below 0.

private:
    void DamageEnemy(BaseEnemy& enemy, bool isInner) override;
};

/// A bullet that hops on from the enemy it hits to the nearest other in reach, up to its bounce limit; its last hit
/// may be a critical blast. It never hops straight back to the enemy that it came from, and leaves no buff.
class BouncingBullet final : public BaseBullet {
public:
    static void Describe(engine::Type<BouncingBullet>& type);

    float bounceSpeed = 15;
    float bounceLimit = 3;
    bool isCritical = false;
    float critRadius = 0;
    float critDamage = 0;
    int Bounces() const { return numBounces; }

private:
    void SeekMovementModel(float dt) override;
    void OnCollide(engine::SceneObject& other) override;
    void RegularCollision(BaseEnemy& enemy);
    void OnLastBounce(BaseEnemy& enemy);
    void CriticalCollision(BaseEnemy& enemy);
    /// The living enemies that it may hit within `radius` of itself, nearest first around `centre`.
    /// The living enemies in reach, nearest first; a bounce takes only those a tower could aim at, a blast all.
    std::vector<engine::Ref<BaseEnemy>> LivingAround(float radius, engine::Vec3 centre, float reach,
                                                     bool targetableOnly) const;

    int numBounces = 0;
    engine::Ref<BaseEnemy> previousTarget;
};

/// The hero's bombard shell: it flies straight to the point it was aimed at and bursts on the first enemy or patch of
/// ground that it touches, damaging only the enemies listed before it flew. The burst shakes the camera.
class GorvikBullet final : public BaseBullet {
public:
    static constexpr float kSpeed = 120;

    static void Describe(engine::Type<GorvikBullet>& type) { type.Base<BaseBullet>(); }

    void InitMovement(engine::Ref<engine::Transform> target, engine::Vec3 targetPoint) override;
    void SetTargets(std::vector<engine::Ref<BaseEnemy>> enemies) { targets = std::move(enemies); }

private:
    void OnCollide(engine::SceneObject& other) override;
    void Blast();

    std::vector<engine::Ref<BaseEnemy>> targets;
    bool burst = false;
};

}  // namespace Kz9Tower
