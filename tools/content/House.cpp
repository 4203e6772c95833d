/*
 * Draws a house from flat shapes, with every measure scaled by `at` to the requested size. Call
 * order is depth: a later shape covers an earlier one.
 */
#include "tools/content/House.h"

#include <vector>

#include "tools/content/Palette.h"
#include "tools/content/Sketch.h"

namespace content {

Picture HousePicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kWall = engine::Color::Hex(0xFFF1D6), kRoof = engine::Color::Hex(0xD9483B),
                            kEave = engine::Color::Hex(0xA8322A), kDoor = engine::Color::Hex(0x3F7CC4),
                            kLawn = engine::Color::Hex(0x6CBF5A), kBush = engine::Color::Hex(0x3F8F46);
    Picture house(pixels, pixels);
    house.Box(at(0, -206), at(480, 44), kLawn, at(22));
    // Goes before the roof, which hides its lower end: at x = 100 the right slope is about 120
    // high, and this box starts at 95.
    house.Box(at(100, 150), at(50, 110), kEave);
    house.Box(at(-20, -70), at(320, 240), kWall);
    const std::vector roof{at(-210, 44), at(190, 44), at(-10, 214)};
    house.Polygon(roof, kRoof).Line({roof[0], roof[2], roof[1]}, kEave, at(16));
    house.Box(at(-80, -120), at(80, 140), kDoor, at(12)).Disc(at(-56, -120), at(8), kYellow);
    house.Box(at(60, -50), at(90, 80), kEave, at(8)).Box(at(60, -50), at(72, 62), kSky, at(4));
    return house.Disc(at(190, -150), at(56), kBush).Disc(at(206, -110), at(40), kBush);
}

}  // namespace content
