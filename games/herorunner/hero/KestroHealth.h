#pragma once

#include "games/herorunner/hero/Kestro.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"

namespace Kestro {
class Obstacle;
}

namespace Kestro::Player {

/// The hero's life, counted in bolts. Contacts and hits become hurts that take bolts, after which the hero is
/// protected for a while and blinks; a wall met while changing lanes sends it back; the glow shows how full it is.
/// A hurt with no bolt left is the death, which comes once.
class KestroHealth final : public KestroModule {
public:
    enum class HurtType { orb = 0, obstacle = 1, wall = 2, zaptor = 3 };

    static void Describe(engine::Type<KestroHealth>& type);

    bool IsHurt() const { return blink.IsRunning(); }
    bool IsDead() const { return Bolts < 1; }
    bool IsRealDead() const { return isDead; }
    bool AlreadyCollidedWithLane() const { return alreadyCollidedWithLane; }

    /// Ignored once dead. The total always grows by the whole amount; the bolts held stay within the meter.
    void GiveBolts(int amount);
    void RemoveBolts(int amount);
    void StartHurt(HurtType hurtType);
    /// The hero is shown again.
    void StopHurt();
    void ChangeLaneCollision();
    /// The glow's opacity: the share of the meter that is full.
    float GlowAlpha() const;

    float alreadyCollidedWithLaneTimer = 0;
    int Bolts = 0;
    int TotalCollectedBolts = 0;
    engine::Event<HurtType> OnHurt;
    engine::Event<> OnHealthChange;
    engine::Event<> OnDeath;
    engine::Ref<engine::ParticleSystem> VFXHurtLoseCoins, VFXHurtShock;
    engine::Ref<engine::Material> glowMat;
    engine::Ref<Obstacle> lastObstacleCollision;
    engine::Ref<engine::Component> VFXGroundShadow;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnContact(engine::Collider& collider, engine::Vec3 point, engine::Vec3 normal);
    void Die();
    void RefreshGlow();
    int MeterMax() const;
    engine::Routine Blink(float duration);

    bool alreadyCollidedWithLane = false;
    bool isDead = false;
    engine::RoutineHandle blink;
};

}  // namespace Kestro::Player
