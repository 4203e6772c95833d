/*
 * Runs the two screens around a time trial: the menu that shows a track's record and starts a run,
 * and the popup that shows how the run ended. The menu writes ttMode into Global::Race() before it
 * routes to the race, and the popup reads it back to tell a solo run from one against a ghost. The
 * run's figures reach the popup through the shared Shown(), which has to be filled before the
 * popup is created. Both screens leave in two steps: a choice calls OnResumeScreen, and the change
 * of screen itself waits for OnFinishScreen.
 */
#include "games/kart/screens/GuiEndLevelTT.h"

#include <cmath>

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/SandboxManager.h"
#include "games/kart/screens/GuiEndLevel.h"
#include "games/kart/screens/GuiGame.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/GuiPopupQuit.h"
#include "games/kart/screens/GuiTextButton.h"
#include "games/kart/screens/UiSound.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/math/Math.h"

namespace Zipwick {
namespace {

using namespace Pavo;

constexpr const char* kNext = "mcGuiBtnNext";
constexpr const char* kBack = "mcGuiBtnBack";
// Counts the laps from 1 in the menu's control names, 01 to 03, while lap data is indexed from 0,
// hence the kLaps - 1 passed to GetRecordTime.
constexpr int kLaps = 3;

bool IsRaceChoice(const std::string& controlName) {
    return controlName == "mcGuiBtnSoloRace" || controlName == "mcGuiBtnRaceGhost" ||
           controlName == "mcGuiBtnLeaderboard";
}

// An id that Settings does not know falls back to 1, so the picture and the name text always have
// a number to use.
int GuiIdOf(const std::string& racerId) {
    const DataVehicle* racer = Settings::data().GetDataVehicle(racerId);
    return racer ? racer->guiId : 1;
}

}  // namespace

// The three marks are replaced in order by minutes, seconds and hundredths, the last two padded to
// two digits: 65.4 gives "1", "05" and "40".
void ShowTime(SScreen& screen, const std::string& control, const std::string& textId, float time) {
    const GuiTimeTrial::Split split = GuiTimeTrial::ToTimeTrialFormat(time);
    screen.SetControlTextReplaceGroup(control, textId, {"#", "%", "&"},
                                      {fmt::format("{:01}", split.minutes), fmt::format("{:02}", split.seconds),
                                       fmt::format("{:02}", split.hundredths)});
}

// The end of a time trial.

GuiEndLevelTT::Inputs& GuiEndLevelTT::Shown() {
    // One object shared by everyone who calls this, so a write through the returned reference is
    // what the popup later reads. Free puts it back to its defaults.
    static engine::PerLaunch<Inputs> shown;
    return *shown;
}

void GuiEndLevelTT::OnCreate() {
    Inputs& shown = Shown();
    // Next stays hidden until the trophy steps queued in OnStopScreen have run their course.
    SetControlVisible(kNext, false);
    SetControlVisible("mcGuiLight", false);
    const bool solo = Global::Race().ttMode == TimeTrialMode::Solo;
    // Must come before SetTimeData, which compares its row with playerPlace; a solo run has only
    // row 1, and that row has to count as the player's.
    if (solo) shown.playerPlace = 1;
    SetTimeData(1, shown.dataP1);
    if (solo) {
        for (const engine::Ref<GuiControl>& control : GetControls<GuiControl>("P2")) control->SetVisible(false);
    } else {
        SetTimeData(2, shown.dataP2);
    }
}

void GuiEndLevelTT::SetTimeText(float time, const std::string& controlName) {
    ShowTime(*this, controlName, "STR_SCREEN_ENDLEVEL_TIMETRIAL_TIME", time);
}

// Fills row p, 1 or 2, by building the control names from the number. The same figures go to the
// plain and the AIP controls alike, and the visibility set at the end decides which of them are
// seen.
void GuiEndLevelTT::SetTimeData(int p, const GhostData& data) {
    const std::vector<engine::Ref<GuiControl>> laps =
        GetControls<GuiControl>(fmt::format("mcGuiTextLapTime\\d*P{}", p), true);
    // Times and controls are paired by position, so the order in which GetControls returns the
    // laps matters. The shorter of the two lists ends the loop, leaving surplus controls
    // untouched.
    for (std::size_t k = 0; k < laps.size() && k < data.lapTimes.size(); ++k) {
        SetTimeText(data.lapTimes[k], laps[k]->name());
    }
    for (const std::string& name : {fmt::format("mcGuiTextFullTimeP{}", p), fmt::format("mcGuiTextFullTimeP{}S", p),
                                    fmt::format("mcGuiTextFullTimeAIP{}", p)}) {
        SetTimeText(data.GetRecordTime(kLaps - 1), name);
    }
    // With playerPlace 2, row 1 is named as the ghost and shows its AIP controls, while row 2 is
    // named as the player and gets the base and the glow. At the default of -1 neither row is the
    // player's.
    const bool mine = p == Shown().playerPlace;
    for (const std::string& name : {fmt::format("mcGuiTextNameP{}", p), fmt::format("mcGuiTextNameAIP{}", p)}) {
        SetControlText(name, mine ? "STR_REP_COMMON_CHARACTER_YOU" : "STR_REP_COMMON_CHARACTER_GHOST");
    }
    if (const auto icon = GetControl<GuiClip>(fmt::format("mcGuiCharacterIconP{}", p))) {
        icon->GotoAndStop(GuiIdOf(data.racerId));
    }
    for (const std::string& name : {fmt::format("mcGuiGemsP{}", p), fmt::format("mcGuiGemsAIP{}", p)}) {
        SetControlTextReplace(name, "STR_REP_SCREENS_COINS", "#", data.coins);
    }
    for (const engine::Ref<GuiControl>& control : GetControls<GuiControl>(fmt::format("AIP{}", p))) {
        control->SetVisible(!mine);
    }
    SetControlVisible(fmt::format("mcGuiBaseCharacterP{}", p), mine);
    SetControlVisible(fmt::format("guiFxGlowP{}", p), mine);
}

void GuiEndLevelTT::OnStopScreen() {
    MenuScreen::OnStopScreen();
    // These steps advance only through actMan.Update in Update, and the last of them brings the
    // Next button.
    actMan.AddSequence(TrophySteps(*this));
}

std::optional<int> GuiEndLevelTT::PressSound(const std::string& controlName) const {
    if (controlName == kNext) return UiSound(Global::SND_UI_CLICK);
    return std::nullopt;
}

void GuiEndLevelTT::OnPress(const std::string& controlName) {
    if (controlName != kNext) return;
    // Next does not close the popup by itself; the options call OnQuitConfirm with the chosen
    // screen, and that starts the closing.
    AddPopup(MakeScreen<GuiPopupQuit>(GuiPopupQuit::Choice{this, &GuiEndLevelTT::OnQuitConfirm}));
}

void GuiEndLevelTT::OnQuitConfirm(const std::string& screen) {
    nextScreen = screen;
    OnResumeScreen();
}

void GuiEndLevelTT::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    // The copy keeps the destination usable even if dropping the popup destroys this screen and
    // its nextScreen with it.
    const std::string next = nextScreen;
    if (const auto screen = GuiGame::instance()) screen->DropPopup();
    if (const auto router = GuiManager::instance()) router->GotoScreen(next);
}

void GuiEndLevelTT::Update(float dt) {
    MenuScreen::Update(dt);
    actMan.Update(dt);
}

void GuiEndLevelTT::Free() {
    actMan.Free();
    MenuScreen::Free();
    // Clears the run so that its times and playerPlace cannot show up in the next trial.
    Shown() = {};
}

// The menu.

GuiTimeTrial::Split GuiTimeTrial::ToTimeTrialFormat(float time) {
    // Rounding the whole time first lets a carry reach the seconds and minutes: 59.999 becomes 60
    // and splits into 1, 0 and 0. Split unrounded, it would give 59 seconds and 100 hundredths.
    const float t = engine::Math::Round(time * 100) / 100;
    return {.minutes = static_cast<int>(std::floor(t / 60)),
            .seconds = static_cast<int>(std::floor(std::fmod(t, 60.f))),
            .hundredths = static_cast<int>(engine::Math::Round(std::fmod(t, 1.f) * 100))};
}

void GuiTimeTrial::OnCreate() {
    AddOrvantElement("patternClock", AssetType::COMMON);
    const std::pair<const char*, const char*> modes[] = {{"STR_REP_TTSETTINGS_SOLORACE", "mcGuiBtnSoloRace"},
                                                         {"STR_REP_TTSETTINGS_RACEAGAINSTGHOST", "mcGuiBtnRaceGhost"}};
    // Each button reports to OnTextButton and is kept in textButtons, because this screen has to
    // update and free them itself.
    for (const auto& [textId, controlId] : modes) {
        engine::Owned<GuiTextButton> button = MakeScreen<GuiTextButton>(
            "mcGuiTimeTrialButtons", textId, controlId, GuiTextButton::BtnAction{this, &GuiTimeTrial::OnTextButton});
        button->PlaceIn(*this);
        textButtons.push_back(std::move(button));
    }
    if (const DataTrack* track = Settings::data().GetTrack(Global::Race().track)) {
        if (const auto picture = GetControl<GuiClip>("mcGuiTrack")) picture->GotoAndStop(track->guid);
        SetControlText("mcGuiTrackName", fmt::format("STR_REP_SCREEN_SELECTTRACK_TRACK_NAME_{:02}", track->guid));
    }
    // Comes after the buttons are placed, since it also sets whether the ghost button is visible.
    InitRecord();
}

// Without a save or a record, the laps, total and coins read 0, the racer falls back to 1 and the
// ghost button is hidden. The total is summed from the laps shown: 30.5, 31.25 and 29.75 make
// 91.5, displayed as 1, 31 and 50.
void GuiTimeTrial::InitRecord() {
    const auto save = SaveManager::instance();
    const GhostData* record = save ? save->GetGhostData(Global::Race().track) : nullptr;
    float total = 0;
    for (int lap = 1; lap <= kLaps; ++lap) {
        // A record with fewer laps than kLaps shows 0 for the absent ones instead of reading past
        // its end.
        const float time = record && lap - 1 < static_cast<int>(record->lapTimes.size())
                               ? record->lapTimes[static_cast<std::size_t>(lap - 1)]
                               : 0;
        total += time;
        ShowTime(*this, fmt::format("mcGuiTextLapTime{:02}", lap), "STR_SCREEN_TIMETRIAL_RECORD_TIME", time);
    }
    ShowTime(*this, "mcGuiTxtTimeRecord", "STR_SCREEN_TIMETRIAL_RECORD_TIME", total);
    const int guiId = record ? GuiIdOf(record->racerId) : 1;
    if (const auto picture = GetControl<GuiClip>("mcGuiCharacter")) picture->GotoAndStop(guiId);
    SetControlText("mcGuiTxtName", fmt::format("STR_REP_COMMON_CHARACTER_{:02}", guiId));
    SetControlTextReplace("mcGuiTxtGemsRecord", "STR_REP_HUD_COINS", "#", record ? record->coins : 0);
    SetControlVisible("mcGuiBtnRaceGhost", record && record->HasFrames());
}

// Passes the press to this menu's own handler, so the added buttons are treated like its other
// controls.
void GuiTimeTrial::OnTextButton(GuiControl& control) { OnUIPress(control, {}); }

std::optional<int> GuiTimeTrial::PressSound(const std::string& controlName) const {
    if (controlName == kBack) return UiSound(Global::SND_UI_BACK);
    if (IsRaceChoice(controlName)) return UiSound(Global::SND_UI_CLICK);
    return std::nullopt;
}

void GuiTimeTrial::OnPress(const std::string& controlName) {
    // Only starts the closing; OnFinishScreen looks at LastPressed to learn which way to go.
    if (controlName == kBack || IsRaceChoice(controlName)) OnResumeScreen();
}

void GuiTimeTrial::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const engine::Ref<GuiManager> router = GuiManager::instance();
    if (!router) return;
    auto& race = Global::Race();
    const std::string& last = LastPressed();
    if (last == "mcGuiBtnSoloRace" || last == "mcGuiBtnRaceGhost") {
        race.difficulty = 2;
        if (const auto sandbox = SandboxManager::instance()) sandbox->Difficulty(2);
        // Set before GotoScreen so that the mode is already in place when the race and its end
        // popup read it.
        race.ttMode = last == "mcGuiBtnSoloRace" ? TimeTrialMode::Solo : TimeTrialMode::Ghost;
        router->GotoScreen(GuiManager::SC_GAME);
        Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MODE, "TimeTrial");
    } else if (last == "mcGuiBtnLeaderboard") {
        // Names this menu as the previous screen before the leaderboard opens.
        router->prevState = {GuiManager::SC_TIME_TRIAL};
        router->GotoScreen(GuiManager::SC_LEADERBOARD);
    } else if (last == "mcGuiBtnBack") {
        router->GotoScreen(GuiManager::SC_SEL_TRACK);
    }
}

void GuiTimeTrial::Update(float dt) {
    MenuScreen::Update(dt);
    for (const engine::Owned<SScreen>& button : textButtons) button->Update(dt);
}

void GuiTimeTrial::Free() {
    // The buttons were placed in this screen, so they are freed before the base class frees the
    // screen itself.
    for (engine::Owned<SScreen>& button : textButtons) button->Free();
    textButtons.clear();
    MenuScreen::Free();
}

}  // namespace Zipwick
