#include "frameworks/pavo/screens/ScreenTraits.h"

#include "frameworks/pavo/Profile.h"

namespace Pavo {
namespace {

/// What the three games without display objects have in common.
ScreenTraits Centred(std::string guiNamespace) {
    ScreenTraits traits;
    traits.guiNamespace = std::move(guiNamespace);
    traits.description.missingScreenIsError = true;
    traits.layout.centred = true;
    traits.controls.reports = ControlTraits::Reports::Clicks;
    traits.controls.listensOnCollisions = false;
    traits.controls.animatesSwitches = false;
    traits.controls.clickDelay = 20;
    traits.controls.overClip = "_over";
    traits.controls.reportsHoverFirst = true;
    traits.controls.clickEndsWithReport = true;
    traits.gameScreen.updatesOwnClip = false;
    traits.freesPopup = false;
    return traits;
}

}  // namespace

const ScreenTraits& ScreenTraits::Current() { return CurrentProfile().screens; }

ScreenTraits ScreenTraits::QEL() {
    ScreenTraits traits;
    traits.controls.extendPlainButtons = true;
    traits.routerCanvas = RouterCanvas::UiRoot;
    traits.ticksTweens = true;
    return traits;
}

ScreenTraits ScreenTraits::TrvHidden() {
    ScreenTraits traits;
    traits.guiNamespace = "Korvane.TrvHidden.Pavo.Gui";
    traits.controls.reports = ControlTraits::Reports::ClicksAndHovers;
    traits.controls.animatesSwitches = false;
    traits.controls.clickDelay = 300;
    traits.controls.overClip = "_over";
    traits.controls.disabledClip = "_on";
    traits.controls.disabledFallback = "";
    traits.gameScreen.hasOverlays = true;
    traits.effectsTakePresses = true;
    traits.finishOnlySettles = true;
    traits.freesPopup = false;
    traits.routerCanvas = RouterCanvas::ExpandingUiRoot;
    return traits;
}

ScreenTraits ScreenTraits::Plinkett() {
    ScreenTraits traits = Centred("Korvane.Plinkett.Pavo.Gui");
    traits.description.onOff = DescriptionTraits::OnOff::StateButton;
    traits.layout.safeAreaKey = "ignoreArea";
    traits.layout.usesSideInsets = false;
    traits.controls.logsClicks = true;
    traits.controls.disabledFallback = "_on";
    traits.controls.offSetFallback = "_on";
    traits.gameScreen.hudHasRect = true;
    traits.gameScreen.laysOutItself = true;
    traits.finishOnlySettles = true;
    traits.popupHidesPopup = true;
    traits.detachesScreens = true;
    traits.guardsFree = true;
    traits.routerCanvas = RouterCanvas::Expanding;
    return traits;
}

ScreenTraits ScreenTraits::Zipwick() {
    ScreenTraits traits = Centred("Korvane.Zipwick.Pavo.Gui");
    traits.description.onOff = DescriptionTraits::OnOff::ByPressClip;
    traits.description.stateButton = DescriptionTraits::StateButton::ByFamilyPressClip;
    traits.controls.disabledFallback = "";
    traits.controls.hoversWhileDisabled = false;
    traits.stretchesRoot = true;
    traits.replacingDropsPopup = true;
    return traits;
}

ScreenTraits ScreenTraits::Kz9Tower() {
    ScreenTraits traits = Centred("Korvane.Kz9Tower.Pavo.Gui");
    traits.description.hasStyles = false;
    traits.description.plainStrings = true;
    traits.description.reportsMissingKeys = false;
    traits.description.onOff = DescriptionTraits::OnOff::LinkedSwitch;
    traits.description.stateButton = DescriptionTraits::StateButton::ByRootLink;
    traits.description.everyLayerIsControl = true;
    traits.description.textBoxFromClip = true;
    traits.layout.safeAreaKey = "";
    traits.layout.usesSideInsets = false;
    traits.layout.scalesInsets = true;
    traits.controls.disabledLetsTouchesThrough = true;
    traits.controls.logsClicks = true;
    traits.controls.disabledFallback = "_on";
    traits.controls.offSetFallback = "_on";
    traits.gameScreen.laysOutItself = true;
    traits.gameScreen.laysOutHud = false;
    traits.usesStandInClips = false;
    traits.blankHasClip = false;
    traits.detachesScreens = true;
    traits.keyboardFirst = true;
    traits.guardsFree = true;
    return traits;
}

}  // namespace Pavo
