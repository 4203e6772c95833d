/*
 * Draws animal faces from flat shapes, placed by a `Sketch` that fits one set of coordinates to
 * the picture's size. The origin is the middle and y grows upwards. Later shapes cover earlier
 * ones, so the order of the calls runs from back to front.
 */
#include "tools/content/Faces.h"

#include "tools/content/Palette.h"
#include "tools/content/Sketch.h"

namespace content {
namespace {

constexpr engine::Color kEarInside = engine::Color::Hex(0x5A3A2E);

}  // namespace

Picture FoxFace(int pixels) {
    const Sketch at = Sketch::For(pixels);
    Picture fox(pixels, pixels);
    // `side` mirrors a shape: the ear tips lie at x = -180 and x = 180. The ears come before the
    // head, which then hides their lower ends.
    for (const float side : {-1.f, 1.f}) {
        fox.Polygon({at(side * 220, 60), at(side * 180, 250), at(side * 50, 160)}, kOrange)
            .Polygon({at(side * 188, 100), at(side * 172, 206), at(side * 96, 152)}, kEarInside);
    }
    // The head, with fluffed cheeks that narrow to the snout, and the white of the cheeks and muzzle over it.
    fox.Ellipse(at(0, 60), at(420, 330), kOrange)
        .Polygon({at(-250, 10), at(-150, 110), at(150, 110), at(250, 10), at(90, -130), at(0, -200), at(-90, -130)},
                 kOrange)
        .Polygon(
            {at(-230, 6), at(-90, 40), at(0, -30), at(90, 40), at(230, 6), at(70, -126), at(0, -186), at(-70, -126)},
            kWhite);
    // The highlight's offset of 8 is not multiplied by `side`, so it sits to the right in both
    // eyes, at -76 and 92, as if lit from one direction.
    for (const float side : {-1.f, 1.f})
        fox.Disc(at(side * 84, 86), at(26), kInk).Disc(at(side * 84 + 8, 96), at(8), kWhite);
    fox.Disc(at(0, -160), at(28), kInk);
    return fox;
}

Picture BunnyFace(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kFur = engine::Color::Hex(0xF4F1F6);
    Picture bunny(pixels, pixels);
    for (const float side : {-1.f, 1.f}) {
        bunny.Ellipse(at(side * 76, 150), at(96, 220), kFur).Ellipse(at(side * 76, 154), at(46, 170), kPink);
    }
    bunny.Ellipse(at(0, -70), at(400, 330), kFur);
    // Here the highlights are mirrored, at -72 and 72, each on the side nearer the nose. The
    // cheeks are half transparent and need the fur beneath them, so they follow the head.
    for (const float side : {-1.f, 1.f}) {
        bunny.Disc(at(side * 80, -40), at(24), kInk)
            .Disc(at(side * 72, -32), at(8), kWhite)
            .Disc(at(side * 140, -110), at(30), engine::Color{0.96f, 0.52f, 0.69f, 0.5f});
    }
    // The nose's lowest point, y = -116, starts the upright line, which ends at -142 where the two
    // strokes of the mouth meet.
    bunny.Polygon({at(-22, -92), at(22, -92), at(0, -116)}, kPink)
        .Line({at(0, -116), at(0, -142)}, kInk, at(6))
        .Line({at(-32, -128), at(0, -142), at(32, -128)}, kInk, at(6));
    return bunny;
}

}  // namespace content
