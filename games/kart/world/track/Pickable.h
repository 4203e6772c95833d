#pragma once

#include "games/kart/world/track/Interactable.h"

namespace Zipwick {

class Vehicle;

/// Something a kart collects by driving through it: a power-up box, a coin, a magical-secret token, or a coin that a
/// magical secret releases. Once taken it hides, and comes back after `refreshTime` seconds (a magical secret never
/// does). Its visible part is its scene object's first child.
class Pickable : public Interactable {
public:
    enum class Type { Powerup = 0, Coin = 1, MagicalSecret = 2, CoinMagicalSecret = 3 };

    Pickable(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
             float backLength, float distance, float horizontal, float vertical, float refreshTime, Type type,
             bool aiVisible);

    void Update(float deltaTime) override;
    bool StartCollision(RailAgent& agent) override;
    void HideAndRespawn();

    bool Active() const { return active; }
    void Active(bool value);
    Type PickableType() const { return type; }
    bool AiVisible() const { return aiVisible && active; }

    bool aiVisible;
    bool active = true;

protected:
    virtual void OnObtained(Vehicle& vehicle);
    void UpdateRefreshTimer(float deltaTime);
    /// The burst of a coin or box on the kart that took it, from the race's common effects.
    void ShowTaken(Vehicle& vehicle) const;
    void ShowTokenTaken(Vehicle& vehicle);

    Type type;
    float refreshTimer = 0;
    float refreshTime;
    engine::Ref<engine::SceneObject> objBox;
};

}  // namespace Zipwick
