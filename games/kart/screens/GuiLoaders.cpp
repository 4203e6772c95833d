/*
 * Two loading screens that end by asking the router for a screen. GuiLoader waits for content
 * groups and, if given a scene, holds it ready and activates it only on leaving. GuiABLoader
 * fetches bundles and their scenes, and remembers what was not there before so that a failed load
 * can be undone. Both show the router's default background and hide it again in Free. The next
 * screen is usually the one that was asked for in the first place, so the router looks again and
 * now finds its content.
 */
#include "games/kart/screens/GuiLoaders.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleLoadOperation.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/loading/BundleLoads.h"
#include "games/kart/screens/GuiManager.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace Zipwick {
namespace {

using namespace Pavo;

void Route(const std::string& screen) {
    if (const auto router = GuiManager::instance()) router->GotoScreen(screen);
}

void ShowBackground(bool show) {
    if (const auto router = GuiManager::instance()) router->ShowDefaultBg(show);
}

constexpr StagedLoader::Stages kBundlesStages = {.bundleShare = 70,
                                                 .groupsAlongside = true,
                                                 .waitsForUrls = false,
                                                 .failsOnceAllHaveEnded = true,
                                                 .rest = StagedLoader::Kind::Bundles};

std::vector<BundleLoadItem> BundleItems(const std::vector<ABLoadItem>& items) {
    std::vector<BundleLoadItem> bundles;
    for (const ABLoadItem& item : items) bundles.push_back({item.assetBundle, item.sceneName, item.isMainScene});
    return bundles;
}

}  // namespace

// The clip name is copied to the base, not moved, because m_hasClip still reads it afterwards.
GuiLoader::GuiLoader(std::string clipName, Groups groups, std::string nextScreen, std::string sceneName)
    : GroupsLoader(clipName, std::move(nextScreen), std::move(groups)),
      m_hasClip(!clipName.empty()),
      m_sceneName(std::move(sceneName)) {}

void GuiLoader::OnCreate() {
    GroupsLoader::OnCreate();
    // A loader without a clip leaves the default background as it is.
    if (m_hasClip) ShowBackground(true);
    if (!m_sceneName.empty()) {
        m_sceneLoadOp = engine::Scenes::LoadAsync(m_sceneName, engine::LoadMode::Additive);
        // The scene loads beside the groups but must not appear before they are done; Leave lifts
        // this.
        m_sceneLoadOp->allowActivation = false;
    }
    if (ExistsControl("mcGuiBtnNext")) SetControlVisible("mcGuiBtnNext", false);
    Update(0);
}

// A scene whose activation is held back counts as ready from 0.9. Without a scene there is nothing
// more to wait for.
bool GuiLoader::WatchAfterGroups() { return !m_sceneLoadOp || m_sceneLoadOp->progress() >= 0.9f; }

void GuiLoader::Leave() {
    if (!m_sceneLoadOp) return GoTo(m_nextScreen);
    // From here the completion callback moves things on, not the steps, so Leave is not run again
    // while the scene activates.
    StopStepping();
    m_sceneLoadOp->allowActivation = true;
    m_sceneLoadOp->completed.Add(this, [this] {
        if (m_sceneLoadOp->scene) OnSceneLoadComplete(*m_sceneLoadOp->scene);
    });
}

void GuiLoader::OnSceneLoadComplete(engine::Scene& scene) {
    // The router may build the next screen during the call below, so the scene is made active
    // first.
    engine::Scenes::SetActive(scene);
    Route(m_nextScreen);
}

void GuiLoader::Free() {
    GroupsLoader::Free();
    ShowBackground(false);
}

GuiABLoader::GuiABLoader(std::string nextScreen, Groups groups, std::vector<ABLoadItem> items)
    : StagedLoader("mcGuiScreenLoader", std::move(nextScreen), BundleItems(items), std::move(groups), kBundlesStages) {}

void GuiABLoader::OnCreate() {
    // This has to be noted before the base starts the loads, since afterwards old and new could
    // not be told apart.
    for (const BundleLoadItem& item : items()) {
        if (!AssetBundleManager::IsBundleLoaded(item.assetBundle)) m_broughtIn.push_back(item.assetBundle);
        if (!item.sceneName.empty() && !engine::Scenes::Find(item.sceneName))
            m_scenesBroughtIn.push_back(item.sceneName);
    }
    StagedLoader::OnCreate();
    ShowBackground(true);
    SetPercentLoaded(0);
    Update(0);
}

void GuiABLoader::GiveUp() {
    // Runs only after a load has failed, so there is a failure to point to. The message reads that
    // operation and is therefore built before the loads are cleared.
    const BundleLoads::Running& failed = *FirstFailure();
    SApplication::Error("The bundle \"" + engine::Strings::Excerpt(failed.operation->bundleName()) +
                        "\" could not be loaded: " + failed.operation->error());
    m_loadOperations.Clear();
    // A scene left standing would let the router take the race (or the menu) as ready, without its bundles.
    for (const std::string& name : m_scenesBroughtIn) {
        if (const engine::Ref<engine::Scene> scene = engine::Scenes::Find(name)) engine::Scenes::UnloadAsync(scene);
    }
    // Bundles that were loaded before this screen are not in the list and stay, as other screens
    // may be using them.
    for (const std::string& bundle : m_broughtIn) AssetBundleManager::UnloadAssetBundle(bundle, true);
    GoTo(GuiManager::SC_MAIN_MENU);
}

void GuiABLoader::SetPercentLoaded(float value) {
    if (!ExistsControl("mcGuiBar")) return;
    // The percentage is the bar's frame, cut to a whole number: 42.9 shows frame 42.
    if (const auto bar = GetControl<GuiClip>("mcGuiBar")) bar->GotoAndStop(static_cast<int>(value));
}

void GuiABLoader::Free() {
    StagedLoader::Free();
    ShowBackground(false);
}

}  // namespace Zipwick
