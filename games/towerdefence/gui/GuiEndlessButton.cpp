/*
 * Picks one of two clips by the lock, which is fixed at construction, fills in the texts once when
 * the screen is created, and passes taps to the callback only while open.
 */
#include "games/towerdefence/gui/GuiEndlessButton.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/data/SaveManager.h"

namespace Kz9Tower {

GuiEndlessButton::GuiEndlessButton(bool locked, engine::Ref<engine::SceneObject> node, ControlAction callback)
    : SScreen(locked ? "mcGuiHudMetamapRequest" : "mcGuiHudMetamapRecord"),
      m_node(std::move(node)),
      m_callback(std::move(callback)),
      enabled(!locked) {}

void GuiEndlessButton::OnCreate() {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    if (!save) return;
    if (!enabled) {
        if (ExistsControl("mcGuiTxtCounter"))
            SetControlTextReplace("mcGuiTxtCounter", "STR_METAMAP_ENDLES_RQ", "#", save->GetTotalStars());
        return;
    }
    const int record = save->EndlessRecord();
    if (record > 0 && ExistsControl("mcGuiTxtWave"))
        SetControlTextReplace("mcGuiTxtWave", "STR_METAMAP_RECORD_NUMB", "#", record);
    // With a record of 0 both texts are hidden, the title included, so no empty record shows.
    for (const char* text : {"mcGuiTxtWave", "mcGuiTxtTitle"})
        if (ExistsControl(text)) SetControlVisible(text, record > 0);
}

void GuiEndlessButton::OnClickControl(Pavo::GuiControl& control) {
    if (!enabled) return;
    SScreen::OnClickControl(control);
    // The local copy stays alive through the call even if the action destroys this button.
    if (const ControlAction action = m_callback) action();
}

}  // namespace Kz9Tower
