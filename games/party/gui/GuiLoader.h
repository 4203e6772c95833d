#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/loading/BundleLoads.h"
#include "frameworks/pavo/loading/RetryingLoader.h"
#include "games/party/gui/GuiManager.h"

namespace QEL::Gui {

/// The loading screen: it loads its bundles and scenes, then its content groups, shows the progress, makes the main
/// scene active, waits some frames and asks the router for the next screen. A load that fails is tried again a few
/// times; then the loader goes back to the main menu, or, when the main menu itself is what could not load, stops and
/// says so.
class GuiLoader final : public Pavo::RetryingLoader {
public:
    GuiLoader(std::string clipName, std::string nextScreen, std::vector<LoadItem> itemsToLoad, Groups kinetraBundles);
    GuiLoader(std::string clipName, std::string nextScreen, Groups kinetraBundles);

    void SetPercentLoaded(float value);
    float GetProgress() const;
    void Free() override;

private:
    enum class Step { WaitingUrls, Bundles, Groups };

    void OnCreate() override;
    bool WatchLoading() override;
    bool HasFailed() const override;
    void Retry() override;
    void GiveUp() override;
    void ShowLoaded() override;
    void Leave() override;
    void StepScreen(float dt) override;
    /// True when the groups are loaded already, or there are none.
    bool LoadKinetraBundles();
    void ReportFailures() const;

    std::vector<LoadItem> m_items;
    Groups m_kinetraBundlesToLoad;
    Step m_step = Step::WaitingUrls;
    Pavo::BundleLoads m_loadOperations;  ///< With the count of items and the scene to activate.
};

}  // namespace QEL::Gui
