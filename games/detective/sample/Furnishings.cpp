/*
 * Draws pieces of furniture, buildings and trees that stand in for certain emoji, at whatever size
 * the caller asks. FurnishingPicture looks the emoji up in a table of drawing functions and runs
 * the one it finds, or gives nothing. The drawings share a layout 512 units across with (0, 0) in
 * the middle and y pointing up, which Sketch scales to the pixels wanted. Shapes are painted in
 * the order of the calls, later ones over earlier ones, so that order is part of each picture.
 */
#include "games/detective/sample/Furnishings.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/core/math/Math.h"
#include "tools/content/House.h"
#include "tools/content/Sketch.h"
#include "tools/content/Tree.h"

namespace content::detective {
namespace {

using engine::Color;

// These are separate from the colours of the same names inside Art.cpp's ClockPicture, whose
// kDarkWood is another brown; changing one leaves the other as it is.
constexpr Color kWood = Color::Hex(0xA0643C), kDarkWood = Color::Hex(0x6E4026), kBrass = Color::Hex(0xF2C14E);
constexpr Color kStone = Color::Hex(0xEFE6D2), kStoneShade = Color::Hex(0xC9BDA4);
constexpr Color kClay = Color::Hex(0xD9793F), kDarkClay = Color::Hex(0x7A3B1E);

/// A wooden door in its frame, with four sunken panels and a brass knob.
Picture DoorPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    Picture door(pixels, pixels);
    door.Box(at(0, 0), at(320, 500), kDarkWood, at(18));
    // Smaller than the frame and set 10 lower, so the frame shows 25 units at each side, 30 above
    // and 10 below.
    door.Box(at(0, -10), at(270, 460), kWood, at(10));
    for (const float x : {-62.0f, 62.0f}) {
        // The panels are half clear dark wood, so the door's own colour shows through and they
        // look sunken.
        door.Box(at(x, 110), at(98, 170), kDarkWood.WithAlpha(0.45f), at(8));
        door.Box(at(x, -120), at(98, 200), kDarkWood.WithAlpha(0.45f), at(8));
    }
    return door.Disc(at(100, -20), at(20), kBrass).Disc(at(94, -14), at(7), kWhite.WithAlpha(0.7f));
}

/// A tall clay jar with two handles, a dark band round its belly and a wavy line over it.
Picture JarPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    Picture jar(pixels, pixels);
    // The handles come first, so that the neck and belly cover their inner sides.
    for (const float side : {-1.0f, 1.0f}) jar.Ring(at(side * 118, 110), at(58), kDarkClay, at(22));
    jar.Ellipse(at(0, -40), at(300, 380), kClay);
    jar.Box(at(0, 150), at(130, 150), kClay);
    jar.Ellipse(at(0, 226), at(200, 44), kDarkClay).Ellipse(at(0, 228), at(150, 24), Color::Hex(0x3B1C0E));
    jar.Box(at(0, -230), at(150, 30), kDarkClay, at(10));
    // The band lies at the belly's middle, where the ellipse is 300 wide. At the band's upper and
    // lower edges it is still about 296 wide, so the corners do not stick out; a taller band would
    // have to be narrower.
    jar.Box(at(0, -40), at(296, 60), kDarkClay);
    std::vector<engine::Vec2> wave;
    // Thirteen points from x -130 to 130, even ones at y 46 and odd ones at 74. Both ends are
    // even, and so low, where the belly still reaches about 134 to each side.
    for (int i = 0; i <= 12; ++i) wave.push_back(at(-130 + 21.7f * float(i), 60 + (i % 2 ? 14 : -14)));
    jar.Line(wave, Color::Hex(0xF6D7A7), at(10));
    return jar.Line({at(-90, -150), at(-70, -100)}, kWhite.WithAlpha(0.5f), at(16));
}

/// A soft blue sofa: its back, two round arms, two seat cushions and short wooden legs.
Picture SofaPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr Color kCloth = Color::Hex(0x4F86C6), kDark = Color::Hex(0x36659E), kLight = Color::Hex(0x78A6DB);
    Picture sofa(pixels, pixels);
    // The seat and arms painted later hide the tops of the legs, leaving about 30 of their 50
    // units in sight.
    for (const float x : {-190.0f, 190.0f}) sofa.Box(at(x, -150), at(26, 50), kDarkWood, at(6));
    sofa.Box(at(0, 40), at(400, 210), kDark, at(50));
    for (const float x : {-100.0f, 100.0f}) sofa.Box(at(x, 50), at(170, 150), kCloth, at(36));
    sofa.Box(at(0, -80), at(440, 120), kDark, at(30));
    for (const float x : {-100.0f, 100.0f}) sofa.Box(at(x, -50), at(190, 80), kLight, at(24));
    // Last, so that each arm covers the outer 40 units of its seat cushion.
    for (const float x : {-200.0f, 200.0f}) sofa.Box(at(x, -40), at(90, 210), kCloth, at(40));
    return sofa;
}

/// A stone hall of columns: a roof of three steps under a pediment, four fluted columns and the steps they stand on.
Picture ColumnsPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    Picture hall(pixels, pixels);
    // Only the two slopes get an outline; the beam painted next runs along the bottom edge.
    hall.Polygon({at(-240, 130), at(240, 130), at(0, 230)}, kStone)
        .Line({at(-240, 130), at(0, 230), at(240, 130)}, kStoneShade, at(12));
    hall.Box(at(0, 110), at(480, 40), kStoneShade).Box(at(0, 80), at(440, 24), kStone);
    for (const float x : {-165.0f, -55.0f, 55.0f, 165.0f}) {
        hall.Box(at(x, -40), at(64, 220), kStone).Box(at(x, 62), at(86, 18), kStoneShade);
        hall.Box(at(x, -144), at(86, 16), kStoneShade);
        // The grooves run from 46 down to -130, which keeps them between the column's top slab,
        // ending at 53, and its foot, starting at -136.
        for (const float groove : {-16.0f, 0.0f, 16.0f})
            hall.Line({at(x + groove, 46), at(x + groove, -130)}, kStoneShade, at(5));
    }
    return hall.Box(at(0, -172), at(480, 36), kStone).Box(at(0, -206), at(520, 34), kStoneShade);
}

/// A wooden mantel clock with a round top: a white face with its hours marked, two hands at ten to two.
Picture MantelClockPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    Picture clock(pixels, pixels);
    clock.Box(at(0, -200), at(400, 60), kDarkWood, at(16));
    // The disc's radius, 165, is half the case's width, so the round top runs straight into the
    // sides.
    clock.Box(at(0, -60), at(330, 250), kWood, at(20)).Disc(at(0, 60), at(165), kWood);
    clock.Disc(at(0, 50), at(130), kBrass).Disc(at(0, 50), at(112), kWhite);
    for (int hour = 0; hour < 12; ++hour) {
        // Sine for x and cosine for y start at the top and go clockwise: hour 0 points up, hour 3
        // to the right. Every third mark is 22 long instead of 10, and twice as thick.
        const float turn = float(hour) * engine::Math::kDegToRad * 30;
        const engine::Vec2 out{std::sin(turn), std::cos(turn)};
        clock.Line({at(0, 50) + out * at(96), at(0, 50) + out * at(hour % 3 ? 86 : 74)}, kInk, at(hour % 3 ? 6 : 12));
    }
    clock.Line({at(0, 50), at(-52, 84)}, kInk, at(14)).Line({at(0, 50), at(64, 96)}, kInk, at(10));
    clock.Disc(at(0, 50), at(14), kDarkWood);
    for (const float x : {-120.0f, 120.0f}) clock.Disc(at(x, -150), at(18), kBrass);
    return clock;
}

/// A tall shop of four floors: rows of windows, a striped awning over its wide glass door, a sign on its roof.
Picture StorePicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr Color kWall = Color::Hex(0xF3D9B1), kTrim = Color::Hex(0xB5525A), kGlass = Color::Hex(0x9FD3F0);
    Picture store(pixels, pixels);
    store.Box(at(0, -10), at(380, 460), kWall).Box(at(0, 226), at(400, 28), kTrim);
    store.Box(at(0, 210), at(160, 40), kTrim, at(8)).Box(at(0, 210), at(130, 18), kYellow, at(6));
    // Floor 0 is the highest row: the windows' middles are at 140, 50 and -40. The fourth floor is
    // the one with the door.
    for (int floor = 0; floor < 3; ++floor)
        for (const float x : {-120.0f, 0.0f, 120.0f})
            store.Box(at(x, 140 - 90 * float(floor)), at(80, 60), kGlass, at(6));
    // Six stripes of 64, set 64 apart, join without gaps from -192 to 192, just past the wall's
    // 190. The awning's lower edge, -140, is the top of the door.
    for (int stripe = 0; stripe < 6; ++stripe)
        store.Box(at(-160 + 64 * float(stripe), -120), at(64, 40), stripe % 2 ? kWhite : kTrim);
    return store.Box(at(0, -190), at(170, 100), kGlass, at(6)).Box(at(0, -190), at(8, 100), kWall);
}

/// A palm tree: a curved ringed trunk under six long leaves, two coconuts where they meet.
Picture PalmPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr Color kTrunk = Color::Hex(0xB07A4A), kRing = Color::Hex(0x8A5A3C), kLeaf = Color::Hex(0x3FA34D);
    Picture palm(pixels, pixels);
    std::vector<engine::Vec2> trunk;
    for (int i = 0; i <= 8; ++i) {
        const float t = float(i) / 8;
        // The square of t bends the trunk: it goes from (-40, -240) to (30, 140), but halfway up
        // it has moved only 17.5 of the 70 units sideways.
        trunk.push_back(at(-40 + 70 * t * t, -240 + 380 * t));
    }
    palm.Line(trunk, kTrunk, at(44));
    // Leaves out both ends of the trunk, so seven rings are drawn, each 40 wide inside the trunk's
    // 44.
    for (std::size_t i = 1; i + 1 < trunk.size(); ++i)
        palm.Line({trunk[i] - at(20, 0), trunk[i] + at(20, 0)}, kRing, at(8));
    const engine::Vec2 top = trunk.back();
    constexpr float kLeaves[][2] = {{-230, 40}, {-200, 120}, {-60, 190}, {90, 180}, {220, 100}, {230, 20}};
    for (const auto& leaf : kLeaves) {
        // Leaf offsets count from the trunk's top, with 100 taken off their height. The first,
        // {-230, 40}, puts its tip at (-200, 80) and its middle at (-85, 160), raised by 50 so
        // that the leaf arches.
        const engine::Vec2 tip = top + at(leaf[0], leaf[1] - 100), middle = (top + tip) * 0.5f + at(0, 50);
        palm.Polygon({top, middle + at(0, 28), tip, middle - at(0, 14)}, kLeaf);
    }
    return palm.Disc(top + at(-18, -16), at(22), kDarkWood).Disc(top + at(18, -20), at(22), kDarkWood);
}

// Emoji are compared byte for byte, so one that carries an extra variation selector does not match
// its plain form here.
const struct {
    std::string_view emoji;
    Picture (*draw)(int pixels);
} kDrawn[] = {{"🚪", DoorPicture},    {"🏺", JarPicture},         {"🛋", SofaPicture},
              {"🏛", ColumnsPicture}, {"🕰", MantelClockPicture}, {"🏬", StorePicture},
              {"🌴", PalmPicture},    {"🏠", HousePicture},       {"🌳", TreePicture}};

}  // namespace

// Paints the picture afresh at each call. An emoji without a drawing is an ordinary result,
// std::nullopt, where Keepsake throws for an unknown name.
std::optional<Picture> FurnishingPicture(std::string_view emoji, int pixels) {
    const auto* drawn = std::ranges::find(kDrawn, emoji, &std::ranges::range_value_t<decltype(kDrawn)>::emoji);
    if (drawn == std::end(kDrawn)) return std::nullopt;
    return drawn->draw(pixels);
}

}  // namespace content::detective
