#include "games/kart/screens/GuiLoaders.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleLoadOperation.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/loading/BundleLoads.h"
#include "frameworks/pavo/loading/SFileLoader.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "games/kart/screens/GuiManager.h"
#include "platform/scene/Scenes.h"

namespace Zipwick {
namespace {

using namespace Pavo;

constexpr float kBundleShare = 70;

SLoaderManager& Files() { return *SApplication::loaderManager(); }
bool FilesComplete() { return Files().state() == SFileLoader::STATE_COMPLETED; }

void Route(const std::string& screen) {
    if (const auto router = GuiManager::instance()) router->GotoScreen(screen);
}

void ShowBackground(bool show) {
    if (const auto router = GuiManager::instance()) router->ShowDefaultBg(show);
}

}  // namespace

GuiLoader::GuiLoader(std::string clipName, Groups groups, std::string nextScreen, std::string sceneName)
    : SLoaderScreen(clipName, std::move(nextScreen), std::move(groups), 0, 100),
      m_hasClip(!clipName.empty()),
      m_sceneName(std::move(sceneName)) {}

void GuiLoader::OnCreate() {
    SLoaderScreen::OnCreate();
    if (m_hasClip) ShowBackground(true);
    if (!m_sceneName.empty()) {
        m_sceneLoadOp = engine::Scenes::LoadAsync(m_sceneName, engine::LoadMode::Additive);
        m_sceneLoadOp->allowActivation = false;
    }
    if (ExistsControl("mcGuiBtnNext")) SetControlVisible("mcGuiBtnNext", false);
    Update(0);
}

void GuiLoader::Update(float dt) {
    switch (m_stateLoad) {
        case ST_WAITING_URLS:
            if (Files().hasLoadedUrls()) m_stateLoad = ST_LOADING_ASSETS;
            break;
        case ST_LOADING_ASSETS:
            if (FilesComplete()) m_stateLoad = ST_WAIT_SCENE;
            break;
        case ST_WAIT_SCENE:
            if (!m_sceneLoadOp || m_sceneLoadOp->progress() >= 0.9f) m_stateLoad = ST_ASSETS_LOADED;
            break;
        case ST_ASSETS_LOADED:
            m_waitFrames = GC_WAIT_FRAMES;
            m_stateLoad = ST_ENDING_LOAD;
            break;
        case ST_ENDING_LOAD:
            if (--m_waitFrames > 0) break;
            if (!m_sceneLoadOp) return Route(m_nextScreen);
            if (!m_sceneLoadOp->allowActivation) {
                m_sceneLoadOp->allowActivation = true;
                m_sceneLoadOp->completed.Add(this, [this] {
                    if (m_sceneLoadOp->scene) OnSceneLoadComplete(*m_sceneLoadOp->scene);
                });
            }
            return;
        default: break;
    }
    SScreen::Update(dt);
}

void GuiLoader::OnSceneLoadComplete(engine::Scene& scene) {
    engine::Scenes::SetActive(scene);
    Route(m_nextScreen);
}

void GuiLoader::Free() {
    SLoaderScreen::Free();
    ShowBackground(false);
}

GuiABLoader::GuiABLoader(std::string nextScreen, Groups groups, std::vector<ABLoadItem> items)
    : SLoaderScreen("mcGuiScreenLoader", std::move(nextScreen), std::move(groups), 0, 0),
      m_items(std::move(items)),
      m_itemsToLoad(static_cast<int>(m_items.size())) {}

void GuiABLoader::OnCreate() {
    SLoaderScreen::OnCreate();
    ShowBackground(true);
    SetPercentLoaded(0);
    for (const ABLoadItem& item : m_items) {
        if (!AssetBundleManager::IsBundleLoaded(item.assetBundle)) m_broughtIn.push_back(item.assetBundle);
        if (!item.sceneName.empty() && !engine::Scenes::Find(item.sceneName))
            m_scenesBroughtIn.push_back(item.sceneName);
        loadOperations.push_back(BundleLoadItem{item.assetBundle, item.sceneName, item.isMainScene}.Start());
        if (!item.sceneName.empty() && item.isMainScene) m_sceneToActivate = item.sceneName;
    }
    Update(0);
}

float GuiABLoader::GetABProgress() const {
    const auto remaining = static_cast<float>(loadOperations.size());
    if (remaining == 0) return 1;
    float sum = 0;
    for (const Operation& operation : loadOperations) sum += operation->GetProgress();
    const auto all = static_cast<float>(m_itemsToLoad);
    return 1 - remaining / all + (sum / remaining) / all;
}

void GuiABLoader::Update(float dt) {
    switch (m_stateLoad) {
        case ST_LOADING_ASSETS: {
            SetPercentLoaded(kBundleShare * GetABProgress());
            std::erase_if(loadOperations,
                          [](const Operation& operation) { return operation->IsDone() && !operation->IsFailed(); });
            if (loadOperations.empty()) {
                m_stateLoad = ST_LOADING_KINETRA_ASSETS;
            } else if (std::ranges::all_of(loadOperations, &AssetBundleLoadOperation::IsDone)) {
                // Only failed loads are left. The others have ended, so what they brought in can be let go.
                return GiveUp(loadOperations.front());
            }
            break;
        }
        case ST_LOADING_KINETRA_ASSETS:
            SetPercentLoaded(kBundleShare + (100 - kBundleShare) * Files().GetFactorProgress());
            if (!FilesComplete()) break;
            m_stateLoad = ST_ASSETS_LOADED;
            if (!m_sceneToActivate.empty()) {
                if (const auto scene = engine::Scenes::Find(m_sceneToActivate)) engine::Scenes::SetActive(*scene);
            }
            break;
        case ST_ASSETS_LOADED:
            SetPercentLoaded(100);
            m_waitFrames = GC_WAIT_FRAMES;
            m_stateLoad = ST_ENDING_LOAD;
            break;
        case ST_ENDING_LOAD:
            if (--m_waitFrames <= 0) return Route(m_nextScreen);
            break;
        default: break;
    }
    SScreen::Update(dt);
}

void GuiABLoader::GiveUp(const Operation& failed) {
    SApplication::Error("The bundle \"" + failed->bundleName() + "\" could not be loaded: " + failed->error());
    loadOperations.clear();
    // A scene left standing would let the router take the race (or the menu) as ready, without its bundles.
    for (const std::string& name : m_scenesBroughtIn) {
        if (const engine::Ref<engine::Scene> scene = engine::Scenes::Find(name)) engine::Scenes::UnloadAsync(scene);
    }
    for (const std::string& bundle : m_broughtIn) AssetBundleManager::UnloadAssetBundle(bundle, true);
    Route(GuiManager::SC_MAIN_MENU);
}

void GuiABLoader::SetPercentLoaded(float value) {
    if (!ExistsControl("mcGuiBar")) return;
    if (const auto bar = GetControl<GuiClip>("mcGuiBar")) bar->GotoAndStop(static_cast<int>(value));
}

void GuiABLoader::Free() {
    SLoaderScreen::Free();
    ShowBackground(false);
}

}  // namespace Zipwick
