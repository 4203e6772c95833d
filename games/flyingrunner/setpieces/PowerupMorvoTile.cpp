/*
 * Runs a drive-by in which a carried pickup is let go once the driver has found its place ahead of
 * the flyer. Entering the tile resets the timers, starts the drive and raises a request, which
 * SetPickup answers by hanging the pickup on the driver. Each update then steers by the base
 * class's path and checks whether to drop.
 */
#include "games/flyingrunner/setpieces/PowerupMorvoTile.h"

#include "frameworks/qzv/random/Random.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/collidables/Pickups.h"
#include "games/flyingrunner/player/Player.h"
#include "platform/core/Type.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr float kBarkChance = 0.3f;
constexpr float kLookbackSeconds = 1.5f;
constexpr float kShortestHoldSeconds = 0.5f;
constexpr float kDropWithin = 2;
constexpr Vec3 kCarriedAt{0, 4, -1};
constexpr float kPickupScale = 2;
}  // namespace

void PowerupMorvoTile::Describe(Type<PowerupMorvoTile>& type) {
    type.Base<DrivingTile>().Field("morvo", &PowerupMorvoTile::morvo).Field("krellan", &PowerupMorvoTile::krellan);
}

void PowerupMorvoTile::OnPlayerEnter(Player&) {
    JetvaneSoundManager::SayOnce("powerup_intro");
    if (QZV::Random::Unit() < kBarkChance) JetvaneSoundManager::PlayKrellanVO();
    animatorMorvo = morvo->GetComponentInChildren<Animator>();
    animatorMorvo->SetFloat("turn", 0);
    animatorKrellan = krellan->GetComponentInChildren<Animator>();
    LineUp(morvo->transform());
    driving = true;
    lookbackTimer = kLookbackSeconds;
    holdTimer = kShortestHoldSeconds;
    // The tile passes itself along, so that whoever answers can call SetPickup on it.
    Events().eventRequestMorvoPowerup.Raise(*this);
}

void PowerupMorvoTile::SetPickup(Pickup& given) {
    pickup = given;
    // The position and scale set next are relative to the driver, so the pickup travels along with
    // it.
    given.transform().SetParent(morvo->transform(), Keep::Local);
    given.transform().SetLocalPosition(kCarriedAt);
    given.transform().SetLocalScale(Vec3::One * kPickupScale);
    given.object().SetActive(true);
}

void PowerupMorvoTile::Update(float dt, Player& player) {
    if (lookbackTimer > 0) {
        lookbackTimer -= dt;
        // This plays once, because a timer at or below zero fails the outer test from then on.
        if (lookbackTimer <= 0) animatorKrellan->Play("idle_look_behind");
    }
    if (driving) UpdateMorvoMovement(dt, player);
}

void PowerupMorvoTile::UpdateMorvoMovement(float dt, const Player& player) {
    Transform& driver = morvo->transform();
    holdTimer -= dt;
    const float lag = Lag(driver, player);
    // The hold keeps the drop from coming at once when the driver already starts in place. A lag
    // within 2 means that it is between 13 and 17 ahead of the flyer.
    if (!pickupDropped && holdTimer <= 0 && std::abs(lag) < kDropWithin) DropPickup();

    // After the drop the driver stops chasing its place and keeps a steady speed.
    const float speed = pickupDropped ? Player::TARGET_VELOCITY : ChaseSpeed(lag);
    if (const std::optional<Vec3> direction = Drive(driver, speed * dt)) {
        look = Slerp(look, *direction, kSteering);
        driver.LookAt(driver.position() + look);
    }
}

void PowerupMorvoTile::DropPickup() {
    pickupDropped = true;
    // Without a pickup the drop still counts, and the animations still play.
    if (pickup) {
        pickup->transform().SetParent(nullptr);
        // The position is read after the pickup is detached, so it appears where it was carried
        // and not at its offset from the driver.
        pickup->ShowAt(pickup->transform().position());
    }
    animatorMorvo->Play("wheelie");
    animatorKrellan->Play("idle_look_behind");
}

}  // namespace Jetvane
