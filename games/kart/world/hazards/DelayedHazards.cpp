/*
 * Flies a thrown hazard's scene object along an arc to the road and swaps or blows it up there.
 * The hazard's own road position does not follow the flight: Init stores both ends of it and
 * Update moves just the scene object between them, calling HitFloor once on landing. The gum-ball
 * and ZuriDid hazards trade the thrown object for a landed one in HitFloor. A SmokeBomb keeps a
 * blast ready, made by CreateExplosion, which Explode spawns when the fuse, a kart or a missile
 * sets it off. The blast then does the hitting and tells the owner of hits and evasions.
 */
#include "games/kart/world/hazards/DelayedHazards.h"

#include <algorithm>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/hazards/HazardSpawners.h"
#include "games/kart/world/missiles/Missile.h"
#include "games/kart/world/presentation/VfxController.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

// Compared with a squared length, so it stands for a length of 0.001.
constexpr float kTooShort = 1e-6f;
constexpr float kThrownObjectLinger = 1;  ///< Seconds before the thrown object of a landed hazard goes.
constexpr engine::Vec3 kGumballLandedScale{2, 2, 2};

using Side = CircularFloat::Side;

/// A blast's timetable: one point, where the bomb lies, for the blast's time.
DynamicPoints BlastPath(float horizontal) {
    DynamicPoints path;
    path.list.push_back({.V = 0, .D = 0, .H = horizontal, .W = SmokeBomb::EXPLOSION_TIME, .T = 0, .X = true});
    return path;
}

// The smoke bomb takes the default, as would any other powerup.
std::string_view BlastEffect(Powerup powerup) {
    switch (powerup) {
        case Powerup::ZevoZeziro: return "aniFxShroomHit";
        case Powerup::BathBomb: return "aniFxBathBombHit";
        default: return "aniFxSmokeHit";
    }
}

// Does not clamp: t = 1.5 would overshoot `to` by half the way, so callers keep t between 0 and 1.
engine::Vec3 Lerp(engine::Vec3 from, engine::Vec3 to, float t) { return from + (to - from) * t; }

}  // namespace

DelayedHazard::DelayedHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                             float frontLength, float backLength, float distance, float horizontal, float vertical,
                             bool breakableByVehicles, bool breakableByMissiles, Powerup powerupSource,
                             engine::Ref<Vehicle> owner, bool hitAnyway)
    : HitboxHazard(track, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical,
                   breakableByVehicles, breakableByMissiles, "", false, "", "", false, "", hitAnyway),
      powerupSource(powerupSource),
      owner(owner) {}

// Reads the object's present pose as the landing place before moving it to the hand, so it must
// run while the object still lies on the road. A second call in mid-flight would take the point in
// the air for the landing place.
void DelayedHazard::Init(engine::Vec3 prevPos, engine::Quat prevRot) {
    if (!sceneObject) return;
    engine::Transform& placed = sceneObject->transform();
    up = placed.rotation() * engine::Vec3::Up;
    lastPos = placed.position();
    lastRot = placed.rotation();
    // The part of the throw that points along the road's up. A near-zero up has no direction to
    // project on, so the rise is then zero and the flight a straight line.
    const engine::Vec3 rise = up.SqrLength() < kTooShort ? engine::Vec3::Zero : engine::Project(prevPos - lastPos, up);
    firstHeight = rise.Length();
    // With the rise taken out, the straight part of the flight runs along the road's plane, and
    // Update adds the height back on top.
    firstPos = prevPos - rise;
    firstRot = prevRot;
    firstScale = placed.worldScale();
    placed.SetPosition(prevPos);
    placed.SetRotation(prevRot);
}

void DelayedHazard::Update(float deltaTime) {
    // Once landed, nothing here moves the object again, so HitFloor runs once and a replacement
    // object stays where it was put.
    if (Landed()) return;
    timer += deltaTime;
    if (!sceneObject) return;
    engine::Transform& placed = sceneObject->transform();
    // The last step usually overshoots, so the final pose is set outright. From 0.39 s, a step of
    // 0.03 s gives t = 1.05, where the arc would already be about 0.31 of the first height below
    // the road.
    if (Landed()) {
        placed.SetPosition(lastPos);
        placed.SetRotation(lastRot);
        placed.SetLocalScale(lastScale);
        HitFloor();
        return;
    }
    const float t = timer / AIR_TIME;
    // Chosen so that the height is zero at t = 1. With the peak at 0.4 it is firstHeight / (0.36 -
    // 0.16), five times the first height; a height of 1 then goes 1 at the start, 1.8 at the peak,
    // 0 at the end. The divisor equals 1 - 2 * PEAK_TIME, so PEAK_TIME must stay below 0.5.
    const float k = firstHeight / ((1 - PEAK_TIME) * (1 - PEAK_TIME) - PEAK_TIME * PEAK_TIME);
    const float height = firstHeight + k * (PEAK_TIME * PEAK_TIME - (t - PEAK_TIME) * (t - PEAK_TIME));
    const float along = std::clamp(t, 0.f, 1.f);
    placed.SetPosition(Lerp(firstPos, lastPos, along) + up * height);
    placed.SetRotation(engine::Lerp(firstRot, lastRot, t));
    placed.SetLocalScale(Lerp(firstScale, lastScale, along));
}

void DelayedHazard::HitFloor() {
    if (!sceneObject) return;
    if (const auto animator = sceneObject->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

// The replacement takes over position and rotation but keeps the scale of its asset. If the asset
// cannot be loaded, the thrown object stays in use.
void DelayedHazard::ReplaceObject(std::string_view landed) {
    if (!sceneObject) return;
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, landed);
    if (!original) return;
    const engine::Transform& from = sceneObject->transform();
    engine::SceneObject& replacement = engine::Clone(*original);
    replacement.transform().SetPosition(from.position());
    replacement.transform().SetRotation(from.rotation());
    engine::Destroy(sceneObject, kThrownObjectLinger);
    // From here on the hazard works with the replacement, while the old object lives out its
    // linger on its own.
    sceneObject = replacement;
}

// Without an owner neither side is told, since both calls need one.
void DelayedHazard::CountHit(Vehicle& vehicle) const {
    if (vehicle.Effects().HasShield()) {
        if (owner) vehicle.OnEvadedPowerup(powerupSource, *owner);
    } else if (owner) {
        owner->OnHitPowerup(powerupSource, vehicle);
    }
}

GumballHazard::GumballHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                             float frontLength, float backLength, float distance, float horizontal,
                             engine::Ref<Vehicle> owner)
    : DelayedHazard(track, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0, true, true,
                    Powerup::Gumball, owner, true) {
    // Update scales the thrown object towards this during the flight, so it grows on its way down.
    lastScale = kGumballLandedScale;
}

void GumballHazard::HitVehicle(Vehicle& vehicle) {
    HitboxHazard::HitVehicle(vehicle);
    vehicle.Vfx().Set("aniFxGumballsHit");
    CountHit(vehicle);
}

// The base call comes first because it enables the animator of the thrown object; after
// ReplaceObject, sceneObject is the landed one.
void GumballHazard::HitFloor() {
    DelayedHazard::HitFloor();
    ReplaceObject("aniFxGumballs");
}

ZuriDidHazard::ZuriDidHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                             float frontLength, float backLength, float distance, float horizontal,
                             engine::Ref<Vehicle> owner)
    : DelayedHazard(track, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0, true, true,
                    Powerup::ZuriDid, owner, true) {}

// Skips HitboxHazard::HitVehicle and CountHit: the touch gives a boost, so nobody is credited with
// a hit or an evasion.
void ZuriDidHazard::HitVehicle(Vehicle& vehicle) { vehicle.Effects().ApplyEffect("ZuriDidBoost", Powerup::ZuriDid); }

SmokeBombExplosion::SmokeBombExplosion(Track& track, engine::Ref<engine::SceneObject> sceneObject, float radiusH,
                                       float radiusD, float distance, float height, DynamicPoints path,
                                       engine::Ref<Vehicle> owner, Powerup powerup)
    : DynamicHazard(track, sceneObject, radiusH, radiusD, radiusD, distance,
                    path.list.empty() ? 0 : path.list.front().H, height, false, false, "", false, "", "", false, "",
                    std::move(path), false, 0, nullptr, nullptr, nullptr, ""),
      owner(owner),
      powerup(powerup) {}

// Takes BaseDistance and a fresh path time instead of the present state, so the copy starts at the
// beginning however far `blast` has run. It has no scene object, and radiusD may come from
// frontLength because front and back are equal.
SmokeBombExplosion::SmokeBombExplosion(const SmokeBombExplosion& blast)
    : SmokeBombExplosion(blast.track, nullptr, blast.halfWidth, blast.frontLength, blast.BaseDistance, blast.vertical,
                         blast.Points(), blast.owner, blast.powerup) {
    Platform(blast.Platform());
}

void SmokeBombExplosion::HitVehicle(Vehicle& vehicle) {
    std::vector<engine::Ref<Vehicle>> targets{vehicle};
    const auto race = RailsGame::instance();
    if (powerup == Powerup::ZevoZeziro && race) {
        targets.clear();
        for (const engine::Owned<Vehicle>& kart : race->Vehicles()) {
            // Tests each axis by itself, so the reach is a square: a kart 3 ahead and 3 to the
            // side is hit although it is about 4.2 away.
            if (std::abs(kart->Distance() - Distance()) <= radius && std::abs(kart->horizontal - horizontal) <= radius)
                targets.emplace_back(*kart);
        }
    }
    for (const engine::Ref<Vehicle>& target : targets) {
        if (!target) continue;
        HitboxHazard::HitVehicle(*target);
        // A shielded kart still goes through the base hit above, but it counts as an evasion and
        // is not given the BathBombVictim effect.
        if (target->Effects().HasShield()) {
            if (owner) target->OnEvadedPowerup(powerup, *owner);
            continue;
        }
        if (owner) owner->OnHitPowerup(powerup, *target);
        if (powerup == Powerup::BathBomb) target->Effects().ApplyEffect("BathBombVictim", Powerup::BathBomb);
    }
}

SmokeBomb::SmokeBomb(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                     float backLength, float distance, float horizontal, engine::Ref<Vehicle> owner, float fuse,
                     Powerup powerup)
    : DelayedHazard(track, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0, true, true,
                    powerup, owner, false),
      timer(fuse) {}

// Defined here because the header only declares InstantiatorComponent, and unique_ptr needs the
// whole type to delete it.
SmokeBomb::~SmokeBomb() = default;

// Distance, sideways place and platform are taken from the bomb at this moment, so the bomb must
// already have its final place on the road.
void SmokeBomb::CreateExplosion(float radiusH, float radiusD) {
    auto blast = std::make_unique<SmokeBombExplosion>(track, nullptr, radiusH, radiusD, Distance(), vertical,
                                                      BlastPath(horizontal), owner, powerupSource);
    blast->Platform(Platform());
    instantiator = std::make_unique<InstantiatorComponent>(std::move(blast));
}

void SmokeBomb::Update(float deltaTime) {
    DelayedHazard::Update(deltaTime);
    // This timer is the fuse, apart from the flight timer of DelayedHazard. It runs from the first
    // update, flight included: a fuse of 3 s leaves 2.6 s on the road. A deleted bomb no longer
    // counts down.
    if (Deleted() || (timer -= deltaTime) > 0) return;
    if (powerupSource == Powerup::SmokeBomb) {
        Explode();
    } else {
        Delete();  // The boom-shroom and the bath bomb go without a blast.
    }
}

// A missile sets the bomb off and is used up by it. Returning false keeps the pair out of the
// usual collision handling; other agents go through the base class.
bool SmokeBomb::StartCollision(RailAgent& agent) {
    if (auto* missile = dynamic_cast<Missile*>(&agent)) {
        if (missile->Deleted()) return false;
        Explode();
        missile->Disappear(true);
        return false;
    }
    return HitboxHazard::StartCollision(agent);
}

void SmokeBomb::HitVehicle(Vehicle& /*vehicle*/) { Explode(); }  // The blast does the hitting.

void SmokeBomb::Explode() {
    if (Deleted()) return;  // A kart's touch asks twice: by its hit and by the break.
    // The blast is spawned at the road position even if the bomb is still flying, while effect and
    // sound start where the object is seen.
    if (instantiator) instantiator->Spawn();
    if (sceneObject) {
        const engine::Transform& at = sceneObject->transform();
        if (const auto fx = track.CreateEffect(BlastEffect(powerupSource), at.position())) {
            fx->transform().SetRotation(at.rotation());
            if (const auto particles = fx->Particles()) particles->Play();
        }
        track.PlayEnvSound(Global::SND_SMOKE_EXPLOTE, at.position());
    }
    HitboxHazard::Explode();
}

const Rectangle* SmokeBomb::RectToAvoid(float distanceFront, float distanceBack, float speed, float timeDelay) {
    if (!instantiator) return Interactable::RectToAvoid(distanceFront, distanceBack, speed, timeDelay);
    const DynamicHazard& blast = instantiator->ToSpawn();
    // Seconds until the front reaches the near edge of the blast and until the back has left its
    // far edge. With lap distances of 20 and 22, blast lengths of 2, a speed of 10 and no delay,
    // that is 1.8 and 2.4.
    const float arrive = (LapDist().Distance(distanceFront, Side::LEFT) - blast.backLength) / speed - timeDelay;
    const float leave = (LapDist().Distance(distanceBack, Side::LEFT) + blast.frontLength) / speed - timeDelay;
    // True if the passage overlaps the time the blast burns. For 1.8 to 2.4, a fuse of 2 s burns
    // from 2 to 2.1 and the blast's area is avoided; with 3 s left, just the bomb itself matters.
    // The returned pointer refers to tempRectangle, which the next such call overwrites.
    if (arrive <= timer + EXPLOSION_TIME && timer <= leave) {
        tempRectangle = {
            .left = blast.Left(), .right = blast.Right(), .top = blast.LapBack(), .bottom = blast.LapFront()};
        return &tempRectangle;
    }
    return Interactable::RectToAvoid(distanceFront, distanceBack, speed, timeDelay);
}

// Like the gum-ball machine, it enables the thrown object's animator before the swap.
void ZuriDidHazard::HitFloor() {
    DelayedHazard::HitFloor();
    ReplaceObject("ZuriDid");
}

}  // namespace Zipwick
