/*
 * Supplies the screen settings of the running game's profile, and a preset for centred games.
 */
#include "frameworks/pavo/screens/ScreenTraits.h"

#include "frameworks/pavo/Profile.h"

namespace Pavo {

const ScreenTraits& ScreenTraits::Current() { return CurrentProfile().screens; }

// Starts from the defaults and changes only what differs, so a field not named here keeps its
// header value: clickDelay drops from 50 to 20, while disabledClip stays "_off".
ScreenTraits ScreenTraits::Centred() {
    ScreenTraits traits;
    traits.description.missingScreenIsError = true;
    traits.layout.centred = true;
    traits.controls.reports = ControlTraits::Reports::Clicks;
    traits.controls.listensOnCollisions = false;
    traits.controls.animatesSwitches = false;
    traits.controls.clickDelay = 20;
    traits.controls.overClip = "_over";
    traits.controls.reportsHoverFirst = true;
    traits.controls.clickEndsWithReport = true;
    // Makes ScreenGame::Update skip SScreen::Update and step the popup itself.
    traits.gameScreen.updatesOwnClip = false;
    traits.freesPopup = false;
    return traits;
}

}  // namespace Pavo
