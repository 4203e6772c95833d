#pragma once

#include <set>
#include <string>

#include "games/kart/world/effects/CarEffect.h"
#include "games/kart/world/track/Interactable.h"
#include "platform/core/Owned.h"
#include "platform/core/math/Quat.h"

namespace Zipwick {

class HitboxEffect;
class Vehicle;

/// The box that a hitbox effect carries with its kart; what it touches, the effect deals with.
class HitboxInteractable : public Interactable {
public:
    HitboxInteractable(HitboxEffect& effect, const TrackRails& rails, float halfWidth, float frontLength,
                       float backLength, float distance, float horizontal, float vertical);

    /// The race's karts, then its temporary objects.
    void Update(float deltaTime) override;
    /// The fixed objects of the track under the box, for a magnet.
    void CollideWithStatic();
    /// Every object but the effect's own kart that the effect takes and this box touches.
    template <class Sequence>
    void CollideWithList(const Sequence& objects) {
        for (const auto& object : objects) CollideWith(*object);
    }

    HitboxEffect& effect;  ///< Owns the box.

private:
    void CollideWith(Interactable& object);
};

/// A car effect with a box that acts on what it touches, for as long as the effect lasts.
class HitboxEffect : public CarEffect {
public:
    HitboxEffect(Vehicle& vehicle, float duration, std::string id, float halfWidth, float frontLength, float backLength,
                 Powerup powerupSource);

    void OnStart() override;
    void OnStop() override;

    virtual bool CanInteractWith(const Interactable& interactable) const;
    /// What the box looks at each frame: the race's karts and temporary objects.
    virtual void Scan(HitboxInteractable& box) const;
    virtual void Collide(Interactable& interactable) = 0;

    HitboxInteractable& Hitbox() const { return *hitbox; }
    float HalfWidth() const { return hitbox->halfWidth; }
    float FrontLength() const { return hitbox->frontLength; }
    float BackLength() const { return hitbox->backLength; }

    const Powerup powerupSource;

private:
    engine::Owned<HitboxInteractable> hitbox;
};

/// Tumbles each kart it touches, once.
class TumbleHitboxEffect : public HitboxEffect {
public:
    using HitboxEffect::HitboxEffect;

    void Collide(Interactable& interactable) override;

protected:
    std::set<const Vehicle*> alreadyHit;
};

/// Breaks what it touches: missiles vanish, hazards that can break explode, gum-balls are evaded, karts tumble once.
class DestroyHitboxEffect final : public TumbleHitboxEffect {
public:
    DestroyHitboxEffect(Vehicle& vehicle, float duration, std::string id, float halfWidth, float frontLength,
                        float backLength, Powerup powerupSource)
        : TumbleHitboxEffect(vehicle, duration, std::move(id), halfWidth, frontLength, backLength, powerupSource),
          NewPowerUp(powerupSource) {}

    void OnStart() override;
    bool CanInteractWith(const Interactable& interactable) const override;
    void Collide(Interactable& interactable) override;

    const Powerup NewPowerUp;

private:
    std::string effectToCreate;
};

/// Tumbles what it touches, then turns into another effect of its kart.
class TransformHitboxEffect final : public TumbleHitboxEffect {
public:
    TransformHitboxEffect(Vehicle& vehicle, float duration, std::string id, float halfWidth, float frontLength,
                          float backLength, Powerup powerupSource, std::string effectId)
        : TumbleHitboxEffect(vehicle, duration, std::move(id), halfWidth, frontLength, backLength, powerupSource),
          effectId(std::move(effectId)) {}

    void Collide(Interactable& interactable) override;

    const std::string effectId;
};

/// Gives another effect to every kart it touches, on every frame of the contact; a shield evades it.
class EffectHitboxEffect final : public HitboxEffect {
public:
    EffectHitboxEffect(Vehicle& vehicle, float duration, std::string id, float halfWidth, float frontLength,
                       float backLength, Powerup powerupSource, std::string effectId)
        : HitboxEffect(vehicle, duration, std::move(id), halfWidth, frontLength, backLength, powerupSource),
          effectId(std::move(effectId)) {}

    void Collide(Interactable& interactable) override;

    const std::string effectId;
};

/// A coin on its way from the road to the kart that pulled it; counted when it arrives.
class FxMagnetCoin {
public:
    static constexpr float kFlightTime = 0.5f;

    FxMagnetCoin(std::string_view assetName, engine::Vec3 position, engine::Quat rotation, Vehicle& target,
                 float moveTime);
    ~FxMagnetCoin();

    void Update(float deltaTime);
    bool IsDone() const { return timer == moveTime; }
    bool Paused = false;

private:
    engine::Ref<Vehicle> target;
    engine::Vec3 currPos, prevPos;
    engine::Ref<engine::SceneObject> obj;
    float timer = 0;
    float moveTime;
};

/// Pulls the coins it passes over to its kart.
class MagnetHitboxEffect final : public HitboxEffect {
public:
    MagnetHitboxEffect(Vehicle& vehicle, float duration, std::string id, float halfWidth, float frontLength,
                       float backLength, Powerup powerupSource, std::string effectId)
        : HitboxEffect(vehicle, duration, std::move(id), halfWidth, frontLength, backLength, powerupSource),
          effectId(std::move(effectId)) {}

    bool CanInteractWith(const Interactable& interactable) const override;
    void Scan(HitboxInteractable& box) const override;
    void Collide(Interactable& interactable) override;

    const std::string effectId;  ///< Kept with the record; a magnet has no effect of its own to give.
};

}  // namespace Zipwick
