/*
 * Asks a yes or no question and carries out the answer once the popup has finished. OnPress only
 * starts the exit, and OnFinishScreen reads the last control clicked together with the type to
 * decide what follows. Quitting with yes takes a path of its own, through a star transition that
 * calls OnFinishScreen itself.
 */
#include "games/party/gui/GuiPopupConfirm.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/party/core/Global.h"
#include "games/party/core/SaveManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupPause.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/UiStage.h"

namespace QEL::Gui {

using namespace Pavo;

void GuiPopupConfirm::OnCreate() {
    SScreen::OnCreate();
    m_tween.Start(*this, {"mcGuiBtnYes", "mcGuiBtnNo"}, {.to = 1.25f, .delay = 500});
}

void GuiPopupConfirm::SetType(int value) {
    m_type = value;
    // Only quitting sets the info text; the other types change the title alone.
    if (value == TYPE_QUIT) {
        SetControlText("mcGuiTextTitle", "STR_REP_POPUP_QUIT_TITLE");
        SetControlText("mcGuiTextInfo", "STR_REP_POPUP_QUIT_INFO");
    } else if (value == TYPE_RESET) {
        SetControlText("mcGuiTextTitle", "STR_REP_POPUP_RESET_TITLE");
    } else if (value == TYPE_PRACTICE) {
        SetControlText("mcGuiTextTitle", "STR_REP_CREDITS_NAME_EMPTY");
    }
}

std::optional<int> GuiPopupConfirm::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnYes" || name == "mcGuiBtnNo") return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    return std::nullopt;
}

void GuiPopupConfirm::OnPress(const std::string& name) {
    if (name != "mcGuiBtnYes" && name != "mcGuiBtnNo") return;
    m_tween.Free();
    if (name == "mcGuiBtnYes" && m_type == TYPE_QUIT) {
        // This path skips OnResumeScreen: the state is set by hand, and the popup stays until the
        // transition's callback finishes it, so the menu change happens behind the stars.
        Global::Shared().viewTransition = true;
        m_state = ST_TRANSITION_END;
        AddTransition<GuiPopupSpecialTransition>(*this, Global::FADE_STAR_INTRO, [this] { OnFinishScreen(); });
        return;
    }
    OnResumeScreen();
}

void GuiPopupConfirm::OnFinishScreen() {
    SScreen::OnFinishScreen();
    const engine::Ref<SScreen> parent = parentScreen;
    if (!parent) return;
    const bool yes = m_lastControlClicked == "mcGuiBtnYes";
    // Refusing to quit leads back to the pause popup, added to the same parent. The early return
    // keeps the DropPopup below from running after it.
    if (m_type == TYPE_QUIT && !yes) {
        parent->AddPopup(MakeScreen<GuiPopupPause>("mcGuiPopupPause"));
        return;
    }
    parent->DropPopup();
    if (!yes) return;
    if (m_type == TYPE_QUIT) {
        SApplication::guiManager()->GotoScreen(GuiManager::SC_MAIN_MENU);
        UiStage::Detach();
        if (Global::Shared().uiLight) Global::Shared().uiLight->SetActive(false);
    } else if (m_type == TYPE_RESET) {
        // Without a save manager, yes simply closes the popup.
        if (SaveManager* save = SaveManager::instance()) save->ResetData();
    }
}

void GuiPopupConfirm::Update(float dt) {
    SScreen::Update(dt);
    m_tween.Update(dt);
}

void GuiPopupConfirm::Free() {
    m_tween.Free();
    SScreen::Free();
}

}  // namespace QEL::Gui
