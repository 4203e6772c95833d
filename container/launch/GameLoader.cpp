/*
 * Moves the application between the clean scene and one game, whose way from URL to main scene is
 * run by a GameLaunch. A start replaces the current launch through NewLaunch, waits for a clean
 * scene that is still loading, and then calls Begin. An exit cancels the launch and goes back
 * through LoadCleanScene. IsCleanSceneLoading makes later requests wait for the load in progress,
 * and Config stays set until that load completes, because the scene-unload handler reads it.
 */
#include "container/launch/GameLoader.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "container/Platform.h"
#include "container/bundles/CacheManagement.h"
#include "container/launch/GameLaunch.h"
#include "container/launch/SceneCleaner.h"
#include "container/logging/MemoryProfiler.h"
#include "platform/assets/BundleCache.h"
#include "platform/core/Service.h"
#include "platform/core/Strings.h"
#include "platform/scene/Engine.h"

namespace OrvantContainer {
namespace {

using AppPlatform::Platform;
using AssetBundles::AssetBundleManagement;
using engine::Scenes;
using MemoryProfiler::ShowMemoryConsumption;
using Stage = GameLaunch::Stage;

// Holds the one log source that Logs returns, which GameLaunch also reports to and the debug
// console subscribes to.
struct LoaderLogs final : engine::Service {
    LogSource source{"[Game Loader] "};
};

void Report(const std::string& line, std::string_view memoryLabel) {
    Debug::Log(line, Debug::kProgress);
    ShowMemoryConsumption(memoryLabel);
}

void RemoveBundle(const std::string& role, const std::string& name) {
    GameLoader::Log("Removing " + role + " bundle \"" + engine::Strings::Excerpt(name) + "\"");
    // The check also covers a bundle that serves as both scene and splash bundle: the second call
    // finds it unloaded.
    if (AssetBundleManagement::IsAssetBundleLoaded(name)) AssetBundleManagement::UnloadAssetBundle(name, true);
}

}  // namespace

void GameLoader::Describe(engine::Type<GameLoader>& type) {
    type.Field("AutoRun", &GameLoader::AutoRun)
        .Field("BuildDate", &GameLoader::BuildDate)
        .Method("StartGameWithURL", &GameLoader::StartGameWithURL)
        .Method("StartGameLoading", &GameLoader::StartGameLoading)
        .Method("ExitGame", &GameLoader::ExitGame)
        .Method("CheckIfReady", &GameLoader::CheckIfReady)
        .Method("ShowExitGameDialog", [](GameLoader&) { Platform::ShowExitGameDialog(); })
        .Method("RequestGameURL", &GameLoader::RequestGameURL);
}

LogSource& GameLoader::Logs() { return engine::Use<LoaderLogs>().source; }

// Writes straight to the debug log and does not raise InfoLog, so subscribers of Logs do not
// receive these lines.
void GameLoader::Log(const std::string& message) { Debug::Log(Logs().LogPrefix + message, Debug::kProgress); }

bool GameLoader::IsCleanSceneActive() {
    const engine::Scene& scene = Scenes::Active();
    // The name alone is not enough, since a game's bundle may contain a scene called "Clean" too.
    return scene.name() == "Clean" && scene.buildIndex() != engine::Scene::kFromBundle;
}

bool GameLoader::IsLaunching() const { return launch && launch->isUnderWay(); }

bool GameLoader::IsIdle() const {
    return isInitialized && IsCleanSceneActive() && !IsCleanSceneLoading && !SceneCleaner::IsCleaning() &&
           !IsLaunching();
}

void GameLoader::OnCreate() {
    // The first memory report gives the cache's size, which is measured meanwhile.
    engine::BundleCache::Open();
}

void GameLoader::OnStart() {
    if (BuildDate) Debug::Log("ORVANT ENGINE STARTED WITH BUILD FROM : " + BuildDate->DateTime, Debug::kProgress);
    ShowMemoryConsumption("Game Loader Initialized");
    // Subscribed before the clean scene is requested, so that its loading is reported as well.
    Scenes::Loaded().Add(this, &GameLoader::OnSceneLoaded);
    Scenes::Unloaded().Add(this, &GameLoader::OnSceneUnloaded);
    LoadCleanScene({this, [this] {
                        // Set before the host is told, because StartGameWithURL ignores calls
                        // while this is false.
                        isInitialized = true;
                        Platform::GameLoaderReady();
                        if (AutoRun) StartGameLoading();
                    }});
}

void GameLoader::StartGameWithURL(const std::string& url) {
    if (!isInitialized) return;
    GameLaunch& next = NewLaunch();
    // The callback is bound to the launch, so if another start or an exit cancels that launch
    // during the wait, it does not run.
    const engine::Callback<> begin{next, [&next, url] { next.Begin(url); }};
    IsCleanSceneLoading ? LoadCleanScene(begin) : begin();
}

// Goes through up to three waits: for a clean scene already loading, for the check of the active
// scene, and for a new clean scene if a game is still active. The launch exists from the
// beginning, so a later request can cancel it at any of these points.
void GameLoader::StartGameLoading() {
    Log("Starting game loading...");
    ShowMemoryConsumption("Starting game loading...");
    GameLaunch& next = NewLaunch();
    // isInitialized is read when the callback runs, so a request made during the very first clean
    // scene load can still begin once that load has set it.
    const engine::Callback<> begin{next, [this, &next] { isInitialized ? next.Begin({}) : next.Cancel(); }};
    const engine::Callback<> check{next, [this, begin] { CheckCurrentScene(begin); }};
    if (!IsCleanSceneLoading) return check();
    Log("Waiting for clean scene to load...");
    StartRoutine(AwaitCleanScene("Waiting...", check));
}

void GameLoader::CheckCurrentScene(engine::Callback<> onceClean) {
    Log("Checking current scene...");
    const std::string& scene = Scenes::Active().name();
    if (scene.empty()) {
        // Without this the launch would stay in its waiting stage, and IsLaunching would go on
        // returning true.
        CancelLaunch();
        return Logs().Error("Active Scene name is null/empty");
    }
    Log("Active Scene name is: " + engine::Strings::Excerpt(scene));
    IsCleanSceneActive() ? onceClean() : LoadCleanScene(onceClean);
}

// The returned reference is good only until the next CancelLaunch, which destroys the launch.
GameLaunch& GameLoader::NewLaunch() {
    // What the replaced launch fetched may be what made it fail.
    if (CancelLaunch() && IsCleanSceneActive()) AssetBundleManagement::Reset();
    launch = engine::MakeOwned<GameLaunch>(*this);
    return *launch;
}

// The answer is worked out before the launch is dropped. A launch that failed after asking for a
// bundle gives true; one that failed on its configuration, or that finished and handed its bundles
// to the game, gives false.
bool GameLoader::CancelLaunch() {
    if (!launch) return false;
    const bool leavesBundles = launch->usedBundles() && launch->stage() != Stage::Finished;
    // Must come before Cancel, which makes the launch absent.
    if (IsLaunching()) Scenes::CancelBundleLoads();
    launch->Cancel();
    launch.Reset();
    return leavesBundles;
}

void GameLoader::ExitGame() {
    // The clean scene is still the active one while a launch downloads. Loading it anew drops what has arrived, and
    // the connections that brought it.
    const bool wasUnfinished = launch && launch->stage() != Stage::Finished;
    CancelLaunch();
    if (wasUnfinished && !IsCleanSceneLoading) return BeginCleanSceneLoad({});
    // A game that ended itself has gone back already. What has come since (fingers held on the clean scene, the
    // screen that drew it) goes as it does after any game.
    if (IsCleanSceneActive() && !IsCleanSceneLoading && !SceneCleaner::IsCleaning()) engine::Engine::CleanUpAfterGame();
    LoadCleanScene();
}

void GameLoader::LoadCleanScene(engine::Callback<> done) {
    // Tested before the active scene, because ExitGame can reload the clean scene while the old
    // one is still active, and `done` would then run too early.
    if (IsCleanSceneLoading) {
        Log("Clean scene is currently loading");
        StartRoutine(AwaitCleanScene("Waiting for clean scene to load...", done));
    } else if (IsCleanSceneActive()) {
        Log("Clean scene is already loaded");
        done();
    } else {
        BeginCleanSceneLoad(done);
    }
}

void GameLoader::BeginCleanSceneLoad(engine::Callback<> done) {
    IsCleanSceneLoading = true;
    Log("Loading clean scene...");
    Scenes::CancelBundleLoads();  // A load that the game holds back must not hold up the exit.
    Scenes::LoadAsync(kCleanScenePath)->Then({this, [this, done] {
                                                  Log("Clean scene loaded");
                                                  CacheManagement::ClearBundles();
                                                  // Kept until now because OnSceneUnloaded compares
                                                  // the departing scene with it.
                                                  Config.reset();
                                                  // Cleared before `done`, which may start a launch at
                                                  // once, as AutoRun does; that launch would otherwise
                                                  // wait for a load that is already over.
                                                  IsCleanSceneLoading = false;
                                                  done();
                                              }});
}

// Takes its arguments by value because the routine goes on after the caller has returned. The
// waiting text is logged once per frame.
engine::Routine GameLoader::AwaitCleanScene(std::string waitingText, engine::Callback<> then) {
    while (IsCleanSceneLoading) {
        Log(waitingText);
        co_await engine::EndOfFrame();
    }
    Log("Clean scene loaded...");
    then();
}

void GameLoader::CheckIfReady() {
    if (isInitialized) Platform::GameLoaderReady();
}

void GameLoader::RequestGameURL(engine::SceneObject& requester) {
    Debug::LogWarning(Logs().LogPrefix +
                          "You are trying to get GameURL via SendMessage. Please don't do that. "
                          "You can get GameURL via Plarform.GameURL property",
                      Debug::kProgress);
    requester.Send("SetGameURL", Platform::GameURL(), engine::Receiver::Optional);
}

void GameLoader::OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode) {
    // Each loaded scene makes the removal of bundles possible again for the next unload.
    isCleaned = false;
    Report("SCENE LOADED: " + engine::Strings::Excerpt(scene.name()) +
               ". Mode: " + (mode == engine::LoadMode::Single ? "Single" : "Additive"),
           "Scene Loaded...");
}

void GameLoader::OnSceneUnloaded(engine::Scene& scene) {
    Report("SCENE UNLOADED: " + engine::Strings::Excerpt(scene.name()), "Scene Unloaded...");
    const bool isMainScene =
        Config && scene.buildIndex() == engine::Scene::kFromBundle && scene.name() == Config->sceneName;
    // Only a game with its own bundle manager needs this step; the bundles of others are left to
    // ClearBundles once the clean scene has loaded.
    if (isMainScene && Config->HasOwnBundleManager() && !isCleaned) RemoveSceneBundles();
}

// Needs Config to be set, which its caller has checked.
void GameLoader::RemoveSceneBundles() {
    std::vector<std::string> names;
    // The names are copied first, since unloading while walking through the loaded bundles could
    // change the collection underfoot.
    for (const auto& bundle : engine::Bundle::All()) names.push_back(bundle->name());
    Log("Number of loaded bundles " + engine::Strings::Of(names.size()));
    for (const std::string& name : names) {
        if (name == Config->sceneBundleName) {
            RemoveBundle("scene", name);
            // Set only when the scene bundle is found; removing the splash bundle alone does not
            // count as cleaned.
            isCleaned = true;
        }
        if (name == Config->splashScreenBundleSceneName) RemoveBundle("splash screen scene", name);
    }
}

void GameLoader::OnApplicationFocus(bool focused) {
    Report("Application Focus changed to " + engine::Strings::Of(focused), "Application Focus");
}

void GameLoader::OnApplicationPause(bool paused) {
    Report("Application Pause changed to " + engine::Strings::Of(paused), "Application Pause");
}

void GameLoader::OnApplicationQuit() { Report("Application Quit", "Application Quit..."); }

}  // namespace OrvantContainer
