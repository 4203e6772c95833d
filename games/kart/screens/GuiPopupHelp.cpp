/*
 * Shows one help page at a time, with ChangeIndex setting the index, the texts and the clip's
 * frame together. The tabs and scroll buttons only work out a page number and pass it on; power-up
 * pages share one index range with the general ones and start at MAX_ITEMS. Back leads to the
 * parent when there is one, otherwise to the main menu.
 */
#include "games/kart/screens/GuiPopupHelp.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/UiSound.h"

namespace Zipwick {

using namespace Pavo;

void GuiPopupHelp::OnCreate() {
    tutorialClip = GetControl<GuiClip>("mcGuiTutorials");
    ChangeIndex(0);
}

int GuiPopupHelp::PageCount() const {
    const int powerups = Settings::data().GetPowerupsAvailable();
    // A configured count below 1 falls back to MAX_POWERUPS, which gives 6 + 24 + 1 = 31 pages.
    return powerups >= 1 ? powerups + MAX_ITEMS + 1 : MAX_ITEMS + MAX_POWERUPS + 1;
}

void GuiPopupHelp::ChangeIndex(int page) {
    const int pages = PageCount();
    // Wraps a step past either end: with 31 pages, -1 becomes 30 and 31 becomes 0. The count is
    // added only once, so a page below -31 would stay negative.
    index = (page < 0 ? page + pages : page) % pages;
    const bool powerupPage = index >= MAX_ITEMS;
    SetControlVisible("mcGuiTextPUTitle", powerupPage);
    if (powerupPage) {
        // Text ids count from 01 in each group: index 6 is power-up 01, as index 0 is general page
        // 01.
        const std::string number = fmt::format("{:02}", index - MAX_ITEMS + 1);
        SetControlText("mcGuiTextPUTitle", "STR_REP_SCREEN_HELP_TITLE_PU_" + number);
        SetControlText("mcGuiTextInfo", "STR_REP_SCREEN_HELP_INFO_PU_" + number);
    } else {
        SetControlText("mcGuiTextInfo", fmt::format("STR_REP_SCREEN_HELP_INFO_{:02}", index + 1));
    }
    if (tutorialClip) tutorialClip->GotoAndStop(index + 1);
}

std::optional<int> GuiPopupHelp::PressSound(const std::string& controlName) const {
    if (controlName == "mcGuiBtnBack") return UiSound(Global::SND_UI_BACK);
    if (controlName == "mcGuiBtnInstructions" || controlName == "mcGuiBtnPowerups" ||
        controlName == "mcGuiBtnScrollL" || controlName == "mcGuiBtnScrollR")
        return UiSound(Global::SND_UI_CLICK);
    return std::nullopt;
}

void GuiPopupHelp::OnPress(const std::string& controlName) {
    // Each tab opens on its own first page: the power-ups' follow the general pages.
    const auto clickTo = [this](const char* clip, int firstPage) {
        // The clip is swapped first, so that the frame ChangeIndex picks is set on the new one.
        if (tutorialClip) tutorialClip->SetClip(clip);
        ChangeIndex(firstPage);
    };
    if (controlName == "mcGuiBtnInstructions") {
        clickTo("gui_help_tutorials", 0);
    } else if (controlName == "mcGuiBtnPowerups") {
        clickTo("gui_help_tutorials_powerups", MAX_ITEMS);
    } else if (controlName == "mcGuiBtnScrollL" || controlName == "mcGuiBtnScrollR") {
        ChangeIndex(index + (controlName == "mcGuiBtnScrollL" ? -1 : 1));
    } else if (controlName == "mcGuiBtnBack") {
        OnResumeScreen();
    }
}

void GuiPopupHelp::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    if (LastPressed() != "mcGuiBtnBack") return;
    if (parentScreen) {
        parentScreen->DropPopup();
    } else if (const auto router = GuiManager::instance()) {
        router->GotoScreen(GuiManager::SC_MAIN_MENU);
    }
}

}  // namespace Zipwick
