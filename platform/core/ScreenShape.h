#pragma once

#include "platform/core/Screen.h"

namespace engine {

/// How the screen stands, for the components that give a scene other values by it.
enum class ScreenShape { Sideways, Narrow, Upright };

/// Upright when taller than wide. Sideways, narrow when its width over height is below `narrowerThan`, as a tablet's
/// beside a phone's; 0 makes no screen narrow.
inline ScreenShape ShapeOfScreen(float narrowerThan = 0) {
    const Vec2 screen = Screen::Size();
    if (screen.y > screen.x) return ScreenShape::Upright;
    return screen.x < narrowerThan * screen.y ? ScreenShape::Narrow : ScreenShape::Sideways;
}

/// Whether the screen's width over height is below `slimmerThan`, as an upright phone's beside an upright tablet's.
inline bool ScreenIsSlimmerThan(float slimmerThan) {
    const Vec2 screen = Screen::Size();
    return screen.x < slimmerThan * screen.y;
}

}  // namespace engine
