/*
 * Fills and closes the popups that explain things: short advice that has to stay up for a while,
 * and a help with numbered sheets. TimedPopup counts its delay down in Update and sends taps and
 * the space key through CloseOnTap, while its cancel button closes at once. Its subclasses run its
 * OnCreate first and then set their own texts. The help sends each change of sheet through
 * SetSheet.
 */
#include "games/blocks/shell/popups/AdvicePopups.h"

#include "frameworks/pavo/gui/GuiClip.h"
#include "games/blocks/shell/data/GameData.h"
#include "platform/core/Application.h"
#include "platform/input/Input.h"

namespace Plinkett {
namespace {

using engine::Application;

constexpr const char* kCancelButton = "mcGuiBtnCancel";
// Sheets 1 to 4 build their text ids from the sheet number, and sheets 5 to 11 use the 11 - 4 = 7
// rows below. A larger MAX_SHEET without a new row leaves null ids at the end of the table.
constexpr int kControlSheets = 4;

/// The sheets after those on the controls: a title and a text.
constexpr std::pair<const char*, const char*> kRuleSheets[GuiPopupTutorial::MAX_SHEET - kControlSheets] = {
    {"STR_REP_TEXT_ADVICE_TITLE_1", "STR_REP_TEXT_ADVICE_09"},
    {"STR_REP_TEXT_ADVICE_TITLE_1", "STR_REP_TEXT_ADVICE_11"},
    {"STR_REP_TEXT_ADVICE_TITLE_1", "STR_REP_TEXT_ADVICE_08"},
    {"STR_REP_TEXT_ADVICE_TITLE_1", "STR_REP_TEXT_ADVICE_10"},
    {"STR_REP_TEXT_ADVICE_TITLE_4", "STR_REP_TEXT_ADVICE_03"},
    {"STR_REP_TEXT_ADVICE_TITLE_2", "STR_REP_TEXT_ADVICE_06"},
    {"STR_REP_TEXT_ADVICE_TITLE_3", "STR_REP_TEXT_ADVICE_12"},
};

void ShowOn(Pavo::SScreen& screen, const Advice& advice) {
    screen.SetControlText("mcGuiTxtTitle", advice.title);
    screen.SetControlText("mcGuiTxtInfo", advice.text);
    // A layout without both image panels shows just the texts.
    if (!screen.ExistsControl("mcGuiPanelImage") || !screen.ExistsControl("mcGuiPanelImage02")) return;
    for (const char* panel : {"mcGuiPanelImage", "mcGuiPanelImage02"})
        screen.GetControl<Pavo::GuiClip>(panel)->GotoAndStop(advice.frame);
}

}  // namespace

void TimedPopup::OnCreate() {
    m_timerToClose = Settings::instance()->gameData.timeToClosePanelInfo;
    // On mobile a tap closes the popup instead, through OnMouseDown.
    SetControlVisible(kCancelButton, !Application::IsMobile());
}

void TimedPopup::Update(float dt) {
    Popup::Update(dt);
    // Runs only while IsStopped() holds. It is counted before the key is read, so the update that
    // brings it to 0 already accepts the space key.
    if (IsStopped() && m_timerToClose > 0) m_timerToClose -= dt;
    if (engine::Input::KeyDown(engine::Key::Space)) CloseOnTap();
}

void TimedPopup::OnMouseDown(engine::Vec2) {
    if (Application::IsMobile()) CloseOnTap();
}

void TimedPopup::CloseOnTap() {
    // The delay is tested first, so an early tap never reaches TakeClosingTap.
    if (m_timerToClose <= 0 && TakeClosingTap({})) OnResumeScreen();
}

void TimedPopup::OnPress(const std::string& controlName) {
    if (controlName == kCancelButton) OnResumeScreen();
}

void GuiPopupInformation::OnCreate() {
    TimedPopup::OnCreate();
    ShowOn(*this, m_advice);
}

void GuiPopupTextAdvice::OnCreate() {
    TimedPopup::OnCreate();
    SetControlText("mcGuiTxtTutorial", m_textId);
}

void GuiPopupTutorial::OnCreate() {
    if (const auto panel = GetControl("mcGuiPanelImage")) {
        panel->SetClip(Application::IsMobile() ? "gui_popups_panel_inflo" : "gui_popups_panel_inflo_pc");
    }
    SetSheet(1);
}

void GuiPopupTutorial::SetSheet(int index) {
    // SetSheet(0) shows sheet 1 and SetSheet(12) shows sheet 11, which keeps the table index below
    // within 0 to 6.
    m_currentSheet = std::clamp(index, 1, MAX_SHEET);
    if (m_currentSheet > kControlSheets) {
        const auto& [title, text] = kRuleSheets[m_currentSheet - kControlSheets - 1];
        ShowOn(*this, {title, text, m_currentSheet});
    } else {
        const std::string prefix = Application::IsMobile() ? "STR_REP_TUTORIAL_MOBILE_" : "STR_REP_TUTORIAL_PC_";
        // Sheet 3 on mobile gives STR_REP_TUTORIAL_MOBILE_TITLE_03 and STR_REP_TUTORIAL_MOBILE_03.
        // The fixed 0 suits sheet numbers of one digit.
        const std::string number = "0" + std::to_string(m_currentSheet);
        ShowOn(*this, {prefix + "TITLE_" + number, prefix + number, m_currentSheet});
    }
    SetControlVisible("mcGuiBtnScrollL", m_currentSheet > 1);
    SetControlVisible("mcGuiBtnScrollR", m_currentSheet < MAX_SHEET);
}

void GuiPopupTutorial::OnPress(const std::string& controlName) {
    if (controlName == kCancelButton) OnResumeScreen();
    if (controlName == "mcGuiBtnScrollL") SetSheet(m_currentSheet - 1);
    if (controlName == "mcGuiBtnScrollR") SetSheet(m_currentSheet + 1);
}

}  // namespace Plinkett
