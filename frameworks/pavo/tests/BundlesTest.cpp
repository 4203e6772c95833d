/*
 * Runs the bundle manager against a rigged application whose server counts requests and can be
 * told to fail for a chosen bundle. A test builds its rig first, since the manager is reached
 * through static calls and works on whatever the running application holds. It then starts loads,
 * steps the rig until they end, and compares the request count and the loaded state with what the
 * references taken so far should give. Faults are set before the load that is to meet them. The
 * last test leaves loading aside and checks how bundle names are put together.
 */
#include "frameworks/pavo/bundles/AssetBundleInitializer.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/tests/AppRig.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "games/kart/BundleNames.h"
#include "games/party/BundleNames.h"
#include "platform/assets/TextAsset.h"

namespace Pavo::test {
namespace {

using engine::TextAsset;
using rig::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using Manager = AssetBundleManager;

/// "forest" and "cave" both need "shared".
struct Levels : AppRig {
    // "shared" is made first because the other two name it in DependsOn, and all three exist
    // before Start().
    explicit Levels(Profile profile = test::QEL()) : AppRig(profile) {
        content::Bundle& shared = game.AddBundle("shared").AddText("rules.txt", "be kind");
        game.AddBundle("forest").DependsOn(shared).AddText("map.txt", "trees").AddScene("Forest").Add("Oak");
        game.AddBundle("cave").DependsOn(shared).AddText("map.txt", "rocks");
        Start();
    }

    // Returns the finished operation, whether it failed or not, so the caller has to look at
    // IsFailed() or error(). Each successful call also takes a reference that one
    // UnloadAssetBundle gives back.
    std::shared_ptr<AssetBundleLoadAssetOperation> Load(const std::string& bundle) {
        const auto load = Manager::LoadAssetAsync<TextAsset>(bundle, "map");
        RunUntil([&] { return load->IsDone(); });
        return load;
    }
};

TEST(PavoBundles, KeepsWhatABundleNeedsUntilItsLastReferenceGoes) {
    Levels rig;
    EXPECT_EQ(rig.Load("forest")->GetAsset<TextAsset>()->text(), "trees");
    // A second load adds a reference but no request, so "forest" now has to be unloaded twice.
    rig.Load("forest");
    EXPECT_EQ(rig.RequestsFor("forest"), 1);

    // Two references become one, so the bundle stays, and with it "shared".
    Manager::UnloadAssetBundle("forest", true);
    EXPECT_TRUE(AssetManager::Load<TextAsset>("forest", "map"));
    EXPECT_TRUE(Manager::IsBundleLoaded("shared"));
    // The last reference goes, and "shared" goes too because no other loaded bundle needs it.
    Manager::UnloadAssetBundle("forest", true);
    EXPECT_FALSE(Manager::IsAssetBundleLoaded("forest"));
    EXPECT_FALSE(Manager::IsAssetBundleLoaded("shared"));

    // Asked for together, both still count.
    Manager::LoadAssetAsync("forest", "Test");
    rig.Load("cave");
    // "forest" gives up its hold on "shared", but "cave" has its own, so the map of "cave" must
    // still load.
    Manager::UnloadAssetBundle("forest", true);
    EXPECT_TRUE(AssetManager::Load<TextAsset>("cave", "map"));
}

TEST(PavoBundles, NeverUnloadsABundleOfTheContainer) {
    Levels rig;
    // This bundle has no "map". A missing asset is no failure: the operation ends without an error
    // and holds a null asset.
    const auto load = rig.Load("pavo_boot");
    EXPECT_FALSE(load->IsFailed());
    EXPECT_FALSE(load->GetAsset<TextAsset>());
    Manager::UnloadAssetBundle("pavo_boot", true);
    EXPECT_TRUE(engine::Bundle::Find("pavo_boot"));
    EXPECT_EQ(rig.RequestsFor("pavo_boot"), 1);
}

TEST(PavoBundles, RetriesThreeTimesWhereTheProfileSaysSo) {
    // The retries come on top of the first request. Three faults are outlived by the fourth
    // request, four faults use up all four requests, and Plinkett gives up after its single one.
    const struct {
        Profile profile;
        int faults, requests;
        bool fails;
    } cases[] = {{test::Zipwick(), 3, 4, false}, {test::QEL(), 4, 4, true}, {test::Plinkett(), 1, 1, true}};
    for (const auto& [profile, faults, requests, fails] : cases) {
        SCOPED_TRACE(profile.name);
        Levels rig(profile);
        rig.log.AllowError("Http error during the request: 500");
        // The server fails this many requests for "cave" and then answers normally.
        rig.server.Break("cave", Fault::ServerError, faults);
        EXPECT_EQ(rig.Load("cave")->IsFailed(), fails);
        EXPECT_EQ(rig.RequestsFor("cave"), requests);
    }
}

TEST(PavoBundles, FailsEveryOperationThatWaitsAndRecoversLater) {
    // A fault of the bundle itself is reported as the HTTP error, while a missing dependency is
    // reported by its name. A truncated file does arrive, and fails only when it is opened as a
    // bundle.
    const struct {
        const char* broken;
        Fault fault;
        const char* error;
    } cases[] = {{"forest", Fault::NotFound, "Http error during the request: 404"},
                 {"shared", Fault::NotFound, "Failed downloading bundle shared"},
                 {"shared", Fault::Truncate, "shared is not a valid asset bundle."}};
    for (const auto& [broken, fault, error] : cases) {
        SCOPED_TRACE(error);
        Levels rig;
        rig.server.Break(broken, fault);
        int errors = 0;
        // Three operations wait for "forest" at once: this one, the scene, and the one inside
        // rig.Load, whose wait drives them all. Each has to end with the error, and the callback
        // has to run exactly once.
        const auto first = Manager::LoadAssetAsync("forest", "Test");
        first->errorCallback = engine::Callback<>::Unowned([&] { ++errors; });
        const auto scene = Manager::LoadLevelAsync("forest", "Forest", true);
        EXPECT_THAT(rig.Load("forest")->error(), HasSubstr(error));
        EXPECT_THAT(scene->error(), HasSubstr(error));
        EXPECT_EQ(errors, 1);

        rig.server.Heal();
        // The earlier failure must not stick. "Oak" can be found only once "shared", "forest" and
        // its scene have all loaded.
        Manager::LoadLevelAsync("forest", "Forest", true);
        rig.RunUntil([] { return static_cast<bool>(engine::SceneObject::Find("Oak")); });
    }
}

TEST(PavoBundles, UnloadingAbortsADownloadAndEndsItsOperations) {
    Levels rig;
    const auto load = Manager::LoadAssetAsync("forest", "Test");
    // No step has run since the load began, so it is still under way. Its operation has to end as
    // failed, or whoever waits for IsDone() would wait for ever.
    Manager::UnloadAssetBundle("forest", true);
    rig.Step(10);
    EXPECT_TRUE(load->IsFailed());
    EXPECT_FALSE(Manager::IsAssetBundleLoaded("forest"));
    EXPECT_FALSE(Manager::IsAssetBundleLoaded("shared"));
}

TEST(PavoBundles, CleanUpAbortsWhatIsUnderWay) {
    Levels rig;
    rig.Load("cave");
    const auto load = Manager::LoadAssetAsync("forest", "Test");
    Manager::CleanUp();
    rig.Step(10);
    // Unlike UnloadAssetBundle, CleanUp leaves a pending operation unfinished, so nothing may wait
    // for it afterwards.
    EXPECT_FALSE(load->IsDone());
    EXPECT_FALSE(Manager::IsAssetBundleLoaded("forest"));
    // The two queries differ for a bundle that was loaded before CleanUp, so one cannot stand in
    // for the other.
    EXPECT_FALSE(Manager::IsBundleLoaded("cave"));
    EXPECT_TRUE(Manager::IsAssetBundleLoaded("cave"));
}

TEST(PavoBundles, AManifestBundleWithoutAManifestFails) {
    Levels rig;
    // "shared" downloads well but holds only a text, so the failure comes from the missing
    // manifest and not from the server.
    const auto load = Manager::Initialize("shared");
    rig.RunUntil([&] { return load->IsDone(); });
    EXPECT_TRUE(load->IsFailed());
}

TEST(PavoBundles, GivesUpOnlyWhenTheLastRetryOfTheManifestHasFailed) {
    // Both runs make 62 requests. With 61 faults the last request succeeds and the game starts;
    // with 62 it fails too and the game never becomes ready.
    for (const int faults : {61, 62}) {
        Levels rig(test::TrvHidden());
        rig.log.AllowError("Failed downloading bundle Android");
        if (faults == 62) rig.log.ExpectError("AssetBundles are not initilized");
        // Unloading makes the initializer ask the server again, and clearing the requests below
        // keeps earlier ones out of the count of 62.
        Manager::UnloadAssetBundle("Android", true);
        rig.server.Break("Android/Android", Fault::NotFound, faults);
        rig.server.ClearRequests();

        int quits = 0, starts = 0;
        engine::Application::QuitRequested().Add(*SApplication::instance(), [&] { ++quits; });
        const engine::Callback<> onReady{*SApplication::instance(), [&] { ++starts; }};
        SApplication::instance()->StartRoutine(
            AssetBundleInitializer::Initialize(rig.server.Url("/pavo/"), false, onReady));
        rig.RunUntil([&] { return quits + starts > 0; }, 60);
        EXPECT_EQ(rig.RequestsFor("Android"), 62);
        EXPECT_EQ(starts, faults == 61 ? 1 : 0);
    }
}

TEST(PavoBundles, NamesBundlesAfterWhatIsBeingPlayed) {
    using Zipwick::BundleKinds::GAME_KART, Zipwick::BundleKinds::TRACK, Zipwick::BundleKinds::UI_KART;
    AppRig rig(test::Zipwick());
    Profile profile = test::Zipwick();
    // GetBundleName takes the part from this function, whereas Fill is handed its own, "moon", and
    // leaves "dunes" unused.
    profile.bundles.names.at(TRACK).part = [] { return "dunes"; };
    profile.game.bundleChoices = [] { return BundleChoices{"Red", {"Blue", "Red"}}; };
    UseProfile(profile);

    EXPECT_EQ(AssetManager::GetBundleName(TRACK), "zpw_gameplay_track_dunes_assets");
    EXPECT_EQ(AssetManager::Fill(TRACK, "moon"), "zpw_gameplay_track_moon_assets");
    EXPECT_EQ(AssetManager::GetBundleName(AssetType::COMMON), "zpw_common_assets");
    EXPECT_EQ(AssetManager::GetBundleName(QEL::BundleKinds::BOARD_SCENE), "") << "a kind that the game does not have";
    EXPECT_EQ(AssetManager::GetCurrentVehicleBundle(GAME_KART), "zpw_gameplay_kart_red");
    // The flag leaves out the current choice, "Red", so of the two only "Blue" remains, in lower
    // case.
    EXPECT_THAT(AssetManager::GetAllVehicleBundles(UI_KART, true), ElementsAre("zpw_kart_blue"));

    // Without a part, a pattern stands as it is.
    UseProfile(test::QEL());
    EXPECT_EQ(AssetManager::GetBundleName(QEL::BundleKinds::GAME_CHARACTERS), "gameplay_ch_{0}_assets");
}

}  // namespace
}  // namespace Pavo::test
