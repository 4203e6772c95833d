/*
 * Moves the origin to the centre: (0, 0) becomes (-half width, +half height).
 */
#include "frameworks/pavo/kinetra/ClipScreen.h"

#include "frameworks/pavo/app/AppScreen.h"

namespace Pavo {

engine::Vec2 ClipScreen::CalculateOffset(float x, float y) {
    return {x - AppScreen::halftWidth(), y + AppScreen::halfHeight()};
}

}  // namespace Pavo
