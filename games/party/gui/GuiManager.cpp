/*
 * Routes from screen to screen, loading what the next one needs and unloading what the last one
 * leaves behind. GotoScreen frees the old screen, resets the cameras and asks MakeScreenFor for
 * the new one. If content is missing, that returns a loader instead, which later asks for the same
 * id again and then finds the content ready. Game screens also depend on Global, which must
 * already hold the chosen board, minigame and characters. The name of the current screen decides
 * what gets unloaded on the way out.
 */
#include "games/party/gui/GuiManager.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/tween/Tween.h"
#include "games/party/BundleNames.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/GameBundles.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SaveManager.h"
#include "games/party/gui/GuiFreeMode.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/GuiLoader.h"
#include "games/party/gui/GuiMainMenu.h"
#include "games/party/gui/GuiPartyRushMode.h"
#include "games/party/gui/GuiRandomGame.h"
#include "games/party/gui/GuiSelectCharacter.h"
#include "games/party/gui/GuiSelectMode.h"
#include "games/party/gui/GuiTrophies.h"
#include "games/party/gui/PartyScreens.h"
#include "games/party/gui/UiStage.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;
using Groups = std::vector<std::string>;

constexpr const char* kLoaderClip = "mcGuiScreenLoader";
constexpr int kObstacleCourse = Global::MINIGAME_OBSTACLECOURSE;
constexpr float kGamePlaneDistance = 1;
constexpr engine::Rect kWholeView{0, 0, 1, 1};

std::string Lower(const std::string& text) { return engine::Strings::Lower(text); }

/// The character bundle of each slot, as the game data names the characters.
std::vector<std::string> SelectedCharacterBundles() {
    std::vector<std::string> bundles;
    for (const int character : Global::Shared().avatar) bundles.push_back(Global::GetCharBundleName(character));
    return bundles;
}

// Keeps the order given and lists each bundle once. If two slots share a character whose bundle is
// not loaded, the result has one entry for both.
std::vector<std::string> MissingBundles(const std::vector<std::string>& bundles) {
    std::vector<std::string> missing;
    for (const std::string& bundle : bundles) {
        if (!AssetBundleManager::IsBundleLoaded(bundle) && std::ranges::find(missing, bundle) == missing.end())
            missing.push_back(bundle);
    }
    return missing;
}

// The selected board counts from 1 and the game data from 0, so board 1 reads entry 0. An unknown
// board gives an empty name.
std::string BoardSceneBundle() {
    const DataBoard* board = Settings::gameData().GetBoardData(Global::Shared().boardSelected - 1);
    return board ? engine::Strings::Replace(QEL::BundleNames::AB_GAME_BOARD_SCENE, "{0}", board->bundleId) : "";
}

// The name is put in lower case: a minigame named "Dive" would give "gameplay_mg_dive_scene".
std::string MinigameSceneBundle(const DataMinigame& minigame) {
    return "gameplay_mg_" + Lower(minigame.name) + "_scene";
}

// Gives null both for a container not yet made and for one without a canvas component, so callers
// need a single check.
engine::Ref<engine::Canvas> CanvasOf(const engine::Owned<DisplayObject>& container) {
    return container ? container->gameObject()->GetComponent<engine::Canvas>() : nullptr;
}

// Draws a container's canvas through the given camera, at a fixed distance in front of it. Nothing
// happens when there is no canvas.
void ShowThrough(const engine::Owned<DisplayObject>& container, engine::Ref<engine::Camera> camera) {
    const engine::Ref<engine::Canvas> canvas = CanvasOf(container);
    if (!canvas) return;
    canvas->SetPlaneDistance(kGamePlaneDistance);
    canvas->SetWorldCamera(camera);
}

// Null when the scene has no object of that name, or when the object carries no camera.
engine::Ref<engine::Camera> CameraNamed(std::string_view name) {
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
    return object ? object->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

// The caller must have set global.minigameId beforehand, since MakeGameScreen reads it to find the
// scene. The match is created before the change of screen, so that the game finds it.
void GuiManager::PlayMinigame() {
    GlobalState& global = Global::Shared();
    global.gameMode = Global::GAMEMODE_MINIGAMES_MODE;
    global.viewTutorial = true;
    global.isPractice = false;
    MatchManager::CreateNewInstance(4);
    SApplication::guiManager()->GotoScreen(SC_GAME);
}

void GuiManager::PlayPartyBoard() {
    Global::Shared().viewTutorial = false;
    MatchManager::CreateNewInstance(4);
    // The match is made first, then the board mode, both for the same four players, and only then
    // does the screen change.
    PartyBoard::PartyModeManager::Create(4);
    SApplication::guiManager()->GotoScreen(SC_PARTY_BOARD);
}

GuiManager::GuiManager() = default;

engine::Ref<GuiManager> GuiManager::instance() { return SScreenManager::instance().As<GuiManager>(); }

void GuiManager::GotoScreen(const std::string& id) {
    // True means that the unloading has already put up a loader that leads to this id. Going on
    // would replace that loader at once.
    if (UnloadCurrentScreen(id)) return;
    SScreenManager::GotoScreen(id);
    // MakeGameScreen turns this camera off while a game's own cameras draw. It comes back here for
    // every screen, and is turned off again if the next one is a game that is ready.
    if (m_camera) m_camera->object().SetActive(true);
    for (const engine::Owned<DisplayObject>* container : {&m_mainContainer, &m_secondaryContainer}) {
        // Takes the interface off the game's cameras, which may go away with the scene that is
        // being left.
        if (const engine::Ref<engine::Canvas> canvas = CanvasOf(*container)) canvas->SetWorldCamera(nullptr);
    }
    // Undoes a split view left by LayOutCameras, in case the same main camera is still there.
    if (const engine::Ref<engine::Camera> main = CameraNamed("Main Camera")) main->rect = kWholeView;
    m_currentScreen = MakeScreenFor(id);
    AttachCurrent();
}

void GuiManager::AttachCurrent() {
    // The screen is null when the id was unknown, and then there is nothing to attach.
    if (m_currentScreen) m_currentScreen->SetParent(m_canvas->gameObject());
}

engine::Owned<SScreen> GuiManager::ShowLoader(const std::string& next, std::vector<LoadItem> items, Groups groups) {
    // Names the loader as the current screen, so that when it asks for the next one,
    // UnloadCurrentScreen does not take it for the game or the character selection and unload a
    // second time.
    m_currentScreenName = SC_LOADER;
    return MakeScreen<GuiLoader>(kLoaderClip, next, std::move(items), std::move(groups));
}

// Each branch has two outcomes: the screen itself when its content is loaded, or a loader that
// asks for the same id again. An id therefore usually passes through here twice, first for the
// loader and then for the screen.
engine::Owned<SScreen> GuiManager::MakeScreenFor(const std::string& id) {
    if (id == GUI_LOADER_PRELOAD) {
        return MakeScreen<GuiLoader>("", SC_MAIN_MENU, std::vector<LoadItem>{},
                                     Groups{"preload", "ui_images", "localized"});
    }
    if (id == SC_MAIN_MENU) {
        if (GroupsLoaded({"media_content"})) {
            // A clip made for the current version is preferred, and the plain main menu clip
            // stands in when there is none.
            const std::string versioned = "mcGuiScreenMainMenu" + VersionManager::instance()->GetClipId();
            return MakeScreen<GuiMainMenu>(SApplication::ExistsAnimation(versioned) ? versioned
                                                                                    : "mcGuiScreenMainMenu");
        }
        return ShowLoader(id, {{QEL::BundleNames::AB_GAME_COMMON_ASSETS}}, {"media_content"});
    }
    // Asked once, because both the menu screens and the character selection below depend on it.
    const bool elementsLoaded = GroupsLoaded({"media_elements"});
    if (id == SC_SELECT_MODE || id == SC_PARTYRUSH_MODE || id == SC_FREE_MODE || id == SC_TROPHIES ||
        id == SC_METAMAP) {
        if (!elementsLoaded) return ShowLoader(id, {}, {"media_elements"});
        if (id == SC_SELECT_MODE) return MakeScreen<GuiSelectMode>("mcGuiScreenSelectMode");
        if (id == SC_FREE_MODE) return MakeScreen<GuiFreeMode>("mcGuiScreenSetUpMinigamesMode");
        if (id == SC_TROPHIES) return MakeScreen<GuiTrophies>("mcGuiScreenAchievements");
        if (id == SC_METAMAP) return MakeScreen<GuiMetamap>("mcGuiScreenSystem");
        return MakeScreen<GuiPartyRushMode>("mcGuiScreenSetUpPartyMode");
    }
    if (id == SC_RANDOM_GAME) {
        if (GroupsLoaded({"media_gameplay"})) return MakeScreen<GuiRandomGame>("mcGuiPopupRoulette2P");
        return ShowLoader(id, {}, {"media_gameplay"});
    }
    if (id == SC_SELECT_CHAR) {
        // This screen needs the bundle of every available character, not just of those already
        // chosen.
        std::vector<std::string> bundles;
        for (const std::string& name : Settings::gameData().GetAvailableCharacterNames())
            bundles.push_back(engine::Strings::Replace(QEL::BundleNames::AB_GAME_CHARACTERS, "{0}", Lower(name)));
        const std::vector<std::string> missing = MissingBundles(bundles);
        if (elementsLoaded && missing.empty()) {
            return MakeScreen<GuiSelectCharacter>("mcGuiScreenSelectCharacterP" +
                                                  std::to_string(GuiSelectCharacter::currPlayer()));
        }
        // Only the missing bundles are queued: with 10 characters and 7 loaded, the loader gets 3
        // items. The group is named even when it is loaded, as GuiLoader is set to skip loaded
        // groups.
        std::vector<LoadItem> items;
        for (const std::string& bundle : missing) items.push_back({bundle});
        return ShowLoader(id, std::move(items), {"media_elements"});
    }
    if (id == SC_GAME || id == SC_PARTY_BOARD) {
        if (engine::Owned<SScreen> game = MakeGameScreen(id)) return game;
        // The game data has no such minigame or board, so there is nothing to load: the title takes the child back.
        SApplication::Warn("GuiManager: nothing to play for '" + engine::Strings::Excerpt(id) +
                           "', back to the main menu");
        // The name is put right before the main menu is built in place of the game. This call goes
        // one level deep at most, because the main menu branch always returns.
        m_currentScreenName = SC_MAIN_MENU;
        return MakeScreenFor(SC_MAIN_MENU);
    }
    SApplication::Error("GuiManager::GotoScreen() - Screen not found: '" + engine::Strings::Excerpt(id) + "'.");
    return nullptr;
}

// Has three outcomes: the game screen when its scene and bundles are there, a loader when
// something is missing, and null when the game data does not know the board or minigame.
engine::Owned<SScreen> GuiManager::MakeGameScreen(const std::string& id) {
    GlobalState& global = Global::Shared();
    std::vector<LoadItem> items;
    int gameId = GuiGame::PARTY_BOARD_GAME;
    if (id == SC_PARTY_BOARD) {
        const DataBoard* board = Settings::gameData().GetBoardData(global.boardSelected - 1);
        if (!board) return nullptr;
        // Stored before the check, since the loader item below uses the same name for the scene to
        // load.
        global.loadedScene = board->sceneId;
        if (Pavo::SScreenManager::SceneLoaded(global.loadedScene)) {
            // The scene brings its own camera, so the manager's is switched off until the next
            // GotoScreen.
            if (m_camera) m_camera->object().SetActive(false);
            engine::Owned<SScreen> screen = MakeScreen<GuiGame>(gameId);
            if (const engine::Ref<engine::Camera> main = CameraNamed("Main Camera")) ShowThrough(m_mainContainer, main);
            return screen;
        }
        // The shared board assets are queued only when absent. The board's scene is queued without
        // a test, as the check above has already found it not loaded.
        if (!AssetBundleManager::IsBundleLoaded(QEL::BundleNames::AB_GAME_BOARD_COMMON_ASSETS))
            items.push_back({QEL::BundleNames::AB_GAME_BOARD_COMMON_ASSETS});
        items.push_back({BoardSceneBundle(), global.loadedScene, true});
    } else {
        const DataMinigame* minigame = Settings::gameData().GetMinigameData(global.minigameId);
        if (!minigame) return nullptr;
        gameId = global.minigameId;
        global.loadedScene = minigame->name;
        const std::vector<std::string> missing = MissingBundles(SelectedCharacterBundles());
        const bool sceneLoaded = Pavo::SScreenManager::SceneLoaded(global.loadedScene);
        // Both are needed: a loaded scene whose characters are missing still goes to the loader,
        // which then gets the characters alone.
        if (sceneLoaded && missing.empty()) {
            if (m_camera) m_camera->object().SetActive(false);
            engine::Owned<SScreen> screen = MakeScreen<GuiGame>(gameId);
            // Done after the screen is made, so that creating the game comes before the interface
            // is tied to the scene's cameras.
            LayOutCameras(gameId);
            return screen;
        }
        if (!sceneLoaded) items.push_back({MinigameSceneBundle(*minigame), global.loadedScene, true});
        for (const std::string& bundle : missing) items.push_back({bundle});
    }
    return ShowLoader(id, std::move(items), {"media_gameplay"});
}

// Whether a game is split is read from the scene itself: a "Secondary Camera" means two views.
// Without one the main camera fills the screen and carries the main interface.
void GuiManager::LayOutCameras(int minigameId) {
    const engine::Ref<engine::Camera> main = CameraNamed("Main Camera");
    const engine::Ref<engine::SceneObject> secondaryObject = engine::SceneObject::Find("Secondary Camera");
    if (!secondaryObject) {
        if (main) {
            main->rect = kWholeView;
            ShowThrough(m_mainContainer, main);
        }
        return;
    }
    const engine::Ref<engine::Camera> secondary = secondaryObject->GetComponent<engine::Camera>();
    // An object of that name without a camera leaves the views and canvases as they are.
    if (!secondary) return;
    // The split obstacle course shows the two teams side by side; every other split game one over the other.
    const bool sideBySide = minigameId == kObstacleCourse;
    // The secondary view starts at the middle, on x for the obstacle course and on y for other
    // games. The main view below ends at that same middle, so the two meet without overlapping.
    secondary->rect = sideBySide ? engine::Rect{0.5f, 0, 1, 1} : engine::Rect{0, 0.5f, 1, 1};
    ShowThrough(m_secondaryContainer, secondary);
    if (!main) return;
    main->rect = sideBySide ? engine::Rect{0, 0, 0.5f, 1} : engine::Rect{0, 0, 1, 0.5f};
    ShowThrough(m_mainContainer, main);
}

// Brings the interface back over the whole screen after a split game. It does nothing when the
// main canvas has no camera or when that camera already fills the view. A repeated call also
// returns early, because the first one removed the camera.
void GuiManager::JoinSplitInterface() {
    const engine::Ref<engine::Canvas> canvas = CanvasOf(m_mainContainer);
    const engine::Ref<engine::Camera> camera = canvas ? canvas->worldCamera() : nullptr;
    if (!camera || camera->rect == kWholeView) return;
    canvas->SetWorldCamera(nullptr);
    UiStage::Attach();
}

// Frees the screen being left and unloads what the next one will not need. True means that a
// loader to nextScreen is already in place; false tells GotoScreen to build the next screen
// itself.
bool GuiManager::UnloadCurrentScreen(const std::string& nextScreen) {
    if (m_currentScreen) {
        m_currentScreen->Free();
        m_currentScreen = nullptr;
    }
    // While the application is closing, only the screen is freed: bundles stay and no loader is
    // made.
    if (SApplication::IsBeingDestroyed()) return false;
    const GlobalState& global = Global::Shared();
    std::string group;
    // GotoScreen calls this before its base class hears of the new id, so the name is still that
    // of the screen being left.
    const bool leavesGame = m_currentScreenName == SC_GAME || m_currentScreenName == SC_PARTY_BOARD;
    if (leavesGame) {
        SApplication::StopSoundsBgs();
        engine::Scenes::UnloadAsync(&engine::Scenes::Active());
        const std::string minigameBundle =
            GameBundles::GetMinigameBundle(QEL::BundleKinds::GAME_SCENE, global.minigameId);
        // Going anywhere but to the main menu or free mode keeps the character bundles and the
        // gameplay group loaded. Only the bundles of the board or the minigame are dropped, so
        // that the next round does not load the rest again.
        if (nextScreen != SC_MAIN_MENU && nextScreen != SC_FREE_MODE) {
            if (m_currentScreenName == SC_PARTY_BOARD) {
                AssetBundleManager::UnloadAssetBundle(QEL::BundleNames::AB_GAME_BOARD_COMMON_ASSETS, true);
                AssetBundleManager::UnloadAssetBundle(BoardSceneBundle(), true);
            } else if (global.modeSelected == Global::GAMEMODE_RUSH_MODE ||
                       global.gameMode == Global::GAMEMODE_MINIGAMES_MODE) {
                AssetBundleManager::UnloadAssetBundle(minigameBundle, true);
            }
            return false;
        }
        // On the way to the main menu or free mode the characters are dropped as well, and the
        // gameplay group follows through the loader at the end.
        for (const std::string& bundle : SelectedCharacterBundles())
            AssetBundleManager::UnloadAssetBundle(bundle, true);
        if (global.modeSelected == Global::GAMEMODE_PARTY_MODE) {
            AssetBundleManager::UnloadAssetBundle(QEL::BundleNames::AB_GAME_BOARD_COMMON_ASSETS, true);
            AssetBundleManager::UnloadAssetBundle(BoardSceneBundle(), true);
        } else {
            AssetBundleManager::UnloadAssetBundle(minigameBundle, true);
        }
        group = "media_gameplay";
    } else if (m_currentScreenName == SC_SELECT_CHAR &&
               (nextScreen == SC_PARTY_BOARD || nextScreen == SC_RANDOM_GAME)) {
        SApplication::StopSoundsBgs();
        // The chosen characters are about to appear in the game, so their bundles stay. With 10
        // available and 4 different ones chosen, 6 are unloaded.
        const std::vector<std::string> kept = SelectedCharacterBundles();
        for (const std::string& name : Settings::gameData().GetAvailableCharacterNames()) {
            const std::string bundle =
                engine::Strings::Replace(QEL::BundleNames::AB_GAME_CHARACTERS, "{0}", Lower(name));
            if (std::ranges::find(kept, bundle) != kept.end()) continue;
            SApplication::Info("GuiManager: Unloading character asset: " + engine::Strings::Excerpt(bundle));
            AssetBundleManager::UnloadAssetBundle(bundle, true);
        }
        group = "media_elements";
    } else {
        return false;
    }
    // The loader made next has no items of its own. When it asks for nextScreen, the current name
    // is the loader's, so this method ends in the branch above that returns false, and GotoScreen
    // goes on in the normal way.
    SApplication::loaderManager()->Unload({group});
    m_currentScreen = ShowLoader(nextScreen, {}, {});
    AttachCurrent();
    return true;
}

void GuiManager::OnAssetsLoadComplete() {
    // The shared objects are made on the first completed load only; later loads find Settings in
    // place and skip this. Settings come first, and the save manager is made before the
    // achievements, which take it as their argument.
    if (!Settings::Exists()) {
        Settings::Create();
        VersionManager::Create(VersionManager::FIFTH_VERSION);
        Achievements::Create(SaveManager::Create());
        PartyScreens::InstallForLaunch();
    }
    // The screen is told last, so that it can already use the shared objects made above.
    if (m_currentScreen) m_currentScreen->OnAssetsLoadComplete();
}

void GuiManager::Update(float dt) {
    // Tweens advance before the screen does, and they do so even when there is no screen.
    Tween::TickTweens(dt);
    if (!m_currentScreen) return;
    // Update may change the screen and free this one, for example when a game ends. The reference
    // is therefore tested again before the keyboard is handled, and a screen made during Update
    // waits for the next call.
    const engine::Ref<SScreen> screen = m_currentScreen.ref();
    screen->Update(dt);
    if (screen) screen->HandleKeyboardEvents();
}

void GuiManager::Free() {
    // The base goes first, while settings, saves and the match still exist for whatever it tears
    // down. The static state of Global is cleared last.
    SScreenManager::Free();
    PartyScreens::Uninstall();
    Settings::Free();
    SaveManager::Free();
    Achievements::Free();
    VersionManager::Free();
    MatchManager::Free();
    Global::ClearStatics();
}

}  // namespace QEL::Gui
