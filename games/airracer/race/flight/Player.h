#pragma once

#include <string_view>
#include <vector>

#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

class Joystick;
class PlayerEngineEffect;
class PlayerEngineSound;
class RaceManager;
class ShakeTransform;

/// The player's ship. It always flies forward; the stick slides it sideways, up and down, and hits slow it.
/// It tells what it touches by name: "SpeedBoost", "ShieldPickup", "FinishLine"; a trigger that it does not know hurts.
class Player final : public engine::Component {
public:
    static void Describe(engine::Type<Player>& type);

    static engine::Ref<Player> Instance();

    float ActualShipSpeed() const { return actualShipSpeed; }
    void StartRace() { allowedToRace = true; }
    void ResetRace() { allowedToRace = false; }
    /// The ship flies on, but touches nothing more.
    void EndRace();
    void ToggleYInvert() { invertYControls = !invertYControls; }
    void TakeDamage();
    void ShowSmoke(bool value);
    engine::Routine ApplySpeedBoost();
    engine::Routine ApplyShieldPickup();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<RaceManager> raceManager;
    engine::Ref<PlayerEngineSound> playerEngineSound;
    engine::Ref<Joystick> joystick;
    bool allowUserControls = false;
    float levelingSpeed = 0.01f;  ///< The share of the steering that fades in each step without input.
    bool invertYControls = false;
    bool bypassRings = false;   ///< No ring counts as missed.
    float speedMultiplier = 1;  ///< The share of `shipSpeed`: a hit drops it, and it climbs back.
    engine::Ref<engine::SceneObject> cindrelModel, qFinModel;
    engine::Ref<engine::SceneObject> boostParticleGO, sheildPickupParticleGO;
    bool allowedToRace = false;

    float shipSpeed = 5;
    float agility = 1;
    float agilitySmoothness = 1;  ///< The share of the way to the stick that the steering goes in each step.
    float turnDrag = 10;          ///< The speed lost to a full turn.
    float damageRampUpTime = 0.5f;
    float damageSpeedOffset = 0;  ///< Slows a ship that has no shield left.
    int damageSpeedOffsetMin = -3, damageSpeedOffsetMax = 0;

    engine::Vec3 rotationAmount;
    float rotationSpeed = 0.5f, rotationSmoothness = 0.1f;

    float speedBoostMultiplier = 1.1f;  ///< The speed that a boost adds.
    float speedBoostTime = 3, speedShakeAmount = 0;
    engine::Ref<engine::ParticleSystem> speedParticles;
    engine::Ref<engine::SceneObject> shieldGained;

    float boostSpeed = 0;
    engine::Vec2 direction;  ///< The smoothed steering, from -1 to 1.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void ChooseModel();
    engine::Routine FindEngineEffects();
    void UpdateSpeed(float dt);
    void Steer(float dt);
    float Follow(float steering, float stick, std::string_view keyAxis) const;
    void Tilt(float dt);
    float shieldGlow() const;  ///< Above 0 while obstacles do no harm.
    void ShowBoost(bool on);
    engine::SceneObject& AttachEffect(const engine::SceneObject& effect);

    float actualShipSpeed = 0;
    float boostSpeedLerp = 0;
    engine::Ref<engine::Transform> ship;  ///< The child "ShipHolder", which tilts and shakes.
    engine::Ref<ShakeTransform> shake;
    engine::Ref<engine::Material> shieldMat;
    std::vector<engine::Ref<PlayerEngineEffect>> engineEffects;
};

}  // namespace TQVarlowRacer
