/*
 * Gives presses the interface click by looking its id up among the application's sounds, through
 * the shared UiSound.
 */
#include "games/kart/screens/ClickScreen.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/kart/race/session/Global.h"

namespace Zipwick {

std::optional<int> UiSound(std::string_view id) { return Pavo::SApplication::GetSoundHandle(id); }

std::optional<int> ClickScreen::PressSound(const std::string&) const { return UiSound(Global::SND_UI_CLICK); }

}  // namespace Zipwick
