/*
 * Uses the index `next` as its whole progress: LoadNext asks for one bundle, OnLoaded moves the
 * index on and asks again, and OnFailed leaves it alone so that the timer asks for the same
 * bundle.
 */
#include "games/herorunner/app/LauncherLoader.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "container/bundles/CacheManagement.h"
#include "platform/core/Strings.h"
#include "platform/core/Timer.h"
#include "platform/scene/Scenes.h"

namespace Kestro {
namespace {

using OrvantContainer::AssetBundles::AssetBundleManagement;

// The order here is the order of loading, one request at a time.
constexpr const char* kBaseBundles[] = {"kestros2_soundbankmusic", "kestros2_soundbankgeneral", "kestros2_main"};
constexpr const char* kLauncherScene = "ApplicationLauncher";

}  // namespace

void LauncherLoader::Describe(engine::Type<LauncherLoader>&) {}

void LauncherLoader::OnStart() {
    // The container cleans the cache as the host allows.
    OrvantContainer::CacheManagement::CleanCache();
    LoadNext();
}

void LauncherLoader::LoadNext() {
    // With three bundles this holds once `next` is 3, after the third success.
    if (next == std::size(kBaseBundles)) {
        engine::Scenes::Load(kLauncherScene);
        return;
    }
    AssetBundleManagement::LoadAssetBundle(kBaseBundles[next],
                                           AssetBundleManagement::CompleteCallback(*this, &LauncherLoader::OnLoaded),
                                           AssetBundleManagement::ErrorCallback(*this, &LauncherLoader::OnFailed));
}

void LauncherLoader::OnLoaded() {
    // Must come before LoadNext, which would otherwise ask for the bundle just loaded.
    ++next;
    LoadNext();
}

void LauncherLoader::OnFailed(const std::string& bundleName, const std::string& error) {
    Debug::LogError("Could not load " + engine::Strings::Excerpt(bundleName) + ": " + error + "; trying again");
    engine::Timer::After(kRetrySeconds, {this, &LauncherLoader::LoadNext}, "retry");
}

}  // namespace Kestro
