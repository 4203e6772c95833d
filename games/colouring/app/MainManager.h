#pragma once

#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/Routine.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

class AssetBundleColoringPageConfig;

namespace engine {
class Bundle;
class Texture;
}  // namespace engine

namespace VelmoraColoring {

class ABSceneLoader;
class AudioManager;

enum class AppState { INIT, PAGE_SELECTION, PAINTING };

/// The one manager that every scene reaches: the chosen franchise and page, the working-file names, and the
/// changes of scene, each of which passes through the "Loader" scene. It lives from the bootstrap scene until
/// the game ends.
class MainManager final : public engine::Component, public engine::Single<MainManager> {
public:
    static void Describe(engine::Type<MainManager>& type);

    /// Absent before the bootstrap scene has made it.
    static engine::Ref<MainManager> Instance() { return instance(); }

    ABSceneLoader& ABLoader();
    void LoadScene(const std::string& sceneName);
    void LoadNextScene();
    void PreloadAssets();
    void SetGameURL(const std::string& url);

    const std::string& VelmoraProperty() const { return velmoraProperty; }
    /// A short name from `ipNames` stores its franchise id; anything else is stored as it is.
    void SetVelmoraProperty(const std::string& value);
    std::string GetIPNameFromVelmoraProperty(const std::string& name) const;
    const std::vector<std::string>& CbnPages() const { return cbnPages; }
    const std::string& GetSelectedColoringPage() const { return selectedColoringPage; }

    // Opening a page for painting.
    void SetSelectedColoringPage(const std::string& page);
    void SetSelectedPrefilledColoringPage(const std::string& page);
    /// Reopens a gallery painting: its page id, working image and picture.
    void SetSelectedColoringPage(const std::string& page, const std::string& saveFilePath,
                                 const std::string& galleryfile);
    void PrepareColoringPage();
    void LoadPrefill(const std::string& pageName, const std::string& assetBundleName, engine::Texture& tex);
    void LoadPageConfig(engine::Ref<AssetBundleColoringPageConfig> config);

    /// Takes the region map of the page being painted. Its pixels are read where the page keeps them, not copied.
    void GetSelectedRegionColors();
    /// The colour under a page point (origin at the page's centre); all zero outside the map.
    engine::Color32 GetRegionColorOfPoint(engine::Vec2 point);

    AppState appState = AppState::INIT;
    engine::Ref<AudioManager> audioManager;
    std::vector<std::string> cbnPages;
    std::string velmoraProperty;
    std::string currentIPMusic;
    int propertyScrollPosition = 1;
    std::string selectedColoringPage;
    std::string selectedAssetBundle;
    engine::Ref<engine::Texture> selectedRegionColors;
    int texWidth = 0;
    int texHeight = 0;
    std::string canvasSaveFile;
    std::string gallerySaveFile;
    std::string editConfig;
    bool isLoading = false;
    std::string startScene = "PropertySelection";
    std::string projectPrefix = "qrtnx_";
    std::string sceneToLoad;
    engine::OrderedMap<std::string, std::string> bundleLookup;
    std::vector<std::string> VelmoraProperties;
    std::vector<std::string> ipNames;
    std::vector<std::string> PreloadBundles;
    int preloadBundles_loadedCount = 0;

private:
    void OnCreate() override;
    void Initialize();
    engine::Routine StartSceneWhenPreloaded();
    void RequestPageConfig(const std::string& bundle, const std::string& page);
    void LoadingError(const std::string& name, const std::string& message);

    engine::Ref<ABSceneLoader> loader;
};

}  // namespace VelmoraColoring
