#include "games/towerdefence/gui/GuiPopupChallengeUnlock.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/core/Constants.h"

namespace Kz9Tower {

void GuiPopupChallengeUnlock::OnCreate() { Pavo::SApplication::PlaySound(Constants::SND_UI_CHALLENGE_UNLOCK, 1); }

void GuiPopupChallengeUnlock::OnClickControl(Pavo::GuiControl& control) {
    if (state() != ST_MAINFRAME) return;
    SScreen::OnClickControl(control);
    Pavo::SApplication::PlaySound(Constants::SND_CLICK, 1);
    if (control.name() == "mcGuiBtnClose") OnResumeScreen();
}

void GuiPopupEndlessUnlock::OnCreate() {
    Pavo::SApplication::PlaySound(Constants::SND_UI_CHALLENGE_UNLOCK, 1);
    if (ExistsControl("mcGuiTxtInfo"))
        SetControlTextReplace("mcGuiTxtInfo", "STR_ENDLESS_UNLOCKED_INFO", "%", Constants::UNLOCK_ENDLESS_STARS);
}

void GuiPopupEndlessUnlock::OnClickControl(Pavo::GuiControl& control) {
    if (state() != ST_MAINFRAME) return;
    SScreen::OnClickControl(control);
    Pavo::SApplication::PlaySound(Constants::SND_CLICK, 1);
    if (control.name() == "mcGuiBtnClose") OnResumeScreen();
}

}  // namespace Kz9Tower
