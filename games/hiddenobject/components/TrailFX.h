#pragma once

#include "games/hiddenobject/components/TrailFlight.h"

namespace TrvHidden {

class GuiGame;

/// The sparkle that flies from a found hidden star to the HUD's counter, which counts it on arrival. Its owner, the
/// game screen, steps it in milliseconds and frees it once it awaits deletion.
class TrailFX final : public engine::Object {
public:
    static constexpr int STATE_WAITING_APPEAR = TrailFlight::STATE_WAITING_APPEAR;
    static constexpr int STATE_WAITING_DISPLACE = TrailFlight::STATE_WAITING_DISPLACE;
    static constexpr int STATE_MOVE_TRAIL = TrailFlight::STATE_MOVE_TRAIL;
    static constexpr int STATE_END_TRAIL = TrailFlight::STATE_END_TRAIL;

    /// `from` is in the effects canvas, `to` in the HUD canvas.
    TrailFX(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to, GuiGame& gui);
    ~TrailFX() override;

    void Update(float dt) { m_flight->Update(dt); }
    void CreateTrail() { m_flight->CreateTrail(); }
    void Free() { m_flight->Free(); }

    int state() const { return m_flight->state(); }
    bool isAwaitingDelete = false;

private:
    engine::Ref<GuiGame> m_guiParent;
    engine::Vec3 m_vectorFx;
    engine::Owned<TrailFlight> m_flight;
};

}  // namespace TrvHidden
