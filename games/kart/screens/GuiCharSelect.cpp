#include "games/kart/screens/GuiCharSelect.h"

#include <algorithm>

#include <fmt/format.h>

#include "frameworks/pavo/actions/Actions.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/screens/GuiManager.h"
#include "platform/core/Time.h"

namespace Zipwick {
namespace {

using namespace Pavo;
using Stat = DataVehicle::Stat;
using State = DataVehicle::State;

constexpr const char* kBarHolders[] = {"mcGuiBarAcceleration", "mcGuiBarSpeed", "mcGuiBarHandling", "mcGuiBarWeight"};
constexpr float kUnlockAfterMs = 500;
constexpr int kNewLater = 100;
constexpr int kMaxedLevel = 2;

bool FullyIn(const RacerState* state, State wanted) { return state && state->IsInState(wanted, true); }

}  // namespace

// The stat bar.

int GuiStatBar::FrameFor(float value, float min, float max) {
    return kEmptyFrame + static_cast<int>(static_cast<float>(kSteps) * std::max(value - min, 0.f) / (max - min));
}

void GuiStatBar::OnCreate() {
    barBase = GetControl<GuiClip>("mcGuiFillDefault");
    barUpgrade = GetControl<GuiClip>("mcGuiFillUpgrade");
    barMaxFill = GetControl<GuiClip>("mcGuiFillMax");
    SetBarValue(0, 0);
    SetMaxed(false);
}

void GuiStatBar::SetBarValue(float value, float upgradeValue) {
    currValue = value;
    const int frame = FrameFor(value, minValue, maxValue);
    if (barBase) barBase->GotoAndStop(frame);
    if (barMaxFill) barMaxFill->GotoAndStop(frame);
    if (barUpgrade) barUpgrade->GotoAndStop(FrameFor(upgradeValue, minValue, maxValue));
}

void GuiStatBar::SetMaxed(bool maxed) {
    if (barMaxFill) barMaxFill->SetVisible(maxed);
}

void GuiStatBar::ShowAllBars(bool show) {
    for (const engine::Ref<GuiClip>& bar : {barBase, barUpgrade, barMaxFill}) {
        if (bar) bar->SetVisible(show);
    }
}

// The screen.

int GuiCharSelect::RacerSortFunction(const DataVehicle& racer, const SaveManager& save) {
    const RacerState* state = const_cast<SaveManager&>(save).GetRacerState(racer.vehicleId);
    if (!FullyIn(state, State::Unlocked)) return state ? static_cast<int>(state->nextState) : 0;
    return racer.newDate > engine::Time::Date() ? kNewLater : 0;
}

void GuiCharSelect::OnCreate() {
    const auto& race = Global::Race();
    AddOrvantElement(race.gameMode == RaceMode::Free  ? "patternFlag"
                     : race.gameMode == RaceMode::Cup ? "patternCup"
                                                      : "patternClock",
                     AssetType::COMMON);
    SApplication::PlaySound(Global::MUS_MAIN_MENU);
    const ConfigZazuvIvadad& config = Settings::data();
    const DataVehicle global = config.GetGlobalStats();
    for (std::size_t stat = 0; stat < statBars.size(); ++stat) {
        const auto which = static_cast<Stat>(stat);
        statBars[stat] = MakeScreen<GuiStatBar>("mcGuiBar", global.GetMinStat(which, 0), global.GetMaxStat(which, 0));
        if (const auto holder = GetControl<GuiContent>(kBarHolders[stat]))
            holder->SetParentOf(statBars[stat]->gameObject());
        statBars[stat]->SetPosition(0, 0);  // The middle of the holder.
    }
    SaveManager& save = *SaveManager::instance();
    for (const DataVehicle& racer : config.GetAllVehicles()) {
        if (!FullyIn(save.GetRacerState(racer.vehicleId), State::Unavailable)) racerList.push_back(racer);
    }
    std::ranges::stable_sort(racerList, std::less{},
                             [&](const DataVehicle& racer) { return RacerSortFunction(racer, save); });
    for (std::size_t i = 0; i < racerList.size(); ++i) {
        const RacerState* state = save.GetRacerState(racerList[i].vehicleId);
        if (state && state->currState == State::Locked && state->nextState == State::Unlocked) {
            toUnlockIdx = static_cast<int>(i);
            break;
        }
    }
    const auto saved = std::ranges::find(racerList, save.RacerId(), &DataVehicle::vehicleId);
    SetCharId(saved == racerList.end() ? 0 : static_cast<int>(saved - racerList.begin()));
    SApplication::Info(fmt::format("{} - Nombre Personaje: {}", idChar, Front().vehicleId));
    UpdateCoins();
    playFxs = true;
}

// A racer earned in the last race is brought to the front and unlocked before the child may choose.
void GuiCharSelect::OnStopScreen() {
    MenuScreen::OnStopScreen();
    if (toUnlockIdx < 0) {
        touchEnabled = true;
        return;
    }
    SetCharId(toUnlockIdx);
    actMan.AddSequence(
        {std::make_shared<DelayAction>(kUnlockAfterMs),
         std::make_shared<CallbackAction>(CallbackAction::CallbackDelegate{this, [this] { UnlockRacer(); }}, 0)});
}

void GuiCharSelect::UnlockRacer() {
    SApplication::PlaySound(Global::SND_POWER_UP, 1);
    SaveManager& save = *SaveManager::instance();
    if (RacerState* state = save.GetRacerState(Front().vehicleId)) state->currState = State::Unlocked;
    touchEnabled = true;
    UpdateStatBars();
    save.Save();
}

void GuiCharSelect::SetCharId(int id) {
    if (racerList.empty()) return;
    const int count = static_cast<int>(racerList.size());
    idChar = ((id % count) + count) % count;
    UpdateStatBars();
    UpdateNewCharLabel();
}

void GuiCharSelect::UpdateStatBars() {
    UpdateCoins();
    SaveManager& save = *SaveManager::instance();
    const DataVehicle& racer = Front();
    const UpgradeData upgrades = save.GetUpgradeData(racer.vehicleId);
    const RacerState* state = save.GetRacerState(racer.vehicleId);
    const bool comingSoon = state && state->currState == State::ComingSoon;
    const bool locked = state && state->currState == State::Locked;
    const DataVehicleCommon& common = Settings::data().VehicleCommon();
    for (std::size_t stat = 0; stat < statBars.size(); ++stat) {
        const auto which = static_cast<Stat>(stat);
        GuiStatBar& bar = *statBars[stat];
        bar.SetBarValue(racer.GetStat(which, upgrades.GetUpgrade(which), 0, true, common), 0);
        bar.ShowAllBars(!locked && !comingSoon);
        bar.SetMaxed(upgrades.GetUpgrade(which) > kMaxedLevel);
    }
    SetControlVisible("mcGuiStatsBaseLock", locked || comingSoon);
    SetControlText("mcGuiTxtCharacterName", comingSoon ? "STR_REP_COMMON_CHARACTER_COMING_SOON"
                                            : locked   ? "STR_REP_COMMON_CHARACTER_LOCK"
                                                       : fmt::format("STR_REP_COMMON_CHARACTER_{:02}", racer.guiId));
    if (const auto picture = GetControl<GuiClip>("mcGuiCharacter")) picture->GotoAndStop(racer.guiId);
    SetControlVisible("mcGuiCharacterLock", locked || comingSoon);
    const bool unlocked = !locked && !comingSoon;
    SetControlVisible("mcGuiBtnNext", unlocked);
    SetControlVisible("mcGuiBtnCharacter", unlocked);
    if (playFxs && unlocked) SApplication::PlaySound(Global::SND_ROLL_CLICK, 1);
}

void GuiCharSelect::UpdateNewCharLabel() {
    const DataVehicle& racer = Front();
    const bool due = racer.newDate > engine::Time::Date() || ValidateDatePreviousExpansion();
    const bool shown = due && FullyIn(SaveManager::instance()->GetRacerState(racer.vehicleId), State::Unlocked);
    for (const engine::Ref<GuiControl>& label : GetControls<GuiControl>("mcGuiTxtNew")) label->SetVisible(shown);
    SetControlVisible("mcGuiNewBase", shown);
    SetControlVisible("mcGuiNewBaseFx", shown);
}

// The racers of the most recent batch, whose "new" time is over.
bool GuiCharSelect::ValidateDatePreviousExpansion() const {
    if (racerList.empty()) return false;
    const auto first = racerList.front().newDate, last = racerList.back().newDate;
    ConfigReaders::Date latest{};
    for (const DataVehicle& racer : racerList) {
        if (racer.newDate > first && racer.newDate > last) latest = racer.newDate;
    }
    return Front().newDate == latest;
}

void GuiCharSelect::UpdateCoins() {
    SetControlTextReplace("mcGuiTxtCoins", "STR_REP_SCREENS_COINS", "#", SaveManager::instance()->Coins());
}

void GuiCharSelect::OnPress(const std::string& controlName) {
    if (!touchEnabled) return;
    if (controlName == "mcGuiBtnBack") {
        SApplication::PlaySound(Global::SND_UI_BACK);
        OnResumeScreen();
    } else if (controlName == "mcGuiBtnCharacter" || controlName == "mcGuiBtnNext") {
        SApplication::PlaySound(Global::SND_UI_PLAY);
        ConfirmChoice();
    } else if (controlName == "mcGuiButtonScrollL" || controlName == "mcGuiButtonScrollR") {
        SetCharId(idChar + (controlName == "mcGuiButtonScrollL" ? -1 : 1));
    }
}

void GuiCharSelect::ConfirmChoice() {
    touchEnabled = false;
    SaveManager::instance()->SetRacerId(Front().vehicleId);
    OnResumeScreen();
}

void GuiCharSelect::Update(float dt) {
    MenuScreen::Update(dt);
    actMan.Update(dt);
    for (const engine::Owned<GuiStatBar>& bar : statBars) {
        if (bar) bar->Update(dt);
    }
}

// Onward, the upgrades, unless the child still has its first upgrade to buy and cannot pay for it.
void GuiCharSelect::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    SaveManager& save = *SaveManager::instance();
    save.Save();
    const engine::Ref<GuiManager> router = GuiManager::instance();
    if (!router) return;
    const std::string& last = LastPressed();
    if (last == "mcGuiBtnBack") {
        router->GotoScreen(GuiManager::SC_SEL_MODE);
        return;
    }
    if (last != "mcGuiBtnNext" && last != "mcGuiBtnCharacter") return;
    const DataVehicle& racer = Front();
    Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_CHARACTER, racer.analyticsId);
    const UpgradeData upgrades = save.GetUpgradeData(racer.vehicleId);
    const Stat lowest = upgrades.GetLowestStat();
    const int cost = upgrades.IsMaxed() ? 0 : racer.GetUpgradeCost(lowest, upgrades.GetUpgrade(lowest));
    if (!save.FirstUpgrade() || save.Coins() >= cost) {
        router->GotoScreen(GuiManager::SC_UPGRADES);
        return;
    }
    // After the tutorial the mode is still the tutorial's, which has no screen of its own: back to the mode select.
    const RaceMode mode = Global::Race().gameMode;
    if (mode == RaceMode::Free || mode == RaceMode::Time) {
        router->GotoScreen(GuiManager::SC_SEL_TRACK);
    } else if (mode == RaceMode::Cup) {
        router->GotoScreen(GuiManager::SC_SEL_CUP);
    } else {
        router->GotoScreen(GuiManager::SC_SEL_MODE);
    }
}

void GuiCharSelect::Free() {
    actMan.Free();
    for (engine::Owned<GuiStatBar>& bar : statBars) {
        if (bar) bar->Free();
    }
    MenuScreen::Free();
}

}  // namespace Zipwick
