#include <cmath>
#include <iterator>
#include <vector>

#include "games/flyingrunner/sample/Pieces.h"
#include "platform/core/math/Math.h"
#include "tools/content/Sketch.h"

namespace Jetvane::sample {

namespace {

constexpr Color kPole = Color::Hex(0x8A5A3C), kShine = Color::Hex(0xFFFFFF).WithAlpha(0.6f);

/// A chequered flag flying to the right from a wooden pole, its squares waving as the cloth does.
Picture FinishFlag(int pixels) {
    const content::Sketch at = content::Sketch::For(pixels);
    constexpr int kColumns = 5, kRows = 4;
    constexpr float kLeft = -150, kRight = 210, kTop = 210, kFoot = 10, kWave = 22;
    constexpr float kSquare = (kRight - kLeft) / kColumns, kRowHeight = (kTop - kFoot) / kRows;
    // The cloth rises and falls once across its width.
    const auto point = [&](float x, float y) {
        constexpr float kTurn = 6.2831853f;
        return at(x, y + kWave * std::sin((x - kLeft) / (kRight - kLeft) * kTurn));
    };
    Picture flag(pixels, pixels);
    flag.Line({at(-170, -230), at(-170, 226)}, kPole, at(26)).Disc(at(-170, 230), at(22), kYellow);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const float x = kLeft + kSquare * float(column), y = kFoot + kRowHeight * float(row);
            const Color color = (row + column) % 2 ? kInk : kWhite;
            flag.Polygon(
                {point(x, y), point(x + kSquare, y), point(x + kSquare, y + kRowHeight), point(x, y + kRowHeight)},
                color);
        }
    }
    return flag.Line(
        {point(kLeft, kFoot), point(kRight, kFoot), point(kRight, kTop), point(kLeft, kTop), point(kLeft, kFoot)}, kInk,
        at(8));
}

/// The magician's tall black hat, with a red band and a shine down its side, over its wide brim.
Picture MagicianHat(int pixels) {
    const content::Sketch at = content::Sketch::For(pixels);
    constexpr Color kHat = Color::Hex(0x2A2533), kBand = Color::Hex(0xD9334A), kStar = Color::Hex(0xFFD54F);
    Picture hat(pixels, pixels);
    hat.Ellipse(at(0, -120), at(440, 110), kHat);
    hat.Polygon({at(-140, -110), at(140, -110), at(125, 200), at(-125, 200)}, kHat);
    hat.Ellipse(at(0, 200), at(250, 56), Color::Hex(0x443C52));
    hat.Polygon({at(-139, -90), at(139, -90), at(136, -20), at(-136, -20)}, kBand);
    hat.Line({at(-92, -2), at(-84, 170)}, kShine, at(18));
    return hat.Star(at(70, 80), at(44), kStar);
}

/// A small red plane, seen from its side, flying to the right: a white wing across its body, a tail fin, a round
/// window and a spinning propeller at its nose.
Picture Biplane(int pixels) {
    const content::Sketch at = content::Sketch::For(pixels);
    constexpr Color kBody = Color::Hex(0xE0453A), kWing = Color::Hex(0xF4F7FA), kEdge = Color::Hex(0xA8322A);
    Picture plane(pixels, pixels);
    plane.Polygon({at(-200, 20), at(-240, 150), at(-180, 150), at(-120, 30)}, kEdge);
    plane.Ellipse(at(-10, 10), at(420, 130), kBody);
    plane.Box(at(10, 90), at(300, 34), kWing, at(16)).Line({at(-40, 70), at(-40, 22)}, kInk, at(8));
    plane.Line({at(60, 70), at(60, 22)}, kInk, at(8));
    plane.Box(at(-20, -30), at(320, 44), kWing, at(20));
    plane.Disc(at(70, 30), at(30), kInk).Disc(at(70, 30), at(21), kSky);
    plane.Ellipse(at(212, 10), at(40, 220), kGrey.WithAlpha(0.8f)).Disc(at(200, 10), at(22), kInk);
    return plane.Line({at(-130, -10), at(140, -10)}, kShine, at(10));
}

/// A mound of shaved ice in a striped cup, pink syrup over its top and a cherry on it.
Picture ShavedIce(int pixels) {
    const content::Sketch at = content::Sketch::For(pixels);
    constexpr Color kIce = Color::Hex(0xF4FAFF), kSyrup = Color::Hex(0xF06292), kCup = Color::Hex(0x4FA3E0),
                    kCherry = Color::Hex(0xD62839);
    Picture ice(pixels, pixels);
    ice.Disc(at(-90, 10), at(90), kIce).Disc(at(90, 10), at(90), kIce).Disc(at(0, 70), at(120), kIce);
    ice.Disc(at(-50, 110), at(80), kSyrup).Disc(at(50, 100), at(76), kSyrup).Disc(at(0, 150), at(70), kSyrup);
    ice.Polygon({at(-200, -10), at(200, -10), at(140, -230), at(-140, -230)}, kCup);
    for (const float x : {-110.0f, 0.0f, 110.0f})
        ice.Polygon({at(x - 26, -10), at(x + 26, -10), at(x * 0.7f + 18, -230), at(x * 0.7f - 18, -230)}, kWhite);
    ice.Box(at(0, -10), at(420, 30), Color::Hex(0x2F7FC0), at(14));
    ice.Line({at(20, 220), at(50, 262)}, Color::Hex(0x3F8F46), at(10));
    return ice.Disc(at(14, 212), at(36), kCherry).Disc(at(2, 224), at(10), kShine);
}

/// A blocky purple space creature, square by square, with two eyes and its arms raised.
Picture BlockCreature(int pixels) {
    const content::Sketch at = content::Sketch::For(pixels);
    constexpr Color kBody = Color::Hex(0x8E5BD6);
    // Eleven squares across and eight down; '#' is the body, 'o' an eye.
    constexpr const char* kRows[] = {"  #     #  ", "   #   #   ", "  #######  ", " ##o###o## ",
                                     "###########", "# ####### #", "# #     # #", "   ## ##   "};
    constexpr float kSquare = 40;
    constexpr int kWidth = 11, kHeight = std::size(kRows);
    Picture creature(pixels, pixels);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            const char square = kRows[row][column];
            if (square == ' ') continue;
            const float x = (float(column) - (kWidth - 1) / 2.0f) * kSquare;
            const float y = ((kHeight - 1) / 2.0f - float(row)) * kSquare;
            // Each square overlaps the next by a little, so that no seam shows between them.
            creature.Box(at(x, y), at(kSquare + 1, kSquare + 1), square == 'o' ? kWhite : kBody);
            if (square == 'o') creature.Box(at(x, y - 6), at(20, 24), kInk);
        }
    }
    return creature;
}

}  // namespace

// Laid out 512 across with its middle at (0, 0), upright, then each point turned to fly up to the right: painted
// turned, its edges stay as crisp as upright, where an upright picture turned afterwards blurs them.
Picture RocketPicture(int pixels) {
    // Turned, it reaches along the picture's diagonal: it is laid out a quarter larger.
    constexpr float kLarger = 1.25f, kTurn = -45 * engine::Math::kDegToRad;
    const content::Sketch at{content::Sketch::For(pixels).unit * kLarger};
    const float cos = std::cos(kTurn), sin = std::sin(kTurn);
    const auto turned = [&](Vec2 point) { return Vec2{point.x * cos - point.y * sin, point.x * sin + point.y * cos}; };
    const auto shape = [&](std::vector<Vec2> points) {
        for (Vec2& point : points) point = turned(point);
        return points;
    };
    // An upright oval, or a box, as the corners of a polygon.
    const auto oval = [&](Vec2 middle, Vec2 size) {
        constexpr int kCorners = 64;
        std::vector<Vec2> points;
        for (int i = 0; i < kCorners; ++i) {
            const float angle = float(i) * 2 * engine::Math::kPi / kCorners;
            points.push_back(middle + Vec2{std::cos(angle) * size.x / 2, std::sin(angle) * size.y / 2});
        }
        return shape(std::move(points));
    };
    const auto box = [&](Vec2 middle, Vec2 size) {
        const Vec2 half = size / 2;
        return shape({middle - half, middle + Vec2{half.x, -half.y}, middle + half, middle + Vec2{-half.x, half.y}});
    };
    constexpr engine::Color kSilver = engine::Color::Hex(0xC9D6E0), kShade = engine::Color::Hex(0x8FA3B3),
                            kNose = engine::Color::Hex(0xE0453A), kFlame = kYellow;
    Picture rocket(pixels, pixels);
    rocket.Polygon(shape({at(-40, -150), at(40, -150), at(20, -230), at(0, -200), at(-20, -230)}), kOrange)
        .Polygon(shape({at(-22, -150), at(22, -150), at(0, -205)}), kFlame);
    const std::vector fin{at(-62, -40), at(-130, -110), at(-130, -150), at(-50, -120)};
    rocket.Polygon(shape(fin), kNose).Polygon(shape(at.Mirrored(fin)), kNose);
    rocket.Polygon(oval(at(0, 0), at(130, 330)), kSilver).Polygon(oval(at(30, 0), at(50, 280)), kShade.WithAlpha(0.5f));
    rocket.Polygon(shape({at(-52, 96), at(52, 96), at(34, 140), at(0, 170), at(-34, 140)}), kNose);
    rocket.Polygon(box(at(0, -130), at(90, 26)), kShade).Polygon(box(at(0, -150), at(50, 18)), kNose);
    return rocket.Disc(turned(at(0, 30)), at(38), kInk)
        .Disc(turned(at(0, 30)), at(28), kSky)
        .Disc(turned(at(-10, 40)), at(9), kWhite);
}

Picture BadgeFigure(BadgeFace face, int pixels) {
    switch (face) {
        case BadgeFace::Won: return FinishFlag(pixels);
        case BadgeFace::Next: return RocketPicture(pixels);
        case BadgeFace::Magician: return MagicianHat(pixels);
        case BadgeFace::Plane: return Biplane(pixels);
        case BadgeFace::Skitterbit: return ShavedIce(pixels);
        case BadgeFace::Combo: return BlockCreature(pixels);
    }
    return Picture(pixels, pixels);
}

}  // namespace Jetvane::sample
