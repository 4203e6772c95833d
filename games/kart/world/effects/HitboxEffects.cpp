#include "games/kart/world/effects/HitboxEffects.h"

#include <algorithm>

#include "games/kart/race/session/RailsGame.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {

HitboxInteractable::HitboxInteractable(HitboxEffect& effect, const TrackRails& rails, float halfWidth,
                                       float frontLength, float backLength, float distance, float horizontal,
                                       float vertical)
    : Interactable(rails, nullptr, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      effect(effect) {}

void HitboxInteractable::Update(float) {
    const auto race = RailsGame::instance();
    if (!race) return;
    CollideWithList(race->Vehicles());
    CollideWithList(race->TemporaryObjects());
}

void HitboxInteractable::CollideWith(Interactable& object) {
    if (&object == static_cast<Interactable*>(&effect.Owner())) return;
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
    vehicle.Hitboxes().push_back(hitbox.ref());
}

void HitboxEffect::OnStop() {
    CarEffect::OnStop();
    std::erase_if(vehicle.Hitboxes(),
                  [&](const engine::Ref<HitboxInteractable>& box) { return box.Get() == hitbox.Get(); });
}

bool HitboxEffect::CanInteractWith(const Interactable& interactable) const {
    return dynamic_cast<const Vehicle*>(&interactable) != nullptr;
}

// A kart that a shield keeps upright reports the evasion instead; either way it is touched once.
void TumbleHitboxEffect::Collide(Interactable& interactable) {
    auto* other = dynamic_cast<Vehicle*>(&interactable);
    if (!other || alreadyHit.contains(other)) return;
    if (other->Tumble()) {
        vehicle.OnHitPowerup(powerupSource, *other);
    } else {
        other->OnEvadedPowerup(powerupSource, vehicle);
    }
    alreadyHit.insert(other);
}

void TransformHitboxEffect::Collide(Interactable& interactable) {
    TumbleHitboxEffect::Collide(interactable);
    vehicle.Effects().RemoveEffect(Id());
    vehicle.Effects().ApplyEffect(effectId, powerupSource);
}

void EffectHitboxEffect::Collide(Interactable& interactable) {
    auto* other = dynamic_cast<Vehicle*>(&interactable);
    if (!other) return;
    if (other->Effects().HasShield()) {
        other->OnEvadedPowerup(powerupSource, vehicle);
        return;
    }
    other->Effects().ApplyEffect(effectId, powerupSource);
    vehicle.OnHitPowerup(powerupSource, *other);
}

}  // namespace Zipwick
