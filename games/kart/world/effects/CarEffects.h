#pragma once

#include <string>
#include <vector>

#include "games/kart/race/data/DataTuning.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/world/effects/CarEffect.h"
#include "games/kart/world/powerups/Powerup.h"

namespace Zipwick {

class ConfigZazuvIvadad;

/// A change of top speed (a slow-down when negative), acceleration and handling. When it starts, part of the gap to
/// the new top speed is given at once; a strong boost on the child's kart also widens the camera's view.
class BoostEffect final : public CarEffect {
public:
    struct Values {
        float additionalMaxSpeed = 0, additionalAccel = 0, impulseFactor = 0, maxImpulse = 0, additionalHandling = 0;
        bool strongBoost = false;
    };

    BoostEffect(Vehicle& vehicle, float duration, std::string id, const Values& values)
        : CarEffect(vehicle, duration, std::move(id)), values(values) {}

    void OnStart() override;
    void Update(float deltaTime) override;
    void AfterStop() override;

    float AdditionalMaxSpeed() const { return values.additionalMaxSpeed; }
    float AdditionalAccel() const { return values.additionalAccel; }
    float AdditionalHandling() const { return values.additionalHandling; }
    bool StrongBoost() const { return values.strongBoost; }

private:
    const Values values;
    bool firstFrame = true;
};

/// The gas cloud's hops: a parabola 1.2 high, 0.7 s long, again and again while the gas lasts. It waits for a
/// falling kart to land before each hop.
class BofflinGasEffect final : public CarEffect {
public:
    static constexpr float TIME_FOR_BOUNCE = 0.7f;
    static constexpr float BOUNCE_HEIGHT = 1.2f;
    static constexpr float A = -0.35f;
    static constexpr float M = -9.795919f;

    using CarEffect::CarEffect;

    void Update(float deltaTime) override;
    void Reset() { currentHeight = currentTime = 0; }
    float CurrentHeight() const { return currentHeight; }

private:
    float currentHeight = 0, currentTime = 0;
};

/// How a hover rises, bobs and sinks: seconds, track units and radians a second.
struct LevitateShape {
    float transitionTime = 0.3f, levitateHeight = 0.2f, levitateInterval = 0.05f, levitateSpeed = 6.2831855f;
};

/// A hover: it rises over its first `transitionTime`, bobs, and sinks back over its last.
class LevitateEffect : public CarEffect {
public:
    using Shape = LevitateShape;

    LevitateEffect(Vehicle& vehicle, float duration, std::string id, const Shape& shape = {})
        : CarEffect(vehicle, duration, std::move(id)), shape(shape), totalTime(duration) {}

    void Update(float deltaTime) override;
    void Reset() { currentHeight = currentTime = 0; }
    float CurrentHeight() const { return currentHeight; }

private:
    const Shape shape;
    const float totalTime;
    float currentHeight = 0, currentTime = 0, lastHeight = 0;
};

/// The low, quick hover of a gliding kart.
class GlidingEffect final : public LevitateEffect {
public:
    static constexpr const char* kId = "Gliding";

    GlidingEffect(Vehicle& vehicle, float duration)
        : LevitateEffect(vehicle, duration, kId,
                         {.transitionTime = 0.3f,
                          .levitateHeight = 0.075f,
                          .levitateInterval = 0.075f,
                          .levitateSpeed = 7.853982f}) {}
};

/// Hits do not tumble the kart while it lasts.
class ShieldEffect : public CarEffect {
public:
    using CarEffect::CarEffect;
};

/// A shield that ends after a number of hits.
class LimitedShieldEffect : public ShieldEffect {
public:
    LimitedShieldEffect(Vehicle& vehicle, float duration, std::string id, int numHits)
        : ShieldEffect(vehicle, duration, std::move(id)), numHitsLeft(numHits) {}

    /// The shield took a hit: the last one ends every effect of its id.
    virtual void OnHit();
    int HitsLeft() const { return numHitsLeft; }

protected:
    int numHitsLeft;
};

/// The collar that takes three hits; each hit sounds as one of its pieces falls away.
class SuperCollarEffect final : public LimitedShieldEffect {
public:
    using LimitedShieldEffect::LimitedShieldEffect;

    void OnStart() override;
    void OnHit() override;
};

/// The super charge's look: the super-charged body or paint, and its trails. It makes no sound of its own.
class SuperChargeEffect final : public CarEffect {
public:
    using CarEffect::CarEffect;

    void OnStart() override;
    void OnStop() override;
};

/// The ghost form's see-through materials, and a puff as it ends. It makes no sound of its own.
class GhostFormEffect final : public CarEffect {
public:
    using CarEffect::CarEffect;

    void OnStart() override;
    void OnStop() override;
};

/// A shield whose first coin gives a free turbo boost.
class BoostShieldEffect final : public ShieldEffect {
public:
    BoostShieldEffect(Vehicle& vehicle, float duration, std::string id);

    void Update(float deltaTime) override;

private:
    bool canBoost = true;
};

/// Waits, then copies the best shared power-up that any kart of the race holds (by the configuration's priority,
/// the earlier kart on a tie), or a hot dog when none holds one.
class CopyEffect final : public CarEffect {
public:
    CopyEffect(Vehicle& vehicle, float duration, std::string id)
        : CarEffect(vehicle, duration, std::move(id)), waitTime(duration) {}

    void Update(float deltaTime) override;
    /// The power-up to copy from these holdings, in race order.
    static Powerup Best(const std::vector<Powerup>& held, const ConfigZazuvIvadad& config);

private:
    float waitTime;
};

/// Leaves a trail of patches behind its kart, one every `DISTANCE_BETWEEN_PATCHES` driven on the ground; each is a
/// hazard of the race for six seconds that gives the karts behind its victim's effect.
class PatchTrailEffect : public CarEffect {
public:
    static constexpr float DISTANCE_BETWEEN_PATCHES = 1.4f;

    void Update(float deltaTime) override;

protected:
    /// `patch`: the common asset of one patch, also its objects' name; `victimEffect`: what a patch gives.
    PatchTrailEffect(Vehicle& vehicle, float duration, std::string id, Powerup powerupSource, std::string patch,
                     std::string victimEffect)
        : CarEffect(vehicle, duration, std::move(id)),
          powerupSource(powerupSource),
          patch(std::move(patch)),
          victimEffect(std::move(victimEffect)) {}

private:
    void DropPatch();

    const Powerup powerupSource;
    const std::string patch, victimEffect;
    float previousDistance = 0;  ///< The lap distance of the last patch; the first comes 1.4 into the lap.
    int objectCount = 0;
};

/// The motor oil's slippery trail.
class MotorOilEffect final : public PatchTrailEffect {
public:
    MotorOilEffect(Vehicle& vehicle, float duration, std::string id, Powerup powerupSource)
        : PatchTrailEffect(vehicle, duration, std::move(id), powerupSource, "Oil", "MotorOilVictim") {}
};

/// The rainbow trail.
class DudevevIdireEffect final : public PatchTrailEffect {
public:
    DudevevIdireEffect(Vehicle& vehicle, float duration, std::string id, Powerup powerupSource)
        : PatchTrailEffect(vehicle, duration, std::move(id), powerupSource, "Rainbow", "DudevevIdireVictim") {}
};

/// Drives the kart by itself back to the middle of the road, with no bend pushing it, and ends what would fight it.
class AutoDriveEffect final : public CarEffect {
public:
    AutoDriveEffect(Vehicle& vehicle, float duration, std::string id);

    void OnStart() override;
    void Update(float deltaTime) override;
    void OnStop() override;

private:
    AutoDriveInput newHandler;
    IVehicleInput& oldHandler;
};

/// Slower steering: the kart takes `SlipFactor` times as long to reach full yaw.
class SlipEffect final : public CarEffect {
public:
    SlipEffect(Vehicle& vehicle, float duration, std::string id, float slipFactor)
        : CarEffect(vehicle, duration, std::move(id)), slipFactor(slipFactor) {}

    float SlipFactor() const { return slipFactor; }

private:
    const float slipFactor;
};

/// Another collision box, or the kart's own scaled, while it lasts.
class CollisionChangeEffect final : public CarEffect {
public:
    struct Box {
        float halfWidth = 0, frontLength = 0, backLength = 0;
    };

    CollisionChangeEffect(Vehicle& vehicle, float duration, std::string id, const Box& box, CollisionChange type)
        : CarEffect(vehicle, duration, std::move(id)), box(box), type(type) {}

    void OnStart() override;
    void AfterStop() override;

    CollisionChange CollisionType() const { return type; }
    const Box& Values() const { return box; }

private:
    const Box box;
    const CollisionChange type;
};

}  // namespace Zipwick
