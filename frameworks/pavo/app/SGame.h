#pragma once

#include "platform/core/Owned.h"
#include "platform/core/math/Vec.h"

namespace Pavo {

class DisplayObject;
class SScreen;

/// The base of a game's play. A game screen owns it, steps it while no popup is shown, and frees it.
class SGame : public engine::Object {
public:
    /// The canvases belong to the game screen.
    SGame(engine::Ref<DisplayObject> canvas, engine::Ref<DisplayObject> canvasHud)
        : m_canvas(canvas), m_canvasHud(canvasHud) {}

    virtual void OnInit() {}
    virtual void OnGameComplete() {}
    virtual void OnMouseDown(engine::Vec2) {}
    virtual void OnMouseMove(engine::Vec2) {}
    virtual void OnMouseUp(engine::Vec2) {}
    /// Steps the HUD by `dt` milliseconds.
    virtual void Update(float dt);
    virtual void Free();

    engine::Ref<SScreen> hud() const { return m_hud.ref(); }  ///< May be absent.

protected:
    engine::Ref<DisplayObject> m_canvas;
    engine::Ref<DisplayObject> m_canvasHud;
    engine::Owned<SScreen> m_hud;
    bool m_isAwaitingDelete = false;
};

}  // namespace Pavo
