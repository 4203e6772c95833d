/*
 * Fills a tower's card from one index and closes it in two stages. A press on a closing button
 * resumes the stopped screen; once the screen has finished, OnFinishScreen drops the card from its
 * parent and then runs the callback. The drop comes first, so the owner is told after the card has
 * gone.
 */
#include "games/towerdefence/gui/GuiPopupTowerInfo.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "games/towerdefence/core/Constants.h"

namespace Kz9Tower {
namespace {

bool Closes(const std::string& control) { return control == "mcGuiBtnOk" || control == "mcGuiBtnClose"; }

}  // namespace

void GuiPopupTowerInfo::OnCreate() {
    if (ExistsControl("mcGuiBackground")) SetControlInteractive("mcGuiBackground", true);
    OnIndexChange(idInfo);
}

void GuiPopupTowerInfo::OnIndexChange(int index) {
    const std::string id = std::to_string(index);
    if (const auto picture = GetControl<Pavo::GuiClip>("mcGuiTowerImg"))
        picture->SetClip("gui_popups_instructions_tower_" + id);
    SetControlText("mcGuiTxtName", "STR_TITLE_TOWER_" + id);
    SetControlText("mcGuiTxtDescription", "STR_DESC_TOWER_" + id);
}

std::optional<int> GuiPopupTowerInfo::PressSound(const std::string&) const {
    return Pavo::SApplication::GetSoundHandle(Constants::SND_AREA_AVAILABLE_CLICK);
}

void GuiPopupTowerInfo::OnPress(const std::string& name) {
    if (Closes(name)) OnResumeScreen();
}

void GuiPopupTowerInfo::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // If the last control clicked was not a closing button, finishing neither drops the card nor
    // tells the owner.
    if (!Closes(m_lastControlClicked)) return;
    // Dropping frees this card: keep what is needed after.
    const CallbackConfirm callback = m_callback;
    if (parentScreen) parentScreen->DropPopup();
    if (callback) callback();
}

}  // namespace Kz9Tower
