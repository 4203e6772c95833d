/*
 * Runs the scorecard shown after a level and the simpler end-of-game screen. The scorecard chains
 * two tweens: the found counts run up, their completion starts the progress bar, and the bar's
 * completion brings the effects and the buttons. Update() drives both tweens. On either screen a
 * button press only starts a transition; when that ends, OnFinishScreen() chooses the next screen
 * from the control last clicked, though the scorecard may go to the end-of-game screen first.
 */
#include "games/hiddenobject/screens/GuiEndGame.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/screens/GuiManager.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr const char* kNext = "mcGuiBtnNext";
constexpr const char* kMenu = "mcGuiBtnMainmenu";
constexpr const char* kCount = "STR_REP_POPUP_ENDLEVEL_HIDDEN_COUNT";
constexpr const char* kTransitionClip = "mcGuiNormalTransition";
// The count-up and the bar run one after the other, so the buttons stay hidden for at least 1600
// ms.
constexpr int kCountUpMs = 800;
constexpr float kCountUpDelay = 50;
constexpr int kBarMs = 800;
constexpr float kBarDelay = 100;

}  // namespace

void GuiPopupEndLevel::OnCreate() {
    TravelScreen::OnCreate();
    SetOutlines({{"mcGuiTxtTitle", {4, 3}},
                 {"mcGuiTxtTitle_s", {1, 1}},
                 {"mcGuiTxtTitle_st1", {4, 3}},
                 {"mcGuiTxtTitle_st2", {3, 3}},
                 {"mcGuiTxtProgress", {4, 3}},
                 {"mcGuiTxtProgress_s", {1, 1}},
                 {"mcGuiTxtProgress_st1", {3, 3}}});
    SApplication::StopSoundsBgs();
    SApplication::PlaySound(Sounds::HANDLE_MUS_SCORECARD);
    SaveManager::SaveNow();
    // Both buttons stay hidden until OnCompletedProgress(), so that the player sees the full count
    // before leaving.
    SetControlVisible(kMenu, false);
    SetControlVisible(kNext, false);
    SetControlFrame("mcGuiBaseBar", 1);
    // Must be read before OnFillData(), which prints it as the total for objects.
    m_totalObjects = DataManager::NumTotalObjects(Global::Current().country);
    m_progress = engine::MakeOwned<Interpolate>();
    m_progress->OnUpdate = {this, &GuiPopupEndLevel::OnUpdateProgress};
    m_progress->OnCompleted = {this, &GuiPopupEndLevel::OnCompletedProgress};
    m_animationData = engine::MakeOwned<Interpolate>();
    m_animationData->OnUpdate = {this, &GuiPopupEndLevel::OnUpdateAnimationData};
    m_animationData->OnCompleted = {this, &GuiPopupEndLevel::OnCompletedAnimationData};
    // The order matters: this sets the counters to zero, and OnDataAnimation() takes its starting
    // values from them.
    OnFillData(0, 0, 0);
    OnDataAnimation();
    OnPlayVO();
}

// Stores the counts as well as printing them; OnCompletedProgress() later compares the stored
// hidden count with its maximum.
void GuiPopupEndLevel::OnFillData(int numChar, int numHiddem, int numObjects) {
    m_countCharacter = numChar;
    m_countHidden = numHiddem;
    m_countObjects = numObjects;
    // In the text, "#" is replaced by the number found and "%" by the total, in the order of the
    // values passed below.
    const std::vector<std::string> marks{"#", "%"};
    // Each text is filled only if the clip has that control, so a layout may leave some of them
    // out.
    if (ExistsControl("mcGuiTxtHiddenTobbinsCount"))
        SetControlTextReplaceGroup("mcGuiTxtHiddenTobbinsCount", kCount, marks, {m_countHidden, MAX_HIDDEN});
    if (ExistsControl("mcGuiTxtCharactersCount"))
        SetControlTextReplaceGroup("mcGuiTxtCharactersCount", kCount, marks, {m_countCharacter, MAX_CHARACTERS});
    if (ExistsControl("mcGuiTxtObjectsCount"))
        SetControlTextReplaceGroup("mcGuiTxtObjectsCount", kCount, marks, {m_countObjects, m_totalObjects});
}

void GuiPopupEndLevel::OnDataAnimation() {
    const int country = Global::Current().country;
    // The keys join three places: the start values, the end values and the lookups in
    // OnUpdateAnimationData(). "objetcs" has to keep the same spelling in all of them.
    m_animationData->SetValues(kCountUpMs, kCountUpDelay,
                               {{"hidden", static_cast<float>(m_countHidden)},
                                {"objetcs", static_cast<float>(m_countObjects)},
                                {"character", static_cast<float>(m_countCharacter)}},
                               {{"hidden", static_cast<float>(DataManager::NumHiddenFoundsInCountry(country))},
                                {"objetcs", static_cast<float>(DataManager::NumObjectsFounds(country))},
                                {"character", static_cast<float>(DataManager::NumCharactersFounds(country))}},
                               TweenEasing::LinearNone);
    m_animationData->Start();
}

void GuiPopupEndLevel::OnPlayVO() {
    // Adding a random number to the first handle relies on the end-level voice handles being
    // numbered consecutively.
    SApplication::PlaySound(Sounds::HANDLE_SND_VO_ENDLEVEL1 + Common::RandomInt(0, 2));
}

void GuiPopupEndLevel::OnUpdateAnimationData(Interpolate& tween) {
    // Truncation shows a number only once the tween has reached it: 4.9 still reads 4. The
    // arguments go in OnFillData()'s order, characters before hidden, unlike the order of the
    // tween's keys.
    OnFillData(Common::Trunc(tween.values.at("character")), Common::Trunc(tween.values.at("hidden")),
               Common::Trunc(tween.values.at("objetcs")));
}

void GuiPopupEndLevel::OnCompletedAnimationData(Interpolate&) { OnDataProgress(); }

void GuiPopupEndLevel::OnDataProgress() {
    const auto percent = static_cast<float>(DataManager::GetCompletePercent(Global::Current().country));
    // The percentage serves directly as the bar's last frame, so 40 percent stops at frame 40 and
    // passes frame 20 halfway through the linear tween. The clip therefore needs a frame for each
    // percent.
    m_progress->SetValues(kBarMs, kBarDelay, {{"frame", 0}}, {{"frame", percent}}, TweenEasing::LinearNone);
    m_progress->Start();
}

void GuiPopupEndLevel::OnUpdateProgress(Interpolate& tween) {
    SetControlFrame("mcGuiBaseBar", Common::Trunc(tween.values.at("frame")));
}

void GuiPopupEndLevel::OnCompletedProgress(Interpolate&) {
    // The extra effect is kept for a country whose hidden objects are all found; the fireworks and
    // the buttons come in either case.
    if (m_countHidden == MAX_HIDDEN) CreateNanoEffect("guiFxWin", "mcGuiContentFx", 0, 0, false);
    CreateNanoEffect("guiFxFirework", "mcGuiFxFireworks", 0, 0, false);
    SetControlVisible(kNext, true);
    SetControlVisible(kMenu, true);
}

void GuiPopupEndLevel::OnPress(const std::string& controlName) {
    // Other controls must not start the transition, because its end closes the screen.
    if (controlName != kNext && controlName != kMenu) return;
    CreateGuiTransition(Global::NORMAL_TRANSITION_IN, *m_canvas, {this, &GuiPopupEndLevel::OnFinishTransition},
                        kTransitionClip);
}

void GuiPopupEndLevel::OnFinishTransition(GuiEffect&) {
    // Set before OnFinishScreen(), which already sends the router to the next screen.
    Global::Current().useTransition = true;
    OnFinishScreen();
}

void GuiPopupEndLevel::Update(float dt) {
    // The tweens exist only between OnCreate() and Free(), hence the checks.
    if (m_animationData) m_animationData->Update(dt);
    if (m_progress) m_progress->Update(dt);
    TravelScreen::Update(dt);
}

void GuiPopupEndLevel::OnFinishScreen() {
    TravelScreen::OnFinishScreen();
    Global::Values& global = Global::Current();
    // Has to be a reference: the marker written below must land in the progress that SaveNow()
    // stores, not in a copy.
    std::vector<int>& levels = DataManager::progress().levelProgress;
    const auto router = SApplication::guiManager();
    // The order of the branches is a priority. A forced end screen comes first, then the first
    // visit with the whole world completed, and only then the button the player pressed. The flag
    // is cleared as it is used, so it forces the screen once.
    if (global.cheatForceShowEndGame) {
        global.cheatForceShowEndGame = false;
        router->GotoScreen(GuiManager::SC_END_GAME);
    } else if (levels.at(0) == DataManager::kEndGameNotShown && DataManager::IsAllWorldCompleted()) {
        // Entry 0 of levelProgress holds the marker for the end screen. It is changed and saved
        // before the screen opens, so later scorecards follow their buttons, even after a restart.
        levels.at(0) = DataManager::kEndGameShown;
        SaveManager::SaveNow();
        router->GotoScreen(GuiManager::SC_END_GAME);
    } else if (m_lastControlClicked == kMenu) {
        router->GotoScreen(GuiManager::SC_MAIN_MENU);
    } else if (m_lastControlClicked == kNext) {
        router->GotoScreen(GuiManager::SC_METAMAP);
    }
}

void GuiPopupEndLevel::Free() {
    // Either tween may be null if OnCreate() has not run. Resetting the pointers also makes a
    // later Update() skip them.
    for (engine::Owned<Interpolate>* tween : {&m_animationData, &m_progress}) {
        if (*tween) (*tween)->Free();
        *tween = nullptr;
    }
    // The music was started in OnCreate() and is stopped here, so it plays through the closing
    // transition too.
    SApplication::StopSound(Sounds::HANDLE_MUS_SCORECARD);
    TravelScreen::Free();
}

void GuiEndGame::OnCreate() {
    TravelScreen::OnCreate();
    SetOutlines({{"mcGuiTxtRetryTitle", {4, 4}}, {"mcGuiTxtRetryTitleS", {3, 3}}});
    SApplication::PlaySound(Sounds::HANDLE_SND_VO_ENDGAME1);
}

// The menu button is the one way out of this screen; the press is acted on when the transition
// ends.
void GuiEndGame::OnPress(const std::string& controlName) {
    if (controlName != kMenu) return;
    CreateGuiTransition(Global::NORMAL_TRANSITION_IN, *m_canvas, {this, &GuiEndGame::OnFinishTransition},
                        kTransitionClip);
}

void GuiEndGame::OnFinishTransition(GuiEffect&) {
    Global::Current().useTransition = true;
    OnFinishScreen();
}

void GuiEndGame::OnFinishScreen() {
    TravelScreen::OnFinishScreen();
    // Any other last control closes the screen without choosing a next one.
    if (m_lastControlClicked == kMenu) SApplication::guiManager()->GotoScreen(GuiManager::SC_MAIN_MENU);
}

void GuiEndGame::Free() {
    SApplication::StopSound(Sounds::HANDLE_MUS_SCORECARD);
    TravelScreen::Free();
}

}  // namespace TrvHidden
