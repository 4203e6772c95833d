/*
 * Draws the things that furnish and decorate the studio, each on a fresh square picture that it
 * returns. A function takes a sketch scaled to the asked size, then lays shapes in design units
 * measured from the middle, y upwards, reaching about 250 units each way. Later shapes cover
 * earlier ones, so the order of the calls is the order of depth. Lengths as well as points must
 * pass through the sketch, or a part would keep its size while the rest grows.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "games/match3/sample/SampleParts.h"
#include "tools/content/Palette.h"
#include "tools/content/Sketch.h"

namespace match3sample {
namespace {

using content::Picture;
using content::Sketch;

// Shared by the palette, the window, the door and the sign, so a change here recolours them
// together.
constexpr engine::Color kWood = engine::Color::Hex(0xE4B36E), kDarkWood = engine::Color::Hex(0xB07A3C);

/// A leaf from `base` to `tip`, `width` across at its widest: two curves that bow out to either side of the line.
std::vector<engine::Vec2> Leaf(engine::Vec2 base, engine::Vec2 tip, float width) {
    constexpr int kSteps = 12;
    const engine::Vec2 along = tip - base;
    // The line turned a quarter and stretched to `width` long. The base and the tip must differ,
    // or the length to divide by is zero.
    const engine::Vec2 across = engine::Vec2{-along.y, along.x} * (width / std::hypot(along.x, along.y));
    std::vector<engine::Vec2> corners;
    for (const float side : {1.f, -1.f}) {
        for (int step = 0; step <= kSteps; ++step) {
            // The second side runs from the tip back to the base, so the corners go once round the
            // leaf; were both to run upwards, the outline would cross itself.
            const float t = side > 0 ? static_cast<float>(step) / kSteps : 1 - static_cast<float>(step) / kSteps;
            // Widest a little below the middle, as a leaf is, and pointed at both ends.
            const float bow = std::sin(std::numbers::pi_v<float> * t) * (1.1f - 0.4f * t);
            // Half of the bow goes to either side: at t = 0.5 it is 1 * (1.1 - 0.2) = 0.9, so a
            // leaf 100 wide has corners 45 off the line there.
            corners.push_back(base + along * t + across * (side * bow / 2));
        }
    }
    return corners;
}

}  // namespace

Picture PalettePicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    Picture palette(pixels, pixels);
    // The dark ellipse is larger and sits 14 lower, so it shows as a thick edge, 24 units below
    // the wood and none at the very top.
    palette.Ellipse(at(-10, -14), at(470, 350), kDarkWood)
        .Ellipse(at(-10, 0), at(450, 330), kWood)
        .Disc(at(120, -70), at(40), kDarkWood)  // the thumb's hole, in shade
        .Disc(at(124, -62), at(30), content::kCream);
    const std::pair<engine::Vec2, engine::Color> kPaints[] = {{{-150, 30}, content::kRed},
                                                              {{-80, 105}, content::kYellow},
                                                              {{20, 125}, content::kGreen},
                                                              {{115, 85}, content::kBlue},
                                                              {{-120, -75}, content::kPurple}};
    for (const auto& [centre, colour] : kPaints) palette.Disc(at(centre.x, centre.y), at(40), colour);
    palette.Line({at(-30, -200), at(150, 40)}, kDarkWood, at(20)).Disc(at(-36, -208), at(22), content::kPink);
    return palette;
}

Picture TelescopePicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kTube = engine::Color::Hex(0x3F5FA8), kBand = engine::Color::Hex(0xF2C14E),
                            kGlass = engine::Color::Hex(0xBFE3F5), kLegs = engine::Color::Hex(0x6B4A2B);
    Picture telescope(pixels, pixels);
    // Three legs spread from one joint just under the tube. The last disc, at the same point,
    // hides where they meet.
    for (const float foot : {-150.f, 0.f, 150.f}) telescope.Line({at(0, -20), at(foot, -230)}, kLegs, at(22));
    // The tube points up to the right: wide at its eye end, wider at the glass.
    telescope.Polygon({at(-190, -40), at(-160, -100), at(190, 110), at(150, 190)}, kTube)
        .Polygon({at(-60, 50), at(-30, -10), at(10, 12), at(-20, 72)}, kBand)
        .Ellipse(at(172, 152), at(70, 100), kBand)
        .Ellipse(at(174, 150), at(46, 76), kGlass)
        .Disc(at(0, -20), at(26), kLegs);
    return telescope;
}

Picture PictureFramePicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kGold = engine::Color::Hex(0xD9A441), kRim = engine::Color::Hex(0xA8742A),
                            kSky = engine::Color::Hex(0xA9DDF5), kHill = engine::Color::Hex(0x6CC070),
                            kSun = engine::Color::Hex(0xFFD34D);
    Picture frame(pixels, pixels);
    // Boxes nested about one middle, `{}`: going from 470 to 440 wide leaves a rim of 15 units a
    // side. The hill's corners lie on the sky's edges, so a new sky size needs new corners.
    frame.Box({}, at(470, 390), kRim, at(14))
        .Box({}, at(440, 360), kGold, at(10))
        .Box({}, at(350, 270), kSky)
        .Disc(at(90, 60), at(40), kSun)
        .Polygon({at(-175, -135), at(-175, -40), at(-60, 40), at(40, -30), at(110, 10), at(175, -40), at(175, -135)},
                 kHill);
    return frame;
}

Picture PlantPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kLeaf = engine::Color::Hex(0x4FAE5A), kDarkLeaf = engine::Color::Hex(0x2F8A45),
                            kPot = engine::Color::Hex(0xD9774A), kRim = engine::Color::Hex(0xB85C34);
    Picture plant(pixels, pixels);
    // Tips and widths are in sketch units, scaled in the loop below. Where leaves overlap, a later
    // entry covers an earlier one.
    const struct {
        engine::Vec2 tip;
        float width;
        bool dark;
    } kLeaves[] = {{{-200, 120}, 90, true},  {{200, 140}, 90, true}, {{-120, 230}, 100, false},
                   {{130, 235}, 100, false}, {{0, 250}, 110, true},  {{-230, -10}, 80, false},
                   {{230, 0}, 80, false}};
    for (const auto& leaf : kLeaves)
        plant.Polygon(Leaf(at(0, -60), at(leaf.tip.x, leaf.tip.y), at(leaf.width)), leaf.dark ? kDarkLeaf : kLeaf);
    plant.Polygon({at(-130, -90), at(130, -90), at(100, -250), at(-100, -250)}, kPot)
        .Box(at(0, -90), at(290, 50), kRim, at(12));
    return plant;
}

Picture YarnPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kWool = engine::Color::Hex(0xE86F9A), kStrand = engine::Color::Hex(0xC24E7A);
    constexpr float kRadius = 190;
    Picture yarn(pixels, pixels);
    yarn.Disc(at(-20, 20), at(kRadius), kWool);
    // Strands wound round the ball: arcs across it at a slant, each kept inside its outline.
    constexpr int kSteps = 20;
    for (const float offset : {-110.f, -40.f, 30.f, 100.f}) {
        std::vector<engine::Vec2> strand;
        // Half the chord that the ball leaves at this distance from its middle, cut to 0.92 to end
        // inside the outline: at -110 it is 155 * 0.92, about 143. An offset must stay within the
        // radius, or the root has no real value.
        const float half = std::sqrt(kRadius * kRadius - offset * offset) * 0.92f;
        for (int step = 0; step <= kSteps; ++step) {
            const float t = -half + 2 * half * static_cast<float>(step) / kSteps;
            const float bulge = 30 * (1 - (t / half) * (t / half));
            // Turned by 35 degrees about the ball's middle.
            const float x = t, y = offset + bulge;
            constexpr float kCos = 0.819f, kSin = 0.574f;
            // The shift by (-20, 20) is the ball's middle and must match its disc. The middle of
            // the strand at offset 30 has x = 0 and y = 60, and lands at about (-54, 69).
            strand.push_back(at(-20 + x * kCos - y * kSin, 20 + x * kSin + y * kCos));
        }
        yarn.Line(strand, kStrand, at(12));
    }
    yarn.Line({at(120, -130), at(170, -200), at(230, -190), at(240, -240)}, kStrand, at(12));
    return yarn;
}

Picture WindowPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kSky = engine::Color::Hex(0xA9DDF5), kCloud = engine::Color::Hex(0xFFFFFF),
                            kSill = engine::Color::Hex(0xB07A3C);
    Picture window(pixels, pixels);
    // The bars end on the sky's edges, at -174 and 202 and at 178 either side, so they change with
    // its box. They follow the clouds to pass in front of them.
    window.Box(at(0, 10), at(400, 420), kDarkWood, at(24))
        .Box(at(0, 14), at(356, 376), kSky, at(10))
        .Ellipse(at(-70, 90), at(150, 60), kCloud)
        .Ellipse(at(90, -40), at(120, 46), kCloud)
        .Line({at(0, -174), at(0, 202)}, kWood, at(26))
        .Line({at(-178, 14), at(178, 14)}, kWood, at(26))
        .Box(at(0, -206), at(460, 40), kSill, at(10));
    return window;
}

Picture SunflowerPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kPetal = engine::Color::Hex(0xFFC928), kPetalShade = engine::Color::Hex(0xF2A81D),
                            kHeart = engine::Color::Hex(0x7A4A22), kSeeds = engine::Color::Hex(0x5A3416),
                            kStem = engine::Color::Hex(0x4FAE5A);
    Picture flower(pixels, pixels);
    flower.Line({at(0, -40), at(0, -250)}, kStem, at(26)).Polygon(Leaf(at(0, -170), at(120, -110), at(60)), kStem);
    const engine::Vec2 middle = at(0, 60);
    constexpr int kPetals = 14;
    // Each petal lies over the one before it. An even count keeps the two shades alternating all
    // round: with 15, the last and the first would match.
    for (int petal = 0; petal < kPetals; ++petal) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(petal) / kPetals;
        const engine::Vec2 out{std::cos(angle), std::sin(angle)};
        // `middle` is in pixels already, so only the lengths added to it are scaled.
        flower.Polygon(Leaf(middle, middle + out * at(190), at(70)), petal % 2 ? kPetal : kPetalShade);
    }
    flower.Disc(middle, at(82), kHeart).Disc(middle, at(54), kSeeds);
    return flower;
}

Picture BowPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kRibbon = engine::Color::Hex(0xF06A9A), kFold = engine::Color::Hex(0xC94478);
    Picture bow(pixels, pixels);
    // `side` mirrors each x, so both halves come from one set of corners; the knot drawn
    // afterwards covers where they meet.
    for (const float side : {-1.f, 1.f}) {
        bow.Polygon({at(side * 30, -20), at(side * 110, -230), at(side * 60, -200), at(side * 20, -240)}, kFold)
            .Polygon({at(side * 20, 30), at(side * 220, 170), at(side * 240, -40), at(side * 20, -30)}, kRibbon)
            .Polygon({at(side * 40, 10), at(side * 170, 90), at(side * 180, 10)}, kFold);
    }
    bow.Box(at(0, 0), at(90, 110), kFold, at(26)).Box(at(0, 4), at(70, 90), kRibbon, at(20));
    return bow;
}

Picture LanternPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kPaper = engine::Color::Hex(0xEF5350), kGlow = engine::Color::Hex(0xFF8A65),
                            kCap = engine::Color::Hex(0x3A2A20), kTassel = engine::Color::Hex(0xFFC928);
    Picture lantern(pixels, pixels);
    lantern.Line({at(0, 250), at(0, 170)}, kCap, at(10))
        .Line({at(0, -170), at(0, -240)}, kTassel, at(16))
        .Ellipse(at(0, 0), at(360, 320), kPaper)
        .Ellipse(at(0, 0), at(200, 300), kGlow)
        .Ellipse(at(0, 0), at(60, 300), kPaper);
    // At 80 from the middle the paper is 180 * sqrt(1 - 0.25), about 156, to either side, so ribs
    // of 150 stay on it.
    for (const float y : {-80.f, 80.f}) lantern.Line({at(-150, y), at(150, y)}, kGlow, at(8));
    lantern.Box(at(0, 160), at(170, 40), kCap, at(10)).Box(at(0, -160), at(170, 40), kCap, at(10));
    return lantern;
}

Picture DoorPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kKnob = engine::Color::Hex(0xF2C14E);
    Picture door(pixels, pixels);
    door.Box(at(0, -10), at(330, 470), kDarkWood, at(30)).Box(at(0, -6), at(290, 440), kWood, at(22));
    // Two equal panels with 50 units of plain wood between them; the knob then goes over the upper
    // right corner of the lower one.
    for (const float y : {110.f, -110.f}) door.Frame(at(0, y), at(220, 170), kDarkWood, at(14), at(14));
    door.Disc(at(100, -20), at(22), kKnob);
    return door;
}

Picture SignPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kBoard = engine::Color::Hex(0xFFF6E0), kLetters = engine::Color::Hex(0x2F8A45);
    Picture sign(pixels, pixels);
    sign.Line({at(0, -250), at(0, 0)}, kDarkWood, at(34))
        .Box(at(0, 70), at(440, 250), kDarkWood, at(24))
        .Box(at(0, 74), at(404, 214), kBoard, at(16));
    // Strokes suggest lines of writing: the top one reaches 140, like a heading, and the two below
    // it 90.
    for (const float y : {120.f, 70.f, 20.f}) sign.Line({at(-140, y), at(y > 100 ? 140.f : 90.f, y)}, kLetters, at(18));
    return sign;
}

}  // namespace match3sample
