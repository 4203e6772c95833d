#pragma once

#include <memory>

#include "games/kart/world/hazards/DynamicHazard.h"
#include "games/kart/world/hazards/HitboxHazard.h"
#include "games/kart/world/powerups/Powerup.h"
#include "platform/core/math/Quat.h"

namespace Zipwick {

/// A hazard that a kart throws behind itself: its object flies from the driver's hand to its place on the road in
/// a short arc, rising to 1.8 times its height at 40 % of the flight and landing after 0.4 s. It hits already in
/// the air.
///
///     auto gum = engine::MakeOwned<GumballHazard>(track, handObject, 0.6f, 0.6f, 0.6f, at, kart.horizontal, kart);
///     GumballHazard& dropped = *gum;
///     race.AddTemporaryObject(std::move(gum));
///     dropped.Init(handPosition, handRotation);
///
/// The race owns it; the owner may be gone before it.
class DelayedHazard : public HitboxHazard {
public:
    static constexpr float AIR_TIME = 0.4f;
    static constexpr float PEAK_TIME = 0.4f;  ///< Of the flight.

    DelayedHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                  float backLength, float distance, float horizontal, float vertical, bool breakableByVehicles,
                  bool breakableByMissiles, Powerup powerupSource, engine::Ref<Vehicle> owner, bool hitAnyway);

    /// Starts the flight from where the thrown object was released.
    void Init(engine::Vec3 prevPos, engine::Quat prevRot);
    void Update(float deltaTime) override;
    bool Landed() const { return timer >= AIR_TIME; }

    const Powerup powerupSource;
    engine::Ref<Vehicle> owner;

protected:
    virtual void HitFloor();
    /// The thrown object goes a second later, and `landed`, of the common assets, takes its place on the road.
    void ReplaceObject(std::string_view landed);
    /// Credits the owner with the hit, or the kart's shield with an evasion.
    void CountHit(Vehicle& vehicle) const;

    engine::Vec3 lastScale = engine::Vec3::One;

private:
    float timer = 0;
    engine::Vec3 up, firstPos, lastPos, firstScale;
    float firstHeight = 0;
    engine::Quat firstRot, lastRot;
};

/// The gum-ball machine: a kart that touches it tumbles and the machine is gone.
class GumballHazard final : public DelayedHazard {
public:
    GumballHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                  float backLength, float distance, float horizontal, engine::Ref<Vehicle> owner);
    void HitVehicle(Vehicle& vehicle) override;

protected:
    void HitFloor() override;
};

/// The chew toy at the end of its flight: whoever drives over it, its owner too, gets its boost.
class ZuriDidHazard final : public DelayedHazard {
public:
    ZuriDidHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                  float backLength, float distance, float horizontal, engine::Ref<Vehicle> owner);
    void HitVehicle(Vehicle& vehicle) override;

protected:
    void HitFloor() override;
};

class InstantiatorComponent;

/// The short blast of a bomb: every kart it touches in its tenth of a second tumbles; the boom-shroom's reaches
/// every kart within `radius`, and the bath bomb's also soaks.
class SmokeBombExplosion final : public DynamicHazard {
public:
    SmokeBombExplosion(Track& track, engine::Ref<engine::SceneObject> sceneObject, float radiusH, float radiusD,
                       float distance, float height, DynamicPoints path, engine::Ref<Vehicle> owner, Powerup powerup);
    /// Another blast like `blast`, from its start.
    explicit SmokeBombExplosion(const SmokeBombExplosion& blast);

    void HitVehicle(Vehicle& vehicle) override;
    /// Computers steer round the bomb instead.
    const Rectangle* RectToAvoid(float, float, float, float) override { return nullptr; }

    engine::Ref<Vehicle> owner;
    const float radius = 3;
    const Powerup powerup;
};

/// A bomb on the road: the smoke bomb goes off by itself after its fuse, the boom-shroom and the bath bomb wait for a
/// kart or a missile (and are gone unexploded after a minute).
class SmokeBomb final : public DelayedHazard {
public:
    static constexpr float EXPLOSION_TIME = 0.1f;

    SmokeBomb(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
              float backLength, float distance, float horizontal, engine::Ref<Vehicle> owner, float fuse,
              Powerup powerup);
    ~SmokeBomb() override;

    /// Its blast, `radiusH` each side and `radiusD` ahead and behind; before the bomb joins the race.
    void CreateExplosion(float radiusH, float radiusD);
    void Update(float deltaTime) override;
    bool StartCollision(RailAgent& agent) override;
    void HitVehicle(Vehicle& vehicle) override;
    void Explode() override;
    const Rectangle* RectToAvoid(float distanceFront, float distanceBack, float speed, float timeDelay) override;
    float Fuse() const { return timer; }

private:
    std::unique_ptr<InstantiatorComponent> instantiator;
    float timer;  ///< The fuse, in seconds.
};

}  // namespace Zipwick
