/*
 * Shows the main menu and turns a press into the next screen. A press is only accepted in OnPress;
 * the routing follows in OnFinishScreen, which looks at the control pressed last. What the next
 * screen reads, such as the track or the way back, is set before the router is called.
 */
#include "games/kart/screens/GuiMainMenu.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/UiSound.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using namespace Pavo;

constexpr const char* kPlay = "mcGuiBtnPlay";
constexpr const char* kAchievements = "mcGuiBtnAchievements";
constexpr const char* kLeaderboard = "mcGuiBtnLeaderboard";

}  // namespace

void GuiMainMenu::OnCreate() {
    // Paired with ClearInstance in Free.
    BecomeInstance();
    if (const engine::Ref<engine::SceneObject> pattern =
            AddOrvantElement("patternBase", Zipwick::BundleKinds::PRELOAD)) {
        // The background pattern stands still on this screen.
        if (const auto animator = pattern->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    }
    SApplication::PlaySound(Global::MUS_MAIN_MENU);
}

std::optional<int> GuiMainMenu::PressSound(const std::string& controlName) const {
    if (controlName == kPlay) return UiSound(Global::SND_UI_PLAY);
    if (controlName == kAchievements || controlName == kLeaderboard) return UiSound(Global::SND_UI_CLICK);
    return std::nullopt;
}

void GuiMainMenu::OnPress(const std::string& controlName) {
    // Other controls do not end the screen.
    if (controlName == kPlay || controlName == kAchievements || controlName == kLeaderboard) OnResumeScreen();
}

void GuiMainMenu::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const engine::Ref<GuiManager> router = GuiManager::instance();
    if (!router) return;
    if (LastPressed() == kPlay) {
        router->GotoScreen(GuiManager::SC_SEL_MODE);
    } else if (LastPressed() == kAchievements) {
        // GoToPrevScreen reads this when the trophies are left.
        router->prevState = {GuiManager::SC_MAIN_MENU};
        router->GotoScreen(GuiManager::SC_TROPHIES);
    } else if (LastPressed() == kLeaderboard) {
        // The leaderboard opens on the race's track, so it is set to the first configured one.
        // With no tracks configured, at() throws.
        Global::Race().track = Settings::data().GetTrackIds().at(0);
        router->prevState = {GuiManager::SC_MAIN_MENU};  // Back would otherwise lead nowhere.
        router->GotoScreen(GuiManager::SC_LEADERBOARD);
    }
}

void GuiMainMenu::Free() {
    ClearInstance();
    MenuScreen::Free();
}

}  // namespace Zipwick
