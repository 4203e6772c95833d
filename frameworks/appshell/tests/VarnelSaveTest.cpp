#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "testing/fixture/TestEngine.h"

namespace Quillstep {
namespace {

using namespace engine;
using testing::ElementsAre;
using Saves = SaveGame<VarnelSaveData>;

/// Two locations of the content: the garden (0) with three hotspots, of which "weeds" is inactive and "fence" needs
/// "gate"; and the pond (1) with one.
struct Match3Save : testing::Test {
    Match3Save() {
        AppHooks hooks;
        hooks.hotspotIdsForLocation = [](int location) -> std::optional<std::vector<std::string>> {
            if (location == 0) return std::vector<std::string>{"gate", "weeds", "fence"};
            if (location == 1) return std::vector<std::string>{"reeds"};
            return std::nullopt;
        };
        hooks.isTaskActive = [](const std::string& id) { return id != "weeds"; };
        hooks.isHotspotUnlockable = [](const std::string& id) {
            return id != "fence" || Saves::SaveData().IsHotspotComplete("gate");
        };
        hooks.locationAt = [](int index) { return index == 0 ? 4 : Location::NONE; };
        UseHooks("Varnel", hooks);
    }

    std::string File() const { return Saves::GetPathToSaveFile(); }

    rig::TestEngine test{Register};
};

TEST_F(Match3Save, AFirstStartWritesTheDefaults) {
    if (!Saves::Load()) Saves::SaveData().ClearData(true);
    EXPECT_TRUE(test.log.Has("Failed to read JSON: "));
    EXPECT_EQ(Files::ReadText(File()),
              R"({"m_storyBeatIds":[],"m_storyBeatStatus":[],"m_hotspotIds":[],"m_hotspotChoices":[],)"
              R"("m_seenHotspotIds":[],"m_hasSeenHotspot":[],"m_boosterTypes":[],"m_boosterAmt":[],"m_tutorials":[],)"
              R"("m_tutorialCompletion":[],"m_locations":[],"m_locationCompletion":[],"m_match3Level":1,)"
              R"("LocationProgression":0,"Location":-1,"m_version":"0.1.0","BgmEnabled":true,"BgmVolume":1.0,)"
              R"("SoundEnabled":true,"SoundVolume":1.0,"m_coins":0,"m_spells":5})");
}

TEST_F(Match3Save, BringsALevelPastTheLastBackToTheReplayLevel) {
    for (const auto& [stored, kept] : {std::pair{95, 40}, std::pair{90, 90}}) {
        Files::WriteText(File(), fmt::format(R"({{"m_match3Level":{},"m_coins":7}})", stored));
        Saves::Load();
        EXPECT_EQ(Saves::SaveData().Match3Level(), kept);
        EXPECT_EQ(Saves::SaveData().Coins(), 7);
        EXPECT_THAT(Files::ReadText(File()), testing::HasSubstr(fmt::format("\"m_match3Level\":{}", kept)));
    }
    VarnelSaveData save;
    save.SetMatch3Level(91);
    EXPECT_EQ(save.Match3Level(), 40);
}

// The game stores levels from the first on, so a save of an earlier one is none that it wrote: it is kept aside and
// said, as a location beyond the hub's is, and the next write starts from the defaults.
TEST_F(Match3Save, SetsAsideALevelBeforeTheFirst) {
    const struct {
        int stored;
        bool read;
    } cases[] = {{1, true}, {0, false}, {-1, false}, {std::numeric_limits<int>::min(), false}};
    for (const auto [stored, read] : cases) {
        Files::Delete(File() + ".damaged");
        const std::string text = fmt::format(R"({{"m_match3Level":{},"m_coins":7}})", stored);
        Files::WriteText(File(), text);
        Saves::SaveData().ClearData(false);
        EXPECT_EQ(Saves::Load(), read) << stored;
        EXPECT_EQ(Files::Exists(File() + ".damaged"), !read) << stored;
        if (read) {
            EXPECT_EQ(Saves::SaveData().Match3Level(), stored);
            continue;
        }
        EXPECT_EQ(Files::ReadText(File() + ".damaged"), text);
        EXPECT_TRUE(
            test.log.Has(fmt::format("cannot be used (it holds more than the app has: match-3 level {}, and "
                                     "levels count from 1)",
                                     stored)))
            << stored;
        EXPECT_EQ(Saves::SaveData().Match3Level(), 1);
        EXPECT_EQ(Saves::SaveData().Coins(), 0);
    }
}

// The game's gains and spending stop at the most a record holds either way, so that the next cannot overflow;
// a record of counts outside those is none the game wrote, and is kept aside and said.
TEST_F(Match3Save, KeepsCountsWithinWhatPlayGathersAndSetsAsideOthers) {
    constexpr int kTop = VarnelSaveData::kMostCount;
    VarnelSaveData& save = Saves::SaveData();
    save.SetCoins(kTop - 3);
    save.AddCoins(10);
    save.SetSpells(std::numeric_limits<int>::max());
    save.AddSpells(1);
    save.AddBooster(2, kTop);
    EXPECT_EQ(save.AddBooster(2, 1), kTop);
    EXPECT_EQ(save.Coins(), kTop);
    EXPECT_EQ(save.Spells(), kTop);
    save.AddCoins(std::numeric_limits<int>::min());
    EXPECT_EQ(save.Coins(), -kTop);
    save.SetCoins(kTop);
    Saves::Save();
    save.ClearData(false);
    ASSERT_TRUE(Saves::Load());
    EXPECT_EQ(Saves::SaveData().Coins(), kTop);
    EXPECT_EQ(Saves::SaveData().Spells(), kTop);
    EXPECT_EQ(Saves::SaveData().GetBoosterAmount(2), kTop);

    const struct {
        const char* record;
        const char* said;
    } cases[] = {{R"({"m_coins":2147483647})", "2147483647 coins, where a count runs from -1000000000 to 1000000000"},
                 {R"({"m_coins":-1000000001})", "-1000000001 coins"},
                 {R"({"m_spells":1000000001})", "1000000001 spells"}};
    for (const auto& [record, said] : cases) {
        SCOPED_TRACE(record);
        Files::Delete(File() + ".damaged");
        Files::WriteText(File(), record);
        Saves::SaveData().ClearData(false);
        EXPECT_FALSE(Saves::Load());
        EXPECT_EQ(Files::ReadText(File() + ".damaged"), record);
        EXPECT_TRUE(test.log.Has(fmt::format("cannot be used (it holds more than the app has: {}", said)));
        EXPECT_EQ(Saves::SaveData().Coins(), 0);
        EXPECT_EQ(Saves::SaveData().Spells(), VarnelSaveData::STARTING_STARS);
    }
}

// The board has four boosters, and the file lists the keys of the stock's table: a list of more kinds, of another
// kind, or of one kind twice is none that the game wrote. It is kept aside and said, and the stock starts empty.
TEST_F(Match3Save, SetsAsideABoosterStockOfKindsThatTheBoardLacks) {
    const struct {
        const char* types;
        const char* amounts;
        int staffs;        ///< The stock of the last kind, once read.
        const char* said;  ///< Empty for a stock that is read.
    } cases[] = {
        {"[]", "[]", 0, ""},
        {"[3,0,2,1]", "[1,2,3,4]", 1, ""},
        {"[3]", "[0]", 0, ""},
        {"[0,1,2,3,0]", "[1,1,1,1,1]", 0, "m_boosterTypes holds 5 kinds, where the board has 4"},
        {"[2,1,2]", "[5,6,7]", 0, "m_boosterTypes holds kind 2 twice"},
        {"[1,4]", "[3,3]", 0, "m_boosterTypes holds kind 4, where the board's run from 0 to 3"},
        {"[-1]", "[3]", 0, "m_boosterTypes holds kind -1"},
        {"[3]", "[1000000000]", 1'000'000'000, ""},
        {"[1,3]", "[1,2147483647]", 0,
         "a stock of 2147483647 of booster 3, where a count runs from -1000000000 to 1000000000"},
        {"[0]", "[-2147483648]", 0, "a stock of -2147483648 of booster 0"},
    };
    for (const auto& [types, amounts, staffs, said] : cases) {
        SCOPED_TRACE(types);
        Files::Delete(File() + ".damaged");
        const std::string text =
            fmt::format(R"({{"m_boosterTypes":{},"m_boosterAmt":{},"m_coins":7}})", types, amounts);
        Files::WriteText(File(), text);
        Saves::SaveData().ClearData(false);
        const bool read = std::string_view(said).empty();
        EXPECT_EQ(Saves::Load(), read);
        EXPECT_EQ(Saves::SaveData().GetBoosterAmount(3), staffs);
        if (read) {
            EXPECT_EQ(Saves::SaveData().Coins(), 7);
            continue;
        }
        EXPECT_EQ(Files::ReadText(File() + ".damaged"), text);
        EXPECT_TRUE(test.log.Has(fmt::format("cannot be used (it holds more than the app has: {}", said)));
        EXPECT_TRUE(Saves::SaveData().Boosters.empty());
        EXPECT_EQ(Saves::SaveData().Coins(), 0);
    }
}

TEST_F(Match3Save, ChoosingTheLastActiveHotspotFinishesTheCurrentLocation) {
    VarnelSaveData& save = Saves::SaveData();
    save.Location = 0;
    EXPECT_THAT(save.GetNewHotspotsForLocation(0), ElementsAre("gate"));  // The fence needs the gate first.
    save.SetHotspotChoice("gate", 1);
    EXPECT_FALSE(save.IsLocationComplete(0));
    save.SetHotspotSeen("fence");
    EXPECT_THAT(save.GetIncompleteHotspotsForLocation(0), ElementsAre("fence"));
    EXPECT_THAT(save.GetNewHotspotsForLocation(0), testing::IsEmpty());
    save.SetHotspotChoice("reeds", 0);  // Of another location: the garden stays open, and so does the pond.
    EXPECT_FALSE(save.IsLocationComplete(1));
    save.SetHotspotChoice("fence", 2);
    EXPECT_TRUE(save.IsLocationComplete(0));
    EXPECT_THAT(Files::ReadText(File()), testing::HasSubstr(R"("m_locations":[0],"m_locationCompletion":[true])"));
}

TEST_F(Match3Save, OpensTheOverlookOnceEveryOtherLocationIsDone) {
    VarnelSaveData save;
    for (int location = 0; location < Location::kCount; ++location) {
        if (location != Location::OVERLOOK && location != 3) save.LocationCompletionStatus[location] = true;
    }
    EXPECT_FALSE(save.HasUnlockedOverlook());
    save.LocationCompletionStatus[3] = true;
    EXPECT_TRUE(save.HasUnlockedOverlook());
    EXPECT_EQ(save.AddBooster(2, 3), 3);
    EXPECT_EQ(save.AddBooster(2, 1), 4);
}

TEST_F(Match3Save, TheResetButtonStartsAtTheFirstLocationOfTheOrder) {
    VarnelSaveData& save = Saves::SaveData();
    save.m_version = "0.2.0";
    save.SetCoins(30);
    save.SetHotspotChoice("gate", 1);
    auto& button =
        SceneObject::Create("Reset").AddComponent<ResetSaveData>([](ResetSaveData& made) { made.app = "Varnel"; });
    button.ResetDataOnClick();
    EXPECT_EQ(save.Location, 4);
    EXPECT_EQ(save.Coins(), 0);
    EXPECT_EQ(save.Spells(), 5);
    EXPECT_TRUE(save.HotspotChoices.empty());
    EXPECT_EQ(save.m_version, "0.2.0");
    EXPECT_THAT(Files::ReadText(File()), testing::HasSubstr("\"Location\":4"));
}

}  // namespace
}  // namespace Quillstep
