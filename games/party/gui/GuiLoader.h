#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/loading/BundleLoads.h"
#include "frameworks/pavo/loading/SLoaderScreen.h"
#include "games/party/gui/GuiManager.h"

namespace QEL::Gui {

/// The loading screen: it loads its bundles and scenes, then its content groups, shows the progress, makes the main
/// scene active, waits some frames and asks the router for the next screen. A load that fails is tried again a few
/// times; then the loader goes back to the main menu, or, when the main menu itself is what could not load, stops and
/// says so.
class GuiLoader final : public Pavo::SLoaderScreen {
public:
    static constexpr int ST_WAITING_URLS = 100;
    static constexpr int ST_LOADING_ASSETS = 103;
    static constexpr int ST_LOADING_KINETRA_ASSETS = 104;
    static constexpr int ST_ASSETS_LOADED = 105;
    static constexpr int ST_ENDING_LOAD = 107;
    static constexpr int ST_FAILED = 108;  ///< Given up: what the main menu needs could not load.
    static constexpr int GC_WAIT_FRAMES = 10;
    static constexpr int kMaxRetries = 3;

    GuiLoader(std::string clipName, std::string nextScreen, std::vector<LoadItem> itemsToLoad, Groups kinetraBundles);
    GuiLoader(std::string clipName, std::string nextScreen, Groups kinetraBundles);

    void Update(float dt) override;
    void OnAssetsLoadComplete() override {}  ///< Its own states decide when it leaves.
    void SetPercentLoaded(float value);
    float GetProgress() const;
    void LoadKinetraBundles();
    void Free() override;

    int stateLoad() const { return m_stateLoad; }

private:
    void OnCreate() override;
    /// False once it has given up on an operation; then the loader has left or stopped.
    bool RetryFailed();
    void GiveUp(const std::string& what);

    std::vector<LoadItem> m_items;
    Groups m_kinetraBundlesToLoad;
    int m_stateLoad = ST_WAITING_URLS;
    int m_waitFrames = 0;
    Pavo::BundleLoads m_loadOperations;  ///< With the count of items and the scene to activate.
};

}  // namespace QEL::Gui
