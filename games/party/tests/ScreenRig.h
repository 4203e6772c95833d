#pragma once

#include <string>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/party/gui/GuiManager.h"
#include "testing/rig/Rig.h"

/// Steps of the party's screens that the play-throughs by touch share.
namespace QEL::Gui::ScreenRig {

inline constexpr float kPatience = 60;

inline engine::Ref<Pavo::SScreen> Screen() {
    const engine::Ref<Pavo::SScreenManager> router = Pavo::SApplication::guiManager();
    return router ? router->currentScreen() : nullptr;
}

inline std::string ScreenName() {
    const engine::Ref<Pavo::SScreenManager> router = Pavo::SApplication::guiManager();
    return router ? router->currentScreenName() : "";
}

/// The current screen's popup, of a class, or none.
template <class T>
engine::Ref<T> Popup() {
    const engine::Ref<Pavo::SScreen> screen = Screen();
    return screen && screen->popup() ? screen->popup().As<T>() : nullptr;
}

inline void RunUntilScreen(rig::Rig& rig, const std::string& id) {
    for (int step = 0; step < 600 && ScreenName() != id; ++step) rig.RunFor(0.1f);
    ASSERT_EQ(ScreenName(), id);
}

/// From the title to the party's set-up.
inline void OpenPartySetUp(rig::Rig& rig) {
    rig.Launch("party");
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    rig.RunFor(2);
    rig.Tap("mcGuiBtnPlay");
    RunUntilScreen(rig, GuiManager::SC_SELECT_MODE);
    rig.RunFor(1);
    rig.Tap("mcGuiCollisionMode");
    RunUntilScreen(rig, GuiManager::SC_PARTYRUSH_MODE);
    rig.RunFor(1.5f);
}

/// From the title through a party's set-up with one human, its first character and the board, to the board.
inline void OpenPartyBoard(rig::Rig& rig) {
    OpenPartySetUp(rig);
    rig.Tap("mcGuiBtnCheck");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    rig.RunFor(1);
    rig.Tap("mcGuiSlot1");
    rig.RunFor(0.5f);
    rig.Tap("mcGuiBtnCheck1");
    rig.RunUntilShown("mcGuiCollisionBoard", kPatience);
    rig.RunFor(1);
    rig.Tap("mcGuiCollisionBoard");
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.RunFor(1.5f);
    rig.Tap("mcGuiBtnReady1");
    RunUntilScreen(rig, GuiManager::SC_PARTY_BOARD);
}

}  // namespace QEL::Gui::ScreenRig
