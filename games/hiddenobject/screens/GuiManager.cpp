/*
 * Routes between screens and pairs the input that belongs to one tap. GotoScreen frees the old
 * screen, then MakeScreenFor builds the wanted one, or a loader carrying the same id while a
 * content group is still missing. Leaving a level takes another path: UnloadCurrentScreen drops
 * the level's content and puts up a loader itself, so GotoScreen stops there. Clicks and taps are
 * merely recorded on arrival, and SynchorizeEvents joins them later. The save, the settings and
 * the trophies are null until OnAssetsLoadComplete has run.
 */
#include "games/hiddenobject/screens/GuiManager.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/tween/Tween.h"
#include "games/hiddenobject/BundleNames.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/Achievements.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/data/Settings.h"
#include "games/hiddenobject/level/HiddenActor.h"
#include "games/hiddenobject/screens/GuiEndGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/GuiLoader.h"
#include "games/hiddenobject/screens/GuiMainMenu.h"
#include "games/hiddenobject/screens/GuiMetamap.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

namespace TrvHidden {
namespace {

using namespace Pavo;
using Groups = std::vector<std::string>;

// Distance from the camera at which a screen pixel becomes a world point; the z of the incoming
// point is ignored.
constexpr float kPlaneDistance = 10;
constexpr const char* kLoaderClip = "mcGuiScreenLoader";
constexpr const char* kGameplayScene = "Gameplay";

Groups GameplayGroups() { return {"media_gameplay_common", GuiManager::GameplayGroup(Global::Current().country)}; }

engine::Owned<SScreen> Loader(const std::string& next, Groups groups, std::vector<ABLoadItem> items = {}) {
    return MakeScreen<GuiLoader>(kLoaderClip, next, std::move(items), std::move(groups));
}

// A content check runs on both visits: the first finds a group missing and returns a loader, the
// loader comes back with the same id, and the second finds the groups loaded and returns the real
// screen. An unknown id gives null.
engine::Owned<SScreen> MakeScreenFor(const std::string& id) {
    if (id == GuiManager::GUI_LOADER_PRELOAD) {
        return MakeScreen<GuiLoader>("", GuiManager::SC_MAIN_MENU, std::vector<ABLoadItem>{},
                                     Groups{"preload", "ui_images", "localized"});
    }
    if (id == GuiManager::SC_MAIN_MENU) {
        if (SScreenManager::GroupsLoaded({"media_content"})) return MakeScreen<GuiMainMenu>("mcGuiScreenMainMenu");
        return Loader(id, {"media_content"});
    }
    if (id == GuiManager::SC_END_GAME) {
        if (SScreenManager::GroupsLoaded({"media_elements"})) return MakeScreen<GuiEndGame>("mcGuiEndGame");
        return Loader(id, {"media_elements"});
    }
    if (id == GuiManager::SC_METAMAP) {
        if (SScreenManager::GroupsLoaded({"media_elements"})) return MakeScreen<GuiMetamap>("mcGuiMetamap");
        return Loader(id, {"media_elements"});
    }
    // The groups follow the current country, so it must be set before this id is requested:
    // country 3 needs media_gameplay_common and media_gameplay_3.
    if (id == GuiManager::SC_GAME) {
        if (SScreenManager::GroupsLoaded(GameplayGroups())) return MakeScreen<GuiGame>("");
        return Loader(id, GameplayGroups(),
                      {ABLoadItem{TrvHidden::BundleNames::AB_GAMEPLAY_SCENE, kGameplayScene, true}});
    }
    SApplication::Error("GuiManager::GotoScreen() - Screen not found: '" + engine::Strings::Excerpt(id) + "'.");
    return nullptr;
}

}  // namespace

GuiManager::GuiManager() : m_data(std::make_unique<DataManager>()) {}

engine::Ref<GuiManager> GuiManager::instance() { return SScreenManager::instance().As<GuiManager>(); }

bool GuiManager::UnloadCurrentScreen(const std::string& nextScreen) {
    if (m_currentScreen) {
        m_currentScreen->Free();
        m_currentScreen = nullptr;
    }
    // m_currentScreenName must still name the screen being left. From SC_GAME to SC_METAMAP the
    // level is unloaded; from SC_GAME to SC_END_GAME the result is false and its content stays
    // loaded.
    const bool leavesLevel = m_currentScreenName == SC_GAME && (nextScreen == SC_MAIN_MENU || nextScreen == SC_METAMAP);
    if (!leavesLevel || SApplication::IsBeingDestroyed()) return false;

    SApplication::loaderManager()->Unload(GameplayGroups());
    // The level's scene, which its loader made the active one; a level whose scene could not be loaded has none, and
    // then the active scene is the game's own.
    if (const engine::Ref<engine::Scene> scene = engine::Scenes::Find(kGameplayScene); scene && scene->IsLoaded())
        engine::Scenes::UnloadAsync(scene);
    AssetBundleManager::UnloadAssetBundle(TrvHidden::BundleNames::AB_GAMEPLAY_SCENE, false);
    // The base GotoScreen is skipped on this path, so the name is set by hand. If it stayed
    // SC_GAME, the loader's return to nextScreen would look like leaving the level again and start
    // another loader.
    m_currentScreenName = SC_LOADER;
    m_currentScreen = Loader(nextScreen, {});
    m_currentScreen->SetParent(m_canvas->gameObject());
    return true;
}

void GuiManager::GotoScreen(const std::string& id) {
    // True means a loader is already in place and will ask for this id again, so building the
    // screen now would replace it.
    if (UnloadCurrentScreen(id)) return;
    SScreenManager::GotoScreen(id);
    m_currentScreen = MakeScreenFor(id);
    if (m_currentScreen) m_currentScreen->SetParent(m_canvas->gameObject());
}

void GuiManager::OnAssetsLoadComplete() {
    // Guards against a second load replacing the live save, settings and trophies.
    if (!m_settings) {
        m_saveManager = engine::MakeOwned<SaveManager>();
        const engine::Json& config = SApplication::GetJSONData("config");
        m_settings = std::make_unique<Settings>(config);
        achievementGame = engine::MakeOwned<Achievements>(config);
    }
    SScreenManager::OnAssetsLoadComplete();
}

void GuiManager::Update(float dt) {
    Tween::TickTweens(dt);
    DataManager::Update(dt);
    if (achievementGame) achievementGame->Update(dt);
    SScreenManager::Update(dt);
}

void GuiManager::SynchorizeEvents(float dt) {
    // A pending tap is joined with the click of its own frame before the click ages: after a long frame the
    // click would otherwise be dropped, and a tap on the right thing counted as a miss.
    if (m_pointTouched.z >= 0) {
        // Both halves are copied and cleared before the call, so input registered while the tap is
        // handled is kept for the next frame. The actor may be null here, when the tap met no
        // click.
        const engine::Ref<HiddenActor> actor = m_actorClicked;
        const engine::Vec3 point = m_pointTouched;
        m_pointTouched.z = -1;
        m_actorClicked = {};
        if (const engine::Ref<GuiGame> game = GuiGame::Instance()) game->OnTapEventResolved(actor.Get(), point);
        return;
    }
    // A click without a tap is kept for a short while only, so that it can't be paired with a much
    // later tap.
    if (!m_actorClicked) return;
    m_actorClickedTime += dt;
    if (m_actorClickedTime > 2 * SApplication::MAX_DELTA_TIME()) m_actorClicked = {};
}

void GuiManager::RegisterActorClicked(HiddenActor& actor) {
    m_actorClicked = actor;
    m_actorClickedTime = 0;
}

// A z of 0 marks the tap as pending; a second tap before the next frame replaces the first.
void GuiManager::RegisterTapGesture(float x, float y) { m_pointTouched = {x, y, 0}; }

engine::Vec3 GuiManager::ScreenToCanvasPosition(engine::Vec3 screen, const engine::SceneObject& target) const {
    if (!m_mainContainer || !m_camera) return screen;
    const engine::Vec3 world = m_camera->ScreenToWorldPoint({screen.x, screen.y, kPlaneDistance});
    return target.transform().InverseTransformPoint(world);
}

engine::Vec3 GuiManager::CanvasToScreenPosition(engine::Vec3 local, const engine::SceneObject& source) const {
    if (!m_mainContainer || !m_camera) return local;
    return m_camera->WorldToScreenPoint(source.transform().TransformPoint(local));
}

engine::Vec2 GuiManager::FixPointerPosition(float x, float y) const {
    if (!m_mainContainer || !m_canvas) return {x, y};
    const engine::Vec3 local = ScreenToCanvasPosition({x, y, 0}, *m_canvas->gameObject());
    return {local.x, -local.y};
}

void GuiManager::Free() {
    m_actorClicked = {};
    // The screen goes first: a level that is left saves its finds on the way.
    SScreenManager::Free();
    // Clearing this also lets OnAssetsLoadComplete build the set anew.
    m_settings = nullptr;
    if (m_saveManager) m_saveManager->Free();
    m_saveManager = nullptr;
}

}  // namespace TrvHidden
