#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/loading/BundleLoads.h"
#include "frameworks/pavo/loading/RetryingLoader.h"

namespace Pavo {
class DisplayObject3D;
class GuiEffect;
}  // namespace Pavo

namespace TrvHidden {

using ABLoadItem = Pavo::BundleLoadItem;

/// The loading screen: it waits for its bundles, then for its content groups, rests for some frames and moves on.
/// The way into a level passes through the normal transition. With a control "mcGuiWorld" it shows the turning globe.
/// When a bundle or a group cannot be loaded, the child goes back a step: from a level to the map, from the map or
/// the end of the game to the title; the title and the first content cannot do without theirs, so the game ends.
class GuiLoader final : public Pavo::RetryingLoader {
public:
    GuiLoader(std::string clipName, std::string nextScreen, std::vector<ABLoadItem> items, Groups groups);

    float GetProgress() const;
    void SetPercentLoaded(float percent);
    void Free() override;

private:
    enum class Step { WaitingUrls, Bundles, Groups };

    void OnCreate() override;
    bool WatchLoading() override;
    bool HasFailed() const override;
    void GiveUp() override;
    void ShowLoaded() override;
    void Leave() override;
    void StepScreen(float dt) override;
    void ShowGlobe();
    void OnFinishTransition(Pavo::GuiEffect& effect);

    std::vector<ABLoadItem> m_items;
    Groups m_kinetraBundlesToLoad;
    Step m_step = Step::WaitingUrls;
    Pavo::BundleLoads m_loadOperations;  ///< With the count of requests and the scene to activate.
    engine::Owned<Pavo::DisplayObject3D> world;
};

}  // namespace TrvHidden
