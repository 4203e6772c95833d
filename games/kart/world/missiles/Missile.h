#pragma once

#include "games/kart/world/powerups/Powerup.h"
#include "games/kart/world/track/RailAgent.h"
#include "platform/core/Owned.h"

namespace Zipwick {

class Vehicle;
struct DataProjectile;

/// A thrown power-up that flies along the track away from the kart that threw it, hits the first rival kart it
/// touches and vanishes at the end of its range. In its first 0.15 s it glides from the pose of the object in the
/// driver's hand onto its place on the rail.
///
///     auto missile = engine::MakeOwned<StraightMissile>(kart, object, 0.5f, 0.5f, 0.5f, kart.Distance(),
///                                                       kart.horizontal, 40, 150, record, Powerup::HotDog);
///     missile->Init(kart, handPosition, handRotation, deltaTime);
///     race.AddTemporaryObject(std::move(missile));  // the race updates it, and removes it once deleted
///
/// The owner and the projectile record outlive it (the race owns both karts and missiles). Lengths are track units,
/// speeds units a second.
class Missile : public RailAgent {
public:
    static constexpr float TIME_TO_ADJUST = 0.15f;

    Missile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
            float backLength, float distance, float horizontal, float speed, float maxDistance,
            const DataProjectile& data, Powerup powerupId);

    using RailAgent::Init;
    /// Takes over the thrower's height, and the pose of the thrown object at `prevPos` and `prevRot`.
    virtual void Init(const RailAgent& parent, engine::Vec3 prevPos, engine::Quat prevRot, float deltaTime);
    void Update(float deltaTime) override;
    /// A kart touches it; true when it was hit. Asked on every frame of the overlap.
    virtual bool OnCollidedVehicle(Vehicle& vehicle);
    /// `right` when the wall is on the missile's right.
    virtual void OnCollidedWall(bool right) { (void)right; }
    virtual void Disappear(bool showFx);
    virtual void HitVehicle(Vehicle& vehicle);
    virtual void OnMaxDistanceReached() { Disappear(true); }

    const DataProjectile& Data() const { return data; }
    Powerup PowerupId() const { return powerupId; }
    Vehicle& Owner() const { return owner; }
    float TotalDistance() const { return totalDistance; }
    float MaxDistance() const { return maxDistance; }

protected:
    void PreVisualsUpdate(float deltaTime) override;
    void RefreshVisuals(float deltaTime) override;
    /// The rail move and the distance flown.
    void Advance(float deltaTime);
    void CheckDistanceTravelled();
    void CollideWithWalls();
    /// The sound of a missile at its place on the track.
    void PlayAtMissile(std::string_view soundId) const;
    /// Hands the scene object to `successor`, which takes this missile's place, and goes.
    void HandOver(engine::Owned<Missile> successor);
    /// Closes the height to `target` (both measured over the track, platforms included) evenly by the time the
    /// missile reaches its back, with no gravity.
    void FlyLevelWith(const Vehicle& target, float deltaTime);

    const DataProjectile& data;
    const Powerup powerupId;
    Vehicle& owner;
    float maxDistance;
    float totalDistance = 0;

private:
    engine::Vec3 initialPosOffset;
    engine::Quat initialRot;
    engine::Vec3 initialScale = engine::Vec3::One;
    float objLerpTimeRemaining = 0;
};

}  // namespace Zipwick
