/*
 * Runs the pause popup, its help pages and the HUD button that opens it. A press only starts the
 * close; what follows is decided in OnFinishScreen from m_lastControlClicked, which drops the
 * popup or puts help or the quit question on the parent. The isMiniGame flag is handed from popup
 * to popup, so that help and a refused quit can bring pause back on the right screen.
 */
#include "games/hiddenobject/screens/GuiPopupPause.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/minigames/GuiMiniGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "games/hiddenobject/screens/GuiPopupConfirm.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr const char* kPauseClip = "mcGuiPopupsPause";
constexpr int kSlideMs = 800;

engine::Ref<SScreen> Holder(bool isMiniGame) {
    if (isMiniGame) return GuiMiniGame::Instance();
    return GuiGame::Instance();
}

}  // namespace

void GuiPopupPause::Open(bool isMiniGame) {
    if (const engine::Ref<SScreen> holder = Holder(isMiniGame))
        holder->AddPopup(MakeScreen<GuiPopupPause>(kPauseClip, isMiniGame));
}

void GuiPopupPause::OnCreate() {
    TravelScreen::OnCreate();
    ShowMuteState();
    SetOutlines({{"mcGuiTextTitle", {4, 4}}, {"mcGuiTextTitle02", {3, 3}}});
}

void GuiPopupPause::OnPress(const std::string& controlName) {
    // The toggles return before OnResumeScreen, so the popup stays open after them.
    if (controlName == "mcGuiBtnMusic") return SApplication::ToggleMuteBg();
    if (controlName == "mcGuiBtnSound") return SApplication::ToggleMuteFx();
    if (controlName == "mcGuiBtnHelp" || controlName == "mcGuiBtnHome" || controlName == "mcGuiBtnResume")
        OnResumeScreen();
}

void GuiPopupPause::OnFinishScreen() {
    TravelScreen::OnFinishScreen();
    // Held in a local, so that nothing below reads a member after the parent has dropped this
    // popup.
    const engine::Ref<SScreen> parent = parentScreen;
    if (!parent) return;
    const bool miniGame = isMiniGame;
    if (m_lastControlClicked == "mcGuiBtnResume") {
        parent->DropPopup();
    } else if (m_lastControlClicked == "mcGuiBtnHelp") {
        parent->AddPopup(MakeScreen<GuiPopupHelp>("mcGuiPopupsHelp", miniGame));
    } else if (m_lastControlClicked == "mcGuiBtnHome") {
        // The callback is bound to the parent and captures a copy of the flag, not `this`: the
        // answer comes when this popup may be gone. OnQuitAnswer is static for the same reason.
        parent->AddPopup(MakeScreen<GuiPopupQuit>(
            "mcGuiPopupConfirm",
            GuiPopupConfirm::CallbackConfirm{parent.Get(), [miniGame](bool yes) { OnQuitAnswer(miniGame, yes); }}));
    }
}

// By now the question has been dropped from its parent, so a no opens a new pause popup.
void GuiPopupPause::OnQuitAnswer(bool isMiniGame, bool yes) {
    if (yes) return SApplication::guiManager()->GotoScreen(GuiManager::SC_MAIN_MENU);
    Open(isMiniGame);
}

void GuiPopupHelp::OnCreate() {
    TravelScreen::OnCreate();
    SetOutlines({{"mcGuiTextTitle", {4, 4}}, {"mcGuiTextTitle02", {3, 3}}});
    OnDataPage(1);
}

void GuiPopupHelp::OnDataPage(int page) {
    // The number is both the image's frame and the end of the text id: page 3 shows frame 3 and
    // STR_REP_HELP_PAGE_3. The arrow methods keep it within 1 to MAX_PAGE.
    m_page = page;
    SetControlFrame("mcGuiImage", page);
    if (ExistsControl("mcGuiTxtDescription"))
        SetControlText("mcGuiTxtDescription", "STR_REP_HELP_PAGE_" + std::to_string(page));
}

void GuiPopupHelp::OnPress(const std::string& controlName) {
    if (controlName == "mcGuiScrollR") return OnNextPage();
    if (controlName == "mcGuiScrollL") return OnBackPage();
    if (controlName == "mcGuiBtnCancel") OnResumeScreen();
}

void GuiPopupHelp::OnFinishScreen() {
    TravelScreen::OnFinishScreen();
    if (m_lastControlClicked != "mcGuiBtnCancel" || !parentScreen) return;
    parentScreen->AddPopup(MakeScreen<GuiPopupPause>(kPauseClip, isMiniGame));
}

GuiContentPause::GuiContentPause(HiddenGame& game) : TravelScreen("mcGuiContentPause"), m_game(game) {}
GuiContentPause::~GuiContentPause() = default;

void GuiContentPause::OnCreate() {
    TravelScreen::OnCreate();
    // Read before a slide moves the button, because both slides are measured from this x.
    m_initX = x();
}

void GuiContentPause::OnPress(const std::string& controlName) {
    // With an empty game reference the flag is false, which means the level's screen.
    if (controlName == "mcGuiBtnPause") GuiPopupPause::Open(m_game && m_game->isMiniGame);
}

// Slides between the resting x and SIZE_PANEL to its right: from a rest of 500, true goes 500 to
// 640 and false 640 to 500. A slide in progress is replaced, and the new one starts from its own
// end point.
void GuiContentPause::OnAnimationPause(bool show) {
    if (m_tweenPause) m_tweenPause->Free();
    m_tweenPause = engine::MakeOwned<Interpolate>();
    const float out = m_initX + SIZE_PANEL;
    m_tweenPause->SetValues(kSlideMs, 0, {{"x", show ? m_initX : out}}, {{"x", show ? out : m_initX}},
                            TweenEasing::ElasticOut);
    m_tweenPause->OnUpdate = {this, &GuiContentPause::OnUpdateSlide};
    m_tweenPause->Start();
}

void GuiContentPause::OnUpdateSlide(Interpolate& tween) { SetX(tween.values.at("x")); }

void GuiContentPause::Update(float dt) {
    if (m_tweenPause) m_tweenPause->Update(dt);
    TravelScreen::Update(dt);
}

void GuiContentPause::Free() {
    if (m_tweenPause) m_tweenPause->Free();
    m_tweenPause = nullptr;
    TravelScreen::Free();
}

}  // namespace TrvHidden
