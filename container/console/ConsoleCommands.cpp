#include "container/console/ConsoleCommands.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "container/console/Console.h"
#include "container/console/DebugConsole.h"
#include "container/launch/GameLoader.h"
#include "platform/assets/BundleCache.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace OrvantContainer {
namespace {

using AppPlatform::Platform;
using AssetBundles::AssetBundleManagement;
using engine::BundleCache;
namespace Files = engine::Files;
namespace Strings = engine::Strings;

constexpr float kRestartSeconds = 5;

struct Call {
    DebugConsole& console;
    Platform& platform;
    const std::string& argument;
};

void Heading(const std::string& title) { Debug::Log("- - - - - - - " + title + " - - - - - - -"); }

void ListUnder(const std::string& bundle, const std::string& kind, const std::vector<std::string>& names) {
    Debug::Log("Asset Bundle: " + Strings::Excerpt(bundle));
    for (const std::string& name : names) Debug::Log(" -- " + kind + ": " + Strings::Excerpt(name));
}

void ShowConfig(const Call& call) {
    const auto& config = call.platform.RequireComponent<GameLoader>().Config;
    if (!config) return Debug::Log("Current config is NULL");
    Heading("Config file");
    Debug::Log("Splash Screen bundle name: " + Strings::Excerpt(config->splashScreenBundleSceneName));
    Debug::Log("Splash Screen scene name: " + Strings::Excerpt(config->splashScreenSceneName));
    Debug::Log("Main Scene bundle name: " + Strings::Excerpt(config->sceneBundleName));
    Debug::Log("Main Scene name: " + Strings::Excerpt(config->sceneName));
    Debug::Log("Custom Asset Bundle Manager: " + Strings::Of(config->useCustomAssetBundlesManager != 0));
}

void ShowCache(const Call&) {
    const std::string folder = BundleCache::Folder();
    Heading("Cache data");
    Debug::Log("Cache folder: " + Strings::Excerpt(folder));
    Debug::Log(fmt::format("Cache maximum size: {} MB", Platform::CacheMaxSize()));
    if (!Files::FolderExists(folder)) return;
    const std::vector<std::string> bundles = Files::FoldersIn(folder);
    if (!bundles.empty()) Debug::Log("Asset Bundles in cache:");
    for (const std::string& bundle : bundles) {
        Debug::Log(Files::NameOf(bundle));
        for (const std::string& version : Files::FoldersIn(bundle)) {
            Debug::Log(fmt::format(" -- {}", Files::NameOf(version)));
        }
    }
}

void ShowScenes(const Call&) {
    Heading("Scenes in bundles");
    for (const std::string& name : AssetBundleManagement::GetLoadedAssetBundleNames()) {
        const auto bundle = AssetBundleManagement::GetLoadedAssetBundle(name);
        if (!bundle) {
            Debug::Log("Unable to load Asset Bundle: " + Strings::Excerpt(name));
        } else if (const auto scenes = bundle->ScenePaths(); !scenes.empty()) {
            ListUnder(name, "Scene", scenes);
        }
    }
}

void ShowManifest(const Call&) {
    const auto manifest = AssetBundleManagement::GetAssetBundleManifest();
    if (!manifest) return Debug::Log("Current manifest is NULL");
    const std::string platform = NameOf(Platform::PlatformName());
    const auto withHash = [&](const std::string& name) {
        return Strings::Excerpt(name) + " HASH: " + manifest->VersionOf(name).text();
    };
    Heading("Asset Bundles Manifest file");
    Debug::Log("Manifest loaded from: " +
               Strings::Excerpt(Files::Join(Files::Join(Platform::GameURL(), platform), platform)));
    for (const std::string& name : manifest->BundleNames()) {
        Debug::Log("AssetBundle: " + withHash(name));
        for (const std::string& needed : manifest->DirectDependencies(name)) {
            Debug::Log(" -- Dependency: " + withHash(needed));
        }
    }
}

void ShowDependencies(const Call& call) {
    const auto names = AssetBundleManagement::GetAssetBundleDependencies(call.argument);
    if (names.empty())
        return Debug::Log("Unable to find dependencies for Asset Bundle: " + Strings::Excerpt(call.argument));
    Heading("Dependencies list for Asset Bundle");
    ListUnder(call.argument, "Dependency", names);
}

void ShowAssets(const Call& call) {
    const auto bundle = AssetBundleManagement::GetLoadedAssetBundle(call.argument);
    if (!bundle) return Debug::Log("Unable to load Asset Bundle: " + Strings::Excerpt(call.argument));
    const auto names = bundle->AssetPaths();
    if (names.empty()) return;
    Heading("Assets List for Asset Bundle");
    ListUnder(call.argument, "Asset", names);
}

void ShowUrls(const Call& call) {
    const auto& urls = call.platform.DebugGameUrls;
    if (!urls) return;
    Heading("Current URLs");
    for (std::size_t i = 0; i < urls->size(); ++i) Debug::Log(fmt::format("[{}] {}", i, Strings::Excerpt((*urls)[i])));
}

void SetUrl(const Call& call) {
    const std::optional<int> index = Strings::ToInt(call.argument);
    const auto& urls = call.platform.DebugGameUrls;
    if (!index) return Debug::Log("Wrong argument, must be integer");
    if (!urls || urls->empty()) return Debug::Log("No URLs found");
    if (*index >= 0 && *index < std::ssize(*urls)) return Platform::StoreGameURL((*urls)[*index]);
    Debug::Log(fmt::format("URL index is out of range, must be between 0 and {}", urls->size() - 1));
    Debug::Log("Use 'view_urls' command for more info");
}

void Start(const Call& call) {
    call.argument.empty() ? call.platform.StartGame() : call.platform.StartGame(call.argument);
}

void SetMaxLog(const Call& call) {
    const std::optional<int> count = Strings::ToInt(call.argument);
    if (!count) return Debug::Log("Wrong parameter, must be integer - " + Strings::Excerpt(call.argument));
    Console::SetMaxLogCount(*count);
    Debug::Log("Max Log entries count set to " + Strings::Of(*count));
}

void ClearCache(const Call&) {
    Debug::Log(BundleCache::Clear() ? "Cache successfully cleared" : "Error occured while clearing the cache");
}

void ClearCachedBundle(const Call& call) {
    if (call.argument.empty()) return;
    Debug::Log(BundleCache::RemoveAllVersions(call.argument)
                   ? "Cache successfully cleared for bundle " + Strings::Excerpt(call.argument)
                   : "Error occured while clearing cache for bundle " + Strings::Excerpt(call.argument));
}

void DisableForAWhile(const Call& call) {
    Platform::SetDebug(false);
    engine::Timer::After(kRestartSeconds, {call.console, [] { Platform::SetDebug(true); }}, "RestartDebug");
}

constexpr struct {
    std::string_view name;
    void (*run)(const Call&);
} kCommands[] = {
    {"config", ShowConfig},
    {"cache", ShowCache},
    {"scenes", ShowScenes},
    {"manifest", ShowManifest},
    {"deps", ShowDependencies},
    {"assets", ShowAssets},
    {"view_urls", ShowUrls},
    {"add_url", [](const Call& call) { call.console.AddToDebugGameURLsList(call.argument); }},
    {"edit_url", [](const Call& call) { call.console.commandLine().ConsoleInput = "add_url " + Platform::GameURL(); }},
    {"copy_url", [](const Call& call) { call.console.commandLine().ConsoleInput = Platform::GameURL(); }},
    {"set_url", SetUrl},
    {"start", Start},
    {"exit", [](const Call& call) { call.platform.ExitGame(); }},
    {"reset", [](const Call&) { Platform::ResetPlatform(); }},
    {"clear", [](const Call&) { Console::ClearConsole(); }},
    {"max_log", SetMaxLog},
    {"cache_clear", ClearCache},
    {"cache_clear_bundle", ClearCachedBundle},
    {"off", [](const Call&) { Platform::StoreDebug(false); }},
    {"disable", [](const Call&) { Platform::SetDebug(false); }},
    {"debug_disable_test", DisableForAWhile},
};

}  // namespace

bool RunConsoleCommand(DebugConsole& console, const std::string& name, const std::string& argument) {
    for (const auto& command : kCommands) {
        if (command.name != name) continue;
        command.run({console, console.platform(), argument});
        return true;
    }
    return false;
}

}  // namespace OrvantContainer
