/*
 * Routes screen names to screens and keeps the managers that live on across screen changes.
 * GotoScreen turns the default camera on, lets the base class switch, and asks MakeScreenFor for
 * the next screen: the real one, or a loader that is handed the name to come back with. Resolution
 * changes and frame updates go to the base class first and then to what this class adds. Free
 * takes everything down in a fixed order, the screen before the save and the settings last.
 */
#include "games/towerdefence/gui/GuiManager.h"

#include <algorithm>

#include "container/Platform.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/gui/GuiCutscene.h"
#include "games/towerdefence/gui/GuiEndLevel.h"
#include "games/towerdefence/gui/GuiGame.h"
#include "games/towerdefence/gui/GuiLoaders.h"
#include "games/towerdefence/gui/GuiMainMenu.h"
#include "games/towerdefence/gui/GuiMetamap.h"
#include "games/towerdefence/gui/GuiTrophies.h"
#include "games/towerdefence/play/TrophyManager.h"
#include "games/towerdefence/sandbox/SandboxManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

constexpr const char* kLoaderClip = "mcGuiScreenLoader";

}  // namespace

GuiManager::GuiManager() {
    m_saveMan = engine::MakeOwned<SaveManager>();
    m_trophyMan = engine::MakeOwned<TrophyManager>();
}

// Defined here because the header only forward-declares the managers it owns, and their full types
// are known in this file.
GuiManager::~GuiManager() = default;

engine::Ref<GuiManager> GuiManager::instance() { return SScreenManager::instance().As<GuiManager>(); }

// The object named DefaultCamera is preferred; the base class's camera is the fallback, and with
// neither the call does nothing.
void GuiManager::ShowDefaultCamera(bool show) {
    if (const auto camera = engine::SceneObject::Find("DefaultCamera"))
        camera->SetActive(show);
    else if (m_camera)
        m_camera->object().SetActive(show);
}

// What is loaded is asked anew on each call, so one name can give a loader first and the real
// screen when the loader returns to it. An unknown name gives null.
engine::Owned<Pavo::SScreen> GuiManager::MakeScreenFor(const std::string& id) {
    using Pavo::MakeScreen;
    const Global::Values& global = Global::Current();
    if (id == GUI_LOADER_PRELOAD) return MakeScreen<GuiLoader>(SC_MAIN_MENU, "urlsPreload", "");
    if (id == SC_MAIN_MENU) {
        if (const auto preload = engine::SceneObject::Find("PreloadCanvas")) preload->SetActive(false);
        if (GroupLoaded("media_content")) return MakeScreen<GuiMainMenu>("mcGuiScreenMainMenu");
        return MakeScreen<GuiLoader>(SC_MAIN_MENU, "media_content", kLoaderClip);
    }
    if (id == SC_METAMAP) {
        // The scene is GuiMetamap but the screen's name is GuiMetaMap, with a capital M, so the
        // two strings can't be swapped.
        if (SceneLoaded("GuiMetamap")) {
            // GotoScreen has just turned this camera on. It goes off only once the scene is there,
            // so the loader below keeps it.
            ShowDefaultCamera(false);
            return MakeScreen<GuiMetamap>();
        }
        return MakeScreen<GuiABLoader>(SC_METAMAP, "media_element",
                                       std::vector<ABLoadItem>{{AB_METAMAP_SCENE, "GuiMetamap", true}});
    }
    if (id == SC_GAME) {
        const std::string level = std::to_string(global.level);
        // Level 5 waits for the scene Level5. Only that scene is checked; GorvikAttack is merely
        // requested along with it.
        if (SceneLoaded("Level" + level)) {
            ShowDefaultCamera(false);
            return MakeScreen<GuiGame>();
        }
        return MakeScreen<GuiABLoader>(SC_GAME, "media_gameplay",
                                       std::vector<ABLoadItem>{{AB_GAME_AREA_SCENE + level, "Level" + level, true},
                                                               {AB_GAME_COMMON_SCENE, "GorvikAttack", false}});
    }
    if (id == SC_CUTSCENE) {
        if (GroupLoaded("media_element")) return MakeScreen<GuiCutscene>(GuiCutscene::isInitial());
        return MakeScreen<GuiLoader>(SC_CUTSCENE, "media_element", kLoaderClip);
    }
    if (id == SC_TRY_AGAIN) return MakeScreen<GuiTryAgain>(global.challenge != 0);
    if (id == SC_TROPHY) return MakeScreen<GuiTrophies>();
    if (id == SC_END_LEVEL) return MakeScreen<GuiEndLevel>(global.challenge != 0);
    return nullptr;
}

void GuiManager::GotoScreen(const std::string& id) {
    // This has to come before MakeScreenFor, which may turn the camera off again for a screen with
    // its own scene.
    ShowDefaultCamera(true);
    SScreenManager::GotoScreen(id);
    m_currentScreen = MakeScreenFor(id);
    if (m_currentScreen) m_currentScreen->SetParent(container());
}

void GuiManager::OnAssetsLoadComplete() {
    if (!Settings::data()) Settings::Create();
    SScreenManager::OnAssetsLoadComplete();
    MakeSandbox();
}

void GuiManager::MakeSandbox() {
    // The module has no developer builds of its own: its developers' switch is the container's debug console.
    if (m_sandbox || !OrvantContainer::AppPlatform::Platform::IsDebug()) return;
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::INIT, "SandboxUI");
    if (!original) return;
    engine::SceneObject& panel = engine::Clone(*original);
    // The panel now survives scene changes, so no scene unload removes it and Free has to destroy
    // it.
    engine::Scenes::KeepAcrossLoads(panel);
    m_sandbox = engine::MakeOwned<SandboxManager>(panel);
}

void GuiManager::OnScreenResolutionChanged(int width, int height) {
    SScreenManager::OnScreenResolutionChanged(width, height);
    // The loop runs over a copy, so a screen may add or remove itself while it is being told.
    for (const engine::Ref<Pavo::SScreen>& screen : std::vector(m_extraScreens))
        if (screen) screen->OnChangeResolution(width, height);
}

void GuiManager::Update(float dt) {
    SScreenManager::Update(dt);
    m_cheatMan.Update();
    if (m_sandbox) m_sandbox->Update();
}

void GuiManager::AddExtraScreenReference(Pavo::SScreen& screen) {
    if (std::ranges::none_of(m_extraScreens, [&](const auto& listed) { return listed.Get() == &screen; }))
        m_extraScreens.emplace_back(screen);
}

void GuiManager::RemoveExtraScreenReference(Pavo::SScreen& screen) {
    // Entries whose screen is already gone are swept out on the same pass.
    std::erase_if(m_extraScreens, [&](const auto& listed) { return !listed || listed.Get() == &screen; });
}

void GuiManager::Free() {
    m_extraScreens.clear();
    // The screen goes first: a level that is left mid-play saves on its way out.
    SScreenManager::Free();
    m_trophyMan = nullptr;
    if (m_saveMan) m_saveMan->Free();
    m_saveMan = nullptr;
    if (m_sandbox) {
        // The panel is reached through the sandbox manager, so it is destroyed before that manager
        // is freed.
        if (const engine::Ref<engine::SceneObject> panel = m_sandbox->Panel()) engine::Destroy(panel);
        m_sandbox->Free();
    }
    m_sandbox = nullptr;
    Settings::Free();
}

}  // namespace Kz9Tower
