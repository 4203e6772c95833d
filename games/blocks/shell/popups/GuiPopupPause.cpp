/*
 * Runs the pause menu: resume closes it, the sound button toggles in place, and help, retry and
 * quit open a further popup. Retry and quit act only after a yes in the GuiPopupConfirm that Ask
 * sets up.
 */
#include "games/blocks/shell/popups/GuiPopupPause.h"

#include "games/blocks/shell/popups/AdvicePopups.h"
#include "games/blocks/shell/screens/GuiGame.h"
#include "games/blocks/shell/screens/GuiManager.h"
#include "games/blocks/shell/screens/SoundButton.h"

namespace Plinkett {

void GuiPopupPause::OnCreate() { ShowMuteState(*this); }

void GuiPopupPause::OnPress(const std::string& controlName) {
    if (controlName == "mcGuiBtnResume") OnResumeScreen();
    if (controlName == kSoundButton) OnToggleSounds();
    if (controlName == "mcGuiBtnHelp") AddPopup(Pavo::MakeScreen<GuiPopupTutorial>());
    if (controlName == "mcGuiBtnRetry") Ask("STR_POPUP_RESET_TITLE", &OnResetConfirm);
    if (controlName == "mcGuiBtnQuit") Ask("STR_POPUP_QUIT_TITLE", &OnQuitConfirm);
}

void GuiPopupPause::Ask(std::string_view titleId, engine::Callback<bool> onAnswer) {
    engine::Owned<GuiPopupConfirm> confirm = Pavo::MakeScreen<GuiPopupConfirm>("mcGuiPopupConfirm");
    confirm->SetTitleId(titleId);
    confirm->OnCallback = std::move(onAnswer);
    AddPopup(std::move(confirm));
}

// A no leaves the pause menu open. On a yes the confirm popup has already been dropped, so this
// DropPopup takes away the pause menu and ends the pause before the restart.
void GuiPopupPause::OnResetConfirm(bool result) {
    if (!result) return;
    GuiGame::instance()->DropPopup();
    GuiGame::instance()->ResetGame();
}

void GuiPopupPause::OnQuitConfirm(bool result) {
    if (!result) return;
    GuiGame::instance()->DropPopup();
    GuiGame::instance()->RemoveGame(GuiManager::SC_MAIN_MENU);
}

}  // namespace Plinkett
