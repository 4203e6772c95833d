/*
 * Hosts a running game on a screen and gives it separate layers to draw into. OnCreate builds the
 * layers, and a subclass then makes the game on top of them. Update steps the game only while no
 * popup is shown, and Free takes the game down before the layers it draws into. The current
 * GameScreenTraits and the centred flag decide which layers exist, where they hang and which parts
 * get updates and resizes.
 */
#include "frameworks/pavo/screens/ScreenGame.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/app/SGame.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/ScreenTraits.h"

namespace Pavo {
namespace {

using namespace engine;

const GameScreenTraits& Traits() { return ScreenTraits::Current().gameScreen; }

bool IsCentred() { return ScreenTraits::Current().layout.centred; }

}  // namespace

void ScreenGame::OnCreate() {
    m_canvasGame = AddLayer("CanvasGame");
    m_canvasEffects = AddLayer("CanvasEffects");
    m_canvasHud = AddLayer("CanvasHud");
    if (Traits().hudHasRect) m_canvasHud->gameObject()->rect();
    if (Traits().hasOverlays) {
        m_canvasMiniGame = AddLayer("CanvasMiniGame");
        m_canvasOver = AddLayer("CanvasOver");
    }
    // A centred screen has its origin in the middle, so these two layers are moved to let a game
    // count from the top-left corner. The HUD and the overlays stay where they were added.
    if (IsCentred()) {
        const Vec2 topLeft = CalculateOffset(0, 0);
        m_canvasGame->SetPosition(topLeft.x, topLeft.y);
        m_canvasEffects->SetPosition(topLeft.x, topLeft.y);
    }
}

// The parent only receives a reference. The returned owner must be stored in a member, as Free
// releases the layers through those members. The parent, m_canvas or m_clip, must exist already.
Owned<DisplayObject> ScreenGame::AddLayer(const std::string& name) {
    using enum DisplayObject::Style;
    Owned<DisplayObject> layer = MakeOwned<DisplayObject>(name, IsCentred() ? Plain : Display);
    (IsCentred() ? *m_canvas : *m_clip).AddChild(*layer);
    return layer;
}

void ScreenGame::Update(float dt) {
    const bool updatesOwnClip = Traits().updatesOwnClip;
    if (updatesOwnClip) SScreen::Update(dt);
    // The popup's answer may have freed this screen, or the screen that holds it: its game has then stopped.
    if (m_game && !m_popup && IsHeld()) m_game->Update(dt);
    // Without SScreen::Update the popup gets its step here. The test comes after the game's step,
    // so a popup that the game has just opened is updated in the same frame.
    if (m_popup && !updatesOwnClip) m_popup->Update(dt);
}

void ScreenGame::OnChangeResolution(int width, int height) {
    if (Traits().laysOutItself) SScreen::OnChangeResolution(width, height);
    if (Traits().laysOutHud && m_game && m_game->hud()) m_game->hud()->OnChangeResolution(width, height);
}

void ScreenGame::Free() {
    // The game goes first because it may still use the layers while it shuts down.
    if (m_game) m_game->Free();
    m_game.Reset();
    for (Owned<DisplayObject>* layer :
         {&m_canvasGame, &m_canvasEffects, &m_canvasHud, &m_canvasMiniGame, &m_canvasOver}) {
        // Each layer leaves its member before it is freed and is destroyed at the end of its turn.
        // Layers that were not made, such as the overlays without hasOverlays, are skipped.
        if (const Owned<DisplayObject> freed = std::move(*layer)) freed->Free();
    }
    SScreen::Free();
}

}  // namespace Pavo
