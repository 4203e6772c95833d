/*
 * Opens the edition the player picked and drops cached bundles that have gone out of date. Version
 * compares the scene's list of editions with the stored one and empties the cache of each edition
 * whose version differs. AssetBundlePreloader, which takes its edition names from a Version on the
 * same object, loads the picked bundle and opens its redirect scene. When that fails it raises
 * onLoadFailed and, after a pause, goes back to the launcher's Landing.
 */
#include "games/portals/launcher/Preloader.h"

#include <algorithm>

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "games/portals/launcher/Tiles.h"
#include "platform/assets/BundleCache.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"

namespace Portals::Launcher {

using namespace engine;
using OrvantContainer::AssetBundles::AssetBundleManagement;

namespace {
constexpr std::string_view kRedirect = "Redirect";
constexpr std::string_view kLanding = "Landing";
/// How long the loading screen says that an edition will not open, long enough to be seen before the tiles come back.
constexpr float kFailureShownSeconds = 3;
}  // namespace

void Version::IP::Describe(Type<IP>& type) { type.Field("name", &IP::name).Field("version", &IP::version); }

void Version::AppData::Describe(Type<AppData>& type) { type.Field("appIPLst", &AppData::appIPLst); }

void Version::Describe(Type<Version>& type) {
    type.Field("StoredPrefsIdString", &Version::StoredPrefsIdString)
        .Field("appData", &Version::appData)
        .Method("Save", &Version::Save)
        .Method("Delete", &Version::Delete);
}

// Stored entries and the scene's are paired by place: builds keep the order, and add editions at the end only.
void Version::OnCreate() {
    // With nothing stored, or nothing readable, the scene's list becomes the stored one. There is
    // no older version to compare with, so the cache is left alone.
    if (!Load()) {
        sessionAppData = appData;
        Save();
        return;
    }
    for (const IP& listed : appData.appIPLst) {
        // Entries are matched by name here. A new one is added with the version the scene lists,
        // so the comparison below finds no difference and removes nothing for it.
        if (std::ranges::find(sessionAppData.appIPLst, listed.name, &IP::name) != sessionAppData.appIPLst.end())
            continue;
        Debug::Log("added new IP to save data.");
        sessionAppData.appIPLst.push_back(listed);
        Save();
    }
    // The stored list can be longer than the scene's, hence both bounds. Any difference counts,
    // not just a higher number: stored 4 and listed 3 also empties the cache.
    for (std::size_t i = 0; i < appData.appIPLst.size() && i < sessionAppData.appIPLst.size(); ++i) {
        const IP& listed = appData.appIPLst[i];
        IP& stored = sessionAppData.appIPLst[i];
        if (listed.version == stored.version) continue;
        // Set before IPWasUpdated, which stores the session's list.
        stored.version = listed.version;
        IPWasUpdated(listed.name);
    }
}

// An unreadable list is set aside and read as none: the scene's list is stored in its place.
std::optional<Version::AppData> Version::Load() {
    const std::string key = Key();
    if (!StoredSettings::Has(key)) {
        Debug::LogWarning("There is no saved data to load.");
        return std::nullopt;
    }
    const std::string text = StoredSettings::GetString(key);
    try {
        // A failed parse throws before the assignment, so sessionAppData keeps what it had.
        sessionAppData = FromJson<AppData>(Json::Parse(text));
    } catch (const FormatError& error) {
        Debug::LogWarning(fmt::format("{} cannot be read: {}", key, error.what()));
        StoredSettings::SetAside(key, error.what());
        return std::nullopt;
    }
    jsonData = text;
    return sessionAppData;
}

// Writes the session's list, not the scene's appData, and flushes at once so that the change does
// not wait for a later write.
void Version::Save() const {
    StoredSettings::SetString(Key(), ToJson(sessionAppData).Dump());
    StoredSettings::Flush();
}

// Removes the stored entry only; sessionAppData stays in memory, and a later Save would write it
// back.
void Version::Delete() const {
    StoredSettings::Delete(Key());
    Debug::Log("delete called.");
}

void Version::IPWasUpdated(const std::string& ip) {
    Debug::Log(
        "an IP version listed in the scene view does not match a saved version. so we have updatedthe saved version "
        "and removed the ip from the cache so the app downloads the latest.");
    // The cache goes before the new version is stored. If the app stopped between the two, the
    // next start would still see the old version and remove the bundle again.
    BundleCache::RemoveAllVersions(ip);
    Save();
}

void AssetBundlePreloader::Describe(Type<AssetBundlePreloader>& type) {
    type.Field("assetBundleName", &AssetBundlePreloader::assetBundleName)
        .Field("isAutomatic", &AssetBundlePreloader::isAutomatic)
        .Field("onLoadFailed", &AssetBundlePreloader::onLoadFailed);
}

void AssetBundlePreloader::OnStart() {
    // An automatic preloader loads the bundle named in the scene and goes on to Landing. Otherwise
    // the name is replaced by the player's pick.
    if (isAutomatic) {
        AssetBundleManagement::LoadAssetBundle(assetBundleName, {this, &AssetBundlePreloader::AutoLoadComplete},
                                               {this, &AssetBundlePreloader::LoadingErrorCallback});
        return;
    }
    if (const Ref<Version> version = GetComponent<Version>()) {
        for (const Version::IP& ip : version->appData.appIPLst) ipBundleNames.push_back(ip.name);
    }
    assetBundleName = ActiveIP::PickedBundle();
    Debug::Log("current IP is: " + engine::Strings::Excerpt(assetBundleName));
    // An edition that is still loaded opens directly: nothing is unloaded, and GameManager is
    // kept.
    if (AssetBundleManagement::IsAssetBundleLoaded(assetBundleName)) {
        LoadComplete(*AssetBundleManagement::GetLoadedAssetBundle(assetBundleName));
        return;
    }
    // Other editions are unloaded before the new one is requested. The picked one cannot be hit,
    // since it was just found not to be loaded. Without a Version component the list is empty and
    // nothing is unloaded.
    for (const std::string& name : ipBundleNames) {
        if (AssetBundleManagement::IsAssetBundleLoaded(name))
            AssetBundleManagement::UnloadAssetBundleWithDependencies(name, true);
    }
    if (const Ref<SceneObject> manager = SceneObject::Find("GameManager")) Destroy(*manager);
    AssetBundleManagement::LoadAssetBundle(assetBundleName, {this, &AssetBundlePreloader::LoadComplete},
                                           {this, &AssetBundlePreloader::LoadingErrorCallback});
}

void AssetBundlePreloader::LoadComplete(Bundle& bundle) {
    Debug::Log(engine::Strings::Excerpt(bundle.name()) + " Loading complete.");
    const std::vector<std::string>& paths = bundle.ScenePaths();
    // Takes the first scene with "Redirect" anywhere in its path, folder names included. A bundle
    // that loads but has no such scene is handled like a failed load.
    const auto redirect =
        std::ranges::find_if(paths, [](const std::string& path) { return Strings::Contains(path, kRedirect); });
    if (redirect == paths.end()) {
        Debug::LogWarning("There is no Main scene within the Selected Asset Bundle!");
        Fail();
        return;
    }
    Scenes::Load(*redirect);
}

void AssetBundlePreloader::AutoLoadComplete(Bundle& bundle) {
    Debug::Log(engine::Strings::Excerpt(bundle.name()) + " Loading complete.");
    SceneController::LoadScene(SceneName::Landing);
}

void AssetBundlePreloader::LoadingErrorCallback(std::string bundleName, std::string message) {
    Debug::Log("<color=red>Error while loading " + engine::Strings::Excerpt(bundleName) + " : " + message + "</color>");
    Fail();
}

// The event goes out at once, so listeners can show the failure during the wait that follows.
void AssetBundlePreloader::Fail() {
    onLoadFailed.Raise();
    StartRoutine(BackToLandingAfterAMoment());
}

// Not left waiting in the loading scene: back to the launcher's own Landing, beside this scene in its bundle. By its
// path, since an edition's bundle may hold a Landing of its own.
Routine AssetBundlePreloader::BackToLandingAfterAMoment() {
    co_await Seconds(kFailureShownSeconds);
    // Without a scene the path is empty, no slash is found, and the bare name "Landing" is loaded.
    // Otherwise the last part of the path is swapped: "a/b/Loading" has its last slash at 3, so
    // the first four characters, "a/b/", are kept and give "a/b/Landing".
    const Ref<Scene> here = object().scene();
    const std::string path = here ? here->path() : std::string();
    const std::size_t folder = path.rfind('/');
    Scenes::Load(folder == std::string::npos ? std::string(kLanding)
                                             : path.substr(0, folder + 1) + std::string(kLanding));
}

}  // namespace Portals::Launcher
