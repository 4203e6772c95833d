#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace engine {
class Canvas;
}

namespace StageKit {

class ScreenBase;

/// The stack of open screens on the game's canvas. A screen is a copy of the child of "Screens" that has its name;
/// the child "ScreenTransitionWipe" is the wipe, under which a change can be made.
///
///     ScreenManager::OpenScreen("ScreenGameplay", true, true);
struct ScreenManager {
    /// Forgets all screens, without closing them.
    static void Init(engine::Canvas& canvas);

    /// A screen that is already open only comes to the top. While a wipe runs, the request is logged and refused.
    static void OpenScreen(std::string_view name, bool useTransition = false, bool closeAllOtherScreens = false);
    /// With the wipe, it replaces a change that is waiting for the wipe's midpoint.
    static void CloseScreen(std::string_view name, bool useTransition = false);
    static void CloseAllScreens();
    /// Takes the wipe away, and drops the change that was waiting for it.
    static void CancelTransition();

    static bool IsScreenOpen(std::string_view name);
    /// Whether `OpenScreen` would be refused now.
    static bool IsInTransition();
    static engine::Ref<ScreenBase> CurrentScreen();  ///< May be absent.
};

}  // namespace StageKit
