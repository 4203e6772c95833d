/*
 * Plays whole launches of small made-up games through a rig that plays both the host and the
 * server, and checks what the container leaves behind. A test serves a game, sends the module the
 * host's messages, runs frames, and then reads the active scenes, the requests, the log, the
 * bundle cache or the engine's census. Launches meant to fail mostly go through FailToLaunch,
 * which gathers the error lines until the module is no longer launching. Bundles stay in the cache
 * from one launch to the next within a rig, so tests that count on a request clear the cache
 * first.
 */
#include <chrono>
#include <thread>

#include "container/AssetBundleManagement.h"
#include "container/Platform.h"
#include "container/launch/GameLoader.h"
#include "container/tests/TestGames.h"
#include "platform/assets/CacheSpace.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/net/Network.h"

namespace OrvantContainer {
namespace {

using namespace testing;
using AssetBundles::AssetBundleManagement;
using engine::BundleCache;
using engine::SceneObject;
using engine::Scenes;
using rig::Fault;
using rig::Rig;

TEST(Launch, FetchesEverythingOnceAndThenOnlyWhatChanged) {
    Rig rig;
    rig.Launch(SplashGame());
    EXPECT_EQ(Scenes::Active().name(), "Main");
    EXPECT_TRUE(rig.log.Has("SCENE LOADED: Splash. Mode: Single"));
    EXPECT_EQ(rig.host.Count("firstSceneLoaded"), 1);
    const std::string firstQuery = rig.server.requests().at(0).query;
    EXPECT_THAT(firstQuery, MatchesRegex("p=[0-9]{14}"));
    // Dependencies come before what needs them: main needs art and art needs base, so the order is
    // base, art, main. TakeFetched also clears the server's list, which makes request 0 below the
    // first one of the relaunch.
    EXPECT_THAT(TakeFetched(rig), ElementsAre("Config.json", "Android", "splash", "base", "art", "main"));

    rig.Relaunch();
    EXPECT_NE(rig.server.requests().at(0).query, firstQuery);
    // The config and the manifest are fetched at each launch, since they tell what has changed;
    // the four bundles come from the cache.
    EXPECT_THAT(TakeFetched(rig), ElementsAre("Config.json", "Android"));

    rig.Exit();
    // The game keeps its name and gets a new text in art alone. Main depends on art but is not
    // fetched again: a changed dependency does not make its dependents stale.
    rig.Launch(SplashGame("demo", "two"));
    EXPECT_THAT(TakeFetched(rig), ElementsAre("Config.json", "Android", "art"));
    // The notice belongs to the loader's start, not to a launch: three launches have run by now
    // and it was sent once.
    EXPECT_EQ(rig.host.Count("gameLoaderReady"), 1);
}

TEST(Launch, EvictsTheLeastRecentlyUsedBundleWhenTheCacheIsFull) {
    Rig rig;
    // Two games of about 400 KB fit into the one megabyte, and a third would bring it to about
    // 1200 KB, so one has to go.
    rig.host.cacheMaxMegabytes = 1;
    const auto play = [&](const std::string& name) {
        rig.Launch(PlainGame(name, 400));
        rig.Exit();
        // The cache's own tally has to agree with the files on the disk after each game, also
        // after one that evicted another.
        EXPECT_EQ(BundleCache::SpaceOccupied(), engine::Files::SizeOf(BundleCache::Folder())) << "after " << name;
        rig.folder.WaitUntilFileTimesMoveOn();  // The cache tells the last use by the files' times.
    };
    // The second turn of "a" fetches nothing new but renews its last use. That leaves "b" as the
    // oldest, although "a" was stored first.
    for (const char* name : {"a", "b", "a"}) play(name);
    EXPECT_THAT(CachedBundles(), ElementsAre("a", "b"));
    play("c");
    EXPECT_THAT(CachedBundles(), ElementsAre("a", "c"));
}

TEST(Launch, AFaultInAnyRequestIsReportedAndTheNextLaunchWorks) {
    // The index is the number of the broken request, in the order of the first test: config,
    // manifest, splash, base, art, main. A broken manifest is reported by the splash scene, the
    // first to need it, and a broken base or art by the main scene that depends on them.
    const char* const expected[] = {
        "Config loading error. Stopping.",
        "Scene (Splash) from bundle (splash) getting error. Stopping.",
        "Scene (Splash) from bundle (splash) getting error. Stopping.",
        "Scene (Main) from bundle (main) getting error. Stopping.",
        "Scene (Main) from bundle (main) getting error. Stopping.",
        "Scene (Main) from bundle (main) getting error. Stopping.",
    };
    Rig rig;
    const std::string url = rig.Serve(SplashGame());
    for (const Fault fault : {Fault::NotFound, Fault::Cut, Fault::Truncate, Fault::Corrupt}) {
        // Corrupt begins at request 1, past the config, so the loops make 3 * 6 + 5 = 23 launches
        // that fail.
        for (int request = fault == Fault::Corrupt ? 1 : 0; request < std::ssize(expected); ++request) {
            SCOPED_TRACE(fmt::format("fault {} in request {}", int(fault), request));
            // A bundle left in the cache by the round before would not be requested, and the
            // request numbers would no longer match the table.
            ASSERT_TRUE(engine::BundleCache::Clear());
            rig.server.ClearRequests();
            rig.server.BreakRequest(request, fault);
            const std::string errors = FailToLaunch(rig, url);
            // The loader's own line has to be the last one. Lines before it may tell the cause,
            // such as the 404 looked for below.
            EXPECT_THAT(errors, EndsWith(std::string("[Game Loader] ") + expected[request] + "\n"));
            if (fault == Fault::NotFound) EXPECT_THAT(errors, HasSubstr(" 404 : "));

            rig.server.Heal();
            if (!rig.module().IsIdle()) rig.Exit();  // It stopped in the splash scene.
            // The same url works as soon as the server does, so the failed launch left neither a
            // bad bundle nor a half-finished state in the way.
            rig.LaunchUrl(url);
            rig.Exit();
        }
    }
}

TEST(Launch, SaysWhatIsWrongWithAConfiguration) {
    const struct {
        const char *config, *error;
    } cases[] = {
        {"{oops", "Loaded config: {oops"},
        {"", "URL is NULL or EMPTY"},
        {R"({"sceneName": 3, "sceneBundleName": "main"})",
         "Config parsing error. sceneName: expected a text, found a number"},
        {"{}", "Config parsing error. \"sceneBundleName\" is missing"},
        {R"({"sceneBundleName": "main"})", "\"sceneName\" is missing"},
        {R"({"sceneBundleName": "", "sceneName": "Main"})", "\"sceneBundleName\" is empty"},
        {"null", "Config parsing error. expected an object with \"sceneBundleName\", found null"},
        {"[]", "found a list"},
        {R"({"sceneBundleName": "../../x", "sceneName": "Main"})", "from bundle (../../x) getting error"},
        {R"({"sceneBundleName": "main", "sceneName": "Nowhere"})", "Scene (Nowhere) from bundle (main) getting error"},
    };
    Rig rig;
    // The last case names a scene that its bundle does not hold, and the error that this logs must
    // not fail the test.
    rig.log.ExpectError("Nowhere");
    const std::string url = rig.Serve(SplashGame());
    for (const auto& [config, error] : cases) {
        // This replaces the config alone. The bundles of the splash game stay served, so "main"
        // can be loaded in the last case and just the scene's name is wrong.
        rig.server.Serve("/demo/Config.json", config);
        EXPECT_THAT(FailToLaunch(rig, url), HasSubstr(error));
        // None of these configs names a splash bundle, so no splash scene is up when the launch
        // stops and the module is idle without an ExitGame.
        EXPECT_TRUE(rig.module().IsIdle());
    }
    // A scheme in capitals is not kept as a game url, so the request fails with the code 0, before
    // any server could answer with a status.
    EXPECT_THAT(FailToLaunch(rig, "HTTP://capitals"), HasSubstr("Config request error. 0 : "));
    rig.Launch(PlainGame("next"));
}

TEST(Launch, ALargeOrBrokenConfigurationCostsLittle) {
    // At 900,000 characters a config is still below the limit of 1,048,576 bytes and gets parsed;
    // the 2,097,152 of `valid` are above it. The padding also fixes the expected column: 27
    // characters before it, 900,000 of it, 20 up to the closing brace and one space put the "o" of
    // "oops" at 27 + 900,000 + 20 + 1 + 1 = 900,049.
    const std::string padding(900'000, ' ');
    // This name is long enough to break the bound on messages and short enough to be requested, so
    // the launch gets as far as reading what the server sends for it.
    const std::string brokenBundle(3'000, 'b');
    const std::string valid =
        R"({"sceneBundleName": "main", "sceneName": "Main", "pad": ")" + std::string(1 << 21, 'x') + "\"}";
    const struct {
        // A string and not a plain pointer, because one case ends in a NUL byte that would
        // otherwise be cut off with the end of the text.
        std::string config;
        const char* error;
    } cases[] = {
        {valid, "longer than 1048576 bytes"},
        {R"({"sceneBundleName": "main", "sceneName": ")" + std::string(900'000, 'x'), "Loaded config: {"},
        {R"({"sceneBundleName": "main",)" + padding + R"("sceneName": "Main"} oops)", "line 1, column 900049"},
        {std::string(R"({"sceneBundleName": "main", "sceneName": "Main"})") + '\0', "a NUL byte follows the value"},
        {R"({"sceneBundleName": "main", "sceneName": ")" + std::string(900'000, 'x') + "\"}", "Scene (xxx"},
        {R"({"sceneName": "Main", "sceneBundleName": ")" + std::string(900'000, 'x') + "\"}", "from bundle (xxx"},
        {R"({"sceneName": "Main", "sceneBundleName": ")" + brokenBundle + "\"}", "is not a valid bundle"},
    };
    Rig rig;
    rig.log.AllowError("cannot be loaded");
    rig.log.AllowError("is not a valid bundle");
    const std::string url = rig.Serve(SplashGame());
    // Its url, which the launch error quotes, is as long as its name.
    rig.server.Serve("/demo/" + AppPlatform::NameOf(AppPlatform::Platform::PlatformName()) + "/" + brokenBundle,
                     "no bundle");
    for (const auto& [config, error] : cases) {
        rig.server.Serve("/demo/Config.json", config);
        const std::string errors = FailToLaunch(rig, url);
        EXPECT_THAT(errors, HasSubstr(error));
        // The bound is far below the length of the names in the configs, so a message that quoted
        // one in full would fail here.
        EXPECT_LT(errors.size(), 1000u) << errors.substr(0, 1000);
    }
    // The log is checked as well as the launch error, since an entry may be logged without being
    // passed to the host.
    for (const auto& entry : rig.log.entries) EXPECT_LT(entry.text.size(), 1000u) << entry.text.substr(0, 1000);
}

// The host's url may be of any length: the log and the launch error quote its beginning.
TEST(Launch, ALongUrlIsQuotedByItsBeginning) {
    const std::string tail(900'000, 'u');
    Rig rig;
    const std::string served = rig.Serve(PlainGame("long"));
    // The two urls fail in different places: the first at a port of this machine other than the
    // test server's, the second at the test server, under a path where nothing is served.
    const std::string urls[] = {"http://127.0.0.1:9/" + tail + "/", served + tail + "/"};
    rig.log.AllowError("Config");
    for (const std::string& url : urls) {
        // Entries before this index belong to the earlier url, so the loop below looks at the new
        // ones alone.
        const std::size_t before = rig.log.entries.size();
        const std::string errors = FailToLaunch(rig, url);
        EXPECT_THAT(errors, HasSubstr("Config request error"));
        EXPECT_LT(errors.size(), 1000u) << errors.substr(0, 1000);
        EXPECT_TRUE(rig.log.Has("Current Game URL: " + url.substr(0, 50)));
        for (std::size_t entry = before; entry < rig.log.entries.size(); ++entry) {
            const std::string& text = rig.log.entries[entry].text;
            EXPECT_LT(text.size(), 1000u) << text.substr(0, 1000);
        }
    }
    rig.Launch(PlainGame("next"));
}

// Each dependency costs the same work however many there are, and the first to fail ends the launch. The work that
// grew with their square was the bundle cache's measuring of its whole folder for each new bundle.
TEST(Launch, AGameOfManyDependenciesFailsFastWhenOneIsMissing) {
    // The larger count shows growth that the smaller might hide. If 500 new bundles each measured
    // all those before them, that would come to about 125,000 measures, against a bound of 8 *
    // 1000 = 8,000.
    constexpr int kCounts[] = {200, 1000};
    constexpr int kMostMeasuresEach = 8;  // Of the cache's entries, for each dependency: a few as it comes and goes.
    Rig rig;
    // The work is what is counted here, not the launch's deadline, which a busy machine's sanitized run may reach.
    rig.Find<GameLoader>().launchSeconds = 600;
    engine::CacheSpace& cache = engine::Use<engine::CacheSpace>();
    for (const int count : kCounts) {
        content::Game game = PlainGame(fmt::format("many{}", count));
        for (int i = 0; i < count; ++i) game.bundle().DependsOn(game.AddBundle(fmt::format("part{}", i)));
        const std::string url = rig.Serve(game);
        // The bundle in the middle is missing, so there are others on both sides of it. No other
        // name of the same game begins with part100 of 200 or part500 of 1000, so one bundle is
        // hit.
        rig.server.Break(fmt::format("/part{}", count / 2), Fault::NotFound);
        const std::int64_t before = cache.entriesMeasured();
        const std::string errors = FailToLaunch(rig, url);
        const std::int64_t measured = cache.entriesMeasured() - before;
        EXPECT_THAT(errors, HasSubstr(fmt::format("part{} - 404", count / 2)));
        EXPECT_THAT(errors, HasSubstr(fmt::format("from bundle (many{}) getting error", count)));
        // With a thousand dependencies asked for, some may still be on their way when one fails.
        // Those have to be dropped by the time the launch is reported as failed.
        EXPECT_THAT(AssetBundleManagement::GetLoadingAssetBundleNames(), IsEmpty());
        EXPECT_THAT(AssetBundleManagement::GetStopList(), IsEmpty());
        // Without this the upper bound would also hold for a launch that stored nothing and so
        // measured nothing.
        EXPECT_GT(measured, 0) << "the launch put nothing in the cache";
        EXPECT_LE(measured, kMostMeasuresEach * count) << count << " dependencies";
        rig.server.Heal();
    }
}

// Every request may keep to its own limits, and the launch still fails at its deadline, having dropped them all.
TEST(Launch, ThatOutlastsItsDeadlineFailsThenAndLeavesNothingBehind) {
    using Clock = std::chrono::steady_clock;
    const struct {
        const char* stalls;  ///< A request that would stall for half a minute.
        // The row for "/main" has two seconds because the config, the manifest, the splash, base
        // and art all have to arrive first, or the message would name something else.
        float seconds;
        const char* waitingFor;
    } cases[] = {
        {"Config.json", 1, "waiting for Config.json. Stopping."},
        {"/main", 2, "waiting for the scene (Main) from the bundle (main)"},
        {nullptr, 1, "waiting for "},  // Each answer comes slowly, and in time.
    };
    Rig rig;
    const std::string url = rig.Serve(SplashGame());
    // One complete launch and exit comes before the census, so that whatever is made once and then
    // kept is already counted in it.
    rig.LaunchUrl(url);
    rig.Exit();
    const engine::Census before = engine::Engine::TakeCensus();
    GameLoader& loader = rig.Find<GameLoader>();
    for (const auto& [stalls, seconds, waitingFor] : cases) {
        SCOPED_TRACE(stalls ? stalls : "slow");
        // From the cache, main would load without a request, and there would be nothing to stall.
        ASSERT_TRUE(engine::BundleCache::Clear());
        if (stalls) rig.server.Break(stalls, Fault::Stall);
        // The empty pattern matches each request, so no single answer is late and it is their sum
        // that passes the deadline.
        if (!stalls) rig.server.Break("", Fault::Slow);
        loader.launchSeconds = seconds;
        const Clock::time_point start = Clock::now();
        const std::string errors = FailToLaunch(rig, url);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        EXPECT_THAT(errors, HasSubstr(fmt::format("[Game Loader] The launch took longer than {} seconds, {}",
                                                  engine::Strings::Of(seconds), waitingFor)));
        // A launch that failed sooner would have failed for some other reason than its deadline.
        EXPECT_GE(took, seconds);
        // At its deadline, not at the stall's half minute; the margin is a loaded machine's.
        EXPECT_LT(took, seconds + 10);
        rig.Step();
        EXPECT_THAT(AssetBundleManagement::GetLoadingAssetBundleNames(), IsEmpty());
        EXPECT_EQ(engine::Engine::TakeCensus()["requests"], 0);

        rig.server.Heal();
        // The launch may have stopped in the splash scene, which stays up until the exit; the
        // census can match after that.
        rig.Exit();
        EXPECT_EQ(engine::Engine::TakeCensus(), before);
    }
    // A launch of the same slow answers has all the time it needs within the usual deadline.
    loader.launchSeconds = GameLoader::kLaunchSeconds;
    ASSERT_TRUE(engine::BundleCache::Clear());
    rig.server.Break("", Fault::Slow);
    rig.LaunchUrl(url);
    EXPECT_EQ(Scenes::Active().name(), "Main");
}

// A transfer ends on its own thread, by its own limits, and a frame may see the launch's time run out before that end
// is delivered: the launch then names what it was still fetching, the first few of them.
TEST(Launch, ThatRunsOutWhileItsBundlesAreOnTheirWayNamesTheFirstFew) {
    constexpr int kParts = 8;
    // With this tail a name is 155 characters long, more than the message quotes: it shows 100,
    // which are the 5 of "part0" and 95 of the tail, and then an ellipsis.
    const std::string tail(150, 'z');
    Rig rig;
    content::Game game = PlainGame("many");
    for (int i = 0; i < kParts; ++i) game.bundle().DependsOn(game.AddBundle(fmt::format("part{}{}", i, tail)));
    const std::string url = rig.Serve(game);
    engine::Network& network = engine::Use<engine::Network>();
    // The pattern is in the names of the eight parts and not in those of the config, the manifest
    // or the game's own bundle, so the launch gets as far as fetching the parts and stays there.
    network.Hold(tail);
    GameLoader& loader = rig.Find<GameLoader>();
    loader.launchSeconds = 3;  // Time enough for the config and the manifest, which are not held, on a loaded machine.

    std::string errors;
    // The handler writes to a local string by reference, so the previous one has to be back before
    // this test returns.
    const auto previous =
        std::exchange(rig.module().onLaunchError, [&](const std::string& line) { errors += line + "\n"; });
    rig.module().SendMessage("StartGame", url);
    rig.Step();
    // The held transfers keep no frame waiting, and the launch's time is the wall clock's. The bound only keeps a
    // launch that never ends from holding the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (rig.module().IsLaunching() && std::chrono::steady_clock::now() < giveUp) {
        rig.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    rig.module().onLaunchError = previous;
    // Released before the assertion below, which leaves the test at once when it fails and would
    // otherwise leave the transfers held.
    network.Release();
    ASSERT_FALSE(rig.module().IsLaunching());

    EXPECT_THAT(errors, HasSubstr("[Game Loader] The launch took longer than 3 seconds, waiting for the scene"));
    EXPECT_THAT(errors, HasSubstr("from the bundle (many); fetching part0" + tail.substr(0, 95) + "…, part1"));
    // Of the eight parts five are named, part0 to part4, and the other three are counted.
    EXPECT_THAT(errors, HasSubstr("part4" + tail.substr(0, 95) + "… and 3 more. Stopping."));
    for (const std::string& line : engine::Strings::Split(errors, '\n')) EXPECT_LT(line.size(), 1000u) << line;
    rig.Step();
    EXPECT_THAT(AssetBundleManagement::GetLoadingAssetBundleNames(), IsEmpty());
    EXPECT_EQ(engine::Engine::TakeCensus()["requests"], 0);

    // The loader lives as long as the rig, so the three seconds would also apply to the next
    // launch.
    loader.launchSeconds = GameLoader::kLaunchSeconds;
    rig.Launch(PlainGame("next"));
}

TEST(Launch, DropsADamagedCacheFile) {
    Rig rig;
    const std::string url = rig.Serve(PlainGame("a"));
    rig.LaunchUrl(url);
    // The version is part of the cached file's path and comes from the manifest of the running
    // game, so it is read before the exit.
    const auto version = AssetBundleManagement::GetAssetBundleManifest()->VersionOf("a");
    rig.Exit();
    // The file keeps its path and version, so the cache takes it for the right one and the damage
    // shows when the bundle is opened.
    engine::Files::WriteText(engine::BundleCache::PathOf("a", version), "not a bundle");

    EXPECT_THAT(FailToLaunch(rig, url), HasSubstr("Asset Bundle loading error. a - "));
    EXPECT_FALSE(AssetBundleManagement::IsAssetBundleLoaded("a"));
    // Neither the server nor the cache was touched in between. This launch can work only if the
    // failed one removed the damaged file, so that the bundle is fetched again.
    rig.LaunchUrl(url);
}

TEST(Launch, ExitAtAnyFrameCancelsIt) {
    Rig rig;
    const std::string url = rig.Serve(SplashGame());
    rig.LaunchUrl(url);
    rig.Exit();
    const engine::Census before = engine::Engine::TakeCensus();

    // Each round lets the launch run one frame longer than the last: 0, 1, 2 and so on. It ends
    // after two rounds in which the main scene was there, so the exit has also been tried just
    // after its arrival.
    for (int frames = 0, arrivals = 0; arrivals < 2; ++frames) {
        SCOPED_TRACE(frames);
        // With an empty cache each round goes through all the downloads; otherwise the later ones
        // would skip those frames.
        ASSERT_TRUE(engine::BundleCache::Clear());
        rig.module().SendMessage("StartGame", url);
        rig.Step(frames);
        if (Scenes::Find("Main")) ++arrivals;
        // The launch may already have sent its notice when the exit comes. What must not happen is
        // a further one afterwards, so the count is taken here.
        const int notices = rig.host.Count("firstSceneLoaded");
        rig.module().SendMessage("ExitGame");
        // Half a second gives a late answer or callback the time to show itself.
        rig.RunFor(0.5f);
        EXPECT_TRUE(rig.module().IsIdle());
        EXPECT_EQ(rig.host.Count("firstSceneLoaded"), notices);
        EXPECT_EQ(engine::Engine::TakeCensus(), before);
    }
}

TEST(Launch, ALaunchRightBehindAnExitOrAnotherLaunchWins) {
    Rig rig;
    const std::string first = rig.Serve(SplashGame());
    const std::string second = rig.Serve(PlainGame("second"));
    for (const bool exits : {true, false}) {
        rig.module().SendMessage("StartGame", first);
        // The interruption is to come while a bundle is on its way, not before the first launch
        // has begun to fetch.
        rig.RunUntil([] { return !AssetBundleManagement::GetLoadingAssetBundleNames().empty(); });
        if (exits) rig.module().SendMessage("ExitGame");
        rig.LaunchUrl(second);
        rig.RunFor(0.5f);
        // The manifest's bundle and that of the second game are all that is loaded, so nothing the
        // first launch was fetching came in late.
        EXPECT_THAT(AssetBundleManagement::GetLoadedAssetBundleNames(), ElementsAre("Android", "second"));
        rig.Exit();
    }
}

TEST(Launch, ObeysTheHostsOtherMessages) {
    Rig rig;
    rig.host.assetsUrl = rig.Serve(PlainGame("a"));
    // Without an argument the game is the one at the host's own assetsUrl.
    rig.module().SendMessage("StartGame");
    rig.RunUntilScene("Main");

    // While a game runs, neither this message nor SetGameURL changes the game: the url is still
    // the first one below.
    rig.module().SendMessage("StartGame", rig.Serve(PlainGame("ignored")));
    rig.module().SendMessage("SetGameURL", "http://ignored/");
    rig.module().SendMessage("CheckIfReady");
    rig.module().SendMessage("ShowExitGameDialog");
    rig.RunFor(0.5f);
    EXPECT_EQ(AppPlatform::Platform::GameURL(), rig.host.assetsUrl);
    // CheckIfReady, sent above, does not repeat the notice.
    EXPECT_EQ(rig.host.Count("gameLoaderReady"), 1);
    EXPECT_EQ(rig.host.Count("showExitGameDialog"), 1);

    rig.host.assetsUrl = rig.Serve(PlainGame("b"));
    rig.module().SendMessage("ExitGame");
    // The argument has no effect: "b" is loaded, from the url the host gives now. The message
    // comes in the same frame as ExitGame, so the loader first has to wait for the old game to be
    // cleaned up, as the log shows.
    rig.module().SendMessage("StartGameLoading", "unused");
    rig.RunUntil([] { return AssetBundleManagement::IsAssetBundleLoaded("b") && Scenes::Find("Main"); });
    EXPECT_TRUE(rig.log.Has("[Game Loader] Waiting..."));

    engine::Application::Quit();
    rig.RunUntil([&] { return rig.module().IsIdle(); });
}

// A game's component that notes what it finds when it starts. It asks the loader for its url by
// message, and the answer comes back as another message, to SetGameURL.
struct OwnManagerGame final : engine::Component {
    // Messages find a method by its registered name, so without this line the loader's answer
    // would reach nothing.
    static void Describe(engine::Type<OwnManagerGame>& type) { type.Method("SetGameURL", &OwnManagerGame::SetGameURL); }
    void SetGameURL(const std::string& answer) { url = answer; }
    void OnStart() override {
        // The component passes its own object along, as the one the answer is to be sent to.
        SceneObject::Find("GameLoader")->Send("RequestGameURL", object());
        foundManifest = bool(engine::Bundle::Find("Android"));
    }

    std::string url;
    // It starts as true, so that false can come only from OnStart having looked and found nothing.
    bool foundManifest = true;
};

TEST(Launch, HandsOverToAGameWithItsOwnBundleManager) {
    // The content names its component "Game", and the alias makes that name create the class
    // above.
    Rig rig([](engine::TypeRegistry& types) { types.Alias<OwnManagerGame>("Game"); });
    content::Game game = SplashGame();
    game.ManagesItsOwnBundles().MainScene().Add("Game").With("Game");
    rig.Launch(game);
    EXPECT_EQ(rig.Find<OwnManagerGame>().url, rig.server.Url("/demo/"));
    // The container has let go of its manifest bundle before the game starts, so that the game can
    // load the same one itself.
    EXPECT_FALSE(rig.Find<OwnManagerGame>().foundManifest);

    rig.Exit();
    EXPECT_TRUE(rig.log.Has("Removing scene bundle \"main\""));
    EXPECT_TRUE(rig.log.Has("Removing splash screen scene bundle \"splash\""));
}

// A value that belongs to one launch: the test below sets it to 7 and finds that it no longer
// exists after the exit.
engine::PerLaunch<int> launchCounter;

TEST(CleanUp, LeavesNothingOfTheGame) {
    Rig rig;
    rig.Launch(SplashGame());
    const engine::Ref<SceneObject> kept = SceneObject::Create("Kept");
    const engine::Ref<SceneObject> asleep = SceneObject::Create("Asleep");
    Scenes::KeepAcrossLoads(*kept);
    Scenes::KeepAcrossLoads(*asleep);
    // An inactive object is easily passed over by a search among the active ones, so the clean-up
    // is tried with one of each.
    asleep->SetActive(false);
    *launchCounter = 7;
    engine::Time::SetScale(0);
    engine::Time::SetFixedStep(0.5f);
    // A load that may not activate its scene stays unfinished for good, so the clean-up has to end
    // it and cannot wait for it.
    Scenes::LoadAsync("Splash")->allowActivation = false;
    rig.Step();

    rig.Exit();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(asleep);
    EXPECT_FALSE(launchCounter.Exists());
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(engine::Time::FixedStep(), 0.02f);
    EXPECT_THAT(engine::Bundle::All(), IsEmpty());
    // The bundles are unloaded, but their files stay in the cache for the next launch.
    EXPECT_THAT(CachedBundles(), ElementsAre("art", "base", "main", "splash"));
    std::vector<std::string> roots;
    for (const auto& root : Scenes::AllRoots()) roots.push_back(root->name());
    EXPECT_THAT(roots, UnorderedElementsAre("GameLoader", "TempCamera"));
}

// The child's hand rests on the screen and on a key while one game ends and the next begins, and lifts in the next.
TEST(CleanUp, AFingerOrKeyThatIsDownAsAGameEndsNeverReachesTheNext) {
    using engine::Input;
    using Kind = engine::InputEvent::Kind;
    Rig rig;
    rig.Launch(PlainGame("first"));
    rig.module().Touch(0, orvant::TouchAction::Down, 100, 100);
    rig.module().SendInput({.kind = Kind::KeyDown, .key = engine::Key::Space});
    rig.Step(2);
    // If the touch and the key had not arrived in the first game, the checks in the second would
    // pass without showing anything.
    ASSERT_TRUE(Input::MouseHeld() && Input::ButtonHeld("Jump"));

    rig.Exit();
    rig.Launch(PlainGame("second"));
    // A key that is held down sends further KeyDown events by itself. In the new game this one
    // must not count as a press.
    rig.module().SendInput({.kind = Kind::KeyDown, .key = engine::Key::Space});
    rig.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::MouseHeld() || Input::ButtonHeld("Jump"));
    rig.module().Touch(0, orvant::TouchAction::Up, 100, 100);
    rig.module().SendInput({.kind = Kind::KeyUp, .key = engine::Key::Space});
    rig.Step();
    // The lift ends a press that the second game never saw begin, so it must not be told of an end
    // either.
    EXPECT_FALSE(Input::MouseUp() || Input::ButtonUp("Jump"));
}

}  // namespace
}  // namespace OrvantContainer
