// A brand's unlock status, given to its assets' unlock states in the save.
#include <gtest/gtest.h>

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/Register.h"
#include "games/selfie/unlocks/UnlockTasks.h"
#include "platform/flow/FlowGraph.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/Register.h"
#include "platform/render/Register.h"
#include "platform/scene/SceneReader.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Flow.h"

namespace Selfie {
namespace {

using engine::Json;
using Quillstep::ItemUnlockStates;

// Loads a small unlock table and runs flow graphs against it, so the tasks are tested through the
// graph and their effect is read from the save. The engine is declared first because the save and
// the scene objects need it.
struct UnlockTasks : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterFlow, Register}};
    Quillstep::ARSaveData& save = Quillstep::ARSaveUtility::Save();
    // Holds the graph that the agent runs, so it must outlive the run. A second run in the same
    // test replaces the first graph.
    engine::Owned<engine::Asset> graph;

    /// Two brands' assets and some for every brand, in two packages.
    UnlockTasks() {
        UnlockData data;
        const auto asset = [](std::string guid, AssetBrand brand, AssetCategory category, std::string package) {
            return UnlockAsset{.m_guid = std::move(guid),
                               .m_assetPackage = std::move(package),
                               .m_assetBrandID = brand,
                               .m_assetCategory = category};
        };
        // The unlocked brand has three stickers and frames spread over two packages, so a test can
        // leave one used, mark one and leave one untouched. The locked brand has a single asset.
        data.m_assets = {asset("s-shared", AssetBrand::SHARED, AssetCategory::STICKERS, "base"),
                         asset("s-pixie", AssetBrand::PIXIE_PARADE, AssetCategory::STICKERS, "base"),
                         asset("f-pixie", AssetBrand::PIXIE_PARADE, AssetCategory::FRAMES, "spring"),
                         asset("s-raccoon", AssetBrand::ROCKET_RACCOONS, AssetCategory::STICKERS, "spring"),
                         asset("s-pixie-2", AssetBrand::PIXIE_PARADE, AssetCategory::STICKERS, "spring")};
        data.m_packages = {{.m_assetPackage = "base"}, {.m_assetPackage = "spring"}, {.m_assetPackage = "summer"}};
        // The shared brand has no entry here, so no status reaches its asset, and the test expects
        // that one to stay locked.
        data.m_BrandID = {
            {.m_brandUnlockStatus = UnlockStatus::UNLOCKED, .m_assetBrandName = AssetBrand::PIXIE_PARADE},
            {.m_brandUnlockStatus = UnlockStatus::LOCKED, .m_assetBrandName = AssetBrand::ROCKET_RACCOONS}};
        Unlockables::Current().PopulateFromJson(data);
        Quillstep::App::Of("ARSelfieApp").currentBrand = static_cast<int>(AssetBrand::PIXIE_PARADE);
    }

    // Adds the type that the asset is created by, reads the flow into it and gives it to a new
    // agent. The cast to a reference throws if another kind of asset was made. The two steps let
    // the actions run before the caller checks the save or the blackboard.
    engine::FlowGraphOwner& Run(const content::Flow& flow) {
        const Json file = Json{{"type", "FlowGraph"}}.Merge(flow.ToJson());
        graph = engine::CreateAssetFor(file);
        engine::ReadAsset(*graph, file, {"graph.asset", nullptr});
        auto& made = dynamic_cast<engine::FlowGraph&>(*graph);
        auto& owner = engine::SceneObject::Create("Agent").AddComponent<engine::FlowGraphOwner>(
            [&](engine::FlowGraphOwner& o) { o.graph = made; });
        test.Step(2);
        return owner;
    }
};

// A brand's status reaches its assets: a locked brand locks even used ones, an unlocked one offers its locked ones as
// new and keeps the rest; marking an asset used leaves a locked one locked.
TEST_F(UnlockTasks, ABrandsStatusReachesItsAssetsAndOnlyAnOfferedAssetCanBeUsed) {
    // Both assets start as used but belong to brands of opposite status: copying must lock the
    // raccoon one again and leave the frame as it is.
    save.SetUnlockState("s-raccoon", ItemUnlockStates::UNLOCKED_AND_USED);
    save.SetUnlockState("f-pixie", ItemUnlockStates::UNLOCKED_AND_USED);
    // The copy has to come first, since it is what offers s-pixie and locks s-raccoon. Marking
    // then turns the first into used and has no effect on the second, while s-pixie-2 is not
    // marked and stays unused.
    Run(content::Flow("Copy")
            .Action("copy", "Selfie.CopyUnlockDataToSave")
            .Action("used", "Selfie.MarkAssetAsUsed", {{"guid", "s-pixie"}})
            .Action("locked", "Selfie.MarkAssetAsUsed", {{"guid", "s-raccoon"}}));
    const struct {
        const char* guid;
        ItemUnlockStates state;
    } cases[] = {{"s-raccoon", ItemUnlockStates::LOCKED},
                 {"f-pixie", ItemUnlockStates::UNLOCKED_AND_USED},
                 {"s-pixie", ItemUnlockStates::UNLOCKED_AND_USED},
                 {"s-pixie-2", ItemUnlockStates::UNLOCKED_AND_UNUSED},
                 {"s-shared", ItemUnlockStates::LOCKED}};
    for (const auto& [guid, state] : cases) EXPECT_EQ(save.GetUnlockState(guid), state) << guid;

    // The slot starts at -1, so the state compared below must have been written by the task
    // through the bound name.
    engine::FlowGraphOwner& owner = Run(content::Flow("State")
                                            .Slot("state", "int", -1)
                                            .Action("get", "Selfie.GetAssetUnlockState",
                                                    {{"guid", "s-pixie-2"}, {"state", content::Flow::Bound("state")}}));
    EXPECT_EQ(owner.blackboard().Get<int>("state"), static_cast<int>(ItemUnlockStates::UNLOCKED_AND_UNUSED));
}

}  // namespace
}  // namespace Selfie
