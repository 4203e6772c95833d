#pragma once

#include <optional>

#include "frameworks/pavo/screens/ScreenTraits.h"

namespace Pavo {

/// How far edge-bound controls move: outwards by the room that the screen adds to the reference area, and back inwards
/// by the safe area's insets. On a screen held upright, a control with an `UprightPlace` stands there instead.
struct EdgeLayout {
    /// The half that a control exactly between top and bottom belongs to, where the layout is not centred.
    enum class Midline { Lower, Upper };

    /// For the present screen and the router's container.
    static EdgeLayout Measure();

    /// y is up.
    engine::Vec2 OffsetFor(const GuiControl& control, Midline midline) const;
    /// What the control's layer is scaled by.
    float GrowthFor(const GuiControl& control) const;

    engine::Vec2 room;     ///< On each side, in canvas units.
    bool upright = false;  ///< The screen is taller than it is wide.
    float left = 0, right = 0, bottom = 0, top = 0;

private:
    /// From the middle, y up; absent where the control keeps its own.
    std::optional<engine::Vec2> UprightPlaceOf(const GuiControl& control) const;
};

}  // namespace Pavo
