/*
 * Keeps the surface's size, insets, density, rotation and sleep settings in one service that
 * answers the queries. The host pushes in new values; a changed size or new insets are stored
 * first and then announced, so handlers read the new state. The requested orientation is kept
 * apart from the size and reported only while the two agree.
 */
#include "platform/core/Screen.h"

#include <array>

#include "platform/core/Application.h"
#include "platform/core/Service.h"

namespace engine {
namespace {

constexpr float kDefaultDpi = 160;
constexpr int kDefaultRefreshRate = 60;

struct ScreenState final : Service {
    void CleanUp() override {
        sleepTimeout = Screen::kSystemSleepTimeout;
        autoRotation.fill(true);
    }
    void Count(Census& census) const override { census["handlers"] += changed.HandlerCount(); }

    // At least 1, a rule that `Resize` upholds by refusing anything lower, so `Aspect` never
    // divides by zero.
    int width = std::max(1, Application::Settings().screenWidth);
    int height = std::max(1, Application::Settings().screenHeight);
    Vec2 lowInset;
    Vec2 highInset;
    float dpi = kDefaultDpi;
    int refreshRate = kDefaultRefreshRate;
    Orientation requested = Orientation::Automatic;
    int sleepTimeout = Screen::kSystemSleepTimeout;
    std::array<bool, 4> autoRotation{true, true, true, true};  ///< By orientation, from portrait.
    Event<> changed;
};

ScreenState& State() { return Use<ScreenState>(); }

/// The permission of a real orientation; none for `Automatic`.
bool* AutoRotationOf(Orientation orientation) {
    // Portrait, 1, becomes index 0 and LandscapeRight index 3. `Automatic` becomes 4, which is out
    // of range and gives null; a value below Portrait would wrap round to a huge index and do the
    // same.
    const auto index = static_cast<std::size_t>(orientation) - static_cast<std::size_t>(Orientation::Portrait);
    return index < State().autoRotation.size() ? &State().autoRotation[index] : nullptr;
}

bool Suits(Orientation orientation, int width, int height) {
    if (orientation == Orientation::Automatic) return true;
    const bool isLandscape = orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
    // A square surface suits every orientation.
    return isLandscape ? width >= height : height >= width;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Vec2 Screen::Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
float Screen::Aspect() { return Size().x / Size().y; }
float Screen::Dpi() { return State().dpi; }
int Screen::RefreshRate() { return State().refreshRate; }
// Insets are measured inwards from the edges: at width 1000 with 40 on the left and 20 on the
// right, x runs from 40 to 980.
Rect Screen::SafeArea() { return Rect::MinMax(State().lowInset, Size() - State().highInset); }

Orientation Screen::CurrentOrientation() {
    const Orientation requested = State().requested;
    // The size alone cannot tell left from right, so the request decides while it fits. After
    // LandscapeRight is requested, a host resize to 1080 by 1920 makes this answer Portrait.
    if (requested != Orientation::Automatic && Suits(requested, Width(), Height())) return requested;
    return Width() >= Height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

void Screen::SetOrientation(Orientation orientation) {
    State().requested = orientation;
    // At 1080 by 1920, asking for LandscapeLeft resizes to 1920 by 1080 and raises the event.
    // Going from one landscape side to the other changes no size and raises nothing.
    if (!Suits(orientation, Width(), Height())) Resize(Height(), Width());
}

bool Screen::AutoRotatesTo(Orientation orientation) {
    const bool* allowed = AutoRotationOf(orientation);
    return allowed && *allowed;
}

void Screen::SetAutoRotation(Orientation orientation, bool allowed) {
    if (bool* permission = AutoRotationOf(orientation)) *permission = allowed;
}

int Screen::SleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { State().sleepTimeout = seconds; }
Event<>& Screen::Changed() { return State().changed; }

void Screen::Resize(int width, int height) {
    // An unchanged size is ignored too, so a host may repeat it without waking the handlers.
    if (width <= 0 || height <= 0 || (width == Width() && height == Height())) return;
    State().width = width;
    State().height = height;
    Changed().Raise();
}

void Screen::SetSafeInsets(float left, float bottom, float right, float top) {
    State().lowInset = {left, bottom};
    State().highInset = {right, top};
    // Raised even when the insets are the same as before.
    Changed().Raise();
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }
void Screen::SetRefreshRate(int hertz) { State().refreshRate = hertz; }

}  // namespace engine
