/*
 * Static functions pass each question and order on to one shared BundleRequests, which holds the
 * manifest, the loaded bundles, the running downloads and the bundles that wait. Nothing is stored
 * here, so answers reflect that object's state at the moment of the call. What is added on top is
 * the asset step after a bundle load, the averaging of progress, and the check that keeps a bundle
 * loaded while another loaded one depends on it.
 */
#include "container/AssetBundleManagement.h"

#include <algorithm>

#include "platform/core/Strings.h"

#include "container/bundles/BundleRequests.h"

namespace OrvantContainer::AssetBundles {
namespace {

using engine::Strings::Excerpt;

BundleRequests& Requests() { return engine::Use<BundleRequests>(); }

// Asks each loaded bundle for its dependencies of every level, so an indirect need counts too.
// Without a manifest the answer is false, and an unload is then not held back.
bool IsNeededByLoadedBundle(const std::string& name) {
    const auto manifest = Requests().manifest;
    return manifest && std::ranges::any_of(Requests().LoadedAssetBundles, [&](const auto& loaded) {
               return std::ranges::count(manifest->AllDependencies(loaded.first), name) > 0;
           });
}

// A bundle that is neither downloading nor loaded counts as 0, whether it still waits or nobody
// has asked for it.
float ProgressOf(const std::string& name) {
    const auto& downloads = Requests().CurrentDownloads;
    if (downloads.contains(name)) return downloads.at(name).loader->GetProgress();
    return Requests().Loaded(name) ? 1 : 0;
}

}  // namespace

LogSource& AssetBundleManagement::Logs() { return Requests().logs; }

void AssetBundleManagement::LoadAssetBundle(const std::string& name, CompleteCallback complete, ErrorCallback error) {
    Requests().Load(name, complete, error);
}

void AssetBundleManagement::LoadAsset(const std::string& bundleName, const std::string& assetName, engine::RefKind kind,
                                      AssetCallback complete, ErrorCallback error) {
    Logs().Info("Asset " + Excerpt(assetName) + " is requested from " + Excerpt(bundleName));
    // Captures by value, because the bundle may arrive after the caller's strings and callbacks
    // are gone. `error` serves both stages: a bundle that fails to load and an asset that the
    // bundle lacks.
    const auto loadAssetFromBundle = [=](engine::Bundle& bundle) {
        if (!bundle.Contains(assetName)) return error(assetName, Requests().ReportMissingAsset(assetName, bundle));
        const auto load = bundle.LoadAsync(assetName, kind);
        // The callback is handed to the load itself, so it holds the load weakly: a shared pointer
        // would let the load keep itself alive. If the load is gone by then, `complete` is not
        // called.
        load->Then(engine::Callback<>::Unowned([complete, weakLoad = std::weak_ptr(load)] {
            if (const auto done = weakLoad.lock()) complete(done->asset());
        }));
    };
    LoadAssetBundle(bundleName, CompleteCallback::Unowned(loadAssetFromBundle), error);
}

bool AssetBundleManagement::IsAssetBundleLoaded(const std::string& name) { return bool(Requests().Loaded(name)); }

bool AssetBundleManagement::IsAssetBundleCurrentlyLoading(const std::string& name) {
    return Requests().CurrentDownloads.contains(name);
}

engine::Ref<engine::Bundle> AssetBundleManagement::GetLoadedAssetBundle(const std::string& name) {
    return Requests().Loaded(name);
}

std::vector<std::string> AssetBundleManagement::GetLoadedAssetBundleNames() {
    return Requests().LoadedAssetBundles.keys();
}

std::vector<std::string> AssetBundleManagement::GetLoadingAssetBundleNames() {
    return Requests().CurrentDownloads.keys();
}

std::vector<std::string> AssetBundleManagement::GetAssetBundleDependencies(const std::string& name) {
    if (const auto manifest = Requests().manifest) return manifest->AllDependencies(name);
    Logs().Error("Asset Bundle Manifest is not loaded yet, unable to get AssetBundle dependancies for: " +
                 Excerpt(name) + ". Empty array will be returned");
    return {};
}

// Each name weighs the same, whatever its size. With two dependencies loaded, a third half
// downloaded and the bundle itself still waiting, the result is (1 + 1 + 0.5 + 0) / 4 = 0.625.
// Until the manifest is there, only the bundle's own progress counts. `name` is always in the
// list, so the division is never by zero.
float AssetBundleManagement::GetLoadingProgress(const std::string& name) {
    std::vector<std::string> names;
    if (const auto manifest = Requests().manifest) names = manifest->AllDependencies(name);
    names.push_back(name);
    float sum = 0;
    for (const std::string& each : names) sum += ProgressOf(each);
    return sum / float(names.size());
}

engine::Ref<engine::BundleManifest> AssetBundleManagement::GetAssetBundleManifest() { return Requests().manifest; }

engine::OrderedMap<std::string, std::vector<std::string>> AssetBundleManagement::GetStopList() {
    engine::OrderedMap<std::string, std::vector<std::string>> list;
    for (const auto& [name, request] : Requests().StopList) list[name] = request.awaited;
    return list;
}

bool AssetBundleManagement::UnloadAssetBundle(const std::string& name, bool unloadObjects) {
    Logs().Info("Trying to unload Asset Bundle " + Excerpt(name));
    // A bundle that is not loaded counts as success, even while it downloads, and the download is
    // left alone. This comes before the dependency check, so false only ever means that a loaded
    // bundle is still needed.
    if (!Requests().LoadedAssetBundles.contains(name)) {
        Logs().Info("Asset Bundle " + Excerpt(name) + " not loaded");
        return true;
    }
    if (IsNeededByLoadedBundle(name)) {
        Logs().Error("Can't unload Asset Bundle " + Excerpt(name) +
                     " because it is a dependency for another Asset Bundle");
        return false;
    }
    const std::string unloaded = name;  // `name` may belong to the bundle.
    Requests().Unload(unloaded, unloadObjects);
    Logs().Info("Asset Bundle " + engine::Strings::Excerpt(unloaded) + " unloaded");
    return true;
}

bool AssetBundleManagement::UnloadAssetBundleWithDependencies(const std::string& bundleName, bool unloadObjects) {
    // Copied because `bundleName` may be a string that goes away with the bundle, and the name is
    // needed afterwards for the manifest and the log.
    const std::string name = bundleName;
    Logs().Info("Trying to unload Asset Bundle " + Excerpt(name) + " with it's dependencies");
    if (!UnloadAssetBundle(name, unloadObjects)) {
        Logs().Error("Can't unload Asset Bundle " + Excerpt(name));
        return false;
    }
    if (const auto manifest = Requests().manifest) {
        // Results are ignored on purpose of the rule above: each dependency is checked against
        // what is loaded at that moment. If "levels" and "maps" both need "art", unloading
        // "levels" leaves "art" loaded and logs an error, yet the function returns true.
        for (const std::string& needed : manifest->AllDependencies(name)) UnloadAssetBundle(needed, unloadObjects);
    } else {
        Logs().Info("AssetBundleManifest is unavailable. Unable to unload dependencies for Asset Bundle " +
                    Excerpt(name));
    }
    return true;
}

void AssetBundleManagement::StopLoadingAssetBundle(const std::string& name, const CompleteCallback& complete,
                                                   const ErrorCallback& error) {
    // Several requests can share one download, so the name alone does not tell which to withdraw;
    // the callbacks go along with it.
    Requests().Withdraw(name, complete, error);
}

void AssetBundleManagement::StopLoading() { Requests().StopLoading(); }

void AssetBundleManagement::Reset() { Requests().Reset(); }

}  // namespace OrvantContainer::AssetBundles
