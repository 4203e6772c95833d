/*
 * Runs the race's pause and a yes or no popup that the settings share. The pause holds the effects
 * and lowers the music when it opens and undoes both when it finishes, so the two ends must stay
 * in step. Going home passes through the confirmation: its press callback changes what is visible,
 * and its final callback does the leaving.
 */
#include "games/kart/screens/GuiPopupPause.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/screens/GuiGame.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/GuiPopupHelp.h"

namespace Zipwick {
namespace {

using namespace Pavo;

constexpr float kPausedMusic = 0.5f;

// Changes only the factor kept under the pause's own id, and does nothing without a race.
void SetPauseFactor(float value) {
    if (const auto race = RailsGame::instance()) race->SetMusicVolumeFactor(RailsGame::ID_PAUSE_FACTOR, value);
}

}  // namespace

GuiPopupConfirm::GuiPopupConfirm(std::string clipName, std::string titleId, std::string infoId)
    : MenuScreen(std::move(clipName)), titleId(std::move(titleId)), infoId(std::move(infoId)) {}

void GuiPopupConfirm::OnCreate() {
    SetControlInteractive("mcGuiBg", true);
    if (!titleId.empty()) {
        SetControlText("mcGuiTextTitle", titleId);
        SetControlText("mcGuiTextTitle_s", titleId);
    }
    if (!infoId.empty()) SetControlText("mcGuiTextInfo", infoId);
}

void GuiPopupConfirm::OnPress(const std::string& controlName) {
    if (controlName == "mcGuiBtnYes" || controlName == "mcGuiBtnNo") OnResumeScreen();
    // Comes once a yes or no has started the close, so that the opener can change its looks
    // meanwhile; acting on the answer is left to onCallback.
    onPress(LastPressed() == "mcGuiBtnYes");
}

void GuiPopupConfirm::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const bool yes = LastPressed() == "mcGuiBtnYes";
    // The answer and the callback are copied to locals because DropPopup may destroy this popup;
    // no member may be touched after it.
    const Answer after = onCallback;
    if (parentScreen) parentScreen->DropPopup();
    after(yes);
}

void GuiPopupPause::OnCreate() {
    SetControlInteractive("mcGuiBg", true);
    ShowSoundSwitch(*this);
    SApplication::soundManager()->PauseEffects();
    SetPauseFactor(kPausedMusic);
    SApplication::PlaySound(Global::SND_UI_CLICK);
}

void ShowSoundSwitch(SScreen& screen) {
    if (!screen.ExistsControl(kSoundSwitch)) return;
    // The switch shows sound as on, the opposite of the mute flag.
    if (const auto button = screen.GetControl(kSoundSwitch).As<GuiOnOffSwitch>())
        button->SetState(!SApplication::GetMuteBg());
}

void PressSoundSwitch(SScreen& screen) {
    SApplication::ToggleMuteAll();
    ShowSoundSwitch(screen);
    SApplication::PlaySound(Global::SND_UI_CLICK);
}

void GuiPopupPause::OnPress(const std::string& controlName) {
    if (controlName == "mcGuiBtnResume") {
        OnResumeScreen();
    } else if (controlName == "mcGuiButtonHelp") {
        AddPopup(MakeScreen<GuiPopupHelp>());
    } else if (controlName == "mcGuiButtonHome") {
        engine::Owned<GuiPopupConfirm> confirm =
            MakeScreen<GuiPopupConfirm>("mcGuiPopupConfirm", "STR_REP_POPUP_CONFIRM_TITLE", "STR_POPUP_CONFIRM_INFO");
        confirm->onPress = {this, &GuiPopupPause::OnPressQuit};
        confirm->onCallback = {this, &GuiPopupPause::OnCallbackQuit};
        confirm->SetControlVisible("mcGuiBg", false);
        AddPopup(std::move(confirm));
    } else if (controlName == kSoundSwitch) {
        PressSoundSwitch(*this);
    }
}

void GuiPopupPause::OnPressQuit(bool yes) {
    if (!yes || !m_popup) return;
    // On yes the confirmation's background takes over from the pause's clip, which is hidden at
    // once. On no the pause stays as it was.
    m_popup->SetControlVisible("mcGuiBg", true);
    if (clip()) clip()->SetVisible(false);
}

void GuiPopupPause::OnCallbackQuit(bool yes) {
    if (!yes) return;
    const auto race = RailsGame::instance();
    const auto save = SaveManager::instance();
    // Quitting the tutorial counts as having seen it. The save is written only when the flag
    // changes.
    if (race && race->GameMode() == RaceMode::Tutorial && save && !save->TutorialSeen()) {
        save->SetTutorialSeen(true);
        save->Save();
    }
    if (const auto router = GuiManager::instance()) router->GotoScreen(GuiManager::SC_SEL_MODE);
}

void GuiPopupPause::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    // Sound is restored whichever button was pressed last, but only Resume lets the race run on.
    SApplication::soundManager()->UnPauseEffects();
    SetPauseFactor(1);
    if (LastPressed() != "mcGuiBtnResume") return;
    if (const auto screen = GuiGame::instance()) screen->DropPopup();
    if (const auto race = RailsGame::instance()) race->Paused(false);
}

}  // namespace Zipwick
