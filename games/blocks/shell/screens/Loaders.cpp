#include "games/blocks/shell/screens/Loaders.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace Plinkett {
namespace {

using namespace Pavo;

constexpr int kMostRetries = 3;
constexpr float kRetryDelay = 1000;
constexpr float kPercentForBundles = 70;

SLoaderManager& Files() { return *SApplication::loaderManager(); }

}  // namespace

LoadingScreen::LoadingScreen(std::string clipName, std::string nextScreen, Groups groups, float start, float end,
                             int waitFrames)
    : SLoaderScreen(std::move(clipName), std::move(nextScreen), groups, start, end),
      m_groups(std::move(groups)),
      m_waitFrames(waitFrames) {}

void LoadingScreen::Update(float dt) {
    switch (m_stateLoad) {
        case Phase::Loading:
            if (HasFailed()) {
                OnFailure();
            } else if (WatchLoading()) {
                m_stateLoad = Phase::Loaded;
            }
            break;
        case Phase::WaitingToRetry:
            m_retryTimer -= dt;
            if (m_retryTimer > 0) break;
            m_stateLoad = Phase::Loading;
            Retry();
            break;
        case Phase::Loaded:
            SetPercentLoaded(m_end);
            m_stateLoad = Phase::Ending;
            break;
        case Phase::Ending:
            if (--m_waitFrames <= 0) return SApplication::guiManager()->GotoScreen(m_nextScreen);
            break;
        case Phase::GivenUp: break;
    }
    SScreen::Update(dt);
}

void LoadingScreen::OnFailure() {
    if (m_retries++ < kMostRetries) {
        SApplication::Warn("Loading failed. Trying again.");
        m_stateLoad = Phase::WaitingToRetry;
        m_retryTimer = kRetryDelay;
    } else {
        SApplication::Error("Loading failed. Leaving the game.");
        m_stateLoad = Phase::GivenUp;
        engine::Application::Quit();
    }
}

bool LoadingScreen::HasFailed() const { return Files().state() == SFileLoader::STATE_ERROR; }

void LoadingScreen::Retry() {
    if (LoadingScreen::HasFailed()) Files().LoadAssets(m_groups);
}

void LoadingScreen::SetPercentLoaded(float value) {
    SApplication::Info("GuiLoader::SetPercentLoaded [" + engine::Strings::Of(value) + "% ]");
    if (!ExistsControl("mcGuiLoader")) return;
    if (const auto clip = GetControl<GuiClip>("mcGuiLoader")) clip->GotoAndStop(engine::Math::ToInt(value));
}

GuiLoader::GuiLoader(std::string clipName, std::string nextScreen, Groups assetsGroup, float start, float end)
    : LoadingScreen(std::move(clipName), std::move(nextScreen), std::move(assetsGroup), start, end, GC_WAIT_FRAMES) {}

void GuiLoader::OnCreate() {
    LoadingScreen::OnCreate();
    SetPercentLoaded(m_start);
}

bool GuiLoader::WatchLoading() {
    if (!Files().hasLoadedUrls()) return false;
    SetPercentLoaded(m_start + (m_end - m_start) * Files().GetFactorProgress());
    return Files().state() == SFileLoader::STATE_COMPLETED;
}

GuiABLoader::GuiABLoader(std::string screenName, std::string nextScreen, Groups assetsToLoad,
                         std::vector<ABLoadItem> loadItems)
    : LoadingScreen(std::move(screenName), std::move(nextScreen), std::move(assetsToLoad), 0, 100, GC_WAIT_FRAMES),
      m_items(std::move(loadItems)) {}

void GuiABLoader::OnCreate() {
    LoadingScreen::OnCreate();
    SetPercentLoaded(0);
    for (const ABLoadItem& item : m_items) loadOperations.push_back(Start(item));
}

GuiABLoader::Operation GuiABLoader::Start(const ABLoadItem& item) {
    // Asking for any asset brings its bundle in.
    if (item.sceneName.empty()) return AssetBundleManager::LoadAssetAsync(item.assetBundle, "Test");
    return AssetBundleManager::LoadLevelAsync(item.assetBundle, item.sceneName, true);
}

bool GuiABLoader::WatchLoading() {
    if (!std::ranges::all_of(loadOperations, &AssetBundleLoadOperation::IsDone)) {
        SetPercentLoaded(BundleProgress() * kPercentForBundles);
        return false;
    }
    SetPercentLoaded(kPercentForBundles + Files().GetFactorProgress() * (100 - kPercentForBundles));
    if (Files().state() != SFileLoader::STATE_COMPLETED) return false;

    for (const ABLoadItem& item : m_items) {
        if (item.isMainScene && !item.sceneName.empty())
            engine::Scenes::SetActive(*engine::Scenes::Find(item.sceneName));
    }
    return true;
}

float GuiABLoader::BundleProgress() const {
    float sum = 0;
    for (const Operation& operation : loadOperations) sum += operation->IsDone() ? 1 : operation->GetProgress();
    return sum / static_cast<float>(loadOperations.size());
}

bool GuiABLoader::HasFailed() const {
    return LoadingScreen::HasFailed() || std::ranges::any_of(loadOperations, &AssetBundleLoadOperation::IsFailed);
}

void GuiABLoader::Retry() {
    LoadingScreen::Retry();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (loadOperations[i]->IsFailed()) loadOperations[i] = Start(m_items[i]);
    }
}

void GuiABLoader::SetPercentLoaded(float value) {
    LoadingScreen::SetPercentLoaded(value);
    if (ExistsControl("mcGuiBar")) GetControl("mcGuiBar")->SetScaleX(value * 0.01f);
    if (ExistsControl("mcGuiLoading"))
        SetControlTextReplace("mcGuiLoading", "STR_LOADING_PERCENT", "N", engine::Math::ToInt(value));
}

}  // namespace Plinkett
