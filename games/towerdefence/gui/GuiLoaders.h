#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frameworks/pavo/bundles/AssetBundleLoadOperation.h"
#include "frameworks/pavo/loading/BundleLoads.h"
#include "frameworks/pavo/loading/SLoaderScreen.h"

namespace Kz9Tower {

using ABLoadItem = Pavo::BundleLoadItem;

/// Loads a group of the files manifest, shows the share on its bar "mcGuiBar" (from 67 %), and with a clip of its own
/// rests 30 frames at 100 % before it moves on. A group that fails takes the game back to the main menu.
class GuiLoader final : public Pavo::SLoaderScreen {
public:
    static constexpr int GC_WAIT_FRAMES = 30;

    GuiLoader(std::string nextScreen, std::string assetsToLoad, std::string clipName);

    void Update(float dt) override;
    void OnAssetsLoadComplete() override;

private:
    std::string m_assetsToLoad;
    bool m_loaded = false;
    bool m_failed = false;
    int m_waitFrames = 0;
};

/// Brings in bundles with their scenes, then a group of files; then makes the main scene active and moves on. A
/// bundle or group that fails takes the game back to the main menu, with what the load had brought in unloaded.
class GuiABLoader final : public Pavo::SLoaderScreen {
public:
    static constexpr int GC_WAIT_FRAMES = 30;

    GuiABLoader(std::string nextScreen, std::string assetsToLoad, std::vector<ABLoadItem> loadItems);

    void Update(float dt) override;
    void OnAssetsLoadComplete() override;

private:
    enum class Phase { LoadingBundles, LoadingFiles, Loaded, Ending, Failed };

    void OnCreate() override;
    bool Failed() const;
    void GiveUp();
    void SetPercent(float percent);

    std::vector<ABLoadItem> m_items;
    std::string m_assetsToLoad;
    std::vector<std::shared_ptr<Pavo::AssetBundleLoadOperation>> loadOperations;
    Phase m_phase = Phase::LoadingBundles;
    int m_waitFrames = 0;
};

}  // namespace Kz9Tower
