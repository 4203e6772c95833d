#pragma once

#include "frameworks/pavo/screens/ScreenTrail.h"
#include "platform/core/Owned.h"
#include "platform/core/math/Vec.h"

namespace Pavo {
class NanoEffect;
class ParametricParabolicMovement;
class SScreen;
}  // namespace Pavo

namespace TrvHidden {

/// The sparkle that marks a found hidden symbol and then flies along a curve to its screen's counter, whose screen
/// hears `OnUpdateCount` when it arrives. Points are in the screen canvas's space, y up; times in milliseconds.
class GuiTrail final : public Pavo::ScreenTrail {
public:
    static constexpr int STATE_WAITING_APPEAR = 1;
    static constexpr int STATE_WAITING_DISPLACE = 2;
    static constexpr int STATE_MOVE_TRAIL = 3;
    static constexpr int STATE_END_TRAIL = 4;

    GuiTrail(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to, Pavo::SScreen& owner);

    /// For the framework's screens.
    static engine::Owned<Pavo::ScreenTrail> Make(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to,
                                                 Pavo::SScreen& owner);

    void Update(float dt) override;
    void Free() override;
    int state() const { return m_stateTrail; }

private:
    void OnActiveDisplace();
    void OnEndMovement(Pavo::ParametricParabolicMovement&);

    int m_stateTrail = STATE_WAITING_APPEAR;
    int m_delayAppear;
    int m_delayDispalce;
    float m_time = 0;
    engine::Ref<Pavo::SScreen> m_ScreenParent;
    engine::Ref<Pavo::NanoEffect> m_fx;
    engine::Owned<Pavo::ParametricParabolicMovement> m_movement;
    engine::Vec3 m_vectorInit;
    engine::Vec3 m_vectorEnd;
};

}  // namespace TrvHidden
