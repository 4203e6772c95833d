/*
 * Runs the shell's graph tasks inside small flow graphs and checks what they write to the
 * blackboard and do to the app. A helper turns a flow written in code into a loaded graph and
 * gives it to a new owner, which runs it as the engine steps. Slots carry values both ways: a test
 * fills some beforehand, tasks read or write those bound to their parameters, and the test reads
 * the results. Tests that need the container or bundles launch the sample through a rig, while the
 * lookup by guid makes do with a bare engine.
 */
#include <gmock/gmock.h>

#include "container/AssetBundleManagement.h"
#include "container/Platform.h"
#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/appshell/graph/ShellTasks.h"
#include "frameworks/appshell/tests/ShellSample.h"
#include "platform/core/Random.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/Register.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"
#include "testing/rig/Rig.h"
#include "tools/content/Flow.h"

namespace Quillstep {
namespace {

using namespace engine;
using content::Flow;
using OrvantContainer::AppPlatform::Platform;

// The graph names a task by its full type name, which includes the app, so these are the
// ARSelfieApp variants although the sample that runs is Ferrit's.
std::string Task(const char* name) { return "Com.Quillstep.ARSelfieApp." + std::string(name); }

// The graph takes the same way as one from a bundle: its JSON is read, then FinishLoading makes it
// ready. The owner gets it inside the callback, so it has its graph before it starts. Nothing has
// to be checked until the caller steps the engine.
FlowGraphOwner& RunGraph(const Flow& flow) {
    FlowGraph& graph = MakeAsset<FlowGraph>();
    ReadJson(graph, flow.ToJson());
    graph.FinishLoading();
    return SceneObject::Create("Agent").AddComponent<FlowGraphOwner>(
        [&](FlowGraphOwner& owner) { owner.graph = graph; });
}

TEST(ShellGraphTasks, AskTheContainerAndLoadAndUnloadBundles) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    // The error is announced before the graph runs, as the last action passes an id that would
    // lead out of its folder.
    rig.log.ExpectError("Refused the game id \"../escape\"");
    // The actions run from top to bottom. The check sits between loading and unloading: when the
    // bundle is loaded the graph goes on to the unload, otherwise it jumps to "id". The line
    // "unloaded: vlmo_ferrit_playsets" in the log therefore also proves that the load before it
    // worked.
    FlowGraphOwner& owner = RunGraph(
        Flow("Boot")
            .Slot("url", "text")
            .Slot("got", "bool")
            .Slot("brandBundle", "text", "unset")
            .Slot("loaded", "texts", Json::Array({"vlmo_ar_selfie_app_shared"}))
            .Action("url", Task("GetURLFromContainer"),
                    {{"baseURL", Flow::Bound("url")}, {"didGetURL", Flow::Bound("got")}})
            .Action("mode", Task("GetUserMode"))
            .Action("brand", Task("LoadBrand"), {{"brandToLoad", kSharedBrand}})
            .Action("name", Task("GetBrandAssetBundle"),
                    {{"assetBundleName", Flow::Bound("brandBundle")}, {"loadedBundles", Flow::Bound("loaded")}})
            .Action("load", Task("LoadAssetBundle"), {{"assetBundleName", "vlmo_ferrit_playsets"}})
            .Branch("check", Task("IsAssetBundleLoaded"), {{"assetBundleName", "vlmo_ferrit_playsets"}}, "id")
            .Action("unload", Task("UnloadAssetBundle"), {{"assetBundleName", "vlmo_ferrit_playsets"}})
            .Action("id", Task("SetGameID"), {{"ID", "../escape"}}));
    rig.RunFor(1);
    EXPECT_FALSE(owner.IsRunning()) << owner.Dump();

    EXPECT_EQ(owner.blackboard().Get<std::string>("url"), Platform::GameURL());
    EXPECT_TRUE(owner.blackboard().Get<bool>("got"));
    EXPECT_EQ(App::Of("ARSelfieApp").userProfileMode, BrandGroup::SPRIG);  // The host's profile is "kids".
    // The shared brand's bundle is already in the loaded list, so the task has nothing to name. It
    // overwrites "unset" with an empty text and does not leave the slot alone.
    EXPECT_EQ(owner.blackboard().Get<std::string>("brandBundle"), "");
    EXPECT_TRUE(rig.log.Has("unloaded: vlmo_ferrit_playsets"));
    EXPECT_FALSE(OrvantContainer::AssetBundles::AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_playsets"));
    // The refused id changes nothing: the app keeps the id it had.
    EXPECT_EQ(App::Of("ARSelfieApp").GameId(), "vlmo_ar_selfie_app");
}

TEST(ShellGraphTasks, AContainerWithoutAGameUrlGivesNone) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    Platform::StoreGameURL("");
    // Both slots start with the opposite of what is expected, "unset" and true, so the checks fail
    // if the task leaves either one unwritten.
    FlowGraphOwner& owner = RunGraph(Flow("Ask")
                                         .Slot("url", "text", "unset")
                                         .Slot("got", "bool", true)
                                         .Action("url", Task("GetURLFromContainer"),
                                                 {{"baseURL", Flow::Bound("url")}, {"didGetURL", Flow::Bound("got")}}));
    rig.Step();
    EXPECT_EQ(owner.blackboard().Get<std::string>("url"), "");
    EXPECT_FALSE(owner.blackboard().Get<bool>("got"));
}

TEST(ShellGraphTasks, NamesTheBrandBundleUnlessItIsLoadedAlready) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    // The number of the current brand ends the bundle's name, so brand 3 gives
    // "vlmo_ar_selfie_app_3". The upper-case entry in the loaded list does not keep the task from
    // naming it.
    App::Of("ARSelfieApp").currentBrand = 3;
    FlowGraphOwner& owner =
        RunGraph(Flow("Brand")
                     .Slot("bundle", "text")
                     .Slot("loaded", "texts", Json::Array({"VLMO_AR_SELFIE_APP_3"}))
                     .Action("name", Task("GetBrandAssetBundleForUnload"),
                             {{"assetBundleName", Flow::Bound("bundle")}, {"loadedBundles", Flow::Bound("loaded")}}));
    rig.Step();
    EXPECT_EQ(owner.blackboard().Get<std::string>("bundle"), "vlmo_ar_selfie_app_3");
}

TEST(ShellGraphTasks, FindATemplateByItsGuid) {
    // There is no sample to bring in the flow types, so they are registered here next to the
    // shell's.
    rig::TestEngine test{{RegisterFlow, Register}};
    SceneObject& hat = SceneObject::Create("Hat");
    GuidTable& table = MakeAsset<GuidTable>();
    // Keys and values are matched by index. Both lists have to be filled before FinishLoading,
    // which readies the table for lookups.
    table.m_keys = {"g-hat"};
    table.m_values = {Ref<Object>(hat)};
    table.FinishLoading();
    FlowGraphOwner& owner = RunGraph(Flow("Lookup")
                                         .Slot("table", "object")
                                         .Slot("asset", "object")
                                         .Slot("found", "bool")
                                         .Action("find", Task("GetTemplateForGuid"),
                                                 {{"lookupTable", Flow::Bound("table")},
                                                  {"guid", "g-hat"},
                                                  {"asset", Flow::Bound("asset")},
                                                  {"didFindAsset", Flow::Bound("found")}}));
    // An object reference cannot be written into the flow's text, so the table is put on the
    // blackboard by hand, before the step in which the task looks it up.
    owner.blackboard().Set("table", Ref<GuidTable>(table));
    test.Step();
    EXPECT_FALSE(owner.IsRunning()) << owner.Dump();
    EXPECT_EQ(owner.blackboard().Get<Ref<Object>>("asset"), Ref<Object>(hat));
    EXPECT_TRUE(owner.blackboard().Get<bool>("found"));
}

TEST(ShellGraphTasks, BustsCachesWithFourteenDigits) {
    // A fixed seed makes the number the same in each run. The pattern still checks its form alone,
    // so another generator would not break the test as long as fourteen digits come out.
    Random::Seed(3);
    const std::string url = URLCacheBuster::ModifyJsonUrl("https://example.org/Unlockables.json");
    EXPECT_THAT(url, testing::MatchesRegex("https://example\\.org/Unlockables\\.json\\?p=[0-9]{14}"));
    // A number given by the caller is appended as it is: 12 stays "12" and is not padded to
    // fourteen digits.
    EXPECT_EQ(URLCacheBuster::ModifyBundleUrl("a", 12), "a?p=12");
}

}  // namespace
}  // namespace Quillstep
