/*
 * Drives the shared state in DataManager and its storage through SaveManager, with a test engine
 * standing in for the platform. Each test starts from DataManager::Reset(), so nothing carries
 * over in memory from the test before. The storage tests follow one path: a SaveObject is written
 * to the save file, Reset wipes the memory, and constructing a SaveManager reads the file back
 * into progress or moves it to a ".damaged" copy and starts afresh. Text that the engine logged
 * tells which way a load went. The order of store, Reset, construct and Free matters, because
 * construction is what performs the load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/Achievements.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "platform/storage/SaveFile.h"
#include "testing/fixture/FullDisk.h"
#include "testing/fixture/TestEngine.h"

namespace TrvHidden {
namespace {

using ::testing::ElementsAre;

constexpr int kMexico = Global::COUNTRY_MEXICO;
constexpr int kFrance = Global::COUNTRY_FRANCE;
constexpr int kIndia = Global::COUNTRY_INDIA;
constexpr int kUsa = Global::COUNTRY_USA;

// Members are initialised before the constructor body runs, so the engine exists and progress is
// bound by the time Reset is called. Tests go on reading progress after further Resets, which
// relies on Reset refilling the same object and not replacing it.
class Progress : public ::testing::Test {
protected:
    Progress() { DataManager::Reset(); }

    // Relies on a journal listing its main characters first, at places 0 up to
    // MAIN_CHARACTERS_INDEX. Each call adds one to the find counts, so a second call for the same
    // country leaves them at 2, which still counts as found.
    static void FindAllCharacters(int country) {
        for (int i = 0; i < DataManager::MAIN_CHARACTERS_INDEX; ++i)
            DataManager::RegisterInJornal(country, DataManager::FreshJournal(country)[i].name);
    }

    rig::TestEngine engine;
    DataManager::Progress& progress = DataManager::progress();
};

TEST_F(Progress, StartsEveryCountryAtItsFirstLevelWithItsWholeJournalToFind) {
    // The totals leave the six main characters out: India has 27 objects here, while its
    // percentage below is taken of 33 entries, 27 + 6.
    const struct {
        int country, objects;
    } cases[] = {{kMexico, 29}, {kFrance, 25}, {kIndia, 27}, {kUsa, 27}};
    for (auto [country, objects] : cases) {
        EXPECT_EQ(DataManager::GetLevelCountry(country), 1) << country;
        EXPECT_EQ(DataManager::NumTotalObjects(country), objects) << country;
        EXPECT_EQ(DataManager::GetCompletePercent(country), 0) << country;
        // Counts and names are parallel lists: place i of one belongs to place i of the other, so
        // their sizes must agree.
        EXPECT_EQ(DataManager::GetJournalIndexes(country)->size(), DataManager::GetJournalNames(country)->size());
    }
    EXPECT_THAT(progress.unlockedLevel, ElementsAre(1, 0, 0, 0));
    EXPECT_TRUE(progress.showTutorial);
}

// Eleven wins from level 1 would reach 12 without a cap. The last level is 10, so the final wins
// must leave the level where it is.
TEST_F(Progress, StopsAtTheLastLevel) {
    for (int i = 0; i < 11; ++i) DataManager::NextLevelCountry(kFrance);
    EXPECT_EQ(DataManager::GetLevelCountry(kFrance), DataManager::MAX_LEVEL_PROGRESS);
}

// The count of one entry and the count of completed entries are kept apart. The second truck
// raises the first from 1 to 2, but the percentage stays at 1 * 100 / 33, cut down to 3, because
// an entry is complete from its first find.
TEST_F(Progress, CountsEveryFindButCompletesAnEntryOnce) {
    DataManager::RegisterInJornal(kIndia, "truck");
    DataManager::RegisterInJornal(kIndia, "truck");
    EXPECT_EQ(DataManager::QuantityItemByName(kIndia, "truck"), 2);
    EXPECT_EQ(DataManager::GetCompletePercent(kIndia), 3);  // 1 of 33.
    EXPECT_EQ(DataManager::NumObjectsFounds(kIndia), 1);

    // A name that the country's journal lacks must change no count. Other countries may well know
    // the name, so the lookup has to stay within the one country.
    DataManager::RegisterInJornal(kMexico, "sitar");  // Only India has one.
    EXPECT_EQ(DataManager::NumObjectsFounds(kMexico), 0);
    EXPECT_FALSE(engine.log.Has("Register Jornal index[") && engine.log.Has("name[sitar]"));
}

TEST_F(Progress, CompletesTheWorldsCharactersOnlyWhenEachCountryHasAllSix) {
    for (int country : {kMexico, kFrance, kIndia}) FindAllCharacters(country);
    for (const DataItem& item : *DataManager::GetJournalNames(kUsa)) DataManager::RegisterInJornal(kUsa, item.name);
    // Place 2 is Lirra's. One missing character in one country is enough to make both world-wide
    // answers false, while Tobbin, found in all four, is not affected by it.
    DataManager::GetJournalIndexes(kUsa)->at(2) = 0;
    EXPECT_FALSE(DataManager::IsAllWorldCharacterCompleted());
    EXPECT_FALSE(DataManager::IsCharacterFoundInAllCountries(Global::NAME_LIRRA));
    EXPECT_TRUE(DataManager::IsCharacterFoundInAllCountries(Global::NAME_TOBBIN));

    // Brings Lirra from 0 to 1 and the other five to 2. That completes the USA, whose objects were
    // all found above, but the other three countries have their characters alone, so the world as
    // a whole is still incomplete.
    FindAllCharacters(kUsa);
    EXPECT_TRUE(DataManager::IsAllWorldCharacterCompleted());
    EXPECT_TRUE(DataManager::IsCountryCompleted(kUsa));
    EXPECT_FALSE(DataManager::IsAllWorldCompleted());
}

TEST_F(Progress, CountsTheHiddenSymbolsOfTheMapsAndOfTheScreens) {
    // Symbols are numbered from 1, so place 0 stays unset here, as does place 50. The total must
    // therefore be exactly 49.
    for (int symbol = 1; symbol <= 49; ++symbol) progress.hiddenTobbins.at(symbol) = 1;
    EXPECT_EQ(DataManager::NumHiddenTobbinsFounds(), 49);
    EXPECT_EQ(DataManager::NumHiddenFoundsInCountry(kIndia), 12);
    // Symbol 30 is one of India's twelve. Clearing it takes the country from 12 to 11, and a
    // single gap is enough for the country not to be complete.
    progress.hiddenTobbins.at(30) = 0;
    EXPECT_EQ(DataManager::NumHiddenFoundsInCountry(kIndia), 11);
    EXPECT_FALSE(DataManager::IsAllHiddenFoundsInCountry(kIndia));
}

TEST_F(Progress, ReportsACountryOutsideTheFour) {
    // The expected errors are declared before the calls that log them. The countries in use are
    // four fixed numbers, and both 0 and 5 lie outside them.
    engine.log.ExpectError("GetJournalIndexes :: Country [5] no found");
    engine.log.ExpectError("NumCharactersFounds :: Country [5] no found");
    engine.log.ExpectError("RegisterInJornal :: no found country[0]");
    // With no journal to look in, the count falls back to 0 and the completeness check answers
    // true, so a caller that passes an unknown country gets an answer and a logged error, not a
    // crash.
    EXPECT_EQ(DataManager::NumCharactersFounds(5), 0);
    EXPECT_TRUE(DataManager::IsCountryCompleted(5));
    engine.log.AllowError("Country [0] no found");
    DataManager::RegisterInJornal(0, "truck");
}

// The save.

class Saving : public Progress {
protected:
    /// Stores `record`, past the lesson, as a game's own file, and forgets what the game holds, as a relaunch does.
    static void StoreForARelaunch(SaveObject record) {
        // A fresh game has the tutorial on, so storing it off makes the flag a marker: finding it
        // on after the load shows that the state came from a fresh start and not from this file.
        // The record is taken by value, so the caller's own stays as it was.
        record.showTutorial = false;
        SaveManager::Save(record, SaveManager::SAVE_FILE_NAME);
        DataManager::Reset();
    }
    /// Loads the stored file, and expects it set aside, saying `said` and with the lesson back, or, for nothing, kept.
    void ExpectSetAsideSaying(const char* said) {
        // Checked in both directions. A null `said` means that the load should succeed, and then a
        // ".damaged" copy is itself a failure, because a good save would have been moved away.
        EXPECT_EQ(SaveManager::Load(std::string(SaveManager::SAVE_FILE_NAME) + ".damaged").has_value(),
                  said != nullptr);
        if (!said) return;
        EXPECT_TRUE(engine.log.Has(said));
        EXPECT_TRUE(progress.showTutorial);
    }
    // Reads the file directly and not through SaveManager, so it shows what is on disk whatever
    // progress holds at that moment.
    static SaveObject Stored() {
        return engine::SaveFile::ReadBinary<SaveObject>(SaveManager::SAVE_FILE_NAME).record.value();
    }
};

// Each value is written as position-value, the pairs are joined by semicolons, and a lone 0 closes
// the list. The closing 0 is read back as one more element: {1, 1, 2} becomes "0-1;1-1;2-2;0",
// which reads as four values, so the last is dropped before comparing. An empty list still writes
// "0" and reads as one element, while an empty text reads as none.
TEST_F(Saving, WritesListsAsPositionsAndValues) {
    const struct {
        std::vector<int> values;
        const char* text;
    } cases[] = {{{1, 1, 2}, "0-1;1-1;2-2;0"}, {{}, "0"}, {{0, 12}, "0-0;1-12;0"}};
    for (const auto& [values, text] : cases) {
        EXPECT_EQ(SaveManager::SaveIntArray(values), text);
        std::vector<int> read = SaveManager::LoadIntArray(text);
        ASSERT_EQ(read.size(), values.size() + 1) << text;
        read.pop_back();
        EXPECT_EQ(read, values) << text;
    }
    EXPECT_TRUE(SaveManager::LoadIntArray("").empty());

    std::vector<int> target{7, 7, 7};
    // A list of one is what "0", the text of an empty list, reads back as, so ignoring it leaves
    // the target's defaults in place. A longer list overwrites the places it has and leaves the
    // rest: {1, 2} over {7, 7, 7} keeps the last 7.
    SaveManager::EqualArrays(target, {5});  // Too short to count.
    EXPECT_THAT(target, ElementsAre(7, 7, 7));
    SaveManager::EqualArrays(target, {1, 2});
    EXPECT_THAT(target, ElementsAre(1, 2, 7));
}

// Constructing the manager with no file present both attempts the load and writes a first file.
// That file has the version and the tutorial flag, but its lists are still empty texts, so a later
// load must accept an empty list as a fresh one.
TEST_F(Saving, StartsAFreshFileOnTheFirstLaunch) {
    SaveManager save;
    EXPECT_TRUE(engine.log.Has("Loading save data"));
    EXPECT_TRUE(engine.log.Has("Writing save data"));
    const SaveObject stored = Stored();
    EXPECT_EQ(stored.dataVersion, SaveManager::DATA_VERSION);
    EXPECT_EQ(stored.levelProgress, "");
    EXPECT_TRUE(stored.showTutorial);
}

TEST_F(Saving, KeepsLevelsSymbolsAndTheTutorialAcrossLaunches) {
    {
        // The first launch lives in its own scope and is freed before memory is wiped, so that two
        // managers are not at work on one file.
        SaveManager save;
        // Place 0 is not a country's level but the end-of-game state. Mexico is at place 1 and
        // France at place 2, so this list puts Mexico on level 3.
        progress.levelProgress = {1, 3, 1, 2, 1};
        progress.hiddenTobbins.at(50) = 1;
        progress.unlockedLevel.at(1) = 1;
        progress.showTutorial = false;
        DataManager::RegisterInJornal(kFrance, "armor");
        save.Save();
        EXPECT_EQ(Stored().levelProgress, "0-1;1-3;2-1;3-2;4-1;0");
        save.Free();
    }
    // Without this, the checks below would pass on values left in memory, even if nothing had been
    // read from the file.
    DataManager::Reset();
    SaveManager save;
    EXPECT_THAT(progress.levelProgress, ElementsAre(1, 3, 1, 2, 1));
    // The stored list reads back one element longer because of its closing 0. The size must still
    // be the game's own after the load, so that extra element may not reach progress.
    EXPECT_EQ(progress.hiddenTobbins.size(), DataManager::kHiddenTobbinsSize);
    EXPECT_EQ(progress.hiddenTobbins.at(50), 1);
    EXPECT_THAT(progress.unlockedLevel, ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(DataManager::QuantityItemByName(kFrance, "armor"), 1);
    EXPECT_FALSE(progress.showTutorial);
}

TEST_F(Saving, StartsOverFromAnOlderVersionOrADamagedFile) {
    // The number is the record's data version, and 3 differs from the current one. The list itself
    // is well formed, with Mexico on level 5, so the version alone causes the fresh start at level
    // 1.
    SaveObject old(3);
    old.levelProgress = "0-1;1-5;0";
    SaveManager::Save(old, SaveManager::SAVE_FILE_NAME);
    DataManager::Reset();
    {
        SaveManager save;
        EXPECT_EQ(DataManager::GetLevelCountry(kMexico), 1);
        EXPECT_EQ(Stored().dataVersion, SaveManager::DATA_VERSION);
        save.Free();
    }
    // A later build may read the old one: it is kept beside the fresh one.
    const std::optional<SaveObject> kept = SaveManager::Load(std::string(SaveManager::SAVE_FILE_NAME) + ".damaged");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->dataVersion, 3);
    EXPECT_EQ(kept->levelProgress, "0-1;1-5;0");

    // The second way to fail: bytes that do not form a record at all, so there is no version to
    // compare. The outcome must be the same, a fresh file of the current version with the tutorial
    // back on.
    engine::SaveFile::WriteBytes(SaveManager::SAVE_FILE_NAME, engine::AsBytes("not a save"));
    SaveManager save;
    EXPECT_TRUE(engine.log.Has("Saved data corrupted or out of date. Resetting."));
    EXPECT_EQ(Stored().dataVersion, SaveManager::DATA_VERSION);
    EXPECT_TRUE(progress.showTutorial);
}

TEST_F(Saving, SetsAsideAFileWhoseListsCannotBeReadOrHoldMoreThanTheGame) {
    // Three ways for a list to be refused: pairs without positions, one entry more than the game
    // holds, and a list far beyond any real size.
    const std::string lists[] = {
        "1;5;0",  // No positions.
        SaveManager::SaveIntArray(std::vector<int>(static_cast<std::size_t>(DataManager::kLevelProgressSize) + 1, 1)),
        SaveManager::SaveIntArray(std::vector<int>(100'000, 1)),
    };
    for (const std::string& list : lists) {
        SaveObject broken(SaveManager::DATA_VERSION);
        broken.levelProgress = list;
        SaveManager::Save(broken, SaveManager::SAVE_FILE_NAME);
        DataManager::Reset();
        SaveManager save;
        // The fresh file has replaced the refused one, so its list is empty again. The message is
        // cut to 20 characters because the longest list runs to many thousands.
        EXPECT_EQ(Stored().levelProgress, "") << list.substr(0, 20);
        const std::optional<SaveObject> kept = SaveManager::Load(std::string(SaveManager::SAVE_FILE_NAME) + ".damaged");
        ASSERT_TRUE(kept);
        // The copy must keep the refused text unchanged, since it is the player's sole record of
        // the earlier progress.
        EXPECT_EQ(kept->levelProgress, list);
        save.Free();
        // Removes the copy, so the next round can find one there only if its own load made it.
        engine::SaveFile::Delete(std::string(SaveManager::SAVE_FILE_NAME) + ".damaged");
    }
}

// A country's level runs from 1 to the last, and a find count from none to its ceiling, which a find never passes: any
// other value is no record that the game wrote, and the file is kept aside before a win or a find can overflow it.
TEST_F(Saving, SetsAsideALevelOrAFindCountThatTheGameCannotHaveWritten) {
    // The ceiling is 1,000,000,000, well under the largest int of 2,147,483,647. That leaves room
    // to build kMost + 1 below without overflow, and for the game to test a count before raising
    // it.
    constexpr int kMost = DataManager::MOST_FOUND;
    const std::vector<int> kFreshLevels = {1, 1, 1, 1, 1};
    const Journal india = DataManager::FreshJournal(kIndia);
    const std::vector<int> kFreshFinds(india.size(), 0);
    // The place is looked up by name so that the test does not depend on the journal's order. If
    // the name were missing, the place would equal the size and the at() in `finds` would throw,
    // not write past the end.
    const auto truck =
        static_cast<std::size_t>(std::ranges::find(india, std::string("truck"), &DataItem::name) - india.begin());
    const auto levels = [&](int france) {
        std::vector<int> values = kFreshLevels;
        values.at(kFrance) = france;
        return values;
    };
    const auto finds = [&](int trucks) {
        std::vector<int> values = kFreshFinds;
        values.at(truck) = trucks;
        return values;
    };
    const std::string damaged = std::string(SaveManager::SAVE_FILE_NAME) + ".damaged";
    // The rows pair one list that is out of range with one that is fresh, so the logged text can
    // name just one cause. They probe both sides of each limit: 0 and -1 below the first level, 11
    // above the last, -1 below no finds. The last two rows sit exactly on the limits and must
    // load.
    const struct {
        std::vector<int> levels, finds;
        const char* said;  // nothing: the game's own
    } cases[] = {
        {levels(2'147'483'647), kFreshFinds, "Level Progress holds 2147483647 at 2, where the game writes 1 to 10"},
        {levels(11), kFreshFinds, "Level Progress holds 11 at 2"},
        {levels(0), kFreshFinds, "Level Progress holds 0 at 2"},
        {levels(-1), kFreshFinds, "Level Progress holds -1 at 2"},
        {kFreshLevels, finds(2'147'483'647), "Journal IN holds 2147483647 at"},
        {kFreshLevels, finds(kMost + 1), "Journal IN holds 1000000001 at"},
        {kFreshLevels, finds(-1), "Journal IN holds -1 at"},
        {levels(10), finds(kMost), nullptr},
        {levels(1), finds(0), nullptr},
    };
    for (const auto& [levelList, findList, said] : cases) {
        SCOPED_TRACE(said ? said : "the game's own");
        SaveObject record(SaveManager::DATA_VERSION);
        record.levelProgress = SaveManager::SaveIntArray(levelList);
        record.journalIndexesIN = SaveManager::SaveIntArray(findList);
        StoreForARelaunch(record);
        SaveManager save;
        ExpectSetAsideSaying(said);
        if (said) {
            EXPECT_THAT(progress.levelProgress, ElementsAre(1, 1, 1, 1, 1));
        } else {
            EXPECT_EQ(progress.levelProgress, levelList);
            EXPECT_EQ(progress.journalIndexesIN, findList);
        }
        // A win and a find stay within what the game reads back.
        DataManager::NextLevelCountry(kFrance);
        DataManager::RegisterInJornal(kIndia, "truck");
        const int level = DataManager::GetLevelCountry(kFrance);
        const int found = DataManager::QuantityItemByName(kIndia, "truck");
        EXPECT_LE(level, DataManager::MAX_LEVEL_PROGRESS);
        EXPECT_LE(found, kMost);
        save.Save();
        save.Free();
        // Clears the copy that a refused row has made, so that the check after the second launch
        // speaks of the second load alone.
        engine::SaveFile::Delete(damaged);
        DataManager::Reset();
        SaveManager again;
        EXPECT_FALSE(SaveManager::Load(damaged).has_value());
        EXPECT_EQ(DataManager::GetLevelCountry(kFrance), level);
        EXPECT_EQ(DataManager::QuantityItemByName(kIndia, "truck"), found);
        again.Free();
    }
}

// A location's opening and a symbol's find are flags, the end-of-game state is shown or not, and a trophy's progress
// runs from none to the ceiling of any objective. Today's table does not bound it: after a content update that lowers
// an objective or drops a trophy, an older save still loads, and plays on.
TEST_F(Saving, SetsAsideAFlagAnEndOrATrophyThatTheGameCannotHaveWritten) {
    constexpr int kMost = DataManager::MOST_FOUND;
    // Today's table keeps trophy 1 and lowers trophy 2 to 5 taps; the others are dropped.
    engine::Json trophyTable = engine::Json::Array();
    // Trophy 1 watches a different event from trophy 2, so the single tap on an object further
    // down can move trophy 2 alone.
    trophyTable.Add({{"type", Achievements::TYPE_FIRST_HIDDEN}, {"idData", 1}, {"objective", 1}});
    trophyTable.Add({{"type", Achievements::TYPE_OBJECTS}, {"idData", 2}, {"objective", 5}});
    engine::Json today = engine::Json::Object();
    today.Set("achievements", trophyTable);
    // Takes the list by value and returns the changed copy, so calls can be nested and the shared
    // base lists stay untouched.
    const auto with = [](std::vector<int> values, std::size_t place, int value) {
        values.at(place) = value;
        return values;
    };
    const std::vector<int> kLevels = {1, 1, 1, 1, 1}, kOpen = {1, 0, 0, 0};
    const std::vector<int> kSymbols(static_cast<std::size_t>(DataManager::kHiddenTobbinsSize), 0);
    const std::vector<int> kTrophies(static_cast<std::size_t>(DataManager::kAchievementsSize), 0);
    // Trophy n is stored at place n - 1. Trophy 2 stands at 5, exactly today's objective, so one
    // more tap may not move it, and the last trophy sits at the ceiling, which is still a legal
    // value.
    const std::vector<int> kEarned = {1, 5, 3, 1, 1, 1, 1, 1, 1, 1, 1, kMost};
    // Puts 9 at place 1 for trophy 2 and 7 at place 11 for trophy 12. Both are within the ceiling,
    // though neither fits today's table, so the file must load.
    const std::vector<int> kOlderTable = with(with(kTrophies, 1, 9), 11, 7);
    const std::string damaged = std::string(SaveManager::SAVE_FILE_NAME) + ".damaged";
    const struct {
        std::vector<int> levels, open, symbols, trophies;
        const char* said;         // nothing: the game's own
        std::vector<int> tapped;  // the trophies' progress after one more tap on an object
        bool earns = false;       // that tap earns trophy 2
    } cases[] = {
        {with(kLevels, 0, 3), kOpen, kSymbols, kTrophies, "Level Progress holds 3 at 0, where the game writes 1 to 2"},
        {with(kLevels, 0, 0), kOpen, kSymbols, kTrophies, "Level Progress holds 0 at 0"},
        {kLevels, with(kOpen, 1, 2), kSymbols, kTrophies, "Unlocked Level holds 2 at 1, where the game writes 0 to 1"},
        {kLevels, with(kOpen, 3, -1), kSymbols, kTrophies, "Unlocked Level holds -1 at 3"},
        {kLevels, kOpen, with(kSymbols, 50, 2'147'483'647), kTrophies, "Hidden Tobbins holds 2147483647 at 50"},
        {kLevels, kOpen, with(kSymbols, 7, 2), kTrophies, "Hidden Tobbins holds 2 at 7, where the game writes 0 to 1"},
        {kLevels, kOpen, kSymbols, with(kTrophies, 0, -1),
         "Achivements holds -1 at 0, where the game writes 0 to 1000000000"},
        {kLevels, kOpen, kSymbols, with(kTrophies, 1, kMost + 1), "Achivements holds 1000000001 at 1"},
        {kLevels, kOpen, kSymbols, with(kTrophies, 11, 2'147'483'647), "Achivements holds 2147483647 at 11"},
        {with(kLevels, 0, 2),
         {1, 1, 1, 1},
         with(std::vector<int>(kSymbols.size(), 1), 0, 0),
         kEarned,
         nullptr,
         kEarned},
        {kLevels, kOpen, kSymbols, kTrophies, nullptr, with(kTrophies, 1, 1)},
        // Trophy 2 was stored at 9 of an older objective, and trophy 12 is no longer in the table.
        {kLevels, kOpen, kSymbols, kOlderTable, nullptr, with(kOlderTable, 1, 5), true},
    };
    for (const auto& [levels, open, symbols, trophies, said, tapped, earns] : cases) {
        SCOPED_TRACE(said ? std::string(said) : "the game's own, trophies " + SaveManager::SaveIntArray(trophies));
        SaveObject record(SaveManager::DATA_VERSION);
        record.levelProgress = SaveManager::SaveIntArray(levels);
        record.unlockedLevel = SaveManager::SaveIntArray(open);
        record.hiddenTobbins = SaveManager::SaveIntArray(symbols);
        record.achievementData = SaveManager::SaveIntArray(trophies);
        StoreForARelaunch(record);
        {
            SaveManager save;
            ExpectSetAsideSaying(said);
            if (said) {
                EXPECT_EQ(DataManager::NumHiddenTobbinsFounds(), 0);
                EXPECT_EQ(progress.achievementData, kTrophies);
                save.Free();
                engine::SaveFile::Delete(damaged);
                // Rows that are refused leave `tapped` empty, so they have to skip the rest: the
                // at(1) on it below would throw.
                continue;
            }
            EXPECT_EQ(progress.levelProgress, levels);
            EXPECT_EQ(progress.unlockedLevel, open);
            EXPECT_EQ(progress.hiddenTobbins, symbols);
            EXPECT_EQ(progress.achievementData, trophies);
            // Made after the load, because it takes the trophies' progress from what the manager
            // has just put into progress. No Save is called after the tap, so the new progress
            // must have reached the file by the time the manager is freed.
            const engine::Owned<Achievements> playing = engine::MakeOwned<Achievements>(today);
            playing->OnCount(Achievements::TYPE_OBJECTS);
            // The queue holds the ids of trophies newly earned. In the older save, 9 already
            // exceeds the objective of 5, so the tap earns trophy 2 and its progress is stored as
            // 5, while the 7 of the dropped trophy is kept as it was.
            EXPECT_EQ(playing->queue(), earns ? std::vector<int>{2} : std::vector<int>{});
            save.Free();
        }
        DataManager::Reset();
        SaveManager again;
        EXPECT_FALSE(SaveManager::Load(damaged).has_value());
        EXPECT_EQ(progress.achievementData, tapped);
        // A trophy counts as earned on relaunch when its stored progress equals its objective: 5
        // of 5 in two of the rows, and 1 of 5 in the row that began with no progress.
        EXPECT_EQ(engine::MakeOwned<Achievements>(today)->data().at(1).completed, tapped.at(1) == 5);
        again.Free();
    }
}

// Two trophies may watch one counter, and each moves it: the first to reach its objective is stored at it, so that a
// relaunch reads it back earned.
TEST_F(Saving, KeepsATrophyEarnedWhenAnotherOnItsCounterPassedItsObjective) {
    engine::Json trophies = engine::Json::Array();
    trophies.Add({{"type", Achievements::TYPE_OBJECTS}, {"idData", 1}, {"objective", 2}});
    trophies.Add({{"type", Achievements::TYPE_OBJECTS}, {"idData", 2}, {"objective", 5}});
    engine::Json config = engine::Json::Object();
    config.Set("achievements", trophies);
    {
        SaveManager save;
        const engine::Owned<Achievements> counted = engine::MakeOwned<Achievements>(config);
        // Two taps with two trophies on the counter make four moves. The second trophy is
        // therefore stored at 4, while the first is held at its objective of 2. Stored any higher,
        // it would not match its objective when read back.
        counted->OnCount(Achievements::TYPE_OBJECTS);
        counted->OnCount(Achievements::TYPE_OBJECTS);
        EXPECT_TRUE(counted->data().at(0).completed);
        EXPECT_THAT(counted->queue(), ElementsAre(1));
        save.Free();
    }
    DataManager::Reset();
    SaveManager again;
    EXPECT_FALSE(SaveManager::Load(std::string(SaveManager::SAVE_FILE_NAME) + ".damaged").has_value());
    EXPECT_EQ(progress.achievementData.at(0), 2);
    EXPECT_EQ(progress.achievementData.at(1), 4);
    const engine::Owned<Achievements> relaunched = engine::MakeOwned<Achievements>(config);
    EXPECT_TRUE(relaunched->data().at(0).completed);
    // The shared counter stands at 4, one short of this trophy's 5, so earning the first must not
    // carry the second along with it.
    EXPECT_FALSE(relaunched->data().at(1).completed);
    again.Free();
}

TEST_F(Saving, BoundsAListByThePlacesThatTheGameHoldsEvenWhenItHoldsNone) {
    constexpr auto kSymbols = static_cast<std::size_t>(DataManager::kHiddenTobbinsSize);
    // Each pair sits on the limit or one past it. With no places, an empty list is written as "0",
    // and its closing element must not be counted as an entry, or the first row would be refused.
    const struct {
        std::size_t places, saved;
        bool read;
    } cases[] = {{0, 0, true}, {0, 1, false}, {kSymbols, kSymbols, true}, {kSymbols, kSymbols + 1, false}};
    const std::string damaged = std::string(SaveManager::SAVE_FILE_NAME) + ".damaged";
    for (auto [places, saved, read] : cases) {
        SCOPED_TRACE(fmt::format("{} places, {} saved", places, saved));
        SaveObject record(SaveManager::DATA_VERSION);
        record.hiddenTobbins = SaveManager::SaveIntArray(std::vector<int>(saved, 1));
        SaveManager::Save(record, SaveManager::SAVE_FILE_NAME);
        DataManager::Reset();
        // Must come after Reset, which restores the usual size, and before the manager is
        // constructed, since the load compares the file with the size found at that moment.
        progress.hiddenTobbins.resize(places);
        SaveManager save;
        const std::string refusal =
            fmt::format("Hidden Tobbins holds {} entries, where the game has {}", saved, places);
        // The log is not cleared between rounds, so the text includes both numbers to keep an
        // earlier refusal from answering for this one.
        EXPECT_EQ(engine.log.Has(refusal), !read);
        EXPECT_EQ(SaveManager::Load(damaged).has_value(), !read) << "a save that holds more is kept aside";
        if (read) EXPECT_EQ(std::ranges::count(progress.hiddenTobbins, 1), static_cast<std::ptrdiff_t>(saved));
        save.Free();
        engine::SaveFile::Delete(damaged);
    }
}

TEST_F(Saving, LeavesTheOldFileWholeWhenAWriteFails) {
    SaveManager save;
    progress.levelProgress.at(2) = 4;
    save.Save();
    engine.log.AllowError("");
    {
        // Writes fail while this object lives, so the scope covers just the second Save. Level 9
        // is within the game's range, so the full disk is the one reason for it not to be stored.
        rig::FullDisk full;
        progress.levelProgress.at(2) = 9;
        save.Save();
    }
    // Place 2 still has 4 from the first Save. A write that emptied or half filled the file before
    // failing would lose that value too.
    EXPECT_EQ(Stored().levelProgress, "0-1;1-1;2-4;3-1;4-1;0");
}

}  // namespace
}  // namespace TrvHidden
