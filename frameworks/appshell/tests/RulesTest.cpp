/*
 * Checks the shell's small rules one at a time: how scenes, bundles, game ids and saves are named,
 * how bundle waits end, and what the text, table, shuffle bag and save helpers return. Tests on
 * ShellParts run inside an engine set up with Register, while most of the others call plain
 * functions or objects directly. Many tests walk a table of inputs and expected results, so a new
 * case is usually one more row. App::Of and BundleManager::Instance look objects up by app, so a
 * setting changed through one reference is seen by whatever asks for the same app later in the
 * test.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/build/BuildManifest.h"
#include "frameworks/appshell/bundles/BundleManager.h"
#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/KeyedTable.h"
#include "frameworks/appshell/util/ShuffleBag.h"
#include "frameworks/appshell/util/Utils.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/ui/Register.h"
#include "platform/ui/Text.h"
#include "testing/fixture/TestEngine.h"

namespace Quillstep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so the engine stands before the body runs and is
// gone after it. Tests that provoke an error announce it through test.log.
struct ShellParts : testing::Test {
    rig::TestEngine test{Register};
};

TEST_F(ShellParts, NamesEverySceneBundleAfterTheSceneFile) {
    BundleManager& bundles = BundleManager::Instance(App::Of("Ferrit"));
    // The folder and the last extension are dropped and the rest is lowercased behind the app's
    // prefix. "Scenes/Ferrit.Hub.scene" loses only ".scene" and keeps its inner dot, which gives
    // "ferrit.hub"; a space inside a name stays as well. A blank name has no bundle, rather than a
    // bundle named by the bare prefix.
    const struct {
        const char* scene;
        std::optional<std::string> bundle;
    } cases[] = {
        {"Title", "vlmo_ferrit_title"},
        {"Assets/Scenes/Brand Select.orvant", "vlmo_ferrit_brand select"},
        {"Scenes/Ferrit.Hub.scene", "vlmo_ferrit_ferrit.hub"},
        {"", std::nullopt},
        {" \t", std::nullopt},
    };
    for (const auto& [scene, bundle] : cases) EXPECT_EQ(bundles.GetBundleForScene(scene), bundle) << scene;
    // A brand keeps its letter case, unlike a scene name: "SHARED" is not lowercased.
    EXPECT_EQ(BundleManager::GetBundleBaseForBrand(App::Of("Ferrit"), "SHARED"), "vlmo_ferrit_SHARED");
    // Asking again for the same app gives the same manager, so what one caller loads or sets there
    // is seen by the next.
    EXPECT_EQ(&BundleManager::Instance(App::Of("Ferrit")), &bundles);
    EXPECT_EQ(BundleManager::Instance(App::Of("Dronkle")).GetBundleForScene("Main Menu"), "vlmo_dronkle_main menu");
}

TEST_F(ShellParts, ATableAppFindsScenesOnlyAsItsTableNamesThem) {
    // The naming rule would turn "Hub" into a bundle name behind this app's prefix. This app has
    // no such fallback: what its table does not name has no bundle.
    BundleManager& bundles = BundleManager::Instance(App::Of("ARSelfieApp"));
    EXPECT_EQ(bundles.GetBundleForScene("Hub"), std::nullopt);  // Before the table is loaded.
}

TEST_F(ShellParts, WithBundlesOffNothingIsSwappedAndEveryWaitEndsAtOnce) {
    App& app = App::Of("Dronkle");
    app.bundleMode = BundleLoadingMode::BUNDLES_NONE;
    BundleManager& bundles = BundleManager::Instance(app);
    // Two different scenes would normally call for a swap; in this mode the answer is that there
    // is none to make.
    EXPECT_EQ(bundles.GetBundlesToLoadAndUnload("a", "b"), std::nullopt);
    EXPECT_TRUE(bundles.LoadAssetBundleAsync("vlmo_dronkle_title")->IsDone());
    // A table wait lasts a frame even when there is nothing to load.
    const auto table = bundles.LoadSceneToBundleAsync();
    EXPECT_FALSE(table->IsDone());
    test.Step();
    EXPECT_TRUE(table->IsDone());
}

TEST_F(ShellParts, AnAssetRequestGivesUpOnItsTenthQuestion) {
    App& app = App::Of("Ferrit");
    app.bundleMode = BundleLoadingMode::BUNDLES_NONE;
    const auto request = BundleManager::Instance(app).LoadAssetAsync<engine::TextAsset>("any", "thing");
    // No frame is stepped here, so the count advances by the calls to IsDone themselves. The loop
    // asks MaxIteration - 1 times and must hear no each time; the call after it is the one that
    // ends the wait. One more IsDone call in this test, even for a message, would shift the count.
    for (int asked = 1; asked < LoadAssetInBundle<engine::TextAsset>::MaxIteration; ++asked) {
        EXPECT_FALSE(request->IsDone()) << asked;
    }
    EXPECT_TRUE(request->IsDone());
    // Done does not mean found: a request that gave up holds no asset, so callers must test Asset
    // as well.
    EXPECT_FALSE(request->Asset);
}

TEST_F(ShellParts, RefusesAGameIdThatCouldLeaveTheDataFolder) {
    App& app = App::Of("ARSelfieApp");
    // Besides the empty id these are the parent folder, both kinds of path separator and a drive's
    // colon, since the id becomes a folder name under the data folder.
    for (const char* id : {"", "..", "a/b", "..\\up", "c:"}) {
        test.log.ExpectError("Refused the game id");
        EXPECT_FALSE(app.SetGameId(id)) << id;
        // A refused id changes nothing: the app goes on with the id it had.
        EXPECT_EQ(app.GameId(), "vlmo_ar_selfie_app");
    }
    EXPECT_TRUE(app.SetGameId("vlmo_tester"));
    // The save folder follows the new id at once, in contrast to the bundle prefix below.
    EXPECT_THAT(app.SaveFolder(), testing::EndsWith("/vlmo_tester"));
    EXPECT_EQ(app.BundlePrefix(), "vlmo_ar_selfie_app_");  // Fixed at the app's first use.
}

TEST(ShellRules, MapsAndClampsARange) {
    // Values outside the input range are clamped to its ends: -3 gives 0 and 30 gives 1. The
    // output range may run downwards: 2.5 lies a quarter of the way from 0 to 10, and a quarter of
    // the way from 1 to 0 is 0.75.
    const struct {
        float min, max, outMin, outMax, value, expected;
    } cases[] = {{0, 10, 0, 1, 5, 0.5f}, {0, 10, 0, 1, -3, 0}, {0, 10, 0, 1, 30, 1}, {0, 10, 1, 0, 2.5f, 0.75f}};
    for (const auto& [min, max, outMin, outMax, value, expected] : cases) {
        EXPECT_FLOAT_EQ(Utils::MapMinMax(min, max, outMin, outMax, value), expected) << value;
    }
}

TEST(ShellRules, PutsTheDataVersionBeforeTheExtension) {
    // The version goes before the extension of the file name alone. In "a.b/Hub" the dot belongs
    // to a folder, so "_v2" goes at the very end and not after the "a".
    const std::pair<const char*, const char*> cases[] = {{"Unlockables.json", "Unlockables_v2.json"},
                                                         {"Hub", "Hub_v2"},
                                                         {"Assets/Scenes/Hub.scene", "Assets/Scenes/Hub_v2.scene"},
                                                         {"a.b/Hub", "a.b/Hub_v2"}};
    for (const auto& [name, versioned] : cases) EXPECT_EQ(Utils::DataVersionString(name), versioned);
}

TEST(ShellRules, ReplacesEveryDjNamePlaceholder) {
    EXPECT_EQ(Utils::DoTextReplacement("{DJ_NAME}, go {DJ_NAME}!", "Kit"), "Kit, go Kit!");
    EXPECT_EQ(Utils::DoTextReplacement("Hi {DJ_NAME}", ""), "Hi ");
}

TEST(ShellRules, RebuildsATableFromTheShorterOfItsLists) {
    // The table starts with an entry so that the copy is seen to replace what was there and not
    // add to it.
    engine::OrderedMap<std::string, int> table{{"old", 1}};
    // Keys and values are paired by place. Three keys meet two values, so "c" has no partner and
    // is left out.
    CopyFromListToDictionary<std::string, int>({"a", "b", "c"}, {1, 2}, table);
    EXPECT_THAT(table.keys(), ElementsAre("a", "b"));
    // The lists are emptied before they are filled, or "stale" would stand before "a" and push the
    // keys out of step with the values.
    std::vector<std::string> keys{"stale"};
    std::vector<int> values;
    CopyDictionaryToList(keys, values, table);
    EXPECT_THAT(keys, ElementsAre("a", "b"));
    EXPECT_THAT(values, ElementsAre(1, 2));
}

TEST(ShuffleBag, NeverRepeatsAcrossPassesAndHandsOutEachItemOncePerPass) {
    // A fixed seed makes the draws the same on every run, so a failure can be repeated.
    engine::Random::Seed(7);
    for (int size : {2, 3, 5}) {
        std::vector<int> items(size);
        std::iota(items.begin(), items.end(), 0);
        ShuffleBag<int> bag(items);
        // Kept outside the pass loop so that the first draw of a pass is compared with the last
        // draw of the pass before. It starts at -1, which is no item.
        int last = -1;
        for (int pass = 0; pass < 50; ++pass) {
            std::vector<int> seen;
            for (int i = 0; i < size; ++i) {
                const int next = bag.GetNext();
                EXPECT_NE(next, last) << "size " << size;
                // Only the very first draw is really tested: for all others the left side is -2,
                // which never equals size - 1. With three items the first draw may be 0 or 1 but
                // not 2.
                EXPECT_NE(pass == 0 && i == 0 ? next : -2, size - 1) << "the first draw is never the last item";
                seen.push_back(last = next);
            }
            // Sorted, a whole pass must equal 0 to size - 1, so an item drawn twice or left out
            // shows up here.
            std::sort(seen.begin(), seen.end());
            EXPECT_EQ(seen, items);
        }
    }
}

namespace {
// The values are neither consecutive nor all positive, so that a test can tell an order by value
// from the order of the list it passes in.
enum class Kind : int { Cheer = 2, Boo = -1, Clap = 0 };

// Gives the words that a bag of Kind shows in its text. The return after the switch serves an int
// value that is none of the three, which a cast could produce.
std::string_view NameOf(Kind kind) {
    switch (kind) {
        case Kind::Cheer: return "Cheer";
        case Kind::Boo: return "Boo";
        case Kind::Clap: return "Clap";
    }
    return "";
}
}  // namespace

TEST(ShuffleBag, KeepsAOneItemBagAndBuildsRanges) {
    ShuffleBag<std::string> one({"only"});
    // With a single item the rule against repeats cannot hold, so the bag hands out the same one
    // each time.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(one.GetNext(), "only");
    EXPECT_THAT(one.Array(), ElementsAre("only"));
    // Both ends belong to the range, so 1 to 1 holds one item, while a range whose end lies before
    // its start is empty and does not count down.
    EXPECT_THAT(ShuffleBag<int>::CreateFromRangeInclusive(3, 1).Array(), IsEmpty());
    EXPECT_THAT(ShuffleBag<int>::CreateFromRangeInclusive(1, 1).Array(), ElementsAre(1));
    EXPECT_THROW(ShuffleBag<int>().GetNext(), std::out_of_range);

    const Kind kinds[] = {Kind::Boo, Kind::Cheer, Kind::Clap};
    // The result does not follow the order of kinds. It matches the values compared as unsigned
    // numbers: 0, then 2, then -1, which is the largest when read that way.
    EXPECT_THAT(ShuffleBag<Kind>::CreateFromEnumType(kinds).Array(), ElementsAre(Kind::Clap, Kind::Cheer, Kind::Boo));
}

TEST_F(ShellParts, WritesABagAsTextAndReadsItBack) {
    ShuffleBag<std::string> bag({"x", "y"});
    // The text is a number followed by the items, each closed by a semicolon. The number comes
    // back as it was read and is not a count: here it is 0 with two items.
    bag.FromString("0;x;y;");
    EXPECT_EQ(bag.ToString(), "0;x;y;");
    bag.FromString("");
    EXPECT_EQ(bag.ToString(), "0;");

    ShuffleBag<int> numbers;
    test.log.ExpectError("Cannot read \"seven\"");
    // The blank entry is skipped without an error and "seven" is reported and dropped. Neither
    // stops the reading, so 9 still arrives.
    numbers.FromString("2;4; ;seven;9;");
    EXPECT_EQ(numbers.ToString(), "2;4;9;");
}

TEST_F(ShellParts, WritesEnumerationItemsByNameAndCannotReadThemBack) {
    const Kind kinds[] = {Kind::Boo, Kind::Cheer, Kind::Clap};
    ShuffleBag<Kind> bag = ShuffleBag<Kind>::CreateFromEnumType(kinds);
    EXPECT_EQ(bag.ToString(), "3;Clap;Cheer;Boo;");

    test.log.ExpectError("Cannot read \"Clap\"");
    // "Clap" is the error the line above demands; this one lets the same complaint about "Cheer"
    // pass.
    test.log.AllowError("Cannot read");
    bag.FromString("1;Clap;Cheer;");
    // The items are lost but the leading number is kept, so a bag of enumeration items does not
    // survive a trip through its text.
    EXPECT_EQ(bag.ToString(), "1;");
}

TEST(BuildManifest, ShowsTheBuildAndNineCharactersOfTheCommit) {
    // Nine characters pass unchanged, eight are shown as they are without padding, and a full hash
    // is cut after its ninth. Without a commit the dot after the build number remains.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"123456789", "v.41.123456789"},
        {"12345678", "v.41.12345678"},
        {"0123456789abcdef0123456789abcdef01234567", "v.41.012345678"},
        {std::nullopt, "v.41."},
    };
    for (const auto& [commit, shown] : cases) {
        OrvantCloudBuildManifest manifest;
        manifest.buildNumber = "41";
        manifest.scmCommitId = commit;
        EXPECT_EQ(manifest.ToString(), shown);
    }
}

/// A text's lines, broken where "\r\n" stands; a bare line feed or a trailing break is a fault of the text.
std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines = engine::Strings::Split(text, '\n');
    // Splitting at the line feed leaves the carriage return on each piece but the last, where no
    // break follows. So the loop stops one short and the last piece is checked by itself.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].ends_with('\r')) << lines[i];
        lines[i].pop_back();
    }
    EXPECT_FALSE(lines.back().ends_with('\r'));
    return lines;
}

TEST(DeviceText, ListsFiftyFiveLinesAndIsBuiltAnewEachTimeItIsShown) {
    rig::TestEngine test{{engine::RegisterUi, Register}};
    test.Load(engine::Json::Parse(R"({"objects": [{"name": "Debug", "components": [{"type": "Text"},
        {"type": "Com.Quillstep.ARSelfieApp.SetTextWithDebugInfo", "app": "ARSelfieApp"}]}]})"));
    // The orientation is set and a frame stepped before the object is switched, so that the text
    // written on showing it can report the new value.
    engine::Screen::SetOrientation(engine::Orientation::LandscapeLeft);
    test.Step();
    engine::SceneObject& debug = test.Find("Debug");
    // Switching the object off and on shows it again, which is what makes the component write its
    // text.
    debug.SetActive(false);
    debug.SetActive(true);
    const std::string text = debug.RequireComponent<engine::Text>().text;
    EXPECT_FALSE(text.ends_with('\n'));
    const std::vector<std::string> lines = CrLfLines(text);
    ASSERT_EQ(lines.size(), 55u);
    EXPECT_EQ(lines[0], "Application.platform: Android");
    EXPECT_EQ(lines[4], "Screen.orientation: LandscapeLeft");
    EXPECT_EQ(lines[6], "SystemInfo.batteryLevel: 1");
    EXPECT_EQ(lines[41], "SystemInfo.supportsGyroscope: True");
    EXPECT_EQ(lines[46], "SystemInfo.supportsMultisampledTextures: 1");
    EXPECT_EQ(lines[54], "SystemInfo.usesReversedZBuffer: False");

    engine::Screen::SetOrientation(engine::Orientation::Portrait);
    test.Step();
    debug.SetActive(false);
    debug.SetActive(true);
    // The second text's length is not asserted, so at() is used: it throws on a short list where
    // [] would read past the end.
    EXPECT_EQ(CrLfLines(debug.RequireComponent<engine::Text>().text).at(4), "Screen.orientation: Portrait");
}

TEST(FerritSave, ReadsFlagsPropertiesAndWearables) {
    FerritSaveData save;
    EXPECT_TRUE(save.GetNewFlag("never"));
    EXPECT_FALSE(save.GetHTPSeen("Oven"));
    save.SetHTPSeen("Oven");
    EXPECT_TRUE(save.GetHTPSeen("Oven"));
    // The seen mark is an ordinary flag stored under "HTP-" and the name, so it shares one set of
    // names with the other flags.
    EXPECT_FALSE(save.GetNewFlag("HTP-Oven"));
    EXPECT_EQ(save.GetCharacterCostume("Pip"), "");
    save.SetCharacterCostume("Pip", "pirate");
    // The setter takes the item before the slot, while the getter takes the slot: "crown" is worn
    // in "hat".
    save.SetCharacterWearable("Pip", "crown", "hat");
    // Costumes are kept as properties named after the character with "_costume" added, so a
    // property set under such a name would change the costume.
    EXPECT_EQ(save.GetProperty("Pip_costume"), "pirate");
    EXPECT_EQ(save.GetCharacterWearable("Pip", "hat"), "crown");
    EXPECT_EQ(save.GetCharacterWearable("Pip", "face"), "");
}

TEST(DronkleSave, KeepsTheBestScoreAndTheDjThroughAReset) {
    DronkleSaveData save;
    EXPECT_EQ(save.GetHighScore("Beach"), 0);
    // The setter returns the score it was offered, not the best one. Offering 12 after 40 returns
    // 12 and keeps 40; only 55 replaces it.
    const struct {
        int offered, returned, kept;
    } steps[] = {{40, 40, 40}, {40, 40, 40}, {12, 12, 40}, {55, 55, 55}};
    for (const auto& [offered, returned, kept] : steps) {
        EXPECT_EQ(save.SetHighScore("Beach", offered), returned);
        EXPECT_EQ(save.GetHighScore("Beach"), kept);
    }
    save.m_djName = "Kit";
    save.m_playerCompletedIntro = true;
    // A reset clears the scores and the intro mark but spares the DJ's name.
    save.Reset();
    EXPECT_EQ(save.GetHighScore("Beach"), 0);
    EXPECT_FALSE(save.m_playerCompletedIntro);
    EXPECT_EQ(save.m_djName, "Kit");
}

}  // namespace
}  // namespace Quillstep
