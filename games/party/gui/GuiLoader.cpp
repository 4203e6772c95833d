#include "games/party/gui/GuiLoader.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/loading/SFileLoader.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "games/party/core/Global.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr float kBundleShare = 70;  // Percent of the bar for the bundles and scenes; the groups take the rest.

SLoaderManager& Files() { return *SApplication::loaderManager(); }
bool FilesDone() { return Files().state() == SFileLoader::STATE_COMPLETED; }

}  // namespace

GuiLoader::GuiLoader(std::string clipName, std::string nextScreen, std::vector<LoadItem> itemsToLoad,
                     Groups kinetraBundles)
    : SLoaderScreen(std::move(clipName), std::move(nextScreen)),
      m_items(std::move(itemsToLoad)),
      m_kinetraBundlesToLoad(std::move(kinetraBundles)) {}

GuiLoader::GuiLoader(std::string clipName, std::string nextScreen, Groups kinetraBundles)
    : GuiLoader(std::move(clipName), std::move(nextScreen), {}, std::move(kinetraBundles)) {}

void GuiLoader::OnCreate() {
    SLoaderScreen::OnCreate();
    for (const std::string& group : m_kinetraBundlesToLoad) {
        const std::string bundle = SApplication::GetKinetraAssetBundle(group);
        const bool listed =
            std::ranges::any_of(m_items, [&](const LoadItem& item) { return item.assetBundle == bundle; });
        if (!bundle.empty() && !listed) m_items.push_back({bundle});
    }
    m_countItemsToLoad = static_cast<int>(m_items.size());
    SetPercentLoaded(0);
    for (const LoadItem& item : m_items) {
        if (item.assetBundle.empty()) {
            SApplication::Error("GuiLoader:: AssetBundle name isn't valid");
            continue;
        }
        if (!item.sceneName.empty() && item.isMainScene) m_sceneToActivate = item.sceneName;
        m_loadOperations.push_back({item, Start(item)});
    }
}

std::shared_ptr<AssetBundleLoadOperation> GuiLoader::Start(const LoadItem& item) {
    if (item.sceneName.empty()) return AssetBundleManager::LoadAssetAsync(item.assetBundle, "Test");
    return AssetBundleManager::LoadLevelAsync(item.assetBundle, item.sceneName, true);
}

void GuiLoader::SetPercentLoaded(float value) {
    if (!controls().empty()) SApplication::Info("GuiLoader::SetPercentLoaded [" + engine::Strings::Of(value) + "% ]");
    if (ExistsControl("mcGuiBar")) GetControl("mcGuiBar")->SetScaleX(value * 0.01f);
    if (ExistsControl("mcGuiLoading"))
        SetControlTextReplace("mcGuiLoading", "STR_LOADING_PERCENT", "N", static_cast<int>(value));
}

float GuiLoader::GetProgress() const {
    if (m_stateLoad != ST_LOADING_ASSETS || m_countItemsToLoad == 0) return 0;
    const auto total = static_cast<float>(m_countItemsToLoad);
    const auto left = static_cast<float>(m_loadOperations.size());
    float running = 0;
    for (const Running& load : m_loadOperations) running += load.operation->GetProgress();
    return (total - left) / total + (m_loadOperations.empty() ? 0 : running / left / total);
}

bool GuiLoader::RetryFailed() {
    for (Running& load : m_loadOperations) {
        if (!load.operation->IsFailed()) continue;
        const std::string what = load.item.sceneName.empty() ? load.item.assetBundle : load.item.sceneName;
        SApplication::Error("GuiLoader: could not load '" + what + "': " + load.operation->error());
        if (load.retries >= kMaxRetries) {
            GiveUp(what);
            return false;
        }
        ++load.retries;
        load.operation = Start(load.item);
    }
    return true;
}

void GuiLoader::GiveUp(const std::string& what) {
    // Going back to the menu helps unless the menu is what needs the missing content: then stop, and say so.
    const bool menuNeedsIt = m_nextScreen == GuiManager::SC_MAIN_MENU || m_nextScreen == GuiManager::GUI_LOADER_PRELOAD;
    if (!menuNeedsIt) {
        SApplication::Warn("GuiLoader: giving up on '" + what + "', back to the main menu");
        SApplication::guiManager()->GotoScreen(GuiManager::SC_MAIN_MENU);
        return;
    }
    m_stateLoad = ST_FAILED;
    m_loadOperations.clear();
    if (ExistsControl("mcGuiLoading")) SetControlText("mcGuiLoading", "STR_LOADING_ERROR");
}

void GuiLoader::LoadKinetraBundles() {
    if (m_kinetraBundlesToLoad.empty() || Files().CheckBundlesLoaded(m_kinetraBundlesToLoad)) {
        m_stateLoad = ST_ASSETS_LOADED;
        if (m_sceneToActivate) SApplication::Log(*m_sceneToActivate);
        ActivateScene();
        return;
    }
    Files().LoadAssets(m_kinetraBundlesToLoad);
    m_stateLoad = ST_LOADING_KINETRA_ASSETS;
}

void GuiLoader::ActivateScene() {
    if (!m_sceneToActivate) return;
    if (const engine::Ref<engine::Scene> scene = engine::Scenes::Find(*m_sceneToActivate))
        engine::Scenes::SetActive(*scene);
}

void GuiLoader::Update(float dt) {
    switch (m_stateLoad) {
        case ST_WAITING_URLS:
            if (Files().hasLoadedUrls()) m_stateLoad = ST_LOADING_ASSETS;
            break;
        case ST_LOADING_ASSETS:
            if (m_countItemsToLoad > 0) {
                SetPercentLoaded(GetProgress() * kBundleShare);
                if (!RetryFailed()) return;
                std::erase_if(m_loadOperations, [](const Running& load) {
                    return load.operation->IsDone() && !load.operation->IsFailed();
                });
                if (!m_loadOperations.empty()) break;
            }
            LoadKinetraBundles();
            break;
        case ST_LOADING_KINETRA_ASSETS:
            SetPercentLoaded(kBundleShare + Files().GetFactorProgress() * (100 - kBundleShare));
            if (!FilesDone()) break;
            m_stateLoad = ST_ASSETS_LOADED;
            ActivateScene();
            break;
        case ST_ASSETS_LOADED:
            SetPercentLoaded(100);
            if (m_clip) m_waitFrames = GC_WAIT_FRAMES;
            m_stateLoad = ST_ENDING_LOAD;
            break;
        case ST_ENDING_LOAD:
            if (--m_waitFrames > 0) break;
            if (m_clip) Global::Shared().lastFrame = m_clip->currentFrame() + 1;
            SApplication::guiManager()->GotoScreen(m_nextScreen);
            return;
        default: break;
    }
    if (m_clip) m_clip->Update(dt);
    for (const auto& [name, control] : m_controls) control->Update(dt);
}

void GuiLoader::Free() {
    m_loadOperations.clear();
    m_kinetraBundlesToLoad.clear();
    SLoaderScreen::Free();
}

}  // namespace QEL::Gui
