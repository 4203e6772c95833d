/*
 * Flies the player's ship and settles what happens when it touches something. While racing, each
 * fixed step works out the speed, steers, moves the ship and tilts its model, in that order,
 * because the later steps use the speed found first. Triggers are sorted by name into boosts,
 * shields, bounds, the finish and obstacles. Hits and pick-ups do not move the ship; they change
 * speed terms that the next steps blend in. The brightness of the shield material is shared state:
 * it shows a hit and also times the protection that follows.
 */
#include "games/airracer/race/flight/Player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/race/EndRaceReason.h"
#include "games/airracer/race/RaceManager.h"
#include "games/airracer/race/Rings.h"
#include "games/airracer/race/flight/ShipEffects.h"
#include "games/airracer/race/hud/Joystick.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/Utils.h"
#include "games/airracer/ships/Skins.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Math.h"
#include "platform/devices/Handset.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr const char* kBrightness = "_Brightness";
// Together with the fade this sets how long obstacles are harmless after a hit: 1.5 / 0.5 = 3
// seconds of racing.
constexpr float kGlowAfterHit = 1.5f;
constexpr float kGlowFadePerSecond = 0.5f;
constexpr float kSpeedAfterHit = 0.1f;
constexpr float kHitShakeSeconds = 1;
constexpr float kHitShakeAmount = 0.7f;
constexpr float kBoostBlend = 0.05f;
constexpr float kSlideShare = 0.5f;
constexpr float kEffectScale = 5;
constexpr float kShieldEffectSeconds = 3;

enum class Touched { Boost, Shield, EndBounds, Finish, Harmless, Obstacle };

/// The first of these that is part of an object's name tells what it is.
constexpr std::pair<std::string_view, Touched> kKindsByName[] = {
    {"SpeedBoost", Touched::Boost},   {"ShieldPickup", Touched::Shield}, {"EndBounds", Touched::EndBounds},
    {"Gate", Touched::Harmless},      {"FinishLine", Touched::Finish},   {"Opponent", Touched::Harmless},
    {"TopBounds", Touched::Harmless}, {"LeftBounds", Touched::Harmless}, {"RightBounds", Touched::Harmless},
};

// Parts are tried in table order, so a name that holds both "SpeedBoost" and "Gate" is a boost. A
// name that matches nothing is an obstacle, so a new harmless trigger needs an entry or it will
// cause damage.
Touched KindOf(std::string_view name) {
    for (const auto& [part, kind] : kKindsByName) {
        if (Strings::Contains(name, part)) return kind;
    }
    return Touched::Obstacle;
}

PerLaunch<Ref<Player>> instance;

}  // namespace

void Player::Describe(engine::Type<Player>& type) {
    type.Field("raceManager", &Player::raceManager)
        .Field("playerEngineSound", &Player::playerEngineSound)
        .Field("joystick", &Player::joystick)
        .Field("allowUserControls", &Player::allowUserControls)
        .Field("levelingSpeed", &Player::levelingSpeed)
        .Field("invertYControls", &Player::invertYControls)
        .Field("bypassRings", &Player::bypassRings)
        .Field("speedMultiplier", &Player::speedMultiplier)
        .Field("cindrelModel", &Player::cindrelModel)
        .Field("qFinModel", &Player::qFinModel)
        .Field("boostParticleGO", &Player::boostParticleGO)
        .Field("sheildPickupParticleGO", &Player::sheildPickupParticleGO)
        .Field("allowedToRace", &Player::allowedToRace)
        .Field("shipSpeed", &Player::shipSpeed)
        .Field("agility", &Player::agility)
        .Field("agilitySmoothness", &Player::agilitySmoothness)
        .Field("turnDrag", &Player::turnDrag)
        .Field("damageRampUpTime", &Player::damageRampUpTime)
        .Field("damageSpeedOffset", &Player::damageSpeedOffset)
        .Field("damageSpeedOffsetMin", &Player::damageSpeedOffsetMin)
        .Field("damageSpeedOffsetMax", &Player::damageSpeedOffsetMax)
        .Field("rotationAmount", &Player::rotationAmount)
        .Field("rotationSpeed", &Player::rotationSpeed)
        .Field("rotationSmoothness", &Player::rotationSmoothness)
        .Field("speedBoostMultiplier", &Player::speedBoostMultiplier)
        .Field("speedBoostTime", &Player::speedBoostTime)
        .Field("speedShakeAmount", &Player::speedShakeAmount)
        .Field("speedParticles", &Player::speedParticles)
        .Field("shieldGained", &Player::shieldGained)
        .Method("StartRace", &Player::StartRace)
        .Method("ResetRace", &Player::ResetRace)
        .Method("EndRace", &Player::EndRace)
        .Method("ToggleYInvert", &Player::ToggleYInvert)
        .Method("TakeDamage", &Player::TakeDamage)
        .Method("ShowSmoke", &Player::ShowSmoke)
        .Method("ApplySpeedBoost", &Player::ApplySpeedBoost)
        .Method("ApplyShieldPickup", &Player::ApplyShieldPickup);
}

Ref<Player> Player::Instance() { return *instance; }

void Player::OnCreate() {
    // The first player created stays the shared one; later ones do not replace it.
    if (!*instance) *instance = this;
}

void Player::OnStart() {
    shieldGained->SetActive(false);
    ChooseModel();
    allowUserControls = true;
    ship = transform().Find("ShipHolder");
    shieldMat = ship->Find("Shield")->object().RequireComponent<Renderer>().material();
    shake = ship->object().GetComponent<ShakeTransform>();
    speedParticles->emissionEnabled = false;
    // The effects are found a frame later, so until then engineEffects is empty and smoke or boost
    // colours reach nothing.
    StartRoutine(FindEngineEffects());
    playerEngineSound->StartSound();
}

void Player::ChooseModel() {
    const bool isQFin = Progress().QFinSelected;
    // The unused model is destroyed, not hidden, so its reference must not be used after this.
    Destroy(isQFin ? cindrelModel : qFinModel);
    if (isQFin) QFinPartSkinController::SetSkinOfAll(*qFinModel, Progress().QFinSkinNum);
    (isQFin ? qFinModel : cindrelModel)->SetActive(true);
}

Routine Player::FindEngineEffects() {
    co_await NextFrame();  // The model's parts make theirs as they start.
    engineEffects = object().GetComponentsInChildren<PlayerEngineEffect>(Inactive::Include);
}

void Player::OnFixedUpdate() {
    // Until the race starts the ship neither moves nor tilts, and the glow does not fade either.
    if (!allowedToRace) return;
    const float dt = Time::Delta();
    UpdateSpeed(dt);
    // Without controls, direction keeps its last value, which goes on feeding the drag and the
    // tilt.
    if (allowUserControls) Steer(dt);
    transform().SetPosition(transform().position() + transform().forward() * actualShipSpeed * dt);
    Tilt(dt);
    // The last step may take the glow slightly below zero; the test for a hit therefore uses <= 0.
    if (shieldGlow() > 0) shieldMat->SetFloat(kBrightness, shieldGlow() - kGlowFadePerSecond * dt);
}

void Player::OnUpdate() {
    if (allowedToRace) playerEngineSound->UpdatePitch(direction.y);
}

void Player::UpdateSpeed(float dt) {
    // Recovery is linear: from 0.1 after a hit, a ramp-up time of 2 s brings back full speed in
    // 1.8 s.
    speedMultiplier = Math::Clamp01(speedMultiplier + dt / damageRampUpTime);
    // Closes 5% of the gap per step, so a boost of 100 adds 5, then 9.75, and fades out in the
    // same way after boostSpeed returns to 0.
    boostSpeedLerp = Math::Lerp(boostSpeedLerp, boostSpeed, kBoostBlend);
    // Uses the direction of the previous step, as Steer has not run yet.
    const float drag = turnDrag * (std::abs(direction.x) + std::abs(direction.y));
    // The floor applies before the damage offset. With no boost, 300 * 0.1 less a drag of 50 gives
    // -20, which becomes 0, and the offset is still added.
    actualShipSpeed = std::max(0.f, boostSpeedLerp + shipSpeed * speedMultiplier - drag) + damageSpeedOffset;
}

void Player::Steer(float dt) {
    direction = {Follow(direction.x, joystick->Horizontal(), "Horizontal"),
                 Follow(direction.y, joystick->Vertical(), "Vertical")};
    // Sideways movement grows with the forward speed: full deflection at 0.02 s, agility 0.5 and
    // speed 300 slides the ship by 1.5.
    const Vec2 slide = direction * dt * agility * actualShipSpeed * kSlideShare;
    transform().Translate({slide.x, invertYControls ? -slide.y : slide.y, 0});
}

float Player::Follow(float steering, float stick, std::string_view keyAxis) const {
    // A stick at rest hands over to the keys. With no key held the axis reads zero, so steering
    // eases back to the middle at levelingSpeed.
    if (stick == 0) return Math::Lerp(steering, Input::Axis(keyAxis), levelingSpeed);
    return Math::Lerp(steering, stick, agilitySmoothness);
}

void Player::Tilt(float dt) {
    const float k = agility * rotationSpeed * dt;
    // These are quaternion components, not angles, with w borrowed from the player's own rotation.
    // With no steering, x, y and z are zero and the model levels out.
    const Quat target{-k * direction.y * rotationAmount.x, k * direction.x * rotationAmount.y,
                      -k * direction.x * rotationAmount.z, transform().rotation().w};
    // Turns the ShipHolder child and not the player, so the tilt does not change
    // transform().forward() and with it the line of flight.
    ship->SetRotation(Lerp(ship->rotation(), target, rotationSmoothness));
}

float Player::shieldGlow() const { return shieldMat->GetFloat(kBrightness); }

void Player::OnTriggerEnter(Collider& other) {
    // Ignores whatever is touched before the start or after the end, so a finished race is not
    // ended again from here.
    if (!IsRaceInProgress()) return;
    switch (KindOf(other.name())) {
        // The routine runs on the player, so destroying the pick-up does not cut it short. The
        // pick-up goes at once and cannot be collected twice.
        case Touched::Boost: StartRoutine(ApplySpeedBoost()); return Destroy(other.object());
        case Touched::Shield:
            // Drops the speed offset left by an earlier hit.
            damageSpeedOffset = 0;
            StartRoutine(ApplyShieldPickup());
            return Destroy(other.object());
        case Touched::EndBounds: return raceManager->EndRace(EndRaceReason::MissedFinalGate);
        case Touched::Finish: LightFinishRing(other.object()); return raceManager->EndRace(EndRaceReason::Win);
        case Touched::Obstacle:
            // While the glow from the last hit remains, further obstacles do nothing, so passing
            // through several at once costs a single hit.
            if (shieldGlow() <= 0) TakeDamage();
            return;
        case Touched::Harmless: return;
    }
}

void Player::OnCollisionEnter(const Collision& collision) {
    // Water is met as a collision, not as a trigger, so the name table plays no part here.
    if (Strings::Contains(collision.object().name(), "Water")) TakeDamage();
}

void Player::TakeDamage() {
    RequireComponent<DamageEffect>().DoDamageHit();
    AudioManager::Instance().PlaySFX("crash");
    shake->ShakeFor(kHitShakeSeconds, kHitShakeAmount);
    // Starts the protection that OnTriggerEnter checks and OnFixedUpdate counts down.
    shieldMat->SetFloat(kBrightness, kGlowAfterHit);
    if (!Utils::IsKindle()) Handset::Vibrate();
    raceManager->TakeHit();
    // Read after TakeHit, so that it reflects the state after this hit.
    const bool isBare = raceManager->totalShields == 0;
    // The offset replaces the previous one and does not add to it. With shields left it is zero;
    // without, it is a whole number from damageSpeedOffsetMin up to but not including
    // damageSpeedOffsetMax.
    damageSpeedOffset = isBare ? static_cast<float>(Random::Range(damageSpeedOffsetMin, damageSpeedOffsetMax)) : 0;
    speedMultiplier = kSpeedAfterHit;
}

void Player::EndRace() {
    // With its collider off, the ship meets no more obstacles or gates after the race.
    RequireComponent<BoxCollider>().SetEnabled(false);
    playerEngineSound->StopSound();
}

void Player::ShowSmoke(bool value) {
    for (const Ref<PlayerEngineEffect>& effect : engineEffects) {
        // The list is gathered once, so an effect destroyed since then is skipped here.
        if (effect) effect->ShowSmoke(value);
    }
}

Routine Player::ApplySpeedBoost() {
    AudioManager::Instance().PlaySFX("boost");
    // Sets only the goal; UpdateSpeed eases towards it, so the ship does not jump to the new
    // speed.
    boostSpeed = speedBoostMultiplier;
    // The reference is kept across the wait so that this run removes its own copy.
    const Ref<SceneObject> effect = AttachEffect(*boostParticleGO);
    shake->ShakeFor(speedBoostTime, speedShakeAmount);
    ShowBoost(true);
    co_await Seconds(speedBoostTime);
    boostSpeed = 0;
    Destroy(effect);
    ShowBoost(false);
}

void Player::ShowBoost(bool on) {
    speedParticles->emissionEnabled = on;
    for (const Ref<PlayerEngineEffect>& effect : engineEffects) {
        // Gray is the resting colour that the end of a boost returns to.
        if (effect) effect->SetGlow(on ? Color::White : Color::Gray);
    }
}

Routine Player::ApplyShieldPickup() {
    // The shield counts from this moment; the wait below merely keeps the particles on show.
    raceManager->AddShield();
    AudioManager::Instance().PlaySFX("shields");
    shieldGained->SetActive(true);
    const Ref<SceneObject> effect = AttachEffect(*sheildPickupParticleGO);
    co_await Seconds(kShieldEffectSeconds);
    Destroy(effect);
}

SceneObject& Player::AttachEffect(const SceneObject& effect) {
    // Cloned beneath the player's transform, so the effect travels with the ship.
    SceneObject& copy = Clone(effect, transform());
    // Replaces the scale set on the prefab instead of multiplying it.
    copy.transform().SetLocalScale(Vec3::One * kEffectScale);
    return copy;
}

}  // namespace TQVarlowRacer
