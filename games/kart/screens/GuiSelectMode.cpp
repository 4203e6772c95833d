/*
 * Builds the mode buttons the layout has room for and turns their presses into a race mode, a
 * popup or a change of screen. OnPress only stores the choice and opens a popup or starts the
 * closing; OnFinishScreen then reads LastPressed() to pick the next screen. The choice travels in
 * Global::Race(), which the later screens read. The text buttons are owned here, so Update and
 * Free pass on to them.
 */
#include "games/kart/screens/GuiSelectMode.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/GuiPopupDifficulty.h"
#include "games/kart/screens/GuiPopupSettings.h"
#include "games/kart/screens/GuiTextButton.h"
#include "platform/scene/Scenes.h"

namespace Zipwick {
namespace {

using namespace Pavo;

struct ModeButton {
    const char* controlId;
    const char* textId;
    int badge;
};

constexpr ModeButton kModes[] = {
    {"mcGuiBtnGrandPrix", "STR_REP_MAINMENU_GRANDPRIX", 2},
    {"mcGuiBtnFreeRace", "STR_REP_MAINMENU_FREERACE", 1},
    {"mcGuiBtnTimeTrial", "STR_REP_MAINMENU_TIMETRIAL", 3},
};

/// The scene of a menu that was made active, never the one that the game started in: the application itself has
/// left that one for the scene kept across loads.
void UnloadActiveMenuScene() {
    engine::Scene& active = engine::Scenes::Active();
    const engine::Ref<GuiManager> router = GuiManager::instance();
    // With no router there is no start scene to compare with, so the active scene is unloaded.
    if (!router || router->StartScene().Get() != &active) engine::Scenes::UnloadAsync(active);
}

}  // namespace

void GuiSelectMode::OnCreate() {
    BecomeInstance();
    // Cleared on each opening, so a leaderboard visit that was left half way can't divert the next
    // track pick.
    Global::Race().toLeaderboard = false;
    AddOrvantElement("patternWheel", AssetType::COMMON);
    if (ExistsControl("gui_screens_selectmode_bg")) m_bgImg = GetControl<GuiClip>("gui_screens_selectmode_bg");
    // Starts the cycle of backgrounds: the handler is called by hand once, and from then on each
    // clip's end calls it.
    if (m_bgImg && m_bgImg->clip()) OnBgAnimationEnd(*m_bgImg->clip());
    if (const auto save = SaveManager::instance()) {
        SetControlTextReplace("mcGuiTxtCoins", "STR_REP_SCREENS_COINS", "#", save->Coins());
    }
    // A layout offers the modes whose places it has.
    for (const ModeButton& mode : kModes) {
        if (!ExistsControl(mode.controlId)) continue;
        engine::Owned<GuiTextButton> button =
            MakeScreen<GuiTextButton>("mcGuiRaceButtons", mode.textId, mode.controlId,
                                      GuiTextButton::BtnAction{this, &GuiSelectMode::OnTextButton});
        button->PlaceIn(*this);
        button->SetControlFrame("mcGuiBadges", mode.badge);
        textButtons.push_back(std::move(button));
    }
    SApplication::PlaySound(Global::MUS_MAIN_MENU);
}

void GuiSelectMode::OnBgAnimationEnd(SAnimation&) {
    if (!m_bgImg) return;
    // The index moves before it is used. From 0 the first call shows clip 02, then 03, then (2 +
    // 1) % 3 = 0 gives 01.
    imgIndex = (imgIndex + 1) % NUM_BG_IMAGES;
    m_bgImg->SetClip(fmt::format("gui_image_selectmode_{:02}", imgIndex + 1));
    // The callback belongs to the clip just set, so it has to be attached again after each SetClip
    // or the cycle stops.
    if (m_bgImg->clip()) m_bgImg->clip()->SetAnimationCallback({this, &GuiSelectMode::OnBgAnimationEnd});
}

void GuiSelectMode::Update(float dt) {
    MenuScreen::Update(dt);
    for (const engine::Owned<GuiTextButton>& button : textButtons) button->Update(dt);
}

void GuiSelectMode::DropPopup() {
    MenuScreen::DropPopup();
    // All buttons are asked, but Rearm leaves alone those that have not closed.
    for (const engine::Owned<GuiTextButton>& button : textButtons) button->Rearm();
}

void GuiSelectMode::OnPress(const std::string& controlName) {
    auto& race = Global::Race();
    if (controlName == "mcGuiBtnGrandPrix" || controlName == "mcGuiBtnFreeRace") {
        // The mode is stored before the popup opens, and this screen stays beneath it. Time trial
        // has no difficulty to ask for, so it closes the screen directly.
        race.gameMode = controlName == "mcGuiBtnGrandPrix" ? RaceMode::Cup : RaceMode::Free;
        AddPopup(MakeScreen<GuiPopupDifficulty>());
    } else if (controlName == "mcGuiBtnTimeTrial") {
        race.gameMode = RaceMode::Time;
        OnResumeScreen();
    } else if (controlName == "mcGuiBtnSettings") {
        AddPopup(MakeScreen<GuiPopupSettings>());
    } else if (controlName == "mcGuiBtnCharacter" || controlName == "mcGuiBtnLeaderboard" ||
               controlName == "mcGuiBtnBack") {
        OnResumeScreen();
    }
}

void GuiSelectMode::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const engine::Ref<GuiManager> router = GuiManager::instance();
    if (!router) return;
    // Only presses that closed the screen from OnPress have a branch here; grand prix and free
    // race have none.
    if (LastPressed() == "mcGuiBtnTimeTrial") {
        router->GotoScreen(GuiManager::SC_SEL_CHAR);
    } else if (LastPressed() == "mcGuiBtnCharacter") {
        router->prevState = {GuiManager::SC_MAIN_MENU};
        router->GotoScreen(GuiManager::SC_SEL_CHAR);
    } else if (LastPressed() == "mcGuiBtnLeaderboard") {
        Global::Race().toLeaderboard = true;
        router->GotoScreen(GuiManager::SC_SEL_TRACK);
    } else if (LastPressed() == "mcGuiBtnBack") {
        router->GotoScreen(GuiManager::SC_MAIN_MENU);
    }
}

void GuiSelectMode::Free() {
    for (engine::Owned<GuiTextButton>& button : textButtons) button->Free();
    textButtons.clear();
    // While the application is being destroyed the scene is left alone.
    if (!SApplication::IsBeingDestroyed()) UnloadActiveMenuScene();
    ClearInstance();
    MenuScreen::Free();
}

}  // namespace Zipwick
