#pragma once

#include "platform/core/Object.h"
#include "platform/core/Owned.h"

namespace Pavo {
class Interpolate;
class LinearMovement;
class Movement;
}  // namespace Pavo

namespace TrvHidden {

class GuiGame;
class HiddenGame;

/// Flies the world to an item for a hint: the zoom eases back to 1, then the world glides until the item is near the
/// screen's centre, though not on it, and a sparkle marks the spot. Requests made during a flight are dropped.
class GameCamera final : public engine::Object {
public:
    static constexpr int ST_NONE = 0;
    static constexpr int ST_RESTORE_ZOOM = 1;
    static constexpr int ST_GOTO_ITEM = 3;

    GameCamera(GuiGame& screen, HiddenGame& game);

    void Init() {}
    /// `x` and `y` are the item's layer position, in display coordinates.
    void GoToItemPosition(float x, float y);
    void Update(float dt);
    void Free();

    int state() const { return m_state; }
    float targetX() const { return m_posItemX; }
    float targetY() const { return m_posItemY; }

private:
    void OnUpdateInterpolate(Pavo::Interpolate& tween);
    void OnCompletedInterpolate(Pavo::Interpolate& tween);
    void OnEndMovement(Pavo::Movement& movement);

    engine::Ref<HiddenGame> m_game;
    engine::Ref<GuiGame> m_guiGame;
    float m_centerX;
    float m_centerY;
    engine::Owned<Pavo::LinearMovement> m_move;
    engine::Owned<Pavo::Interpolate> m_interpolate;
    int m_state = ST_NONE;
    float m_posItemX = 0;
    float m_posItemY = 0;
};

}  // namespace TrvHidden
