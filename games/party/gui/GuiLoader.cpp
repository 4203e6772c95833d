#include "games/party/gui/GuiLoader.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleLoadOperation.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/loading/SFileLoader.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "games/party/core/Global.h"
#include "platform/core/Strings.h"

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
    SetPercentLoaded(0);
    m_loadOperations.Start(m_items);
}

void GuiLoader::SetPercentLoaded(float value) {
    if (!controls().empty()) SApplication::Info("GuiLoader::SetPercentLoaded [" + engine::Strings::Of(value) + "% ]");
    if (ExistsControl("mcGuiBar")) GetControl("mcGuiBar")->SetScaleX(value * 0.01f);
    if (ExistsControl("mcGuiLoading"))
        SetControlTextReplace("mcGuiLoading", "STR_LOADING_PERCENT", "N", static_cast<int>(value));
}

float GuiLoader::GetProgress() const { return m_stateLoad == ST_LOADING_ASSETS ? m_loadOperations.Progress() : 0; }

bool GuiLoader::RetryFailed() {
    for (BundleLoads::Running& load : m_loadOperations.running) {
        if (!load.operation->IsFailed()) continue;
        const std::string what = load.item.sceneName.empty() ? load.item.assetBundle : load.item.sceneName;
        SApplication::Error("GuiLoader: could not load '" + what + "': " + load.operation->error());
        if (load.retries >= kMaxRetries) {
            GiveUp(what);
            return false;
        }
        ++load.retries;
        load.operation = load.item.Start();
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
    m_loadOperations.Clear();
    if (ExistsControl("mcGuiLoading")) SetControlText("mcGuiLoading", "STR_LOADING_ERROR");
}

void GuiLoader::LoadKinetraBundles() {
    if (m_kinetraBundlesToLoad.empty() || Files().CheckBundlesLoaded(m_kinetraBundlesToLoad)) {
        m_stateLoad = ST_ASSETS_LOADED;
        if (const auto& scene = m_loadOperations.sceneToActivate()) SApplication::Log(*scene);
        m_loadOperations.ActivateMainScene();
        return;
    }
    Files().LoadAssets(m_kinetraBundlesToLoad);
    m_stateLoad = ST_LOADING_KINETRA_ASSETS;
}

void GuiLoader::Update(float dt) {
    switch (m_stateLoad) {
        case ST_WAITING_URLS:
            if (Files().hasLoadedUrls()) m_stateLoad = ST_LOADING_ASSETS;
            break;
        case ST_LOADING_ASSETS:
            if (m_loadOperations.count() > 0) {
                SetPercentLoaded(GetProgress() * kBundleShare);
                if (!RetryFailed()) return;
                std::erase_if(m_loadOperations.running, [](const BundleLoads::Running& load) {
                    return load.operation->IsDone() && !load.operation->IsFailed();
                });
                if (!m_loadOperations.running.empty()) break;
            }
            LoadKinetraBundles();
            break;
        case ST_LOADING_KINETRA_ASSETS:
            SetPercentLoaded(kBundleShare + Files().GetFactorProgress() * (100 - kBundleShare));
            if (!FilesDone()) break;
            m_stateLoad = ST_ASSETS_LOADED;
            m_loadOperations.ActivateMainScene();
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
    m_loadOperations.Clear();
    m_kinetraBundlesToLoad.clear();
    SLoaderScreen::Free();
}

}  // namespace QEL::Gui
