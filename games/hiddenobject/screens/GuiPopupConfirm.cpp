/*
 * Turns the press that closed the popup into a yes or no: it reads the control's name, has the
 * parent drop the popup, then calls the callback. The two subclasses add only the title they set
 * after the base creation.
 */
#include "games/hiddenobject/screens/GuiPopupConfirm.h"

namespace TrvHidden {

void GuiPopupConfirm::OnLocalizedTitle(std::string_view textId) {
    // A clip may hold either title, both or neither; absent ones are skipped.
    for (const char* title : {"mcGuiTextTitle", "mcGuiTextTitle02"})
        if (ExistsControl(title)) SetControlText(title, textId);
    SetOutlines({{"mcGuiTextTitle", {4, 4}}, {"mcGuiTextTitle02", {3, 3}}});
}

void GuiPopupConfirm::OnFinishScreen() {
    TravelScreen::OnFinishScreen();
    const bool answer = m_lastControlClicked == "mcGuiBtnYes";
    // Dropping frees this popup: what the callback needs is taken first.
    const CallbackConfirm callback = OnCallback;
    if (parentScreen) parentScreen->DropPopup();
    callback(answer);
}

void GuiPopupReset::OnCreate() {
    GuiPopupConfirm::OnCreate();
    OnLocalizedTitle("STR_REP_POPUP_RESET_TITLE");
}

void GuiPopupQuit::OnCreate() {
    GuiPopupConfirm::OnCreate();
    OnLocalizedTitle("STR_REP_POPUP_QUIT_TITLE");
}

}  // namespace TrvHidden
