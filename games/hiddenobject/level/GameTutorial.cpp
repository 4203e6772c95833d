/*
 * Leads a new player through the tutorial one page at a time, with m_state serving as both the
 * step and the page number. The level reports what the player did through the OnEnd and OnTap
 * methods, which resume the page only if it belongs to the current step. The step itself moves on
 * in OnCloseGuiEffect, when the page calls back. Closing the last page saves the tutorial as done
 * and hands over to the intro's start message.
 */
#include "games/hiddenobject/level/GameTutorial.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/level/GameScene.h"
#include "games/hiddenobject/level/GameSound.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/HudGame.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

void PauseGestures(bool paused) {
    if (const auto screen = GuiGame::Instance()) screen->PauseGestures(paused);
}

}  // namespace

GameTutorial::GameTutorial(HiddenGame& game) : m_game(game) {}
GameTutorial::~GameTutorial() = default;

engine::Ref<GuiEffect> GameTutorial::page() const { return m_guiEffect; }

void GameTutorial::PlayVoice(int line) { GameSound::OnPlayTotorialVO(line); }

void GameTutorial::Init() {
    if (const auto hud = m_game->hudGame()) hud->ShowButtonPause(false);
    m_state = ST_SHOW_HIDDEN_TOBBIN;
    PauseGestures(true);
    OnCreatePage(m_state);
    PlayVoice(1);
}

void GameTutorial::OnCreatePage(int page) {
    const engine::Ref<GuiGame> screen = GuiGame::Instance();
    if (!screen) return;
    m_guiEffect = screen->CreateGuiEffect("mcGuiTutorials_page" + std::to_string(page), *screen->canvasOver(), 1);
    // Without a page the later events find m_guiEffect empty and do nothing.
    if (!m_guiEffect) return;
    for (const char* name : {"mcGuiBg", "mcGuiIcon"})
        if (m_guiEffect->ExistsControl(name)) m_guiEffect->GetControl(name)->SetInteractive(false);
    m_guiEffect->SetCallback({this, &GameTutorial::OnCloseGuiEffect});
}

void GameTutorial::OnCloseGuiEffect(GuiEffect&) {
    if (m_state == ST_TAP_ITEM) {
        m_state = ST_COMPLETE;
        if (const auto hud = m_game->hudGame()) hud->ShowButtonPause(true);
        m_guiEffect = {};
        DataManager::progress().showTutorial = false;
        SaveManager::SaveNow();
        // Gestures are still paused here; the intro lets them go when its start message ends.
        if (const auto intro = m_game->intro()) intro->StartMessage();
        return;
    }
    if (m_state < ST_SHOW_HIDDEN_TOBBIN || m_state > ST_SCROLL_ITEMS) return;
    // Gestures are free only from the end of the first page to the end of the pinch page, because
    // dragging and pinching need them.
    if (m_state == ST_SHOW_HIDDEN_TOBBIN) PauseGestures(false);
    if (m_state == ST_PINCH_ZOOM) PauseGestures(true);
    // Counting up relies on the step constants being consecutive. Voice lines run one ahead of the
    // steps, since the first step uses two: one on opening, one on the tap.
    ++m_state;
    PlayVoice(m_state + 1);
    OnCreatePage(m_state);
}

void GameTutorial::ResumePageIn(int state) {
    if (m_state == state && m_guiEffect) m_guiEffect->OnResumeScreen();
}

void GameTutorial::OnTapHiddenTobbin() {
    if (m_state != ST_SHOW_HIDDEN_TOBBIN || !m_guiEffect) return;
    m_guiEffect->OnResumeScreen();
    PlayVoice(2);
}

void GameTutorial::OnEndDragMove() { ResumePageIn(ST_DRAG_SCREEN); }
void GameTutorial::OnEndPinchZoom() { ResumePageIn(ST_PINCH_ZOOM); }
void GameTutorial::OnEndScrollItemsBar() { ResumePageIn(ST_SCROLL_ITEMS); }

// The page is only hidden, not ended: OnResumeHintPanel shows it again and lets it finish.
void GameTutorial::OnEndTapItems() {
    if (m_state == ST_TAP_ITEM && m_guiEffect) m_guiEffect->canvas()->SetVisible(false);
}

void GameTutorial::OnResumeHintPanel() {
    if (m_state != ST_TAP_ITEM || !m_guiEffect) return;
    m_guiEffect->canvas()->SetVisible(true);
    m_guiEffect->OnResumeScreen();
    PlayVoice(7);
}

void GameTutorial::Free() {
    m_guiEffect = {};
    m_game = {};
}

}  // namespace TrvHidden
