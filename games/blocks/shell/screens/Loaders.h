#pragma once

#include "frameworks/pavo/loading/BundleLoads.h"
#include "frameworks/pavo/loading/GroupsLoader.h"
#include "frameworks/pavo/loading/StagedLoader.h"

namespace Plinkett {

/// Loads content groups. A load that fails is tried again a few times; then the host is asked to end the game.
class GuiLoader final : public Pavo::GroupsLoader {
public:
    GuiLoader(std::string clipName, std::string nextScreen, Groups assetsGroup, float start = 0, float end = 100);

private:
    void OnCreate() override;
    void SetPercentLoaded(float value) override;
    void GiveUp() override;
};

using ABLoadItem = Pavo::BundleLoadItem;

/// Loads bundles, and content groups beside them, and fails as `GuiLoader` does.
class GuiABLoader final : public Pavo::StagedLoader {
public:
    GuiABLoader(std::string screenName, std::string nextScreen, Groups assetsToLoad, std::vector<ABLoadItem> loadItems);

private:
    void OnCreate() override;
    void SetPercentLoaded(float value) override;
    void GiveUp() override;
    void ShowLoaded() override;
};

}  // namespace Plinkett
