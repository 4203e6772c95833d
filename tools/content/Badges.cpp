#include "tools/content/Badges.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/content/Palette.h"
#include "tools/content/Sketch.h"

namespace content {
namespace {

/// The ground of a badge that holds a mark or a word: a tile `size` across, in a sketch's layout, lifted a little
/// inside a darker rim, as a key is.
Picture RimmedTile(int pixels, engine::Vec2 size, float cornerRadius, engine::Color rim, engine::Color tile) {
    constexpr float kRim = 32, kLift = 8, kRoundedLessInside = 12;
    const Sketch at = Sketch::For(pixels);
    Picture badge(pixels, pixels);
    badge.Box({}, at(size.x, size.y), rim, at(cornerRadius))
        .Box(at(0, kLift), at(size.x - kRim, size.y - kRim), tile, at(cornerRadius - kRoundedLessInside));
    return badge;
}

}  // namespace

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
    Picture tick = RimmedTile(pixels, {472, 472}, 96, kRim, kLeaf);
    tick.Line({at(-130, 10), at(-40, -90), at(140, 110)}, kWhite, at(64));
    return tick;
}

Picture NewPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kRim = engine::Color::Hex(0x2F6FD0), kTile = engine::Color::Hex(0x4A90E8);
    // A tile wider than tall, so that the word fills it, as large as it can stand and still read.
    Picture badge = RimmedTile(pixels, {500, 330}, 80, kRim, kTile);
    badge.Text("NEW", at(0, 0), at(170), kWhite);
    return badge;
}

}  // namespace content
