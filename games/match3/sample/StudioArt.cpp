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

constexpr engine::Color kWood = engine::Color::Hex(0xE4B36E), kDarkWood = engine::Color::Hex(0xB07A3C);

/// A leaf from `base` to `tip`, `width` across at its widest: two curves that bow out to either side of the line.
std::vector<engine::Vec2> Leaf(engine::Vec2 base, engine::Vec2 tip, float width) {
    constexpr int kSteps = 12;
    const engine::Vec2 along = tip - base;
    const engine::Vec2 across = engine::Vec2{-along.y, along.x} * (width / std::hypot(along.x, along.y));
    std::vector<engine::Vec2> corners;
    for (const float side : {1.f, -1.f}) {
        for (int step = 0; step <= kSteps; ++step) {
            const float t = side > 0 ? static_cast<float>(step) / kSteps : 1 - static_cast<float>(step) / kSteps;
            // Widest a little below the middle, as a leaf is, and pointed at both ends.
            const float bow = std::sin(std::numbers::pi_v<float> * t) * (1.1f - 0.4f * t);
            corners.push_back(base + along * t + across * (side * bow / 2));
        }
    }
    return corners;
}

}  // namespace

Picture PalettePicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    Picture palette(pixels, pixels);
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
        const float half = std::sqrt(kRadius * kRadius - offset * offset) * 0.92f;
        for (int step = 0; step <= kSteps; ++step) {
            const float t = -half + 2 * half * static_cast<float>(step) / kSteps;
            const float bulge = 30 * (1 - (t / half) * (t / half));
            // Turned by 35 degrees about the ball's middle.
            const float x = t, y = offset + bulge;
            constexpr float kCos = 0.819f, kSin = 0.574f;
            strand.push_back(at(-20 + x * kCos - y * kSin, 20 + x * kSin + y * kCos));
        }
        yarn.Line(strand, kStrand, at(12));
    }
    yarn.Line({at(120, -130), at(170, -200), at(230, -190), at(240, -240)}, kStrand, at(12));
    return yarn;
}

}  // namespace match3sample
