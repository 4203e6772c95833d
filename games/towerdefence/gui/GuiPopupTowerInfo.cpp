#include "games/towerdefence/gui/GuiPopupTowerInfo.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiText.h"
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
    if (const auto name = GetControl<Pavo::GuiText>("mcGuiTxtName")) name->SetText("STR_TITLE_TOWER_" + id);
    if (const auto description = GetControl<Pavo::GuiText>("mcGuiTxtDescription"))
        description->SetText("STR_DESC_TOWER_" + id);
}

void GuiPopupTowerInfo::OnClickControl(Pavo::GuiControl& control) {
    SScreen::OnClickControl(control);
    Pavo::SApplication::PlaySound(Constants::SND_AREA_AVAILABLE_CLICK, 1);
    if (Closes(control.name())) OnResumeScreen();
}

void GuiPopupTowerInfo::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (!Closes(m_lastControlClicked)) return;
    // Dropping frees this card: keep what is needed after.
    const CallbackConfirm callback = m_callback;
    if (parentScreen) parentScreen->DropPopup();
    if (callback) callback();
}

}  // namespace Kz9Tower
