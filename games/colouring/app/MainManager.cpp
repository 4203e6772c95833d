/*
 * Carries the choice of a page from the menus to the painting scene and drives the scene changes
 * on the way. Opening a page records its bundle and name and requests its config; when that
 * arrives, LoadPageConfig hands it to AppData and asks for the Painting scene. LoadScene only
 * stores its target in sceneToLoad and opens the Loader scene, which calls LoadNextScene after its
 * pause. At start-up the preload bundles are requested first, and the start scene then opens
 * directly.
 */
#include "games/colouring/app/MainManager.h"

#include <fmt/format.h>
#include <algorithm>

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "games/colouring/app/ABSceneLoader.h"
#include "games/colouring/audio/AudioManager.h"
#include "games/colouring/data/AssetBundleColoringPageConfig.h"
#include "games/colouring/files/FileManager.h"
#include "games/colouring/paint/PageGeometry.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"

namespace VelmoraColoring {

using namespace engine;
using OrvantContainer::AssetBundles::AssetBundleManagement;

namespace {

constexpr float kPreloadPollSeconds = 0.05f;

// The text is taken out wherever it stands, not just at the front: LoadPrefill uses this to drop
// an ending, so "cat_prefill" gives "cat".
std::string WithoutPrefix(const std::string& name, const std::string& prefix) {
    return Strings::Replace(name, prefix, "");
}

}  // namespace

// SetSelectedColoringPage is overloaded, so a lambda picks the form with one argument.
// PrepareColoringPage has to stay registered, because reopening a gallery painting sends it by
// name.
void MainManager::Describe(Type<MainManager>& type) {
    type.Field("appState", &MainManager::appState)
        .Field("audioManager", &MainManager::audioManager)
        .Field("cbnPages", &MainManager::cbnPages)
        .Field("velmoraProperty", &MainManager::velmoraProperty)
        .Field("currentIPMusic", &MainManager::currentIPMusic)
        .Field("propertyScrollPosition", &MainManager::propertyScrollPosition)
        .Field("selectedColoringPage", &MainManager::selectedColoringPage)
        .Field("selectedAssetBundle", &MainManager::selectedAssetBundle)
        .Field("canvasSaveFile", &MainManager::canvasSaveFile)
        .Field("gallerySaveFile", &MainManager::gallerySaveFile)
        .Field("editConfig", &MainManager::editConfig)
        .Field("isLoading", &MainManager::isLoading)
        .Field("startScene", &MainManager::startScene)
        .Field("projectPrefix", &MainManager::projectPrefix)
        .Field("sceneToLoad", &MainManager::sceneToLoad)
        .Field("VelmoraProperties", &MainManager::VelmoraProperties)
        .Field("ipNames", &MainManager::ipNames)
        .Field("PreloadBundles", &MainManager::PreloadBundles)
        .Field("preloadBundles_loadedCount", &MainManager::preloadBundles_loadedCount)
        .Method("LoadScene", &MainManager::LoadScene)
        .Method("LoadNextScene", &MainManager::LoadNextScene)
        .Method("PreloadAssets", &MainManager::PreloadAssets)
        .Method("SetGameURL", &MainManager::SetGameURL)
        .Method("PrepareColoringPage", &MainManager::PrepareColoringPage)
        .Method("SetSelectedPrefilledColoringPage", &MainManager::SetSelectedPrefilledColoringPage)
        .Method("SetSelectedColoringPage",
                [](MainManager& self, const std::string& page) { self.SetSelectedColoringPage(page); });
}

void MainManager::OnCreate() {
    // A later copy destroys itself, and still sets up, as the first one did.
    KeepIfFirst();
    Initialize();
}

void MainManager::Initialize() {
    Debug::Log("Initialize");
    propertyScrollPosition = 1;
    projectPrefix = "qrtnx_";
    bundleLookup.clear();
    bundleLookup["PropertySelection"] = "qrtnx_propertyselection";
    bundleLookup["Painting"] = "qrtnx_painting_lite";
    bundleLookup["Gallery"] = "qrtnx_gallery";
    bundleLookup["Loader"] = "qrtnx_loader";
    loader = GetComponent<ABSceneLoader>();
    Debug::Log("ABSceneLoader.Initialize");
    // Goes to the first manager even when a later copy runs this. The lookup above has to be
    // filled by now, since the preload ends by looking up the start scene's bundle.
    if (const Ref<MainManager> first = Instance()) first->PreloadAssets();
    if (audioManager) audioManager->Init();
}

// Fetches the loader on demand, so it also works before Initialize has run. An ABSceneLoader must
// sit on the same object, as the result is dereferenced unchecked.
ABSceneLoader& MainManager::ABLoader() {
    if (!loader) loader = GetComponent<ABSceneLoader>();
    return *loader;
}

// Runs at set-up and again from Loader::LoadGame. The loaded count carries on across calls, so if
// the first round has reached the needed number, the second opens the start scene without waiting.
void MainManager::PreloadAssets() {
    for (const std::string& bundle : PreloadBundles) {
        if (bundle.empty()) continue;
        const auto loaded = [this, bundle](Bundle&) {
            Debug::Log(Strings::Excerpt(bundle));
            ++preloadBundles_loadedCount;
        };
        AssetBundleManagement::LoadAssetBundle(bundle, {this, loaded}, {this, &MainManager::LoadingError});
    }
    StartRoutine(StartSceneWhenPreloaded());
}

// Four preload bundles need three loaded. With one bundle or none the need is 0 or -1 and the
// scene opens at once; the cast to int before subtracting keeps an empty list from wrapping round
// to a huge unsigned number.
Routine MainManager::StartSceneWhenPreloaded() {
    // One preload bundle may fail without holding the start back.
    const int needed = static_cast<int>(PreloadBundles.size()) - 1;
    while (preloadBundles_loadedCount < needed) co_await Seconds(kPreloadPollSeconds);
    ABLoader().LoadScene(bundleLookup[startScene], startScene, false);
}

// The URL is only logged; what matters is the signal, as Initialize raises onInitCompleted and
// Loader answers it by preloading.
void MainManager::SetGameURL(const std::string& url) {
    Debug::Log("SetGameURL:" + Strings::Excerpt(url));
    ABLoader().Initialize();
}

void MainManager::LoadScene(const std::string& sceneName) {
    selectedRegionColors = nullptr;
    sceneToLoad = sceneName;
    ABLoader().LoadScene(bundleLookup["Loader"], "Loader", false);
}

// A name that is not in bundleLookup, such as the empty one before any LoadScene, leaves the
// current scene open.
void MainManager::LoadNextScene() {
    if (!bundleLookup.contains(sceneToLoad)) return;
    ABLoader().LoadScene(bundleLookup.at(sceneToLoad), sceneToLoad, false);
}

// The two lists are matched by position: with ipNames {a, b} and VelmoraProperties {x, y}, "b" is
// stored as "y". A short name with no partner at its position is stored unchanged.
void MainManager::SetVelmoraProperty(const std::string& value) {
    const auto found = std::ranges::find(ipNames, value);
    const auto index = found - ipNames.begin();
    velmoraProperty =
        found != ipNames.end() && index < std::ssize(VelmoraProperties) ? VelmoraProperties[index] : value;
}

// The reverse lookup: in the same example "y" gives "b", and "b" gives itself. A name in neither
// list gives an empty string.
std::string MainManager::GetIPNameFromVelmoraProperty(const std::string& name) const {
    const auto found = std::ranges::find(VelmoraProperties, name);
    const auto index = found - VelmoraProperties.begin();
    if (found != VelmoraProperties.end() && index < std::ssize(ipNames)) return ipNames[index];
    if ((std::ranges::find(ipNames, name) != std::ranges::end(ipNames))) return name;
    return {};
}

void MainManager::LoadingError(const std::string& name, const std::string& message) {
    Debug::Log("Error while loading " + engine::Strings::Excerpt(name) + ": " + message);
}

// The ways of opening a page meet here. Success goes on to LoadPageConfig; a failure is only
// logged, and the current scene stays.
void MainManager::RequestPageConfig(const std::string& bundle, const std::string& page) {
    AssetBundleManagement::LoadAsset<AssetBundleColoringPageConfig>(bundle, page, {this, &MainManager::LoadPageConfig},
                                                                    {this, &MainManager::LoadingError});
}

// "qrtnx_cat" is kept whole as the bundle, while "cat" names the config inside it. Clearing both
// file names drops what an earlier reopened painting left behind.
void MainManager::SetSelectedColoringPage(const std::string& page) {
    selectedAssetBundle = page;
    selectedRegionColors = nullptr;
    selectedColoringPage = WithoutPrefix(page, projectPrefix);
    canvasSaveFile.clear();
    gallerySaveFile.clear();
    RequestPageConfig(selectedAssetBundle, selectedColoringPage);
}

// For "qrtnx_cat" this loads the texture "cat_prefill" from that bundle and passes it to
// LoadPrefill. If no texture comes, the painting scene is not opened.
void MainManager::SetSelectedPrefilledColoringPage(const std::string& page) {
    selectedAssetBundle = page;
    selectedRegionColors = nullptr;
    selectedColoringPage = WithoutPrefix(page, projectPrefix);
    canvasSaveFile = "prefill";
    const std::string prefill = WithoutPrefix(page, "qrtnx_") + "_prefill";
    const auto loaded = [this, prefill, page](const Ref<Texture>& texture) {
        if (texture) LoadPrefill(prefill, page, *texture);
    };
    AssetBundleManagement::LoadAsset<Texture>(page, prefill, {this, loaded}, {this, &MainManager::LoadingError});
}

void MainManager::LoadPrefill(const std::string& pageName, const std::string& assetBundleName, Texture& tex) {
    const std::string page = WithoutPrefix(pageName, "_prefill");
    // The image is written before the config is requested, because the config's arrival is what
    // opens the painting scene.
    if (const Ref<FileManager> files = FileManager::Instance()) files->WriteWorkingImage(page, tex);
    RequestPageConfig(assetBundleName, page);
}

void MainManager::SetSelectedColoringPage(const std::string& page, const std::string& saveFilePath,
                                          const std::string& galleryfile) {
    selectedRegionColors = nullptr;
    // Here the page comes without its prefix: "cat" gives the bundle "qrtnx_cat".
    selectedAssetBundle = projectPrefix + page;
    const std::string config = WithoutPrefix(page, projectPrefix);
    canvasSaveFile = saveFilePath;
    gallerySaveFile = galleryfile;
    selectedColoringPage = config;
    const Ref<FileManager> files = FileManager::Instance();
    // If the saved file can't be activated, nothing is loaded and the current scene stays, though
    // the selection above has already changed.
    if (!files || !files->ActivateSavedFileForEdit(saveFilePath, config)) return;
    const auto loaded = [this](Bundle&) { object().Send("PrepareColoringPage"); };
    AssetBundleManagement::LoadAssetBundle(selectedAssetBundle, {this, loaded}, {this, &MainManager::LoadingError});
    Debug::Log("SetSelectedColoringPage: " + engine::Strings::Excerpt(page) + " path: " +
               engine::Strings::Excerpt(saveFilePath) + " gallery: " + engine::Strings::Excerpt(galleryfile));
}

void MainManager::PrepareColoringPage() { RequestPageConfig(selectedAssetBundle, selectedColoringPage); }

void MainManager::LoadPageConfig(Ref<AssetBundleColoringPageConfig> config) {
    // The config is set before the scene change, so that it is in place when the painting scene
    // starts. Dropping the region map makes the next colour query take it from the new page.
    AppData::SetSelectedPageConfig(config);
    selectedRegionColors = nullptr;
    LoadScene("Painting");
}

void MainManager::GetSelectedRegionColors() {
    // Zeroed first, so that a page without a region map doesn't keep the size of the one before.
    texWidth = texHeight = 0;
    const Ref<AssetBundleColoringPageConfig> page = AppData::SelectedPageConfig();
    selectedRegionColors = page ? page->regionTexture : nullptr;
    if (!selectedRegionColors) return;
    texWidth = selectedRegionColors->width();
    texHeight = selectedRegionColors->height();
}

// Takes the region map on first use after a page or scene change has dropped it. The index is also
// checked against the real number of pixels, so a bitmap smaller than its stated size is not read
// past its end.
Color32 MainManager::GetRegionColorOfPoint(Vec2 point) {
    if (!selectedRegionColors) GetSelectedRegionColors();
    const std::span<const Color32> pixels =
        selectedRegionColors ? selectedRegionColors->bitmap().pixels() : std::span<const Color32>{};
    const std::optional<int> index = PixelIndex(point, texWidth, texHeight);
    if (!index || *index >= static_cast<int>(pixels.size())) {
        // Rebuilds the index only for the warning. On a 100 by 100 map the point (60, 0) becomes x
        // 110 and y 50, logged as 5110; that is below the 10000 pixels, yet the point lies beyond
        // the right edge.
        const std::int64_t x = Math::ToInt64(point.x + static_cast<float>(texWidth / 2));
        const std::int64_t y = Math::ToInt64(point.y + static_cast<float>(texHeight / 2));
        Debug::LogWarning(fmt::format("PIXEL OUT OF RANGE: {}", x + texWidth * y));
        return {0, 0, 0, 0};
    }
    return pixels[*index];
}

}  // namespace VelmoraColoring
