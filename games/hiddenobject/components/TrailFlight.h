#pragma once

#include <functional>

#include "platform/core/Object.h"
#include "platform/core/Owned.h"
#include "platform/core/math/Vec.h"

namespace Pavo {
class NanoEffect;
class ParametricParabolicMovement;
}  // namespace Pavo

namespace TrvHidden {

/// The steps that every star trail takes: nothing for a while, a sparkle at the start for a while, a flight along a
/// curve to the end, then the arrival. Its owner says where each effect is made and what arriving does.
class TrailFlight final : public engine::Object {
public:
    static constexpr int STATE_WAITING_APPEAR = 1;
    static constexpr int STATE_WAITING_DISPLACE = 2;
    static constexpr int STATE_MOVE_TRAIL = 3;
    static constexpr int STATE_END_TRAIL = 4;

    struct Steps {
        std::function<engine::Ref<Pavo::NanoEffect>()> sparkle;
        /// Makes the flying effect, and gives the flight's start in the effect's own space.
        std::function<engine::Ref<Pavo::NanoEffect>(engine::Vec2& start)> departure;
        std::function<void()> arrival;
    };

    TrailFlight(int delayAppear, int delayDisplace, engine::Vec2 end, Steps steps);
    ~TrailFlight() override;

    void Update(float dt);
    void CreateTrail();
    void Free();

    int state() const { return m_stateTrail; }
    bool arrived() const { return m_stateTrail == STATE_END_TRAIL; }

private:
    void OnActiveDisplace();
    void OnEndMovement(Pavo::ParametricParabolicMovement&);

    int m_stateTrail = STATE_WAITING_APPEAR;
    int m_delayAppear;
    int m_delayDispalce;
    float m_time = 0;
    engine::Vec2 m_end;
    Steps m_steps;
    engine::Ref<Pavo::NanoEffect> m_fx;
    engine::Owned<Pavo::ParametricParabolicMovement> m_movement;
};

}  // namespace TrvHidden
