#pragma once

#include "frameworks/pavo/actors/SActor.h"

namespace Pavo {

class SScreen;

/// A clip that plays a number of times at one place, and then waits to be freed. `SEffectManager` does both.
class SEffect final : public engine::Object {
public:
    using CallbackEnd = engine::Callback<SEffect&>;

    /// It plays `loop` times, and at least once.
    SEffect(std::string nameClip, float x, float y, engine::Ref<engine::SceneObject> canvas, int loop);

    /// Shows that screen in place of the clip. The effect then ends, with `onEndAnimationGui`, when the screen stops.
    void SetGui(const std::string& idGui);
    void Update(float dt);  ///< In milliseconds.
    void Free();

    engine::Ref<SActor> actor() const { return m_actor; }  ///< Absent after `Free`.
    // As last given here, however the clip has moved since.
    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    void SetX(float x);
    void SetY(float y);

    bool isAwaitingDelete = false;
    CallbackEnd onEndAnimation;
    engine::Callback<> onEndAnimationGui;
    std::string nameClip;
    engine::Owned<SScreen> gui;

private:
    void UpdateScreen(float dt);
    void UpdateClip(float dt);

    engine::Owned<SActor> m_actor;
    int m_repeat = 0;
    int m_loop;
    float m_x;
    float m_y;
    engine::Ref<engine::SceneObject> m_canvas;
    bool m_cycleCompleted = false;
};

}  // namespace Pavo
