/*
 * Remembers the screen's size, orientation and notch setting as last seen, and tells the screen
 * manager about changes. `MeasureScreen` takes a fresh reading, against which the two `Check`
 * methods compare the device. `width` and `height` are the profile's reference size, whereas
 * `RealHeight` is in pixels of the remembered screen.
 */
#include "frameworks/pavo/app/AppScreen.h"

#include <algorithm>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "platform/core/Application.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Screen.h"

namespace Pavo {
namespace {

using engine::Screen;

constexpr float kNotchWidth = 63;  ///< In pixels.

const AppTraits& Traits() { return CurrentProfile().app; }

int DeviceOrientation() {
    const engine::Orientation held = Screen::CurrentOrientation();
    // Any value other than the two portrait ones counts as landscape.
    const bool isUpright = held == engine::Orientation::Portrait || held == engine::Orientation::PortraitUpsideDown;
    return isUpright ? AppScreen::ORIENTATION_PORTRAIT : AppScreen::ORIENTATION_LANDSCAPE;
}

// The defaults read the screen and the profile, so constructing a `State` is itself a measurement.
struct State {
    int width = Screen::Width();
    int height = Screen::Height();
    int orientation = AppScreen::ORIENTATION_UNKNOWN;
    int framesDelayToChangeResolution = Traits().resizeDelayFrames;
    bool isNotchAreaEnabled = false;
    bool isLTR = true;
};
engine::PerLaunch<State> state;

void NotifyResolution() {
    // Without a screen manager the change is not passed on, but the state keeps it.
    if (const auto router = SApplication::guiManager()) router->OnScreenResolutionChanged(state->width, state->height);
}

}  // namespace

float AppScreen::width() { return Traits().referenceSize.x; }
float AppScreen::height() { return Traits().referenceSize.y; }
int AppScreen::RealHeight() { return state->height; }

float AppScreen::PixelsPerUnit() {
    // The smaller ratio lets the whole reference area fit: 1000 by 500 on a screen of 2000 by 1500
    // gives min(2, 3) = 2.
    return std::min(static_cast<float>(state->width) / width(), static_cast<float>(state->height) / height());
}
int AppScreen::screenOrientation() { return state->orientation; }
bool AppScreen::isLTR() { return state->isLTR; }
void AppScreen::SetLTR(bool leftToRight) { state->isLTR = leftToRight; }
bool AppScreen::isFakeNotchEnabled() { return state->isNotchAreaEnabled; }

void AppScreen::SetFakeNotchEnabled(bool enable) {
    state->isNotchAreaEnabled = enable;
    // The size is the same, but `safeArea` may now differ, so the screens have to lay themselves
    // out again.
    if (!engine::Application::IsMobile()) NotifyResolution();
}

engine::Rect AppScreen::safeArea() {
    const bool isSwitched = Traits().hasSwitchedNotch;
    if (!state->isNotchAreaEnabled || (!isSwitched && engine::Application::IsMobile())) return Screen::SafeArea();
    const float band = NOTCH_FACTOR_HEIGHT * state->height;
    // At a width of 2000, a switched notch takes 63 from the left and leaves 1937; otherwise both
    // sides lose 63, which leaves 1874. The band comes off both top and bottom.
    return {kNotchWidth, band, state->width - (isSwitched ? 1 : 2) * kNotchWidth, state->height - 2 * band};
}

// The new `State` also resets the notch flag and the resize countdown; only the reading direction
// is carried over.
void AppScreen::MeasureScreen() {
    *state = {.isLTR = state->isLTR};
    // A square reference size counts as landscape.
    const int designedFor = width() < height() ? ORIENTATION_PORTRAIT : ORIENTATION_LANDSCAPE;
    state->orientation = Traits().followsOrientation ? DeviceOrientation() : designedFor;
}

bool AppScreen::CheckScreenResolution(bool simulateNotchArea) {
    if (Screen::Width() == state->width && Screen::Height() == state->height) {
        // The flag follows the argument here, and only a change of it notifies. The result stays
        // false because the size is the same.
        if (!Traits().hasSwitchedNotch &&
            std::exchange(state->isNotchAreaEnabled, simulateNotchArea) != simulateNotchArea)
            NotifyResolution();
        return false;
    }
    // With a delay of 2, the first two calls that see another size return false and the third
    // accepts it, so a window being dragged does not cause a new layout in every frame.
    if (--state->framesDelayToChangeResolution >= 0) return false;
    state->framesDelayToChangeResolution = Traits().resizeDelayFrames;
    state->width = Screen::Width();
    state->height = Screen::Height();
    NotifyResolution();
    return true;
}

void AppScreen::CheckScreenOrientation() {
    const int orientation = DeviceOrientation();
    // The new value is stored before the comparison decides, so each change is reported once.
    if (std::exchange(state->orientation, orientation) == orientation) return;
    if (const auto router = SApplication::guiManager()) router->OnScreenOrientationChanged(orientation);
}

}  // namespace Pavo
