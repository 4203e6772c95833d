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
#include "platform/core/Strings.h"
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
    : RetryingLoader(clipName, std::move(nextScreen), Kind::Groups, std::move(groups), 0, 100),
      m_hasClip(!clipName.empty()),
      m_sceneName(std::move(sceneName)) {}

void GuiLoader::OnCreate() {
    RetryingLoader::OnCreate();
    if (m_hasClip) ShowBackground(true);
    if (!m_sceneName.empty()) {
        m_sceneLoadOp = engine::Scenes::LoadAsync(m_sceneName, engine::LoadMode::Additive);
        m_sceneLoadOp->allowActivation = false;
    }
    if (ExistsControl("mcGuiBtnNext")) SetControlVisible("mcGuiBtnNext", false);
    Update(0);
}

bool GuiLoader::WatchLoading() {
    switch (m_step) {
        case Step::WaitingUrls:
            if (Files().hasLoadedUrls()) m_step = Step::Groups;
            return false;
        case Step::Groups:
            if (FilesComplete()) m_step = Step::Scene;
            return false;
        case Step::Scene: return !m_sceneLoadOp || m_sceneLoadOp->progress() >= 0.9f;
    }
    return false;
}

void GuiLoader::Leave() {
    if (!m_sceneLoadOp) return GoTo(m_nextScreen);
    StopStepping();
    m_sceneLoadOp->allowActivation = true;
    m_sceneLoadOp->completed.Add(this, [this] {
        if (m_sceneLoadOp->scene) OnSceneLoadComplete(*m_sceneLoadOp->scene);
    });
}

void GuiLoader::OnSceneLoadComplete(engine::Scene& scene) {
    engine::Scenes::SetActive(scene);
    Route(m_nextScreen);
}

void GuiLoader::Free() {
    RetryingLoader::Free();
    ShowBackground(false);
}

GuiABLoader::GuiABLoader(std::string nextScreen, Groups groups, std::vector<ABLoadItem> items)
    : RetryingLoader("mcGuiScreenLoader", std::move(nextScreen), Kind::Bundles, std::move(groups), 0, 0),
      m_items(std::move(items)),
      m_itemsToLoad(static_cast<int>(m_items.size())) {}

void GuiABLoader::OnCreate() {
    RetryingLoader::OnCreate();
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

bool GuiABLoader::WatchLoading() {
    switch (m_step) {
        case Step::Bundles:
            SetPercentLoaded(kBundleShare * GetABProgress());
            std::erase_if(loadOperations,
                          [](const Operation& operation) { return operation->IsDone() && !operation->IsFailed(); });
            if (loadOperations.empty()) m_step = Step::Groups;
            return false;
        case Step::Groups:
            SetPercentLoaded(kBundleShare + (100 - kBundleShare) * Files().GetFactorProgress());
            if (!FilesComplete()) return false;
            if (!m_sceneToActivate.empty()) {
                if (const auto scene = engine::Scenes::Find(m_sceneToActivate)) engine::Scenes::SetActive(*scene);
            }
            return true;
    }
    return false;
}

// A failed load waits for the others, so that what they bring in has come before it is let go.
bool GuiABLoader::HasFailed() const {
    return std::ranges::any_of(loadOperations, &AssetBundleLoadOperation::IsFailed) &&
           std::ranges::all_of(loadOperations, &AssetBundleLoadOperation::IsDone);
}

void GuiABLoader::GiveUp() {
    const auto failed = std::ranges::find_if(loadOperations, &AssetBundleLoadOperation::IsFailed);
    SApplication::Error("The bundle \"" + engine::Strings::Excerpt((*failed)->bundleName()) +
                        "\" could not be loaded: " + (*failed)->error());
    loadOperations.clear();
    // A scene left standing would let the router take the race (or the menu) as ready, without its bundles.
    for (const std::string& name : m_scenesBroughtIn) {
        if (const engine::Ref<engine::Scene> scene = engine::Scenes::Find(name)) engine::Scenes::UnloadAsync(scene);
    }
    for (const std::string& bundle : m_broughtIn) AssetBundleManager::UnloadAssetBundle(bundle, true);
    GoTo(GuiManager::SC_MAIN_MENU);
}

void GuiABLoader::ShowLoaded() { SetPercentLoaded(100); }

void GuiABLoader::SetPercentLoaded(float value) {
    if (!ExistsControl("mcGuiBar")) return;
    if (const auto bar = GetControl<GuiClip>("mcGuiBar")) bar->GotoAndStop(static_cast<int>(value));
}

void GuiABLoader::Free() {
    RetryingLoader::Free();
    ShowBackground(false);
}

}  // namespace Zipwick
