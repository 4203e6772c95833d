#include "container/launch/GameLaunch.h"

#include "container/AssetBundleManagement.h"
#include "container/Platform.h"
#include "container/bundles/CacheManagement.h"
#include "container/launch/SceneCleaner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"
#include "platform/net/Network.h"
#include "platform/net/WebRequest.h"

namespace OrvantContainer {
namespace {

using AppPlatform::Platform;
using AssetBundles::AssetBundleManagement;
using Common::ConfigJSON;

/// A configuration has five short fields: a reply much longer than that is no configuration, and costs little.
constexpr std::size_t kMaxConfigBytes = std::size_t{1} << 20;

/// Without these no scene can start; the other keys may be left out.
constexpr const char* kRequiredKeys[] = {"sceneBundleName", "sceneName"};

/// Throws `FormatError` that names the first key that is missing or empty, or what stands in place of the object.
ConfigJSON ReadConfigJSON(const engine::Json& json) {
    for (const char* key : kRequiredKeys) json.At(key);
    ConfigJSON config = engine::FromJson<ConfigJSON>(json);
    for (const char* key : kRequiredKeys) {
        if (json.At(key).AsString().empty()) throw engine::FormatError(fmt::format("\"{}\" is empty", key));
    }
    return config;
}

/// Ends in fourteen random digits, so that no cache on the way serves an older file.
std::string ConfigUrl() {
    const int first = engine::Random::Range(1'000'000, 9'999'999);
    const int second = engine::Random::Range(1'000'000, 9'999'999);
    return fmt::format("{}{}?p={}{}", Platform::GameURL(), ConfigJSON::DefaultFileName, first, second);
}

}  // namespace

GameLaunch::GameLaunch(GameLoader& loader)
    : loader(loader),
      seconds(loader.launchSeconds),
      deadline(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds))) {}

void GameLaunch::Begin(std::optional<std::string> url) {
    engine::StartRoutine(*this, RequestConfig(std::move(url)));
    engine::StartRoutine(*this, KeepToDeadline());
}

void GameLaunch::Cancel() {
    if (request) request->Abort();
    LiftDeadline();
    MakeAbsent();
}

engine::Routine GameLaunch::RequestConfig(std::optional<std::string> url) {
    while (SceneCleaner::IsCleaning()) co_await engine::NextFrame();

    // The games' types, which the module leaves out of its start, are there before a configuration or scene is read.
    engine::Use<engine::TypeRegistry>().RegisterDeferred();
    reached = Stage::Failed;  // It stays so if one of the calls to the host throws.
    Platform::InitPlatform(url);
    const std::int64_t maxMegabytes = Platform::CacheMaxSize();
    CacheManagement::SetCacheSizeInMB(maxMegabytes, Platform::FreeDiskSpace());
    CacheManagement::ClearBundles();

    reached = Stage::UnderWay;
    BoundRequests();
    waitingFor = ConfigJSON::DefaultFileName;
    request = engine::WebRequest::Send({.url = ConfigUrl(), .maxBytes = kMaxConfigBytes});
    request->Then({this, &GameLaunch::OnConfigReply});
}

void GameLaunch::OnConfigReply() {
    const bool hasConfig = ReadConfig(*std::exchange(request, nullptr));
    GameLoader::Log("Scene loading started...");
    if (!hasConfig) {
        Fail("Config loading error. Stopping.");
        return loader->LoadCleanScene();
    }
    GameLoader::Log("Config file loaded: OrvantContainer.Common.ConfigJSON");
    LoadScenes(*loader->Config);
}

bool GameLaunch::ReadConfig(const engine::WebRequest& reply) {
    const LogSource& logs = GameLoader::Logs();
    const std::string_view text = engine::AsText(reply.bytes());
    // The log and the host's notice quote no more of a reply than its beginning.
    const std::string excerpt = engine::Strings::Excerpt(text);
    if (reply.Failed()) {
        logs.Error(
            fmt::format("Config request error. {} : {}\nServer response: {}", reply.status(), reply.error(), excerpt));
        return false;
    }
    try {
        loader->Config = ReadConfigJSON(engine::Json::Parse(text));
        return true;
    } catch (const engine::FormatError& error) {
        logs.Error(std::string("Config parsing error. ") + error.what());
        logs.Error(text.empty() ? "URL is NULL or EMPTY" : "Loaded config: " + excerpt);
        return false;
    }
}

void GameLaunch::LoadScenes(const ConfigJSON& config) {
    askedForBundles = true;
    if (config.HasSplashScene()) {
        const auto onSplash = [this, config] {
            Platform::HideNativeSplashScreen();
            LoadSceneFromBundle(config.sceneBundleName, config.sceneName, {this, [this, config] { Finish(config); }});
        };
        LoadSceneFromBundle(config.splashScreenBundleSceneName, config.splashScreenSceneName, {this, onSplash});
    } else {
        const auto onMain = [this, config] {
            Platform::HideNativeSplashScreen();
            Finish(config);
        };
        LoadSceneFromBundle(config.sceneBundleName, config.sceneName, {this, onMain});
    }
}

void GameLaunch::LoadSceneFromBundle(const std::string& bundleName, const std::string& levelName,
                                     engine::Callback<> loaded) {
    const auto fail = [=, this] {
        Fail(fmt::format("Scene ({}) from bundle ({}) getting error. Stopping.", engine::Strings::Excerpt(levelName),
                         engine::Strings::Excerpt(bundleName)));
    };
    const auto loadScene = [=, this] {
        // What the scene's own objects ask for as they are made is the game's.
        LiftDeadline();
        waitingFor = fmt::format("the scene ({})", engine::Strings::Excerpt(levelName));
        const auto load = engine::Scenes::LoadAsync(levelName);
        load->Then({this, [=, weakLoad = std::weak_ptr(load)] {
                        const auto done = weakLoad.lock();
                        if (!done || !done->scene) return fail();
                        engine::Scenes::SetActive(*done->scene);
                        loaded();
                    }});
    };
    waitingFor = fmt::format("the scene ({}) from the bundle ({})", engine::Strings::Excerpt(levelName),
                             engine::Strings::Excerpt(bundleName));
    BoundRequests();
    AssetBundleManagement::LoadAssetBundle(bundleName, {this, loadScene}, {this, fail});
}

void GameLaunch::Finish(const ConfigJSON& config) {
    reached = Stage::Finished;
    LiftDeadline();
    const std::string manifest = NameOf(Platform::PlatformName());
    // The game's own bundle manager is about to load the manifest itself.
    if (config.HasOwnBundleManager() && AssetBundleManagement::IsAssetBundleLoaded(manifest)) {
        AssetBundleManagement::UnloadAssetBundle(manifest, true);
        GameLoader::Log("Manifest unloaded");
    }
}

void GameLaunch::Fail(const std::string& error) { HasRunOut() ? Expire() : Report(error); }

engine::Routine GameLaunch::KeepToDeadline() {
    while (isUnderWay()) {
        if (HasRunOut()) co_return Expire();
        co_await engine::NextFrame();
    }
}

void GameLaunch::Expire() {
    std::string error =
        fmt::format("The launch took longer than {} seconds, waiting for {}", engine::Strings::Of(seconds), waitingFor);
    if (const auto fetching = AssetBundleManagement::GetLoadingAssetBundleNames(); !fetching.empty()) {
        error += "; fetching " + engine::Strings::FirstFew(fetching);
    }
    if (request) std::exchange(request, nullptr)->Abort();
    AssetBundleManagement::StopLoading();
    engine::Scenes::CancelBundleLoads();
    Report(error + ". Stopping.");
}

void GameLaunch::Report(const std::string& error) {
    reached = Stage::Failed;
    LiftDeadline();
    GameLoader::Logs().Error(error);
}

void GameLaunch::BoundRequests() { engine::Use<engine::Network>().deadline = deadline; }

void GameLaunch::LiftDeadline() {
    std::optional<Clock::time_point>& set = engine::Use<engine::Network>().deadline;
    if (set == deadline) set.reset();
}

}  // namespace OrvantContainer
