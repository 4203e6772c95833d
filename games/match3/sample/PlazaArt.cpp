#include <vector>

#include "games/match3/sample/SampleParts.h"
#include "tools/content/Palette.h"
#include "tools/content/Sketch.h"

namespace match3sample {
namespace {

using content::Picture;
using content::Sketch;

constexpr engine::Color kStone = engine::Color::Hex(0xEDE6D6), kStoneShade = engine::Color::Hex(0xC9BFA8),
                        kWater = engine::Color::Hex(0x5FB8EC), kSpray = engine::Color::Hex(0xB8E4FA);

/// A jet of water that leaves `from` and falls in an arch to `to`, `height` above the higher of the two at its top.
std::vector<engine::Vec2> Arch(engine::Vec2 from, engine::Vec2 to, float height) {
    constexpr int kSteps = 16;
    std::vector<engine::Vec2> points;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        points.push_back(from + (to - from) * t + engine::Vec2{0, 4 * height * t * (1 - t)});
    }
    return points;
}

}  // namespace

Picture FountainPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    Picture fountain(pixels, pixels);
    // The lower basin: a wide stone bowl on a step, brimming.
    fountain.Box(at(0, -232), at(470, 34), kStoneShade, at(10))
        .Polygon({at(-220, -110), at(220, -110), at(190, -215), at(-190, -215)}, kStone)
        .Ellipse(at(0, -110), at(470, 74), kStoneShade)
        .Ellipse(at(0, -106), at(420, 50), kWater);
    // The column, and the small bowl on it.
    fountain.Box(at(0, -30), at(56, 170), kStoneShade, at(8))
        .Polygon({at(-120, 70), at(120, 70), at(60, 24), at(-60, 24)}, kStone)
        .Ellipse(at(0, 70), at(250, 44), kStoneShade)
        .Ellipse(at(0, 73), at(210, 28), kWater);
    // The spout's jet rises and falls in four arches, over both rims.
    fountain.Line({at(0, 76), at(0, 190)}, kSpray, at(20)).Disc(at(0, 196), at(22), kSpray);
    for (const float side : {-1.f, 1.f}) {
        fountain.Line(Arch(at(0, 190), at(side * 108, 82), at(26)), kSpray, at(14))
            .Line(Arch(at(side * 110, 70), at(side * 196, -100), at(30)), kSpray, at(14));
        for (const engine::Vec2 drop : {engine::Vec2{150, 130}, engine::Vec2{228, -40}, engine::Vec2{60, 230}})
            fountain.Disc(at(side * drop.x, drop.y), at(11), kSpray);
    }
    return fountain;
}

Picture TownHallPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kRoof = engine::Color::Hex(0xD9825B), kDoor = engine::Color::Hex(0x7A5236),
                            kFlag = engine::Color::Hex(0xEF5350), kPole = engine::Color::Hex(0x6B7280);
    Picture hall(pixels, pixels);
    hall.Line({at(0, 150), at(0, 250)}, kPole, at(8)).Polygon({at(4, 250), at(90, 226), at(4, 200)}, kFlag);
    // Its steps, its floor and the wall behind four columns, with the door in the middle.
    hall.Box(at(0, -222), at(480, 30), kStoneShade, at(6))
        .Box(at(0, -196), at(440, 26), kStone, at(6))
        .Box(at(0, -170), at(400, 28), kStoneShade, at(4))
        .Box(at(0, -50), at(360, 210), kStoneShade)
        .Box(at(0, -102), at(70, 108), kDoor, at(30));
    for (const float x : {-150.f, -60.f, 60.f, 150.f})
        hall.Box(at(x, -50), at(44, 214), kStone).Box(at(x, 64), at(62, 18), kStone, at(4));
    // The beam over the columns and the roof's triangle, with a round window in it.
    hall.Box(at(0, 92), at(420, 40), kStone, at(4))
        .Polygon({at(-230, 110), at(230, 110), at(0, 212)}, kRoof)
        .Polygon({at(-170, 122), at(170, 122), at(0, 182)}, kStone)
        .Disc(at(0, 146), at(18), kWater);
    return hall;
}

}  // namespace match3sample
