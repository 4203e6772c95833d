/*
 * Gives each kind of missile its way of steering, of meeting a wall and of ending. Straight
 * missiles and chew toys turn into zigzags at their first wall, and the chew toy leaves a hazard
 * on the road when its range ends. Homing missiles look for a kart ahead on each frame in which
 * they have none and close in on its side and height. The boomerang turns round at the end of its
 * range, steers for its owner and lives until it is caught or has passed by.
 */
#include "games/kart/world/missiles/Missiles.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/data/DataTuning.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/hazards/DelayedHazards.h"
#include "games/kart/world/track/Zones.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using Side = CircularFloat::Side;

constexpr float kStraightCurvePush = 2;
constexpr float kChewToyCurvePush = 1.5f;
constexpr float kBoomerangCurvePush = 1.5f;
constexpr float kCentringShare = 0.5f;  ///< Of the steering rate, for a homing missile without a target.
constexpr float kChewToySize = 0.6f;
constexpr float kChewToyDropBehind = 0.625f;
constexpr float kTrailAfterlife = 1.5f;  ///< Seconds that a released trail's particles live on.
constexpr std::string_view kHotDogWallSounds[] = {Global::SND_OBJ_HOT_DOG_WALL_1, Global::SND_OBJ_HOT_DOG_WALL_2,
                                                  Global::SND_OBJ_HOT_DOG_WALL_3};

/// The zigzag that takes over from `missile` at a wall.
template <class Zigzag>
engine::Owned<Missile> ZigzagAfterWall(Missile& missile, engine::Ref<engine::SceneObject> object, bool right) {
    // The successor gets only the range that is left, 150 - 60 = 90 for instance, so a bounce does
    // not lengthen the flight. The sideways sign points away from the wall: negative after one on
    // the right.
    return engine::MakeOwned<Zigzag>(missile.Owner(), object, missile.halfWidth, missile.frontLength,
                                     missile.backLength, missile.Distance(), missile.horizontal,
                                     missile.CurrentSpeed() * ZigzagMissile::kSpeedAfterWall,
                                     missile.MaxDistance() - missile.TotalDistance(), missile.Data(),
                                     missile.PowerupId(), right ? -ZigzagMissile::kSideways : ZigzagMissile::kSideways);
}

/// Leaves a chew toy on the road where `missile` ends, thrown from its pose.
void DropChewToy(Missile& missile, bool keepScale) {
    const auto race = RailsGame::instance();
    const auto toy = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "ZuriDid");
    // Without a race, the toy's asset or the missile's object, nothing is left on the road.
    if (!race || !toy || !missile.sceneObject) return;
    const engine::Transform& from = missile.sceneObject->transform();
    // The pose is copied before the clone is made and placed; `Init` below gets the same values as
    // the start of the throw.
    const engine::Vec3 position = from.position();
    const engine::Quat rotation = from.rotation();
    engine::SceneObject& object = engine::Clone(*toy);
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
    if (keepScale) object.transform().SetLocalScale(from.localScale());
    object.SetActive(true);
    const auto* zone = dynamic_cast<const DropBeforeZone*>(missile.dropBeforeZone.Get());
    // In a drop-before zone the zone sets the place. Elsewhere the toy lies just behind the
    // missile: at 100 with a back length of 0.5 it goes to 100 - 0.5 - 0.625 = 98.875.
    const float dropAt = zone ? zone->DropDist() : missile.Distance() - missile.backLength - kChewToyDropBehind;
    auto hazard = engine::MakeOwned<ZuriDidHazard>(missile.GetTrack(), object, kChewToySize, kChewToySize, kChewToySize,
                                                   dropAt, missile.horizontal, missile.Owner());
    hazard->Platform(missile.Platform());
    // The toy starts with the missile's platform, but its place lies elsewhere on the track, so a
    // platform that it does not touch there is dropped again.
    if (hazard->Platform() && !hazard->CollidesWith(*hazard->Platform())) hazard->Platform(nullptr);
    // The reference is taken before the move, which empties `hazard`; the object itself lives on
    // with the race.
    ZuriDidHazard& dropped = *hazard;
    race->AddTemporaryObject(std::move(hazard));
    missile.SetObjectInRamp(dropped);
    dropped.Init(position, rotation);
}

}  // namespace

// Straight flight.

StraightMissile::StraightMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                                 float frontLength, float backLength, float distance, float horizontal, float speed,
                                 float maxDistance, const DataProjectile& data, Powerup powerupId)
    : Missile(owner, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, speed, maxDistance, data,
              powerupId) {
    useCurvePush = true;
    curvePushFactor = kStraightCurvePush;
}

void StraightMissile::OnCollidedWall(bool right) {
    // The arguments are read from this missile before `HandOver` clears its scene object and
    // deletes it.
    HandOver(ZigzagAfterWall<ZigzagMissile>(*this, sceneObject, right));
}

ZigzagMissile::ZigzagMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                             float frontLength, float backLength, float distance, float horizontal, float speed,
                             float maxDistance, const DataProjectile& data, Powerup powerupId, float horizontalSpeed)
    : StraightMissile(owner, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, speed, maxDistance,
                      data, powerupId),
      horizontalSpeed(horizontalSpeed) {
    // The base constructor has just switched this on; this body runs after it and so has the last
    // word.
    useCurvePush = false;
}

void ZigzagMissile::HorizontalPushes(float deltaTime, float travelledDistance, float curvePushDistance) {
    RailAgent::HorizontalPushes(deltaTime, travelledDistance, curvePushDistance);
    // Scaled by the way travelled and not by time, so the path keeps its angle at any speed: a
    // value of 0.5 over 2 units moves it 1 to the side.
    horizontal += horizontalSpeed * travelledDistance;
}

void ZigzagMissile::OnCollidedWall(bool /*right*/) {
    // Replaces the handover of the straight missile: the same missile flies on and merely changes
    // sides, however many walls it meets.
    horizontalSpeed = -horizontalSpeed;
    if (data.projectileId == "HotDog")
        PlayAtMissile(kHotDogWallSounds[static_cast<std::size_t>(Pavo::Common::RandomInt(0, 2))]);
}

// The chew toy.

ZuriDidMissile::ZuriDidMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                               float frontLength, float backLength, float distance, float horizontal, float speed,
                               float maxDistance, const DataProjectile& data, Powerup powerupId)
    : Missile(owner, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, speed, maxDistance, data,
              powerupId) {
    useCurvePush = true;
    curvePushFactor = kChewToyCurvePush;
}

void ZuriDidMissile::OnCollidedWall(bool right) {
    // Hands over to the chew toy's own zigzag, so that a toy is still dropped at the end of the
    // range after a bounce.
    HandOver(ZigzagAfterWall<ZuriDidZigZagMissile>(*this, sceneObject, right));
}

void ZuriDidMissile::OnMaxDistanceReached() {
    // The toy is dropped first, since it takes its pose, platform and distance from the missile
    // that `Disappear` then deletes.
    DropChewToy(*this, false);
    Disappear(true);
}

void ZuriDidZigZagMissile::OnMaxDistanceReached() {
    // Keeps the scale of the zigzag's object, where the version above leaves the clone's own.
    DropChewToy(*this, true);
    Disappear(true);
}

// Homing.

HomingMissile::HomingMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                             float frontLength, float backLength, float distance, float horizontal, float speed,
                             float maxDistance, const DataProjectile& data, Powerup powerupId, float handling,
                             float visionForward)
    : Missile(owner, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, speed, maxDistance, data,
              powerupId),
      handling(handling),
      visionForward(visionForward) {
    useCurvePush = false;
}

void HomingMissile::Update(float deltaTime) {
    // Steers before the move, so that the rail move already works with this frame's target and
    // side.
    AdvanceHorizontal(deltaTime);
    Missile::Update(deltaTime);
}

// Picks the nearest kart ahead that is visible, not tumbling and in the same height section of the
// track. Distances are measured forwards only, so on a lap of 200 a kart 10 behind counts as about
// 190 ahead and normally falls outside the vision.
engine::Ref<Vehicle> HomingMissile::FindTarget(const std::vector<engine::Owned<Vehicle>>& vehicles) const {
    const int band = rails.GetYSection(PlatformVertical());
    engine::Ref<Vehicle> best;
    float bestGap = visionForward;
    bool found = false;
    for (const engine::Owned<Vehicle>& vehicle : vehicles) {
        if (vehicle.Get() == &owner || vehicle->IsInvisible()) continue;
        const float gap = LapDist().Distance(vehicle->LapBack(), Side::RIGHT) - frontLength;
        // `found` lets the first kart in even when its gap equals the vision exactly; after that a
        // kart must be strictly nearer, so equal gaps keep the earlier one.
        if (gap > visionForward || (found && gap >= bestGap) || vehicle->Tumbling()) continue;
        if (rails.GetYSection(vehicle->PlatformVertical()) != band) continue;
        best = *vehicle;
        bestGap = gap;
        found = true;
    }
    return best;
}

void HomingMissile::AdvanceHorizontal(float deltaTime) {
    // A target is held until it leaves this range. Its height section, tumbling and invisibility
    // are tested when it is chosen and not again while it is held.
    if (currentTarget && LapDist().Distance(currentTarget->Distance(), Side::RIGHT) > visionForward) {
        currentTarget = nullptr;  // Out of sight, or passed: it now lies nearly a lap ahead.
    }
    if (!currentTarget) {
        if (const auto race = RailsGame::instance()) currentTarget = FindTarget(race->Vehicles());
    }
    // The sideways rate grows with the speed: a handling of 0.1 at speed 40 gives 4 units a
    // second, or 2 when there is no target and the missile drifts to the middle.
    const float rate = handling * CurrentSpeed();
    if (currentTarget) {
        SteerTowards(currentTarget->horizontal, rate, deltaTime);
    } else {
        SteerTowards(0, kCentringShare * rate, deltaTime);
    }
}

void HomingMissile::SteerTowards(float to, float rate, float deltaTime) {
    const float step = rate * deltaTime;
    // Stops at the goal instead of swinging past it: from 1 towards 1.3 with a step of 0.5 it ends
    // at 1.3. When already there, it stays.
    horizontal = horizontal < to ? std::min(horizontal + step, to) : std::max(horizontal - step, to);
}

void HomingMissile::Fall(float deltaTime) {
    if (currentTarget) {
        // With a target, this replaces gravity, so the missile meets the kart's height on reaching
        // its back.
        FlyLevelWith(*currentTarget, deltaTime);
    } else {
        RailAgent::Fall(deltaTime);
    }
}

ChickenMissile::ChickenMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                               float frontLength, float backLength, float distance, float horizontal, float speed,
                               float maxDistance, const DataProjectile& data, Powerup powerupId, float handling,
                               float visionForward)
    : HomingMissile(owner, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, speed, maxDistance,
                    data, powerupId, handling, visionForward) {
    const auto trail = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "aniFxChickenTrail");
    if (!trail || !sceneObject) return;
    // The trail is a child of the missile's object and follows it without further updates.
    fxTrail = engine::Clone(*trail, sceneObject->transform());
    fxTrail->transform().SetLocalPosition(engine::Vec3::Zero);
}

void ChickenMissile::Disappear(bool showFx) {
    if (fxTrail) {
        // Moved out from under the missile before the base call deletes it; otherwise the trail
        // would go with its parent instead of fading out.
        if (const auto container = track.FxContainer()) fxTrail->transform().SetParent(*container, engine::Keep::World);
        if (const auto particles = fxTrail->GetComponentInChildren<engine::ParticleSystem>()) particles->Stop();
        engine::Destroy(fxTrail, kTrailAfterlife);
        // Cleared so that a second call does not release the trail again.
        fxTrail = nullptr;
    }
    Missile::Disappear(showFx);
}

// The boomerang.

BoomerangMissile::BoomerangMissile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                                   float frontLength, float backLength, float distance, float horizontal, float speed,
                                   float maxDistance, const DataProjectile& data, Powerup powerupId, float handling,
                                   float visionForward)
    : Missile(owner, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, speed, maxDistance, data,
              powerupId),
      handling(handling),
      visionForward(visionForward),
      currentTarget(owner) {
    useCurvePush = true;
    curvePushFactor = kBoomerangCurvePush;
}

void BoomerangMissile::Update(float deltaTime) {
    if (Deleted()) return;
    if (state == State::RETURNING) {
        AdvanceHorizontal(deltaTime);
        // A missed boomerang ends here, before the move, so it does not fly on round the lap.
        if (MissedItsOwner()) {
            Disappear(true);
            return;
        }
    }
    Missile::Update(deltaTime);
}

// Coming back, it passes its owner when the owner's back lies a little ahead of it instead of behind.
bool BoomerangMissile::MissedItsOwner() const {
    // On a lap of 200 with the owner's back at 50, a boomerang at 60 finds it 190 ahead and keeps
    // coming; at 48 it finds it 2 ahead and has passed. Half a lap separates the two cases.
    return LapDist().Distance(owner.LapBack(), Side::RIGHT) < LapDist().Max() / 2;
}

void BoomerangMissile::AdvanceHorizontal(float deltaTime) {
    if (!currentTarget) return;
    // The same limited step as for homing missiles, so the boomerang lines up with its owner
    // without overshooting.
    const float step = handling * CurrentSpeed() * deltaTime;
    const float to = currentTarget->horizontal;
    horizontal = horizontal < to ? std::min(horizontal + step, to) : std::max(horizontal - step, to);
}

void BoomerangMissile::Fall(float deltaTime) {
    if (currentTarget) {
        FlyLevelWith(*currentTarget, deltaTime);
    } else {
        RailAgent::Fall(deltaTime);
    }
}

void BoomerangMissile::OnMaxDistanceReached() {
    // The distance flown is not reset at the turn, so the range check calls this again on later
    // frames; the first turn must stand.
    if (state == State::RETURNING) return;
    // From here the missile runs back along the rail, and `Update` adds the steering towards the
    // owner.
    ReverseMovement = true;
    useCurvePush = false;
    state = State::RETURNING;
}

bool BoomerangMissile::OnCollidedVehicle(Vehicle& vehicle) {
    if (Deleted()) return false;
    if (&vehicle == &owner) {
        // On the way out the owner is ignored, as the boomerang starts right at the owner's kart.
        if (state == State::RETURNING) Disappear(false);  // Caught.
        return false;
    }
    // The rival's power-up is read before the hit is dealt, while the kart still has what it
    // carried.
    if (powerupId == Powerup::Whirlet) GetOpponentPowerUp(vehicle);
    HitVehicle(vehicle);
    // Unlike the base version, it does not disappear on a hit, so it flies on and can strike other
    // karts on both legs.
    return true;
}

void BoomerangMissile::GetOpponentPowerUp(const Vehicle& vehicle) {
    const Powerup taken = vehicle.Powerups().CurrentPowerup();
    // Nothing is taken if the rival has no power-up or the owner already holds the same one.
    if (taken == Powerup::None || taken == owner.Powerups().CurrentPowerup()) return;
    // A priority of 0 or less marks a power-up that cannot be taken over this way.
    if (owner.Config().GetPowerupPriority(std::string(PowerupManager::GetName(taken))) <= 0) return;
    owner.Powerups().SetPowerup(taken);
}

void BoomerangMissile::Disappear(bool showFx) {
    // Being caught and missing the owner both end here, so the owner's power-up slot becomes
    // usable again in either case.
    if (!owner.Powerups().PowerupUsable()) owner.Powerups().SetPowerupUsable(true);
    Missile::Disappear(showFx);
}

}  // namespace Zipwick
