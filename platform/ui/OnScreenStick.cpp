/*
 * Turns the position of one finger into a lean of at most length 1 and moves the knob to match. A
 * press claims the finger and is then handled as a drag; later drags update the lean until the
 * finger lifts or the stick is disabled, which clears both.
 */
#include "platform/ui/OnScreenStick.h"

#include <cmath>

#include "platform/ui/ScreenSpace.h"

namespace engine {
namespace {

constexpr float kSnapShare = 0.3827f;  // sin(22.5 degrees): eight equal sectors.

// Expects a part of a unit vector. At 20 degrees from the x axis, y is 0.34 and reads 0; at 45
// degrees both are 0.71 and read 1.
float Snap(float share) { return std::abs(share) > kSnapShare ? Math::Sign(share) : 0; }

}  // namespace

void OnScreenStick::Describe(Type<OnScreenStick>& type) {
    type.Field("background", &OnScreenStick::background)
        .Field("knob", &OnScreenStick::knob)
        .Field("knobRange", &OnScreenStick::knobRange)
        .Field("deadZone", &OnScreenStick::deadZone)
        .Field("axes", &OnScreenStick::axes)
        .Field("snaps", &OnScreenStick::snaps)
        .Field("floating", &OnScreenStick::floating);
}

Vec2 OnScreenStick::direction() const {
    if (!snaps) return lean;
    return {Snap(lean.Normalized().x), Snap(lean.Normalized().y)};
}

void OnScreenStick::OnPointerDown(const PointerEvent& event) {
    if (finger) return;
    finger = event.pointerId;
    // The pad must move before OnDrag measures the offset from its centre, or the stick would
    // start with a lean.
    if (floating && background) {
        Transform& place = background->transform();
        if (const auto world = ScreenSpace::ToWorld(place, event.position, event.pressHit.camera))
            place.SetPosition(*world);
    }
    OnDrag(event);
}

void OnScreenStick::OnDrag(const PointerEvent& event) {
    const Rect box = pad().rect();
    const std::optional<Vec2> local = ScreenSpace::ToLocal(pad().transform(), event.position, event.pressHit.camera);
    if (finger != event.pointerId || !local || box.width <= 0) return;

    // Half the width serves both axes: on a pad 200 wide, 50 to the right is 0.5.
    Vec2 offset = (*local - box.center()) / (box.width / 2);
    if (axes == StickAxes::Horizontal) offset.y = 0;
    if (axes == StickAxes::Vertical) offset.x = 0;
    // The dead zone cuts without rescaling: at 0.2, an offset of 0.19 gives 0 and one of 0.21
    // stays 0.21.
    Lean(offset.Length() > deadZone ? ClampLength(offset, 1) : Vec2::Zero);
}

void OnScreenStick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.pointerId) Release();
}

void OnScreenStick::Release() {
    finger.reset();
    lean = {};
    if (knob) knob->SetAnchoredPosition({});
}

void OnScreenStick::Lean(Vec2 value) {
    lean = value;
    if (knob) knob->SetAnchoredPosition(lean * (pad().size().x / 2 * knobRange));
}

}  // namespace engine
