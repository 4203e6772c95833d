#include "games/kart/world/track/Pickable.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr float kTowardsTheCoin = 0.5f;
constexpr float kBehindTheKart = -1.5f;

}  // namespace

Pickable::Pickable(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                   float frontLength, float backLength, float distance, float horizontal, float vertical,
                   float refreshTime, Type type, bool aiVisible)
    : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      aiVisible(aiVisible),
      type(type),
      refreshTime(refreshTime) {
    if (sceneObject && sceneObject->transform().ChildCount() > 0) objBox = sceneObject->transform().Child(0).object();
}

void Pickable::Active(bool value) {
    active = value;
    if (objBox) objBox->SetActive(value);
}

void Pickable::HideAndRespawn() {
    Active(false);
    refreshTimer = refreshTime;
}

void Pickable::Update(float deltaTime) {
    if (type != Type::MagicalSecret) UpdateRefreshTimer(deltaTime);
}

void Pickable::UpdateRefreshTimer(float deltaTime) {
    if (active) return;
    refreshTimer -= deltaTime;
    if (refreshTimer <= 0) Active(true);
}

// A contact with a hidden pickable is remembered, so that a kart standing in it does not take it again.
bool Pickable::StartCollision(RailAgent& agent) {
    auto* vehicle = dynamic_cast<Vehicle*>(&agent);
    if (!vehicle) return false;
    if (!active) return true;
    switch (type) {
        case Type::Powerup:
        case Type::Coin:
            OnObtained(*vehicle);
            refreshTimer = refreshTime;
            if (type == Type::Powerup && vehicle->isPlayer) vehicle->PlaySfx(Global::SND_POWER_UP);
            Active(false);
            ShowTaken(*vehicle);
            break;
        case Type::MagicalSecret:
            OnObtained(*vehicle);
            refreshTimer = refreshTime;
            if (vehicle->isPlayer) ShowTokenTaken(*vehicle);
            break;
        case Type::CoinMagicalSecret:
            // Only the child's kart under the magical aura takes them, while they show.
            if (!vehicle->isPlayer || !vehicle->GetIsMagicalAuraActivate() || !objBox || !objBox->IsActive()) break;
            OnObtained(*vehicle);
            refreshTimer = refreshTime;
            Active(false);
            // The animator that brought it out of the secret takes it back in.
            if (const auto animator = sceneObject ? sceneObject->GetComponent<engine::Animator>() : nullptr) {
                animator->SetBool("CoinsAppear", false);
            }
            ShowTaken(*vehicle);
            break;
    }
    return true;
}

// A burst on the kart, a little behind it and towards where the coin lay; a box's in the kart's middle.
void Pickable::ShowTaken(Vehicle& vehicle) const {
    if (!vehicle.relativeY) return;
    const bool box = type == Type::Powerup;
    const engine::Vec3 at{box ? 0 : (horizontal - vehicle.horizontal) * kTowardsTheCoin, 0, kBehindTheKart};
    const auto effect = vehicle.GetTrack().CreateEffect(box ? "aniFxPickPowerup" : "aniFxPickCoin", at,
                                                        &vehicle.relativeY->transform());
    if (effect) effect->transform().SetLocalRotation(engine::Quat::Identity);
}

// The kart's token sparkle starts again, and the token's own shine stops.
void Pickable::ShowTokenTaken(Vehicle& vehicle) {
    const auto systemOf = [](const engine::Ref<engine::SceneObject>& parent, std::string_view name) {
        const auto child = parent ? parent->transform().Find(name) : nullptr;
        return child ? child->object().GetComponent<engine::ParticleSystem>() : nullptr;
    };
    if (const auto sparkle = systemOf(vehicle.carCenter, "FxPickSpecialTokens")) {
        sparkle->Stop();
        sparkle->Play();
    }
    if (const auto shine = systemOf(sceneObject, "FxSpecialTokensShine")) shine->Stop();
    Active(false);
}

void Pickable::OnObtained(Vehicle& vehicle) {
    if (type == Type::Coin) vehicle.OnGetCoin();
    if (type == Type::Powerup) vehicle.Powerups().GetPowerupFromBox();
    if (type == Type::MagicalSecret) vehicle.OnGetMagicalSecret();
    if (type == Type::CoinMagicalSecret) vehicle.OnGetCoin();
}

}  // namespace Zipwick
