#pragma once

#include <vector>

#include "games/kart/world/missiles/Missile.h"

namespace Zipwick {

/// Flies straight on with the bends; a wall turns it into a zigzag with the rest of its range.
class StraightMissile : public Missile {
public:
    StraightMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                    float backLength, float distance, float horizontal, float speed, float maxDistance,
                    const DataProjectile& data, Powerup powerupId);
    void OnCollidedWall(bool right) override;
};

/// Crosses the road at `horizontalSpeed` units sideways a unit forward, and bounces off the walls.
class ZigzagMissile : public StraightMissile {
public:
    static constexpr float kSideways = 0.35f;  ///< Of a missile that came off a wall.
    static constexpr float kSpeedAfterWall = 0.75f;

    ZigzagMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                  float backLength, float distance, float horizontal, float speed, float maxDistance,
                  const DataProjectile& data, Powerup powerupId, float horizontalSpeed);
    void OnCollidedWall(bool right) override;
    float HorizontalSpeed() const { return horizontalSpeed; }

protected:
    void HorizontalPushes(float deltaTime, float travelledDistance, float curvePushDistance) override;

private:
    float horizontalSpeed;
};

/// The chew toy: flies like a straight missile, and at the end of its range drops a chew toy on the road that
/// boosts whoever drives over it.
class ZuriDidMissile : public Missile {
public:
    ZuriDidMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                   float backLength, float distance, float horizontal, float speed, float maxDistance,
                   const DataProjectile& data, Powerup powerupId);
    void OnCollidedWall(bool right) override;
    void OnMaxDistanceReached() override;
};

/// The chew toy after a wall: a zigzag that drops its toy as the straight one does, at its own scale.
class ZuriDidZigZagMissile : public ZigzagMissile {
public:
    using ZigzagMissile::ZigzagMissile;
    void OnMaxDistanceReached() override;
};

/// Steers at the nearest rival ahead within sight in its height band, and flies level with it.
class HomingMissile : public Missile {
public:
    HomingMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                  float backLength, float distance, float horizontal, float speed, float maxDistance,
                  const DataProjectile& data, Powerup powerupId, float handling, float visionForward);
    void Update(float deltaTime) override;
    /// Of `vehicles`, in race order: the rival ahead within sight whose back is nearest, or absent.
    engine::Ref<Vehicle> FindTarget(const std::vector<engine::Owned<Vehicle>>& vehicles) const;
    engine::Ref<Vehicle> CurrentTarget() const { return currentTarget; }

protected:
    virtual void AdvanceHorizontal(float deltaTime);
    void Fall(float deltaTime) override;
    /// Sideways towards `to`, at most `rate` × the step, never past it.
    void SteerTowards(float to, float rate, float deltaTime);

    float handling, visionForward;
    engine::Ref<Vehicle> currentTarget;
};

/// A homing missile that trails feathers.
class ChickenMissile : public HomingMissile {
public:
    ChickenMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                   float backLength, float distance, float horizontal, float speed, float maxDistance,
                   const DataProjectile& data, Powerup powerupId, float handling, float visionForward);
    void Disappear(bool showFx) override;

private:
    engine::Ref<engine::SceneObject> fxTrail;
};

/// Flies out to its range hitting every rival it touches, then comes back along the track to its owner, who
/// catches it. Once it is more than half a lap past its owner without a catch, it vanishes.
class BoomerangMissile : public Missile {
public:
    enum class State { ADVANCING, RETURNING };

    BoomerangMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                     float backLength, float distance, float horizontal, float speed, float maxDistance,
                     const DataProjectile& data, Powerup powerupId, float handling, float visionForward);
    void Update(float deltaTime) override;
    bool OnCollidedVehicle(Vehicle& vehicle) override;
    void OnMaxDistanceReached() override;
    void Disappear(bool showFx) override;
    State CurrentState() const { return state; }

protected:
    virtual void AdvanceHorizontal(float deltaTime);
    void Fall(float deltaTime) override;

private:
    /// A whirlet takes the hit kart's power-up, if its owner would rather have it.
    void GetOpponentPowerUp(const Vehicle& vehicle);
    bool MissedItsOwner() const;

    float handling, visionForward;
    State state = State::ADVANCING;
    engine::Ref<Vehicle> currentTarget;
};

}  // namespace Zipwick
