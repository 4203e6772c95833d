#pragma once

#include <memory>
#include "frameworks/pavo/loading/SLoaderScreen.h"

namespace Pavo {
class AssetBundleLoadOperation;
}

namespace Plinkett {

/// What the two loading screens share. They watch the loading by themselves, and rest for some frames at its end.
/// A load that fails is tried again a few times; then the host is asked to end the game.
class LoadingScreen : public Pavo::SLoaderScreen {
public:
    void Update(float dt) override;
    void OnAssetsLoadComplete() override {}

protected:
    LoadingScreen(std::string clipName, std::string nextScreen, Groups groups, float start, float end, int waitFrames);

    /// Shows the progress, and tells whether all is loaded.
    virtual bool WatchLoading() = 0;
    virtual bool HasFailed() const;
    virtual void Retry();
    virtual void SetPercentLoaded(float value);

private:
    enum class Phase { Loading, WaitingToRetry, Loaded, Ending, GivenUp };

    void OnFailure();

    Groups m_groups;
    Phase m_stateLoad = Phase::Loading;
    int m_waitFrames;
    int m_retries = 0;
    float m_retryTimer = 0;
};

/// Loads content groups.
class GuiLoader final : public LoadingScreen {
public:
    static constexpr int GC_WAIT_FRAMES = 20;

    GuiLoader(std::string clipName, std::string nextScreen, Groups assetsGroup, float start = 0, float end = 100);

private:
    void OnCreate() override;
    bool WatchLoading() override;
};

struct ABLoadItem {
    std::string assetBundle;
    std::string sceneName{};  ///< If set, this scene of the bundle is added to those that are loaded.
    bool isMainScene = false;
};

/// Loads bundles, and content groups beside them.
class GuiABLoader final : public LoadingScreen {
public:
    static constexpr int GC_WAIT_FRAMES = 30;

    GuiABLoader(std::string screenName, std::string nextScreen, Groups assetsToLoad, std::vector<ABLoadItem> loadItems);

private:
    using Operation = std::shared_ptr<Pavo::AssetBundleLoadOperation>;

    void OnCreate() override;
    bool WatchLoading() override;
    bool HasFailed() const override;
    void Retry() override;
    void SetPercentLoaded(float value) override;
    float BundleProgress() const;
    static Operation Start(const ABLoadItem& item);

    std::vector<ABLoadItem> m_items;
    std::vector<Operation> loadOperations;  ///< One for each item.
};

}  // namespace Plinkett
