#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/loading/StagedLoader.h"
#include "games/party/gui/GuiManager.h"

namespace QEL::Gui {

/// The loading screen: it loads its bundles and scenes, then its content groups, shows the progress, makes the main
/// scene active, waits some frames and asks the router for the next screen. A load that fails is tried again a few
/// times; then the loader goes back to the main menu, or, when the main menu itself is what could not load, stops and
/// says so.
class GuiLoader final : public Pavo::StagedLoader {
public:
    GuiLoader(std::string clipName, std::string nextScreen, std::vector<LoadItem> itemsToLoad, Groups kinetraBundles);
    GuiLoader(std::string clipName, std::string nextScreen, Groups kinetraBundles);

private:
    void OnCreate() override;
    void SetPercentLoaded(float value) override;
    void GiveUp() override;
    void Leave() override;
    void StepScreen(float dt) override;
};

}  // namespace QEL::Gui
