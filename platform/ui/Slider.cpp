/*
 * Turns a press or drag into a number between two limits, and that number into anchors for the
 * fill and the handle. OnPointerDown claims a finger and passes on to OnDrag, which reads the
 * finger's place as a share of the track; the setters then limit it, store it and call Show.
 * Limits are applied again on reading, so limits changed directly take effect at the next Advance.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/ui/ScreenSpace.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::current)
        .Method("value", &Slider::SetValue)
        .Method("SetValue", &Slider::SetValue)
        .Field("onValueChanged", &Slider::onValueChanged);
}

float Slider::Limited(float value) const {
    value = Math::Clamp(value, minValue, maxValue);
    return wholeNumbers ? Math::Round(value) : value;
}

// Relies on the two vertical directions coming last in the enum; the result indexes a Vec2, 0 for
// x and 1 for y.
int Slider::Axis() const { return direction >= SliderDirection::BottomToTop ? 1 : 0; }

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::SetValue(float wanted) {
    const float before = value();
    SetValueWithoutNotify(wanted);
    // Compares limited values: at a maximum of 10, setting 15 raises nothing.
    if (value() != before) onValueChanged.Raise(value());
}

void Slider::SetValueWithoutNotify(float wanted) {
    if (std::isnan(wanted)) return;
    current = Limited(wanted);
    Show();
    OnValueSet();
}

RectTransform& Slider::Track() const {
    const Ref<RectTransform> moved = handleRect ? handleRect : fillRect;
    const Ref<SceneObject> holder = moved ? moved->object().parent() : nullptr;
    return holder ? holder->rect() : rect();
}

std::optional<Vec2> Slider::OnTrack(const PointerEvent& event) const {
    return ScreenSpace::ToLocal(Track().transform(), event.position, event.pressHit.camera);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (finger) return;
    // Must precede OnDrag, which ignores other fingers. A slider that is not interactable still
    // claims the finger; OnDrag is what refuses to move it.
    finger = event.pointerId;
    // A finger that lands on the handle holds it where it is; elsewhere, the handle jumps to the finger.
    grip = {};
    const std::optional<Vec2> local = OnTrack(event);
    if (handleRect && local && ScreenSpace::Contains(*handleRect, event.position, event.pressHit.camera)) {
        const Vec3 middle = handleRect->transform().TransformPoint(handleRect->rect().center().WithZ());
        // With the handle's middle at 50 and the finger at 57, the grip is 7. OnDrag takes it off
        // again, so the press itself moves nothing.
        grip = *local - Track().transform().InverseTransformPoint(middle).xy();
    }
    OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    if (finger == event.pointerId) finger.reset();
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> local = OnTrack(event);
    if (finger != event.pointerId || !IsInteractable() || !local) return;
    const Rect track = Track().rect();
    // On a track from -100 to 100, a finger at 50 gives 0.75, or 0.25 when reversed.
    const float share = Math::InverseLerp(track.min()[Axis()], track.max()[Axis()], (*local - grip)[Axis()]);
    SetNormalizedValue(IsReversed() ? 1 - share : share);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Slider::OnDisable() {
    Selectable::OnDisable();
    // A finger still held here would make OnPointerDown turn away later ones.
    finger.reset();
}

void Slider::Advance(float seconds) {
    Selectable::Advance(seconds);
    Show();
}

void Slider::Show() {
    const float share = normalizedValue();
    if (handleRect) Span(*handleRect, share, share);
    if (!fillRect) return;
    if (const Ref<Image> fill = fillRect->GetComponent<Image>(); fill && fill->imageType >= ImageType::Filled) {
        fill->fillAmount = share;
    } else {
        Span(*fillRect, 0, share);
    }
}

void Slider::Span(RectTransform& part, float from, float to) const {
    Vec2 low = Vec2::Zero;
    Vec2 high = Vec2::One;
    low[Axis()] = IsReversed() ? 1 - to : from;
    // Reversing also swaps the ends, so low stays below high: a fill from 0 to 0.3 spans 0.7 to 1.
    high[Axis()] = IsReversed() ? 1 - from : to;
    if (part.anchorMin() != low || part.anchorMax() != high) part.SetAnchors(low, high);
}

}  // namespace engine
