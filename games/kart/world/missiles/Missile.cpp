/*
 * Flies a thrown object along the rail and ends it at a kart or at the end of its range. `Init`
 * must follow construction: it takes over the thrower's state and starts the glide from the hand.
 * `Update` then moves the missile, adds up the way flown and tests it against the range. Karts,
 * walls and the range limit each call a virtual method, through which derived missiles change what
 * happens, and `Disappear` or `HandOver` finishes the missile.
 */
#include "games/kart/world/missiles/Missile.h"

#include <algorithm>

#include "frameworks/pavo/util/Effect.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/data/DataTuning.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/components/Emitters.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr float kMissileAccel = 50;
constexpr float kMissileGravity = 2;
constexpr float kMoveSoundReach = 1.5f;

}  // namespace

Missile::Missile(Vehicle& owner, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                 float backLength, float distance, float horizontal, float speed, float maxDistance,
                 const DataProjectile& data, Powerup powerupId)
    : RailAgent(owner.GetTrack(), owner.Common(), sceneObject, halfWidth, frontLength, backLength, distance, horizontal,
                speed, kMissileAccel),
      data(data),
      powerupId(powerupId),
      owner(owner),
      maxDistance(maxDistance) {
    // Starts at full speed instead of building up to it with the acceleration above.
    ToMaxSpeed();
    if (data.sfxMove.empty() || !sceneObject) return;
    DataSpatialSound curve = owner.Config().GetSpatialSoundConfig();
    // Changes a local copy of the owner's sound curve, so the reach of other sounds stays as
    // configured.
    curve.maxDistance *= kMoveSoundReach;
    audioSource = AddEmitter(*sceneObject, curve);
    audioSource->PlaySound(data.sfxMove);
}

void Missile::Init(const RailAgent& parent, engine::Vec3 prevPos, engine::Quat prevRot, float deltaTime) {
    RailAgent::Init(parent);
    SetGravityFactor(kMissileGravity);
    LocateSceneObject(alignRelativePos, false);
    if (!sceneObject) return;
    engine::Transform& placed = sceneObject->transform();
    initialPosOffset = prevPos - placed.position();
    // Stored relative to the placed rotation: placed * initialRot gives back `prevRot`, so the
    // glide starts at the pose in the hand even as the rail turns.
    initialRot = placed.rotation().Inverse() * prevRot;
    initialScale = placed.localScale();
    objLerpTimeRemaining = TIME_TO_ADJUST;
    for (const engine::Ref<engine::Transform>& child : placed.Children()) {
        if (const auto animator = child->object().GetComponent<engine::Animator>()) animator->SetEnabled(true);
    }
    // Applies the glide at once, so that the object does not show at its rail place for a frame.
    RefreshVisuals(deltaTime);
}

void Missile::RefreshVisuals(float deltaTime) {
    // The base call comes first, because the offsets below are added to the pose it leaves.
    RailAgent::RefreshVisuals(deltaTime);
    if (!sceneObject || objLerpTimeRemaining <= 0) return;
    objLerpTimeRemaining -= deltaTime;
    // The share of the offset still left: after 0.03 s of the 0.15 s it is 0.8, and it reaches 0
    // at the end. The scale goes to one along with it, whatever it was in the hand.
    const float t = std::clamp(objLerpTimeRemaining / TIME_TO_ADJUST, 0.f, 1.f);
    engine::Transform& placed = sceneObject->transform();
    placed.SetPosition(placed.position() + initialPosOffset * t);
    placed.SetRotation(placed.rotation() * engine::Lerp(engine::Quat::Identity, initialRot, t));
    placed.SetLocalScale(engine::Vec3::One + (initialScale - engine::Vec3::One) * t);
}

void Missile::Update(float deltaTime) {
    Advance(deltaTime);
    CheckDistanceTravelled();
}

void Missile::Advance(float deltaTime) {
    if (Deleted()) return;
    const float before = Distance();
    RailAgent::Update(deltaTime);
    // Measured backwards around the lap from the new place to the old one, so crossing the start
    // line does no harm: from 98 to 3 on a lap of 100 adds 5.
    totalDistance += LapDist().Distance(before, CircularFloat::Side::LEFT);
}

void Missile::CheckDistanceTravelled() {
    if (!Deleted() && totalDistance >= maxDistance) OnMaxDistanceReached();
}

void Missile::PreVisualsUpdate(float deltaTime) {
    const auto race = RailsGame::instance();
    if (race) CollideWithList(race->Vehicles(), deltaTime);
    CollideWithStatic(deltaTime);
    if (race) CollideWithList(race->TemporaryObjects(), deltaTime);
    CollideWithWalls();
}

void Missile::CollideWithWalls() {
    if (Deleted()) return;
    // Keeps the missile's edge, not its centre, inside the track: a width of 10 and a half width
    // of 0.5 give a limit of 4.5.
    const float limit = track.TrackWidth() * 0.5f - halfWidth;
    if (horizontal <= -limit) {
        // Clamped before the call, so that a successor made in `OnCollidedWall` starts at the
        // limit and not beyond it.
        horizontal = -limit;
        OnCollidedWall(false);
    } else if (horizontal >= limit) {
        horizontal = limit;
        OnCollidedWall(true);
    }
}

bool Missile::OnCollidedVehicle(Vehicle& vehicle) {
    // A deleted missile hits no second kart, and the thrower is passed through without effect.
    if (Deleted() || &vehicle == &owner) return false;
    HitVehicle(vehicle);
    Disappear(false);
    return true;
}

void Missile::HitVehicle(Vehicle& vehicle) {
    // Whether the kart tumbled decides below who is told: the owner of a hit, or the rival of an
    // evasion. The hit effect and sound come either way.
    const bool tumbled = vehicle.Tumble();
    if (!data.hitFx.empty() && vehicle.relativeY) {
        track.CreateEffect(data.hitFx, engine::Vec3{0, 0, -vehicle.backLength}, &vehicle.relativeY->transform());
        vehicle.PlayMirrorHitVfx({0, 0.45f, -0.35f - vehicle.backLength});
    }
    if (!data.sfxHit.empty() && vehicle.sceneObject) {
        track.PlayEnvSound(data.sfxHit, vehicle.sceneObject->transform().position());
    }
    if (tumbled) {
        owner.OnHitPowerup(powerupId, vehicle);
    } else {
        vehicle.OnEvadedPowerup(powerupId, owner);
    }
}

void Missile::Disappear(bool showFx) {
    if (showFx && !data.hitFx.empty() && sceneObject) {
        if (const auto fx = track.CreateEffect(data.hitFx, sceneObject->transform().position())) {
            fx->transform().SetRotation(sceneObject->transform().rotation());
        }
    }
    PlayAtMissile(data.sfxHit);
    if (audioSource && !data.sfxMove.empty()) audioSource->StopSound(data.sfxMove);
    // `Disappear` may follow an earlier deletion, so the missile is deleted just once.
    if (!Deleted()) Delete();
}

void Missile::PlayAtMissile(std::string_view soundId) const {
    if (!soundId.empty() && sceneObject) track.PlayEnvSound(soundId, sceneObject->transform().position());
}

void Missile::FlyLevelWith(const Vehicle& target, float deltaTime) {
    const float gap = LapDist().Distance(target.LapBack(), CircularFloat::Side::RIGHT) - frontLength;
    // Example: a gap of 10 at speed 50 leaves 0.2 s, so a frame of 0.02 s closes a tenth of the
    // height. If the back is reached within this frame, or the speed is 0, the whole difference is
    // closed at once, which also avoids dividing by 0.
    const float timeLeft = CurrentSpeed() > 0 ? gap / CurrentSpeed() : 0;
    const float climb = target.PlatformVertical() - PlatformVertical();
    vertical += timeLeft > deltaTime ? climb * deltaTime / timeLeft : climb;
}

void Missile::HandOver(engine::Owned<Missile> successor) {
    if (const auto race = RailsGame::instance()) race->AddTemporaryObject(std::move(successor));
    sceneObject = nullptr;  // The successor has it now: the race must not destroy it with this one.
    // Deletes directly instead of through `Disappear`, so the change at a wall shows no hit effect
    // and plays no hit sound.
    Delete();
}

}  // namespace Zipwick
