#include "tools/content/Badges.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/content/Palette.h"
#include "tools/content/Sketch.h"

namespace content {

Picture StarPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kRim = engine::Color::Hex(0xF2A81D), kGold = engine::Color::Hex(0xFFD23F);
    Picture star(pixels, pixels);
    star.Star(at(0, -12), at(250), kRim).Star(at(0, -12), at(200), kGold);
    return star;
}

Picture LockPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kSteel = engine::Color::Hex(0xA7B1BC), kRim = engine::Color::Hex(0xD9951A),
                            kGold = engine::Color::Hex(0xF7C23A), kHole = engine::Color::Hex(0x4A3420);
    constexpr float kShackleRadius = 115, kShackleMiddle = 40, kShackleFoot = -40;
    std::vector<engine::Vec2> shackle{at(kShackleRadius, kShackleFoot)};
    constexpr int kSteps = 24;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(step) / kSteps;
        shackle.push_back(at(kShackleRadius * std::cos(angle), kShackleMiddle + kShackleRadius * std::sin(angle)));
    }
    shackle.push_back(at(-kShackleRadius, kShackleFoot));
    Picture lock(pixels, pixels);
    lock.Line(shackle, kSteel, at(46))
        .Box(at(0, -105), at(390, 300), kRim, at(56))
        .Box(at(0, -98), at(356, 262), kGold, at(44))
        .Disc(at(0, -80), at(34), kHole)
        .Polygon({at(-18, -90), at(18, -90), at(12, -170), at(-12, -170)}, kHole);
    return lock;
}

Picture TickPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kRim = engine::Color::Hex(0x2E9E4F), kLeaf = engine::Color::Hex(0x46C267);
    Picture tick(pixels, pixels);
    tick.Box({}, at(472, 472), kRim, at(96))
        .Box(at(0, 8), at(440, 440), kLeaf, at(84))
        .Line({at(-130, 10), at(-40, -90), at(140, 110)}, kWhite, at(64));
    return tick;
}

Picture NewPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kRim = engine::Color::Hex(0x2F6FD0), kTile = engine::Color::Hex(0x4A90E8);
    Picture badge(pixels, pixels);
    // A tile wider than tall, so that the word fills it, as large as it can stand and still read.
    badge.Box({}, at(500, 330), kRim, at(80))
        .Box(at(0, 6), at(468, 300), kTile, at(70))
        .Text("NEW", at(0, 0), at(170), kWhite);
    return badge;
}

}  // namespace content
