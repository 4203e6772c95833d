#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frameworks/pavo/loading/SLoaderScreen.h"

namespace Pavo {
class AssetBundleLoadOperation;
}

namespace engine {
class Scene;
class SceneLoad;
}  // namespace engine

namespace Zipwick {

/// A bundle to fetch, and a scene in it to load beside the others.
struct ABLoadItem {
    std::string assetBundle;
    std::string sceneName{};  ///< Empty: only the bundle.
    bool isMainScene = false;
    bool load = true;
};

/// Waits for the loader manager's content groups, and for a scene if it was given one, then asks the router for
/// its next screen again.
class GuiLoader final : public Pavo::SLoaderScreen {
public:
    static constexpr int ST_WAITING_URLS = 100, ST_PROCESSING_FILES = 101, ST_REMOVING_ANIMATIONS = 102,
                         ST_LOADING_ASSETS = 103, ST_ASSETS_LOADED = 104, ST_ADDING_ANIMATIONS = 105,
                         ST_ENDING_LOAD = 106, ST_WAIT_SCENE = 107;
    static constexpr int GC_WAIT_FRAMES = 10;

    GuiLoader(std::string clipName, Groups groups, std::string nextScreen, std::string sceneName = {});

    void Update(float dt) override;
    void Free() override;
    void OnAssetsLoadComplete() override {}
    /// Makes the scene active, and asks for the next screen.
    virtual void OnSceneLoadComplete(engine::Scene& scene);

private:
    void OnCreate() override;

    bool m_hasClip;
    std::string m_sceneName;
    std::shared_ptr<engine::SceneLoad> m_sceneLoadOp;
    int m_stateLoad = ST_WAITING_URLS;
    int m_waitFrames = 0;
};

/// Fetches bundles and the scenes in them, then waits for the content groups, with a percentage on its bar. A
/// bundle that cannot be fetched is logged; once the other loads have ended, what this load brought in (scenes too)
/// is let go, and the main menu comes back.
class GuiABLoader final : public Pavo::SLoaderScreen {
public:
    static constexpr int ST_LOADING_ASSETS = 103, ST_LOADING_KINETRA_ASSETS = 101, ST_ASSETS_LOADED = 104,
                         ST_ENDING_LOAD = 106;
    static constexpr int GC_WAIT_FRAMES = 30;

    GuiABLoader(std::string nextScreen, Groups groups, std::vector<ABLoadItem> items);

    void Update(float dt) override;
    void Free() override;
    void OnAssetsLoadComplete() override {}
    void SetPercentLoaded(float value);
    float GetABProgress() const;

private:
    using Operation = std::shared_ptr<Pavo::AssetBundleLoadOperation>;

    void OnCreate() override;
    void GiveUp(const Operation& failed);

    std::vector<ABLoadItem> m_items;
    int m_itemsToLoad;
    std::string m_sceneToActivate;
    int m_stateLoad = ST_LOADING_ASSETS;
    int m_waitFrames = 0;
    std::vector<Operation> loadOperations;       ///< Still running, or failed.
    std::vector<std::string> m_broughtIn;        ///< Bundles that this load asked for and were not loaded before.
    std::vector<std::string> m_scenesBroughtIn;  ///< And scenes.
};

}  // namespace Zipwick
