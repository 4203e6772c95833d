/*
 * Runs the screen on which the game is played, from setup to removal. OnCreate builds the game and
 * what surrounds it; Update then waits out a delay, calls OnInit once, and from there steps the
 * game and copies changed statistics to the HUD while no popup is open. AddPopup and DropPopup set
 * and lift the pause. Stage objects are looked up by name and hidden, so they are shown again
 * before the next lookup.
 */
#include "games/blocks/shell/screens/GuiGame.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/util/Common.h"
#include "games/blocks/engine/rules/Game.h"
#include "games/blocks/engine/view/Platform.h"
#include "games/blocks/shell/hud/HudGame.h"
#include "games/blocks/shell/popups/AdvicePopups.h"
#include "games/blocks/shell/popups/GuiPopupScoreCard.h"
#include "games/blocks/shell/screens/GuiManager.h"

namespace Plinkett {

using namespace Pavo;
using engine::MakeOwned;

void GuiGame::OnCreate() {
    ScreenGame::OnCreate();
    SApplication::StopSoundsBgs();
    SApplication::PlaySound("MUS_GAMEPLAY");
    BecomeInstance();
    m_stcGame = MakeOwned<BlockBoard::Game>();
    m_stcPlatform = MakeOwned<BlockBoard::Platform>();
    m_adviceMan = MakeOwned<AdviceManager>();
    // The HUD keeps a reference to the game, so the game has to exist first.
    m_hud = MakeScreen<HudGame>("mcGuiHud", *m_stcGame, *canvasHud()->gameObject());
    m_hud->SetParent(canvasHud()->gameObject());

    SApplication::ShowStageBackgroundObjects(true);
    ChangeBackground();
    m_stcGame->ResetHazardContainers();
    m_stcGame->ResetHideClouds();
    m_bottomShine = BlockBoard::SceneObjectNamed("aniFxBarShineTutorial");
    m_bottomShine->SetActive(false);
}

// What this screen hid is shown again, since the next one finds it by name.
void GuiGame::Free() {
    ResetBackground();
    if (m_stcGame) m_stcGame->Free();
    if (m_stcPlatform) m_stcPlatform->Free();
    if (m_adviceMan) m_adviceMan->Free();
    if (m_hud) m_hud->Free();
    if (m_bottomShine) m_bottomShine->SetActive(true);
    ScreenGame::Free();
    ClearInstance();
    SApplication::ShowStageBackgroundObjects(false);
}

void GuiGame::OnChangeResolution(int width, int height) {
    ScreenGame::OnChangeResolution(width, height);
    m_hud->OnChangeResolution(width, height);
}

void GuiGame::Update(float dt) {
    m_hud->Update(dt);
    // With a popup open TakePostponed is not called at all, so postponed advice waits until the
    // popup is gone.
    if (!m_popup && m_adviceMan->TakePostponed()) m_hud->OnStateBoardChanged();

    if (!m_isInitialized) {
        // Counts down even under a popup. With a dt of 16, the 1400 falls below 0 on the 88th
        // call.
        m_initTimer -= dt;
        if (m_initTimer < 0) OnInit();
    } else if (!m_popup) {
        m_stcGame->Update();
        CheckStatistics();
        // The step above may itself have opened a popup, so m_popup is tested again before the
        // card is added.
        if (m_stcGame->isOver() && !m_popup) AddPopup(MakeScreen<GuiPopupScoreCard>(*m_stcGame));
    }
    if (m_popup) m_popup->Update(dt);
}

void GuiGame::OnInit() {
    m_isInitialized = true;
    m_stcGame->Init(*m_stcPlatform);
    // CheckStatistics sends the lines only when their count changes, so the first target is set
    // here.
    m_hud->SetLines(0, m_stcGame->stats().partialLinesTarget);
    // A popup may have opened during the delay, and then the game has to start paused.
    OnPausedGame(static_cast<bool>(m_popup));
}

void GuiGame::CheckStatistics() {
    const BlockBoard::BoardStatics& stats = m_stcGame->stats();
    if (stats.score != m_dummyStats.score) m_hud->SetScore(static_cast<int>(stats.score));
    if (stats.level != m_dummyStats.level) m_hud->SetLevel(stats.level);
    if (stats.lines != m_dummyStats.lines) m_hud->SetLines(stats.partialLines, stats.partialLinesTarget);
    m_dummyStats = stats;
}

void GuiGame::ResetGame() {
    // The hidden frames are made active before ChangeBackground looks them up by name again.
    ResetBackground();
    m_stcGame->ResetEffectsAndAnimations();
    m_stcGame->Restart();
    ChangeBackground();
}

void GuiGame::RemoveGame(const std::string& nextScreen) {
    m_stcGame->ResetEffectsAndAnimations();
    GuiManager::instance()->GotoScreen(nextScreen);
}

void GuiGame::OnTryAgainConfirm(bool result) {
    result ? m_stcGame->OnEventStart(BlockBoard::Game::RESTART) : RemoveGame(GuiManager::SC_MAIN_MENU);
}

// Popups.

void GuiGame::OnPausedGame(bool pause) { m_stcGame->SetPaused(pause); }

engine::Ref<SScreen> GuiGame::AddPopup(engine::Owned<SScreen> popupScreen) {
    OnPausedGame(true);
    return ScreenGame::AddPopup(std::move(popupScreen));
}

void GuiGame::DropPopup() {
    ScreenGame::DropPopup();
    OnPausedGame(false);
}

void GuiGame::ShowPopupTextAdvice(std::string_view textId) {
    AddPopup(MakeScreen<GuiPopupTextAdvice>(textId));
    SApplication::PlaySound("SND_POPUP");
}

void GuiGame::ShowPopupInformation(const Advice& advice) {
    AddPopup(MakeScreen<GuiPopupInformation>(advice));
    SApplication::PlaySound("SND_POPUP");
}

// The stage.

void GuiGame::ShowBottomShine(bool show) {
    m_bottomShine->SetActive(show);
    BlockBoard::PlayOrStop(m_bottomShine->RequireComponent<engine::ParticleSystem>(), show);
}

void GuiGame::ChangeBackground() {
    const int chosen = Common::RandomInt(1, static_cast<int>(m_backGrounds.size()));
    // If chosen is 2, only Frame_bg_02 stays active. The array keeps the hidden frames too, for
    // ResetBackground.
    for (int number = 1; engine::Ref<engine::SceneObject> & frame : m_backGrounds) {
        frame = BlockBoard::SceneObjectNamed("Frame_bg_0" + std::to_string(number));
        frame->SetActive(number++ == chosen);
    }
}

void GuiGame::ResetBackground() {
    // Takes the frames out of the array, so a second call in a row finds only empty entries and
    // does nothing.
    for (const engine::Ref<engine::SceneObject>& frame : std::exchange(m_backGrounds, {})) {
        if (frame) frame->SetActive(true);
    }
}

}  // namespace Plinkett
