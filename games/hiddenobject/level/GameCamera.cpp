/*
 * Runs a hint flight in two phases, both advanced by `Update`: a tween brings the world's scale to
 * 1, and its completion starts a linear movement whose steps scroll the world. The state gates
 * this chain, since a request is taken only at `ST_NONE` and the end of the glide returns it
 * there. Gestures stay paused from the accepted request until that end.
 */
#include "games/hiddenobject/level/GameCamera.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/movement/LinearMovement.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/level/GameTutorial.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/screens/GuiGame.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr float kGlideSpeed = 1;  // Units a millisecond.
constexpr int kZoomAtOneMs = 100;
constexpr int kZoomMs = 1000;

/// 1 or -1, evenly.
float RandomSide() { return Common::Random() > 0.5f ? 1.f : -1.f; }

}  // namespace

GameCamera::GameCamera(GuiGame& screen, HiddenGame& game)
    : m_game(game),
      m_guiGame(screen),
      m_centerX(SApplication::halftWidth()),
      m_centerY(-SApplication::halfHeight()),
      m_move(engine::MakeOwned<LinearMovement>(0.f, 0.f, kGlideSpeed)),
      m_interpolate(engine::MakeOwned<Interpolate>()) {
    m_move->SetEndCallback({this, &GameCamera::OnEndMovement});
    m_interpolate->OnUpdate = {this, &GameCamera::OnUpdateInterpolate};
    m_interpolate->OnCompleted = {this, &GameCamera::OnCompletedInterpolate};
}

void GameCamera::GoToItemPosition(float x, float y) {
    if (m_state != ST_NONE || !m_guiGame) return;
    m_guiGame->PauseGestures(true);
    m_state = ST_RESTORE_ZOOM;
    const auto across = static_cast<float>(Common::RandomInt(250, 380));
    const auto upDown = static_cast<float>(Common::RandomInt(150, 230));
    // Once the zoom is back to 1 the world is drawn at its fit to the screen, and the item's offset is the screen's.
    const float fit = m_guiGame->fitScale();
    // The target is the canvas position that leaves the item beside the centre. With a half width
    // of 400, a fit of 0.5, x at 1000 and an offset of +300, it is 400 - 500 + 300 = 200, which
    // draws the item at 200 + 500 = 700, 300 right of the centre.
    m_posItemX = m_centerX - x * fit + across * RandomSide();
    m_posItemY = -y * fit - m_centerY + upDown * RandomSide();
    m_guiGame->SetPivotScale({SApplication::halftWidth(), -SApplication::halfHeight(), 0});
    const float scale = m_guiGame->scale();
    // A scale already at 1 still gets a short tween, because the glide starts only from the
    // tween's completion callback.
    m_interpolate->SetValues(scale == 1 ? kZoomAtOneMs : kZoomMs, 0, {{"scale", scale}}, {{"scale", 1}},
                             TweenEasing::LinearNone);
    m_interpolate->Start();
}

void GameCamera::OnUpdateInterpolate(Interpolate& tween) {
    if (m_guiGame) m_guiGame->ScaleWorld(tween.values.at("scale"));
}

void GameCamera::OnCompletedInterpolate(Interpolate&) {
    m_state = ST_GOTO_ITEM;
    if (!m_guiGame || !m_guiGame->canvasGame()) return;
    m_move->ResetPosition(m_guiGame->canvasGame()->x(), m_guiGame->canvasGame()->y());
    m_move->GotoPosition(m_posItemX, m_posItemY);
}

void GameCamera::Update(float dt) {
    m_interpolate->Update(dt);
    // Read after the tween's update, which may complete and reset the movement to the canvas
    // position; read earlier, that jump would count as a scroll step.
    const float oldX = m_move->GetX(), oldY = m_move->GetY();
    m_move->Update(dt);
    // The frame that reaches the end passes no step: the world stops up to a step short.
    if (m_move->IsMovement() && m_guiGame) m_guiGame->OnScroolMove(m_move->GetX() - oldX, oldY - m_move->GetY());
}

void GameCamera::OnEndMovement(Movement&) {
    if (m_state != ST_GOTO_ITEM) return;
    // Cleared before the tutorial is told, so a flight requested from that call would not be
    // dropped.
    m_state = ST_NONE;
    if (!m_guiGame) return;
    if (const auto over = m_guiGame->canvasOver())
        m_guiGame->CreateNanoEffectIn(over->gameObject(), "FxHint", m_centerX, m_centerY, false);
    m_guiGame->PauseGestures(false);
    if (const auto tutorial = m_game ? m_game->tutorials() : nullptr) tutorial->OnResumeHintPanel();
}

void GameCamera::Free() {
    // The screen goes first, so a callback raised while the movement or tween is freed finds none
    // to act on.
    m_guiGame = {};
    if (m_move) m_move->Free();
    m_move = nullptr;
    if (m_interpolate) m_interpolate->Free();
    m_interpolate = nullptr;
}

}  // namespace TrvHidden
