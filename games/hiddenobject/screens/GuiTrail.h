#pragma once

#include "frameworks/pavo/screens/ScreenTrail.h"
#include "games/hiddenobject/components/TrailFlight.h"

namespace Pavo {
class SScreen;
}

namespace TrvHidden {

/// The sparkle that marks a hidden star found on a screen, and then flies to that screen's counter, whose screen
/// hears `OnUpdateCount` when it arrives. Points are in the screen canvas's space, y up; times in milliseconds.
class GuiTrail final : public Pavo::ScreenTrail {
public:
    static constexpr int STATE_WAITING_APPEAR = TrailFlight::STATE_WAITING_APPEAR;
    static constexpr int STATE_WAITING_DISPLACE = TrailFlight::STATE_WAITING_DISPLACE;
    static constexpr int STATE_MOVE_TRAIL = TrailFlight::STATE_MOVE_TRAIL;
    static constexpr int STATE_END_TRAIL = TrailFlight::STATE_END_TRAIL;

    GuiTrail(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to, Pavo::SScreen& owner);
    ~GuiTrail() override;

    /// For the framework's screens.
    static engine::Owned<Pavo::ScreenTrail> Make(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to,
                                                 Pavo::SScreen& owner);

    void Update(float dt) override { m_flight->Update(dt); }
    void Free() override { m_flight->Free(); }
    int state() const { return m_flight->state(); }

private:
    engine::Ref<Pavo::SScreen> m_ScreenParent;
    engine::Vec3 m_vectorInit;
    engine::Owned<TrailFlight> m_flight;
};

}  // namespace TrvHidden
