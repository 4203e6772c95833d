#pragma once

#include <optional>

#include "platform/ui/Control.h"
#include "platform/ui/PointerEvent.h"

namespace engine {

enum class StickAxes { Both, Horizontal, Vertical };

/// A thumb stick. It follows the first finger that lands on a graphic at or below its object, or that comes to lie on
/// one, down since before on nothing else that takes a press (a thumb held where the stick is shown), and centres when
/// that finger lifts or the stick is disabled.
class OnScreenStick : public Control, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    static void Describe(Type<OnScreenStick>& type);

    /// Each from -1 to 1, at the pad's rim.
    Vec2 direction() const;
    float horizontal() const { return direction().x; }
    float vertical() const { return direction().y; }
    /// From 0 at rest to 1 at the rim, never snapped.
    float deflection() const { return lean.Length(); }
    /// Twice the knob's distance from the pad's centre over the pad's width: 0 at rest, `knobRange` at the rim.
    float handleDistance() const { return deflection() * knobRange; }
    bool IsHeld() const { return finger.has_value(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    bool TakesFingersAlreadyDown() const override { return true; }

    Ref<RectTransform> background;  ///< The pad. Absent: the stick's own rectangle.
    Ref<RectTransform> knob;        ///< Anchored to the pad's centre. May be absent.
    float knobRange = 1;            ///< How far the knob travels, as a share of the pad's radius.
    float deadZone = 0;
    StickAxes axes = StickAxes::Both;
    bool snaps = false;     ///< Each axis reads -1, 0 or 1.
    bool floating = false;  ///< The background comes to where the finger lands.

protected:
    void OnDisable() override { Release(); }

private:
    RectTransform& pad() const { return background ? *background : rect(); }
    void Lean(Vec2 value);
    void Release();

    std::optional<int> finger;
    Vec2 lean;
};

}  // namespace engine
