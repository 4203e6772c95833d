#include "tools/content/Trophy.h"

#include "tools/content/Palette.h"
#include "tools/content/Sketch.h"

namespace content {

Picture TrophyPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kGold = engine::Color::Hex(0xF6B92B), kShine = engine::Color::Hex(0xFFE27A);
    constexpr engine::Color kDeep = engine::Color::Hex(0xC98A12);
    Picture trophy(pixels, pixels);
    // The handles, rings either side of the cup, then the cup over them, its stem and its stand.
    for (const float side : {-1.f, 1.f}) trophy.Ring(at(side * 150, 130), at(62), kDeep, at(26));
    trophy
        .Polygon(
            {at(-170, 220), at(170, 220), at(150, 90), at(90, 0), at(30, -40), at(-30, -40), at(-90, 0), at(-150, 90)},
            kGold)
        .Polygon({at(-120, 200), at(-70, 200), at(-60, 40), at(-100, 80)}, kShine)
        .Box(at(0, -90), at(64, 110), kDeep)
        .Box(at(0, -160), at(200, 44), kGold, at(10))
        .Box(at(0, -212), at(280, 70), kBrown, at(14))
        .Star(at(0, 120), at(50), kShine);
    return trophy;
}

}  // namespace content
