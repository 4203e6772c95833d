/*
 * Holds a minigame back until both players have tapped their side of the screen. m_step goes from
 * 0 through the prompt and one side ready to both sides ready. The taps move it on, while m_timer
 * covers the two ends: 2000 ms before the prompt and 750 ms after the second tap. The prompt is an
 * effect made by the HUD, so this popup holds a reference to it and must give it up before it
 * goes.
 */
#include "games/party/gui/GuiPopupPreGame.h"

#include <array>

#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/Hud.h"
#include "platform/ui/PointerEvent.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

// Indexed by minigame id: 6 gives frame 2, 8 gives frame 3 and 11 gives frame 1; the other ids
// have no picture.
constexpr std::array<int, 13> kImageFrames{0, 0, 0, 0, 0, 0, 2, 0, 3, 0, 0, 1, 0};
constexpr int kTapPrompt = 1, kOneSideReady = 2, kBothReady = 3;

}  // namespace

int GuiPopupPreGame::ImageFrameOf(int minigameId) {
    return minigameId >= 0 && minigameId < static_cast<int>(kImageFrames.size())
               ? kImageFrames.at(static_cast<std::size_t>(minigameId))
               : 0;
}

void GuiPopupPreGame::OnCreate() {
    SScreen::OnCreate();
    SetTapEvent("mcGuiScreensTapUp", true);
    SetTapEvent("mcGuiScreensTapDown", false);
    const engine::Ref<GuiGame> game = GuiGame::instance();
    // With no game screen the popup falls back to the text of minigame 0, which has no picture.
    const int id = game ? game->minigameId() : 0;
    for (const char* name : {"mcGuiTxtDescription", "mcGuiTxtDescription1"})
        SetControlText(name, "STR_REP_POPUP_START_DESC_" + std::to_string(id));
    const int frame = ImageFrameOf(id);
    SetControlVisible("mcGuiTutorialImage", frame != 0);
    if (frame != 0) SetControlFrame("mcGuiTutorialImage", frame);
    ShowTap(false);
    ShowReadyUp(false);
    ShowReadyDown(false);
    m_timer = kWaitMs;
}

void GuiPopupPreGame::SetTapEvent(const std::string& control, bool up) {
    if (!ExistsControl(control)) return;
    SetControlVisible(control, true);
    SetControlInteractive(control, true);
    const engine::Ref<SAnimation> area = GetControl(control)->clip();
    if (!area) return;
    area->SetInteractive(true);
    area->onPointerClick.Add(
        *this, [this, up](SAnimation&, const engine::PointerEvent&) { up ? OnTapScreenUp() : OnTapScreenDown(); });
}

void GuiPopupPreGame::ShowTap(bool show) {
    const engine::Ref<Hud> hud = Hud::instance();
    if (show) {
        // An effect already held is kept, so a second call makes no duplicate. Without a HUD m_gfx
        // stays null and the taps still count.
        if (!m_gfx && hud) m_gfx = hud->CreateGuiEffect("mcGuiPopupStartReady");
        return;
    }
    if (!m_gfx) return;
    for (const char* name : {"mcGuiTxtInstruction", "mcGuiTxtInstruction1"}) m_gfx->SetControlVisible(name, false);
    // The HUD frees the effect once it is marked, and no longer updates it.
    m_gfx->isAwaitingDelete = true;
    m_gfx = nullptr;
}

void GuiPopupPreGame::ShowReadyUp(bool show) {
    for (const char* name : {"mcGuiTxtCountReady1", "mcGuiTxtCountReadyS1"}) SetControlVisible(name, show);
}

void GuiPopupPreGame::ShowReadyDown(bool show) {
    for (const char* name : {"mcGuiTxtCountReady", "mcGuiTxtCountReadyS"}) SetControlVisible(name, show);
}

void GuiPopupPreGame::OnTapScreenUp() {
    OnSideTapped(m_tappedUp, &GuiPopupPreGame::ShowReadyUp, "mcGuiTxtInstruction1");
}

void GuiPopupPreGame::OnTapScreenDown() {
    OnSideTapped(m_tappedDown, &GuiPopupPreGame::ShowReadyDown, "mcGuiTxtInstruction");
}

void GuiPopupPreGame::OnSideTapped(bool& tapped, void (GuiPopupPreGame::*showReady)(bool), const char* instruction) {
    // A tap before the prompt is dropped without marking the side, so that player can still tap
    // later. A repeated tap must not count either, or one player could make both sides ready.
    if (m_step < kTapPrompt || tapped) return;
    tapped = true;
    (this->*showReady)(true);
    if (m_gfx) m_gfx->SetControlVisible(instruction, false);
    // The step before the increment is compared: the first tap finds 1, leaves 2 and returns; the
    // second finds 2, leaves 3 and starts the last wait.
    if (m_step++ != kOneSideReady) return;
    ShowTap(false);
    m_timer = kLastWaitMs;
}

void GuiPopupPreGame::Update(float dt) {
    // At 0 the timer is idle, so in steps 1 and 2 the popup waits for taps without limit.
    if (m_timer > 0 && (m_timer -= dt) <= 0) {
        m_timer = 0;
        if (m_step == 0) {
            ShowTap(true);
            m_step = kTapPrompt;
        } else if (m_step == kBothReady) {
            OnResumeScreen();
        }
    }
    SScreen::Update(dt);
}

void GuiPopupPreGame::OnFinishScreen() {
    SScreen::OnFinishScreen();
    const engine::Ref<Hud> hud = Hud::instance();
    if (!hud) return;
    hud->DropPopup();
    hud->OnMinigameStartMsgEnd(nullptr);
}

void GuiPopupPreGame::Free() {
    // Covers a popup freed while the prompt is still up, which would otherwise stay on the HUD.
    ShowTap(false);
    SScreen::Free();
}

}  // namespace QEL::Gui
