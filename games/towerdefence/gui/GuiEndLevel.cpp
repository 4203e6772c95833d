/*
 * Runs the popups that end a level: won, won as a challenge, endless run over, and lost. Each one
 * registers itself as the current instance on creation, stops the background sounds, plays its
 * jingle and queues its music, which starts after a delay counted by its own Update. A button
 * press only closes the popup; the next screen is chosen in OnFinishScreen from the last control
 * clicked. The story win also counts up the sheep kept on a timer and lights stars on the way, and
 * its exits can lead through the ending book.
 */
#include "games/towerdefence/gui/GuiEndLevel.h"

#include <algorithm>
#include <array>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/data/WaveRecords.h"
#include "games/towerdefence/gui/GuiCutscene.h"
#include "games/towerdefence/gui/GuiGame.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

constexpr float kWinMusicDelay = 3500;
constexpr float kLoseMusicDelay = 1100;
constexpr const char* kStarFx = "guiFxStarAppear";
constexpr const char* kFullStarFx = "guiFxStarFull";

// These refer to the popups without owning them. OnCreate sets them, and Free clears them.
engine::PerLaunch<engine::Ref<GuiEndLevel>> endLevel;
engine::PerLaunch<engine::Ref<GuiTryAgain>> tryAgain;
engine::PerLaunch<engine::Ref<GuiEndLevelEndless>> endEndless;

void GoTo(const std::string& screen) {
    if (const auto router = Pavo::SApplication::guiManager()) router->GotoScreen(screen);
}

}  // namespace

GuiEndLevel::GuiEndLevel(bool isChallenge)
    : MenuScreen(isChallenge ? "mcGuiPopupEndlevelChallenge" : "mcGuiPopupEndlevel"), m_isChallenge(isChallenge) {}

engine::Ref<GuiEndLevel> GuiEndLevel::instance() { return endLevel.Exists() ? *endLevel : nullptr; }

// Forgets all three popups but frees none of them.
void GuiEndLevel::ClearInstances() {
    if (endLevel.Exists()) *endLevel = nullptr;
    if (tryAgain.Exists()) *tryAgain = nullptr;
    if (endEndless.Exists()) *endEndless = nullptr;
}

void GuiEndLevel::OnCreate() {
    Pavo::SApplication::StopSoundsBgs();
    Pavo::SApplication::PlaySound(SND_LEVEL_WIN, 1);
    *endLevel = *this;
    m_actionMan.AddCallback([] { Pavo::SApplication::PlaySound(MUS_WIN, 1); }, kWinMusicDelay);
    if (m_isChallenge)
        SetUpChallenge();
    else
        SetUpLevel();
}

void GuiEndLevel::SetUpLevel() {
    const DemoData* tables = Settings::data();
    const DataLevel* level = tables ? tables->GetDataLevel(Global::Current().level) : nullptr;
    m_totalSheep = Global::Current().sheep;
    // Entry 0 of the starting values belongs to the story, as the challenge number is the index
    // into the same list. Without a level record the maximum shows as 0.
    m_maxSheep = level ? level->startingHp.at(0) : 0;
    if (const auto counter = GetControl<Pavo::GuiContainer>("mcGuiTxtSubtitle")) {
        m_sheepCounter = counter->content();
        counter->CenterContentOnOrigin();
    }
    if (m_sheepCounter && m_sheepCounter->ExistsControl("mcGuiTxtFraction"))
        m_sheepCounter->SetControlTextReplace("mcGuiTxtFraction", "STR_SCORECARD_FRACTION", "%", m_maxSheep);
    // The card opens at zero without the animation; the count begins in OnStopScreen.
    SetSheepCounter(0, false);
    m_timerComp.AddTimer(TM_COUNT, kTickMs, {this, &GuiEndLevel::OnCount}, {}, false, true);
    m_stars = GetControls<Pavo::GuiContainer>(R"(mcGuiStar\d*$)");
    // LightStar picks stars by position, so the order must follow their names and not the order in
    // which the controls are found. The third in this order gets the lasting sparkle.
    std::sort(m_stars.begin(), m_stars.end(), [](const auto& a, const auto& b) { return a->name() < b->name(); });
    for (const engine::Ref<Pavo::GuiContainer>& star : m_stars) {
        star->CenterContentOnOrigin();
        // The stars stay hidden until the count reaches them.
        if (star->canvas() && star->canvas()->gameObject()) star->canvas()->gameObject()->SetActive(false);
    }
    // A single sheep earns the first star; the other two thresholds come from the level.
    if (level) m_starReqs = {1, level->sheepFor2Stars, level->sheepFor3Stars};
}

void GuiEndLevel::SetUpChallenge() {
    const DemoData* tables = Settings::data();
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    // The level on the game screen comes first, and the global one serves only when there is no
    // such screen.
    const DataLevel* level =
        tables ? tables->GetDataLevel(screen ? screen->levelId : Global::Current().level) : nullptr;
    if (!level) return;
    const auto c = static_cast<std::size_t>(Global::Current().challenge);
    // Challenge types count from 0 but the texts and icon frames from 1: type 0 shows
    // STR_CHALLENGES_RULE_1 and frame 1.
    const int rule = level->challengeType.at(c) + 1;
    if (ExistsControl("mcGuiTxtRule"))
        SetControlTextReplace("mcGuiTxtRule", "STR_CHALLENGES_RULE_" + std::to_string(rule), "#",
                              level->startingHp.at(c));
    if (ExistsControl("mcGuiRuleIcon")) SetControlFrame("mcGuiRuleIcon", rule);
}

void GuiEndLevel::SetSheepCounter(int value, bool withAnim) {
    if (!m_sheepCounter) return;
    // "#" takes the count and "%" the maximum, so 7 sheep of 20 fill in as 7 and 20.
    if (m_sheepCounter->ExistsControl("mcGuiTxtSubtitle"))
        m_sheepCounter->SetControlTextReplaceGroup("mcGuiTxtSubtitle", "STR_ENDLEVEL_SUBTITLE", {"#", "%"},
                                                   {value, m_maxSheep});
    if (withAnim && m_sheepCounter->clip()) m_sheepCounter->clip()->GotoAndPlay(1, false);
}

void GuiEndLevel::OnStopScreen() {
    MenuScreen::OnStopScreen();
    // The sheep kept are read as the count begins: the popup may be made before the level's end stores them.
    m_totalSheep = Global::Current().sheep;
    // With no sheep the count must not start at all: OnCount adds one before it compares, so the
    // card would show 1.
    if (!m_isChallenge && m_totalSheep > 0) m_timerComp.ActivateTimer(TM_COUNT, true, true);
}

// One tick of the count: adds a sheep, lights what it has earned, then arms the timer for the next
// tick or stops it.
void GuiEndLevel::OnCount() {
    ++m_countSheep;
    SetSheepCounter(m_countSheep, true);
    Pavo::SApplication::PlaySound(SND_UI_SHEEP_COUNT, 1);
    // Set afresh on each tick, so the different wait after a star lasts for one tick only.
    float next = kTickMs;
    // Every star that the count has earned lights now, two together where their thresholds meet on one count, so the
    // card comes to rest on the stars that the level awarded by the same thresholds.
    const int due = m_countSheep < m_starReqs[0] ? 0 : DataLevel::StarsFor(m_countSheep, m_starReqs[1], m_starReqs[2]);
    // With thresholds 1, 5 and 5, the fifth sheep raises the stars due from 1 to 3, so the second
    // and third light in one tick. They share one sound, the three-star one.
    if (m_numStars < due) {
        for (; m_numStars < due; ++m_numStars) LightStar(m_numStars);
        Pavo::SApplication::PlaySound(due == 3 ? SND_UI_3STARS : SND_UI_2STARS, 1);
        next = kStarTickMs;
    }
    m_timerComp.ModifyTimer(TM_COUNT, next, true, true);
    m_timerComp.ActivateTimer(TM_COUNT, true, true);
    // This has to come after the timer is armed above; the other way round, the count would run on
    // past the total.
    if (m_countSheep >= m_totalSheep) m_timerComp.ActivateTimer(TM_COUNT, false, false);
}

void GuiEndLevel::LightStar(int index) {
    // A layout with fewer than three stars skips the ones it lacks, while the count of stars still
    // moves on.
    if (index >= static_cast<int>(m_stars.size())) return;
    const engine::Ref<Pavo::GuiContainer>& star = m_stars[static_cast<std::size_t>(index)];
    if (!star->canvas() || !star->canvas()->gameObject()) return;
    // The star is shown before its sparkle is loaded, so it appears even when the effect cannot be
    // found.
    star->canvas()->gameObject()->SetActive(true);
    LightUp(*star->canvas()->gameObject(), index == 2);
}

void GuiEndLevel::LightUp(engine::SceneObject& star, bool third) {
    const auto look =
        Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, third ? kFullStarFx : kStarFx);
    if (!look) return;
    engine::SceneObject& sparkle = engine::Clone(*look, {.parent = star.transform()});
    // The sparkle is a child of the star, so a zero local position puts it on the star's own
    // origin.
    sparkle.transform().SetLocalPosition({});
    // The third star keeps its sparkle; the others go once their particles have run.
    sparkle.GetOrAddComponent<Pavo::Effect>().deleteOnEnd = !third;
}

void GuiEndLevel::Update(float dt) {
    MenuScreen::Update(dt);
    m_timerComp.Update(dt);
    m_actionMan.Update(dt);
}

void GuiEndLevel::OnPress(const std::string& name) {
    if (name == "mcGuiBtnResume" || name == "mcGuiBtnTryagain" || name == "mcGuiBtnMainmenu") OnResumeScreen();
}

// Resume and main menu may pass through the ending, but trying again goes straight back to the
// game. If the last control was none of these, no screen change is asked for.
void GuiEndLevel::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const std::string last = m_lastControlClicked;
    if (last == "mcGuiBtnResume")
        ToNextScreen("GuiMetaMap");
    else if (last == "mcGuiBtnTryagain")
        GoTo("GuiGame");
    else if (last == "mcGuiBtnMainmenu")
        ToNextScreen("GuiMainMenu");
}

void GuiEndLevel::ToNextScreen(const std::string& next) {
    // The story's first clear of its last level reads the ending first.
    const Global::Values& global = Global::Current();
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    const int level = screen ? screen->levelId : global.level;
    // All three must hold for the ending: the last level, no challenge, and a level not beaten
    // before. Otherwise the player goes directly to the chosen screen.
    if (level != SaveManager::NUM_LEVELS || global.challenge != 0 || !global.levelUnbeaten) return GoTo(next);
    // Both values are set before the change of screen, because the book goes on to this stored
    // name when it closes. A player who pressed main menu thus reads the ending first and then
    // lands on the main menu.
    GuiCutscene::nextScreen() = next;
    GuiCutscene::isInitial() = false;
    GoTo("GuiCutscene");
}

void GuiEndLevel::Free() {
    // Clears the reference only if it still points here, so freeing an old popup cannot wipe out a
    // newer one that has registered since.
    if (endLevel.Exists() && endLevel->Get() == this) *endLevel = nullptr;
    MenuScreen::Free();
}

GuiEndLevelEndless::GuiEndLevelEndless() : MenuScreen("mcGuiPopupEndlevelEndless") {}

engine::Ref<GuiEndLevelEndless> GuiEndLevelEndless::instance() { return endEndless.Exists() ? *endEndless : nullptr; }

void GuiEndLevelEndless::OnCreate() {
    *endEndless = *this;
    Pavo::SApplication::StopSoundsBgs();
    Pavo::SApplication::PlaySound(SND_LEVEL_WIN, 1);
    m_actionMan.AddCallback([] { Pavo::SApplication::PlaySound(MUS_WIN, 1); }, kWinMusicDelay);
    const engine::Ref<SaveManager> save = SaveManager::instance();
    // Without a save the record counts as 0, so any wave above that shows as a new record, though
    // nothing is stored.
    const int record = save ? save->EndlessRecord() : 0;
    const int reached = Global::Current().endlessWave;
    m_newRecord = record < reached;  // An equal wave is no new record.
    if (ExistsControl("mcGuiTxtWavesNumb"))
        SetControlTextReplace("mcGuiTxtWavesNumb", "STR_SCORECARD_RESULT", "%", reached);
    // This is the record from before the run; on a new record the text is hidden just below.
    if (ExistsControl("mcGuiTxtInfo")) SetControlTextReplace("mcGuiTxtInfo", "STR_SCORECARD_MESSAGE", "#", record);
    // The usual title and message give way to the record title. Reaching wave 12 against a record
    // of 9 hides both and shows the record title; reaching wave 9 leaves them visible.
    for (const char* text : {"mcGuiTxtTitle", "mcGuiTxtInfo"})
        if (ExistsControl(text)) SetControlVisible(text, !m_newRecord);
    if (ExistsControl("mcGuiTxtTitleRecord")) SetControlVisible("mcGuiTxtTitleRecord", m_newRecord);
    if (!m_newRecord || !save) return;
    // Stored only after the comparison and the texts have used the old record, and written out at
    // once.
    save->SetEndlessRecord(reached);
    save->Save();
}

void GuiEndLevelEndless::Update(float dt) {
    MenuScreen::Update(dt);
    m_actionMan.Update(dt);
}

void GuiEndLevelEndless::OnPress(const std::string& name) {
    if (name == "mcGuiBtnResume" || name == "mcGuiBtnTryagain" || name == "mcGuiBtnMainmenu") OnResumeScreen();
}

// Unlike the story win, each button leads directly to its screen, with no ending in between.
void GuiEndLevelEndless::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const std::string last = m_lastControlClicked;
    if (last == "mcGuiBtnResume")
        GoTo("GuiMetaMap");
    else if (last == "mcGuiBtnTryagain")
        GoTo("GuiGame");
    else if (last == "mcGuiBtnMainmenu")
        GoTo("GuiMainMenu");
}

void GuiEndLevelEndless::Free() {
    if (endEndless.Exists() && endEndless->Get() == this) *endEndless = nullptr;
    MenuScreen::Free();
}

GuiTryAgain::GuiTryAgain(bool isChallenge)
    : MenuScreen(isChallenge ? "mcGuiPopupTryAgainChallenge" : "mcGuiPopupTryAgain") {}

engine::Ref<GuiTryAgain> GuiTryAgain::instance() { return tryAgain.Exists() ? *tryAgain : nullptr; }

void GuiTryAgain::OnCreate() {
    *tryAgain = *this;
    // The same order as on a win, but with the losing sounds and a shorter wait before the music,
    // 1100 against 3500.
    Pavo::SApplication::StopSoundsBgs();
    Pavo::SApplication::PlaySound(SND_LEVEL_LOSE, 1);
    m_actionMan.AddCallback([] { Pavo::SApplication::PlaySound(MUS_LOSE, 1); }, kLoseMusicDelay);
}

void GuiTryAgain::Update(float dt) {
    MenuScreen::Update(dt);
    m_actionMan.Update(dt);
}

void GuiTryAgain::OnPress(const std::string& name) {
    if (name == "mcGuiBtnRetry" || name == "mcGuiBtnMainmenu") OnResumeScreen();
}

void GuiTryAgain::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    // Retry loads the game screen again; a close by any other control than these two asks for no
    // screen.
    if (m_lastControlClicked == "mcGuiBtnRetry")
        GoTo("GuiGame");
    else if (m_lastControlClicked == "mcGuiBtnMainmenu")
        GoTo("GuiMainMenu");
}

void GuiTryAgain::Free() {
    // The same check as in the other popups: a later popup's registration survives the freeing of
    // this one.
    if (tryAgain.Exists() && tryAgain->Get() == this) *tryAgain = nullptr;
    MenuScreen::Free();
}

}  // namespace Kz9Tower
