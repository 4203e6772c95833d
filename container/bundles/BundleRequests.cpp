/*
 * Loads bundles for the current game URL, each after its dependencies, and shares one loader among
 * those who ask for the same name. An ordinary request waits in StopList until the manifest and
 * its dependencies have loaded, then moves to CurrentDownloads, and ends in LoadedAssetBundles or
 * as an error that also ends whatever waited for it. UnblockLoaders moves the ready requests on,
 * after a new request and after each load. Subscribers may call back into this class, so the
 * tables are updated before they are told.
 */
#include "container/bundles/BundleRequests.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Strings.h"

#include "container/Platform.h"

namespace OrvantContainer::AssetBundles {
namespace {

using engine::Strings::Excerpt;

using AppPlatform::Platform;
using Request = BundleRequests::Request;

std::string ManifestName() { return NameOf(Platform::PlatformName()); }

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

Request Take(engine::OrderedMap<std::string, Request>& table, const std::string& name) {
    // Moved out before the erase, so the loader lives on in the caller's hands. The name may be
    // the loader's own AssetBundleName, which stays valid for that reason.
    Request request = std::move(table.at(name));
    table.erase(name);
    return request;
}

void Complete(const Request& request, engine::Ref<engine::Bundle> bundle) {
    for (const auto& callback : request.CompleteCallbacks) {
        if (bundle) callback(*bundle);  // An earlier callback may have unloaded it, or reset the service.
    }
}

}  // namespace

void Request::Subscribe(const CompleteCallback& complete, const ErrorCallback& error) {
    // The two lists drop duplicates separately: subscribing {A, E} and then {B, E} leaves two
    // complete callbacks and one error callback.
    if (!Holds(CompleteCallbacks, complete)) CompleteCallbacks.push_back(complete);
    if (!Holds(ErrorCallbacks, error)) ErrorCallbacks.push_back(error);
}

engine::Ref<engine::Bundle> BundleRequests::Loaded(const std::string& name) const {
    return LoadedAssetBundles.contains(name) ? LoadedAssetBundles.at(name) : nullptr;
}

void BundleRequests::Load(const std::string& name, const CompleteCallback& complete, const ErrorCallback& error) {
    logs.Info("Asset Bundle " + Excerpt(name) + " is requested");
    const std::string url = Platform::GameURL();
    if (url.empty()) {
        const std::string message = "Game URL is not set, can't load bundles";
        logs.Error(message);
        return error(name, message);
    }
    // Must come before the lookups: a changed URL empties the tables, which would otherwise hand
    // out the previous game's bundles.
    CheckBaseURL(url);

    // A loaded bundle is reported at once, before Load returns.
    if (const auto bundle = Loaded(name)) return complete(*bundle);
    // The manifest has nothing to wait for and skips StopList. Its download is in CurrentDownloads
    // by the next line, which subscribes the caller.
    if (name == ManifestName()) DownloadManifest();
    if (CurrentDownloads.contains(name)) return CurrentDownloads.at(name).Subscribe(complete, error);
    if (StopList.contains(name)) return StopList.at(name).Subscribe(complete, error);

    Request request = NewRequest(name);
    request.Subscribe(complete, error);
    // Stored with its subscribers before the pass below, which may already start it.
    StopList[name] = std::move(request);
    UnblockLoaders();
}

void BundleRequests::CheckBaseURL(const std::string& url) {
    logs.Info("Checking Base URL: " + Excerpt(url));
    // On the first request the current URL is empty and so differs, as Load has already refused an
    // empty one.
    if (url == CurrentGameURL) return logs.Info("Base URL check succeded");
    logs.Info("Base URL check failed. Base URL is " + (CurrentGameURL.empty() ? "NULL" : Excerpt(CurrentGameURL)) +
              ". Requested URL is " + Excerpt(url));
    Reset();
    // Assigned after Reset, which clears it.
    CurrentGameURL = url;
}

Request BundleRequests::NewRequest(const std::string& name) {
    // The loader takes the current URL, so CheckBaseURL must have run. Nothing is fetched until
    // Start.
    return {engine::MakeOwned<AssetBundleLoader>(
        CurrentGameURL, name, AssetBundleLoader::Completed{this, &BundleRequests::AssetBundleLoadingCompleted},
        AssetBundleLoader::Failed{this, &BundleRequests::AssetBundleLoadingError})};
}

void BundleRequests::Start(const std::string& name, Request request, const engine::BundleVersion& version) {
    // The reference survives the move below, because the request only holds a pointer to the
    // loader.
    AssetBundleLoader& loader = *request.loader;
    // Entered in the table before loading starts, as the completion and error handlers take the
    // request from there.
    CurrentDownloads[name] = std::move(request);
    loader.StartLoading(version);
}

void BundleRequests::DownloadManifest() {
    const std::string name = ManifestName();
    // Many waiting requests may ask for the manifest; only the first starts a download.
    if (!CurrentDownloads.contains(name)) Start(name, NewRequest(name), {});
}

void BundleRequests::UnblockLoaders() {
    // Only what has loaded since the last pass can be struck off, so a pass costs what waits, and no more.
    const std::unordered_set<std::string> arrived =
        manifest ? std::unordered_set<std::string>(std::make_move_iterator(newlyLoaded.begin()),
                                                   std::make_move_iterator(newlyLoaded.end()))
                 : std::unordered_set<std::string>();
    // Needed after the moves above, which leave emptied strings behind. Until there is a manifest
    // the names are kept for a later pass.
    if (manifest) newlyLoaded.clear();
    std::vector<std::string> ready;
    for (auto& [name, request] : StopList) {
        if (!arrived.empty()) {
            // If "a" awaits "b" and "c", the arrival of "b" leaves it waiting for "c", and only
            // the arrival of "c" makes it ready.
            std::erase_if(request.awaited, [&](const std::string& other) { return arrived.contains(other); });
        }
        // Only collected here, as starting a request removes it from the table being walked.
        if (request.awaited.empty()) ready.push_back(name);
    }
    for (const std::string& name : ready) {
        // A nested pass may have started it, or given it more to wait for.
        if (StopList.contains(name) && StopList.at(name).awaited.empty()) StartOrRequestDependencies(name);
    }
}

void BundleRequests::StartOrRequestDependencies(const std::string& name) {
    if (!manifest) {
        // The manifest is awaited like a dependency. Its arrival makes the request ready again,
        // and the second visit finds the real dependencies.
        StopList.at(name).awaited = {ManifestName()};
        return DownloadManifest();
    }
    // Worked out anew at each visit, so a dependency unloaded while the others were loading is
    // requested again.
    std::vector<std::string> missing = manifest->AllDependencies(name);
    std::erase_if(missing, [&](const std::string& needed) { return bool(Loaded(needed)); });
    if (missing.empty()) return Start(name, Take(StopList, name), manifest->VersionOf(name));

    // Set before the loads below, whose nested passes would otherwise find this request ready and
    // visit it again.
    StopList.at(name).awaited = missing;
    // Walks the local list, because nested passes may change or remove the request itself.
    for (const std::string& needed : missing) {
        Load(needed, {this, &BundleRequests::OnDependencyLoaded}, {this, &BundleRequests::OnDependencyError});
    }
}

void BundleRequests::OnDependencyLoaded(engine::Bundle& bundle) {
    // Only logs, since UnblockLoaders moves the waiting request on. This handler and the next also
    // mark a request as a mere dependency for DropUnneededDependencies.
    logs.Info("Dependency loaded: " + Excerpt(bundle.name()));
}

void BundleRequests::OnDependencyError(const std::string& name, const std::string& message) {
    logs.Error("Dependency loading error. " + Excerpt(name) + " - " + message);
}

void BundleRequests::AssetBundleLoadingCompleted(AssetBundleLoader& loader, engine::Bundle& bundle) {
    // Refers into the loader, which the local request below keeps alive until the end.
    const std::string& name = loader.AssetBundleName;
    if (name == ManifestName()) return ManifestLoadingCompleted(name, bundle);
    logs.Info("Loading completed: " + Excerpt(name));
    // Listed before the pass below, so that dependants find it loaded.
    AddAssetBundleToLoadedList(name, bundle);
    const Request request = Take(CurrentDownloads, name);
    // Dependants move on before the subscribers are told, as a subscriber may unload the bundle or
    // reset everything.
    UnblockLoaders();
    Complete(request, bundle);
}

void BundleRequests::ManifestLoadingCompleted(const std::string& name, engine::Bundle& bundle) {
    manifest = bundle.Load<engine::BundleManifest>(engine::BundleManifest::kAssetName);
    if (!manifest) {
        const std::string message = ReportMissingAsset(std::string(engine::BundleManifest::kAssetName), bundle);
        logs.Error("Manifest loading error. " + message);
        bundle.Unload(true);
        // Ends the requests that await the manifest's name. The manifest stays null, so a later
        // request downloads it again.
        return FailWithDependants(name, message);
    }
    AddAssetBundleToLoadedList(name, bundle);
    const Request request = Take(CurrentDownloads, name);
    UnblockLoaders();
    logs.Info("Manifest assigned");
    Complete(request, bundle);
}

std::string BundleRequests::ReportMissingAsset(const std::string& assetName, const engine::Bundle& bundle) const {
    const std::string message = "Asset " + Excerpt(assetName) + " not found in " + Excerpt(bundle.name());
    logs.Error(message);
    return message;
}

void BundleRequests::AddAssetBundleToLoadedList(const std::string& name, engine::Bundle& bundle) {
    // A second arrival keeps the first entry and is not counted as new.
    if (Loaded(name)) {
        return logs.Info("Asset Bundle with name: " + Excerpt(name) +
                         " was already added to Loaded Asset Bundles list");
    }
    logs.Info("Adding " + Excerpt(name) + " to LoadedList");
    LoadedAssetBundles[name] = bundle;
    newlyLoaded.push_back(name);
}

void BundleRequests::AssetBundleLoadingError(AssetBundleLoader& loader, const std::string& message) {
    logs.Error("Asset Bundle loading error. " + Excerpt(loader.AssetBundleName) + " - " + message);
    FailWithDependants(loader.AssetBundleName, message);
}

void BundleRequests::FailWithDependants(const std::string& name, const std::string& message) {
    std::vector<Request> ended;
    ended.push_back(Take(CurrentDownloads, name));
    // The list grows while it is walked, so failure spreads along the chain: if "c" awaits "b" and
    // "b" awaits "a", a failure of "a" ends "a", "b" and "c" in that order.
    for (std::size_t next = 0; next < ended.size(); ++next) {
        const std::string failed = ended[next].loader->AssetBundleName;
        for (const std::string& waiting : StopList.keys()) {
            if (Holds(StopList.at(waiting).awaited, failed)) ended.push_back(Take(StopList, waiting));
        }
    }
    // Done before the callbacks, which may make new requests and should find the tables settled.
    DropUnneededDependencies();
    for (const Request& request : ended) {
        // Each subscriber hears the name and message of the bundle that failed first: whoever
        // asked for "c" above is told about "a". The requests are held locally, so a callback may
        // reset the service.
        for (const ErrorCallback& callback : request.ErrorCallbacks) callback(name, message);
    }
}

void BundleRequests::DropUnneededDependencies() {
    const std::vector<CompleteCallback> loaded{{this, &BundleRequests::OnDependencyLoaded}};
    const std::vector<ErrorCallback> failed{{this, &BundleRequests::OnDependencyError}};
    const auto isOnlyADependency = [&](const Request& request) {
        // Subscribe drops duplicates, so however many bundles need a dependency it has exactly
        // this one pair. Any other subscriber makes the lists differ and keeps the request.
        return request.CompleteCallbacks == loaded && request.ErrorCallbacks == failed;
    };
    // Dropping one that waits may leave what it waited for unneeded in turn.
    for (bool dropped = true; dropped;) {
        dropped = false;
        std::unordered_set<std::string> awaited;
        // Collected once a round. If the unneeded "c" waits for "d", the first round drops "c"
        // while "d" still counts as awaited, and the second drops "d".
        for (const auto& [name, request] : StopList) awaited.insert(request.awaited.begin(), request.awaited.end());
        for (auto* table : {&CurrentDownloads, &StopList}) {
            for (const std::string& name : table->keys()) {
                // The manifest is kept even when nobody waits for it, since later requests need
                // it.
                if (awaited.contains(name) || !isOnlyADependency(table->at(name)) || name == ManifestName()) continue;
                // The taken request is a temporary, so the loader is destroyed at the end of this
                // statement, after it has been stopped.
                Take(*table, name).loader->Terminate();
                dropped = true;
            }
        }
    }
}

void BundleRequests::Withdraw(const std::string& name, const CompleteCallback& complete, const ErrorCallback& error) {
    // Applies to started downloads only; a request still in StopList keeps its subscribers.
    if (!CurrentDownloads.contains(name)) return;
    Request& request = CurrentDownloads.at(name);
    // Both callbacks must be subscribed, or nothing is removed.
    if (!Holds(request.CompleteCallbacks, complete) || !Holds(request.ErrorCallbacks, error)) return;
    std::erase(request.CompleteCallbacks, complete);
    std::erase(request.ErrorCallbacks, error);
    // The download stops only when nobody is left. One that also serves as a dependency still has
    // the dependency handlers and goes on.
    if (request.CompleteCallbacks.empty() && request.ErrorCallbacks.empty() && name != ManifestName()) {
        Take(CurrentDownloads, name).loader->Terminate();
    }
}

void BundleRequests::Unload(const std::string& name, bool unloadObjects) {
    // Fetched before the erase, which removes the entry it comes from.
    const auto bundle = Loaded(name);
    LoadedAssetBundles.erase(name);
    // Otherwise the next pass would count the bundle as arrived and strike it off for those who
    // wait.
    std::erase(newlyLoaded, name);
    if (bundle) bundle->Unload(unloadObjects);
}

void BundleRequests::StopLoading() {
    // Subscribers hear nothing, neither success nor error. Requests in StopList have no load
    // running, so clearing them is enough.
    for (auto& [name, request] : CurrentDownloads) request.loader->Terminate();
    CurrentDownloads.clear();
    StopList.clear();
}

void BundleRequests::Reset() {
    logs.Info("Resetting Asset Bundle Management System to default state...");
    CurrentGameURL.clear();
    manifest = nullptr;
    // Loads end before the bundles are unloaded, so none can add to the list being emptied.
    StopLoading();
    // Unloads the objects too, so whatever a game still holds from these bundles goes with them.
    for (const std::string& name : LoadedAssetBundles.keys()) Unload(name, true);
    newlyLoaded.clear();
    logs.Info("Asset Bundle Management System reset completed");
}

}  // namespace OrvantContainer::AssetBundles
