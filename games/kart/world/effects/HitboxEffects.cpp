/*
 * Gives effects a box that travels with the kart and decides what happens to the things it
 * touches. An update of the box asks its effect to Scan; that picks the lists to test, and each
 * object that passes CanInteractWith and the overlap test goes to the effect's Collide. Karts,
 * missiles and hazards are dealt with there at once, whereas a pulled coin becomes an FxMagnetCoin
 * that the kart holds and that pays out on arrival. The effect owns the box, and the kart's list
 * refers to it only between OnStart and OnStop.
 */
#include "games/kart/world/effects/HitboxEffects.h"

#include <algorithm>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/hazards/DelayedHazards.h"
#include "games/kart/world/missiles/Missile.h"
#include "games/kart/world/presentation/VfxController.h"
#include "games/kart/world/track/Pickable.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {

// Stores the reference to the effect without using it, since the effect is still under
// construction when it creates its box.
HitboxInteractable::HitboxInteractable(HitboxEffect& effect, const TrackRails& rails, float halfWidth,
                                       float frontLength, float backLength, float distance, float horizontal,
                                       float vertical)
    : Interactable(rails, nullptr, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      effect(effect) {}

// Goes through the virtual Scan, so the kind of effect chooses what is tested.
void HitboxInteractable::Update(float) { effect.Scan(*this); }

void HitboxInteractable::CollideWithStatic() {
    Track& track = effect.Owner().GetTrack();
    // Asks only for the objects between the box's back and front along the lap, not for the whole
    // track.
    for (int index : track.StaticNearby(LapBack(), LapFront())) CollideWith(track.GetStatic(index));
}

void HitboxEffect::Scan(HitboxInteractable& box) const {
    const auto race = RailsGame::instance();
    if (!race) return;
    box.CollideWithList(race->Vehicles());
    box.CollideWithList(race->TemporaryObjects());
}

void HitboxInteractable::CollideWith(Interactable& object) {
    // The box lies over its own kart, which would otherwise be hit by its own effect.
    if (&object == static_cast<Interactable*>(&effect.Owner())) return;
    // The effect's filter runs first, so the overlap is tested only for objects it accepts.
    if (effect.CanInteractWith(object) && CollidesWith(object)) effect.Collide(object);
}

HitboxEffect::HitboxEffect(Vehicle& vehicle, float duration, std::string id, float halfWidth, float frontLength,
                           float backLength, Powerup powerupSource)
    : CarEffect(vehicle, duration, std::move(id)),
      powerupSource(powerupSource),
      hitbox(engine::MakeOwned<HitboxInteractable>(*this, vehicle.rails, halfWidth, frontLength, backLength,
                                                   vehicle.Distance(), vehicle.horizontal,
                                                   vehicle.PlatformVertical())) {}

void HitboxEffect::OnStart() {
    CarEffect::OnStart();
    // The kart gets a reference only; ownership stays with the effect, which is why OnStop has to
    // take it out again.
    vehicle.Hitboxes().push_back(hitbox.ref());
}

void HitboxEffect::OnStop() {
    CarEffect::OnStop();
    // Matches by identity, so the boxes of other effects on the same kart stay.
    std::erase_if(vehicle.Hitboxes(),
                  [&](const engine::Ref<HitboxInteractable>& box) { return box.Get() == hitbox.Get(); });
}

bool HitboxEffect::CanInteractWith(const Interactable& interactable) const {
    return dynamic_cast<const Vehicle*>(&interactable) != nullptr;
}

// A kart that a shield keeps upright reports the evasion instead; either way it is touched once.
void TumbleHitboxEffect::Collide(Interactable& interactable) {
    auto* other = dynamic_cast<Vehicle*>(&interactable);
    // The set lives as long as the effect object. Refreshing the effect's time does not empty it,
    // so a kart already hit stays exempt.
    if (!other || alreadyHit.contains(other)) return;
    // False means that the kart stayed upright.
    if (other->Tumble()) {
        vehicle.OnHitPowerup(powerupSource, *other);
    } else {
        // Puts the flash on the side facing this kart: with this kart at 2 across the road, the
        // other at 1 and a half width of 0.5, x is 0.5. In the same way z is its back end when
        // this kart is level or behind, else its front end.
        const float x = vehicle.horizontal > other->horizontal ? other->halfWidth : -other->halfWidth;
        const float z = vehicle.Distance() <= other->Distance() ? -other->backLength : other->frontLength;
        other->PlayMirrorHitVfx({x, 0, z});
        other->OnEvadedPowerup(powerupSource, vehicle);
    }
    alreadyHit.insert(other);
}

void TransformHitboxEffect::Collide(Interactable& interactable) {
    TumbleHitboxEffect::Collide(interactable);
    // This only finishes the effect, so the object and its `effectId` still exist for the next
    // line.
    vehicle.Effects().RemoveEffect(Id());
    vehicle.Effects().ApplyEffect(effectId, powerupSource);
}

// Keeps no record of karts already touched. A refresh-only record therefore has its time renewed
// for as long as the contact lasts.
void EffectHitboxEffect::Collide(Interactable& interactable) {
    auto* other = dynamic_cast<Vehicle*>(&interactable);
    if (!other) return;
    if (other->Effects().HasShield()) {
        other->PlayMirrorHitVfx({0, 0, (vehicle.frontLength - vehicle.backLength) * 0.5f});
        other->OnEvadedPowerup(powerupSource, vehicle);
        return;
    }
    other->Effects().ApplyEffect(effectId, powerupSource);
    vehicle.OnHitPowerup(powerupSource, *other);
}

void DestroyHitboxEffect::OnStart() {
    TumbleHitboxEffect::OnStart();
    // For a power-up named "X" the kart itself shows "aniFxX" and each kart it hits shows
    // "aniFxXHit".
    effectToCreate = "aniFx" + std::string(PowerupManager::GetName(NewPowerUp)) + "Hit";
    vehicle.Vfx().Set("aniFx" + std::string(PowerupManager::GetName(NewPowerUp)));
}

// Unbreakable hazards are filtered out here, so Collide never gets to explode them.
bool DestroyHitboxEffect::CanInteractWith(const Interactable& interactable) const {
    if (dynamic_cast<const Vehicle*>(&interactable) || dynamic_cast<const Missile*>(&interactable)) return true;
    const auto* hazard = dynamic_cast<const HitboxHazard*>(&interactable);
    return hazard && hazard->Breakable();
}

void DestroyHitboxEffect::Collide(Interactable& interactable) {
    if (auto* missile = dynamic_cast<Missile*>(&interactable)) {
        missile->Disappear(true);
        // The destroyed missile counts as evaded, credited to the kart that fired it.
        vehicle.OnEvadedPowerup(missile->PowerupId(), missile->Owner());
    } else if (auto* gumballs = dynamic_cast<GumballHazard*>(&interactable)) {
        if (gumballs->owner) vehicle.OnEvadedPowerup(gumballs->powerupSource, *gumballs->owner);
    } else if (auto* hazard = dynamic_cast<HitboxHazard*>(&interactable)) {
        hazard->Explode();
    } else if (auto* other = dynamic_cast<Vehicle*>(&interactable)) {
        // Must come before the call to the base Collide, which adds the kart to `alreadyHit`;
        // afterwards the hit would never be shown.
        if (!alreadyHit.contains(other) && !effectToCreate.empty() && other->relativeY) {
            const auto hit =
                vehicle.GetTrack().CreateEffect(effectToCreate, engine::Vec3::Zero, &other->relativeY->transform());
            if (hit) hit->transform().SetLocalRotation(engine::Quat::Identity);
        }
        TumbleHitboxEffect::Collide(*other);
    }
}

bool MagnetHitboxEffect::CanInteractWith(const Interactable& interactable) const {
    return dynamic_cast<const Pickable*>(&interactable) != nullptr;
}

// Replaces the default scan, so a magnet does not test karts or temporary objects at all.
void MagnetHitboxEffect::Scan(HitboxInteractable& box) const { box.CollideWithStatic(); }

void MagnetHitboxEffect::Collide(Interactable& interactable) {
    auto* coin = dynamic_cast<Pickable*>(&interactable);
    // Other pickables and inactive coins are left alone.
    if (!coin || coin->PickableType() != Pickable::Type::Coin || !coin->active) return;
    coin->HideAndRespawn();
    const engine::Vec3 at = coin->sceneObject ? coin->sceneObject->transform().position() : engine::Vec3::Zero;
    const engine::Quat turned = coin->sceneObject ? coin->sceneObject->transform().rotation() : engine::Quat::Identity;
    // The coin is not counted here; FxMagnetCoin does that at the end of its flight.
    vehicle.AddMagnetCoinFx(
        std::make_unique<FxMagnetCoin>("prefab_Coin", at, turned, vehicle, FxMagnetCoin::kFlightTime));
}

FxMagnetCoin::FxMagnetCoin(std::string_view assetName, engine::Vec3 position, engine::Quat rotation, Vehicle& target,
                           float moveTime)
    : target(target), currPos(position), prevPos(position), moveTime(moveTime) {
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, assetName);
    // Leaves `obj` empty; position and timing are already set, so the flight goes on unseen.
    if (!original) return;
    engine::SceneObject& coin = engine::Clone(*original);
    coin.transform().SetPosition(position);
    coin.transform().SetRotation(rotation);
    obj = coin;
}

FxMagnetCoin::~FxMagnetCoin() {
    // Covers a coin removed in mid-flight; after an arrival `obj` has already been cleared.
    if (obj) engine::Destroy(obj);
}

// A coin without its picture still flies, so that the kart gets it.
void FxMagnetCoin::Update(float deltaTime) {
    // Once done, a coin returns here, so it is counted a single time. If the kart is gone, the
    // coin stops where it is.
    if (Paused || IsDone() || !target) return;
    // Capping at `moveTime` makes the exact comparison in IsDone hold: 0.49 plus a frame of 0.02
    // becomes 0.5, not 0.51.
    timer = std::min(timer + deltaTime, moveTime);
    const engine::Vec3 goal = target->carCenter ? target->carCenter->transform().position() : currPos;
    // `prevPos` remains the starting point while the goal follows the kart, so after 0.25 of 0.5
    // seconds the coin is halfway between its start and where the kart is now.
    currPos = prevPos + (goal - prevPos) * std::clamp(timer / moveTime, 0.f, 1.f);
    if (obj) obj->transform().SetPosition(currPos);
    if (!IsDone()) return;
    if (target->carCenter) {
        const auto picked =
            target->GetTrack().CreateEffect("aniFxPickCoin", engine::Vec3::Zero, &target->carCenter->transform());
        if (picked) picked->transform().SetLocalRotation(engine::Quat::Identity);
    }
    target->OnGetCoin();
    if (obj) engine::Destroy(obj);
    obj = nullptr;
}

}  // namespace Zipwick
