#include "games/towerdefence/gui/GuiLoaders.h"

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
    : ScreenFirst(std::move(clipName), std::move(nextScreen), Groups{std::move(assetsToLoad)}, kFilesStart, 100) {}

void GuiLoader::OnAssetsLoadComplete() {
    if (phase() == Phase::Loading) FinishLoading();
}

void GuiLoader::SetPercentLoaded(float percent) { ShowPercent(*this, percent); }
void GuiLoader::GiveUp() { BackToTheMenu(m_nextScreen, groups().front(), {}); }

// A failed bundle ends the load once the others are done: left standing, the router would start the same loader
// without end.
GuiABLoader::GuiABLoader(std::string nextScreen, std::string assetsToLoad, std::vector<ABLoadItem> loadItems)
    : ScreenFirst("mcGuiScreenLoader", std::move(nextScreen), std::move(loadItems), Groups{std::move(assetsToLoad)},
                  {.bundleShare = kBundleShare,
                   .waitsForUrls = false,
                   .groupsCanFail = true,
                   .failsOnceAllHaveEnded = true,
                   .endsOnCompletion = true,
                   .rest = Kind::Bundles}) {}

void GuiABLoader::OnCreate() {
    StagedLoader::OnCreate();
    SetPercentLoaded(0);
}

void GuiABLoader::SetPercentLoaded(float percent) { ShowPercent(*this, percent); }

void GuiABLoader::GiveUp() {
    m_loadOperations.Clear();
    BackToTheMenu(m_nextScreen, LoadingGroups() ? groups().front() : "", items());
}

}  // namespace Kz9Tower
