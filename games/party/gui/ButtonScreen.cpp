/*
 * Answers each press with the same interface button sound, whatever the control's name.
 */
#include "games/party/gui/ButtonScreen.h"

#include "games/party/core/SoundDemo.h"

namespace QEL::Gui {

std::optional<int> ButtonScreen::PressSound(const std::string& /*controlName*/) const {
    return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
}

}  // namespace QEL::Gui
