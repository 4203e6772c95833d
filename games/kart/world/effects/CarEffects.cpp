/*
 * Carries out what each effect does to its kart, through the hooks that the effect manager calls.
 * Some effects act once at the start and undo it at the end, such as the looks, the collision box
 * and the swapped input handler. Others work frame by frame in Update: hops and hovers compute a
 * height for the kart to read, trails drop hazards into the race, and the copy waits before it
 * picks a power-up. Effects reach one another by id through the kart's manager, so the id strings
 * here must match those the effects were applied with.
 */
#include "games/kart/world/effects/CarEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/session/Hud.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/hazards/EffectHazard.h"
#include "games/kart/world/powerups/PowerupManager.h"
#include "games/kart/world/presentation/ModelController.h"
#include "games/kart/world/presentation/SfxController.h"
#include "games/kart/world/presentation/VfxController.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr float kCameraBoostSeconds = 1.5f;
constexpr std::array<const char*, 3> kGasHops = {"SND_BOFFLIN_GAS_JUMP_1", "SND_BOFFLIN_GAS_JUMP_2",
                                                 "SND_BOFFLIN_GAS_JUMP_3"};

}  // namespace

void BoostEffect::OnStart() {
    CarEffect::OnStart();
    const float top = vehicle.GetMaxSpeed();
    float& speed = vehicle.currentSpeed;
    // The share of the gap is capped by maxImpulse. With a top of 20, a speed of 10, a factor of
    // 0.5 and a cap of 3, the share is 5 and the kart gains 3.
    const float gap = (top - speed) * values.impulseFactor;
    if (top > speed && values.additionalMaxSpeed > 0) {
        speed += std::min(values.maxImpulse, gap);
    } else if (top < speed && values.additionalMaxSpeed < 0) {
        // Both values are negative in a slow-down, so max picks the smaller change: a cap of -2
        // against a gap of -4 takes off 2. The configured maxImpulse therefore has to be negative
        // too.
        speed += std::max(values.maxImpulse, gap);
    }
}

void BoostEffect::Update(float) {
    // The exchange comes first in the condition, so the first Update uses up the flag on every
    // kart, and the camera, voice and animation start at most once per boost.
    if (!std::exchange(firstFrame, false) || !vehicle.isPlayer || !values.strongBoost) return;
    vehicle.StartBoostAnimation();
    const auto race = RailsGame::instance();
    if (race && race->Camera()) race->Camera()->OnSpeedBoost(kCameraBoostSeconds);
    vehicle.Sfx().PlayVO(SfxController::VOEvent::Turbo, true);
    vehicle.Sfx().SetOveraccel(true);
}

// Every boost ends the dash and the engine's higher pitch, even while a stronger one goes on.
void BoostEffect::AfterStop() {
    vehicle.EndBoostAnimation();
    vehicle.Sfx().SetOveraccel(false);
}

// The base is not called, so the record's start and loop sounds do not play for the collar.
void SuperCollarEffect::OnStart() { vehicle.Vfx().Set("FxSuperCollar"); }

void SuperChargeEffect::OnStart() {
    vehicle.Models().SetSuperCharge(true);
    vehicle.Vfx().SetSuperCharge(true);
}

void SuperChargeEffect::OnStop() {
    vehicle.Models().SetSuperCharge(false);
    vehicle.Vfx().SetSuperCharge(false);
}

void GhostFormEffect::OnStart() { vehicle.Models().SetGhostForm(true); }

void GhostFormEffect::OnStop() {
    vehicle.Vfx().Set("aniFxGhostFormOut");
    vehicle.Models().SetGhostForm(false);
}

void BofflinGasEffect::Update(float deltaTime) {
    // The parabola is 0 at 0 s, peaks at 1.2 at 0.35 s and is back at 0 at 0.7 s, since 9.795919 *
    // 0.35 * 0.35 is about 1.2. A, M, the height and the hop's time must change together.
    const auto heightAt = [](float t) { return BOUNCE_HEIGHT + M * (t + A) * (t + A); };
    if (currentTime == 0 && vehicle.IsFalling()) {
        currentHeight = heightAt(0);
        return;
    }
    currentTime += deltaTime;
    if (currentTime >= TIME_FOR_BOUNCE) {
        // The gas is looked up only at the end of a hop, so a hop under way is completed after the
        // gas has gone.
        if (!vehicle.Effects().HasEffect("BofflinGas")) {
            Finish();
        } else if (vehicle.IsFalling()) {
            // A time of exactly 0 is the waiting state: the test at the top holds the next hop
            // until the kart has landed.
            currentTime = 0;
        } else {
            // The overshoot carries into the next hop, so 0.72 s goes on from 0.02 s and the
            // rhythm does not drift with the frame rate.
            currentTime -= TIME_FOR_BOUNCE;
            vehicle.PlaySfx(kGasHops[static_cast<std::size_t>(engine::Random::Range(0, 3))]);
            vehicle.BofflinLandAnimation();
        }
    }
    currentHeight = heightAt(currentTime);
}

void LevitateEffect::Update(float deltaTime) {
    if (currentTime == 0 && vehicle.IsFalling()) return;
    currentTime += deltaTime;
    const float transition = shape.transitionTime;
    if (currentTime <= transition) {
        currentHeight = shape.levitateHeight * std::clamp(currentTime / transition, 0.f, 1.f);
    } else if (currentTime >= totalTime - transition) {
        // Sinking starts from the last bobbing height, so the kart does not jump. With a total of
        // 2 s and a transition of 0.3 s it begins at 1.7 s, and at 1.85 s half of lastHeight is
        // left. The duration must leave time to bob between the two transitions, as lastHeight is
        // set only there.
        currentHeight = lastHeight * (1 - std::clamp((transition + currentTime - totalTime) / transition, 0.f, 1.f));
    } else {
        // The sine starts at 0 when the rise ends, so the bob takes over at levitateHeight.
        currentHeight = lastHeight =
            shape.levitateHeight + shape.levitateInterval * std::sin((currentTime - transition) * shape.levitateSpeed);
    }
}

// A hit that comes after the last one, before the shield has ended, finds nothing left to take.
void LimitedShieldEffect::OnHit() {
    if (numHitsLeft <= 0) return;
    // The old count is compared, and the new one is stored before the effect is removed.
    if (numHitsLeft-- == 1) vehicle.Effects().RemoveEffect(Id());
}

void SuperCollarEffect::OnHit() {
    // Repeats the base's test, because the piece and the sound below must not follow a hit that
    // the base ignored.
    if (numHitsLeft <= 0) return;
    LimitedShieldEffect::OnHit();
    // Needs the count after the base has lowered it: three hits hide elements 2, 1 and 0. It also
    // means RemoveEffect must not destroy this object at once.
    vehicle.Vfx().HideSuperCollarElem(numHitsLeft);
    vehicle.PlaySfx("SND_SUPERCOLLAR_OUT");
}

BoostShieldEffect::BoostShieldEffect(Vehicle& vehicle, float duration, std::string id)
    : ShieldEffect(vehicle, duration, std::move(id)) {
    // Forgets a coin touched before the shield began, which would otherwise set off the boost.
    vehicle.TouchedCoin = false;
}

void BoostShieldEffect::Update(float) {
    // A coin touched during another boost is not lost: TouchedCoin stays set, and the free boost
    // comes once HasBoost turns false.
    if (!canBoost || !vehicle.TouchedCoin || vehicle.Effects().HasBoost()) return;
    vehicle.Effects().ApplyEffect("TurboBoost", Powerup::None);
    canBoost = vehicle.TouchedCoin = false;
}

Powerup CopyEffect::Best(const std::vector<Powerup>& held, const ConfigZazuvIvadad& config) {
    Powerup best = Powerup::None;
    const auto priority = [&](Powerup p) {
        return p == Powerup::None ? 0 : config.GetPowerupPriority(std::string(PowerupManager::GetName(p)));
    };
    for (const Powerup p : held) {
        const int value = static_cast<int>(p);
        // The strict comparison keeps the earlier kart on a tie: priorities 3, 5, 5 give the
        // second. A priority of 0 never beats None.
        if (value >= 1 && value <= kLastGlobalPowerup && priority(p) > priority(best)) best = p;
    }
    return static_cast<int>(best) < 2 ? Powerup::HotDog : best;
}

void CopyEffect::Update(float deltaTime) {
    // Update counts this wait itself, apart from timeRemaining, so Finish() does not bring the
    // copy forward.
    waitTime -= deltaTime;
    if (waitTime > 0) return;
    std::vector<Powerup> held;
    const auto race = RailsGame::instance();
    if (race) {
        // The copying kart's own power-up is among the candidates. Without a race the list stays
        // empty and Best gives a hot dog.
        for (const engine::Owned<Vehicle>& kart : race->Vehicles()) held.push_back(kart->Powerups().CurrentPowerup());
    }
    // The child's HUD shows the copy's glass only for the child's own copy.
    if (const auto hud = race && vehicle.isPlayer ? race->Hud() : nullptr) hud->CallCopyFx();
    vehicle.Powerups().SetPowerup(Best(held, vehicle.Config()));
}

namespace {
// RemoveEffect goes by id, so an effect that must end when the automatic drive starts needs its id
// in this list.
constexpr const char* kEndedByAutoDrive[] = {"TurboBoost",     "DriftBoost",        "AirTrickBoost",
                                             "BoostPadBoost",  "RurevarezAfterHit", "HookshotAfterHit",
                                             "SuperCharge",    "BofflinGas",        "ShrinkRayVictim",
                                             "StaffVictim",    "GraffitiVictim",    "Rurevarez",
                                             "Mirror",         "MotorOil",          "Staff",
                                             "MotorOilVictim", "DudevevIdire",      "DudevevIdireVictim",
                                             "LightningBolt",  "RodarEzudVictim",   "CorvessasCuffAfterHit",
                                             "CorvessasCuff",  "CarSiren",          "DudezIzera"};
}  // namespace

namespace {
constexpr float kPatchHalfWidth = 0.25f, kPatchBackLength = 1.5f, kPatchBehind = 0.5f;
constexpr float kPatchSeconds = 6;
constexpr float kPatchYawShift = -24;  ///< A turning kart's patch lands to the outside of its turn.
}  // namespace

void PatchTrailEffect::Update(float) {
    if (vehicle.IsFalling()) return;
    // Measured around the lap from the last patch. Distance covered in the air still counts, but 5
    // units of flight leave one patch on landing, not three.
    if (vehicle.LapDist().Distance(previousDistance, CircularFloat::Side::LEFT) < DISTANCE_BETWEEN_PATCHES) return;
    DropPatch();
    previousDistance = vehicle.Distance();
}

void PatchTrailEffect::DropPatch() {
    const auto race = RailsGame::instance();
    if (!race) return;
    ++objectCount;
    engine::Ref<engine::SceneObject> object;
    // Without the asset the hazard is still dropped, only with no object to show, hence the null
    // test at the end.
    if (const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, patch)) {
        object = engine::Clone(*original);
        object->SetName(fmt::format("{} {}", patch, objectCount));
    }
    // The shift is against the sign of the yaw: a backLength of 1 and a yaw of 12 move the patch
    // by -0.5.
    const float side = vehicle.horizontal + vehicle.backLength * vehicle.CarYaw() / kPatchYawShift;
    auto hazard = engine::MakeOwned<EffectHazard>(race->Track(), object, kPatchHalfWidth, 0, kPatchBackLength,
                                                  vehicle.Distance() - kPatchBehind, side, 0, victimEffect,
                                                  kPatchSeconds, vehicle, powerupSource);
    hazard->Platform(vehicle.Platform());
    // Taken before the move, which leaves `hazard` empty. The race must keep the object alive for
    // the ramp call that follows.
    EffectHazard& dropped = *hazard;
    race->AddTemporaryObject(std::move(hazard));
    vehicle.SetObjectInRamp(dropped);
    if (object) object->transform().Rotate({0, engine::Random::Range(0.f, 360.f), 0});
}

// Remembers the handler in place at construction, which OnStop gives back, so no other handler
// should be installed in between.
AutoDriveEffect::AutoDriveEffect(Vehicle& vehicle, float duration, std::string id)
    : CarEffect(vehicle, duration, std::move(id)), oldHandler(vehicle.InputHandler()) {}

void AutoDriveEffect::OnStart() {
    CarEffect::OnStart();
    // The kart now uses a handler that lives inside this effect, so OnStop has to run before the
    // effect is destroyed.
    vehicle.InputHandler(newHandler);
    vehicle.useCurvePush = false;
    vehicle.Vfx().Set("aniFxBoltwingIn");
    for (const char* id : kEndedByAutoDrive) vehicle.Effects().RemoveEffect(id);
}

void AutoDriveEffect::Update(float) { newHandler.SteerToCentre(vehicle.horizontal); }

void AutoDriveEffect::OnStop() {
    CarEffect::OnStop();
    vehicle.InputHandler(oldHandler);
    vehicle.useCurvePush = true;
    vehicle.Vfx().Set("aniFxBoltwingIn");
}

void CollisionChangeEffect::OnStart() {
    CarEffect::OnStart();
    vehicle.RecalculateCollision();
}

// The call passes no box, so the kart must work out its size from the effects it still has.
void CollisionChangeEffect::AfterStop() { vehicle.RecalculateCollision(); }

}  // namespace Zipwick
