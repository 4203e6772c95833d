/*
 * Loads content through the framework at three levels: groups asked of the rig's loader directly,
 * loader screens, and the loaders that retry, rest and hand over. Content is added to the rig
 * before it starts, and a server fault or an expected error is set up before the step that meets
 * it. Start-up counts as one completion at the router, so the first load of a test is over at two.
 * Where timing matters, a loader is updated 16 ms at a time and the number of updates is checked.
 */
#include <algorithm>
#include <fstream>

#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/loading/GroupsLoader.h"
#include "frameworks/pavo/loading/RetryingLoader.h"
#include "frameworks/pavo/loading/SLoaderScreen.h"
#include "frameworks/pavo/loading/StagedLoader.h"
#include "frameworks/pavo/tests/AppRig.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "platform/net/Network.h"

namespace Pavo::test {
namespace {

using engine::Json;

/// The group "zoo": a clip file with one page, and a table.
void AddZoo(AppRig& rig, content::Bundle& bundle) {
    // The bundle passed in decides what a test can do: in the init bundle the files come with
    // start-up, while in a bundle of their own they are requested from the server later and can be
    // made to fail there. Tests look for the clip "lion" and the table "prices" to see whether the
    // group is in.
    sample::ClipFile animals("animals", rig.sample.screens.profile().display);
    animals.Still("lion", content::Disc(16, content::kOrange));
    rig.sample.Group("zoo", bundle).AddClips(animals).AddJson("prices", {{"child", 2}});
}

TEST(PavoLoading, LoadsAndUnloadsAGroupWithItsPages) {
    for (const Profile& profile : EveryProfile()) {
        SCOPED_TRACE(profile.name);
        AppRig rig(profile);
        AddZoo(rig, rig.sample.initBundle());
        rig.Start();
        EXPECT_FALSE(rig.loader().CheckBundlesLoaded({"zoo"}));

        // A group named twice in one request is one load and gives one completion, the second
        // after that of start-up.
        rig.loader().LoadAssets({"zoo", "zoo"});
        rig.RunUntilLoaded();
        EXPECT_EQ(rig.router().completions, 2);
        EXPECT_TRUE(rig.loader().CheckFilesLoaded("zoo"));
        EXPECT_TRUE(SApplication::ExistsAnimation("lion"));

        rig.loader().Unload({"zoo"});
        // Unloading takes several steps: after two it is still under way, and the third ends it.
        // It reports to the router as a load does, which makes the third completion.
        rig.Step(2);
        EXPECT_EQ(rig.loader().state(), SFileLoader::STATE_UNLOADING);
        rig.Step();
        EXPECT_EQ(rig.router().completions, 3);
        EXPECT_FALSE(rig.loader().CheckFilesLoaded("zoo"));
        // Whether a clip is still known after its group is unloaded depends on the profile's
        // manifest. The parsed table stays in either case.
        EXPECT_EQ(SApplication::ExistsAnimation("lion"), profile.loader.hasFlatManifest);
        EXPECT_EQ(SApplication::GetJSONData("prices")["child"], Json(2));

        rig.loader().LoadAssets({"zoo"});
        rig.RunUntilLoaded();
        EXPECT_TRUE(SApplication::ExistsAnimation("lion"));
    }
}

TEST(PavoLoading, ADataTableThatDoesNotParseIsReportedWithItsFileAndPlace) {
    for (const Profile& profile : EveryProfile()) {
        SCOPED_TRACE(profile.name);
        AppRig rig(profile);
        content::Bundle& bundle = rig.sample.initBundle();
        bundle.AddText("prices.json", "{\"child\": 2,\n  oops}");
        rig.sample.Group("zoo", bundle).List("prices", "text", "json");
        rig.log.ExpectError("Error parsing JSON file: ");
        rig.log.ExpectError("prices: parse error at line 2, column 3");
        rig.log.AllowError("JSON id [prices] was not found");
        rig.Start();
        rig.loader().LoadAssets({"zoo"});
        // A table that does not parse does not hold up the load: it still completes, and the table
        // reads as null.
        rig.RunUntilLoaded();
        EXPECT_TRUE(SApplication::GetJSONData("prices").IsNull());
    }
}

TEST(PavoLoading, ReportsProgressFileByFile) {
    const struct {
        Profile profile;
        std::vector<float> steps;
    } cases[] = {{test::QEL(), {0, 1 / 2.f, 2 / 3.f}}, {test::TrvHidden(), {0.15f, 0.3f, 1}}};
    for (const auto& [profile, steps] : cases) {
        AppRig rig(profile);
        AddZoo(rig, rig.sample.initBundle());
        rig.Start();
        rig.loader().LoadAssets({"zoo"});
        std::vector<float> seen;
        rig.RunUntil([&] {
            const float progress = rig.loader().GetFactorProgress();
            // A value is kept when it differs from the last one seen, so the number of steps that
            // a value lasts does not matter, but a value skipped, added or out of order fails the
            // comparison.
            if (seen.empty() || seen.back() != progress) seen.push_back(progress);
            return rig.router().completions == 2;
        });
        EXPECT_THAT(seen, testing::Pointwise(testing::FloatEq(), steps));
    }
}

TEST(PavoLoading, AFailedFileIsReportedAndFetchedAgain) {
    AppRig rig(test::QEL());
    AddZoo(rig, rig.game.AddBundle("zoo_assets"));
    rig.Start();
    // Broken after the start, so that start-up goes through and the one completion counted below
    // is its own. A load that fails adds none.
    rig.server.Break("zoo_assets", rig::Fault::NotFound);
    rig.log.ExpectError("SApplication::OnAssetsLoadError(): ");
    rig.log.ExpectError("Could not load resource: [Failed downloading bundle zoo_assets");
    rig.loader().LoadAssets({"zoo"});
    rig.RunUntilLoaderIs(SFileLoader::STATE_ERROR);
    EXPECT_EQ(rig.router().completions, 1);

    rig.server.Heal();
    // The same request is made straight from the error state, with no unload or reset between.
    rig.loader().LoadAssets({"zoo"});
    rig.RunUntilLoaded();
    EXPECT_TRUE(SApplication::ExistsAnimation("lion"));

    rig.loader().Unload({"zoo"});
    rig.RunUntilLoaded();
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleLoaded("zoo_assets"));
}

TEST(PavoLoading, ARequestThatReplacesAnotherStillGetsAllItsFiles) {
    AppRig rig(test::Zipwick());
    AddZoo(rig, rig.sample.initBundle());
    rig.Start();
    rig.loader().LoadAssets({"zoo"});
    // Waits until the first request is partly done, so that the second one arrives in the middle
    // of it. What the first has already begun must not be lost to the second.
    rig.RunUntil([&] { return rig.loader().GetFactorProgress() > 0; });
    rig.loader().LoadAssets({"zoo"});
    rig.RunUntilLoaded();
    EXPECT_TRUE(SApplication::ExistsAnimation("lion"));
    EXPECT_EQ(SApplication::GetJSONData("prices")["child"], Json(2));
}

TEST(PavoLoading, BadContentGivesAnErrorAndNoHang) {
    AppRig rig(test::Zipwick());
    // "odd" lists a type that the loader does not know. "torn" lists known types with bad content:
    // a clip file whose animations are a number, and a texture for which no file is added.
    rig.sample.Group("odd").List("movie", "video", "mp4");
    rig.sample.Group("torn")
        .AddJson("torn_clips", {{"meta", Json::Object()}, {"animations", Json::Array({7})}})
        .List("absent", "texture", "png");
    rig.Start();
    rig.log.AllowError("SLoaderManager::");

    rig.log.ExpectError("File [Config/urls.json] does not contain 'nothing'.");
    rig.loader().LoadAssets({"nothing"});
    // An unknown group fails inside the call itself, so the state is read without a step. The
    // unknown type below is found later, while the loader runs.
    EXPECT_EQ(rig.loader().state(), SFileLoader::STATE_ERROR);

    rig.log.ExpectError("Specified type [video] not found.");
    rig.loader().LoadAssets({"odd"});
    rig.RunUntilLoaderIs(SFileLoader::STATE_ERROR);
    EXPECT_THAT(rig.loader().errorMessage, testing::HasSubstr("could not find resource [movie]."));

    rig.log.ExpectError("torn_clips");
    rig.loader().LoadAssets({"torn"});
    // Bad content of a known type is logged but does not stop the load. The two completions are
    // start-up and this group, as neither of the failed requests gave one.
    rig.RunUntilLoaded();
    EXPECT_EQ(rig.router().completions, 2);
    EXPECT_FALSE(rig.loader().GetTextureData("absent"));
}

TEST(PavoLoading, AMissingInitBundleStopsTheLoaderInEveryProfile) {
    for (const Profile& profile : EveryProfile()) {
        SCOPED_TRACE(profile.name);
        AppRig rig(profile);
        // This has to come before Boot, since the bundle is asked for during start-up. Each
        // profile words the error with its own prefix.
        rig.server.Break("init_assets", rig::Fault::NotFound);
        rig.log.ExpectError(profile.app.loadErrorPrefix);
        rig.log.AllowError("Failed downloading bundle");
        rig.Boot();
        rig.RunUntilLoaderIs(SFileLoader::STATE_ERROR);
    }
}

TEST(PavoLoading, TheSandboxReadsSettingsFromTheAppsOwnFiles) {
    AppRig rig(test::QEL());
    rig.Start();
    SApplication::instance()->isSandbox = true;
    std::filesystem::create_directories(rig.streamingAssetsFolder() + "/Config");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before a loader reads it.
    std::ofstream(rig.streamingAssetsFolder() + "/Config/speed.json") << "fast";

    // An empty text marks a row that must end in an error. The last path leads to the file that
    // the first one reads, yet it is refused for its "..".
    const std::pair<const char*, const char*> cases[] = {
        {"Config/speed", "fast"}, {"Config/missing", ""}, {"Config/../Config/speed", ""}};
    for (const auto& [path, text] : cases) {
        SFileLoader file({"id", path, "json", FILE_TYPE_TEXT, "init_assets"});
        file.Load();
        // The comma runs Update first and then gives the state as the answer, so the file moves on
        // each time the condition is asked.
        rig.RunUntil([&] { return file.Update(), file.state() != SFileLoader::STATE_LOADING; });
        EXPECT_EQ(file.GetTextData(), text);
        EXPECT_EQ(file.state() == SFileLoader::STATE_ERROR, *text == 0) << path;
    }
}

TEST(PavoLoading, ALoaderScreenShowsProgressAndMovesOnEvenWithNothingToLoad) {
    struct Loading final : SLoaderScreen {
        Loading() : SLoaderScreen("loader", "next", {"zoo"}) {}
        void OnAssetsLoadComplete() override { isOver = true; }
        bool isOver = false;
    };
    AppRig rig(test::Plinkett());
    AddZoo(rig, rig.sample.initBundle());
    rig.sample.screens.AddLoader("loader");
    rig.Start();

    const engine::Owned<Loading> first = MakeScreen<Loading>();
    first->Update(1);
    EXPECT_EQ(first->GetControl("mcGuiBar")->canvas()->scaleX(), 0.5f);
    EXPECT_FALSE(first->isOver);
    rig.RunUntilLoaded();

    // The group is in by now, so this screen has nothing to wait for. It must still be told of the
    // completion, and within its first update, or it would stay up for good.
    const engine::Owned<Loading> second = MakeScreen<Loading>();
    second->Update(1);
    EXPECT_TRUE(second->isOver);
}

/// A loader whose loading fails, or ends, when the test says.
struct Flaky final : RetryingLoader {
    // Kind::Groups makes the pacing's afterGroups the rest that applies. Retry leaves `failing` as
    // it is, so each new try fails too until the test clears it or the loader gives up.
    explicit Flaky(std::string clip) : RetryingLoader(std::move(clip), "next", Kind::Groups) {}
    bool WatchLoading() override { return loaded; }
    bool HasFailed() const override { return failing; }
    void Retry() override { ++retried; }
    void GiveUp() override { gaveUp = true; }
    void Leave() override { left = true; }

    bool failing = false;
    bool loaded = false;
    int retried = 0;
    bool gaveUp = false;
    bool left = false;
};

TEST(PavoLoading, ALoaderTriesAgainAsItsGameSaysThenGivesUp) {
    const struct {
        LoaderPacing pacing;
        int stepsToTheFirstRetry;  // Of 16 ms, from the failure.
    } cases[] = {{{.retries = 2, .retryDelayMs = 100}, 8}, {{.retries = 1}, 1}, {{.retries = 0}, 0}};
    // With a delay of 100 ms the first update sees the failure and seven more make 112 ms, so the
    // retry comes at step 8. Without a delay it comes in the step that sees the failure, and with
    // no retries the loop below does not run.
    for (const auto& [pacing, stepsToTheFirstRetry] : cases) {
        Profile profile = test::QEL();
        profile.loader.pacing = pacing;
        AppRig rig(profile);
        rig.sample.screens.AddLoader("loader");
        rig.Start();
        const engine::Owned<Flaky> loader = MakeScreen<Flaky>("loader");
        loader->failing = true;
        for (int step = 1; step <= stepsToTheFirstRetry; ++step) {
            loader->Update(16);
            EXPECT_EQ(loader->retried, step == stepsToTheFirstRetry ? 1 : 0) << pacing.retries << " step " << step;
        }
        // The limit ends the test with a failed check, not a hang, if the loader does not give up.
        for (int step = 0; step < 50 && !loader->gaveUp; ++step) loader->Update(16);
        EXPECT_TRUE(loader->gaveUp) << pacing.retries;
        EXPECT_EQ(loader->retried, pacing.retries);
        EXPECT_EQ(loader->phase(), RetryingLoader::Phase::GivenUp);
        loader->Update(16);
        EXPECT_EQ(loader->retried, pacing.retries) << "a loader that has given up stays";
    }
}

TEST(PavoLoading, ALoaderRestsAtTheEndOnlyAsLongAsItsGameSays) {
    const struct {
        std::string clip;
        LoaderPacing::Rest rest;
        int steps;  // From the step that sees the loading end to the one that leaves.
    } cases[] = {{"loader", {3}, 5}, {"", {3}, 5}, {"loader", {3, true}, 5}, {"", {3, true}, 3}, {"loader", {0}, 3}};
    // A rest of 3 frames takes 5 steps and a rest of 0 still takes 3. The flag beside the frames
    // drops the rest for a loader without a clip: the same 3 frames then take 3 steps, while a
    // loader with a clip keeps all 5.
    for (const auto& [clip, rest, steps] : cases) {
        Profile profile = test::QEL();
        profile.screens.blankHasClip = false;  // A loader without a clip name has no clip.
        profile.loader.pacing.afterGroups = rest;
        AppRig rig(profile);
        rig.sample.screens.AddLoader("loader");
        rig.Start();
        const engine::Owned<Flaky> loader = MakeScreen<Flaky>(clip);
        // One update before the end of loading, so that the count starts at the step that sees
        // `loaded` change.
        loader->Update(16);
        loader->loaded = true;
        int taken = 0;
        while (!loader->left && taken < 10) {
            loader->Update(16);
            ++taken;
        }
        EXPECT_EQ(taken, steps) << "'" << clip << "' rests " << rest.frames;
        // Flaky's Leave just sets a flag, so the phase stops here and does not reach Left as it
        // does for the loaders further down.
        EXPECT_EQ(loader->phase(), RetryingLoader::Phase::HandedOver);
    }
}

// Each game's own row gives the loaders that run under it the retries, waits and rests that the game plays with.
TEST(PavoLoading, EachGamesRowPacesItsLoaders) {
    const struct {
        Profile profile;
        int retries;
        int stepsToTheFirstRetry;  // Of 16 ms, from the failure.
        int restSteps;             // From the step that sees the loading end to the one that leaves, with a clip.
    } cases[] = {{test::QEL(), 3, 1, 12},
                 {test::TrvHidden(), 0, 0, 12},
                 {test::Plinkett(), 3, 64, 22},
                 {test::Zipwick(), 0, 0, 12},
                 {test::Kz9Tower(), 0, 0, 32}};
    for (const auto& [profile, retries, stepsToTheFirstRetry, restSteps] : cases) {
        SCOPED_TRACE(profile.name);
        AppRig rig(profile);
        rig.sample.screens.AddLoader("loader");
        rig.Start();
        const engine::Owned<Flaky> failing = MakeScreen<Flaky>("loader");
        failing->failing = true;
        int steps = 0;
        // Ends at the first retry or at giving up, whichever comes first. A game without retries
        // gives up, and its steps are then counted as 0.
        while (failing->retried == 0 && !failing->gaveUp && steps < 100) {
            failing->Update(16);
            ++steps;
        }
        EXPECT_EQ(failing->retried == 0 ? 0 : steps, stepsToTheFirstRetry);
        // The longest row needs about 3 times 64 steps, well within the 500.
        for (int step = 0; step < 500 && !failing->gaveUp; ++step) failing->Update(16);
        EXPECT_EQ(failing->retried, retries);

        const engine::Owned<Flaky> resting = MakeScreen<Flaky>("loader");
        resting->loaded = true;
        int taken = 0;
        while (!resting->left && taken < 50) {
            resting->Update(16);
            ++taken;
        }
        EXPECT_EQ(taken, restSteps);
    }
}

/// Loaders of the group "zoo", as the games write them: alone, beside the bundle "extra_assets", or after it.
struct Zoo final : GroupsLoader {
    Zoo() : GroupsLoader("loader", "next", {"zoo"}) {}
};
// With `alongside` the group is requested together with the bundle, otherwise once the bundle is
// in. groupsCanFail lets a failed group lead to a retry or to giving up here too.
struct ZooWithABundle final : StagedLoader {
    explicit ZooWithABundle(bool alongside)
        : StagedLoader("loader", "next", {{"extra_assets"}}, {"zoo"},
                       {.groupsAlongside = alongside, .waitsForUrls = false, .groupsCanFail = true}) {}
    void SetPercentLoaded(float) override {}
};

TEST(PavoLoading, AGroupThatFailsIsAskedForAgainAsTheGameSaysThenGivenUp) {
    enum class Way { Alone, Beside, After };
    const struct {
        Way way;
        int retries, failures;
        bool loads;
    } cases[] = {{Way::Alone, 3, 2, true},  {Way::Alone, 1, 2, false},  {Way::Alone, 0, 1, false},
                 {Way::Beside, 3, 3, true}, {Way::Beside, 2, 3, false}, {Way::After, 1, 1, true},
                 {Way::After, 1, 4, false}};
    // `failures` is how many requests the server turns down before it answers. The group loads
    // when the retries are at least as many: 3 retries against 3 failures make 4 requests and 3
    // log lines, while 2 against 3 stop after 3 requests and 2 lines.
    for (const auto& [way, retries, failures, loads] : cases) {
        SCOPED_TRACE(fmt::format("way {}, {} retries, {} failures", static_cast<int>(way), retries, failures));
        Profile profile = test::QEL();
        profile.loader.pacing = {.retries = retries, .retryDelayMs = 100};
        profile.bundles.maxWebRetries = 0;  // One request a try.
        AppRig rig(profile);
        AddZoo(rig, rig.game.AddBundle("zoo_assets"));
        rig.game.AddBundle("extra_assets");
        rig.sample.screens.AddLoader("loader");
        rig.Start();
        rig.log.AllowError("");
        rig.server.Break("zoo_assets", rig::Fault::NotFound, failures);

        // The two branches make different types, so one is converted to the common base by name to
        // give the expression a single type.
        const engine::Owned<RetryingLoader> loader = way == Way::Alone
                                                         ? engine::Owned<RetryingLoader>(MakeScreen<Zoo>())
                                                         : MakeScreen<ZooWithABundle>(way == Way::Beside);
        rig.RunUntil([&] {
            loader->Update(16);
            return loader->phase() == RetryingLoader::Phase::GivenUp || loader->phase() == RetryingLoader::Phase::Left;
        });
        EXPECT_EQ(loader->phase() == RetryingLoader::Phase::Left, loads);
        EXPECT_EQ(rig.loader().CheckFilesLoaded("zoo"), loads);
        const int asked = loads ? failures + 1 : retries + 1;
        EXPECT_EQ(rig.RequestsFor("zoo_assets"), asked);
        EXPECT_EQ(rig.log.Count("Loading failed. Trying again."), asked - 1);
    }
}

// A groups loader passes the urls manifest, the groups and what comes after them in one step when all are in, or, as
// a game's pacing may say, spends a step on each: two more before its rest.
TEST(PavoLoading, AGroupsLoaderSpendsAStepOnEachStageWhereItsGameSays) {
    for (const auto [stepsEachStage, steps] : {std::pair{false, 12}, {true, 14}}) {
        SCOPED_TRACE(stepsEachStage ? "a step each" : "at once");
        Profile profile = test::Zipwick();
        profile.loader.pacing = {.afterGroups = {10}, .stepsEachStage = stepsEachStage};
        AppRig rig(profile);
        AddZoo(rig, rig.sample.initBundle());
        rig.sample.screens.AddLoader("loader");
        rig.Start();
        // The group is loaded beforehand, so that the steps counted below are those of the stages
        // and the rest, with no waiting for files among them.
        rig.loader().LoadAssets({"zoo"});
        rig.RunUntilLoaded();

        const engine::Owned<Zoo> loader = MakeScreen<Zoo>();
        int taken = 0;
        while (loader->phase() != RetryingLoader::Phase::Left && taken < 50) {
            loader->Update(16);
            ++taken;
        }
        // The rest of 10 frames takes 12 steps, and the two stages with a step of their own make
        // it 14.
        EXPECT_EQ(taken, steps);
    }
}

/// A staged loader of the bundle "extra_assets" and the group "zoo", which writes down what it shows.
struct Staged final : StagedLoader {
    explicit Staged(Stages stages, std::vector<BundleLoadItem> items = {{"extra_assets"}})
        : StagedLoader("loader", "next", std::move(items), {"zoo"}, stages) {}
    // Keeps each value shown, in order, so that a test can check that the progress does not run
    // backwards.
    void SetPercentLoaded(float percent) override { percents.push_back(percent); }
    void Leave() override { left = true; }

    std::vector<float> percents;
    bool left = false;
    using StagedLoader::FirstFailure;
    using StagedLoader::LoadingGroups;
};

// A game whose first bundle holds the "zoo" group, with a second bundle and a loader screen, started.
void StartWithAZooToLoad(AppRig& rig) {
    // This starts the rig, so a test that needs a further bundle has to add it before the call.
    AddZoo(rig, rig.sample.initBundle());
    rig.game.AddBundle("extra_assets");
    rig.sample.screens.AddLoader("loader");
    rig.Start();
}

TEST(PavoLoading, AStagedLoaderAsksForItsGroupsAfterItsBundlesOrBesideThem) {
    for (const bool alongside : {false, true}) {
        SCOPED_TRACE(alongside ? "beside" : "after");
        AppRig rig(test::Zipwick());
        StartWithAZooToLoad(rig);

        const engine::Owned<Staged> loader =
            MakeScreen<Staged>(StagedLoader::Stages{.groupsAlongside = alongside, .waitsForUrls = false});
        // Read before the first update: a loader with its groups alongside has asked for them by
        // the time the screen is made.
        EXPECT_EQ(rig.loader().isLoadingFiles(), alongside);
        rig.RunUntil([&] { return loader->Update(16), loader->left; });
        EXPECT_TRUE(rig.loader().CheckFilesLoaded("zoo"));
        EXPECT_TRUE(std::ranges::is_sorted(loader->percents));
        EXPECT_GE(loader->percents.back(), 70);
    }
}

TEST(PavoLoading, AStagedLoaderMayEndOnlyOnTheRoutersWord) {
    AppRig rig(test::Zipwick());
    StartWithAZooToLoad(rig);

    const engine::Owned<Staged> loader =
        MakeScreen<Staged>(StagedLoader::Stages{.waitsForUrls = false, .endsOnCompletion = true});
    // Waits for both conditions, since the files alone do not show that the loader itself has come
    // to its groups.
    rig.RunUntil([&] { return loader->Update(16), loader->LoadingGroups() && rig.loader().CheckFilesLoaded("zoo"); });
    for (int step = 0; step < 100; ++step) {  // Longer than any rest.
        rig.Step();
        loader->Update(16);
    }
    EXPECT_FALSE(loader->left);
    // Called by hand in the router's place. With endsOnCompletion, the loaded files alone have not
    // let the loader leave.
    loader->OnAssetsLoadComplete();
    rig.RunUntil([&] { return loader->Update(16), loader->left; });
}

// A bundle that fails while another still loads is tried again at once, or, where the game's loader says so, only
// once the other has ended.
TEST(PavoLoading, ABundleThatFailsMayWaitForTheOthersBeforeItIsTriedAgain) {
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "waits for the others" : "tried again at once");
        Profile profile = test::Zipwick();
        profile.loader.pacing = {.retries = 1, .retryDelayMs = 100};
        profile.bundles.maxWebRetries = 0;  // One request a try.
        AppRig rig(profile);
        rig.game.AddBundle("slow_assets");
        StartWithAZooToLoad(rig);
        rig.log.AllowError("could not load 'extra_assets'");
        rig.server.Break("extra_assets", rig::Fault::NotFound, 1);
        engine::Network& network = engine::Use<engine::Network>();
        // Keeps the second bundle on its way until Release, so the first one is sure to fail while
        // another is still loading.
        network.Hold("slow_assets");

        const engine::Owned<Staged> loader =
            MakeScreen<Staged>(StagedLoader::Stages{.waitsForUrls = false, .failsOnceAllHaveEnded = waits},
                               std::vector<BundleLoadItem>{{"extra_assets"}, {"slow_assets"}});
        rig.RunUntil([&] { return loader->Update(16), loader->FirstFailure() != nullptr; });
        // 30 steps of 16 ms are 480 ms, against a retry delay of 100 ms. A loader that does not
        // wait has logged the failure and tried again by then.
        for (int step = 0; step < 30; ++step) {  // Well past the wait before a retry.
            rig.Step();
            loader->Update(16);
        }
        EXPECT_EQ(rig.log.Count("could not load 'extra_assets'"), waits ? 0 : 1) << "while the other still loads";

        network.Release();
        rig.RunUntil([&] { return loader->Update(16), loader->left; });
        EXPECT_EQ(rig.log.Count("could not load 'extra_assets'"), 1);
        // Just the failed bundle is asked for again: two requests for it and one for the slow one,
        // whether or not the loader waited.
        EXPECT_EQ(rig.RequestsFor("extra_assets"), 2);
        EXPECT_EQ(rig.RequestsFor("slow_assets"), 1);
    }
}

}  // namespace
}  // namespace Pavo::test
