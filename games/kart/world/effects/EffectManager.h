#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/kart/world/effects/CarEffect.h"

namespace Zipwick {

class ConfigZazuvIvadad;
struct DataCarEffect;

/// The car effects on one kart. An effect id names a record of the racing configuration, whose fields decide which
/// effects it makes: a boost or slow-down, a shield, slip, a changed collision box, a delayed effect on the nearest
/// rivals. The kart reads its driving values back through the queries.
///
///     kart.Effects().ApplyEffect("TurboBoost", Powerup::None);
///     kart.Effects().Update(deltaTime);            // once a frame, seconds
///     speed = base + Effects().GetMaxAdditionalMaxSpeed() + Effects().GetMinReducedMaxSpeed();
///
/// The kart owns its manager, and the manager its effects; the configuration outlives both.
class EffectManager {
public:
    EffectManager(Vehicle& vehicle, const ConfigZazuvIvadad& config);
    ~EffectManager();
    EffectManager(const EffectManager&) = delete;
    EffectManager& operator=(const EffectManager&) = delete;

    /// Counts every effect down; those with no time left stop, in the order they started.
    void Update(float deltaTime);
    /// `powerupSource` is what caused it, `None` for the boosts that no power-up gives.
    void ApplyEffect(const std::string& effectId, Powerup powerupSource);
    void ApplyEffect(std::unique_ptr<CarEffect> effect);
    /// They end in the next update.
    void RemoveEffect(std::string_view id);
    void RemoveEffectsForCinematicJump();
    /// Stops every effect at once, the oldest first.
    void Clear();

    bool HasEffect(std::string_view id) const;
    template <class T>
    T* GetEffect(std::string_view id) const {
        for (const auto& effect : activeEffects) {
            if (effect->Id() != id) continue;
            if (auto* typed = dynamic_cast<T*>(effect.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    void GetEffectsOfType(std::vector<T*>& result) const {
        result.clear();
        for (const auto& effect : activeEffects) {
            if (auto* typed = dynamic_cast<T*>(effect.get())) result.push_back(typed);
        }
    }
    bool HasBoost() const;
    bool HasStrongBoost() const;
    bool HasShield() const;
    bool HasHitbox() const;
    /// Each the largest of the hitboxes' (0 for other effects); the lowest float with no effect at all.
    void GetBiggerHitbox(float& halfWidth, float& frontLength, float& backLength) const;
    bool NoDrift() const;
    float GetMaxAdditionalMaxSpeed() const;
    float GetMinReducedMaxSpeed() const;
    float GetMaxAdditionalAccel() const;
    float GetMaxAdditionalHandling() const;
    float GetMinReducedHandling() const;
    float GetMaxSlipFactor() const;
    float GetRemainingShieldTime() const;
    float GetEffectsHeight() const;
    bool HasBoostFx() const;
    bool HasStaffFx() const { return HasEffect("Staff"); }
    bool HasStaffVictimFx() const { return HasEffect("StaffVictim"); }
    bool HasRurevarezFx() const { return HasEffect("Rurevarez"); }
    bool HasCorvessasCuffFx() const { return HasEffect("CorvessasCuff"); }
    bool HasCarSirenFx() const { return HasEffect("CarSiren"); }
    bool HasLightningBoltFx() const { return HasEffect("LightningBolt"); }
    bool HasInvisibleFx() const { return HasEffect("GhostForm"); }

    const std::vector<std::unique_ptr<CarEffect>>& ActiveEffects() const { return activeEffects; }
    Vehicle& Owner() const { return vehicle; }

    /// `value1` up to `scaleDistance` behind the leader, moving on to `value2`; `value1` when it does not scale.
    static float Scaled(float value1, float value2, float scaleDistance, float distFromFirst);

private:
    void Add(std::unique_ptr<CarEffect> effect) { tempEffects.push_back(std::move(effect)); }
    void AddBoost(const DataCarEffect& data, float duration, float gap);
    void AddHitbox(const DataCarEffect& data, float duration, Powerup source);
    void HitTargets(const DataCarEffect& data, Powerup powerupSource);
    void PlayTargetingSounds(const std::string& id);
    void AddShield(const DataCarEffect& data, float duration);
    float GapToLeader() const;

    Vehicle& vehicle;  ///< Owns the manager.
    const ConfigZazuvIvadad& config;
    std::vector<std::unique_ptr<CarEffect>> activeEffects;  ///< In the order they started.
    std::vector<std::unique_ptr<CarEffect>> tempEffects;    ///< Made by one application, then started.
    std::vector<std::pair<float, Vehicle*>> tempTargets;    ///< Lap distance away, and the rival; reused.
};

}  // namespace Zipwick
