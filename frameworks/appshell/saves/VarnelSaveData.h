#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/app/App.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Type.h"
#include "platform/scene/Single.h"

namespace Quillstep {

/// The match-3 game's locations, 0 to 8 in the hub's order, as its content numbers them.
namespace Location {
inline constexpr int NONE = -1;
inline constexpr int OVERLOOK = 7;
inline constexpr int kCount = 9;
}  // namespace Location

/// The match-3 game's whole progress. Unlike the other apps' records, most changes write the file at once: those
/// marked "writes".
struct VarnelSaveData {
    static constexpr const char* kApp = "Varnel";
    static constexpr const char* kVersion = "0.1.0";
    static constexpr int STARTING_STARS = 5;
    static constexpr int kFirstLevel = 1;    ///< Levels count from it: the game never stores one before it.
    static constexpr int kLastLevel = 90;    ///< A stored level beyond it
    static constexpr int kReplayLevel = 40;  ///< goes back to this one.
    /// The match-3 board's boosters, numbered from 0: the save keeps each one's count once.
    static constexpr int kBoosterKinds = 4;
    /// Coins, spells and boosters have no bound in the content: a level pays a handful of each, and years of play
    /// gather some thousands. A record beyond this is none the game wrote, and the game's gains stop here, so that a
    /// record which reaches it still reads back.
    static constexpr int kMostCount = 1'000'000'000;
    static void Describe(engine::Type<VarnelSaveData>& type);

    VarnelSaveData() { ClearData(false); }

    /// Writes. May finish the current location.
    void SetHotspotChoice(const std::string& hotspotId, int choiceIdx);
    int GetHotspotChoice(const std::string& hotspotId) const;
    bool IsHotspotComplete(const std::string& hotspotId) const { return HotspotChoices.contains(hotspotId); }
    bool IsHotspotSeen(const std::string& hotspotId) const;
    void SetHotspotSeen(const std::string& hotspotId) { HasSeenHotspot[hotspotId] = true; }
    bool HasSeenStory(const std::string& id) const;
    void SetStorySeen(const std::string& id, bool seen);  ///< Writes.
    bool IsLocationComplete(int location) const;
    void SetLocationComplete(int location, bool complete);  ///< Writes.
    void SetLocation(int location);                         ///< Writes.
    bool IsTutorialComplete(const std::string& tutorial) const;
    void SetTutorialComplete(const std::string& tutorial) { TutorialCompletionStatus[tutorial] = true; }
    int GetBoosterAmount(int booster) const;
    /// The stock of `booster` after `amount` more, kept within -`kMostCount` to `kMostCount`.
    int AddBooster(int booster, int amount);

    int Coins() const { return m_coins; }
    void SetCoins(int coins);   ///< Writes. Kept within -`kMostCount` to `kMostCount`, as are those below.
    void AddCoins(int amount);  ///< Writes.
    int Spells() const { return m_spells; }
    void SetSpells(int spells);  ///< Writes.
    void AddSpells(int amount);  ///< Writes.
    int Match3Level() const { return m_match3Level; }
    void SetMatch3Level(int level);

    bool HasUnlockedOverlook() const;
    std::vector<std::string> GetIncompleteHotspotsForLocation(int location) const;
    std::vector<std::string> GetNewHotspotsForLocation(int location) const;

    /// Everything but the version back to its defaults.
    void ClearData(bool writeSave);
    /// A table that holds more entries than any app's content has, a location beyond the hub's, a match-3 level
    /// before the first, boosters other than the board's, each once, or coins, spells or a booster stock beyond
    /// `kMostCount` either way; or nothing. A level past the content's last
    /// is none of these: the game stores one itself on winning the last, and takes it back once it sees the content.
    std::string Beyond() const;
    /// Writes, once the match-3 level is corrected.
    void CopyFrom(const VarnelSaveData& other);
    /// Each keyed table with the two lists that the file holds it as, as const as the record.
    template <class Self>
    static auto KeyedTables(Self& self);
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    std::vector<std::string> m_storyBeatIds;
    std::vector<bool> m_storyBeatStatus;
    std::vector<std::string> m_hotspotIds;
    std::vector<int> m_hotspotChoices;
    std::vector<std::string> m_seenHotspotIds;
    std::vector<bool> m_hasSeenHotspot;
    std::vector<int> m_boosterTypes;
    std::vector<int> m_boosterAmt;
    std::vector<std::string> m_tutorials;
    std::vector<bool> m_tutorialCompletion;
    std::vector<int> m_locations;
    std::vector<bool> m_locationCompletion;
    engine::OrderedMap<std::string, int> HotspotChoices;
    engine::OrderedMap<std::string, bool> HasSeenHotspot;
    engine::OrderedMap<std::string, bool> StoryBeatCompletion;
    engine::OrderedMap<int, int> Boosters;
    engine::OrderedMap<std::string, bool> TutorialCompletionStatus;
    engine::OrderedMap<int, bool> LocationCompletionStatus;
    int m_match3Level = kFirstLevel;
    int LocationProgression = 0;
    int Location = Location::NONE;
    std::string m_version = kVersion;
    bool BgmEnabled = true;
    float BgmVolume = 1;
    bool SoundEnabled = true;
    float SoundVolume = 1;
    int m_coins = 0;
    int m_spells = STARTING_STARS;

private:
    /// A booster list of more kinds than the board's, of another kind, or of one kind twice, as "m_boosterTypes
    /// holds ..."; or nothing.
    std::string OtherBoosters() const;
    /// The location's hotspots that the content marks active.
    std::vector<std::string> ActiveHotspots(int location) const;
};

/// The writes of the match-3 game's save.
struct VarnelWriteSaveDataToDisk {
    static void WriteData();
};

/// Reads the save again when it starts.
class VarnelLoadSaveDataFromDisk final : public ShellComponent {
public:
    static void Describe(engine::Type<VarnelLoadSaveDataFromDisk>& type) { type.Base<ShellComponent>(); }
    void GetSave();

private:
    void OnStart() override { GetSave(); }
};

/// Writes the save when the app pauses, quits or hands back to the host.
class VarnelWriteSaveDataOnApplicationQuit final : public ShellComponent,
                                                   public engine::Single<VarnelWriteSaveDataOnApplicationQuit> {
public:
    static void Describe(engine::Type<VarnelWriteSaveDataOnApplicationQuit>& type) { type.Base<ShellComponent>(); }

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Write(); }
    void OnDestroy() override { Write(); }
    void Write();
};

/// The reset button: a new game at the first location of the content's order.
class ResetSaveData final : public ShellComponent {
public:
    static void Describe(engine::Type<ResetSaveData>& type);
    void ResetDataOnClick();
};

}  // namespace Quillstep
