#include "games/towerdefence/gui/GuiLoaders.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/towerdefence/gui/GuiManager.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace Kz9Tower {
namespace {

constexpr float kBundleShare = 70;  ///< Of the bar, for the bundles; the files take the rest.
constexpr float kFilesStart = 67;   ///< Where a files loader's bar starts: its first third is the unloading before.

void ShowPercent(Pavo::SScreen& screen, float percent) {
    if (!screen.ExistsControl("mcGuiBar")) return;
    if (const auto bar = screen.GetControl<Pavo::GuiClip>("mcGuiBar")) bar->GotoAndStop(static_cast<int>(percent));
}

void GoTo(const std::string& screen) {
    if (const auto router = Pavo::SApplication::guiManager()) router->GotoScreen(screen);
}

bool FilesFailed() { return Pavo::SApplication::loaderManager()->state() == Pavo::SFileLoader::STATE_ERROR; }

/// After a failed load, what it brought in goes, and the game goes back to the main menu; when it is the main menu
/// that lacks it, the game ends instead.
void BackToTheMenu(const std::string& nextScreen, const std::string& files, const std::vector<ABLoadItem>& bundles) {
    Pavo::SApplication::Error("GuiLoader - [" + engine::Strings::Excerpt(nextScreen) +
                              "] could not be loaded: back to the main menu");
    for (const ABLoadItem& item : bundles) {
        if (const engine::Ref<engine::Scene> scene = engine::Scenes::Find(item.sceneName))
            engine::Scenes::UnloadAsync(scene);
        Pavo::AssetBundleManager::UnloadAssetBundle(item.assetBundle, true);
    }
    if (!files.empty()) Pavo::SApplication::loaderManager()->Unload({files});
    if (nextScreen == GuiManager::SC_MAIN_MENU)
        engine::Application::Quit();
    else
        GoTo(GuiManager::SC_MAIN_MENU);
}

}  // namespace

GuiLoader::GuiLoader(std::string nextScreen, std::string assetsToLoad, std::string clipName)
    : RetryingLoader(std::move(clipName), std::move(nextScreen), Kind::Groups, Groups{assetsToLoad}),
      m_assetsToLoad(std::move(assetsToLoad)) {}

void GuiLoader::OnAssetsLoadComplete() {
    if (phase() == Phase::Loading) FinishLoading();
}

void GuiLoader::Update(float dt) {
    SLoaderScreen::Update(dt);
    Advance(dt);
}

bool GuiLoader::WatchLoading() {
    ShowPercent(*this, kFilesStart + (100 - kFilesStart) * Pavo::SApplication::loaderManager()->GetFactorProgress());
    return false;  // Until the load's completion comes.
}

bool GuiLoader::HasFailed() const { return FilesFailed(); }
void GuiLoader::GiveUp() { BackToTheMenu(m_nextScreen, m_assetsToLoad, {}); }
void GuiLoader::ShowLoaded() { ShowPercent(*this, 100); }

GuiABLoader::GuiABLoader(std::string nextScreen, std::string assetsToLoad, std::vector<ABLoadItem> loadItems)
    : RetryingLoader("mcGuiScreenLoader", std::move(nextScreen), Kind::Bundles),
      m_items(std::move(loadItems)),
      m_assetsToLoad(std::move(assetsToLoad)) {}

void GuiABLoader::OnCreate() {
    RetryingLoader::OnCreate();
    SetPercent(0);
    for (const ABLoadItem& item : m_items) loadOperations.push_back(item.Start());
}

void GuiABLoader::SetPercent(float percent) { ShowPercent(*this, percent); }

bool GuiABLoader::BundleFailed() const {
    return std::ranges::any_of(loadOperations,
                               [](const auto& operation) { return operation && operation->IsFailed(); });
}

bool GuiABLoader::HasFailed() const {
    if (m_step == Step::Files) return FilesFailed();
    // A failed bundle counts as done: without this, the router would start the same loader without end.
    return std::ranges::all_of(loadOperations, [](const auto& operation) { return operation->IsDone(); }) &&
           BundleFailed();
}

void GuiABLoader::GiveUp() {
    loadOperations.clear();
    BackToTheMenu(m_nextScreen, m_step == Step::Files ? m_assetsToLoad : "", m_items);
}

void GuiABLoader::OnAssetsLoadComplete() {
    if (m_step != Step::Files || phase() != Phase::Loading) return;
    for (const ABLoadItem& item : m_items)
        if (item.isMainScene)
            if (const engine::Ref<engine::Scene> scene = engine::Scenes::Find(item.sceneName))
                engine::Scenes::SetActive(*scene);
    MarkLoaded();
}

void GuiABLoader::Update(float dt) {
    SLoaderScreen::Update(dt);
    Advance(dt);
}

bool GuiABLoader::WatchLoading() {
    switch (m_step) {
        case Step::Bundles: {
            float progress = 0;
            for (const auto& operation : loadOperations) progress += operation->IsDone() ? 1 : operation->GetProgress();
            SetPercent(kBundleShare * progress / static_cast<float>(std::max<std::size_t>(1, loadOperations.size())));
            if (!std::ranges::all_of(loadOperations, [](const auto& operation) { return operation->IsDone(); }))
                return false;
            m_step = Step::Files;
            Pavo::SApplication::loaderManager()->LoadAssets({m_assetsToLoad});
            return false;
        }
        case Step::Files:
            SetPercent(kBundleShare + (100 - kBundleShare) * Pavo::SApplication::loaderManager()->GetFactorProgress());
            return false;  // Until the load's completion comes.
    }
    return false;
}

void GuiABLoader::ShowLoaded() { SetPercent(100); }

}  // namespace Kz9Tower
