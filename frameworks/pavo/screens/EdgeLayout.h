#pragma once

#include "frameworks/pavo/screens/ScreenTraits.h"

namespace Pavo {

/// How far edge-bound controls move: outwards by the room that the screen adds to the reference area, and back inwards
/// by the safe area's insets.
struct EdgeLayout {
    /// The half that a control exactly between top and bottom belongs to, where the layout is not centred.
    enum class Midline { Lower, Upper };

    /// For the present screen and the router's container.
    static EdgeLayout Measure();

    /// y is up.
    engine::Vec2 OffsetFor(const GuiControl& control, Midline midline) const;

    engine::Vec2 room;  ///< On each side, in canvas units.
    float left = 0, right = 0, bottom = 0, top = 0;
};

}  // namespace Pavo
