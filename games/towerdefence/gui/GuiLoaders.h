#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/loading/BundleLoads.h"
#include "frameworks/pavo/loading/RetryingLoader.h"
#include "frameworks/pavo/loading/StagedLoader.h"

namespace Kz9Tower {

using ABLoadItem = Pavo::BundleLoadItem;

/// Loads a group of the files manifest, shows the share on its bar "mcGuiBar" (from 67 %), and with a clip of its own
/// rests 30 frames at 100 % before it moves on. A group that fails takes the game back to the main menu.
class GuiLoader final : public Pavo::RetryingLoader {
public:
    GuiLoader(std::string nextScreen, std::string assetsToLoad, std::string clipName);

    void Update(float dt) override;
    void OnAssetsLoadComplete() override;

private:
    bool WatchLoading() override;
    bool HasFailed() const override;
    void GiveUp() override;
    void ShowLoaded() override;

    std::string m_assetsToLoad;
};

/// Brings in bundles with their scenes, then a group of files; then makes the main scene active and moves on. A
/// bundle or group that fails takes the game back to the main menu, with what the load had brought in unloaded.
class GuiABLoader final : public Pavo::StagedLoader {
public:
    GuiABLoader(std::string nextScreen, std::string assetsToLoad, std::vector<ABLoadItem> loadItems);

    void Update(float dt) override;

private:
    void OnCreate() override;
    void SetPercentLoaded(float percent) override;
    bool HasFailed() const override;
    void GiveUp() override;
    void ShowLoaded() override;
};

}  // namespace Kz9Tower
