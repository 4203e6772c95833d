#include <gmock/gmock.h>

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/Register.h"
#include "games/selfie/tests/Graphs.h"
#include "games/selfie/unlocks/Unlockables.h"
#include "games/selfie/unlocks/UnlockedContent.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/Register.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<std::string> GuidsOf(const std::vector<UnlockAsset>& assets) {
    std::vector<std::string> guids;
    for (const UnlockAsset& asset : assets) guids.push_back(asset.m_guid);
    return guids;
}

// Packages and brands list only the assets that name them, and only when the file lists them; a repeated GUID is
// listed again, while the lookups keep the first record of every key.
TEST(Unlockables, ListsTheAssetsOfTheListedPackagesAndBrandsAndLooksUpBothTogether) {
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
    EXPECT_THAT(GuidsOf(unlocks.AssetsInPackage("gift")), ElementsAre("a", "a"));
    EXPECT_THAT(GuidsOf(unlocks.AssetsInBrand(AssetBrand::BUBBLE_BAY)), ElementsAre("a", "a"));
    EXPECT_TRUE(unlocks.AssetsInPackage("bare").empty());
    EXPECT_TRUE(unlocks.AssetsInPackage("lost").empty()) << "a package the file does not list";
    EXPECT_TRUE(unlocks.AssetsInBrand(static_cast<AssetBrand>(7)).empty()) << "nor a brand";
    EXPECT_THAT(GuidsOf(unlocks.Assets()), ElementsAre("a", "b"));
    ASSERT_EQ(unlocks.AllCamFilters().size(), 2u);
    EXPECT_EQ(unlocks.AllCamFilters()[0].m_filterBrand, AssetBrand::BUBBLE_BAY);

    const struct {
        const char *guid, *package;
        bool inPackage;
    } memberships[] = {{"a", "gift", true}, {"a", "bare", false}, {"b", "lost", false}, {"z", "gift", false}};
    for (const auto& [guid, package, inPackage] : memberships)
        EXPECT_EQ(unlocks.IsAssetInPackage(guid, package), inPackage) << guid << " in " << package;

    const UnlockAsset* asset = nullptr;
    const UnlockPackage* package = nullptr;
    EXPECT_TRUE(unlocks.GetAssetAndPackage("a", asset, package));
    EXPECT_EQ(package->m_assetPackage, "gift");
    EXPECT_FALSE(unlocks.GetAssetAndPackage("b", asset, package)) << "its package is unknown";
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->m_guid, "b");
    EXPECT_FALSE(package);
    EXPECT_FALSE(unlocks.GetAssetAndPackage("z", asset, package));
    EXPECT_FALSE(asset);
}

struct UnlockedContent : testing::Test {
    rig::TestEngine test{{engine::RegisterFlow, Register}};
    Quillstep::ARSaveData& save = Quillstep::ARSaveUtility::Save();
};

TEST_F(UnlockedContent, NewGuidsComeFirstAndAnUnseenOneIsRecordedAsLocked) {
    using Quillstep::ItemUnlockStates;
    save.SetUnlockState("a", ItemUnlockStates::UNLOCKED_AND_USED);
    save.SetUnlockState("b", ItemUnlockStates::UNLOCKED_AND_UNUSED);
    save.SetUnlockState("d", ItemUnlockStates::UNLOCKED_AND_UNUSED);

    engine::Owned<engine::Asset> graph =
        MakeGraph(content::Flow("Sort")
                      .Slot("guids", "texts", engine::Json::Array())
                      .Action("sort", "Selfie.SortGuidsByUnlockStatus", {{"guids", {{"slot", "guids"}}}}));
    engine::FlowGraphOwner& owner = RunGraph(engine::SceneObject::Create("Runner"), *graph);
    owner.blackboard().Set("guids", std::vector<std::string>{"a", "b", "c", "d"});
    test.Step();

    const auto sorted = owner.blackboard().Get<std::vector<std::string>>("guids");
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_THAT(std::vector(sorted.begin(), sorted.begin() + 2), UnorderedElementsAre("b", "d"));
    EXPECT_THAT(std::vector(sorted.begin() + 2, sorted.end()), UnorderedElementsAre("a", "c"));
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

    const struct {
        engine::SceneObject* prefab;
        bool unlocked;
    } cases[] = {{&hat, true}, {&bow, false}, {&cape, false}};
    for (const auto& [prefab, unlocked] : cases) {
        auto& flag = engine::MakeAsset<Variables::BoolVariable>();
        flag.SetValue(!unlocked);
        engine::SceneObject::Create("Flag").AddComponent<SetBoolIfPrefabUnlocked>([&](SetBoolIfPrefabUnlocked& made) {
            made.m_isPrefabUnlocked.m_variable = flag;
            made.m_prefab.m_constantValue = *prefab;
            made.m_lookupTable = table;
        });
        EXPECT_EQ(flag.Value(), unlocked) << prefab->name();
    }
    EXPECT_EQ(save.GetUnlockState("g-bow"), ItemUnlockStates::LOCKED);

    Quillstep::App::Of("ARSelfieApp").currentBrand = 5;
    for (const int brand : {5, 6}) {
        engine::SceneObject& shown = engine::SceneObject::Create("ForBrand");
        shown.AddComponent<ShowForBrand>([&](ShowForBrand& made) { made.m_brand = static_cast<AssetBrand>(brand); });
        EXPECT_EQ(shown.activeSelf(), brand == 5) << brand;
    }
}

}  // namespace
}  // namespace Selfie
