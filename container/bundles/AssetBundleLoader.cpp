/*
 * Brings one bundle from the cache or the network to a callback. StartLoading picks the source,
 * Await hands each engine load on to the next step, and the chain ends in the complete or the
 * error callback. On Android a downloaded bundle with video takes a longer way: it is unloaded,
 * its cached file is rewritten, and the bundle is loaded again from there.
 */
#include "container/bundles/AssetBundleLoader.h"

#include <algorithm>
#include <array>

#include "container/Platform.h"
#include "container/logging/MemoryProfiler.h"
#include "platform/assets/BundleCache.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace OrvantContainer::AssetBundles {
namespace {

using AppPlatform::AppPlatformName;
using AppPlatform::Platform;
using engine::BundleCache;
using engine::BundleLoad;
using MemoryProfiler::ShowMemoryConsumption;
namespace Files = engine::Files;

constexpr std::array SupportedVideoFormats{".dv", ".m4v", ".mov", ".mp4", ".mpg", ".mpeg", ".ogv", ".vp8", ".webm"};

bool CheckBundleForVideoContent(const engine::Bundle& bundle) {
    return std::ranges::any_of(bundle.AssetPaths(), [](const std::string& path) {
        return std::ranges::count(SupportedVideoFormats, Files::ExtensionOf(path)) > 0;
    });
}

}  // namespace

// The URL is built from AssetBundleName, since the parameter has been moved from by then; that
// member must therefore stay declared before GameURL. For bundle "ui" on Android the URL ends in
// "Android/ui".
AssetBundleLoader::AssetBundleLoader(const std::string& gameURL, std::string assetName, Completed complete,
                                     Failed error)
    : AssetBundleName(std::move(assetName)),
      GameURL(Files::Join(Files::Join(gameURL, NameOf(Platform::PlatformName())), AssetBundleName)),
      CompleteCallback(std::move(complete)),
      ErrorCallback(std::move(error)) {
    ShowMemoryConsumption("Asset bundle loading started. " + engine::Strings::Excerpt(AssetBundleName));
}

void AssetBundleLoader::StartLoading(const engine::BundleVersion& bundleHash) {
    // Set on both routes, because decompression after a download needs the path too.
    AssetBundlePathInCache = BundleCache::PathOf(AssetBundleName, bundleHash);
    // The manifest, and a bundle that it does not list, have no hash by which a cached copy could be trusted.
    if (!bundleHash.isZero() && BundleCache::Contains(AssetBundleName, bundleHash)) return LoadAssetBundleFromCache();
    isDownloading = true;
    Await(BundleLoad::FromUrl(GameURL, AssetBundleName, bundleHash), &AssetBundleLoader::AssetBundleLoadingCompleted);
}

// The flag also guards the pointer, which is null until the first Await. Cache loads and rewriting
// count as 0.
float AssetBundleLoader::GetProgress() const { return isDownloading ? load->progress() : 0; }

void AssetBundleLoader::Terminate() {
    CompleteCallback = nullptr;
    ErrorCallback = nullptr;
    isDownloading = false;
    // Null when StartLoading was never called, as for a request dropped while it still waited.
    if (load) load->Abort();
}

void AssetBundleLoader::Await(std::shared_ptr<BundleLoad> next, void (AssetBundleLoader::*then)()) {
    // Stored before the handler is attached, since the handlers read their result from this
    // member.
    load = std::move(next);
    load->Then({this, then});
}

void AssetBundleLoader::LoadAssetBundleFromCache() {
    Await(BundleLoad::FromFile(AssetBundlePathInCache), &AssetBundleLoader::CacheLoadingCompleted);
}

void AssetBundleLoader::CacheLoadingCompleted() {
    // The engine has dropped a damaged version from the cache, so the next request downloads it.
    load->bundle() ? InvokeCompleteCallback(*load->bundle()) : InvokeErrorCallback(load->error());
}

void AssetBundleLoader::AssetBundleLoadingCompleted() {
    // Cleared first, so that progress reads 0 while the file is rewritten.
    isDownloading = false;
    const engine::Ref<engine::Bundle> bundle = load->bundle();
    if (!bundle) return InvokeErrorCallback(std::to_string(load->status()) + " : " + load->error());
    // The platform is tested first, so elsewhere the asset paths are not searched at all.
    if (Platform::PlatformName() != AppPlatformName::Android || !CheckBundleForVideoContent(*bundle)) {
        return InvokeCompleteCallback(*bundle);
    }
    // Unloaded with its objects before the rewrite, because the same bundle is loaded again
    // afterwards. Nobody has been handed it yet.
    bundle->Unload(true);
    DecompressAssetBundle();
}

void AssetBundleLoader::DecompressAssetBundle() {
    if (!Files::Exists(AssetBundlePathInCache)) {
        return InvokeErrorCallback("Asset Bundle decompression failed. Can't find Asset Bundle file in Cache: " +
                                   engine::Strings::Excerpt(AssetBundleName));
    }
    // If rewriting fails the file stays as it was, and still loads.
    Await(BundleLoad::Recompress(AssetBundlePathInCache), &AssetBundleLoader::LoadAssetBundleFromCache);
}

void AssetBundleLoader::InvokeCompleteCallback(engine::Bundle& bundle) {
    ShowMemoryConsumption("Asset bundle loading completed. " + engine::Strings::Excerpt(AssetBundleName));
    // Must stay the last step: BundleRequests takes ownership of the loader inside the callback
    // and destroys it on return, so no member may be touched afterwards.
    CompleteCallback(*this, bundle);
}

void AssetBundleLoader::InvokeErrorCallback(const std::string& message) {
    ShowMemoryConsumption("Asset bundle loading error. " + engine::Strings::Excerpt(AssetBundleName));
    // The loader may be gone after this call too.
    ErrorCallback(*this, message);
}

}  // namespace OrvantContainer::AssetBundles
