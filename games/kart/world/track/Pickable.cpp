#include "games/kart/world/track/Pickable.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {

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
            if (type == Type::Powerup && vehicle->isPlayer) Pavo::SApplication::PlaySound(Global::SND_POWER_UP);
            Active(false);
            break;
        case Type::MagicalSecret:
            OnObtained(*vehicle);
            refreshTimer = refreshTime;
            if (vehicle->isPlayer) Active(false);
            break;
        case Type::CoinMagicalSecret:
            // Only the child's kart under the magical aura takes them, while they show.
            if (!vehicle->isPlayer || !vehicle->GetIsMagicalAuraActivate() || !objBox || !objBox->IsActive()) break;
            OnObtained(*vehicle);
            refreshTimer = refreshTime;
            Active(false);
            break;
    }
    return true;
}

void Pickable::OnObtained(Vehicle& vehicle) {
    if (type == Type::Coin) vehicle.OnGetCoin();
    if (type == Type::Powerup) vehicle.Powerups().GetPowerupFromBox();
    if (type == Type::MagicalSecret) vehicle.OnGetMagicalSecret();
    if (type == Type::CoinMagicalSecret) vehicle.OnGetCoin();
}

}  // namespace Zipwick
