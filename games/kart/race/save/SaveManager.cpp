/*
 * Keeps the player's progress in memory and fits a stored record to the game's configuration.
 * While loading, Beyond looks for contents that play cannot have produced, and FixValues then adds
 * what the configuration has gained; a fresh record goes through FixValues too. The lists run in
 * parallel: a racer's place in racerIds is also its place in upgrades and racerStates, and a
 * track's place in trackIds is that of its ghost and cached board. Entries must therefore be added
 * to all lists of a group together. The other methods look up an id and read or change m_data.
 */
#include "games/kart/race/save/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include <fmt/format.h>

#include "frameworks/pavo/app/SaveRecord.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/timetrial/TimeTrialManager.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/storage/SaveFile.h"

namespace Korvane::Zipwick::Game::Data {

void UpgradeData::Describe(engine::Type<UpgradeData>& type) { type.Field("upgrades", &UpgradeData::upgrades); }

void RacerState::Describe(engine::Type<RacerState>& type) {
    type.Field("racerId", &RacerState::racerId)
        .Field("currState", &RacerState::currState)
        .Field("nextState", &RacerState::nextState);
}

void SaveObject::Describe(engine::Type<SaveObject>& type) {
    type.Field("dataVersion", &SaveObject::dataVersion)
        .Field("coins", &SaveObject::coins)
        .Field("totalCoins", &SaveObject::totalCoins)
        .Field("currRacer", &SaveObject::currRacer)
        .Field("tutorialSeen", &SaveObject::tutorialSeen)
        .Field("firstUpgrade", &SaveObject::firstUpgrade)
        .Field("firstPaintjob", &SaveObject::firstPaintjob)
        .Field("turboUseCount", &SaveObject::turboUseCount)
        .Field("vehicleHitCount", &SaveObject::vehicleHitCount)
        .Field("newContentId", &SaveObject::newContentId)
        .Field("trackIds", &SaveObject::trackIds)
        .Field("racerIds", &SaveObject::racerIds)
        .Field("ghostRecords", &SaveObject::ghostRecords)
        .Field("upgrades", &SaveObject::upgrades)
        .Field("racerStates", &SaveObject::racerStates)
        .Field("cupStars", &SaveObject::cupStars)
        .Field("trophies", &SaveObject::trophies)
        .Field("oldHighscores", &SaveObject::oldHighscores)
        .Field("glidingSeen", &SaveObject::glidingSeen);
}

namespace {

constexpr int kLevelsAt = 4;  // upgrades a level
constexpr int kTopLevel = 3;
constexpr int kMaxedAbove = 11;

int Sum(const UpgradeData& data) { return std::accumulate(data.upgrades.begin(), data.upgrades.end(), 0); }

}  // namespace

// Whole division with a cap: 7 upgrades give level 1, 8 give level 2, and 12 or more give level 3.
int UpgradeData::Level() const { return std::min(Sum(*this) / kLevelsAt, kTopLevel); }
// True from 12 upgrades on, the same sum at which Level reaches its top, so the two constants have
// to change together.
bool UpgradeData::IsMaxed() const { return Sum(*this) > kMaxedAbove; }

DataVehicle::Stat UpgradeData::GetLowestStat() const {
    // The place in the list is taken as the Stat, so the enum must keep the order of the counts.
    // On a tie the first one wins: counts of 2, 1, 1 with nothing lower give place 1.
    return static_cast<DataVehicle::Stat>(std::ranges::min_element(upgrades) - upgrades.begin());
}

}  // namespace Korvane::Zipwick::Game::Data

namespace Zipwick {
namespace {

using State = DataVehicle::State;

constexpr float kSamplingRate = 0.1f;
constexpr int kLaps = 3;
constexpr std::size_t kTimesTheConfiguration = 2;
constexpr int kMostCupStars = 3;
/// Far more racers than any configuration has, for the checks over every sample.
constexpr std::size_t kOversizedRacers = 100'000;

// The place found also serves the lists that run parallel to the id list. If an id were held
// twice, the first place would be returned.
template <class List>
std::optional<std::size_t> IndexOf(const List& list, const std::string& id) {
    const auto found = std::ranges::find(list, id);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

bool Settled(const RacerState& state, State value) { return state.IsInState(value, true); }

// Each character that could leave the data folder or name another file becomes "%" and its code.
std::string Escaped(std::string_view id) {
    // One ".." anywhere makes all the dots escaped: "a.b" stays as it is, while "../x" becomes
    // "%2E%2E%2Fx".
    const bool climbs = id.find("..") != std::string_view::npos;
    std::string name;
    for (const char c : id) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes above
        // 127.
        const auto u = static_cast<unsigned char>(c);
        // "%" is not in the plain set and becomes "%25", so an id that already contains "%2F"
        // cannot end up with the same name as one containing "/".
        const bool plain = std::isalnum(u) || c == '_' || c == '-' || (c == '.' && !climbs);
        name += plain ? std::string(1, c) : fmt::format("%{:02X}", u);
    }
    return name;
}

/// What is wrong with a stored ghost that no race can have run, or empty. The race's clock stops at its longest, and
/// each lap takes the clock's advance since the last: the laps add up to that clock.
std::string BeyondARace(const GhostData& ghost) {
    constexpr float kLongest = TimeTrialManager::kLongestRace;
    // The laps are added in single precision, as the race adds them.
    constexpr float kRounding = 1;
    if (ghost.coins < 0 || ghost.coins > SaveManager::kMostCount)
        return fmt::format("a ghost holds {} coins, outside 0 to {}", ghost.coins, SaveManager::kMostCount);
    for (const float lap : ghost.lapTimes) {
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused as well.
        if (!(std::abs(lap) <= kLongest))
            return fmt::format("a ghost's lap takes {} s, where a race lasts at most {} s", lap, kLongest);
    }
    // Laps that pass one by one can still add up to too much: three of half the longest race make
    // one and a half times it.
    const double total = std::accumulate(ghost.lapTimes.begin(), ghost.lapTimes.end(), 0.0);
    if (!(total >= -kRounding && total <= kLongest + kRounding))
        return fmt::format("a ghost's laps take {} s, where a race lasts 0 to {} s", total, kLongest);
    return {};
}

}  // namespace

// m_saved takes m_fileName, and its lambda needs m_config, so both must be declared before it in
// the class: members are initialised in the order of declaration.
SaveManager::SaveManager(const ConfigZazuvIvadad& config, std::string_view saveId)
    : m_config(config),
      m_fileName(FileNameFor(saveId)),
      m_saved(m_fileName, DATA_VERSION, [this] { return NewRecord(); }, kSaveWarnings) {
    BecomeInstance();
    // A record of another version is another game's progress: it is kept beside the fresh one.
    m_data = m_saved.Load([this](SaveObject& saved) {
        // Checked before the record is repaired, which would make as many entries as it claims.
        std::string beyond = Beyond(saved);
        // Empty text means that nothing was found wrong, and the record is then repaired in place.
        // Otherwise it is left unrepaired and the reason goes back to the loader.
        if (beyond.empty()) FixValues(saved);
        return beyond;
    });
}

std::string SaveManager::FileNameFor(std::string_view saveId) {
    // The suffix is added after the escaping, so its own characters stay as written.
    return Escaped(saveId) + std::string(SAVE_FILE_SUFFIX);
}

// Pointers and references obtained earlier from GetGhostData, GetRacerState or GetUpgradeData must
// not be used after this, since the lists they point into are replaced.
void SaveManager::ResetData() { m_data = m_saved.Reset(); }

int SaveManager::Raised(int count, int gain) {
    // The sum is made in 64 bits, so it cannot overflow an int before the cap applies. A count 5
    // below kMostCount that gains 10 ends at kMostCount.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + gain, kMostCount));
}

void SaveManager::AddCoins(int gained) {
    // The two counts are capped separately, so a full lifetime total does not stop the coins in
    // hand from growing.
    m_data.coins = Raised(m_data.coins, gained);
    m_data.totalCoins = Raised(m_data.totalCoins, gained);
}

SaveObject SaveManager::NewRecord() const {
    // One empty star list is given for each difficulty, because FixValues lengthens lists that
    // exist but does not create them.
    SaveObject data{.dataVersion = DATA_VERSION,
                    .coins = kStartingCoins,
                    .totalCoins = m_config.VehicleCommon().gemsToUnlock,
                    .cupStars = {{}, {}, {}},
                    .trophies = std::vector<int>(kTrophyCount, 0)};
    // Racers, tracks and cup stars are filled in by the same step that repairs a loaded record, so
    // new and old records end with the same entries.
    FixValues(data);
    return data;
}

// Builds a record whose racer list alone passes the limit in Beyond, which checks racers first.
// The progress held in m_data is not touched.
void SaveManager::WriteOversized(std::string_view fileName) {
    SaveObject claiming{.dataVersion = DATA_VERSION, .trophies = std::vector<int>(kTrophyCount, 0)};
    for (std::size_t racer = 0; racer < kOversizedRacers; ++racer)
        claiming.racerIds.push_back(fmt::format("r{}", racer));
    Save(claiming, fileName);
}

// Returns the first thing found wrong, or empty text. The order matters: overall sizes come first,
// then matching lengths, and then the values, whose loops index one list by the places of another.
std::string SaveManager::Beyond(const SaveObject& data) const {
    // Entries are only ever added, and those of racers and tracks that the configuration has dropped stay: a record
    // may hold as many again as the configuration has, and no more.
    const auto beyond = [](std::string_view what, std::size_t held, std::size_t configured) {
        // With 8 racers configured, 16 held pass and 17 do not. Counting at least 1 keeps the
        // limit at 2 when the configuration has none.
        const std::size_t most = kTimesTheConfiguration * std::max<std::size_t>(configured, 1);
        return held > most ? fmt::format("it holds {} {}, where the game has {}", held, what, configured) : "";
    };
    const std::size_t cups = m_config.GetCups().size();
    std::size_t longestStars = 0;
    // The star lists may still differ in length at this point, so the longest is the one measured.
    for (const std::vector<int>& stars : data.cupStars) longestStars = std::max(longestStars, stars.size());
    // All the texts are built before the loop starts; the first that is not empty decides.
    for (std::string text :
         {beyond("racers", data.racerIds.size(), m_config.GetAllVehicles().size()),
          beyond("racer states", data.racerStates.size(), m_config.GetAllVehicles().size()),
          beyond("upgrades", data.upgrades.size(), m_config.GetAllVehicles().size()),
          beyond("tracks", data.trackIds.size(), m_config.GetTracks().size()),
          beyond("ghosts", data.ghostRecords.size(), m_config.GetTracks().size()),
          beyond("leaderboards", data.oldHighscores.size(), m_config.GetTracks().size()),
          beyond("difficulties", data.cupStars.size(), std::size_t{kDifficulties}), beyond("cups", longestStars, cups),
          beyond("trophies", data.trophies.size(), std::size_t{kTrophyCount})}) {
        if (!text.empty()) return text;
    }
    // The game writes a racer's state and upgrades with the racer, a track's ghost and leaderboard with the track, and
    // a cup's stars at every difficulty at once; the repair step takes each entry by its place.
    if (data.racerStates.size() != data.racerIds.size())
        return fmt::format("it holds {} racer states for {} racers", data.racerStates.size(), data.racerIds.size());
    // The check of each stat further down reads upgrades by the racer's place, so a shorter list
    // has to be caught here.
    if (data.upgrades.size() != data.racerIds.size())
        return fmt::format("it holds {} upgrades for {} racers", data.upgrades.size(), data.racerIds.size());
    if (data.ghostRecords.size() != data.trackIds.size())
        return fmt::format("it holds {} ghosts for {} tracks", data.ghostRecords.size(), data.trackIds.size());
    if (data.oldHighscores.size() != data.trackIds.size())
        return fmt::format("it holds {} leaderboards for {} tracks", data.oldHighscores.size(), data.trackIds.size());
    // The limit above would let up to twice as many through. An exact match is needed because the
    // list is later read by difficulty, and because front() needs at least one entry.
    if (data.cupStars.size() != std::size_t{kDifficulties})
        return fmt::format("it holds cup stars of {} difficulties, where the game has {}", data.cupStars.size(),
                           kDifficulties);
    for (const std::vector<int>& stars : data.cupStars) {
        // FixValues measures the first list and lengthens all of them by the same amount, so lists
        // that differ here would stay different.
        if (stars.size() != data.cupStars.front().size())
            return fmt::format("its cup star lists are {}, {} and {} long", data.cupStars[0].size(),
                               data.cupStars[1].size(), data.cupStars[2].size());
    }
    for (std::size_t k = 0; k < data.racerIds.size(); ++k) {
        // GetRacerState searches by the id inside the state, while GetUpgradeData goes by the
        // place in racerIds; the two agree on a racer only if the ids line up.
        if (data.racerStates[k].racerId != data.racerIds[k])
            return fmt::format("the state of racer {} is that of {}", engine::Strings::Excerpt(data.racerIds[k]),
                               engine::Strings::Excerpt(data.racerStates[k].racerId));
    }
    // A stat is bought once a step, and its button is gone at the top step.
    for (std::size_t k = 0; k < data.racerIds.size(); ++k) {
        for (const int count : data.upgrades[k].upgrades) {
            if (count < 0 || count > DataVehicle::kUpgradeLevels)
                return fmt::format("racer {} holds {} upgrades of a stat, where a stat has 0 to {}",
                                   engine::Strings::Excerpt(data.racerIds[k]), count, DataVehicle::kUpgradeLevels);
        }
    }
    // Coins and counts grow only by play, up to where the game's gains stop, and coins are spent only when there are
    // enough.
    for (const auto& [what, count] : {std::pair{"coins", data.coins},
                                      {"lifetime coins", data.totalCoins},
                                      {"turbo uses", data.turboUseCount},
                                      {"karts hit", data.vehicleHitCount}}) {
        // The upper limit is the one at which Raised stops, so a count that reached its cap in
        // play is still accepted at the next load.
        if (count < 0 || count > kMostCount)
            return fmt::format("it holds {} {}, outside 0 to {}", count, what, kMostCount);
    }
    for (const GhostData& ghost : data.ghostRecords) {
        if (std::string odd = BeyondARace(ghost); !odd.empty()) return odd;
    }
    // A cup's end earns the player 0 to 3 stars, and the trophies add every cup's up.
    for (const std::vector<int>& stars : data.cupStars) {
        const auto odd = std::ranges::find_if(stars, [](int n) { return n < 0 || n > kMostCupStars; });
        if (odd != stars.end())
            return fmt::format("a cup holds {} stars, where a cup earns 0 to {}", *odd, kMostCupStars);
    }
    return {};
}

// Adds and adjusts but removes nothing, so racers and tracks that the configuration has dropped
// keep their progress. It relies on the matching lengths that Beyond checks or NewRecord provides.
void SaveManager::FixValues(SaveObject& data) const {
    for (const DataVehicle& vehicle : m_config.GetAllVehicles()) {
        const std::optional<std::size_t> k = IndexOf(data.racerIds, vehicle.vehicleId);
        if (!k) {
            // The three additions belong together: leaving one out would shift the places of all
            // racers added after it.
            data.racerIds.push_back(vehicle.vehicleId);
            data.upgrades.emplace_back();
            data.racerStates.emplace_back(vehicle.vehicleId, vehicle.state);
            continue;
        }
        // A racer that was coming or out of reach takes its configured state; one that was locked or open keeps it.
        RacerState& state = data.racerStates.at(*k);
        if (Settled(state, State::ComingSoon) || Settled(state, State::Unavailable)) {
            state.currState = state.nextState = vehicle.state;
        }
    }

    // The current racer must be one that the configuration still has, or the race would have no kart for it.
    if (!m_config.GetDataVehicle(data.currRacer)) {
        const auto now = engine::Time::Date();
        const auto& vehicles = m_config.GetAllVehicles();
        // The first choice is the first configured racer whose newDate lies ahead. Failing that,
        // it is the first saved racer that the configuration still has.
        const auto coming = std::ranges::find_if(vehicles, [&](const DataVehicle& v) { return v.newDate > now; });
        const auto saved = std::ranges::find_if(
            data.racerIds, [&](const std::string& id) { return m_config.GetDataVehicle(id) != nullptr; });
        if (coming != vehicles.end()) {
            data.currRacer = coming->vehicleId;
        } else if (saved != data.racerIds.end()) {
            // The loop above has added all configured racers, so this finds one unless the
            // configuration is empty; currRacer then stays as it was.
            data.currRacer = *saved;
        }
    }

    for (const DataTrack& track : m_config.GetTracks()) {
        // A known track is left alone, so its ghost and cached board survive. A new one gets an
        // entry in all three track lists, with a par ghost and no board.
        if (IndexOf(data.trackIds, track.trackId)) continue;
        data.trackIds.push_back(track.trackId);
        data.ghostRecords.push_back(GetDefaultGhostData(track.trackId));
        data.oldHighscores.emplace_back();
    }

    // The larger of the two sizes is used, so this can lengthen the list with zeros but does not
    // cut off trophies already held.
    data.trophies.resize(std::max<std::size_t>(data.trophies.size(), kTrophyCount));
    // The first list sets the pace for all: with 4 cups held and 6 configured, two rounds add two
    // zeros to each list.
    while (data.cupStars.front().size() < m_config.GetCups().size()) {
        for (std::vector<int>& stars : data.cupStars) stars.push_back(0);
    }
}

GhostData SaveManager::GetDefaultGhostData(const std::string& trackId) const {
    // The track is dereferenced without a test, so trackId must be one that the configuration has;
    // FixValues takes it from there.
    const DataTrack& track = *m_config.GetTrack(trackId);
    const std::vector<std::string> racers = m_config.GetRacerIds();
    GhostData par(kSamplingRate);
    par.racerId = racers.empty() ? std::string() : racers.front();
    // Each lap gets the same time, so a default lap of 30 s makes a par race of 90 s.
    par.lapTimes.assign(kLaps, track.defaultLapTime);
    par.coins = track.defaultGems;
    // The par comes from the configuration and is not a run by the player, so it starts out marked
    // as posted.
    par.postedOnline = true;
    return par;
}

// The pointer leads into m_data, so writing through it changes the player's progress directly. It
// is null for a track that the record does not hold.
GhostData* SaveManager::GetGhostData(const std::string& trackId) {
    const std::optional<std::size_t> i = IndexOf(m_data.trackIds, trackId);
    return i ? &m_data.ghostRecords.at(*i) : nullptr;
}

void SaveManager::SetGhostData(const std::string& trackId, const GhostData& data) {
    // An unknown track is ignored: no entry is added for it, since that would need the other track
    // lists to grow as well.
    if (GhostData* record = GetGhostData(trackId)) *record = data;
}

int SaveManager::GetTracksWithGhost() const {
    return static_cast<int>(std::ranges::count_if(m_data.ghostRecords, &GhostData::HasFrames));
}

UpgradeData& SaveManager::GetUpgradeData(const std::string& racerId) {
    // An unknown racer throws here, from value(), whereas GetRacerState answers with null.
    return m_data.upgrades.at(IndexOf(m_data.racerIds, racerId).value());
}

RacerState* SaveManager::GetRacerState(const std::string& racerId) {
    const auto found = std::ranges::find(m_data.racerStates, racerId, &RacerState::racerId);
    return found == m_data.racerStates.end() ? nullptr : &*found;
}

bool SaveManager::RacerIsInState(const std::string& racerId, State state) const {
    const auto found = std::ranges::find(m_data.racerStates, racerId, &RacerState::racerId);
    // Compares currState alone, so a racer that UnlockRacer has just marked still counts as
    // locked. An unknown racer is in no state.
    return found != m_data.racerStates.end() && found->currState == state;
}

std::vector<std::string> SaveManager::GetRacersInState(State state) const {
    // The ids are copied out, so a caller may change states while walking the result, as
    // UnlockAllRacers does.
    std::vector<std::string> ids;
    for (const RacerState& racer : m_data.racerStates) {
        if (Settled(racer, state)) ids.push_back(racer.racerId);
    }
    return ids;
}

void SaveManager::UnlockRacer(const std::string& racerId) {
    RacerState* state = GetRacerState(racerId);
    // Just nextState moves: a locked racer becomes Locked with Unlocked to follow. Racers in other
    // states, and unknown ones, are left as they are.
    if (state && state->currState == State::Locked) state->nextState = State::Unlocked;
}

void SaveManager::UnlockAllRacers() {
    for (const std::string& id : GetRacersInState(State::Locked)) {
        // The ids come from racerStates itself, so the lookup cannot give null. Unlike
        // UnlockRacer, this sets both states at once.
        RacerState& state = *GetRacerState(id);
        state.currState = state.nextState = State::Unlocked;
    }
}

void SaveManager::RegisterCupClear(int cupId, int difficulty, int numStars) {
    if (difficulty < 0 || difficulty >= kDifficulties) return;
    std::vector<int>& stars = m_data.cupStars.at(static_cast<std::size_t>(difficulty));
    // numStars replaces whatever was held, higher or lower. It must be from 0 to 3, because Beyond
    // objects to a record with any other number at the next load. A cup outside the list is
    // ignored.
    if (cupId >= 0 && cupId < static_cast<int>(stars.size())) stars[static_cast<std::size_t>(cupId)] = numStars;
}

int SaveManager::GetCupStars(int cupId, int difficulty) const {
    if (difficulty < 0 || difficulty >= kDifficulties) return 0;
    const std::vector<int>& stars = m_data.cupStars.at(static_cast<std::size_t>(difficulty));
    // A cup or difficulty out of range reads as 0 stars, the same as a cup not yet cleared.
    return cupId >= 0 && cupId < static_cast<int>(stars.size()) ? stars[static_cast<std::size_t>(cupId)] : 0;
}

int SaveManager::GetTotalStars(int difficulty) const {
    // A difficulty out of range throws here, from at(), instead of giving 0 as GetCupStars does.
    // Stars of 3, 2 and 0 add up to 5.
    const std::vector<int>& stars = m_data.cupStars.at(static_cast<std::size_t>(difficulty));
    return std::accumulate(stars.begin(), stars.end(), 0);
}

void SaveManager::CacheHighscore(const std::string& trackId, const DataScores& data) {
    // The new board replaces the earlier one whole; a track that the record does not hold is
    // skipped.
    if (const std::optional<std::size_t> i = IndexOf(m_data.trackIds, trackId)) m_data.oldHighscores.at(*i) = data;
}

std::optional<DataScores> SaveManager::GetCachedHighscore(const std::string& trackId) const {
    const std::optional<std::size_t> i = IndexOf(m_data.trackIds, trackId);
    // No value can mean either an unknown track or one whose board has not been cached yet. The
    // result is a copy, so changing it leaves the record alone.
    return i ? m_data.oldHighscores.at(*i) : std::nullopt;
}

}  // namespace Zipwick
