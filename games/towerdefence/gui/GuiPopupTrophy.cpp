/*
 * Picks the banner's frame and text by trophy id plus one (trophy 0 takes frame 1), then resumes
 * the screen as soon as it stops.
 */
#include "games/towerdefence/gui/GuiPopupTrophy.h"

#include "frameworks/pavo/gui/GuiClip.h"

namespace Kz9Tower {

void GuiPopupTrophy::OnCreate() {
    if (const auto picture = GetControl<Pavo::GuiClip>("mcGuiBase")) picture->GotoAndStop(trophyId + 1);
    if (ExistsControl("mcGuiTxtDescription"))
        SetControlText("mcGuiTxtDescription", "STR_TROPHIES_DESC_" + std::to_string(trophyId + 1));
}

void GuiPopupTrophy::OnStopScreen() {
    SScreen::OnStopScreen();
    OnResumeScreen();
}

}  // namespace Kz9Tower
