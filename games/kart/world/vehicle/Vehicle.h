#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "games/kart/race/data/DataVehicle.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/world/components/FloorEffectComponent.h"
#include "games/kart/world/components/MagicalTokenComponent.h"
#include "games/kart/world/components/TurboComponent.h"
#include "games/kart/world/powerups/PowerupManager.h"
#include "games/kart/world/track/HazardFloor.h"
#include "games/kart/world/track/RailAgent.h"

namespace Zipwick {

class CharAnimController;
class ConfigZazuvIvadad;
class EffectManager;
class FxMagnetCoin;
class HitboxInteractable;
class IVehicleInput;
class ModelController;
class SfxController;
class VfxController;

/// One racer on the track, the child's kart or a computer's. The rail agent moves it; the kart adds its stats and
/// upgrades, steering and drifting, crashes against other karts and the road's edges, its laps and race distance,
/// and the pose of its model's parts. Its car effects change its speeds and handling; coins fill its turbo meter;
/// it holds a power-up from the boxes. Its model, effect and sound controllers show and sound all of that.
///
///     Vehicle kart(track, config, *sceneObject, input, *data, true, upgrades);
///     kart.Init();              // on the grid
///     kart.Update(deltaTime);   // seconds; calls the race's `OnLapComplete` at the finish line
///
/// The race owns it; the input, the configuration, the record, the upgrades and the track outlive it.
class Vehicle final : public RailAgent {
public:
    static constexpr float CAR_NORMAL_YAW = 12;
    static constexpr float CAR_YAW_BASE_TIME = 0.07f;
    static constexpr float KART_RAMP_PITCH_TIME = 0.125f;
    static constexpr float KART_DRIFT_YAW_MULTIPLIER = 2.8f;
    static constexpr float BIKE_RAMP_PITCH_TIME = 0.125f;
    static constexpr float BIKE_DRIFT_YAW_MULTIPLIER = 4;
    static constexpr float MIN_Y_SPEED_TO_BOUNCE = 9;
    static constexpr float WHEEL_MAX_YAW = 25;
    static constexpr float WHEEL_YAW_SPEED = 357.1428527832031f;
    static constexpr float WHEEL_PITCH_SPEED = 0.4f;

    enum class DriftState { NONE, DRIFT, AFTER_DRIFT };

    /// Orders karts furthest along first.
    struct Comparer {
        bool operator()(const Vehicle* x, const Vehicle* y) const;
    };

    Vehicle(Track& track, const ConfigZazuvIvadad& config, engine::SceneObject& sceneObject, IVehicleInput& input,
            const DataVehicle& data, bool isPlayer, const UpgradeData& upgradeData);
    ~Vehicle() override;

    /// Also a new sound controller; the child's kart hears the race.
    void Init() override;
    /// Places the kart and its model's parts where it stands.
    void RefreshVisuals(float deltaTime) override;
    /// Clears crashes, drifts and tricks; unless warped, the kart is also back before its first lap.
    void ResetState(bool viaWarp);
    void Update(float deltaTime) override;

    float GetMaxSpeed() const override;
    float GetAccel() const override;
    float GetHandling() const;
    float GetSlipFactor() const;

    bool StartCollision(RailAgent& agent) override;
    const Rectangle* RectToAvoid(float distanceFront, float distanceBack, float speed, float timeDelay) override;

    void SetCrashPushSpeed(float pushSpeed, bool toTheRight);
    /// One of the three knocks, at a world position: quieter for a computer's kart.
    void PlayCrashSfx(engine::Vec3 position) const;
    /// The race's pause: animators, resident effects and the sound controller hold still.
    void Paused(bool value);
    bool SteppingOnMud() const { return floorEffectComp.IsActiveEffect(HazardFloor::PathType::Mud); }
    bool SteppingOnIce() const { return floorEffectComp.IsActiveEffect(HazardFloor::PathType::Ice); }
    FloorEffectComponent<HazardFloor::PathType>& FloorEffects() { return floorEffectComp; }
    /// The kart waiting to start; the sparks of a turbo fired on the grid stop when it no longer is.
    void CarStartAnimation(bool value);
    /// The driver's fidget, as the intro presents it.
    void IntroIdleAnimation();
    /// The driver's dash while a boost runs.
    void StartBoostAnimation();
    void EndBoostAnimation();
    void BofflinLandAnimation();
    /// The driver's tumble as the shrink ray hits.
    void ShrinkRayAnimation();
    /// Where what the kart drops lands: `behind` its back, or at the start of the drop zone that it is in.
    float DropDistance(float behind) const;
    /// A wall on the road puts the kart at `newHorizontal`, pushed to the right or the left; a shield rides it out.
    void CollideWithWallObj(float newHorizontal, bool toTheRight);
    void SetCrashPushDistance(float pushDistance, bool toTheRight);
    void SetCrashPushDistanceNoCurve(float pushDistance, bool toTheRight);
    bool Crashing() const { return crashPushSpeed > 0; }

    void StartDrifting(bool right);
    void EndDrift(bool boost);
    void CancelDrift();
    bool HasDrift1Fx() const;
    bool HasDrift2Fx() const;

    /// Near the end of a ramp, or a moment after leaving one, while no trick or tumble runs.
    bool IsInAirtrickWindow() const;
    /// A spin to a random side in the air, which pays a boost at the landing.
    void DoAirTrick();
    bool AirTrickActive() const { return airTrickActive; }
    /// How far the trick's spin has come, 0 to 1; 0 without one.
    float AirTrickProgress() const;
    /// The body's turn in degrees `progress` (0 to 1) through a trick to the right; it ends on a full turn.
    static float AirTrickYaw(float progress);

    /// Completed laps, minus the race distance from the finish line: negative before the first crossing.
    float TotalRaceDistance() const;
    /// A coin taken: it counts, and fills the turbo meter; twice under the magical aura.
    void OnGetCoin();
    /// A magical secret taken: a token, and coins; a full set of the child's readies the aura and pays more coins.
    void OnGetMagicalSecret();
    bool GetIsMagicalAuraIsReadyActivated() const { return magicalTokenComp.isMagicalAuraActivated; }
    void StartMagicalAura() { isMagicalAuraActivate = true; }
    bool GetIsMagicalAuraActivate() const { return isMagicalAuraActivate; }
    void SetDiscoSpotLight(bool state) { isDiscoSpoteLightActivate = state; }
    bool GetIsDiscoSpotLightActivate() const { return isDiscoSpoteLightActivate; }
    int MagicalTokens() const { return totalMagicalTokens; }
    bool IsTurboFull() const { return turboComp.IsFull(); }
    /// Fires the turbo boost when the meter is full.
    void UseTurbo();
    void EmptyTurbo();
    void FillTurbo();
    const TurboComponent& Turbo() const { return turboComp; }
    const DataVehicleCommon& Common() const { return common; }
    const ConfigZazuvIvadad& Config() const { return config; }
    bool TouchedCoin = false;
    /// Inside a cinematic jump: no power-up use, and only the effects that say so take hold.
    bool InCinematicJump = false;

    /// The held power-up, after the throw's short delay; the child's power-up button calls it.
    void ActivatePowerup();
    /// At once, also for computers.
    void UsePowerup(float deltaTime);
    /// The turbo or power-up that the input asks for.
    void ReceiveActionInput();
    /// Throws the held power-up's missile along the track.
    void ShootMissile(Powerup powerupId, float deltaTime);
    /// Puts `powerupAsset` of the common assets (empty for none) in the driver's hand.
    void RefreshPowerup(std::string_view powerupAsset, std::string_view disappearFx, int spellbookCharges);
    /// Swings the hook of the held hookshot, if it has one.
    void AnimateHookshot();
    /// Where a hook's or tongue's rope starts: the driver's hook anchor, or the kart's middle without one.
    engine::Vec3 HookshotEnd() const;
    /// The same as lengths along the right, up and forward axes of `relativeY`.
    void GetHookshotEnd(float& horizontal, float& vertical, float& distance) const;
    /// The tongue is back: the driver holds the power-up's object again.
    void TongueEnd();
    /// The dangerous power-up that this kart carries as an effect, or `None`.
    Powerup GetDangerPowerup() const;
    /// The mirror shield's hit effect at `at` below `relativeY`, at most every half second, while the mirror is up.
    void PlayMirrorHitVfx(engine::Vec3 at);
    CharAnimController& CharAnim() const { return *characterAnimator; }
    /// A coin that a magnet pulls in; the kart flies it to itself each frame and counts it on arrival.
    void AddMagnetCoinFx(std::unique_ptr<FxMagnetCoin> coin);
    /// This kart's power-up put `victim` in trouble.
    void OnHitPowerup(Powerup powerup, Vehicle& victim);
    /// This kart's shield kept `attacker`'s power-up off.
    void OnEvadedPowerup(Powerup powerup, const Vehicle& attacker);
    /// The collision box from the active effects: the first that replaces it, else the first that scales it.
    void RecalculateCollision();
    EffectManager& Effects() const { return *effectManager; }
    bool IsInvisible() const;
    /// Carried by the hitbox effects, which add and remove them.
    std::vector<engine::Ref<HitboxInteractable>>& Hitboxes() { return hitboxes; }
    /// True when the kart really starts to tumble: not already, not shielded (a limited shield loses a hit), not in
    /// a cinematic jump.
    bool Tumble();
    bool Tumbling() const { return tumbling; }
    PowerupController& Powerups() { return powerupController; }
    const PowerupController& Powerups() const { return powerupController; }

    /// Sounds from the kart's place on the track, on its pool of sources.
    void PlaySfx(std::string_view id, float volume = 1, bool loops = false) const;
    void StopSfx(std::string_view id) const;
    bool IsPlayingSfx(std::string_view id) const;
    engine::Ref<Pavo::MultiAudioSource> AudioSource() const { return audioSource; }
    ModelController& Models() const { return *modelController; }
    VfxController& Vfx() const { return *vfxController; }
    SfxController& Sfx() const { return *sfxController; }

    float SignedCurvePushSpeed() const { return curvePushRemaining > 0 ? curvePushSpeed * curvePushSign : 0; }
    int Lap() const { return lap; }
    int RacePos = 0;
    float MoonTwist = 0;      ///< Extra roll of the body in degrees, that a twisting stretch of track gives.
    float TrembleHeight = 0;  ///< How far the mud shakes the kart up or down now.

    const DataVehicle& Data() const { return data; }
    const UpgradeData& Upgrades() const { return upgradeData; }
    IVehicleInput& InputHandler() const { return *inputHandler; }
    /// Hands the controls to another source, which must outlive its turn.
    void InputHandler(IVehicleInput& input) { inputHandler = &input; }
    float HorizontalInput() const { return horizontalInput; }
    float CarYaw() const { return carYaw; }

    float handling = 0, durability = 0;
    int series = 0;
    const bool isPlayer;
    float aiAccelFactor = 1, aiSpeedFactor = 1, aiHandlingFactor = 1, aiSlipFactor = 1;
    float aiLapSpeedMultiplier = 1;
    int nextAiLapIndex = 0;
    int totalCoins = 0;
    int totalMagicalTokens = 0;
    const int coinsByMagicalTokens = 3;  ///< Coins and turbo charge a magical secret gives.
    const int numPsDiamonts = 10;        ///< Coins that a full set of tokens pays.
    engine::Ref<engine::SceneObject> mainModel, relativeX, relativeY, car, carCenter, shadow, shadowCenter;
    engine::Ref<engine::SceneObject> mainShadow, boltwing,
        boltwingShadow;  ///< The boltwing's model, shown while it flies.
    const float BaseHalfWidth, BaseFrontLength, BaseBackLength;

protected:
    void PreVisualsUpdate(float deltaTime) override;
    void HorizontalPushes(float deltaTime, float travelledDistance, float curvePushDistance) override;
    void OnLapComplete() override;
    void ModifyVertical(float value) override;
    void OnGlidingChange(bool gliding) override;
    void OnJumpExit(bool nerfTumbling) override;
    void OnCollideFloor(float hitSpeed) override;

private:
    void CollideWithWalls();
    /// The two knocks of a wall on the kart's `side` (+1 right, -1 left), and its sound.
    void ShowWallHit(float side);
    /// The knock's effect under `relativeY` at the hit point (sideways, along the track) of the kart's middle.
    void ShowHit(engine::Vec3 hitPoint);
    /// The hit point in the world, where its sound plays.
    engine::Vec3 HitPosition(engine::Vec3 hitPoint) const;
    void Crash(Vehicle& other, int side, engine::Vec3 hitPoint);
    void ShrunkCrash(Vehicle& other, engine::Vec3 hitPoint);
    void CountDownCrashInvincibility(float deltaTime);
    bool IsInvincibleAgainst(const Vehicle& other) const;
    void UpdateDriftTrigger();
    float DriftYawFactor() const;
    void RefreshWheelVisuals(float deltaTime, float input);
    /// The boltwing's model and shadow in place of the kart's own while it runs.
    void ShowBoltwing(bool shown);
    void StopScreech();
    /// The held object, out of the driver's hand and on its own; a new copy of the power-up's when the hand is empty.
    engine::Ref<engine::SceneObject> TakeHeldObject(Powerup powerup);
    /// A new hook or tongue at the held launcher, turned as the kart.
    engine::Ref<engine::SceneObject> LaunchOnARope(Powerup powerup);
    void DropGumball();
    void DropBomb(Powerup bomb);
    /// For the kart that the camera follows: the HUD's warning of the nearest power-up on its way, and its alarm.
    void WarnOfIncomingPowerups();

    const ConfigZazuvIvadad& config;
    const DataVehicle& data;
    const UpgradeData upgradeData;
    IVehicleInput* inputHandler;  ///< Never null.
    int lap = -1;
    float horizontalInput = 0, carYaw = 0;
    float driftYawMultiplier;
    float crashPushSpeed = 0, crashPushDeaccel = 0, crashPushSign = 1;
    float timeHoldingTurn = 0, turningDirection = 0;
    DriftState drifting = DriftState::NONE;
    float driftTimer = 0, afterDriftStartYawMultiplier = 1;
    float afterRampTimerForAirtrick = 0;  ///< Seconds left in which a trick may still start after a ramp.
    bool airTrickActive = false;
    float airTrickTimer = 0;
    bool airTrickRight = false;
    bool airTrickBoost = false;  ///< From the trick's start to the next landing, which pays it.
    std::vector<std::pair<engine::Ref<Vehicle>, float>> crashInvincibility;  ///< Seconds left, by the other kart.
    std::vector<engine::Ref<engine::SceneObject>> frontWheels, backWheels;
    float wheelYaw = 0, wheelPitch = 0;
    TurboComponent turboComp{*this};
    MagicalTokenComponent magicalTokenComp{*this};
    bool isMagicalAuraActivate = false, isDiscoSpoteLightActivate = false;
    std::unique_ptr<EffectManager> effectManager;
    std::vector<engine::Ref<HitboxInteractable>> hitboxes;
    bool tumbling = false;
    float tumbleTimer = 0;
    PowerupController powerupController{*this};
    float powerupUseTimer = 0;
    float mirrorVfxTimer = 0;
    std::unique_ptr<CharAnimController> characterAnimator;
    FloorEffectComponent<HazardFloor::PathType> floorEffectComp;
    float mudTime = 0;
    std::unique_ptr<ModelController> modelController;
    std::unique_ptr<VfxController> vfxController;
    std::unique_ptr<SfxController> sfxController;
};

}  // namespace Zipwick
