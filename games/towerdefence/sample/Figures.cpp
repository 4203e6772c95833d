/*
 * Paints eight figures into a picture as layers of shapes, back to front, so the order of the
 * calls decides what covers what. Points and lengths are given in a layout 100 across round the
 * figure's middle, with y growing upwards, and calling the figure converts them to the picture's
 * own units, so one set of numbers serves every size. The functions keep no state between calls.
 * The trophy alone is fetched as a ready picture and placed.
 */
#include "games/towerdefence/sample/Figures.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>
#include <vector>

#include "tools/content/Trophy.h"

namespace samples::towerdefence {

using content::Picture;

void DrawSheep(const Figure& f) {
    const engine::Color wool = engine::Color::Hex(0xF4F1EA), shade = engine::Color::Hex(0xC9C2B4),
                        face = engine::Color::Hex(0x3B3440), white = engine::Color::Hex(0xFFFFFF);
    // The legs come first so that the puffs and the fleece cover their tops.
    for (const float x : {-22.f, 18.f}) f.picture.Box(f(x, -32), {f(8), f(22)}, face, f(3));
    // A woolly body: a ring of puffs round a fleece, the puffs' shade under them.
    const engine::Vec2 puffs[] = {{-30, 4}, {-16, 18}, {2, 22}, {20, 16}, {32, 2}, {22, -14}, {0, -18}, {-20, -14}};
    // The shades are all laid before the first puff of wool: in a single loop, a puff's shade
    // would darken the wool of the puff before it.
    for (const engine::Vec2 puff : puffs) f.picture.Disc(f(puff.x, puff.y - 2), f(17), shade);
    for (const engine::Vec2 puff : puffs) f.picture.Disc(f(puff.x, puff.y), f(15), wool);
    f.picture.Ellipse(f(0, 2), {f(68), f(40)}, wool);
    // The head to the left, its ears out and its eyes white.
    f.picture.Ellipse(f(-44, 8), {f(16), f(9)}, face).Ellipse(f(-24, 10), {f(14), f(8)}, face);
    f.picture.Ellipse(f(-34, -2), {f(24), f(32)}, face);
    f.picture.Disc(f(-34, 14), f(9), wool);
    for (const float x : {-40.f, -28.f}) f.picture.Disc(f(x, 0), f(4), white).Disc(f(x, 0), f(2), face);
}

void DrawRobot(const Figure& f) {
    const engine::Color metal = engine::Color::Hex(0x9FB3C8), dark = engine::Color::Hex(0x4A5A6E),
                        screen = engine::Color::Hex(0x2B3A4F), light = engine::Color::Hex(0x6EE7F5),
                        red = engine::Color::Hex(0xF0524F);
    f.picture.Line({f(0, 30), f(0, 44)}, dark, f(4)).Disc(f(0, 46), f(6), red);
    // The ears reach in to 39 and the case ends at 42, so drawing the case after them hides their
    // inner edges.
    for (const float x : {-44.f, 44.f}) f.picture.Box(f(x, -4), {f(10), f(24)}, dark, f(4));
    // The metal sits 2 higher than the dark case behind it, so the rim is uneven: 1 at the top (29
    // against 28), 3 at each side and 5 at the bottom (-41 against -36).
    f.picture.Box(f(0, -6), {f(84), f(70)}, dark, f(18)).Box(f(0, -4), {f(78), f(64)}, metal, f(16));
    f.picture.Box(f(0, -2), {f(60), f(40)}, screen, f(10));
    for (const float x : {-14.f, 14.f}) f.picture.Disc(f(x, 4), f(7), light);
    f.picture.Line({f(-12, -10), f(-4, -14), f(4, -14), f(12, -10)}, light, f(3.5f));
}

void DrawPopper(const Figure& f) {
    const engine::Color gold = engine::Color::Hex(0xF6B73C), orange = engine::Color::Hex(0xE8792B),
                        edge = engine::Color::Hex(0xB4561B);
    // A cone from the lower left, its mouth to the upper right.
    f.picture.Polygon({f(-40, -44), f(-12, 20), f(24, -16)}, edge);
    f.picture.Polygon({f(-38, -40), f(-10, 15), f(19, -14)}, gold);
    for (const float t : {0.35f, 0.7f}) {
        // Both ends slide from the gold cone's tip at (-38, -40) towards the corners of its mouth,
        // (-10, 15) and (19, -14), by the share t. At 0.7 the band runs from (-18.4, -1.5) to
        // (1.9, -21.8). Moving a corner of the cone means changing these factors too.
        const engine::Vec2 a{-38 + 28 * t, -40 + 55 * t}, b{-38 + 57 * t, -40 + 26 * t};
        f.picture.Line({f(a.x, a.y), f(b.x, b.y)}, orange, f(6));
    }
    // Its burst: streamers and confetti.
    const engine::Color colours[] = {engine::Color::Hex(0xE94B8A), engine::Color::Hex(0x4FA3E8),
                                     engine::Color::Hex(0x5CC46A), engine::Color::Hex(0x9A6BE0)};
    f.picture.Line({f(4, 8), f(14, 26), f(8, 38), f(18, 48)}, colours[0], f(4));
    f.picture.Line({f(10, 0), f(28, 10), f(34, 26), f(46, 30)}, colours[1], f(4));
    f.picture.Line({f(12, -6), f(30, -8), f(40, 2)}, colours[2], f(4));
    // The third number of a bit is no depth but its index into the four colours, so it must stay
    // from 0 to 3.
    const engine::Vec3 bits[] = {{26, 44, 0}, {40, 16, 1}, {44, 44, 2}, {-2, 40, 3}, {48, -4, 0}, {30, 32, 3}};
    for (const engine::Vec3 bit : bits) f.picture.Disc(f(bit.x, bit.y), f(4.5f), colours[static_cast<int>(bit.z)]);
}

void DrawWind(const Figure& f) {
    const engine::Color gust = engine::Color::Hex(0xDDE8F2), edge = engine::Color::Hex(0x9DB1C6);
    // Three gusts, each a line curling at its end, and the puffs they leave.
    const float rows[] = {22, 0, -22};
    for (int row = 0; row < 3; ++row) {
        // Each lower gust starts 8 further right: at -44, -36 and -28.
        const float y = rows[row], from = -44 + 8 * row;
        const std::vector<engine::Vec2> line = {f(from, y),    f(20, y),      f(30, y + 4),
                                                f(32, y + 12), f(26, y + 18), f(18, y + 16)};
        f.picture.Line(line, edge, f(9)).Line(line, gust, f(6));
    }
    for (const engine::Vec2 puff : {engine::Vec2{-40, -38}, engine::Vec2{-26, -40}, engine::Vec2{-33, -30}})
        f.picture.Disc(f(puff.x, puff.y - 1), f(9), edge).Disc(f(puff.x, puff.y), f(8), gust);
}

void DrawCaterpillar(const Figure& f) {
    const engine::Color body = engine::Color::Hex(0x6CC24A), edge = engine::Color::Hex(0x3E8A2C),
                        head = engine::Color::Hex(0x8ED65A), ink = engine::Color::Hex(0x2A2A33),
                        white = engine::Color::Hex(0xFFFFFF), feet = engine::Color::Hex(0xF2A33A);
    const engine::Vec2 segments[] = {{36, -18}, {18, -12}, {0, -18}, {-18, -12}};
    // The feet go down before the segments, which hide their tops. The segments are listed from
    // tail to neck, so each overlaps the one behind it.
    for (const engine::Vec2 s : segments) f.picture.Disc(f(s.x, s.y - 12), f(4), feet);
    for (const engine::Vec2 s : segments) f.picture.Disc(f(s.x, s.y), f(14), edge).Disc(f(s.x, s.y), f(12), body);
    // The feelers start inside the head's outline, so the head has to be drawn after them to cover
    // their roots.
    f.picture.Line({f(-40, 14), f(-46, 34), f(-52, 40)}, ink, f(3))
        .Line({f(-28, 16), f(-26, 36), f(-20, 42)}, ink, f(3));
    f.picture.Disc(f(-36, 2), f(19), edge).Disc(f(-36, 2), f(17), head);
    for (const float x : {-42.f, -30.f}) f.picture.Disc(f(x, 6), f(5), white).Disc(f(x - 1, 6), f(2.5f), ink);
    f.picture.Line({f(-44, -6), f(-36, -10), f(-28, -6)}, ink, f(2.5f));
}

void DrawShield(const Figure& f) {
    const engine::Color rim = engine::Color::Hex(0x8A98A8), edge = engine::Color::Hex(0x55606E),
                        blue = engine::Color::Hex(0x3F7FD0), shine = engine::Color::Hex(0x6FA6E8);
    // Its outline, laid out 100 across round its middle: a straight top with a dip, the sides curving to its point.
    const engine::Vec2 outline[] = {{-44, 44}, {-22, 40}, {0, 46},  {22, 40},   {44, 44},   {44, 12},  {40, -8},
                                    {30, -28}, {16, -40}, {0, -48}, {-16, -40}, {-30, -28}, {-40, -8}, {-44, 12}};
    // Scales the outline about the figure's middle, then moves it up. For the edge (1.04, -1) the
    // point at -48 goes to -50.92 and the dip at 46 to 46.84, so the edge shows 2.92 below the rim
    // but only 0.84 above it.
    const auto shape = [&](float grown, float up) {
        std::vector<engine::Vec2> corners;
        for (const engine::Vec2 corner : outline) corners.push_back(f(corner.x * grown, corner.y * grown + up));
        return corners;
    };
    // Largest first, or the edge would cover the rest. The rivets' 0.92 and 0.5 lie halfway
    // between the rim's 1 and 0 and the blue's 0.84 and 1, so they change together.
    f.picture.Polygon(shape(1.04f, -1), edge).Polygon(shape(1, 0), rim).Polygon(shape(0.84f, 1), blue);
    // Rivets round the rim, at every other corner of its outline.
    for (std::size_t corner = 0; corner < std::size(outline); corner += 2)
        f.picture.Disc(f(outline[corner].x * 0.92f, outline[corner].y * 0.92f + 0.5f), f(2.2f), edge);
    // A band of light down its left half.
    f.picture.Polygon({f(-34, 36), f(-18, 34), f(-18, -26), f(-28, -18), f(-34, -4)}, shine);
}

void DrawWave(const Figure& f) {
    // Three rows of waves, one before another, from the pale far one to the deep near one, each crest capped in foam.
    const engine::Color rows[] = {engine::Color::Hex(0x8CC8F2), engine::Color::Hex(0x4A95E6),
                                  engine::Color::Hex(0x2F6FC4)};
    const engine::Color foam = engine::Color::Hex(0xF2FAFF);
    constexpr int kSteps = 24;
    constexpr float kLength = 50, kHeight = 9, kFoot = -46;
    for (int row = 0; row < 3; ++row) {
        // The middles fall at 22, 0 and -22. A shift of 16 a row, against a wave of 50, keeps the
        // crests from stacking: they peak at x = 0 in the first row, -16 in the second and -32 in
        // the third.
        const float middle = 22 - 22 * static_cast<float>(row), shift = 16 * static_cast<float>(row);
        std::vector<engine::Vec2> crest;
        for (int step = 0; step <= kSteps; ++step) {
            const float x = -50 + 100 * static_cast<float>(step) / kSteps;
            const float y = middle + kHeight * std::cos((x + shift) * 2 * std::numbers::pi_v<float> / kLength);
            crest.push_back(f(x, y));
        }
        // The water is a copy closed along the foot, while the crest stays open so that the foam
        // follows only the waves. The foot at -46 lies below the lowest trough, -22 - 9 = -31.
        std::vector<engine::Vec2> water = crest;
        water.push_back(f(50, kFoot));
        water.push_back(f(-50, kFoot));
        f.picture.Polygon(water, rows[row]).Line(crest, foam, f(4));
    }
}

void DrawTrophy(const Figure& f) {
    // The whole width of the figure in the picture's units, with any fraction dropped.
    const int pixels = static_cast<int>(f(100));
    f.picture.Draw(content::TrophyPicture(pixels), f(0, 0));
}

}  // namespace samples::towerdefence
