/*
 * Compares the player's counters with thresholds to find out what has been newly earned. Trophies
 * and racers take different paths: checking a trophy changes nothing until UnlockTrophy marks it,
 * while a racer is picked, unlocked and saved in one call. PlanAnnouncements joins the two into
 * the list that an end screen plays, and it relies on checking the trophies before it unlocks the
 * racer.
 */
#include "games/kart/race/trophies/TrophyManager.h"

#include <algorithm>
#include <numeric>

#include "frameworks/pavo/util/Common.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "platform/core/PerLaunch.h"

namespace Zipwick {
namespace {

using State = DataVehicle::State;

constexpr int kAnnouncementDelayMs = 300;
constexpr int kStarsPerCup = 3;

struct Counts {
    int cupPoints = 0;
};
// Kept in memory and not in the save, unlike the turbo and hit counts.
engine::PerLaunch<Counts> s_counts;

SaveManager& Save() {
    const auto save = SaveManager::instance();
    if (!save) throw engine::AbsentObject("There is no kart save");
    return *save;
}

int Index(TrophyManager::Trophy trophy) { return static_cast<int>(trophy); }

// One difficulty has to reach the full count by itself; stars of different difficulties are not
// added up. With 4 available cups the goal is 3 * 4 = 12 stars, so 8 on one difficulty and 8 on
// another do not earn it.
bool EarnedLegend(const SaveManager& save, const ConfigZazuvIvadad& config) {
    const auto& cups = config.GetCups();
    const auto available = std::ranges::count(cups, DataCup::State::Available, &DataCup::state);
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        if (save.GetTotalStars(difficulty) >= kStarsPerCup * available) return true;
    }
    return false;
}

bool ConditionHolds(TrophyManager::Trophy trophy, SaveManager& save, const ConfigZazuvIvadad& config) {
    const DataAchievements& goals = config.Achievements();
    switch (trophy) {
        case TrophyManager::Trophy::FirstRace: return s_counts->cupPoints >= TrophyManager::kFirstRacePoints;
        case TrophyManager::Trophy::WickedFast: return save.GetTracksWithGhost() >= goals.wickedlyFastTracks;
        case TrophyManager::Trophy::HitHard: return save.VehicleHitCount() >= goals.vehiclesToHit;
        case TrophyManager::Trophy::Booster: return save.TurboUseCount() >= goals.turboAmount;
        case TrophyManager::Trophy::AllRacers: return save.GetRacersInState(State::Locked).empty();
        case TrophyManager::Trophy::Legend: return EarnedLegend(save, config);
    }
    return false;
}

}  // namespace

int& TrophyManager::cupPoints() { return s_counts->cupPoints; }

void TrophyManager::OnTurboBoost() { Save().SetTurboUseCount(SaveManager::Raised(Save().TurboUseCount(), 1)); }
void TrophyManager::OnVehicleHit() { Save().SetVehicleHitCount(SaveManager::Raised(Save().VehicleHitCount(), 1)); }

bool TrophyManager::CheckUnlock(Trophy trophy) {
    // Turns away values cast from outside the enum before the save is looked up.
    if (Index(trophy) < 0 || Index(trophy) >= kTrophies) return false;
    SaveManager& save = Save();
    // A stored value above 0 means that the trophy is already marked, and its condition is then
    // not evaluated.
    return save.GetTrophy(Index(trophy)) <= 0 && ConditionHolds(trophy, save, Settings::data());
}

std::vector<TrophyManager::Trophy> TrophyManager::GetTrophiesUnlocked() {
    std::vector<Trophy> earned;
    for (int t = 0; t < kTrophies; ++t) {
        if (CheckUnlock(static_cast<Trophy>(t))) earned.push_back(static_cast<Trophy>(t));
    }
    return earned;
}

std::string TrophyManager::UnlockCharacter() {
    SaveManager& save = Save();
    const ConfigZazuvIvadad& config = Settings::data();
    const std::vector<std::string> locked = save.GetRacersInState(State::Locked);
    const auto& vehicles = config.GetAllVehicles();
    const auto configuredLocked = static_cast<int>(std::ranges::count(vehicles, State::Locked, &DataVehicle::state));
    const int gemsToUnlock = config.VehicleCommon().gemsToUnlock;
    // Whole division: 120 coins at 50 a racer pay for 2. If the configuration locks 6 racers and
    // the save still locks 5, 1 has been unlocked, 1 < 2, and another follows; with 4 left, 2 >= 2
    // and nothing happens. A price of 0 or less pays for none.
    const int earned = gemsToUnlock > 0 ? save.TotalCoins() / gemsToUnlock : 0;
    // Those unlocked by coins so far have paid for all that the coins buy.
    if (locked.empty() || configuredLocked - static_cast<int>(locked.size()) >= earned) return {};
    const bool firstStillLocked = std::ranges::find(locked, kFirstUnlock) != locked.end();
    const std::string racer =
        firstStillLocked
            ? kFirstUnlock
            : locked[static_cast<std::size_t>(Pavo::Common::GetRandomArrayIndex(static_cast<int>(locked.size())))];
    UnlockCharInternal(racer);
    return racer;
}

void TrophyManager::UnlockCharInternal(const std::string& racerId) {
    Save().UnlockRacer(racerId);
    Save().Save();
}

void TrophyManager::UnlockTrophy(Trophy trophy) {
    Save().UnlockTrophy(Index(trophy));
    Save().Save();
}

// Trophies are listed but not marked here, so another call lists them again until UnlockTrophy has
// been called for them.
std::vector<TrophyManager::Announcement> TrophyManager::PlanAnnouncements() {
    std::vector<Announcement> plan;
    // Taken before the racer is unlocked; the other way round, an AllRacers earned by that unlock
    // would be listed ahead of the racer that earned it.
    const std::vector<Trophy> trophies = GetTrophiesUnlocked();
    const std::string racer = UnlockCharacter();
    for (Trophy trophy : trophies) plan.push_back({Announcement::Kind::Trophy, trophy, 0, kAnnouncementDelayMs});
    if (!racer.empty()) {
        const DataVehicle* vehicle = Settings::data().GetDataVehicle(racer);
        plan.push_back(
            {Announcement::Kind::Racer, Trophy::FirstRace, vehicle ? vehicle->guiId : 0, kAnnouncementDelayMs});
    }
    // An unlock may have opened the last racer; a trophy that was earnable before is already listed.
    if (std::ranges::find(trophies, Trophy::AllRacers) == trophies.end() && CheckUnlock(Trophy::AllRacers)) {
        plan.push_back({Announcement::Kind::Trophy, Trophy::AllRacers, 0, kAnnouncementDelayMs});
    }
    plan.push_back({Announcement::Kind::Reveal});
    return plan;
}

}  // namespace Zipwick
