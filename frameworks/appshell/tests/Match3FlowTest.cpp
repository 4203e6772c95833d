/*
 * Runs a small match-3 game through the app's start, from the stub scene over the loading scene to
 * the home scene, against a served set of bundles. Match3() builds the content, a rig launches it,
 * and the tests then question the app's LoadingScreenManager and VarnelBundleManager, which are
 * reached through App::Of("Varnel"). Further tests make downloads fail or run late, and check that
 * waits end, that nothing is recorded as loaded and that the log names the cause. Expected errors
 * are announced to the rig's log before the step that causes them.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "container/AssetBundleManagement.h"
#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/bundles/VarnelBundleManager.h"
#include "frameworks/appshell/flow/VarnelFlow.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "platform/net/Network.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "testing/rig/Rig.h"
#include "tools/content/Game.h"
#include "tools/content/Scenery.h"

namespace Quillstep {
namespace {

using namespace engine;

// Shared by the names of the app's own bundles; the platform's bundle and the loading scene's
// bundle go without it.
constexpr const char* kPrefix = "vlmo_mirrowkin_match_three_";
std::string Type(const char* type) { return "Com.Quillstep.Varnel." + std::string(type); }

/// The match-3 app's layout: a stub, a permanent bundle with its tables and content, a loading scene in a bundle
/// whose name has a space, and the home scene. The library keeps the platform's bundle, which holds the manifest.
content::Game Match3() {
    content::Game game("match3");
    content::Bundle& permanent = game.AddBundle(std::string(kPrefix) + "permanently_loaded");
    // SceneToBundle has two scenes but one bundle name. Keys and values pair by index, so the home
    // scene gets the home bundle and Orphan.orvant gets none, which the flow test needs for its
    // error case.
    permanent
        .AddData("SceneToBundle", Type("SceneToBundle"),
                 {{"m_keys", Json::Array({InitData::HOME_SCENE, "Assets/Scenes/Orphan.orvant"})},
                  {"m_values", Json::Array({std::string(kPrefix) + "home"})}})
        .AddData("AssetBundleLibrary", Type("AssetBundleLibrary"),
                 {{"m_keys", Json::Array({std::string(kPrefix) + "permanently_loaded", "Android"})},
                  {"m_values",
                   Json::Array({{{"m_name", std::string(kPrefix) + "permanently_loaded"}, {"m_isAlwaysLoaded", true}},
                                {{"m_name", "Android"}, {"m_isAlwaysLoaded", true}}})}})
        .AddText(InitData::CMS_DATA, R"({"tasks": []})");
    content::Scene& stub = game.AddBundle(std::string(kPrefix) + "stub").AddScene("Stub");
    game.MainScene(game.AddBundle(std::string(kPrefix) + "stub"), "Stub");
    stub.Add(content::Camera2D());
    // Inactive in the layout, so a test that waits for "Loading" to be shown waits for the flow to
    // switch it on.
    stub.Add("Loading").Inactive();
    // The loading screen is given by the name of the object above, so the two strings have to stay
    // the same.
    stub.Add("Start").With(Type("InitData"), {{"m_LoadingScreen", "Loading"}});
    game.AddBundle(LoadingScreenManager::LOADING_SCENE_BUNDLE).AddScene("Loading Scene").Add("Waiting");
    game.AddBundle(std::string(kPrefix) + "home").AddScene("__HomeScene").Add("Home");
    return game;
}

TEST(Match3Flow, StartsFromItsContentAndSaveAndChangesSceneOneAtATime) {
    rig::Rig rig(Register);
    std::string content;
    AppHooks hooks;
    // Keeps the text that the flow hands to the app, to be compared below with the CMS_DATA text
    // of the permanent bundle.
    hooks.loadContent = [&](const std::string& json) {
        content = json;
        return true;
    };
    // The hooks have to be in place before the launch, because the content is handed over on the
    // way to the home scene.
    UseHooks("Varnel", hooks);
    rig.Launch(Match3());
    rig.RunUntilShown("Loading");
    LoadingScreenManager& loading = LoadingScreenManager::Instance(App::Of("Varnel"));
    EXPECT_TRUE(loading.CurrentlyLoading());
    // The checks of currentScene and previousScene below show that this request leaves no trace:
    // the home scene is current and nothing came before it.
    loading.LoadScene("Assets/Scenes/Elsewhere.orvant");  // Ignored: a change runs.
    rig.RunUntilShown("Home");

    EXPECT_EQ(content, R"({"tasks": []})");
    // The test writes no save itself, so the file is there because the start made one.
    EXPECT_TRUE(Files::Exists(SaveGame<VarnelSaveData>::GetPathToSaveFile()));
    VarnelBundleManager& bundles = VarnelBundleManager::Instance(App::Of("Varnel"));
    EXPECT_TRUE(bundles.IsManifestLoaded());
    EXPECT_TRUE(bundles.IsAssetBundleLoaded(std::string(kPrefix) + "home"));
    EXPECT_TRUE(bundles.IsAssetBundleLoaded(std::string(kPrefix) + "permanently_loaded"));
    // The loading scene's bundle is needed during the change alone, and is unloaded again once the
    // home scene is up.
    EXPECT_FALSE(bundles.IsAssetBundleLoaded(LoadingScreenManager::LOADING_SCENE_BUNDLE));
    // The game URL ends with "/", and the address of a bundle joins it to the platform's folder with one.
    std::vector<std::string> asked;
    for (const rig::ServedRequest& request : rig.server.requests()) asked.push_back(request.path);
    EXPECT_THAT(asked, testing::Contains("/match3/Android/" + std::string(kPrefix) + "permanently_loaded"));
    EXPECT_THAT(asked, testing::Each(testing::Not(testing::HasSubstr("//"))));
    // The stub's bundle, which the container loaded, is gone from the container's list too.
    using OrvantContainer::AssetBundles::AssetBundleManagement;
    EXPECT_FALSE(bundles.IsAssetBundleLoaded(std::string(kPrefix) + "stub"));
    for (const std::string& name : AssetBundleManagement::GetLoadedAssetBundleNames())
        EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded(name)) << name << " is listed but gone";
    EXPECT_FALSE(rig.IsShown("Loading"));
    EXPECT_EQ(loading.currentScene(), InitData::HOME_SCENE);
    EXPECT_EQ(loading.previousScene(), "");
    EXPECT_FALSE(loading.CurrentlyLoading());

    // This scene is a key of the table without a bundle. Both log lines are announced before
    // LoadScene, which leads to the errors.
    rig.log.ExpectError("Attempting to load a scene, Assets/Scenes/Orphan.orvant, that isn't assigned");
    rig.log.AllowError("Orphan");  // The engine cannot find the scene either.
    loading.LoadScene("Assets/Scenes/Orphan.orvant");
    rig.RunFor(3);
    // A change to a scene that cannot be found still moves the record on: the home scene becomes
    // the previous one.
    EXPECT_EQ(loading.previousScene(), InitData::HOME_SCENE);
}

TEST(Match3Flow, AFailedDownloadRecordsNothingAndEndsItsWait) {
    rig::Rig rig(Register);
    UseHooks("Varnel", {});
    rig.log.AllowError("");
    rig.Launch(Match3());
    rig.RunUntilShown("Home");
    VarnelBundleManager& bundles = VarnelBundleManager::Instance(App::Of("Varnel"));
    // The space has to be escaped in the address, or the loading scene's bundle, whose name has
    // one, could not be asked for. The port is read from the server because it is part of the
    // address.
    EXPECT_THAT(bundles.AddressOf("a b"),
                testing::EndsWith(":" + std::to_string(rig.server.port()) + "/match3/Android/a%20b"));
    // No bundle of this name is in the layout. The wait has to finish on failure too, since a
    // coroutine that waits on it would otherwise hang; IsAssetBundleLoaded then tells failure from
    // success.
    const auto wait = bundles.LoadAssetBundleAsync("nowhere");
    rig.RunUntil([&] { return wait->IsDone(); });
    EXPECT_FALSE(bundles.IsAssetBundleLoaded("nowhere"));
    // The home bundle is loaded already, so its wait is done at once, with no frame run in
    // between.
    EXPECT_TRUE(bundles.LoadAssetBundleAsync(std::string(kPrefix) + "home")->IsDone());
    EXPECT_EQ(AssetBundleUtility::GetPlatformName(), "Android");
}

TEST(Match3Flow, ADownloadThatOutlastsItsTimeOutGivesUpAndRecordsNothing) {
    rig::Rig rig(Register);
    UseHooks("Varnel", {});
    rig.Launch(Match3());
    rig.RunUntilShown("Home");
    VarnelBundleManager& bundles = VarnelBundleManager::Instance(App::Of("Varnel"));
    // Set after the home scene is shown, so that the downloads of the start are not slowed.
    Use<Network>().virtualLatency = 3;  // Every request now takes three seconds.
    // The two time-outs lie on either side of the latency of three seconds: 2 gives up before the
    // answer comes, 5 outlasts it. The failing case has to run first, because the other leaves the
    // bundle loaded and the check for false would then fail.
    const struct {
        int timeout;
        bool loads;
    } cases[] = {{2, false}, {5, true}};
    for (const auto [timeout, loads] : cases) {
        bundles.SetTimeout(timeout);
        const auto wait = bundles.LoadAssetBundleAsync(LoadingScreenManager::LOADING_SCENE_BUNDLE);
        // One and a half seconds is less than both time-outs and less than the latency, so neither
        // case may have ended yet.
        rig.RunFor(1.5f);
        EXPECT_FALSE(wait->IsDone()) << timeout;
        rig.RunUntil([&] { return wait->IsDone(); });
        EXPECT_EQ(bundles.IsAssetBundleLoaded(LoadingScreenManager::LOADING_SCENE_BUNDLE), loads) << timeout;
    }
}

TEST(Match3Flow, ItsStubLoadsTheManifestAndTheTableAndThenTheFirstScene) {
    rig::Rig rig(Register);
    content::Game game = Match3();
    content::Bundle& stubs = game.AddBundle(std::string(kPrefix) + "entry");
    // Entry takes the place of the Stub scene as the main scene, so that StubLoader starts the
    // game instead of InitData. The name of the first scene comes from its sceneName field.
    game.MainScene(stubs, "Entry").Add("Stub").With(Type("StubLoader"), {{"sceneName", InitData::HOME_SCENE}});
    rig.Launch(game);
    rig.RunUntilShown("Home");
    VarnelBundleManager& bundles = VarnelBundleManager::Instance(App::Of("Varnel"));
    EXPECT_TRUE(bundles.IsManifestLoaded());
    EXPECT_TRUE(bundles.IsSceneToBundleLoaded());
    EXPECT_TRUE(bundles.IsAssetBundleLoaded(std::string(kPrefix) + "home"));
}

// Without its permanent bundle the stub has no scene table and goes no further: the log says which bundle failed, and
// how, for any failure.
TEST(Match3Flow, AStubWhosePermanentBundleFailsNamesItAndWhatHappened) {
    // The bundle that holds the SceneToBundle table. The same string serves to break the download
    // and to recognise the log line, so the two cannot drift apart.
    const std::string permanent = std::string(kPrefix) + "permanently_loaded";
    // What came short or damaged is named by the address that it came from, which holds the server's port.
    const struct {
        rig::Fault fault;
        std::string what;  ///< How the line ends.
    } kCases[] = {{rig::Fault::NotFound, "HTTP status 404"},
                  {rig::Fault::ServerError, "HTTP status 500"},
                  {rig::Fault::Truncate, "/Android/" + permanent + " is not a valid bundle: Not a zip archive"},
                  {rig::Fault::Corrupt, "/Android/" + permanent + " is not a valid bundle: Not a zip archive"}};
    // Each fault gets a rig of its own, so that no bundle or log line of one case can satisfy the
    // next.
    for (const auto& [fault, what] : kCases) {
        SCOPED_TRACE(what);
        rig::Rig rig(Register);
        rig.log.AllowError("");
        content::Game game = Match3();
        content::Bundle& stubs = game.AddBundle(std::string(kPrefix) + "entry");
        game.MainScene(stubs, "Entry").Add("Stub").With(Type("StubLoader"), {{"sceneName", InitData::HOME_SCENE}});
        // The fault has to be set before the launch, as the stub asks for this bundle while it
        // starts.
        rig.server.Break(permanent, fault);
        rig.Launch(game);
        const std::string named = fmt::format("The bundle \"{}\" could not be loaded: ", permanent);
        // Both parts must be in one line: the bundle's name anywhere in it, the cause at its very
        // end. A line about another bundle, or one that names this bundle with another cause, does
        // not count.
        const auto says = [&] {
            return std::ranges::any_of(rig.log.entries, [&](const engine::LogEntry& entry) {
                return entry.text.find(named) != std::string::npos && entry.text.ends_with(what);
            });
        };
        EXPECT_TRUE(rig.TryRunUntil(says, 10)) << "no line says: " << named << "…" << what;
        EXPECT_FALSE(VarnelBundleManager::Instance(App::Of("Varnel")).IsSceneToBundleLoaded());
    }
}

TEST(Match3Flow, APlayButtonOpensAgainWhenTheDataBundleFails) {
    rig::Rig rig(Register);
    UseHooks("Varnel", {});
    rig.log.AllowError("");
    rig.Launch(Match3());
    rig.RunUntilShown("Home");
    SceneObject& play = SceneObject::Create("Play");
    Button& button = play.AddComponent<Button>();
    // The fields are filled in the callback because the loader acts while it is being added: by
    // the next statement it has already closed the button.
    play.AddComponent<GameDataLoader>([&](GameDataLoader& made) {
        made.app = "Varnel";
        made.m_playButton = button;
    });
    EXPECT_FALSE(button.interactable());
    rig.RunUntil([&] { return button.interactable(); });
    // Match3() adds no bundle of this name, so the download fails. The button has to open again
    // all the same, or the player could not try once more.
    EXPECT_TRUE(rig.log.Has("The data bundle vlmo_mirrowkin_match_three_gamedata did not load"));
    // The message of a successful load must not follow a failed one.
    EXPECT_FALSE(rig.log.Has("Loaded Bundle: "));
}

}  // namespace
}  // namespace Quillstep
