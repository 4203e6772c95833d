/*
 * Drives the player's saved record through StoredSettings: the tests write a record as raw JSON or
 * through a PlayerProgress component, load it, and compare the component's data, the stored text
 * and the log. Stored settings outlive Restart() and the rounds of a loop, so the rounds write
 * their own record first, and those that look at the set-aside copy delete it afterwards. Load
 * takes the number of objects on offer, which bounds the bought items a record may list; one test
 * lets GameManager take that number from its content. The last test feeds a PurchasePanel's events
 * into the same record.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <climits>
#include <numeric>

#include "games/ride/Register.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/global/PlayerProgress.h"
#include "games/ride/ui/PurchasePanel.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"

namespace QBTrundleLine {
namespace {

using namespace engine;

class Progress : public testing::Test, public rig::TestEngine {
protected:
    Progress() : TestEngine({Register}) {}

    /// The trays of the game that these records come from.
    static constexpr std::size_t kOnOffer = 6;

    // Each call makes another object and leaves earlier ones alone, so every round of a loop
    // starts with a new player's defaults. Tests call Load themselves, which lets them set fields
    // such as currentVersion first.
    PlayerProgress& Fresh() { return SceneObject::Create("Game Manager").AddComponent<PlayerProgress>(); }
    static std::string Stored() { return StoredSettings::GetString(PlayerProgress::kDefaultKey); }
};

TEST_F(Progress, StoresTheWholeRecordUnderTheGamesKeyAndReadsItBackAfterARestart) {
    PlayerProgress& progress = Fresh();
    // An absent record is told apart from a damaged one: Load fails with a plain message, and no
    // ExpectError is announced for it.
    EXPECT_FALSE(progress.Load(kOnOffer));
    EXPECT_TRUE(log.Has("There is no saved data to load."));
    progress.data.highscore = 14;
    progress.data.points = 12;
    progress.data.cookies.uiTutorialShown = progress.data.cookies.trayTutorialShown = true;
    // The purchases are paid from the 12 points: 12 - 5 leaves 7, and 7 - 3 leaves the 4 in the
    // stored text below. Purchase also writes the record, since nothing here calls Save.
    progress.Purchase("Tree", 5);
    progress.Purchase("Bench", 3);
    // The comparison is of exact text, so the order of keys, the order of purchases and the
    // defaults of untouched fields are all part of the stored format. Renaming or moving a field
    // breaks this test on purpose.
    EXPECT_EQ(Stored(),
              R"({"version":0,"playAs":"","points":4,"highscore":14,"cookies":{"arPlacementMessage":false,)"
              R"("isMuted":false,"uiTutorialShown":true,"trayTutorialShown":true,"joystickNum":1},)"
              R"("unlockedItems":[{"unlocked":true,"itemName":"Tree"},{"unlocked":true,"itemName":"Bench"}]})");

    Restart();
    PlayerProgress& again = Fresh();
    ASSERT_TRUE(again.Load(kOnOffer));
    // Writing the loaded data out again must give the same text, which catches a field that is
    // saved but not read back.
    EXPECT_EQ(ToJson(again.data).Dump(), Stored());
    EXPECT_TRUE(again.data.IsUnlocked("Bench"));
    EXPECT_FALSE(again.data.IsUnlocked("Swing"));
    EXPECT_FALSE(again.IsOutdated());
}

TEST_F(Progress, FillsMissingKeysWithDefaultsAndTellsAnOldRecord) {
    // The third row has no version at all and still counts as outdated against version 2. A
    // missing joystickNum becomes 1, while the explicit 0 in the second row must survive and not
    // be mistaken for a missing key.
    const struct {
        const char* text;
        int joystickNum;
        bool outdated;
    } cases[] = {{R"({"version":2,"points":3,"cookies":{"isMuted":true}})", 1, false},
                 {R"({"version":1,"cookies":{"joystickNum":0}})", 0, true},
                 {R"({"points":3})", 1, true}};
    for (auto [text, joystickNum, outdated] : cases) {
        StoredSettings::SetString(PlayerProgress::kDefaultKey, text);
        PlayerProgress& progress = Fresh();
        progress.currentVersion = 2;
        ASSERT_TRUE(progress.Load(kOnOffer)) << text;
        EXPECT_EQ(progress.data.cookies.joystickNum, joystickNum) << text;
        EXPECT_EQ(progress.IsOutdated(), outdated) << text;
    }
}

TEST_F(Progress, SetsADamagedRecordAsideRatherThanWritingOverIt) {
    log.ExpectError("QBTrundleLine_PlayerProgress cannot be read");
    // Also one that names a drive layout that the game does not have, or lists more than any tray holds.
    std::string many = R"({"version":1,"unlockedItems":[)";
    // Counting from 0 up to and including 4096 gives 4097 entries. The doubled braces are fmt's
    // escape for literal ones, and the first entry goes without a comma, so the text stays valid
    // JSON and fails for its length alone.
    for (int item = 0; item <= 4096; ++item) many += fmt::format(R"({}{{"itemName":"i{}"}})", item ? "," : "", item);
    many += "]}";
    // Or points that no play gathers, which the next picnic item would take past the largest number.
    for (const std::string& damaged :
         {std::string(R"({"version":1,"points":"lots"})"), std::string(R"({"version":1,"cookies":{"joystickNum":7}})"),
          many, std::string(R"({"version":1,"points":2147483647})"), std::string(R"({"version":1,"points":-1})"),
          std::string(R"({"version":1,"highscore":1000000001})")}) {
        StoredSettings::SetString(PlayerProgress::kDefaultKey, damaged);
        PlayerProgress& progress = Fresh();
        // A value that is neither the default nor in any damaged record shows that a failed Load
        // leaves the data untouched, rather than clearing it or filling it halfway.
        progress.data.points = 2;
        EXPECT_FALSE(progress.Load(kOnOffer));
        EXPECT_EQ(progress.data.points, 2) << "the scene's record of a new player";
        progress.Save();
        // Save has just written the new player's record under the main key, so the damaged text
        // must by now be under its own key, unchanged to the letter.
        EXPECT_EQ(StoredSettings::GetString("QBTrundleLine_PlayerProgress.damaged"), damaged);
        // Otherwise the copy from this round could satisfy the check in the next.
        StoredSettings::Delete("QBTrundleLine_PlayerProgress.damaged");
    }
}

TEST_F(Progress, SaysWhichPointsItSetsAsideAndKeepsThoseThatPlayReaches) {
    const struct {
        const char* record;
        const char* said;
    } cases[] = {{R"({"version":1,"points":2147483647})", "it holds 2147483647 points, outside 0 to 1000000000"},
                 {R"({"version":1,"points":-3})", "it holds -3 points"},
                 {R"({"version":1,"highscore":-1})", "it holds a best race of -1 points"}};
    log.ExpectError("QBTrundleLine_PlayerProgress cannot be read");
    for (const auto& [record, said] : cases) {
        StoredSettings::SetString(PlayerProgress::kDefaultKey, record);
        EXPECT_FALSE(Fresh().Load(kOnOffer)) << record;
        EXPECT_TRUE(log.Has(said)) << record;
    }

    // The gains stop at the ceiling, and a record there reads back.
    PlayerProgress& progress = Fresh();
    // Two below the ceiling, a gain of 5 would end 3 above it, so the sum has to be cut and not
    // merely refused.
    progress.data.points = SaveData::kMostPoints - 2;
    progress.data.highscore = SaveData::kMostPoints;
    progress.data.AddPoints(5);
    EXPECT_EQ(progress.data.points, SaveData::kMostPoints);
    // Adding INT_MAX to a total already at the ceiling does not fit in an int, so AddPoints must
    // limit the gain without first forming that sum.
    progress.data.AddPoints(INT_MAX);
    EXPECT_EQ(progress.data.points, SaveData::kMostPoints);
    progress.Save();
    Restart();
    const std::optional<SaveData> again = Fresh().Load(kOnOffer);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->points, SaveData::kMostPoints);
    EXPECT_EQ(again->highscore, SaveData::kMostPoints);
}

TEST_F(Progress, TheManagerSetsAsideARecordOfMoreBoughtItemsThanItsTraysAllow) {
    // The rows put the limit at twice the objects offered, summed over the worlds: trays of 2 and
    // 3 allow 10 items and refuse 11, and a tray of 4 refuses 9. With no worlds or empty trays the
    // limit is 0, so a single item is too many, yet a record without items still loads.
    const struct {
        std::vector<std::size_t> trays;  ///< The objects that each world offers.
        std::size_t bought;
        bool past;
    } cases[] = {{{}, 0, false},      {{}, 1, true},      {{0, 0}, 1, true},
                 {{2, 3}, 10, false}, {{2, 3}, 11, true}, {{4}, 9, true}};
    for (const auto& [trays, bought, past] : cases) {
        SCOPED_TRACE(fmt::format("{} bought, trays of {}", bought, fmt::join(trays, " and ")));
        Restart();
        std::string record = R"({"version":1,"points":7,"unlockedItems":[)";
        for (std::size_t item = 0; item < bought; ++item)
            record += fmt::format(R"({}{{"itemName":"i{}"}})", item ? "," : "", item);
        StoredSettings::SetString(PlayerProgress::kDefaultKey, record + "]}");
        if (past) log.ExpectError("QBTrundleLine_PlayerProgress cannot be read");

        SceneObject& object = SceneObject::Create("Game Manager");
        // The object stays inactive until the manager has its contentData, because the record is
        // checked against the content once the object is switched on.
        object.SetActive(false);
        object.AddComponent<PlayerProgress>();
        GameManager& manager = object.AddComponent<GameManager>();
        manager.contentData = MakeAsset<ContentData>();
        for (const std::size_t offered : trays) {
            WorldData& world = MakeAsset<WorldData>();
            for (std::size_t item = 0; item < offered; ++item)
                world.placeableObjects.emplace_back(MakeAsset<PlaceableObjectData>());
            manager.contentData->worldData.emplace_back(world);
        }
        object.SetActive(true);

        // A refused record leaves the new player's 0 points instead of the 7 stored. The test
        // never hands the manager its PlayerProgress; the manager fills that reference itself.
        EXPECT_EQ(manager.playerProgress->data.points, past ? 0 : 7);
        EXPECT_EQ(StoredSettings::Has("QBTrundleLine_PlayerProgress.damaged"), past);
        const std::size_t offered = std::accumulate(trays.begin(), trays.end(), std::size_t{0});
        // The message names the plain total of offered objects, 5 for trays of 2 and 3, and not
        // the doubled limit.
        EXPECT_EQ(
            log.Has(fmt::format("unlockedItems holds {} entries, where the game's content has {}", bought, offered)),
            past);
        StoredSettings::Delete("QBTrundleLine_PlayerProgress.damaged");
    }
}

TEST_F(Progress, APanelBuysOnceHoweverOftenItsButtonsArePressedWhileItCloses) {
    PlayerProgress& progress = Fresh();
    progress.data.points = 12;
    PurchasePanel& panel = SceneObject::Create("Purchase Panel").AddComponent<PurchasePanel>();
    // The Ref turns false once the panel is destroyed, which a plain reference could not show.
    const Ref<PurchasePanel> shown = panel;
    panel.CreatePurchasePanel(nullptr, 5);
    int closed = 0, killed = 0;
    panel.wasConfirmed.Add(progress, [&] { progress.Purchase("Tree", panel.price); });
    panel.wasClosed.Add(progress, [&] { ++closed; });
    panel.wasKilled.Add(progress, [&] { ++killed; });
    // Only the first press counts: the second Confirm would otherwise charge another 5 points, and
    // the Decline would report a second close. The panel still exists for these calls, as it goes
    // away during the Step that follows.
    panel.Confirm();
    panel.Confirm();
    panel.Decline();
    Step();
    EXPECT_EQ(progress.data.points, 7);
    ASSERT_EQ(progress.data.unlockedItems.size(), 1u);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(shown);
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("points":7)"));

    PurchasePanel& declined = SceneObject::Create("Purchase Panel").AddComponent<PurchasePanel>();
    declined.wasConfirmed.Add(progress, [&] { progress.Purchase("Bench", 1); });
    // The reverse order: once declined, the panel must ignore a late Confirm, so the points stay
    // at the 7 left by the first panel.
    declined.Decline();
    declined.Confirm();
    Step();
    EXPECT_EQ(progress.data.points, 7) << "a declined panel buys nothing";
}

}  // namespace
}  // namespace QBTrundleLine
