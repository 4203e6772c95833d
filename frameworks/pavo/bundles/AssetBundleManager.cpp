/*
 * Turns each load into an operation and drives it to its end from the component's frame update. A
 * load method builds the operation, `Begin` asks the shared `BundleTable` for its bundle and
 * queues it, and `OnUpdate` then advances the downloads, fails operations whose bundle is lost and
 * polls the rest. The static methods share one `State`, so they work without an instance, but
 * nothing queued progresses until `Initialize` has created the component. The source address has
 * to be set before the first request, and the manifest before ordinary loads.
 */
#include "frameworks/pavo/bundles/AssetBundleManager.h"

#include <map>

#include "container/Debug.h"
#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/bundles/BundleTable.h"
#include "platform/core/Application.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace Pavo {
namespace {

constexpr std::string_view kRule = "================================";

struct PendingOperation {
    std::shared_ptr<AssetBundleLoadOperation> operation;
    bool isRequested;  ///< False if it came before the manifest: it waits for somebody else to ask for its bundle.
};

struct State {
    AssetBundleManager::LogMode m_LogMode = AssetBundleManager::LogMode::All;
    BundleTable bundles;
    std::vector<PendingOperation> m_InProgressOperations;
};
engine::PerLaunch<State> state;

// Queues the operation even when its bundle may not be requested yet. Whether it is the manifest's
// is decided from the static type, so callers pass the concrete operation: through a base pointer
// the manifest would count as an ordinary bundle and wait for itself.
template <class Operation>
std::shared_ptr<Operation> Begin(std::shared_ptr<Operation> operation) {
    constexpr bool kIsManifest = std::is_same_v<Operation, AssetBundleLoadManifestOperation>;
    const bool canRequest = kIsManifest || state->bundles.manifest;
    if (canRequest) {
        // Takes the reference that `UnloadAssetBundle` later gives back.
        state->bundles.Request(operation->bundleName(), kIsManifest);
    } else {
        Debug::LogError("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
    }
    state->m_InProgressOperations.push_back({operation, canRequest});
    return operation;
}

/// Fails every operation that waits for a bundle that will not come.
void FailHopelessOperations() {
    // `TakeError` forgets the text it returns, so it is kept here for the whole pass. If two
    // operations wait for one failed bundle, the first takes the text and the second finds it
    // under the same key.
    std::map<std::string, std::string> reasons;
    std::vector<std::pair<std::shared_ptr<AssetBundleLoadOperation>, std::string>> hopeless;
    for (const auto& [operation, isRequested] : state->m_InProgressOperations) {
        // An operation that requested nothing has nothing to lose. It stays queued until its own
        // `Update` ends it.
        const std::string lost = isRequested ? state->bundles.FindLost(operation->bundleName()) : "";
        if (lost.empty()) continue;
        std::string& reason = reasons[lost];
        if (reason.empty()) reason = state->bundles.TakeError(lost);
        // No text is left when the bundle was released while the operation waited, or when
        // `GetLoadedAssetBundle` took the error first.
        if (reason.empty()) reason = lost + " is no longer being loaded.";
        hopeless.emplace_back(operation, reason);
    }
    // Only now, because a callback may ask for more.
    for (const auto& [operation, reason] : hopeless) operation->Fail(reason);
}

}  // namespace

void AssetBundleManager::SetSourceAssetBundleURL(std::string_view absolutePath) {
    state->bundles.baseUrl = fmt::format("{}{}/", absolutePath, GetPlatformName());
}

// The path needs a final "/" here too: "Bundles/" on Android gives a base that ends in
// "/Bundles/Android/".
void AssetBundleManager::SetSourceAssetBundleDirectory(std::string_view relativePath) {
    SetSourceAssetBundleURL(
        fmt::format("file://{}/{}", engine::Application::Settings().streamingAssetsFolder.string(), relativePath));
}

const std::string& AssetBundleManager::BaseDownloadingURL() { return state->bundles.baseUrl; }

std::string AssetBundleManager::GetPlatformName() {
    constexpr struct {
        engine::RuntimePlatform platform;
        const char* name;
        const char* folder;
    } kPlatforms[] = {{engine::RuntimePlatform::Android, "Android", "Android"},
                      {engine::RuntimePlatform::iOS, "iOS", "iOS"},
                      {engine::RuntimePlatform::tvOS, "tvOS", ""}};

    // Logs the matching platform's name on each call. A platform outside the table gives an empty
    // string and logs nothing.
    for (const auto& [platform, name, folder] : kPlatforms) {
        if (platform != engine::Application::Platform()) continue;
        Debug::Log(name);
        return folder;
    }
    return {};
}

// May be called again: the component is reused, while the manifest bundle is requested anew and
// gains a reference if it is already loaded.
std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(
    const std::string& manifestAssetBundleName) {
    if (!engine::FindComponent<AssetBundleManager>()) {
        engine::SceneObject& holder = engine::SceneObject::Create("AssetBundleManager");
        holder.AddComponent<AssetBundleManager>();
        // The component has to outlive scene changes, since without its frame update downloads and
        // operations would stand still.
        engine::Scenes::KeepAcrossLoads(holder);
    }
    return Begin(std::make_shared<AssetBundleLoadManifestOperation>(manifestAssetBundleName));
}

// From here on `Begin` lets ordinary loads request their bundles, and variant names can be
// resolved.
void AssetBundleManager::SetAssetBundleManifestObject(engine::BundleManifest& manifest) {
    state->bundles.manifest = manifest;
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(std::string_view assetBundleName,
                                                                                  std::string assetName,
                                                                                  const engine::RefKind& type) {
    // The name is remapped before the operation is built, so the operation and the table refer to
    // the same bundle.
    return Begin(
        std::make_shared<AssetBundleLoadAssetOperation>(RemapVariantName(assetBundleName), std::move(assetName), type));
}

std::shared_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(std::string_view assetBundleName,
                                                                                  std::string levelName,
                                                                                  bool isAdditive) {
    Log(LogType::Info, fmt::format("Loading {} from {} bundle", engine::Strings::Excerpt(levelName),
                                   engine::Strings::Excerpt(assetBundleName)));
    return Begin(std::make_shared<AssetBundleLoadLevelOperation>(RemapVariantName(assetBundleName),
                                                                 std::move(levelName), isAdditive));
}

// The name is used as it stands. A caller who loaded "ui" and got "ui.hd" has to release "ui.hd",
// which `RemapVariantName` returns as long as the variants and manifest are unchanged.
void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName, bool unloadAssets) {
    state->bundles.Release(assetBundleName, unloadAssets);
}

engine::Ref<engine::Bundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                     std::string& error, bool withDependency) {
    // Taken before the lookup and removed by it, so a second call gets an empty `error` until
    // another download fails.
    error = state->bundles.TakeError(assetBundleName);
    return state->bundles.Find(assetBundleName, withDependency);
}

// Uses up a stored failure as well: its text is logged, and later callers no longer receive it.
engine::Ref<engine::Bundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName) {
    std::string ignored;
    return GetLoadedAssetBundle(assetBundleName, ignored);
}

bool AssetBundleManager::IsBundleLoaded(const std::string& bundle) { return state->bundles.IsLoaded(bundle); }

bool AssetBundleManager::IsAssetBundleLoaded(const std::string& assetBundleName) {
    // The engine also knows bundles loaded elsewhere. Asking it here adopts nothing and changes no
    // count.
    return IsBundleLoaded(assetBundleName) || engine::Bundle::Find(assetBundleName);
}

std::string AssetBundleManager::RemapVariantName(std::string_view assetBundleName) {
    return state->bundles.RemapVariantName(assetBundleName);
}

void AssetBundleManager::SetActiveVariants(std::vector<std::string> variants) {
    state->bundles.activeVariants = std::move(variants);
}

void AssetBundleManager::CleanUp() {
    // Replacing the table destroys its downloads, which aborts them. The base address, the
    // manifest and the active variants go too, so they must be set again before the next load; the
    // log mode stays.
    state->bundles = {};
    // The operations are dropped without a call to `Fail`.
    state->m_InProgressOperations.clear();
}

void AssetBundleManager::LogLoadedBundles() {
    const BundleTraits& traits = CurrentProfile().bundles;
    std::string text = fmt::format("Loaded AssetBundles:\n{}\n", kRule);
    for (const auto& [name, entry] : state->bundles.loaded()) {
        text += traits.listsReferenceCounts
                    ? fmt::format("{} Ref:{}\n", engine::Strings::Excerpt(name), entry.m_ReferencedCount)
                    : engine::Strings::Excerpt(name) + "\n";
    }
    text += kRule;
    // These follow the closing rule and come from the engine, so a bundle held by this manager can
    // appear in both lists.
    if (traits.listsEngineBundles) {
        for (const engine::Ref<engine::Bundle>& bundle : engine::Bundle::All())
            text += engine::Strings::Excerpt(bundle->name()) + "\n";
    }
    AppLog::Info(text);
}

void AssetBundleManager::Log(LogType logType, std::string_view text) {
    const std::string line = fmt::format("[AssetBundleManager] {}", text);
    if (logType == LogType::Error) {
        // Errors are written in either mode. Info and Warning share the plain log and are silent
        // under `JustErrors`.
        Debug::LogError(line);
    } else if (state->m_LogMode == LogMode::All) {
        Debug::Log(line);
    }
}

void AssetBundleManager::SetLogMode(LogMode mode) { state->m_LogMode = mode; }

void AssetBundleManager::OnUpdate() {
    // Comes first, so that a bundle or a final error that arrived this frame is on the books
    // before operations are failed or polled.
    state->bundles.FollowDownloads();
    FailHopelessOperations();

    // By index, and holding each operation: its callback may add to the list, or clear it.
    std::vector<PendingOperation>& pending = state->m_InProgressOperations;
    for (std::size_t i = 0; i < pending.size();) {
        const std::shared_ptr<AssetBundleLoadOperation> operation = pending[i].operation;
        if (operation->Update()) {
            ++i;
        } else {
            // Erased by identity, because the callback may have moved or removed the entry at `i`.
            // The index stays, as the next operation slides into its place.
            std::erase_if(pending, [&](const PendingOperation& each) { return each.operation == operation; });
        }
    }
}

}  // namespace Pavo
