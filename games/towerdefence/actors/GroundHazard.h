#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frameworks/pavo/util/TimerComponent.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider;
}

namespace Pavo {
class Effect;
}

namespace Kz9Tower {

class BaseEnemy;

/// A patch of ground that gives a buff to the enemies standing in it, every 0.15 s, for as long as its effect lasts;
/// the object goes with the effect. Fliers drop them; the trigger volume on the same object tells who stands in it.
class GroundHazard final : public engine::Component {
public:
    static constexpr std::string_view TM_TICK = "tm_tick";
    static constexpr float TICK_SECONDS = 0.15f;

    static void Describe(engine::Type<GroundHazard>& type);

    /// The listed enemies that still exist.
    std::vector<engine::Ref<BaseEnemy>> GetEnemiesAffected() const;

    float duration = 1;  ///< Seconds; the effect's lifetime ends the hazard.
    float dps = 0;       ///< When not 0, the value of every buff given.
    std::string buffId;
    bool accumulateBuff = true;                  ///< False: an enemy that has the buff gets no other.
    std::optional<engine::Vec3> buffFxRotation;  ///< Euler degrees given to each buff's effect, when set.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Tick();

    Pavo::TimerComponent timerComp;
    engine::Ref<Pavo::Effect> fxComp;
    std::vector<engine::Ref<BaseEnemy>> enemies;
};

}  // namespace Kz9Tower
