/*
 * Turns the button pressed after a race into the id of the next screen by a table, and leaves the
 * change of screen to the callback.
 */
#include "games/kart/screens/GuiPopupQuit.h"

#include <algorithm>

#include "games/kart/screens/GuiManager.h"

namespace Zipwick {
namespace {

constexpr std::pair<const char*, const char*> kRoutes[] = {
    {"mcGuiBtnRetry", GuiManager::SC_GAME},
    {"mcGuiBtnChangeTrack", GuiManager::SC_SEL_TRACK},
    {"mcGuiBtnChangeCharacter", GuiManager::SC_SEL_CHAR},
    {"mcGuiBtnMainmenu", GuiManager::SC_SEL_MODE},
};

}  // namespace

void GuiPopupQuit::OnPress(const std::string&) { OnResumeScreen(); }

void GuiPopupQuit::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const auto route = std::ranges::find_if(kRoutes, [&](const auto& r) { return LastPressed() == r.first; });
    // A control without a row gives an empty id, so the callback must accept one.
    const std::string screen = route == std::end(kRoutes) ? "" : route->second;
    callback(screen);
}

}  // namespace Zipwick
