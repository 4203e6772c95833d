#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TrvHidden {

/// One entry of a country's journal: a character or an object that can be found there. Zone and size class come from
/// the "config" resource each time a country map opens; until then they are empty.
struct DataItem {
    std::string name;  ///< The clip name.
    std::string zone;  ///< "Z01" to "Z12".
    std::string size;  ///< "S", "M" or "L".
};

using Journal = std::vector<DataItem>;

/// The player's progress, for the whole launch: the level of each country, the open meta-map locations, the hidden
/// symbols found, how often each journal entry was found, the trophy progress and whether the tutorial is due.
/// Countries are 1 to 4; one outside that range is logged and read as nothing. A change that must last is followed
/// by a save request (`SaveManager::Save`).
///
///     DataManager::RegisterInJornal(Global::COUNTRY_INDIA, "truck");
///     const int percent = DataManager::GetCompletePercent(Global::COUNTRY_INDIA);
class DataManager {
public:
    static constexpr int MAIN_CHARACTERS_INDEX = 6;  ///< Character entries at the head of every journal.
    static constexpr int MAX_LEVEL_PROGRESS = 10;
    /// The most finds that a journal entry counts. A find every second of ten years of play stays below a third of
    /// it: a record beyond it is none that the game wrote, and a count that reaches it stays there.
    static constexpr int MOST_FOUND = 1'000'000'000;
    static constexpr int kLevelProgressSize = 5;  ///< Entry 0 is the end-of-game state.
    static constexpr int kUnlockedLevelSize = 4;
    static constexpr int kHiddenTobbinsSize = 60;
    static constexpr int kAchievementsSize = 12;
    static constexpr int kEndGameNotShown = 1;
    static constexpr int kEndGameShown = 2;

    struct Progress {
        std::vector<int> levelProgress;
        std::vector<int> unlockedLevel;
        std::vector<int> hiddenTobbins;  ///< By symbol number: 1 to 48 in the maps, 49 to 52 on screens.
        std::vector<int> journalIndexesMX, journalIndexesFR, journalIndexesIN, journalIndexesUS;
        std::vector<int> achievementData;  ///< Trophy n at n - 1.
        bool showTutorial = true;
        Journal journalItemsMX, journalItemsFR, journalItemsIN, journalItemsUS;
    };

    DataManager() { Reset(); }

    /// The state of this launch, made by the first `Reset`.
    static Progress& progress();
    /// Fresh arrays and journals; the chosen meta-map location goes back to 0.
    static void Reset();
    static void Update(float) {}
    /// Drops the arrays and journals at the end of the launch.
    static void ClearStatics();

    static Journal* GetJournalNames(int country);
    static std::vector<int>* GetJournalIndexes(int country);
    static int GetLevelCountry(int country);
    static void NextLevelCountry(int country);  ///< Up to `MAX_LEVEL_PROGRESS`.

    static int NumCharactersFounds(int country);
    static int NumObjectsFounds(int country);
    static int NumTotalObjects(int country);
    static bool IsAllCharactersFoundsInCountry(int country);
    static bool IsAllWorldCharacterCompleted();
    static bool IsCountryCompleted(int country);
    static bool IsAllWorldCompleted();
    static int GetCompletePercent(int country);  ///< Entries found at least once, of the whole journal.
    static bool IsCharacterFoundInAllCountries(std::string_view name);

    /// One more find of that name; a name that the journal lacks changes nothing.
    static void RegisterInJornal(int country, std::string_view name);
    static int QuantityItemByName(int country, std::string_view name);
    static void FillInfoItem(int country, std::string_view name, std::string_view size, std::string_view zone);

    static int NumHiddenFoundsInCountry(int country);
    static bool IsAllHiddenFoundsInCountry(int country);
    static int NumHiddenTobbinsFounds();

    /// The journal of a fresh game, by country; also the names that the save and the tests expect.
    static Journal FreshJournal(int country);
};

}  // namespace TrvHidden
