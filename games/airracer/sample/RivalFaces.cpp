#include "games/airracer/sample/Content.h"
#include "tools/content/Sketch.h"

namespace samples::racer {
namespace {

constexpr Color kBeak = Color::Hex(0xFFA726);
constexpr Color kEyeWhite = kWhite;

/// A round eye looking a little up and aside, with the glint that makes it alive.
void Eye(Picture& face, const Sketch& at, Vec2 centre, float white, float pupil) {
    face.Disc(at(centre.x, centre.y), at(white), kEyeWhite)
        .Disc(at(centre.x + white * 0.15f, centre.y + white * 0.1f), at(pupil), kInk)
        .Disc(at(centre.x + white * 0.15f + pupil * 0.35f, centre.y + white * 0.1f + pupil * 0.35f), at(pupil * 0.3f),
              kWhite);
}

}  // namespace

Picture PenguinFace(int pixels) {
    const Sketch at = Sketch::For(pixels);
    Picture penguin(pixels, pixels);
    // A dark round head, its white face in two lobes that meet over the beak.
    penguin.Ellipse(at(0, -10), at(440, 430), kInk);
    for (const float side : {-1.f, 1.f}) penguin.Ellipse(at(side * 78, -40), at(200, 270), kWhite);
    penguin.Ellipse(at(0, -120), at(260, 150), kWhite);
    for (const float side : {-1.f, 1.f}) Eye(penguin, at, {side * 78, 10}, 40, 24);
    penguin.Polygon({at(-50, -60), at(50, -60), at(0, -130)}, kBeak);
    for (const float side : {-1.f, 1.f}) penguin.Disc(at(side * 140, -100), at(28), Color{0.96f, 0.52f, 0.69f, 0.55f});
    return penguin;
}

Picture FrogFace(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr Color kSkin = Color::Hex(0x9CD65A), kDeep = Color::Hex(0x5E9E2E);
    Picture frog(pixels, pixels);
    // Eyes high on bumps over a wide flat head, and a long smile.
    for (const float side : {-1.f, 1.f})
        frog.Disc(at(side * 110, 110), at(95), kDeep).Disc(at(side * 110, 110), at(84), kSkin);
    frog.Ellipse(at(0, -40), at(470, 320), kDeep).Ellipse(at(0, -40), at(448, 298), kSkin);
    for (const float side : {-1.f, 1.f}) Eye(frog, at, {side * 110, 120}, 58, 30);
    frog.Line({at(-150, -60), at(-80, -115), at(0, -130), at(80, -115), at(150, -60)}, kInk, at(12));
    for (const float side : {-1.f, 1.f}) {
        frog.Disc(at(side * 22, -10), at(8), kDeep)
            .Disc(at(side * 170, -90), at(30), Color{0.96f, 0.52f, 0.69f, 0.55f});
    }
    return frog;
}

Picture OwlFace(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr Color kFeathers = Color::Hex(0x8D6E63), kFace = Color::Hex(0xD7B899), kRing = Color::Hex(0xFFCA28);
    Picture owl(pixels, pixels);
    // Tufted ears over a round head, and two great eyes in pale rims beside a small hooked beak.
    for (const float side : {-1.f, 1.f})
        owl.Polygon({at(side * 200, 120), at(side * 210, 240), at(side * 90, 170)}, kFeathers);
    owl.Ellipse(at(0, -10), at(440, 420), kFeathers);
    for (const float side : {-1.f, 1.f}) owl.Disc(at(side * 92, 30), at(100), kFace);
    owl.Polygon({at(-60, -40), at(60, -40), at(0, -190)}, kFace);
    for (const float side : {-1.f, 1.f}) owl.Disc(at(side * 92, 30), at(72), kRing);
    for (const float side : {-1.f, 1.f}) Eye(owl, at, {side * 92, 30}, 56, 34);
    owl.Polygon({at(-26, -40), at(26, -40), at(0, -110)}, kBeak);
    return owl;
}

Picture DragonFace(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr Color kScales = Color::Hex(0x4CAF50), kBelly = Color::Hex(0xC5E1A5), kHorn = kCream;
    Picture dragon(pixels, pixels);
    // Two curved horns and a crest over a round head, a broad snout with its nostrils, and a toothy grin.
    for (const float side : {-1.f, 1.f}) {
        dragon.Polygon({at(side * 110, 130), at(side * 230, 240), at(side * 170, 110)}, kHorn)
            .Polygon({at(side * 210, 40), at(side * 250, 90), at(side * 190, 100)}, kScales);
    }
    dragon.Polygon({at(-40, 190), at(0, 245), at(40, 190)}, kOrange);
    dragon.Ellipse(at(0, 40), at(380, 340), kScales);
    dragon.Ellipse(at(0, -110), at(330, 210), kBelly);
    for (const float side : {-1.f, 1.f}) {
        Eye(dragon, at, {side * 86, 70}, 46, 28);
        dragon.Ellipse(at(side * 50, -70), at(30, 22), kInk);
    }
    dragon.Line({at(-110, -150), at(0, -175), at(110, -150)}, kInk, at(12));
    for (const float side : {-1.f, 1.f})
        dragon.Polygon({at(side * 40, -166), at(side * 70, -160), at(side * 55, -135)}, kWhite);
    return dragon;
}

}  // namespace samples::racer
