#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frameworks/pavo/app/SavedRecord.h"
#include "games/kart/race/data/DataVehicle.h"
#include "games/kart/race/save/DataScores.h"
#include "games/kart/race/timetrial/GhostData.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"
#include "platform/scene/Single.h"

namespace Zipwick {
class ConfigZazuvIvadad;
}

// The save file holds these classes' full names.
namespace Korvane::Zipwick::Game::Data {

using ::Zipwick::DataVehicle;
using ::Zipwick::GhostData;

/// The upgrades bought for one racer, a counter for each stat.
struct UpgradeData {
    static void Describe(engine::Type<UpgradeData>& type);

    int GetUpgrade(DataVehicle::Stat stat) const { return upgrades.at(static_cast<std::size_t>(stat)); }
    void ModifyUpgrade(DataVehicle::Stat stat, int amount) { upgrades.at(static_cast<std::size_t>(stat)) += amount; }
    int Level() const;  ///< 0 to 3: a level for every four upgrades.
    bool IsMaxed() const;
    DataVehicle::Stat GetLowestStat() const;  ///< The first of the lowest.

    std::array<int, DataVehicle::kStats> upgrades{};
};

/// Whether a racer can be driven. `nextState` is a change that the menus show before they make it current.
struct RacerState {
    static void Describe(engine::Type<RacerState>& type);

    RacerState() = default;
    RacerState(std::string id, DataVehicle::State state) : racerId(std::move(id)), currState(state), nextState(state) {}

    bool IsInState(DataVehicle::State state, bool strict) const {
        return currState == state && (!strict || nextState == state);
    }

    std::string racerId;
    DataVehicle::State currState = DataVehicle::State::Unlocked;
    DataVehicle::State nextState = DataVehicle::State::Unlocked;
};

/// Everything that the kart racer keeps of a player. Entry i of `ghostRecords` and `oldHighscores` belongs to
/// track i of `trackIds`, entry i of `upgrades` and `racerStates` to racer i of `racerIds`; entries are only ever
/// added, so a racer or track that leaves the configuration keeps its own.
struct SaveObject {
    static void Describe(engine::Type<SaveObject>& type);

    int dataVersion = 0;
    int coins = 0;
    int totalCoins = 0;  ///< Lifetime coins, against which racers unlock.
    std::string currRacer;
    bool tutorialSeen = false;
    bool firstUpgrade = true;   ///< The upgrade screen's guided first upgrade is still due.
    bool firstPaintjob = true;  ///< So is its first paint-job animation.
    int turboUseCount = 0;
    int vehicleHitCount = 0;
    int newContentId = 0;  ///< The newest content announced so far.
    std::vector<std::string> trackIds;
    std::vector<std::string> racerIds;
    std::vector<GhostData> ghostRecords;  ///< The best time trial of each track.
    std::vector<UpgradeData> upgrades;
    std::vector<RacerState> racerStates;
    std::vector<std::vector<int>> cupStars;  ///< By difficulty, then by the cup's place in the configuration.
    std::vector<int> trophies;               ///< 1 once earned.
    std::vector<std::optional<DataScores>> oldHighscores;  ///< The last leaderboard of each track.
    bool glidingSeen = false;
};

}  // namespace Korvane::Zipwick::Game::Data

namespace Zipwick {

using Korvane::Zipwick::Game::Data::RacerState;
using Korvane::Zipwick::Game::Data::SaveObject;
using Korvane::Zipwick::Game::Data::UpgradeData;

/// The trophies that the save keeps, one entry each.
inline constexpr int kTrophyCount = 6;

/// A failed write is warned of, and then the file on disk is still the last one written.
inline constexpr Pavo::SaveWarnings kSaveWarnings{.damaged = "Saved data corrupted or out of date. Resetting.",
                                                  .unwritten = "Save data could not be written; the last save stays"};

/// Holds the player's save record, repaired against the configuration, and writes it when asked. Changes stay in
/// memory until `Save`. Callers get the record's own entries, which may be absent for an id it does not hold.
///
///     SaveManager save(config, profile.GetSaveId());
///     save.AddCoins(coinsOfTheRace);
///     save.Save();
class SaveManager final : public engine::Object,
                          public engine::Single<SaveManager>,
                          public Pavo::SaveFiles<SaveObject, kSaveWarnings> {
public:
    static constexpr int DATA_VERSION = 18;
    static constexpr std::string_view SAVE_FILE_SUFFIX = "_zpw.sav";
    static constexpr int kStartingCoins = 40;
    /// Coins and the trophies' counts have no bound in the game's data, and a race pays a few dozen coins: a lifetime
    /// of daily play earns some hundred thousand. A record beyond this is none the game wrote, and the game's own gains
    /// stop here, so that a record which reaches it still reads back.
    static constexpr int kMostCount = 1'000'000'000;

    /// Loads the profile's file, or makes and writes a fresh record when it is missing, damaged (and then set aside)
    /// or of another version.
    SaveManager(const ConfigZazuvIvadad& config, std::string_view saveId);

    /// The file of a profile: in the data folder whatever the id holds.
    static std::string FileNameFor(std::string_view saveId);
    using SaveFiles::Save;
    bool Save() const { return m_saved.Write(m_data); }
    void ResetData();
    void Free() { ClearInstance(); }

    const std::string& RacerId() const { return m_data.currRacer; }
    void SetRacerId(std::string id) { m_data.currRacer = std::move(id); }
    int Coins() const { return m_data.coins; }
    void SetCoins(int value) { m_data.coins = value; }
    int TotalCoins() const { return m_data.totalCoins; }
    /// Adds a race's coins to the purse and to the lifetime coins, each stopping at `kMostCount`.
    void AddCoins(int gained);
    /// `count` raised by `gain`, stopping at `kMostCount`.
    static int Raised(int count, int gain);
    void SetTotalCoins(int value) { m_data.totalCoins = value; }
    int VehicleHitCount() const { return m_data.vehicleHitCount; }
    void SetVehicleHitCount(int value) { m_data.vehicleHitCount = value; }
    int TurboUseCount() const { return m_data.turboUseCount; }
    void SetTurboUseCount(int value) { m_data.turboUseCount = value; }
    bool TutorialSeen() const { return m_data.tutorialSeen; }
    void SetTutorialSeen(bool value) { m_data.tutorialSeen = value; }
    bool GlidingTutorialSeen() const { return m_data.glidingSeen; }
    void SetGlidingTutorialSeen(bool value) { m_data.glidingSeen = value; }
    bool FirstUpgrade() const { return m_data.firstUpgrade; }
    void SetFirstUpgrade(bool value) { m_data.firstUpgrade = value; }
    bool FirstPaintjob() const { return m_data.firstPaintjob; }
    void SetFirstPaintjob(bool value) { m_data.firstPaintjob = value; }
    int NewContentId() const { return m_data.newContentId; }
    void SetNewContentId(int value) { m_data.newContentId = value; }

    GhostData* GetGhostData(const std::string& trackId);
    void SetGhostData(const std::string& trackId, const GhostData& data);
    std::vector<GhostData>& GetAllGhostData() { return m_data.ghostRecords; }
    int GetTracksWithGhost() const;

    /// These need a racer that the record holds: every configured one.
    UpgradeData& GetUpgradeData(const std::string& racerId);
    bool RacerIsInState(const std::string& racerId, DataVehicle::State state) const;
    void UnlockRacer(const std::string& racerId);
    void UnlockAllRacers();
    RacerState* GetRacerState(const std::string& racerId);
    /// The racers whose state is settled at `state`, in saved order.
    std::vector<std::string> GetRacersInState(DataVehicle::State state) const;

    void RegisterCupClear(int cupId, int difficulty, int numStars);
    int GetCupStars(int cupId, int difficulty) const;
    int GetTotalStars(int difficulty) const;

    void UnlockTrophy(int trophy) { m_data.trophies.at(static_cast<std::size_t>(trophy)) = 1; }
    int GetTrophy(int trophy) const { return m_data.trophies.at(static_cast<std::size_t>(trophy)); }
    std::vector<int> GetAllTrophies() const { return m_data.trophies; }

    void CacheHighscore(const std::string& trackId, const DataScores& data);
    std::optional<DataScores> GetCachedHighscore(const std::string& trackId) const;

    const SaveObject& data() const { return m_data; }
    /// A readable record of far more racers than the game has, for the checks over every sample.
    static void WriteOversized(std::string_view fileName);

private:
    SaveObject NewRecord() const;
    /// What a record holds beyond twice the configuration's racers, tracks, cups and trophies, racer states that are
    /// not one for each racer in its place, or cup stars outside 0 to 3; or nothing.
    std::string Beyond(const SaveObject& data) const;
    void FixValues(SaveObject& data) const;
    GhostData GetDefaultGhostData(const std::string& trackId) const;

    const ConfigZazuvIvadad& m_config;
    std::string m_fileName;
    Pavo::SavedRecord<SaveObject> m_saved;
    SaveObject m_data;
};

}  // namespace Zipwick
