#include "games/party/gui/GuiPopupHelp.h"

#include <array>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "games/party/board/PartyBoardGame.h"
#include "games/party/core/GameIntro.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/GuiPopupPause.h"
#include "games/party/gui/HitArea.h"
#include "games/party/gui/Hud.h"
#include "games/party/gui/Timers.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr float kAllReadyDelay = 1000, kCloseAfter = 200;
constexpr std::array<const char*, 17> kHelpClips{
    "timejump",   "gemroulette", "closegap",        "fishing",    "zpw",         "dive",
    "pizza",      "paddle",      "countreact",      "balloon",    "blink",       "dungeon",
    "bumpercups", "bakerydash",  "lightinggemshop", "moonstruck", "rollingballs"};
constexpr int kFallbackHelp = 3;

bool OverGameScreen(const SScreen& popup) { return popup.parentScreen && popup.parentScreen.As<GuiGame>(); }

void ShowHud(bool visible) {
    if (const engine::Ref<Hud> hud = Hud::instance()) hud->canvas()->SetVisible(visible);
}

}  // namespace

int MarkReady(SScreen& screen, const std::string& button) {
    SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_MODE);
    const char human = button.back();
    screen.SetControlVisible(std::string("mcGuiPressP") + human, false);
    if (screen.ExistsControl(button)) {
        if (const auto ready = screen.GetControl<GuiOnOffSwitch>(button)) ready->SetState(false);
        screen.SetControlInteractive(button, false);
    }
    return human - '0';
}

void ShowReadyControls(SScreen& screen, bool visible) {
    for (const char* p : {"1", "2"}) {
        for (const char* control : {"mcGuiPressP", "mcGuiBaseText", "mcGuiBtnReady", "mcGuiBtnPlayer"})
            screen.SetControlVisible(control + std::string(p), visible);
    }
}

void ShowHumansReadyControls(SScreen& screen) {
    ShowReadyControls(screen, true);
    const int humans = Global::Shared().numHumans;
    if (humans == 1) {
        for (const char* name : {"mcGuiBtnReady2", "mcGuiPressP2", "mcGuiBaseText2"})
            screen.SetControlVisible(name, false);
    }
    if (humans < 1) screen.SetControlVisible("mcGuiBtnPlayer1", false);
    if (humans <= 1) screen.SetControlVisible("mcGuiBtnPlayer2", false);
}

std::string GuiPopupHelp::HelpClipOf(int minigameId) {
    if (minigameId < 1 || minigameId > static_cast<int>(kHelpClips.size())) {
        SApplication::Error("Unknow minigame to show help: '" + std::to_string(minigameId) + "'");
        minigameId = kFallbackHelp;
    }
    return std::string("gui_popups_help_") + kHelpClips.at(static_cast<std::size_t>(minigameId - 1));
}

void GuiPopupHelp::OnCreate() {
    SScreen::OnCreate();
    m_canvas->SetZ(-300);
    m_isMinigame = PartyBoard::PartyBoardGame::game() == nullptr;
    ListenToHitArea(*this, "mcGuiCollisionNext", [this](engine::Vec2) { OnPressTap(); }, [](engine::Vec2) {});
    if (!m_isMinigame) {
        OnShowControlsReady(false);
        for (const char* name : {"mcGuiPressP1", "mcGuiPressP2", "mcGuiBaseText1", "mcGuiBaseText2"})
            SetControlInteractive(name, false);
        SetControlFrame("mcGuiBase", 1);
        SetControlFrame("mcGuiDots", 1);
        SetControlVisible("mcGuiBtnScrollLeft", false);
        SetControlText("mcGuiTextInfo", "STR_REP_POPUP_HELP_PARTY_1");
        SetControlText("mcGuiTextTitle", "STR_REP_POPUP_HELP_PARTY_TITLE_1");
        return;
    }
    const int id = Global::Shared().minigameId;
    if (ExistsControl("mcGuiBase")) GetControl("mcGuiBase")->SetClip(HelpClipOf(id));
    SetControlText("mcGuiTextInfo", "STR_REP_TUTORIALS_INFO_" + std::to_string(id));
}

void GuiPopupHelp::OnShowControlsReady(bool visible) { ShowReadyControls(*this, visible); }

void GuiPopupHelp::OnStopScreen() {
    SScreen::OnStopScreen();
    const bool overGame = OverGameScreen(*this);
    if (overGame) ShowHud(false);
    OnShowReadys(overGame);
}

void GuiPopupHelp::OnShowReadys(bool show) {
    m_viewReadys = show;
    if (!show) return;
    ShowHumansReadyControls(*this);
    SetControlVisible("mcGuiCollisionNext", false);
}

void GuiPopupHelp::OnPressTap() {
    if (!m_viewReadys && TakeClosingTap("mcGuiTap")) m_timerClose = 0;
}

void GuiPopupHelp::RefreshHelp(bool right) {
    m_index = std::clamp(m_index + (right ? 1 : -1), 1, MAX_PAGE_HELP);
    SetControlFrame("mcGuiBase", m_index);
    SetControlFrame("mcGuiDots", m_index);
    SetControlText("mcGuiTextInfo", "STR_REP_POPUP_HELP_PARTY_" + std::to_string(m_index));
    SetControlText("mcGuiTextInfoTitle", "STR_REP_POPUP_HELP_PARTY_TITLE_" + std::to_string(m_index));
    SetControlVisible("mcGuiBtnScrollLeft", m_index != 1);
    SetControlVisible("mcGuiBtnScrollRight", m_index != MAX_PAGE_HELP);
}

bool GuiPopupHelp::TakesPress(const std::string& /*controlName*/) const { return !m_allReady && IsAtRest(); }

std::optional<int> GuiPopupHelp::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnScrollRight" || name == "mcGuiBtnScrollLeft") return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    return std::nullopt;
}

void GuiPopupHelp::OnPress(const std::string& name) {
    if (name == "mcGuiBtnScrollRight" || name == "mcGuiBtnScrollLeft") {
        RefreshHelp(name == "mcGuiBtnScrollRight");
    } else if (name == "mcGuiBtnReady1" || name == "mcGuiBtnReady2") {
        MarkReady(*this, name);
        if (++m_readyCounter >= Global::Shared().numHumans) {
            m_timer = kAllReadyDelay;
            m_allReady = true;
        }
    }
}

void GuiPopupHelp::Update(float dt) {
    SScreen::Update(dt);
    if (RunsOut(m_timer, dt)) {
        SApplication::PlaySound(SoundDemo::HANDLE_SND_READY);
        OnResumeScreen();
    }
    if (m_timerClose && !m_viewReadys && (*m_timerClose += dt) >= kCloseAfter) {
        m_timerClose.reset();
        OnResumeScreen();
    }
}

void GuiPopupHelp::OnFinishScreen() {
    SScreen::OnFinishScreen();
    const std::string& last = m_lastControlClicked;
    if (last != "mcGuiBtnReady1" && last != "mcGuiBtnReady2" && last != "mcGuiTap") return;
    const engine::Ref<SScreen> parent = parentScreen;
    if (!parent) return;
    if (OverGameScreen(*this)) {
        ShowHud(true);
        if (const engine::Ref<GuiGame> game = GuiGame::instance()) game->SetPausedGame(false);
        parent->DropPopup();
        return;
    }
    parent->AddPopup(MakeScreen<GuiPopupPause>("mcGuiPopupPause"));
}

void GuiPopupTutorial::OnCreate() {
    SScreen::OnCreate();
    SetControlInteractive("mcGuiPressP1", false);
    SetControlInteractive("mcGuiPressP2", false);
    const int humans = Global::Shared().numHumans;
    if (humans == 1) {
        for (const char* name : {"mcGuiBaseColor2", "mcGuiBtnReady2", "mcGuiPressP2", "mcGuiBaseText2"})
            SetControlVisible(name, false);
    }
    for (int slot = 1; slot <= 2; ++slot) {
        if (slot > humans) SetControlVisible("mcGuiBtnPlayer" + std::to_string(slot), false);
    }
    Global::Shared().isPractice = false;
    if (ExistsControl("mcGuiBtnPractice")) {
        if (const auto practice = GetControl<GuiOnOffSwitch>("mcGuiBtnPractice")) practice->SetState(false);
    }
    if (ExistsControl("mcGuiContentPractice")) {
        m_txtPractice = MakeScreen<SScreen>("mcGuiContentPractice");
        m_txtPractice->SetParent(GetControl("mcGuiContentPractice")->gameObject());
        SetControlVisible("mcGuiContentPractice", false);
    }
}

void GuiPopupTutorial::OnLoadIntro(GameIntro&, int minigameId) {
    m_hasIntro = true;
    SetControlText("mcGuiTxtDescription1", "STR_REP_TUTORIALS_INFO_" + std::to_string(minigameId));
    SetControlFrame("mcGuiTutorialImage", minigameId);
}

std::optional<int> GuiPopupTutorial::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnPractice") return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    return std::nullopt;
}

void GuiPopupTutorial::OnPress(const std::string& name) {
    if (name == "mcGuiBtnPractice") {
        bool& practice = Global::Shared().isPractice;
        practice = !practice;
        if (const auto toggle = GetControl<GuiOnOffSwitch>(name)) toggle->SetState(practice);
        SetControlVisible("mcGuiContentPractice", practice);
    } else if (name.starts_with("mcGuiBtnReady") && name.size() == 14) {
        MarkReady(*this, name);
        if (++m_readyCounter >= Global::Shared().numHumans) {
            m_timer = kAllReadyDelay;
            m_allReady = true;
        }
    }
}

void GuiPopupTutorial::Update(float dt) {
    SScreen::Update(dt);
    if (RunsOut(m_timer, dt)) {
        SApplication::PlaySound(SoundDemo::HANDLE_SND_READY);
        OnResumeScreen();
    }
    if (m_txtPractice) m_txtPractice->Update(dt);
}

void GuiPopupTutorial::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // The intro belongs to the game screen, which outlives its popups.
    if (!std::exchange(m_hasIntro, false)) return;
    if (const engine::Ref<GuiGame> screen = GuiGame::instance(); screen && screen->intro())
        screen->intro()->OnFinishTutorial();
}

void GuiPopupTutorial::Free() {
    if (m_txtPractice) m_txtPractice->Free();
    m_txtPractice = nullptr;
    m_hasIntro = false;
    SScreen::Free();
}

}  // namespace QEL::Gui
