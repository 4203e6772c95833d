#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/loading/BundleLoads.h"
#include "frameworks/pavo/loading/SLoaderScreen.h"

namespace Pavo {
class DisplayObject3D;
class GuiEffect;
}  // namespace Pavo

namespace TrvHidden {

using ABLoadItem = Pavo::BundleLoadItem;

/// The loading screen: it waits for its bundles, then for its content groups, rests for some frames and moves on.
/// The way into a level passes through the normal transition. With a control "mcGuiWorld" it shows the turning globe.
class GuiLoader final : public Pavo::SLoaderScreen {
public:
    static constexpr int ST_WAITING_URLS = 100;
    static constexpr int ST_LOADING_ASSETS = 103;
    static constexpr int ST_LOADING_KINETRA_ASSETS = 104;
    static constexpr int ST_ASSETS_LOADED = 105;
    static constexpr int ST_ENDING_LOAD = 107;
    static constexpr int ST_HANDED_OVER = -1;
    static constexpr int GC_WAIT_FRAMES = 10;

    GuiLoader(std::string clipName, std::string nextScreen, std::vector<ABLoadItem> items, Groups groups);

    void Update(float dt) override;
    /// Its own states decide when it leaves.
    void OnAssetsLoadComplete() override {}
    float GetProgress() const;
    void SetPercentLoaded(float percent);
    void Free() override;

    int stateLoad() const { return m_stateLoad; }

private:
    void OnCreate() override;
    void ShowGlobe();
    void OnFinishTransition(Pavo::GuiEffect& effect);

    std::vector<ABLoadItem> m_items;
    Groups m_kinetraBundlesToLoad;
    int m_stateLoad = ST_WAITING_URLS;
    int m_waitFrames = 0;
    Pavo::BundleLoads m_loadOperations;  ///< With the count of requests and the scene to activate.
    engine::Owned<Pavo::DisplayObject3D> world;
};

}  // namespace TrvHidden
