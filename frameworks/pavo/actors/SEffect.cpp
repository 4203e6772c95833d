/*
 * Steps a clip or, after `SetGui`, a screen, and raises `isAwaitingDelete` when that has finished.
 * The clip's end callback only sets a flag, which `UpdateClip` reads once the step is over.
 */
#include "frameworks/pavo/actors/SEffect.h"

#include "frameworks/pavo/screens/SScreen.h"

namespace Pavo {

SEffect::SEffect(std::string nameClip, float x, float y, engine::Ref<engine::SceneObject> canvas, int loop)
    : nameClip(nameClip),
      m_actor(engine::MakeOwned<SActor>(nameClip, x, y)),
      m_loop(loop),
      m_x(x),
      m_y(y),
      m_canvas(canvas) {
    SAnimation& clip = *m_actor->clip();
    clip.SetParent(canvas);
    clip.SetLoop(false);
    clip.SetAnimationCallback({this, [this] { m_cycleCompleted = true; }});
}

void SEffect::SetGui(const std::string& idGui) {
    if (gui) gui->Free();
    gui = MakeScreen(idGui);
    m_actor->clip()->SetVisible(false);
    gui->clip()->SetParent(m_canvas);
    gui->clip()->SetLoop(false);
}

void SEffect::Update(float dt) {
    if (gui) {
        UpdateScreen(dt);
    } else if (m_actor) {
        UpdateClip(dt);
    }
}

void SEffect::UpdateScreen(float dt) {
    gui->Update(dt);
    // The screen's update may have led to `Free`, which drops `gui`.
    if (!gui || !gui->clip()->stop()) return;
    onEndAnimationGui();
    isAwaitingDelete = true;
}

void SEffect::UpdateClip(float dt) {
    m_actor->Update(dt);
    if (!std::exchange(m_cycleCompleted, false)) return;
    // With `m_loop` 3, the counts 1 and 2 replay the clip and 3 ends the effect; with 0 it ends
    // after one cycle.
    if (++m_repeat < m_loop) return m_actor->clip()->GotoAndPlay(1, false);
    onEndAnimation(*this);
    isAwaitingDelete = true;
}

void SEffect::Free() {
    // Dropped first, so that nothing below can call them.
    onEndAnimation = nullptr;
    onEndAnimationGui = nullptr;
    if (gui) gui->Free();
    gui.Reset();
    if (m_actor) m_actor->Free();
    m_actor.Reset();
    m_canvas = nullptr;
    isAwaitingDelete = true;
}

void SEffect::SetX(float x) {
    m_x = x;
    if (m_actor) m_actor->SetX(x);
}

void SEffect::SetY(float y) {
    m_y = y;
    if (m_actor) m_actor->SetY(y);
}

}  // namespace Pavo
