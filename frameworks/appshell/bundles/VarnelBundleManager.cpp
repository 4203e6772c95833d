/*
 * Downloads the app's bundles and keeps a table, by name, of those that are loaded; asset
 * look-ups, unloads and scene changes all work from that table. Instance makes the manager once
 * per app and fills the table with bundles already in memory. A load hands back a shared wait
 * while a routine does the work, and Download records a bundle only on success, so callers look in
 * the table once the wait ends. Initialize should finish before ReadyTransitionToScene, which
 * needs the scene table and the library and takes dependencies from the manifest.
 */
#include "frameworks/appshell/bundles/VarnelBundleManager.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "container/Platform.h"
#include "frameworks/appshell/build/BuildManifest.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/BundleLoad.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"

namespace Quillstep {

using namespace engine;
using OrvantContainer::AssetBundles::AssetBundleManagement;

namespace {

constexpr const char* kObjectName = "Bundle Manager (Singleton)";
constexpr const char* kLoaderObject = "GameLoader";
constexpr const char* kLocalBundlesKey = "assetBundles.localBundlesRelativePath";
constexpr const char* kSceneTableAsset = "SceneToBundle";
constexpr const char* kLibraryAsset = "AssetBundleLibrary";
// The first status that counts as a failure: 399 still passes, 400 does not, even if a bundle came
// with it.
constexpr int kFailingStatus = 400;

/// Bundle names may hold spaces, which an address may not.
std::string Escaped(const std::string& text) {
    std::string escaped;
    // Only spaces change: "my bundle" becomes "my%20bundle".
    for (const char c : text) escaped += c == ' ' ? std::string("%20") : std::string(1, c);
    return escaped;
}

// Absent when the resource is missing, is not readable JSON, has no object at its root, or holds
// no string under the key.
std::optional<std::string> LocalBundlePath() {
    const Ref<TextAsset> file = Resources::Load<TextAsset>(OrvantCloudBuildManifest::kResource);
    if (!file) return std::nullopt;
    try {
        const Json json = Json::Parse(file->text());
        if (const Json* path = json.IsObject() ? json.Find(kLocalBundlesKey) : nullptr; path && path->IsString()) {
            return path->AsString();
        }
    } catch (const FormatError&) {
        // Without a readable manifest the app has no local bundles.
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AssetBundleUtility::GetPlatformName() {
    using OrvantContainer::AppPlatform::AppPlatformName;
    const AppPlatformName platform = OrvantContainer::AppPlatform::Platform::PlatformName();
    if (platform != AppPlatformName::Android && platform != AppPlatformName::iOS) return std::nullopt;
    return OrvantContainer::AppPlatform::NameOf(platform);
}

void VarnelBundleManager::Describe(Type<VarnelBundleManager>& type) {
    // Both methods can be reached by these names, so the strings must stay as they are when a C++
    // method is renamed.
    type.Base<ShellComponent>()
        .Method("SetGameURL", &VarnelBundleManager::SetGameURL)
        .Method("UnloadAssetBundle", &VarnelBundleManager::UnloadAssetBundle);
}

VarnelBundleManager& VarnelBundleManager::Instance(App& app) {
    if (app.varnelBundles) return *app.varnelBundles;
    SceneObject& holder = SceneObject::Create(kObjectName);
    // The table lives in this component, so the holder has to outlast the scene in which it was
    // made.
    Scenes::KeepAcrossLoads(holder);
    VarnelBundleManager& made = holder.AddComponent<VarnelBundleManager>(
        [&](VarnelBundleManager& manager) { manager.app = app.profile().name; });
    // Stored before InitBaseBundles, whose broadcast runs other code: a call of Instance from
    // there finds this manager instead of making a second one.
    app.varnelBundles = made;
    made.InitBaseBundles();
    return made;
}

void VarnelBundleManager::OnCreate() {
    // InitBaseBundles looks up the platform bundle by this name, and AddressOf uses it as the
    // folder, so it has to be set before either runs.
    m_platformName = AssetBundleUtility::GetPlatformName().value_or("");
    m_localAssetBundlePath = LocalBundlePath();
}

void VarnelBundleManager::InitBaseBundles() {
    const Ref<SceneObject> loader = SceneObject::Find(kLoaderObject);
    if (!loader) return;
    // The loader receives this manager's object as the argument, so that it can answer with
    // SetGameURL. Nobody has to be listening.
    loader->Broadcast("RequestGameURL", Value(object()), Receiver::Optional);
    if (const Ref<Bundle> platform = AssetBundleManagement::GetLoadedAssetBundle(m_platformName)) {
        m_loadedAssetBundles[m_platformName] = platform;
    } else {
        Debug::Log("Failed to retrieve bundle from AssetBundleManager");
    }
    // Bundles that are already in memory are recorded under their own names, so a later load of
    // one ends at once instead of downloading it. The platform bundle recorded above keeps its
    // entry.
    for (const Ref<Bundle>& bundle : Bundle::All()) {
        if (bundle && !bundle->name().empty() && !IsAssetBundleLoaded(bundle->name())) {
            m_loadedAssetBundles[bundle->name()] = bundle;
        }
    }
}

void VarnelBundleManager::ManuallyAddAssetBundle(const std::string& name, Bundle& bundle) {
    // The first bundle under a name stays; a second one is not recorded.
    if (!IsAssetBundleLoaded(name)) m_loadedAssetBundles[name] = bundle;
}

std::string VarnelBundleManager::AddressOf(const std::string& name) const {
    // The container's game URL ends with "/", and a base URL set by hand may not: each part is joined with one.
    return Files::Join(Files::Join(m_baseURL, m_platformName), Escaped(name));
}

bool VarnelBundleManager::IsAssetBundleCached(const std::string& name) const {
    // This asks the engine's cache, not the table: a bundle can be cached without being loaded.
    return BundleCache::Contains(name, BundleVersion());
}

bool VarnelBundleManager::DoesBundleContainAsset(const std::string& bundleName, const std::string& assetName) const {
    const auto found = m_loadedAssetBundles.find(bundleName);
    // An entry can hold an empty reference, so finding the name is not enough. LoadAssetSync and
    // LoadAssetAsync rely on this check before they use the entry without one of their own.
    return found != m_loadedAssetBundles.end() && found->second && found->second->Contains(assetName);
}

std::shared_ptr<BundleLoadWait> VarnelBundleManager::LoadAssetBundleAsync(const std::string& name) {
    auto wait = std::make_shared<BundleLoadWait>();
    if (IsAssetBundleLoaded(name)) {
        wait->Done = true;
        return wait;
    }
    // The caller and the routine share the wait, so either may let go of it first.
    StartRoutine(Download(name, wait));
    return wait;
}

// The name is taken by value because the routine goes on after the call that started it has
// returned, when a reference to the caller's string might no longer hold.
Routine VarnelBundleManager::Download(std::string name, std::shared_ptr<BundleLoadWait> wait) {
    // The wait ends however the download does, also when this manager goes first.
    struct Ending {
        std::shared_ptr<BundleLoadWait> wait;
        ~Ending() { wait->Done = true; }
    } ending{wait};
    // The name and version are the pair that IsAssetBundleCached asks the cache for; the two
    // places must stay in step.
    const std::shared_ptr<BundleLoad> load = BundleLoad::FromUrl(AddressOf(name), name, BundleVersion());
    // The time-out holds on the unscaled clock, so a paused game still gives up on a download that hangs.
    const float deadline = Time::UnscaledNow() + static_cast<float>(m_timeout);
    co_await Until([&] { return load->IsDone() || Time::UnscaledNow() >= deadline; });
    // Decided by the load and not by the clock, so a load that finishes in the very frame of the
    // deadline still counts as answered.
    const bool timedOut = !load->IsDone();
    if (timedOut) load->Abort();
    const bool isGood = !load->Failed() && load->bundle() && load->status() < kFailingStatus;
    if (!isGood) {
        // The caller only sees that nothing was recorded, and the app may stop there: the log says which and why.
        const std::string why = timedOut                           ? fmt::format("no answer in {} s", m_timeout)
                                : !load->error().empty()           ? load->error()
                                : load->status() >= kFailingStatus ? fmt::format("HTTP status {}", load->status())
                                                                   : std::string("it held no bundle");
        Debug::LogWarning(
            fmt::format("The bundle \"{}\" could not be loaded: {}", engine::Strings::Excerpt(name), why));
        co_return;
    }
    // Another load or ManuallyAddAssetBundle may have filled the entry while this routine waited;
    // the earlier bundle then stays.
    if (!IsAssetBundleLoaded(name)) m_loadedAssetBundles[name] = load->bundle();
}

Routine VarnelBundleManager::LoadInOrder(std::vector<std::string> names) {
    // One bundle at a time. A failed one does not stop the rest, and one that is already loaded
    // costs no download.
    for (const std::string& name : names) co_await LoadAssetBundleAsync(name);
}

// Runs another routine to its end and then ends the wait. The destructor does it, so the early
// returns in LoadManifest and LoadTable need no code for it.
Routine VarnelBundleManager::LoadAndComplete(Routine load, std::shared_ptr<BundleLoadWait> wait) {
    struct Ending {
        std::shared_ptr<BundleLoadWait> wait;
        ~Ending() { wait->Done = true; }
    } ending{wait};
    co_await std::move(load);
}

Routine VarnelBundleManager::LoadManifest() {
    co_await LoadAssetBundleAsync(m_platformName);
    // The wait also ends after a failure, so only the table tells whether there is a bundle to
    // read from.
    if (!IsAssetBundleLoaded(m_platformName)) co_return;
    m_manifest = LoadAssetSync<BundleManifest>(m_platformName, std::string(BundleManifest::kAssetName));
}

// Fills the scene table or the library, whichever member `field` points to. Initialize has missing
// parts logged; the separate async loads stay silent and leave the question to the caller.
template <class Table>
Routine VarnelBundleManager::LoadTable(std::string assetName, Ref<Table> VarnelBundleManager::* field,
                                       bool reportMissing) {
    co_await LoadAssetBundleAsync(BUNDLE_MANAGER_ASSET_BUNDLE);
    if (!IsAssetBundleLoaded(BUNDLE_MANAGER_ASSET_BUNDLE)) {
        if (reportMissing) Debug::LogError(fmt::format("Failed to load {} bundle!", BUNDLE_MANAGER_ASSET_BUNDLE));
        co_return;
    }
    // A bundle without the asset, or with one of another type, leaves the field empty, while the
    // early return above leaves it as it was.
    this->*field = LoadAssetSync<Table>(BUNDLE_MANAGER_ASSET_BUNDLE, assetName);
    if (!(this->*field) && reportMissing) Debug::LogError(fmt::format("Failed to load {}!", assetName));
}

std::shared_ptr<BundleLoadWait> VarnelBundleManager::LoadManifestAsync() {
    auto wait = std::make_shared<BundleLoadWait>();
    StartRoutine(LoadAndComplete(LoadManifest(), wait));
    return wait;
}

std::shared_ptr<BundleLoadWait> VarnelBundleManager::LoadSceneToBundleAsync() {
    auto wait = std::make_shared<BundleLoadWait>();
    StartRoutine(LoadAndComplete(LoadTable(kSceneTableAsset, &VarnelBundleManager::m_sceneToBundle, false), wait));
    return wait;
}

std::shared_ptr<BundleLoadWait> VarnelBundleManager::LoadAssetBundleLibraryAsync() {
    auto wait = std::make_shared<BundleLoadWait>();
    StartRoutine(LoadAndComplete(LoadTable(kLibraryAsset, &VarnelBundleManager::m_assetBundleLibrary, false), wait));
    return wait;
}

// Parts that are already present are kept, so a second call fetches only what the first did not
// get. LoadTable asks for the permanent bundle again, which is free once it is recorded and
// otherwise tries the download once more.
Routine VarnelBundleManager::Initialize() {
    co_await LoadAssetBundleAsync(m_platformName);
    co_await LoadAssetBundleAsync(BUNDLE_MANAGER_ASSET_BUNDLE);
    if (!m_manifest) {
        if (!IsAssetBundleLoaded(m_platformName)) {
            Debug::LogError(fmt::format("Failed to load {} bundle!", m_platformName));
        } else if (!(m_manifest =
                         LoadAssetSync<BundleManifest>(m_platformName, std::string(BundleManifest::kAssetName)))) {
            Debug::LogError("Failed to load AssetBundleManifest!");
        }
    }
    if (!m_sceneToBundle) co_await LoadTable(kSceneTableAsset, &VarnelBundleManager::m_sceneToBundle, true);
    if (!m_assetBundleLibrary) co_await LoadTable(kLibraryAsset, &VarnelBundleManager::m_assetBundleLibrary, true);
}

std::shared_ptr<BundleLoadWait> VarnelBundleManager::LoadAssetBundleAndDependenciesAsync(const std::string& name) {
    auto wait = std::make_shared<BundleLoadWait>();
    // Without the manifest the dependencies are unknown, so nothing is loaded, not even the named
    // bundle, and the wait is done at once.
    if (!m_manifest) {
        wait->Done = true;
        return wait;
    }
    std::vector<std::string> names = m_manifest->AllDependencies(name);
    // The bundle goes last, after what it depends on: if B needs A, the order is A, B.
    names.push_back(name);
    StartRoutine(LoadAndComplete(LoadInOrder(std::move(names)), wait));
    return wait;
}

void VarnelBundleManager::Forget(const std::string& bundleName) {
    const std::string name = bundleName;  // `bundleName` may be the key that is erased.
    const auto found = m_loadedAssetBundles.find(name);
    if (found == m_loadedAssetBundles.end()) return;
    // Held here because the erase drops the table's reference, and the bundle is still needed for
    // the unload.
    const Ref<Bundle> bundle = found->second;
    m_loadedAssetBundles.erase(name);
    // A bundle that the container loaded (the stub's, the platform's) leaves through it, so that its list stays true.
    if (bundle && AssetBundleManagement::GetLoadedAssetBundle(name) == bundle) {
        AssetBundleManagement::UnloadAssetBundle(name, true);
        return;
    }
    if (bundle) bundle->Unload(true);
}

void VarnelBundleManager::UnloadAssetBundle(const std::string& name) {
    // Until the library is loaded, no bundle is held back here.
    if (m_assetBundleLibrary && m_assetBundleLibrary->IsAlwaysLoaded(name)) return;
    Forget(name);
}

std::optional<std::string> VarnelBundleManager::GetBundleForScene(const std::string& sceneName) const {
    if (!m_sceneToBundle) return std::nullopt;
    return m_sceneToBundle->GetBundleForScene(sceneName);
}

Routine VarnelBundleManager::ReadyTransitionToScene(std::string sceneName) {
    // Without the library nobody can tell which bundles must stay, so this stops before the first
    // unload.
    if (!m_assetBundleLibrary) co_return Debug::LogError("AssetBundleLibrary is not loaded.");
    const std::optional<std::string> bundle = GetBundleForScene(sceneName);
    if (!bundle) co_return;
    std::vector<std::string> needed = m_manifest ? m_manifest->AllDependencies(*bundle) : std::vector<std::string>();
    needed.push_back(*bundle);
    const auto isNeeded = [&](const std::string& name) { return std::ranges::find(needed, name) != needed.end(); };
    // loadedNames() gives a copy of the keys, so Forget may erase entries during the loop. With A,
    // B and P loaded, B and C needed and P always loaded, only A goes here and only C is loaded
    // below.
    for (const std::string& name : loadedNames()) {
        if (!isNeeded(name) && !m_assetBundleLibrary->IsAlwaysLoaded(name)) Forget(name);
    }
    for (const std::string& name : needed) {
        if (!IsAssetBundleLoaded(name)) co_await LoadAssetBundleAsync(name);
    }
}

SceneObject& VarnelBundleManager::InstantiateGO(const SceneObject& source) { return Clone(source); }

SceneObject& VarnelBundleManager::InstantiateGO(const SceneObject& source, Transform& parent) {
    return Clone(source, parent);
}

std::optional<BundleSwap> VarnelBundleManager::GetBundlesToLoadAndUnload(const std::string& bundleToUnload,
                                                                         const std::string& bundleToLoad) const {
    if (!m_manifest) return std::nullopt;
    // Each side counts with its dependencies, so one that both bundles share is in both sets.
    // Nothing is loaded or unloaded here.
    const auto withDependencies = [&](const std::string& bundle) {
        std::vector<std::string> set = m_manifest->AllDependencies(bundle);
        set.push_back(bundle);
        return set;
    };
    return BundleSwap::Between(withDependencies(bundleToUnload), withDependencies(bundleToLoad));
}

}  // namespace Quillstep
