/*
 * Handles the settings: the sound switch acts in place, the reset asks for confirmation, and the
 * other buttons close the popup first and act afterwards. OnFinishScreen reads the last press to
 * tell where to go, and fills in the shared race settings or the router's return point before it
 * asks for the screen. The confirmation reports twice, at the press to change what is visible and
 * after closing to reset the save.
 */
#include "games/kart/screens/GuiPopupSettings.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/GuiPopupPause.h"
#include "games/kart/screens/UiSound.h"
#include "platform/ui/EventTrigger.h"

namespace Zipwick {
namespace {

using namespace Pavo;

constexpr const char* kBackground = "mcGuiBg";
// Buttons that close the popup. One added here also needs its branch in OnFinishScreen, or it
// merely drops the popup, as "mcGuiButtonBack" does.
constexpr const char* kLeaves[] = {"mcGuiButtonTutorial", "mcGuiButtonTrophies", "mcGuiButtonLeaderboard",
                                   "mcGuiButtonBack"};

}  // namespace

void GuiPopupSettings::OnCreate() {
    ShowSoundSwitch(*this);
    // A tap on the background closes the popup without a press of its own.
    if (!ExistsControl(kBackground)) return;
    if (const auto background = GetControl(kBackground)->clip()) {
        background->AddTriggerListener(engine::PointerEventType::PointerDown,
                                       {this, [this](const engine::PointerEvent&) {
                                            if (TakeClosingTap(kBackground)) OnResumeScreen();
                                        }});
    }
}

void GuiPopupSettings::ShowControls(bool show) {
    // The pattern matches every name, so the background has to be left out by hand to keep its own
    // visibility.
    for (const engine::Ref<GuiControl>& control : GetControls<GuiControl>(".*")) {
        if (control->name() != kBackground) control->SetVisible(show);
    }
}

// The sound switch clicks once it has switched, so that the click is heard only when sound comes on.
std::optional<int> GuiPopupSettings::PressSound(const std::string& controlName) const {
    if (controlName == "mcGuiButtonReset" || std::ranges::find(kLeaves, controlName) != std::end(kLeaves))
        return UiSound(Global::SND_UI_CLICK);
    return std::nullopt;
}

void GuiPopupSettings::OnPress(const std::string& controlName) {
    if (controlName == "mcGuiButtonReset") {
        engine::Owned<GuiPopupConfirm> confirm = MakeScreen<GuiPopupConfirm>("mcGuiPopupConfirm", "", "");
        confirm->onPress = {this, &GuiPopupSettings::OnPressResetData};
        confirm->onCallback = {this, &GuiPopupSettings::OnResetData};
        confirm->SetControlVisible(kBackground, false);
        // The confirmation stands in for these controls; OnPressResetData brings them back on no.
        ShowControls(false);
        AddPopup(std::move(confirm));
    } else if (controlName == kSoundSwitch) {
        PressSoundSwitch(*this);
    } else if (std::ranges::find(kLeaves, controlName) != std::end(kLeaves)) {
        OnResumeScreen();
    }
}

void GuiPopupSettings::OnPressResetData(bool yes) {
    if (!yes) return ShowControls(true);
    // On yes the controls stay hidden, and the confirmation's background replaces this popup's
    // whole clip.
    if (m_popup) m_popup->SetControlVisible(kBackground, true);
    if (clip()) clip()->SetVisible(false);
}

void GuiPopupSettings::OnResetData(bool yes) {
    if (!yes) return;
    // The reset comes before the change of screen, so that the main menu is not entered with the
    // old data.
    if (const auto save = SaveManager::instance()) save->ResetData();
    if (const auto router = GuiManager::instance()) router->GotoScreen(GuiManager::SC_MAIN_MENU);
}

void GuiPopupSettings::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const engine::Ref<GuiManager> router = GuiManager::instance();
    auto& race = Global::Race();
    const std::string& last = LastPressed();
    if (router && last == "mcGuiButtonTutorial") {
        race.gameMode = RaceMode::Tutorial;
        // The tutorial runs on the first track, so the list of track ids must not be empty.
        race.track = Settings::data().GetTrackIds().at(0);
        router->GotoScreen(GuiManager::SC_GAME);
    } else if (router && last == "mcGuiButtonTrophies") {
        // Set before the change of screen, so that the trophies know to return to the modes.
        router->prevState = {GuiManager::SC_SEL_MODE};
        router->GotoScreen(GuiManager::SC_TROPHIES);
    } else if (router && last == "mcGuiButtonLeaderboard") {
        race.track = Settings::data().GetTrackIds().at(0);
        router->prevState = {GuiManager::SC_SEL_MODE};
        router->GotoScreen(GuiManager::SC_LEADERBOARD);
    } else if (parentScreen) {
        // Without a router, the tutorial, trophies and leaderboard buttons end here too.
        parentScreen->DropPopup();
    }
}

}  // namespace Zipwick
