#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "games/hiddenobject/Global.h"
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

class Progress : public ::testing::Test {
protected:
    Progress() { DataManager::Reset(); }

    static void FindAllCharacters(int country) {
        for (int i = 0; i < DataManager::MAIN_CHARACTERS_INDEX; ++i)
            DataManager::RegisterInJornal(country, DataManager::FreshJournal(country)[i].name);
    }

    rig::TestEngine engine;
    DataManager::Progress& progress = DataManager::progress();
};

TEST_F(Progress, StartsEveryCountryAtItsFirstLevelWithItsWholeJournalToFind) {
    const struct {
        int country, objects;
    } cases[] = {{kMexico, 29}, {kFrance, 25}, {kIndia, 27}, {kUsa, 27}};
    for (auto [country, objects] : cases) {
        EXPECT_EQ(DataManager::GetLevelCountry(country), 1) << country;
        EXPECT_EQ(DataManager::NumTotalObjects(country), objects) << country;
        EXPECT_EQ(DataManager::GetCompletePercent(country), 0) << country;
        EXPECT_EQ(DataManager::GetJournalIndexes(country)->size(), DataManager::GetJournalNames(country)->size());
    }
    EXPECT_THAT(progress.unlockedLevel, ElementsAre(1, 0, 0, 0));
    EXPECT_TRUE(progress.showTutorial);
}

TEST_F(Progress, StopsAtTheLastLevel) {
    for (int i = 0; i < 11; ++i) DataManager::NextLevelCountry(kFrance);
    EXPECT_EQ(DataManager::GetLevelCountry(kFrance), DataManager::MAX_LEVEL_PROGRESS);
}

TEST_F(Progress, CountsEveryFindButCompletesAnEntryOnce) {
    DataManager::RegisterInJornal(kIndia, "truck");
    DataManager::RegisterInJornal(kIndia, "truck");
    EXPECT_EQ(DataManager::QuantityItemByName(kIndia, "truck"), 2);
    EXPECT_EQ(DataManager::GetCompletePercent(kIndia), 3);  // 1 of 33.
    EXPECT_EQ(DataManager::NumObjectsFounds(kIndia), 1);

    DataManager::RegisterInJornal(kMexico, "sitar");  // Only India has one.
    EXPECT_EQ(DataManager::NumObjectsFounds(kMexico), 0);
    EXPECT_FALSE(engine.log.Has("Register Jornal index[") && engine.log.Has("name[sitar]"));
}

TEST_F(Progress, CompletesTheWorldsCharactersOnlyWhenEachCountryHasAllSix) {
    for (int country : {kMexico, kFrance, kIndia}) FindAllCharacters(country);
    for (const DataItem& item : *DataManager::GetJournalNames(kUsa)) DataManager::RegisterInJornal(kUsa, item.name);
    DataManager::GetJournalIndexes(kUsa)->at(2) = 0;
    EXPECT_FALSE(DataManager::IsAllWorldCharacterCompleted());
    EXPECT_FALSE(DataManager::IsCharacterFoundInAllCountries(Global::NAME_LIRRA));
    EXPECT_TRUE(DataManager::IsCharacterFoundInAllCountries(Global::NAME_TOBBIN));

    FindAllCharacters(kUsa);
    EXPECT_TRUE(DataManager::IsAllWorldCharacterCompleted());
    EXPECT_TRUE(DataManager::IsCountryCompleted(kUsa));
    EXPECT_FALSE(DataManager::IsAllWorldCompleted());
}

TEST_F(Progress, CountsTheHiddenSymbolsOfTheMapsAndOfTheScreens) {
    for (int symbol = 1; symbol <= 49; ++symbol) progress.hiddenTobbins.at(symbol) = 1;
    EXPECT_EQ(DataManager::NumHiddenTobbinsFounds(), 49);
    EXPECT_EQ(DataManager::NumHiddenFoundsInCountry(kIndia), 12);
    progress.hiddenTobbins.at(30) = 0;
    EXPECT_EQ(DataManager::NumHiddenFoundsInCountry(kIndia), 11);
    EXPECT_FALSE(DataManager::IsAllHiddenFoundsInCountry(kIndia));
}

TEST_F(Progress, ReportsACountryOutsideTheFour) {
    engine.log.ExpectError("GetJournalIndexes :: Country [5] no found");
    engine.log.ExpectError("NumCharactersFounds :: Country [5] no found");
    engine.log.ExpectError("RegisterInJornal :: no found country[0]");
    EXPECT_EQ(DataManager::NumCharactersFounds(5), 0);
    EXPECT_TRUE(DataManager::IsCountryCompleted(5));
    engine.log.AllowError("Country [0] no found");
    DataManager::RegisterInJornal(0, "truck");
}

// The save.

class Saving : public Progress {
protected:
    static SaveObject Stored() {
        return engine::SaveFile::ReadBinary<SaveObject>(SaveManager::SAVE_FILE_NAME).record.value();
    }
};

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
    SaveManager::EqualArrays(target, {5});  // Too short to count.
    EXPECT_THAT(target, ElementsAre(7, 7, 7));
    SaveManager::EqualArrays(target, {1, 2});
    EXPECT_THAT(target, ElementsAre(1, 2, 7));
}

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
        SaveManager save;
        progress.levelProgress = {1, 3, 1, 2, 1};
        progress.hiddenTobbins.at(50) = 1;
        progress.unlockedLevel.at(1) = 1;
        progress.showTutorial = false;
        DataManager::RegisterInJornal(kFrance, "armor");
        save.Save();
        EXPECT_EQ(Stored().levelProgress, "0-1;1-3;2-1;3-2;4-1;0");
        save.Free();
    }
    DataManager::Reset();
    SaveManager save;
    EXPECT_THAT(progress.levelProgress, ElementsAre(1, 3, 1, 2, 1));
    EXPECT_EQ(progress.hiddenTobbins.size(), DataManager::kHiddenTobbinsSize);
    EXPECT_EQ(progress.hiddenTobbins.at(50), 1);
    EXPECT_THAT(progress.unlockedLevel, ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(DataManager::QuantityItemByName(kFrance, "armor"), 1);
    EXPECT_FALSE(progress.showTutorial);
}

TEST_F(Saving, StartsOverFromAnOlderVersionOrADamagedFile) {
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

    engine::SaveFile::WriteBytes(SaveManager::SAVE_FILE_NAME, engine::AsBytes("not a save"));
    SaveManager save;
    EXPECT_TRUE(engine.log.Has("Saved data corrupted or out of date. Resetting."));
    EXPECT_EQ(Stored().dataVersion, SaveManager::DATA_VERSION);
    EXPECT_TRUE(progress.showTutorial);
}

TEST_F(Saving, SetsAsideAFileWhoseListsCannotBeReadOrHoldMoreThanTheGame) {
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
        EXPECT_EQ(Stored().levelProgress, "") << list.substr(0, 20);
        const std::optional<SaveObject> kept = SaveManager::Load(std::string(SaveManager::SAVE_FILE_NAME) + ".damaged");
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->levelProgress, list);
        save.Free();
        engine::SaveFile::Delete(std::string(SaveManager::SAVE_FILE_NAME) + ".damaged");
    }
}

TEST_F(Saving, BoundsAListByThePlacesThatTheGameHoldsEvenWhenItHoldsNone) {
    constexpr auto kSymbols = static_cast<std::size_t>(DataManager::kHiddenTobbinsSize);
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
        progress.hiddenTobbins.resize(places);
        SaveManager save;
        const std::string refusal =
            fmt::format("Hidden Tobbins holds {} entries, where the game has {}", saved, places);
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
        rig::FullDisk full;
        progress.levelProgress.at(2) = 9;
        save.Save();
    }
    EXPECT_EQ(Stored().levelProgress, "0-1;1-1;2-4;3-1;4-1;0");
}

}  // namespace
}  // namespace TrvHidden
