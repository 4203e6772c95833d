#include "games/party/gui/GuiPopupLastsRounds.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "games/party/board/PartyBoardGame.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiPopupHelp.h"
#include "games/party/gui/Hud.h"
#include "games/party/gui/Timers.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr float kCutShort = 10, kAllReadyDelay = 1000;
constexpr int kItemKinds = 5;

void ShowHud(bool visible) {
    if (const engine::Ref<Hud> hud = Hud::instance()) hud->canvas()->SetVisible(visible);
}

}  // namespace

int GuiPopupMsgPowerup::ItemNumber(int itemType) { return itemType >= 1 && itemType <= kItemKinds ? itemType : 1; }

void GuiPopupMsgPowerup::OnCreate() {
    SScreen::OnCreate();
    ShowHud(false);
    int kind = 0;
    if (const PartyBoard::PartyModeManager* party = PartyBoard::PartyModeManager::instance()) {
        const auto& item = party->m_playerItems.at(static_cast<std::size_t>(std::clamp(m_player, 0, 3)));
        if (item) kind = static_cast<int>(item->kind());
    }
    const int n = ItemNumber(kind);
    SetControlFrame("mcGuiPowerupImg", n);
    for (const char* name : {"mcGuiTxtTitle", "mcGuiTxtTitle_s"})
        SetControlText(name, "STR_MESSAGE_POWERUP_NAME0" + std::to_string(n));
    SetControlText("mcGuiTxtInfo", "STR_MESSAGE_POWERUP_INFO0" + std::to_string(n));
    SetControlVisible("mcGuiBtnCheck", false);
}

void GuiPopupMsgPowerup::OnMouseDown(engine::Vec2 position) {
    SScreen::OnMouseDown(position);
    if (m_timer > kCutShort) m_timer = kCutShort;
}

void GuiPopupMsgPowerup::Update(float dt) {
    SScreen::Update(dt);
    if (RunsOut(m_timer, dt)) OnFinishScreen();
}

bool GuiPopupMsgPowerup::TakesPress(const std::string& controlName) const {
    return (controlName == "mcGuiBtnYes" || controlName == "mcGuiBtnNo") && IsAtRest();
}

void GuiPopupMsgPowerup::OnPress(const std::string& /*controlName*/) { OnResumeScreen(); }

void GuiPopupMsgPowerup::OnFinishScreen() {
    // The timer and the exit animation may both end it.
    if (std::exchange(m_finished, true)) return;
    SScreen::OnFinishScreen();
    ShowHud(true);
    if (parentScreen) parentScreen->DropPopup();
}

void GuiPopupLastsRounds::OnCreate() {
    SScreen::OnCreate();
    ShowHud(false);
    OnShowControlsReady(false);
    for (const char* name : {"mcGuiPressP1", "mcGuiPressP2", "mcGuiBaseText1", "mcGuiBaseText2"})
        SetControlInteractive(name, false);
}

void GuiPopupLastsRounds::OnShowControlsReady(bool visible) { ShowReadyControls(*this, visible); }

void GuiPopupLastsRounds::OnStopScreen() {
    SScreen::OnStopScreen();
    ShowHumansReadyControls(*this);
}

bool GuiPopupLastsRounds::TakesPress(const std::string& /*controlName*/) const { return !m_allReady && IsAtRest(); }

void GuiPopupLastsRounds::OnPress(const std::string& name) {
    if (name != "mcGuiBtnReady1" && name != "mcGuiBtnReady2") return;
    MarkReady(*this, name);
    if (++m_readyCounter < Global::Shared().numHumans) return;
    m_timer = kAllReadyDelay;
    m_allReady = true;
    m_lastControlClicked = "mcGuiReady";
}

void GuiPopupLastsRounds::Update(float dt) {
    SScreen::Update(dt);
    if (!RunsOut(m_timer, dt)) return;
    SApplication::PlaySound(SoundDemo::HANDLE_SND_READY);
    OnResumeScreen();
}

void GuiPopupLastsRounds::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (m_lastControlClicked != "mcGuiReady") return;
    ShowHud(true);
    if (parentScreen) parentScreen->DropPopup();
    if (PartyBoard::PartyBoardGame* board = PartyBoard::PartyBoardGame::game()) board->ForceStartTurnPhase();
}

}  // namespace QEL::Gui
