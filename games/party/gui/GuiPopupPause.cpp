/*
 * Pauses the running game and lets the player choose how to leave the pause. A button press or a
 * tap beside the buttons does not act at once: it ends the popup through OnResumeScreen, and
 * OnFinishScreen then reads m_lastControlClicked to pick the action. The sound switch is the
 * exception, since it works in place and leaves the popup open.
 */
#include "games/party/gui/GuiPopupPause.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "games/party/board/PartyBoardGame.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupConfirm.h"
#include "games/party/gui/GuiPopupHelp.h"
#include "games/party/gui/HitArea.h"
#include "games/party/gui/Hud.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

// Milliseconds from the closing tap to the exit; with frames of 16 ms the thirteenth one reaches
// it, at 208.
constexpr float kCloseAfter = 200;

}  // namespace

void GuiPopupPause::OnCreate() {
    SScreen::OnCreate();
    m_canvas->SetZ(-300);
    if (const engine::Ref<GuiGame> game = GuiGame::instance()) game->SetPausedGame(true);
    if (ExistsControl("mcGuiBtnSound")) {
        // The switch shows sound as on, so it takes the negated mute flag.
        if (const auto sound = GetControl<GuiOnOffSwitch>("mcGuiBtnSound")) sound->SetState(!SApplication::GetMuteFx());
    }
    ListenToHitArea(*this, "mcGuiCollisionNext", [this](engine::Vec2) { OnPressTap(); });
    const bool practice = Global::Shared().isPractice;
    SetControlVisible("mcGuiBtnBack", practice);
    SetControlVisible("mcGuiBtnHome", !practice);
    m_tween.Start(*this, {"mcGuiBtnHelp", "mcGuiBtnBack", "mcGuiBtnHome", "mcGuiBtnSound", "mcGuiBtnResume"},
                  {.delay = 500});
}

void GuiPopupPause::OnPressTap() {
    // Setting 0 arms the close; an unset optional means that no tap was taken, and Update then
    // leaves the timer alone.
    if (TakeClosingTap("mcGuiTap")) m_timerClose = 0;
}

void GuiPopupPause::Update(float dt) {
    SScreen::Update(dt);
    m_tween.Update(dt);
    if (!m_timerClose || (*m_timerClose += dt) < kCloseAfter) return;
    // Without the reset, each later frame would call OnResumeScreen again while the popup is
    // leaving.
    m_timerClose.reset();
    OnResumeScreen();
}

namespace {

// These buttons end the popup. Each needs its branch in OnFinishScreen, or the popup would end
// with no action taken.
bool Leaves(const std::string& name) {
    return name == "mcGuiBtnBack" || name == "mcGuiBtnHelp" || name == "mcGuiBtnHome" || name == "mcGuiBtnResume";
}

}  // namespace

std::optional<int> GuiPopupPause::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnSound" || Leaves(name)) return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    return std::nullopt;
}

void GuiPopupPause::OnPress(const std::string& name) {
    if (name == "mcGuiBtnSound") {
        m_tween.Free();
        SApplication::ToggleMuteEach();
    } else if (Leaves(name)) {
        m_tween.Free();
        OnResumeScreen();
    }
}

void GuiPopupPause::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // Copied first, so that no branch needs a member of this popup once DropPopup has run.
    const engine::Ref<SScreen> parent = parentScreen;
    const std::string last = m_lastControlClicked;
    if (last == "mcGuiBtnHelp") {
        if (parent)
            parent->AddPopup(MakeScreen<GuiPopupHelp>(PartyBoard::PartyBoardGame::game() ? "mcGuiPopupHelp"
                                                                                         : "mcGuiPopupHelpMinigames"));
    } else if (last == "mcGuiBtnBack") {
        if (!Global::Shared().isPractice) return;
        // Cleared before GotoScreen, so that the game screen opens with practice already off.
        Global::Shared().isPractice = false;
        if (MatchManager* match = MatchManager::instance()) match->Reset();
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->DropPopup();
        Global::Shared().viewTutorial = true;
        SApplication::guiManager()->GotoScreen(GuiManager::SC_GAME);
    } else if (last == "mcGuiBtnHome") {
        if (!parent) return;
        engine::Ref<SScreen> confirm = parent->AddPopup(MakeScreen<GuiPopupConfirm>("mcGuiPopupConfirm"));
        confirm.As<GuiPopupConfirm>()->SetType(GuiPopupConfirm::TYPE_QUIT);
    } else if (last == "mcGuiBtnResume" || last == "mcGuiTap") {
        // Only this branch unpauses: help and the quit question open with the game still paused.
        if (const engine::Ref<GuiGame> game = GuiGame::instance()) game->SetPausedGame(false);
        if (parent) parent->DropPopup();
    }
}

void GuiPopupPause::Free() {
    m_tween.Free();
    SScreen::Free();
}

}  // namespace QEL::Gui
