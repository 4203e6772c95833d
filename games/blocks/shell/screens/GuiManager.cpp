/*
 * Builds the screen for an id and drives what outlives a single screen. GotoScreen lets the base
 * class go first and then has MakeScreenFor build the screen, or a loader if its asset groups are
 * not there yet. OnAssetsLoadComplete makes sure of the settings before the base class carries on.
 * Update moves the tweens and the data forward before the base class's own update.
 */
#include "games/blocks/shell/screens/GuiManager.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/tween/Tween.h"
#include "games/blocks/BundleNames.h"
#include "games/blocks/shell/data/GameData.h"
#include "games/blocks/shell/data/SaveManager.h"
#include "games/blocks/shell/screens/GuiGame.h"
#include "games/blocks/shell/screens/GuiMainMenu.h"
#include "games/blocks/shell/screens/Loaders.h"
#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"

namespace Plinkett {
namespace {

using namespace Pavo;
using Groups = SLoaderScreen::Groups;
namespace Bundles = Plinkett::BundleNames;

constexpr const char* kLoaderClip = "mcGuiScreenLoader";

// For SC_GAME without media_gameplay it gives a GuiABLoader that has SC_GAME as its next screen.
// When that id is asked for again with the group loaded, the same branch gives a GuiGame. An
// unknown id is logged and gives null.
engine::Owned<SScreen> MakeScreenFor(const std::string& id) {
    if (id == GuiManager::GUI_LOADER_PRELOAD) {
        return MakeScreen<GuiLoader>("", GuiManager::SC_MAIN_MENU, Groups{"preload", "ui_images", "localized"});
    }
    if (id == GuiManager::SC_MAIN_MENU) {
        const Groups content{"media_content"};
        if (GuiManager::GroupsLoaded(content)) return MakeScreen<GuiMainMenu>("mcGuiScreenMainMenu");
        return MakeScreen<GuiLoader>(kLoaderClip, id, content);
    }
    if (id == GuiManager::SC_GAME) {
        const Groups content{"media_gameplay"};
        if (GuiManager::GroupsLoaded(content)) return MakeScreen<GuiGame>();
        return MakeScreen<GuiABLoader>(kLoaderClip, id, content,
                                       std::vector{ABLoadItem{std::string(Bundles::AB_GAME_COMMON_ASSETS)}});
    }
    SApplication::Error("GuiManager::GotoScreen() - Screen not found: '" + engine::Strings::Excerpt(id) + "'.");
    return nullptr;
}

void LogSizes() {
    const std::pair<const char*, float> sizes[] = {
        {"SApplication.width: ", SApplication::width()},
        {"SApplication.height: ", SApplication::height()},
        {"Screen.width: ", engine::Screen::Size().x},
        {"Screen.height: ", engine::Screen::Size().y},
        {"SApplication.relativeWidth: ", SApplication::relativeWidth()},
        {"SApplication.relativeHeight: ", SApplication::relativeHeight()},
    };
    for (const auto& [label, value] : sizes) SApplication::Info(label + engine::Strings::Of(value));
}

}  // namespace

// The save manager is made here, before GotoScreen can build a screen that reads the save.
GuiManager::GuiManager() : m_saveMan(engine::MakeOwned<SaveManager>()) { LogSizes(); }

void GuiManager::GotoScreen(const std::string& id) {
    SScreenManager::GotoScreen(id);
    m_currentScreen = MakeScreenFor(m_currentScreenName);
    // Null after an unknown id, which leaves no current screen to attach.
    if (m_currentScreen) m_currentScreen->SetParent(container());
}

void GuiManager::OnAssetsLoadComplete() {
    // Later loads find the settings in place and do not read them again.
    if (!m_settings) ReadSettings();
    if (m_currentScreenName == GUI_LOADER_PRELOAD)
        SApplication::loaderManager()->SetSourceBundle(std::string(Bundles::AB_COMMON_ASSETS));
    SScreenManager::OnAssetsLoadComplete();
}

void GuiManager::ReadSettings() {
    // If the constructor throws, m_settings stays empty. The handler calls the base class's
    // GotoScreen by its full name, so MakeScreenFor does not run and no new screen is built here
    // before the game quits.
    try {
        m_settings = engine::MakeOwned<Settings>();
    } catch (const std::exception& error) {
        SApplication::Error(std::string("The game cannot start without its tuning table: ") + error.what());
        SScreenManager::GotoScreen("");
        engine::Application::Quit();
    }
}

void GuiManager::Update(float dt) {
    Tween::TickTweens(dt);
    m_data.Update(dt);
    SScreenManager::Update(dt);
}

void GuiManager::Free() {
    m_saveMan->Free();
    SScreenManager::Free();
}

}  // namespace Plinkett
