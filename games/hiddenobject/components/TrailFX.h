#pragma once

#include "platform/core/Object.h"
#include "platform/core/Owned.h"
#include "platform/core/math/Vec.h"

namespace Pavo {
class NanoEffect;
class ParametricParabolicMovement;
}  // namespace Pavo

namespace TrvHidden {

class GuiGame;

/// The sparkle that flies from a found hidden star to the HUD's counter, which counts it on arrival. Its owner, the
/// game screen, steps it in milliseconds and frees it once it awaits deletion.
class TrailFX final : public engine::Object {
public:
    static constexpr int STATE_WAITING_APPEAR = 1;
    static constexpr int STATE_WAITING_DISPLACE = 2;
    static constexpr int STATE_MOVE_TRAIL = 3;
    static constexpr int STATE_END_TRAIL = 4;

    /// `from` is in the effects canvas, `to` in the HUD canvas.
    TrailFX(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to, GuiGame& gui);
    ~TrailFX() override;

    void Update(float dt);
    void CreateTrail();
    void Free();

    int state() const { return m_stateTrail; }
    bool isAwaitingDelete = false;

private:
    void OnActiveDisplace();
    void OnEndMovement(Pavo::ParametricParabolicMovement&);

    int m_stateTrail = STATE_WAITING_APPEAR;
    int m_delayAppear;
    int m_delayDispalce;
    float m_time = 0;
    engine::Ref<GuiGame> m_guiParent;
    engine::Ref<Pavo::NanoEffect> m_fx;
    engine::Vec3 m_vectorFx;
    engine::Vec3 m_vectorEnd;
    engine::Owned<Pavo::ParametricParabolicMovement> m_movement;
};

}  // namespace TrvHidden
