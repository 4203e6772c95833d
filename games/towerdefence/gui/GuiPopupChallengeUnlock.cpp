/*
 * Plays the unlock sound as either notice opens, and ends the notice through OnResumeScreen when
 * its close control is pressed.
 */
#include "games/towerdefence/gui/GuiPopupChallengeUnlock.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/core/Constants.h"

namespace Kz9Tower {

void GuiPopupChallengeUnlock::OnCreate() { Pavo::SApplication::PlaySound(Constants::SND_UI_CHALLENGE_UNLOCK, 1); }

void GuiPopupChallengeUnlock::OnPress(const std::string& name) {
    if (name == "mcGuiBtnClose") OnResumeScreen();
}

void GuiPopupEndlessUnlock::OnCreate() {
    Pavo::SApplication::PlaySound(Constants::SND_UI_CHALLENGE_UNLOCK, 1);
    // The number shown comes from the constant, so text and rule stay in step; a layout without
    // this control is skipped.
    if (ExistsControl("mcGuiTxtInfo"))
        SetControlTextReplace("mcGuiTxtInfo", "STR_ENDLESS_UNLOCKED_INFO", "%", Constants::UNLOCK_ENDLESS_STARS);
}

void GuiPopupEndlessUnlock::OnPress(const std::string& name) {
    if (name == "mcGuiBtnClose") OnResumeScreen();
}

}  // namespace Kz9Tower
