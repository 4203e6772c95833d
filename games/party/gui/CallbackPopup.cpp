/*
 * Takes a popup off its parent, if it has one, and only then runs the callback it was given.
 */
#include "games/party/gui/CallbackPopup.h"

#include <utility>

namespace QEL::Gui {

void HandBack(Pavo::SScreen& popup, std::function<void()>& callback, bool callsBack) {
    std::function<void()> then = callsBack ? std::exchange(callback, {}) : nullptr;
    if (const engine::Ref<Pavo::SScreen> parent = popup.parentScreen) parent->DropPopup();
    if (then) then();
}

}  // namespace QEL::Gui
