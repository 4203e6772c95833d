#pragma once

namespace QEL::Gui {

/// The screens that the rules of a party, a rush and a minigame open: the game screen's popups, its HUD and the
/// board's popups. Installed for a launch once the game's services exist.
struct PartyScreens {
    static void InstallForLaunch();
    static void Uninstall();
};

}  // namespace QEL::Gui
