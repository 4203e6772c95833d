/*
 * Checks how unlock data is indexed and how it combines with the states in the save. The first
 * test parses JSON into a table of its own and needs no engine. The others run in a fixture with
 * an engine and a save: they prepare states and lookup tables, then let graph commands or
 * components act on them. A graph test creates its owner, fills the blackboard, steps the engine
 * and only then reads the slots and the save, so that order has to be kept.
 */
#include <gmock/gmock.h>

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/variables/states/GameState.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/Register.h"
#include "games/selfie/tests/Graphs.h"
#include "games/selfie/unlocks/UnlockTasks.h"
#include "games/selfie/unlocks/Unlockables.h"
#include "games/selfie/unlocks/UnlockedContent.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/Register.h"
#include "platform/render/Register.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Reduces records to their GUIDs and keeps order and repeats, so that the matchers can check both.
std::vector<std::string> GuidsOf(const std::vector<UnlockAsset>& assets) {
    std::vector<std::string> guids;
    for (const UnlockAsset& asset : assets) guids.push_back(asset.m_guid);
    return guids;
}

// Packages and brands list only the assets that name them, and only when the file lists them; a repeated GUID is
// listed again, while the lookups keep the first record of every key.
TEST(Unlockables, ListsTheAssetsOfTheListedPackagesAndBrandsAndLooksUpBothTogether) {
    // Each repeat differs where it matters: the second gift is locked and the second f names
    // another brand, so a lookup that kept the last record would show. The asset b names a package
    // and a brand that have no record, and the package bare has no assets.
    const std::optional<UnlockData> data = UnlockData::TryParseJson(R"({
        "m_packages": [{"m_assetPackage": "gift", "m_isUnlocked": 1}, {"m_assetPackage": "gift", "m_isUnlocked": 0},
                       {"m_assetPackage": "bare"}],
        "m_BrandID": [{"m_assetBrandName": 3}],
        "m_CamFilters": [{"m_filterGuid": "f", "m_filterBrand": 3}, {"m_filterGuid": "f", "m_filterBrand": 4},
                         {"m_filterGuid": "g", "m_filterBrand": 3}],
        "m_assets": [{"m_guid": "a", "m_assetPackage": "gift", "m_assetBrandID": 3},
                     {"m_guid": "b", "m_assetPackage": "lost", "m_assetBrandID": 7},
                     {"m_guid": "a", "m_assetPackage": "gift", "m_assetBrandID": 3}]})");
    ASSERT_TRUE(data);
    Unlockables unlocks;
    unlocks.PopulateFromJson(*data);

    EXPECT_EQ(unlocks.GetPackageWithName("gift")->m_isUnlocked, UnlockStatus::UNLOCKED) << "the first record wins";
    // The asset a is recorded twice, and the lists by package and by brand show both records.
    // Assets() further down gives it once.
    EXPECT_THAT(GuidsOf(unlocks.AssetsInPackage("gift")), ElementsAre("a", "a"));
    EXPECT_THAT(GuidsOf(unlocks.AssetsInBrand(AssetBrand::BUBBLE_BAY)), ElementsAre("a", "a"));
    EXPECT_TRUE(unlocks.AssetsInPackage("bare").empty());
    EXPECT_TRUE(unlocks.AssetsInPackage("lost").empty()) << "a package the file does not list";
    EXPECT_TRUE(unlocks.AssetsInBrand(static_cast<AssetBrand>(7)).empty()) << "nor a brand";
    EXPECT_THAT(GuidsOf(unlocks.Assets()), ElementsAre("a", "b"));
    // Three filter records, two of them for f, leave two filters; the brand of the first one is 3
    // from the first record, not 4 from the second.
    ASSERT_EQ(unlocks.AllCamFilters().size(), 2u);
    EXPECT_EQ(unlocks.AllCamFilters()[0].m_filterBrand, AssetBrand::BUBBLE_BAY);

    // The four rows are a member, a known asset in the wrong package, an asset whose own package
    // has no record, and an unknown asset. The third is false although b itself names lost.
    const struct {
        const char *guid, *package;
        bool inPackage;
    } memberships[] = {{"a", "gift", true}, {"a", "bare", false}, {"b", "lost", false}, {"z", "gift", false}};
    for (const auto& [guid, package, inPackage] : memberships)
        EXPECT_EQ(unlocks.IsAssetInPackage(guid, package), inPackage) << guid << " in " << package;

    // Both pointers are results of the lookup and are used again from call to call. After the
    // first call they point at records, so the later null checks prove that a failed lookup clears
    // them and doesn't leave the last answer behind.
    const UnlockAsset* asset = nullptr;
    const UnlockPackage* package = nullptr;
    EXPECT_TRUE(unlocks.GetAssetAndPackage("a", asset, package));
    EXPECT_EQ(package->m_assetPackage, "gift");
    // A false result can still come with an asset: b is found and only its package is missing. A
    // caller has to test the pointers, not just the result, to tell this from an unknown GUID.
    EXPECT_FALSE(unlocks.GetAssetAndPackage("b", asset, package)) << "its package is unknown";
    // ASSERT ends the test on null, which keeps the next line from reading through a null pointer.
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->m_guid, "b");
    EXPECT_FALSE(package);
    EXPECT_FALSE(unlocks.GetAssetAndPackage("z", asset, package));
    EXPECT_FALSE(asset);
}

// The engine is declared before the save, so it is built first and its games' types are registered
// by the time the save is fetched. No UI is registered, as these tests need none.
struct UnlockedContent : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterFlow, Register}};
    Quillstep::ARSaveData& save = Quillstep::ARSaveUtility::Save();
};

TEST_F(UnlockedContent, NewGuidsComeFirstAndAnUnseenOneIsRecordedAsLocked) {
    using Quillstep::ItemUnlockStates;
    // a is used, b and d are new, and c is left without a record, so the list below mixes all
    // three cases.
    save.SetUnlockState("a", ItemUnlockStates::UNLOCKED_AND_USED);
    save.SetUnlockState("b", ItemUnlockStates::UNLOCKED_AND_UNUSED);
    save.SetUnlockState("d", ItemUnlockStates::UNLOCKED_AND_UNUSED);

    // The action reads its list from the slot and writes the sorted one back to it. The graph is a
    // local here, so it has to stay in scope while the engine steps.
    engine::Owned<engine::Asset> graph =
        MakeGraph(content::Flow("Sort")
                      .Slot("guids", "texts", engine::Json::Array())
                      .Action("sort", "Selfie.SortGuidsByUnlockStatus", {{"guids", {{"slot", "guids"}}}}));
    engine::FlowGraphOwner& owner = RunGraph(engine::SceneObject::Create("Runner"), *graph);
    // The slot starts empty and is filled between making the owner and the step. Filled after the
    // step, the action would already have sorted an empty list.
    owner.blackboard().Set("guids", std::vector<std::string>{"a", "b", "c", "d"});
    test.Step();

    const auto sorted = owner.blackboard().Get<std::vector<std::string>>("guids");
    ASSERT_EQ(sorted.size(), 4u);
    // Only the groups are fixed: the new ones b and d take the first two places, a and c the rest.
    // The order within a group is left open, so the test doesn't depend on it.
    EXPECT_THAT(std::vector(sorted.begin(), sorted.begin() + 2), UnorderedElementsAre("b", "d"));
    EXPECT_THAT(std::vector(sorted.begin() + 2, sorted.end()), UnorderedElementsAre("a", "c"));
    // Sorting changes the save too: asking for the state of c adds a record for it.
    EXPECT_TRUE(save.m_unlockedAssets.contains("c"));
}

TEST_F(UnlockedContent, AFlagTellsWhetherATemplateIsUnlockedAndAnObjectShowsForItsBrandAlone) {
    using Quillstep::ItemUnlockStates;
    engine::SceneObject& hat = engine::SceneObject::Create("Hat");
    engine::SceneObject& bow = engine::SceneObject::Create("Bow");
    engine::SceneObject& cape = engine::SceneObject::Create("Cape");
    auto& table = engine::MakeAsset<Quillstep::GuidTable>();
    table.m_keys = {"g-hat", "g-bow"};
    table.m_values = {engine::Ref<engine::Object>(hat), engine::Ref<engine::Object>(bow)};
    table.FinishLoading();
    save.SetUnlockState("g-hat", ItemUnlockStates::UNLOCKED_AND_USED);

    // hat is in the table and unlocked, bow is in the table without a state, and cape has no GUID
    // at all. The last two must both give false.
    const struct {
        engine::SceneObject* prefab;
        bool unlocked;
    } cases[] = {{&hat, true}, {&bow, false}, {&cape, false}};
    for (const auto& [prefab, unlocked] : cases) {
        auto& flag = engine::MakeAsset<Variables::BoolVariable>();
        // The flag starts as the opposite of the expected value, so a component that never writes
        // it fails every row.
        flag.SetValue(!unlocked);
        engine::SceneObject::Create("Flag").AddComponent<SetBoolIfPrefabUnlocked>([&](SetBoolIfPrefabUnlocked& made) {
            made.m_isPrefabUnlocked.m_variable = flag;
            made.m_prefab.m_constantValue = *prefab;
            made.m_lookupTable = table;
        });
        // No step is taken between adding the component and this check: the flag must be set by
        // the time AddComponent returns. The settings are therefore made in the callback, as later
        // ones would come too late.
        EXPECT_EQ(flag.Value(), unlocked) << prefab->name();
    }
    EXPECT_EQ(save.GetUnlockState("g-bow"), ItemUnlockStates::LOCKED);

    // The current brand is set before the components are added, since they too are checked without
    // a step. With brand 5 current, the object for 5 stays active and the one for 6 is switched
    // off.
    Quillstep::App::Of("ARSelfieApp").currentBrand = 5;
    for (const int brand : {5, 6}) {
        engine::SceneObject& shown = engine::SceneObject::Create("ForBrand");
        shown.AddComponent<ShowForBrand>([&](ShowForBrand& made) { made.m_brand = static_cast<AssetBrand>(brand); });
        EXPECT_EQ(shown.activeSelf(), brand == 5) << brand;
    }
}

// The graphs' unlock tasks: only a new package or a new asset moves on, and a tray's GUIDs are the brand's and the
// shared ones, in the file's order.
TEST_F(UnlockedContent, TheGraphsReadAndMoveOnTheUnlockStates) {
    using Quillstep::ItemUnlockStates, Quillstep::PackageUnlockStates;
    // Within category 3, g1 matches the current brand 3, g2 carries the shared brand 100 and s1
    // belongs to brand 4. f1 has the right brand but category 2. The package shut stands first, so
    // a list of new packages can't pass by taking the first record.
    const std::optional<UnlockData> data = UnlockData::TryParseJson(R"({
        "m_packages": [{"m_assetPackage": "shut"}, {"m_assetPackage": "gift"}],
        "m_BrandID": [{"m_assetBrandName": 3}],
        "m_assets": [{"m_guid": "g1", "m_assetPackage": "gift", "m_assetBrandID": 3, "m_assetCategory": 3},
                     {"m_guid": "f1", "m_assetPackage": "gift", "m_assetBrandID": 3, "m_assetCategory": 2},
                     {"m_guid": "s1", "m_assetPackage": "shut", "m_assetBrandID": 4, "m_assetCategory": 3},
                     {"m_guid": "g2", "m_assetPackage": "gift", "m_assetBrandID": 100, "m_assetCategory": 3}]})");
    ASSERT_TRUE(data);
    Unlockables::Current().PopulateFromJson(*data);
    Quillstep::App::Of("ARSelfieApp").currentBrand = 3;
    // Only gift and g1 get a state. The package shut and the asset s1 stay without one and serve
    // as the locked cases.
    save.SetIsPackageUnlocked("gift", PackageUnlockStates::NEWLY_UNLOCKED);
    save.SetUnlockState("g1", ItemUnlockStates::UNLOCKED_AND_UNUSED);
    auto& icons = engine::MakeAsset<UnlockIconTable>();
    icons.m_keys = {"g1"};
    icons.m_values = {engine::Sprite::Create(*engine::Texture::Create(4, 4))};
    icons.FinishLoading();

    using content::Flow;
    // The actions depend on their order. "fresh" must list gift before "openGift" moves it on, and
    // "before" must read g1 while it is still new, before "useG1" marks it. The two icon flags
    // start at the opposite of their expected values, and "noIcon" binds no slot for the icon, so
    // it can't overwrite the one found for g1.
    engine::Owned<engine::Asset> graph = MakeGraph(
        Flow("Unlocks")
            .Slot("fresh", "texts")
            .Slot("inGift", "texts")
            .Slot("stickers", "texts")
            .Slot("before", "int", -1)
            .Slot("icons", "object")
            .Slot("icon", "object")
            .Slot("found", "bool", false)
            .Slot("foundNone", "bool", true)
            .Action("fresh", "Selfie.GetNewlyUnlockedPackages", {{"saveAs", Flow::Bound("fresh")}})
            .Action("openGift", "Selfie.MarkPackageAsUnlocked", {{"packageName", "gift"}})
            .Action("openShut", "Selfie.MarkPackageAsUnlocked", {{"packageName", "shut"}})
            .Action("inGift", "Selfie.GetAssetsInPackage", {{"packageName", "gift"}, {"saveAs", Flow::Bound("inGift")}})
            .Action("before", "Selfie.GetAssetUnlockState", {{"guid", "g1"}, {"state", Flow::Bound("before")}})
            .Action("useG1", "Selfie.MarkAssetAsUsed", {{"guid", "g1"}})
            .Action("useS1", "Selfie.MarkAssetAsUsed", {{"guid", "s1"}})
            .Action("stickers", "Selfie.GetGuidsForCategory",
                    {{"assetCategory", 3}, {"saveAs", Flow::Bound("stickers")}})
            .Action("icon", "Selfie.GetIconForAsset",
                    {{"table", Flow::Bound("icons")},
                     {"guid", "g1"},
                     {"unlockIcon", Flow::Bound("icon")},
                     {"didFindIcon", Flow::Bound("found")}})
            .Action("noIcon", "Selfie.GetIconForAsset",
                    {{"table", Flow::Bound("icons")}, {"guid", "s1"}, {"didFindIcon", Flow::Bound("foundNone")}}));
    engine::FlowGraphOwner& owner = RunGraph(engine::SceneObject::Create("Runner"), *graph);
    // The icon table is an asset and can't be written into the flow as text, so it goes into its
    // slot once the owner exists and before the step.
    owner.blackboard().Set("icons", engine::Ref<UnlockIconTable>(icons));
    test.Step();

    engine::Blackboard& board = owner.blackboard();
    EXPECT_THAT(board.Get<std::vector<std::string>>("fresh"), ElementsAre("gift"));
    EXPECT_EQ(save.GetIsPackageUnlocked("gift"), PackageUnlockStates::UNLOCKED);
    EXPECT_EQ(save.GetIsPackageUnlocked("shut"), PackageUnlockStates::LOCKED) << "a locked package stays locked";
    // A package lists its assets whatever their brand or category, so f1 and the shared g2 are
    // both here; the sticker list further down drops f1.
    EXPECT_THAT(board.Get<std::vector<std::string>>("inGift"), ElementsAre("g1", "f1", "g2"));
    // The slot keeps the state read before g1 was marked, while the save already holds the later
    // one.
    EXPECT_EQ(board.Get<int>("before"), static_cast<int>(ItemUnlockStates::UNLOCKED_AND_UNUSED));
    EXPECT_EQ(save.GetUnlockState("g1"), ItemUnlockStates::UNLOCKED_AND_USED);
    EXPECT_EQ(save.GetUnlockState("s1"), ItemUnlockStates::LOCKED) << "a locked asset stays locked";
    EXPECT_THAT(board.Get<std::vector<std::string>>("stickers"), ElementsAre("g1", "g2"));
    EXPECT_TRUE(board.Get<bool>("found"));
    EXPECT_TRUE(board.Get<engine::Ref<engine::Sprite>>("icon"));
    EXPECT_FALSE(board.Get<bool>("foundNone"));
}

// Arrays of templates, textures and outfits give the GUIDs and states that the table knows, in their own order; new
// textures come first.
TEST_F(UnlockedContent, ArraysGiveTheGuidsTheTableKnowsAndOutfitsTheUnlockedOnes) {
    using Quillstep::ItemUnlockStates;
    engine::SceneObject& hat = engine::SceneObject::Create("Hat");
    // stray is never entered in the table, so it has no GUID to give.
    engine::SceneObject& stray = engine::SceneObject::Create("Stray");
    const engine::Ref<engine::Texture> used = engine::Texture::Create(2, 2), fresh = engine::Texture::Create(2, 2);
    auto& worn = engine::MakeAsset<Variables::GameState>();
    auto& shut = engine::MakeAsset<Variables::GameState>();
    auto& unknown = engine::MakeAsset<Variables::GameState>();
    auto& table = engine::MakeAsset<Quillstep::GuidTable>();
    // Keys and values match by position, so a new entry needs its place in both arrays. g-hat and
    // g-shut get no state in the save below.
    table.m_keys = {"g-hat", "g-used", "g-fresh", "g-worn", "g-shut"};
    table.m_values = {engine::Ref<engine::Object>(hat), used, fresh, engine::Ref<engine::Object>(worn),
                      engine::Ref<engine::Object>(shut)};
    table.FinishLoading();
    save.SetUnlockState("g-used", ItemUnlockStates::UNLOCKED_AND_USED);
    save.SetUnlockState("g-fresh", ItemUnlockStates::UNLOCKED_AND_UNUSED);
    save.SetUnlockState("g-worn", ItemUnlockStates::UNLOCKED_AND_USED);

    auto& prefabs = engine::MakeAsset<Variables::PrefabArrayVariable>();
    // The object without a GUID comes first, which shows that it is skipped and doesn't end the
    // search or leave an empty entry.
    prefabs.m_currentValue = {stray, hat};
    auto& textures = engine::MakeAsset<Variables::Texture2DArrayVariable>();
    // Used stands before new here, the reverse of the expected result, so the sorting has to do
    // the work.
    textures.m_currentValue = {used, fresh};
    auto& outfits = engine::MakeAsset<Variables::GameStateArrayVariable>();
    // worn is known and unlocked, shut is known but has no state, and unknown isn't in the table.
    // Only the first passes both conditions.
    outfits.m_currentValue = {worn, shut, unknown};

    using content::Flow;
    // The three actions share one lookup table through a single slot, and each writes to a slot of
    // its own, so none affects another's result.
    engine::Owned<engine::Asset> graph = MakeGraph(Flow("Arrays")
                                                       .Slot("table", "object")
                                                       .Slot("prefabs", "object")
                                                       .Slot("textures", "object")
                                                       .Slot("outfits", "object")
                                                       .Slot("prefabGuids", "texts")
                                                       .Slot("textureGuids", "texts")
                                                       .Slot("unlocked", "objects")
                                                       .Action("prefabs", "Selfie.GetGuidsForPrefabs",
                                                               {{"target", Flow::Bound("prefabs")},
                                                                {"lookupTable", Flow::Bound("table")},
                                                                {"saveAs", Flow::Bound("prefabGuids")}})
                                                       .Action("textures", "Selfie.GetGuidsForTextures",
                                                               {{"target", Flow::Bound("textures")},
                                                                {"lookupTable", Flow::Bound("table")},
                                                                {"saveAs", Flow::Bound("textureGuids")}})
                                                       .Action("outfits", "Selfie.GetAllUnlockedOutfits",
                                                               {{"allOutfits", Flow::Bound("outfits")},
                                                                {"lookupTable", Flow::Bound("table")},
                                                                {"unlockedOutfits", Flow::Bound("unlocked")}}));
    engine::FlowGraphOwner& owner = RunGraph(engine::SceneObject::Create("Runner"), *graph);
    engine::Blackboard& board = owner.blackboard();
    // All four slots must hold their assets before the step, because the actions read them only
    // then.
    board.Set("table", engine::Ref<Quillstep::GuidTable>(table));
    board.Set("prefabs", engine::Ref<Variables::PrefabArrayVariable>(prefabs));
    board.Set("textures", engine::Ref<Variables::Texture2DArrayVariable>(textures));
    board.Set("outfits", engine::Ref<Variables::GameStateArrayVariable>(outfits));
    test.Step();

    // hat is listed although it was never unlocked: this command asks only for a GUID, not for a
    // state.
    EXPECT_THAT(board.Get<std::vector<std::string>>("prefabGuids"), ElementsAre("g-hat"));
    EXPECT_THAT(board.Get<std::vector<std::string>>("textureGuids"), ElementsAre("g-fresh", "g-used"));
    // The outfits come back as the objects themselves and not as GUIDs, so the check compares
    // references.
    EXPECT_THAT(board.Get<engine::ObjectList>("unlocked"), ElementsAre(engine::Ref<engine::Object>(worn)));
}

}  // namespace
}  // namespace Selfie
