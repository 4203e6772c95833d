/*
 * Answers each press-sound request with the handle of Constants::SND_CLICK, whatever control was
 * pressed.
 */
#include "games/towerdefence/core/ClickScreen.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/core/Constants.h"

namespace Kz9Tower {

std::optional<int> ClickScreen::PressSound(const std::string&) const {
    return Pavo::SApplication::GetSoundHandle(Constants::SND_CLICK);
}

}  // namespace Kz9Tower
