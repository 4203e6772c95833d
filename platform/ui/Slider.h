#pragma once

#include <optional>

#include "platform/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between two limits, set by the first finger that presses it; when not interactable, a bar that shows one.
///
/// It drives the anchors of the fill and of the handle within their parents. A fill with a filled image gets its
/// amount set instead.
class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float value() const { return Limited(current); }
    /// Raises `onValueChanged` if, within the limits, that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const { return Math::InverseLerp(minValue, maxValue, value()); }
    void SetNormalizedValue(float share) { SetValue(Math::Lerp(minValue, maxValue, share)); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    Ref<RectTransform> fillRect;    ///< May be absent.
    Ref<RectTransform> handleRect;  ///< May be absent.
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

protected:
    /// Called whenever the value is set, changed or not, with or without notice.
    virtual void OnValueSet() {}
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

private:
    float Limited(float value) const;
    int Axis() const;
    bool IsReversed() const;
    /// What the handle or the fill moves along: their parent.
    RectTransform& Track() const;
    /// Where the finger is in the track's plane. There is none if the plane is seen edge on.
    std::optional<Vec2> OnTrack(const PointerEvent& event) const;
    void Show();
    void Span(RectTransform& part, float from, float to) const;

    float current = 0;
    std::optional<int> finger;
    Vec2 grip;  ///< From the handle's middle to the finger that holds it, in the track's units.
};

}  // namespace engine
