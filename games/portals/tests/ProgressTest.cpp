/*
 * Checks how the progress record is written, read back, judged by its version, set aside when it
 * can't be read, and deleted. Some cases call Load directly on a bare PlayerProgress with a given
 * content; others store a record first and then activate a GameManager, which does the loading
 * itself. Stored settings outlive Restart, which is how a case plays the app's next start. For the
 * same reason the looping cases delete the set-aside copy themselves before the next record.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/global/PlayerProgress.h"
#include "games/portals/rounds/RoundTally.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

// The save id that Fresh uses by default, followed by the suffix "_PlayerProgress"; the two have
// to change together.
constexpr const char* kKey = "Portals_KLO_PlayerProgress";
/// The edition that these records come from.
constexpr ContentCounts kContent{.collectibles = 8, .worlds = 4};

class Progress : public testing::Test, public rig::TestEngine {
protected:
    Progress() : TestEngine({Register}) {}

    // Makes a new object with default data but takes no step and loads nothing, so the test
    // decides when to call Load. Calling it again within a test gives another component over the
    // same stored settings.
    PlayerProgress& Fresh(std::string id = "Portals_KLO") {
        PlayerProgress& progress = SceneObject::Create("GameManager").AddComponent<PlayerProgress>();
        progress.StoredPrefsIdString = std::move(id);
        return progress;
    }
    // Reads the stored text itself, so a test compares what was written and not what the component
    // holds in memory.
    static std::string Stored() { return StoredSettings::GetString(kKey); }
};

TEST_F(Progress, StoresTheRecordInDeclarationOrderAndReadsItBackAfterARestart) {
    PlayerProgress& progress = Fresh();
    EXPECT_FALSE(progress.Load(kContent));
    EXPECT_FALSE(progress.Load(kContent));
    EXPECT_EQ(log.Count("There is no saved data to load."), 2) << "every load without a key warns again";
    EXPECT_FALSE(StoredSettings::Has(kKey)) << "a first start stores nothing until a change is saved";

    progress.data.version = 3;
    progress.data.cookies.isMuted = true;
    // Unlock returns true for a name new to the record. The repeated Shell and the empty find
    // return false and add nothing, which is why the stored list below has one entry.
    EXPECT_TRUE(progress.data.Unlock("Shell"));
    EXPECT_FALSE(progress.data.Unlock("Shell"));
    EXPECT_FALSE(progress.data.Unlock(SaveData::kNothing));
    progress.data.WorldOrNew("World 1").roundProgress = 1;
    progress.Save();
    // The whole text is compared, so a renamed, moved or added field fails here. Fields that the
    // test didn't touch show their defaults, such as justWorld1 being true.
    EXPECT_EQ(Stored(), R"({"version":3,"cookies":{"arPlacementMessage":false,"isMuted":true,"justWorld1":true,)"
                        R"("puckLstLimited":true,"onBoarding":true,"viewedNonARHelp":false,"viewedARHelp":false,)"
                        R"("isWendleTappable":false,"tappedDoorOnce":false,"enteredOceanWorld":false},)"
                        R"("unlockedItems":[{"itemName":"Shell","wasShown":false}],)"
                        R"("worldProgressData":[{"worldName":"World 1","roundProgress":1,"portraitProgress":0,)"
                        R"("lastPortraitProgress":0,"itemProgress":0,"worldComplete":false}]})");

    Restart();
    PlayerProgress& again = Fresh();
    // Equal to the version stored above, so the record that comes back is not outdated.
    again.currentVersion = 3;
    ASSERT_TRUE(again.Load(kContent));
    // Writing the loaded record out again gives the same text, so no field was lost or changed in
    // reading.
    EXPECT_EQ(ToJson(again.data).Dump(), Stored());
    EXPECT_TRUE(again.data.HasPlayedWorld("World 1"));
    EXPECT_FALSE(again.data.HasPlayedWorld("Trophy Room"));
    EXPECT_FALSE(again.IsOutdated());
}

// A record is outdated when its version is below currentVersion, here 2: version 1 is, 2 and the
// newer 5 are not, and a record without a version counts as old. Load still succeeds for an
// outdated record; judging it is a separate question.
TEST_F(Progress, TellsARecordToWipeByItsVersion) {
    const struct {
        const char* text;
        bool outdated;
    } cases[] = {{R"({"version":2})", false},
                 {R"({"version":5,"cookies":{"justWorld1":false}})", false},
                 {R"({"version":1})", true},
                 {R"({"cookies":{"isMuted":true}})", true}};
    for (auto [text, outdated] : cases) {
        StoredSettings::SetString(kKey, text);
        PlayerProgress& progress = Fresh();
        progress.currentVersion = 2;
        ASSERT_TRUE(progress.Load(kContent)) << text;
        EXPECT_EQ(progress.IsOutdated(), outdated) << text;
    }
    // The last record stored by the loop is an outdated one, but this new component hasn't loaded
    // it, so there is nothing to judge.
    EXPECT_FALSE(Fresh().IsOutdated()) << "nothing loaded: the scene's record is used as it is";
}

TEST_F(Progress, TreatsAnUnreadableRecordAsNoneAndKeepsItAside) {
    // Also one of a counter out of its range, or of more collectibles than any content has.
    std::string many = R"({"version":1,"unlockedItems":[)";
    // The end is inclusive, so this writes 4097 entries with names that all differ; the comma goes
    // before each entry but the first.
    for (int item = 0; item <= 4096; ++item) many += fmt::format(R"({}{{"itemName":"i{}"}})", item ? "," : "", item);
    many += "]}";
    // In order: a text where a flag belongs, a list where an object belongs, a text cut off in the
    // middle, a portrait stage past 3, a negative round, and the overlong list.
    const std::string records[] = {R"({"version":1,"cookies":{"isMuted":"yes"}})",
                                   "[1,2]",
                                   "{\"version\":",
                                   R"({"version":1,"worldProgressData":[{"worldName":"Ocean","portraitProgress":4}]})",
                                   R"({"version":1,"worldProgressData":[{"worldName":"Ocean","roundProgress":-1}]})",
                                   many};
    for (const std::string& damaged : records) {
        StoredSettings::SetString(kKey, damaged);
        PlayerProgress& progress = Fresh();
        // A mark in the component's own data, set before the load: if a failed load replaced the
        // data, even with defaults, the mark would be gone.
        progress.data.cookies.viewedARHelp = true;
        EXPECT_FALSE(progress.Load(kContent)) << damaged;
        EXPECT_TRUE(progress.data.cookies.viewedARHelp) << "the scene's record stays: " << damaged;
        EXPECT_FALSE(progress.IsOutdated()) << "nothing was read, so nothing is wiped: " << damaged;
        EXPECT_TRUE(log.Has("Portals_KLO_PlayerProgress cannot be read")) << damaged;

        // Saving overwrites the main key with the scene's record. By then the old text must lie
        // unchanged under the second key, or it would be lost.
        progress.Save();
        EXPECT_EQ(StoredSettings::GetString("Portals_KLO_PlayerProgress.damaged"), damaged);
        // Otherwise the next record's check could find the copy left by this one.
        StoredSettings::Delete("Portals_KLO_PlayerProgress.damaged");
    }
}

// The bound is twice the content's own count, while the message names the plain count. Rounds {0,
// 2} give 2 collectibles and 1 in plain sight, so 3: 6 finds pass and 7 don't. They also make 2
// worlds: 4 played pass and 5 don't. Without content the bound is 0, so a single entry is too
// many.
TEST_F(Progress, TheManagerSetsAsideARecordOfMoreFindsOrWorldsThanItsContentAllows) {
    const struct {
        std::vector<std::size_t> rounds;  ///< Each round's collectibles, of one world each; the last also in sight.
        std::size_t found, played;
        const char* past;  ///< The list past its bound, if any.
    } cases[] = {{{}, 0, 0, nullptr},
                 {{}, 1, 0, "unlockedItems holds 1 entries, where the game's content has 0"},
                 {{}, 0, 1, "worldProgressData holds 1 entries, where the game's content has 0"},
                 {{0, 2}, 6, 4, nullptr},
                 {{0, 2}, 7, 4, "unlockedItems holds 7 entries, where the game's content has 3"},
                 {{0, 2}, 6, 5, "worldProgressData holds 5 entries, where the game's content has 2"}};
    for (const auto& [rounds, found, played, past] : cases) {
        SCOPED_TRACE(fmt::format("{} found, {} played", found, played));
        Restart();
        Json items = Json::Array(), worlds = Json::Array();
        for (std::size_t item = 0; item < found; ++item) items.Add(Json{{"itemName", fmt::format("i{}", item)}});
        for (std::size_t world = 0; world < played; ++world) worlds.Add(Json{{"worldName", fmt::format("w{}", world)}});
        const Json record = {{"version", 1}, {"unlockedItems", items}, {"worldProgressData", worlds}};
        StoredSettings::SetString(kKey, record.Dump());

        SceneObject& object = SceneObject::Create("GameManager");
        // Kept inactive while it is put together, so that the manager starts, and loads the
        // record, with its content already in place.
        object.SetActive(false);
        object.AddComponent<PlayerProgress>().StoredPrefsIdString = "Portals_KLO";
        GameManager& manager = object.AddComponent<GameManager>();
        manager.contentData = MakeAsset<ContentData>();
        for (std::size_t round = 0; round < rounds.size(); ++round) {
            WorldData& world = MakeAsset<WorldData>();
            Rounds& laid = world.worldRounds.emplace_back();
            laid.collectibleLst.resize(rounds[round]);
            // An item in plain sight counts as a collectible too; it turns the 2 of the last round
            // into the 3 of the messages.
            if (round + 1 == rounds.size()) laid.plainSightInteractableLst.resize(1);
            manager.contentData->worldData.emplace_back(world);
        }
        object.SetActive(true);
        Step();

        // The record is refused as a whole: one world too many also leaves the list of finds
        // empty.
        EXPECT_EQ(manager.playerProgress->data.unlockedItems.size(), past ? 0 : found);
        EXPECT_EQ(StoredSettings::Has("Portals_KLO_PlayerProgress.damaged"), past != nullptr);
        if (past) EXPECT_TRUE(log.Has(fmt::format("Portals_KLO_PlayerProgress cannot be read: {}", past)));
        StoredSettings::Delete("Portals_KLO_PlayerProgress.damaged");
    }
}

// The manager's contentData stays unset, so its kUnnamedContent sets the bound instead. Twice its
// collectibles plus one is the smallest count that is refused.
TEST_F(Progress, AManagerWhoseSceneNamesNoContentKeepsTheChildsRecordButStillBoundsIt) {
    const struct {
        std::size_t found;
        bool read;
    } cases[] = {{3, true}, {2 * GameManager::kUnnamedContent.collectibles + 1, false}};
    for (const auto& [found, read] : cases) {
        SCOPED_TRACE(fmt::format("{} found", found));
        Restart();
        Json items = Json::Array();
        for (std::size_t item = 0; item < found; ++item) items.Add(Json{{"itemName", fmt::format("i{}", item)}});
        const Json record = {{"version", 1}, {"unlockedItems", items}, {"worldProgressData", Json::Array()}};
        StoredSettings::SetString(kKey, record.Dump());

        SceneObject& object = SceneObject::Create("GameManager");
        object.SetActive(false);
        object.AddComponent<PlayerProgress>().StoredPrefsIdString = "Portals_KLO";
        GameManager& manager = object.AddComponent<GameManager>();
        object.SetActive(true);
        Step();

        EXPECT_EQ(manager.playerProgress->data.unlockedItems.size(), read ? found : 0);
        EXPECT_EQ(StoredSettings::Has("Portals_KLO_PlayerProgress.damaged"), !read);
        StoredSettings::Delete("Portals_KLO_PlayerProgress.damaged");
    }
}

// The two other keys end in the same suffix, so a deletion that went by the suffix would take them
// along. Save comes first so that there is a record of its own to delete.
TEST_F(Progress, DeletesOnlyItsOwnEditionsRecord) {
    StoredSettings::SetString("Portals_RPSN_PlayerProgress", "{}");
    StoredSettings::SetString("Launcher_PlayerProgress", "{}");
    PlayerProgress& progress = Fresh();
    progress.Save();
    progress.DeleteAll();
    EXPECT_FALSE(StoredSettings::Has(kKey));
    EXPECT_TRUE(log.Has("delete called."));
    EXPECT_TRUE(StoredSettings::Has("Portals_RPSN_PlayerProgress"));
    EXPECT_TRUE(StoredSettings::Has("Launcher_PlayerProgress"));
}

// The expected error is announced before the component runs its first step. Saving works all the
// same, with nothing in front of the suffix.
TEST_F(Progress, WithoutASaveIdLogsAnErrorAndUsesTheBareSuffix) {
    log.ExpectError("Must have a custom value for string StoredPrefsIdString.");
    PlayerProgress& progress = Fresh("");
    Step();
    progress.Save();
    EXPECT_TRUE(StoredSettings::Has("_PlayerProgress"));
}

// Find writes the count and the unlocked item straight into the record, so a save right after it
// holds the find in full; nothing waits for the item's flight. After the restart, Begin picks up
// the saved count of 1 out of 2.
TEST_F(Progress, AFindSavedAtActivationSurvivesAStopBeforeItsItemLands) {
    PlayerProgress& progress = Fresh();
    RoundTally tally = RoundTally::Begin(progress.data, "World 1", 2, 2);
    progress.Save();
    tally.Find(progress.data, "Shell", true);
    progress.Save();

    Restart();
    PlayerProgress& again = Fresh();
    ASSERT_TRUE(again.Load(kContent));
    ASSERT_TRUE(again.data.World("World 1"));
    EXPECT_EQ(again.data.World("World 1")->itemProgress, 1);
    EXPECT_TRUE(again.data.IsUnlocked("Shell"));
    EXPECT_EQ(RoundTally::Begin(again.data, "World 1", 2, 2).itemCount(), 1) << "the next visit resumes at one";
}

}  // namespace
}  // namespace Portals
