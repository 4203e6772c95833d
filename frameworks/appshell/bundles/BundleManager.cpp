/*
 * Decides which asset bundle belongs to a scene and loads and unloads bundles through the
 * container's AssetBundleManagement. Instance creates the one manager per app, keeps it across
 * scene loads and, for built-in bundles, points the game URL at the local folder. Loads hand back
 * a shared wait object that the container's callbacks mark as done, after a failure as well as a
 * success. An unload asked for while animators run under a "STATES" root is queued and carried out
 * when the next scene has loaded. Apps with a scene table should load their two tables first,
 * because the scene and always-loaded lookups depend on them.
 */
#include "frameworks/appshell/bundles/BundleManager.h"

#include <algorithm>

#include "container/Debug.h"
#include "container/Platform.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Application.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace Quillstep {

using namespace engine;
using OrvantContainer::AppPlatform::Platform;
using OrvantContainer::AssetBundles::AssetBundleManagement;

namespace {

constexpr const char* kObjectName = "Bundle Manager (Singleton)";
constexpr const char* kStatesObject = "STATES";
constexpr const char* kBuildManifest = "OrvantCloudBuildManifest.json";
constexpr const char* kLocalBundlesKey = "assetBundles.localBundlesRelativePath";
constexpr const char* kSceneTableAsset = "SceneToBundle";
constexpr const char* kLibraryAsset = "AssetBundleLibrary";

// Empty text counts as blank, since all_of holds for an empty range. The unsigned char parameter
// matters: std::isspace is undefined for negative values, which a plain char can give for
// non-ASCII bytes.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The error callback of a load: the failure is logged, and the wait ends as after a success.
AssetBundleManagement::ErrorCallback EndWaitOnError(const std::shared_ptr<BundleLoadWait>& wait) {
    // The callback holds its own reference to the wait, so the wait stays valid even if the caller
    // has dropped it. Done therefore means finished, not loaded; a caller that must know the
    // difference can ask IsAssetBundleLoaded.
    return AssetBundleManagement::ErrorCallback::Unowned([wait](const std::string& name, const std::string& message) {
        Debug::Log(engine::Strings::Excerpt(name) + " - " + message);
        wait->Done = true;
    });
}

/// The folder of the bundles that ship with the app, from the build manifest when it names one.
std::string LocalBundleFolder() {
    // The streaming-assets folder is the fallback for each early return and for a failed parse.
    std::string folder = Application::Settings().streamingAssetsFolder.string();
    const Ref<TextAsset> manifest = Resources::Load<TextAsset>(kBuildManifest);
    if (!manifest) return folder;
    Debug::Log("Loading the cloud build manifest");
    try {
        const Json json = Json::Parse(manifest->text());
        if (!json.IsObject()) throw FormatError("not an object");
        if (!json.Has(kLocalBundlesKey)) {
            Debug::LogError("localBundlesRelativePath not found");
            return folder;
        }
        // A key without a value keeps the streaming-assets folder.
        const Json& value = json[kLocalBundlesKey];
        const std::string relative = value.IsNull() ? std::string() : value.AsString();
        Debug::Log("Setting the local bundle path:" + engine::Strings::Excerpt(relative));
        // The folder changes only here, after the value has been read, so an exception on the way
        // leaves the fallback untouched. An empty path keeps it too.
        if (!relative.empty()) folder = Files::Join(folder, relative);
    } catch (const std::exception&) {
        Debug::LogError("Failed to serialize dictionary");
    }
    return folder;
}

/// The container adds the platform's folder to the game URL itself.
std::string WithoutPlatformFolder(std::string folder) {
    const std::string platform = OrvantContainer::AppPlatform::NameOf(Platform::PlatformName());
    // Searches from the end, so only the last occurrence counts, and everything from there on is
    // cut. If the platform's name were "Android", "/data/Android/bundles/Android" would become
    // "/data/Android/bundles/". A match at position 0 is left alone, as cutting there would empty
    // the path.
    const std::size_t at = folder.rfind(platform);
    if (at != std::string::npos && at > 0) folder.resize(at);
    return folder;
}

}  // namespace

void BundleManager::Describe(Type<BundleManager>& type) {
    type.Base<ShellComponent>().Method("UnloadAssetBundle", &BundleManager::UnloadAssetBundle);
}

// Keeps the order of the input and drops repeats. Leaving {a, shared, a} for {shared, b} gives
// toUnload {a} and toLoad {b}.
BundleSwap BundleSwap::Between(const std::vector<std::string>& leaving, const std::vector<std::string>& entering) {
    const auto minus = [](const std::vector<std::string>& from, const std::vector<std::string>& taken) {
        std::vector<std::string> left;
        for (const std::string& name : from) {
            if (std::ranges::find(taken, name) == taken.end() && std::ranges::find(left, name) == left.end()) {
                left.push_back(name);
            }
        }
        return left;
    };
    return {minus(leaving, entering), minus(entering, leaving)};
}

BundleManager& BundleManager::Instance(App& app) {
    // The reference held by the app makes this a singleton per app: while it is set, no second
    // object is created.
    if (app.bundleManager) return *app.bundleManager;
    SceneObject& holder = SceneObject::Create(kObjectName);
    Scenes::KeepAcrossLoads(holder);
    BundleManager& made =
        holder.AddComponent<BundleManager>([&](BundleManager& manager) { manager.app = app.profile().name; });
    app.bundleManager = made;
    // Runs last, once the manager has its app name and is stored in the app, so a call to Instance
    // from within it would find this manager instead of making another.
    made.InitBundleURL();
    return made;
}

// Must be matched by the Remove in OnDestroy with the same object and method, or the scene event
// would go on calling a destroyed manager.
void BundleManager::OnCreate() { Scenes::Loaded().Add(this, &BundleManager::DelayedBundleUnload); }

void BundleManager::OnDestroy() { Scenes::Loaded().Remove(this, &BundleManager::DelayedBundleUnload); }

void BundleManager::InitBundleURL() {
    if (Shell().bundleMode != BundleLoadingMode::BUNDLES_BUILTIN) return;
    // Stand-alone there is no container object, and the app brings the platform component itself.
    if (!Platform::PlatformInstance()) object().AddComponent<Platform>();
    const std::string folder = WithoutPlatformFolder(LocalBundleFolder());
    // The component's SetGameURL ignores what it is given, so the app stores the URL through the container's own
    // entry, as a launch would.
    std::string url = "file://" + folder;
    if (Platform::FormatGameURL(url)) Platform::StoreGameURL(url);
    // Tests the stored URL rather than FormatGameURL's answer, so the error is logged only when no
    // game URL is in place afterwards.
    if (Platform::GameURL().empty()) {
        Debug::LogError("We tried to set the GameURL but it was not validated: " + engine::Strings::Excerpt(folder));
    }
}

// Under the SceneTable rule the name is looked up unchanged, and the result is empty until
// LoadSceneToBundleAsync has delivered the table. Otherwise the bundle is derived from the name:
// folder and extension are dropped and the rest is lowercased, so "Scenes/Title.unity" and "Title"
// both give the prefix followed by "title". The prefix keeps its case.
std::optional<std::string> BundleManager::GetBundleForScene(const std::string& sceneName) const {
    if (Shell().profile().bundleRule == SceneBundleRule::SceneTable) {
        if (!m_sceneToBundle) return std::nullopt;
        return m_sceneToBundle->GetBundleForScene(sceneName);
    }
    if (IsBlank(sceneName)) return std::nullopt;
    return Shell().BundlePrefix() + LowerCase(std::string(Files::StemOf(Files::NameOf(sceneName))));
}

std::shared_ptr<BundleLoadWait> BundleManager::LoadAssetBundleAsync(const std::string& assetBundleName) {
    auto wait = std::make_shared<BundleLoadWait>();
    if (Shell().bundleMode == BundleLoadingMode::BUNDLES_NONE) {
        // With bundles off no callback will ever come, so the wait is finished here; otherwise a
        // caller would wait forever.
        wait->Done = true;
        return wait;
    }
    AssetBundleManagement::LoadAssetBundle(
        assetBundleName, AssetBundleManagement::CompleteCallback::Unowned([wait](Bundle&) { wait->Done = true; }),
        EndWaitOnError(wait));
    return wait;
}

// Once a library is loaded it decides alone, so the permanent bundle must be marked in it to be
// kept. An app without the SceneTable rule keeps just the permanent bundle.
bool BundleManager::IsBundleAlwaysLoaded(const std::string& assetBundleName) const {
    if (Shell().profile().bundleRule == SceneBundleRule::SceneTable) {
        // Without a library nothing is known to stay, so the permanent bundle is kept by its name.
        if (m_assetBundleLibrary) return m_assetBundleLibrary->IsAlwaysLoaded(assetBundleName);
    }
    return assetBundleName == Shell().PermanentBundle();
}

// Only root objects named exactly "STATES" are looked at, with the animators found beneath them.
// One active and enabled animator is enough.
bool BundleManager::ActiveStatesRun() const {
    for (const Ref<SceneObject>& root : Scenes::Active().Roots()) {
        if (root->name() != kStatesObject) continue;
        for (const Ref<Animator>& animator : root->GetComponentsInChildren<Animator>()) {
            if (animator->IsActiveAndEnabled()) return true;
        }
    }
    return false;
}

void BundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    // These tests are made when the unload is requested, not again when a queued name is carried
    // out.
    if (Shell().bundleMode == BundleLoadingMode::BUNDLES_NONE || IsBundleAlwaysLoaded(assetBundleName) ||
        !AssetBundleManagement::IsAssetBundleLoaded(assetBundleName)) {
        return;
    }
    if (ActiveStatesRun()) {
        // The queue does not filter repeats: a name requested twice before the next scene load is
        // in it twice.
        m_delayedBundleUnloads.push_back(assetBundleName);
        return;
    }
    AssetBundleManagement::UnloadAssetBundle(assetBundleName, true);
}

void BundleManager::DelayedBundleUnload(Scene&, LoadMode) {
    // Empties the member before the loop starts, so a name queued during these unloads cannot
    // disturb the iteration and waits for the following scene load.
    for (const std::string& name : std::exchange(m_delayedBundleUnloads, {})) {
        AssetBundleManagement::UnloadAssetBundle(name, true);
    }
}

std::optional<BundleSwap> BundleManager::GetBundlesToLoadAndUnload(const std::string& bundleToUnload,
                                                                   const std::string& bundleToLoad) const {
    if (Shell().bundleMode == BundleLoadingMode::BUNDLES_NONE) return std::nullopt;
    // Dependencies come before the bundle itself, and Between keeps that order. If "a" and "b"
    // both depend on "common", going from "a" to "b" unloads only "a" and loads only "b"; "common"
    // stays. Whether a bundle is loaded right now plays no part.
    const auto withDependencies = [](const std::string& bundle) {
        std::vector<std::string> set = AssetBundleManagement::GetAssetBundleDependencies(bundle);
        set.push_back(bundle);
        return set;
    };
    return BundleSwap::Between(withDependencies(bundleToUnload), withDependencies(bundleToLoad));
}

bool BundleManager::IsAssetBundleLoaded(const std::string& assetBundleName) const {
    return AssetBundleManagement::IsAssetBundleLoaded(assetBundleName);
}

// Shared by both table loads; the member pointer says which field receives the asset. A failed
// load ends the wait but leaves the field with the table it had.
template <class Table>
std::shared_ptr<BundleLoadWait> BundleManager::LoadTable(const std::string& assetName,
                                                         Ref<Table> BundleManager::* field) {
    auto wait = std::make_shared<BundleLoadWait>();
    if (Shell().bundleMode == BundleLoadingMode::BUNDLES_NONE) {
        wait->Done = true;
        // Unlike LoadAssetBundleAsync with bundles off, this also records the next frame as the
        // earliest one for the wait.
        wait->notBeforeFrame = Time::Frame() + 1;
        return wait;
    }
    const Ref<BundleManager> self(this);
    AssetBundleManagement::LoadAsset<Table>(Shell().PermanentBundle(), assetName,
                                            Callback<Ref<Table>>::Unowned([wait, self, field](const Ref<Table>& table) {
                                                // The manager may be destroyed before the load
                                                // completes, so the reference is tested first. The
                                                // field is set before Done, so whoever sees the wait
                                                // finished by this callback finds the table in
                                                // place.
                                                if (self) (*self).*field = table;
                                                wait->Done = true;
                                            }),
                                            EndWaitOnError(wait));
    return wait;
}

std::shared_ptr<BundleLoadWait> BundleManager::LoadSceneToBundleAsync() {
    return LoadTable(kSceneTableAsset, &BundleManager::m_sceneToBundle);
}

// Until this delivers, IsBundleAlwaysLoaded goes by the permanent bundle's name.
std::shared_ptr<BundleLoadWait> BundleManager::LoadAssetBundleLibraryAsync() {
    return LoadTable(kLibraryAsset, &BundleManager::m_assetBundleLibrary);
}

// The brand's name keeps its case, whereas GetBundleForScene lowercases a derived scene name.
std::string BundleManager::GetBundleBaseForBrand(const App& app, const std::string& brandName) {
    return app.BundlePrefix() + brandName;
}

}  // namespace Quillstep
