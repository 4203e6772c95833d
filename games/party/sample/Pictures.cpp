/*
 * Draws the sample's pictures out of plain shapes: toys and tools for the minigames, help pages,
 * modes and items. A drawing function paints on a Drawing in units of a 200 by 200 square with its
 * middle at (0, 0) and y pointing up, and Drawing turns the units into pixels. Drawn makes the
 * canvas at the asked size, runs one function on it and hands back the picture. The functions at
 * the end choose which drawings go into a list, and the order there is what callers count by.
 * Shapes cover those painted before them, so the order of the calls is part of each drawing.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "games/party/sample/Content.h"

namespace samples::party {
namespace {

using namespace content;
using engine::Color;
using engine::Vec2;

constexpr float kUnits = 200;  ///< A drawing is laid out in a square this many units across, its middle at (0, 0).
/// The picture spans this much more than the square, so that an outline drawn on its edge, or a little past it, stands
/// whole rather than cut flat.
constexpr float kMargin = 1.1f;
// Angles are written in degrees here, while std::cos and std::sin take radians.
constexpr float kDegree = std::numbers::pi_v<float> / 180;

/// Paints a square picture in the units of a drawing, at the size it is made: shapes painted at their size keep crisp
/// outlines however large the picture is shown, where an emoji's small glyph enlarged shows soft.
class Drawing {
public:
    // `u` is the pixels in one unit. At size 440 it is 440 / (200 * 1.1) = 2, so the square's
    // edge, 100 units out, falls 200 pixels from the middle and 20 pixels of margin are left
    // beyond it.
    explicit Drawing(float size)
        : picture(static_cast<int>(size), static_cast<int>(size)), u(size / (kUnits * kMargin)) {}

    // Like the shape methods below, it scales lengths as well as places by `u` and returns the
    // drawing, so that calls chain; a chain paints from left to right.
    Drawing& Disc(Vec2 at, float radius, Color color) {
        picture.Disc(at * u, radius * u, color);
        return *this;
    }
    Drawing& Ellipse(Vec2 at, Vec2 size, Color color) {
        picture.Ellipse(at * u, size * u, color);
        return *this;
    }
    Drawing& Ring(Vec2 at, float radius, Color color, float thickness) {
        picture.Ring(at * u, radius * u, color, thickness * u);
        return *this;
    }
    // The size is the full width and height, not half of it: a box 180 high at the middle reaches
    // 90 up and 90 down. A corner of 0 leaves the box square.
    Drawing& Box(Vec2 at, Vec2 size, Color color, float corner = 0) {
        picture.Box(at * u, size * u, color, corner * u);
        return *this;
    }
    Drawing& Polygon(const std::vector<Vec2>& corners, Color color) {
        picture.Polygon(Scaled(corners), color);
        return *this;
    }
    Drawing& Line(const std::vector<Vec2>& points, Color color, float thickness) {
        picture.Line(Scaled(points), color, thickness * u);
        return *this;
    }
    Drawing& Star(Vec2 at, float radius, Color color) {
        picture.Star(at * u, radius * u, color);
        return *this;
    }

    Picture picture;

private:
    // Takes the points by value and scales that copy, so a caller's list stays in units and can be
    // drawn again, as Bolt and Moon's kind of stored lists need.
    std::vector<Vec2> Scaled(std::vector<Vec2> points) const {
        for (Vec2& point : points) point *= u;
        return points;
    }

    float u;
};

/// The points of an arc round `centre`, anticlockwise from `from` to `to` degrees.
std::vector<Vec2> Arc(Vec2 centre, Vec2 radii, float from, float to, int steps = 24) {
    std::vector<Vec2> points;
    // Both ends are included, so 24 steps give 25 points. `steps` must be at least 1, since it
    // divides. With `from` larger than `to` the points run clockwise, which Moon uses for its
    // inner edge.
    for (int step = 0; step <= steps; ++step) {
        const float angle = (from + (to - from) * static_cast<float>(step) / static_cast<float>(steps)) * kDegree;
        points.push_back(centre + Vec2{radii.x * std::cos(angle), radii.y * std::sin(angle)});
    }
    return points;
}

/// A wedge of a disc, from its middle out, anticlockwise from `from` to `to` degrees.
std::vector<Vec2> Wedge(Vec2 centre, float radius, float from, float to) {
    // Twelve steps make a wedge of 60 degrees turn 5 degrees a step. The centre goes in front of
    // the arc's points, so the outline starts at the tip.
    std::vector<Vec2> points = Arc(centre, {radius, radius}, from, to, 12);
    points.insert(points.begin(), centre);
    return points;
}

// The last argument of Lerp is how far to go from the first colour to the second: this is the ink
// moved a fifth of the way to black.
const Color kDeepInk = Lerp(kInk, Color{0, 0, 0, 1}, 0.2f);
const Color kWood = Lerp(kBrown, kOrange, 0.25f);
const Color kSkin = Color::Hex(0xF2C29B);

void Stopwatch(Drawing& d) {
    // The button and its stem come before the case: the stem reaches down to 60 and the case up to
    // 70, so the case hides the join.
    d.Box({0, 82}, {34, 22}, kDeepInk, 6).Box({0, 68}, {16, 16}, kDeepInk);
    d.Disc({0, -10}, 80, kDeepInk).Disc({0, -10}, 66, kWhite);
    // Twelve marks, 30 degrees apart. Those at 0, 90, 180 and 270 degrees, where `tick` divides by
    // 3, are thicker.
    for (int tick = 0; tick < 12; ++tick) {
        const float angle = static_cast<float>(tick) * 30 * kDegree;
        const Vec2 way{std::cos(angle), std::sin(angle)};
        d.Line({Vec2{0, -10} + way * 52, Vec2{0, -10} + way * 60}, kInk, tick % 3 == 0 ? 7 : 4);
    }
    // The shaded part lies between the two hands: one points straight up, at 90 degrees, and the
    // other goes 28 across and 16 up, at about 30. Moving a hand means changing the angles here.
    d.Polygon(Wedge({0, -10}, 56, 30, 90), Lerp(kRed, kWhite, 0.55f));
    d.Line({{0, -10}, {0, 40}}, kInk, 8).Line({{0, -10}, {28, 6}}, kRed, 8).Disc({0, -10}, 8, kInk);
}

void Gem(Drawing& d) {
    const Color light = Lerp(kTeal, kWhite, 0.45f), deep = Lerp(kTeal, kInk, 0.35f);
    // The darker shape is the larger, so what the next one leaves uncovered becomes the outline.
    d.Polygon({{-80, 30}, {-45, 70}, {45, 70}, {80, 30}, {0, -80}}, deep);
    d.Polygon({{-68, 30}, {-40, 60}, {40, 60}, {68, 30}, {0, -64}}, kTeal);
    d.Polygon({{-40, 60}, {40, 60}, {22, 30}, {-22, 30}}, light);
    d.Polygon({{-22, 30}, {22, 30}, {0, -64}}, light);
    // The left facet gets a middle tone and the right one keeps the plain teal from beneath, which
    // makes three shades across the stone.
    d.Polygon({{-68, 30}, {-22, 30}, {0, -64}}, Lerp(kTeal, kWhite, 0.2f));
    d.Star({-46, 52}, 12, kWhite);
}

void Door(Drawing& d) {
    d.Box({0, -4}, {130, 180}, kDeepInk, 10).Box({0, -8}, {110, 166}, kWood, 6);
    d.Box({0, 34}, {80, 62}, Lerp(kWood, kWhite, 0.2f), 6).Box({0, -50}, {80, 62}, Lerp(kWood, kWhite, 0.2f), 6);
    d.Disc({36, -10}, 10, kYellow).Disc({36, -10}, 5, Lerp(kOrange, kInk, 0.3f));
    d.Box({0, -92}, {170, 12}, kGrey, 6);
}

void Fishing(Drawing& d) {
    d.Line({{-86, -86}, {60, 76}}, kWood, 10).Disc({-62, -60}, 14, kDeepInk);
    // The line starts at the rod's tip, (60, 76), and the hook where the line ends, (66, -6);
    // these points have to move together.
    d.Line({{60, 76}, {66, -6}}, kInk, 3).Line({{66, -6}, {66, -22}, {56, -30}}, kGrey, 5);
    const Color fish = kOrange;
    // The tail's point at x = 8 lies just inside the body, which begins at 44 - 39 = 5, so the
    // body painted next covers the join.
    d.Polygon({{8, -62}, {-14, -44}, {-14, -80}}, Lerp(fish, kRed, 0.3f));
    d.Ellipse({44, -62}, {78, 44}, fish).Disc({66, -56}, 6, kWhite).Disc({67, -56}, 3, kInk);
    d.Line({{30, -48}, {30, -76}}, Lerp(fish, kRed, 0.3f), 5);
}

void RaceCar(Drawing& d) {
    d.Box({-72, 20}, {24, 46}, kDeepInk, 4).Box({-80, 40}, {44, 14}, kRed, 5);
    d.Polygon({{-90, -20}, {-90, 16}, {-30, 24}, {20, 44}, {60, 20}, {94, 4}, {94, -20}}, kRed);
    d.Polygon({{-20, 22}, {16, 40}, {44, 20}}, Lerp(kSky, kWhite, 0.4f));
    d.Box({0, -4}, {150, 10}, kWhite, 5);
    // The wheels come last, so that they stand over the body's lower edge at -20.
    for (const float x : {-56.f, 60.f}) d.Disc({x, -24}, 28, kDeepInk).Disc({x, -24}, 12, kGrey);
}

void Swimmer(Drawing& d) {
    const Color water = Lerp(kBlue, kSky, 0.3f);
    d.Box({0, -58}, {196, 80}, water, 16);
    d.Line({{-90, -24}, {-60, -14}, {-30, -24}, {0, -14}, {30, -24}, {60, -14}, {90, -24}}, kWhite, 8);
    d.Line({{-20, -8}, {-52, 30}, {-30, 66}}, kSkin, 18);
    d.Disc({16, 6}, 30, kSkin).Box({16, 24}, {62, 20}, kRed, 10);
    d.Box({16, 6}, {54, 14}, kInk, 7).Disc({4, 6}, 8, kSky).Disc({28, 6}, 8, kSky);
    // The pairs are spelled out because the list's element type has to be deduced from them: a
    // bubble's middle and its radius.
    for (const auto& [at, r] : {std::pair{Vec2{64, 30}, 9.f}, std::pair{Vec2{78, 56}, 6.f}}) d.Ring(at, r, kWhite, 4);
}

void Pizza(Drawing& d) {
    d.Polygon({{-76, 60}, {76, 60}, {0, -86}}, Lerp(kYellow, kOrange, 0.35f));
    d.Polygon({{-64, 50}, {64, 50}, {0, -72}}, kYellow);
    d.Box({0, 64}, {170, 30}, Lerp(kOrange, kBrown, 0.4f), 15);
    // The lowest topping, at y = -48, gets a radius of 9 rather than 14, as the cheese is only
    // about 25 units wide there.
    for (const Vec2 at : {Vec2{-24, 28}, Vec2{26, 30}, Vec2{0, -16}, Vec2{8, -48}})
        d.Disc(at, at.y < -30 ? 9 : 14, kRed);
    d.Ellipse({-30, -2}, {14, 10}, kGreen).Ellipse({34, 2}, {14, 10}, kGreen);
}

void Canoe(Drawing& d) {
    d.Box({0, -70}, {196, 40}, Lerp(kBlue, kSky, 0.3f), 16);
    // The paddle is painted before the hull, so the lower part of its shaft passes behind the boat
    // while the blade shows beneath.
    d.Line({{-70, -44}, {70, 70}}, kDeepInk, 8).Ellipse({76, 76}, {28, 44}, kYellow);
    d.Ellipse({-76, -80}, {28, 44}, kYellow);
    // From 180 to 360 degrees is the lower half of the ellipse, which makes a hull flat along y =
    // -20 and 44 deep.
    d.Polygon(Arc({0, -20}, {96, 44}, 180, 360), Lerp(kRed, kOrange, 0.35f));
    d.Box({0, -22}, {192, 10}, Lerp(kRed, kInk, 0.3f), 5);
}

void Frog(Drawing& d) {
    const Color green = kGreen, deep = Lerp(kGreen, kInk, 0.35f);
    // The eyes are made in two passes round the body: the bumps first, so that the head covers
    // their feet, and the whites and pupils afterwards, so that they stay on top. `side` mirrors a
    // shape across the middle.
    for (const float side : {-1.f, 1.f}) d.Disc({side * 44, 44}, 32, deep).Disc({side * 44, 44}, 27, green);
    d.Ellipse({0, -16}, {184, 128}, deep).Ellipse({0, -16}, {172, 116}, green);
    for (const float side : {-1.f, 1.f}) {
        // The pupils sit at 40 where the whites sit at 44, so both look slightly inward.
        d.Disc({side * 44, 46}, 18, kWhite).Disc({side * 40, 46}, 9, kInk);
        d.Ellipse({side * 58, -12}, {28, 18}, Lerp(kPink, kWhite, 0.3f));
    }
    d.Line(Arc({0, 0}, {44, 36}, 200, 340, 16), kDeepInk, 7);
}

void Balloon(Drawing& d) {
    d.Line({{0, -38}, {-10, -60}, {8, -78}, {0, -96}}, kGrey, 4);
    // The knot's tip at -28 is hidden by the balloon, whose bottom is at 30 - 70 = -40.
    d.Polygon({{0, -28}, {-12, -44}, {12, -44}}, Lerp(kRed, kInk, 0.25f));
    d.Ellipse({0, 30}, {124, 140}, kRed).Ellipse({-26, 62}, {26, 42}, Lerp(kRed, kWhite, 0.6f));
}

void Shell(Drawing& d) {
    const Color shell = Lerp(kPink, kOrange, 0.35f), deep = Lerp(shell, kInk, 0.35f);
    // The darker fan is 8 units longer and 2 degrees wider on either side than the one over it,
    // which leaves a rim.
    d.Polygon(Wedge({0, -52}, 104, 14, 166), deep);
    d.Polygon(Wedge({0, -52}, 96, 16, 164), shell);
    for (int ridge = 1; ridge < 7; ++ridge) {
        // Six ridges part the fan's 148 degrees, from 16 to 164, into seven equal pieces; the
        // first stands at about 37 degrees. They stop at 88, short of the fan's edge at 96.
        const float angle = (16 + 148.f * static_cast<float>(ridge) / 7) * kDegree;
        d.Line({{0, -47}, Vec2{std::cos(angle), std::sin(angle)} * 88 + Vec2{0, -52}}, deep, 5);
    }
    d.Polygon({{-24, -65}, {24, -65}, {13, -47}, {-13, -47}}, deep);
}

void Runner(Drawing& d) {
    d.Line({{-70, -86}, {82, -86}}, Lerp(kGreen, kInk, 0.2f), 10);
    // Both legs start at the hip, (-4, 10), and both arms at the shoulder, (6, 50). The trunk is
    // painted between them, over the legs and under the arms.
    d.Line({{-4, 10}, {-30, -34}, {-64, -46}}, kDeepInk, 16).Line({{-4, 10}, {24, -30}, {14, -78}}, kDeepInk, 16);
    d.Line({{8, 60}, {-4, 10}}, kBlue, 26);
    d.Line({{6, 50}, {-34, 34}, {-50, 58}}, kSkin, 14).Line({{6, 50}, {40, 30}, {66, 46}}, kSkin, 14);
    d.Disc({14, 84}, 20, kSkin);
}

void Teacup(Drawing& d) {
    d.Ellipse({0, -70}, {190, 34}, Lerp(kPurple, kInk, 0.2f)).Ellipse({0, -66}, {170, 24}, kPurple);
    // The handle is a whole ring; the cup painted next hides its inner part.
    d.Ring({76, 10}, 24, Lerp(kPink, kInk, 0.3f), 12);
    d.Polygon(Arc({0, 40}, {86, 110}, 180, 360), kPink);
    d.Ellipse({0, 40}, {172, 36}, Lerp(kPink, kInk, 0.3f)).Ellipse({0, 42}, {156, 24}, Lerp(kBrown, kOrange, 0.2f));
    for (const Vec2 at : {Vec2{-44, 6}, Vec2{0, -26}, Vec2{44, 6}}) d.Disc(at, 10, kWhite);
}

void Cupcake(Drawing& d) {
    const Color paper = Lerp(kBlue, kWhite, 0.35f);
    d.Polygon({{-66, -10}, {66, -10}, {46, -90}, {-46, -90}}, paper);
    // Five stripes, 24 units apart at the top and 17 at the foot, so they lean inward with the
    // sides of the paper.
    for (int stripe = -2; stripe <= 2; ++stripe)
        d.Line({{static_cast<float>(stripe) * 24, -14}, {static_cast<float>(stripe) * 17, -86}},
               Lerp(kBlue, kInk, 0.2f), 6);
    const Color icing = Lerp(kPink, kWhite, 0.35f);
    d.Ellipse({0, 0}, {156, 50}, icing).Ellipse({0, 30}, {124, 50}, icing).Ellipse({0, 56}, {80, 40}, icing);
    for (const Vec2 at : {Vec2{-40, 10}, Vec2{30, 26}, Vec2{-8, 40}, Vec2{44, 2}})
        d.Box(at, {12, 5}, at.x < 0 ? kYellow : kTeal, 2);
    d.Line({{0, 84}, {14, 100}}, kBrown, 4).Disc({0, 82}, 16, kRed);
}

void Bolt(Drawing& d, Color fill, Color rim) {
    const std::vector<Vec2> bolt{{20, 96}, {-56, -6}, {-6, -6}, {-28, -96}, {58, 18}, {6, 18}, {40, 96}};
    std::vector<Vec2> outline = bolt;
    // The first corner is added again at the end so that the rim's line closes. The fill then
    // covers the inner half of the line, leaving about 6 of its 12 units showing.
    outline.push_back(bolt.front());
    d.Line(outline, rim, 12).Polygon(bolt, fill);
}

void Lightning(Drawing& d) { Bolt(d, kYellow, Lerp(kOrange, kRed, 0.3f)); }

/// Rush's bolt stands on the modes' yellow card: orange, so that it is not the card's own colour.
void RushBolt(Drawing& d) { Bolt(d, Lerp(kOrange, kRed, 0.1f), Lerp(kRed, kInk, 0.3f)); }

void Moon(Drawing& d) {
    // The outer edge goes from the top through the left, x = -90, to the bottom.
    std::vector<Vec2> crescent = Arc({-6, 0}, {84, 84}, 90, 270);
    // The inner edge goes back up from the bottom to the top, bulging left to x = -36, so the
    // crescent is 54 units thick at its middle. Both arcs share their centre and height, which
    // makes the horns meet.
    const std::vector<Vec2> inner = Arc({-6, 0}, {30, 84}, 270, 90);
    crescent.insert(crescent.end(), inner.begin(), inner.end());
    d.Polygon(crescent, Lerp(kYellow, kOrange, 0.2f));
    d.Star({58, 52}, 18, kYellow).Star({66, -40}, 12, kYellow);
}

void BeachBall(Drawing& d) {
    d.Disc({0, 0}, 90, kDeepInk);
    const std::array<Color, 6> colours{kRed, kWhite, kBlue, kWhite, kYellow, kWhite};
    // Six wedges of 60 degrees fill the circle, beginning at the top and going anticlockwise. They
    // reach 82 of the dark disc's 90, which leaves its edge as an outline.
    for (std::size_t wedge = 0; wedge < colours.size(); ++wedge) {
        const float from = 90 + static_cast<float>(wedge) * 60;
        d.Polygon(Wedge({0, 0}, 82, from, from + 60), colours.at(wedge));
    }
    d.Disc({0, 0}, 16, kWhite).Ellipse({-36, 42}, {26, 16}, Color{1, 1, 1, 0.6f});
}

void Die(Drawing& d) {
    d.Box({7, -3}, {186, 186}, Lerp(kGrey, kInk, 0.3f), 34).Box({0, 4}, {186, 186}, kWhite, 34);
    // The pips are placed round the face's middle, (0, 4), so they stand at 56 above and -48
    // below. The comparison is exact and picks out the red pip, so that point must be written
    // alike in both places.
    for (const Vec2 at : {Vec2{-52, 56}, Vec2{52, 56}, Vec2{0, 4}, Vec2{-52, -48}, Vec2{52, -48}})
        d.Disc(at, 20, at == Vec2{0, 4} ? kRed : kInk);
}

void Squares(Drawing& d) {
    // The face is 8 units smaller than its dark base and raised by 4, so the base shows 8 below
    // and nothing above, like the side of a raised tile.
    d.Box({-46, 20}, {100, 100}, Lerp(kBlue, kInk, 0.3f), 20).Box({-46, 24}, {92, 92}, kBlue, 18);
    d.Box({-46, 24}, {48, 14}, kWhite, 7).Box({-46, 24}, {14, 48}, kWhite, 7);
    d.Box({50, -34}, {100, 100}, Lerp(kRed, kInk, 0.3f), 20).Box({50, -30}, {92, 92}, kRed, 18);
    d.Box({50, -30}, {48, 14}, kWhite, 7);
}

void Gift(Drawing& d) {
    const Color ribbon = kYellow;
    for (const float side : {-1.f, 1.f}) {
        d.Ellipse({side * 30, 66}, {64, 40}, Lerp(ribbon, kOrange, 0.4f));
        d.Ellipse({side * 30, 66}, {36, 18}, Lerp(ribbon, kWhite, 0.3f));
    }
    d.Box({0, -30}, {150, 116}, kRed, 8).Box({0, 38}, {176, 40}, Lerp(kRed, kWhite, 0.15f), 8);
    // The ribbon and the bow's knot come after the box and the lid, since the ribbon runs over
    // both.
    d.Box({0, -12}, {30, 156}, ribbon).Disc({0, 60}, 14, Lerp(ribbon, kOrange, 0.4f));
}

void BigGem(Drawing& d) {
    // Starts from the minigame's gem, so a change to that one shows here as well.
    Gem(d);
    d.Star({74, 76}, 16, kYellow).Star({-80, -60}, 12, kYellow);
}

void Wheel(Drawing& d) {
    const Vec2 hub{0, 16};
    d.Line({{-60, -92}, hub, {60, -92}}, kGrey, 12).Box({0, -92}, {150, 12}, kGrey, 6);
    d.Ring(hub, 72, kPurple, 10);
    constexpr int kCabins = 8;
    const std::array<Color, 4> cabins{kRed, kYellow, kTeal, kOrange};
    for (int spoke = 0; spoke < kCabins; ++spoke) {
        // Eight cabins stand 45 degrees apart. With four colours taken in turn, cabins that face
        // each other across the hub are alike.
        const float angle = static_cast<float>(spoke) * (360.f / kCabins) * kDegree;
        const Vec2 rim = hub + Vec2{std::cos(angle), std::sin(angle)} * 72;
        d.Line({hub, rim}, Lerp(kPurple, kWhite, 0.3f), 5);
        // The cabin is not turned with its spoke: it hangs upright, its middle 10 units below the
        // point on the rim.
        d.Box(rim + Vec2{0, -10}, {28, 24}, cabins.at(static_cast<std::size_t>(spoke) % cabins.size()), 8);
    }
    d.Disc(hub, 14, kDeepInk);
}

void AlarmClock(Drawing& d) {
    // The other places are given as offsets from `face`, so moving this point moves the whole
    // clock.
    const Vec2 face{0, -8};
    const Color deepRed = Lerp(kRed, kInk, 0.3f), shine = Lerp(kRed, kWhite, 0.35f);
    // The legs and bells are painted before the case, which covers their inner ends.
    for (const float side : {-1.f, 1.f}) {
        d.Line({face + Vec2{side * 40, -58}, face + Vec2{side * 58, -84}}, kGrey, 12);
        d.Disc(face + Vec2{side * 54, 70}, 32, deepRed).Disc(face + Vec2{side * 54, 73}, 27, kRed);
        d.Ellipse(face + Vec2{side * 54 - 8, 84}, {18, 9}, shine);
    }
    d.Box(face + Vec2{0, 82}, {14, 26}, kGrey, 4).Box(face + Vec2{0, 94}, {40, 10}, kGrey, 5);
    d.Disc(face, 76, deepRed).Disc(face + Vec2{0, 2}, 72, kRed).Disc(face, 58, kWhite);
    for (int tick = 0; tick < 12; ++tick) {
        const float angle = static_cast<float>(tick) * 30 * kDegree;
        const Vec2 way{std::cos(angle), std::sin(angle)};
        d.Line({face + way * 44, face + way * 52}, Lerp(kBrown, kWhite, 0.3f), tick % 3 == 0 ? 7 : 5);
    }
    // The thicker hand is the shorter, about 33 units against 40, so the clock reads about ten
    // past ten.
    d.Line({face, face + Vec2{-30, 14}}, kDeepInk, 9).Line({face, face + Vec2{34, 22}}, kDeepInk, 7);
    d.Disc(face, 9, kDeepInk);
}

void Gamepad(Drawing& d) {
    const Color body = Lerp(kGrey, kInk, 0.45f), rim = Lerp(body, kInk, 0.5f), pad = Lerp(kGrey, kWhite, 0.6f);
    for (const float side : {-1.f, 1.f}) d.Disc({side * 58, -26}, 38, rim).Disc({side * 58, -22}, 34, body);
    d.Box({0, 2}, {178, 96}, rim, 44).Box({0, 6}, {170, 88}, body, 40);
    d.Box({-50, 8}, {46, 15}, pad, 4).Box({-50, 8}, {15, 46}, pad, 4);
    // The four buttons make a diamond 18 units round (50, 8), mirroring the cross pad at (-50, 8).
    const std::array<std::pair<Vec2, Color>, 4> buttons{std::pair{Vec2{50, 26}, kYellow}, std::pair{Vec2{68, 8}, kRed},
                                                        std::pair{Vec2{50, -10}, kGreen},
                                                        std::pair{Vec2{32, 8}, kBlue}};
    for (const auto& [at, colour] : buttons) d.Disc(at, 10, colour);
    d.Box({-12, 30}, {16, 7}, pad, 3).Box({12, 30}, {16, 7}, pad, 3);
}

void House(Drawing& d) {
    const Color wall = Lerp(kCream, kWhite, 0.3f), roof = Lerp(kOrange, kRed, 0.3f),
                tree = Lerp(kGreen, kYellow, 0.45f);
    const Color lawn = Lerp(kGreen, kYellow, 0.35f), glass = Lerp(kBlue, kWhite, 0.6f),
                door = Lerp(kBrown, kOrange, 0.2f);
    d.Ellipse({-52, 10}, {30, 50}, tree).Box({-52, -46}, {8, 30}, kBrown);
    d.Ellipse({0, -64}, {92, 14}, lawn);
    d.Box({6, -22}, {112, 74}, wall, 4);
    // The roof is one band: its outline climbs over the ridge at 72 and returns beneath it at 60.
    // The gable painted next uses the same inner points, so no gap is left between them.
    d.Polygon({{-62, 14}, {6, 72}, {74, 14}, {62, 14}, {6, 60}, {-50, 14}}, roof);
    d.Polygon({{-50, 14}, {6, 60}, {62, 14}}, wall);
    d.Box({6, -34}, {26, 48}, door, 12).Disc({14, -34}, 3, kYellow);
    for (const float side : {-1.f, 1.f}) {
        // The windows stand 34 units either side of x = 6, the middle of the house. The glass
        // leaves 2 units of frame, and the two bars in the wall's colour part it into four panes.
        d.Box({6 + side * 34, -16}, {26, 24}, Lerp(kGrey, kInk, 0.3f), 3).Box({6 + side * 34, -16}, {22, 20}, glass, 2);
        d.Box({6 + side * 34, -16}, {22, 3}, wall).Box({6 + side * 34, -16}, {3, 20}, wall);
        d.Ellipse({6 + side * 36, -56}, {20, 9}, Lerp(kGreen, kInk, 0.2f));
    }
    d.Box({6, -62}, {30, 8}, kGrey, 2);
}

/// A die `side` units across at `at`, showing `pips`, its shadow below to the right.
void DieAt(Drawing& d, Vec2 at, float side, int pips) {
    // The measures follow the side, so dice of different sizes look alike. For a side of 100 the
    // pips have a radius of 10 and stand 27 from the middle, reaching 37 of the 50 units to the
    // edge.
    const float corner = side * 0.18f, pip = side * 0.1f, apart = side * 0.27f;
    d.Box(at + Vec2{side * 0.04f, -side * 0.05f}, {side, side}, Lerp(kGrey, kInk, 0.3f), corner);
    d.Box(at, {side, side}, kWhite, corner);
    // The pips of the faces one to six, in units of `apart` from the middle.
    static const std::array<std::vector<Vec2>, 6> kFaces{{{{0, 0}},
                                                          {{-1, 1}, {1, -1}},
                                                          {{-1, 1}, {0, 0}, {1, -1}},
                                                          {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}},
                                                          {{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}},
                                                          {{-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}}}};
    // The clamp keeps the index from 0 to 5, as `at` throws beyond the array: 0 pips would show
    // the face of one, and 9 the face of six.
    for (const Vec2 spot : kFaces.at(static_cast<std::size_t>(std::clamp(pips, 1, 6) - 1)))
        d.Disc(at + spot * apart, pip, pips == 1 ? kRed : kInk);
}

/// The double die: two dice, the second over the first.
void DoubleDice(Drawing& d) {
    DieAt(d, {-48, 46}, 100, 5);
    DieAt(d, {50, -46}, 100, 2);
}

/// The triple die: three dice in a heap.
void TripleDice(Drawing& d) {
    DieAt(d, {-46, -42}, 92, 3);
    DieAt(d, {50, -42}, 92, 6);
    // The top die comes last, as its foot at y = 0 overlaps the lower two, which reach up to 4.
    DieAt(d, {2, 46}, 92, 4);
}

/// The teleport: a swirl, turning in from a ring.
void Swirl(Drawing& d) {
    const Color deep = Lerp(kPurple, kInk, 0.3f), light = Lerp(kPurple, kWhite, 0.55f);
    d.Disc({0, 0}, 92, deep).Disc({0, 0}, 84, kPurple);
    std::vector<Vec2> spiral;
    constexpr int kSteps = 90;
    constexpr float kTurns = 2.6f;
    for (int step = 0; step <= kSteps; ++step) {
        // `along` goes from 0 to 1 over 91 points, while the angle makes 2.6 turns, 936 degrees,
        // and the radius grows from 8 to 72. Halfway, the point is 40 units out.
        const float along = static_cast<float>(step) / kSteps;
        const float angle = along * kTurns * 360 * kDegree;
        spiral.push_back(Vec2{std::cos(angle), std::sin(angle)} * (8 + 64 * along));
    }
    d.Line(spiral, light, 14);
    // The white disc's radius of 12 covers the start of the spiral, 8 units from the middle.
    d.Disc({0, 0}, 12, kWhite);
    d.Star({62, 66}, 14, kYellow).Star({-70, -58}, 10, kYellow);
}

/// All in: a sack of gems, tied at its neck.
void GemSack(Drawing& d) {
    const Color sack = Lerp(kOrange, kBrown, 0.45f), deep = Lerp(sack, kInk, 0.35f), light = Lerp(sack, kWhite, 0.3f);
    d.Polygon({{-34, 52}, {-58, 86}, {-18, 72}, {0, 90}, {18, 72}, {58, 86}, {34, 52}}, deep);
    d.Polygon({{-28, 54}, {-46, 78}, {-16, 66}, {0, 80}, {16, 66}, {46, 78}, {28, 54}}, light);
    d.Ellipse({0, -24}, {182, 170}, deep).Ellipse({0, -22}, {170, 158}, sack);
    d.Ellipse({-40, 10}, {34, 52}, light);
    // The tie lies from 40 to 60, over the place where the neck's foot meets the sack.
    d.Box({0, 50}, {84, 20}, Lerp(kRed, kInk, 0.2f), 10);
    const Color gem = kTeal, gemLight = Lerp(kTeal, kWhite, 0.45f);
    d.Polygon({{-40, -10}, {-22, 12}, {22, 12}, {40, -10}, {0, -64}}, Lerp(kTeal, kInk, 0.35f));
    d.Polygon({{-32, -10}, {-18, 6}, {18, 6}, {32, -10}, {0, -54}}, gem);
    d.Polygon({{-18, 6}, {18, 6}, {8, -10}, {-8, -10}}, gemLight).Polygon({{-8, -10}, {8, -10}, {0, -54}}, gemLight);
}

/// The thief: a horseshoe magnet, its tips down, pulling.
void Magnet(Drawing& d) {
    const Color red = kRed, deep = Lerp(kRed, kInk, 0.3f), tip = Lerp(kGrey, kWhite, 0.45f);
    // `kBend` is the radius of the bend along the middle of the bar, and `kArm` is half the bar's
    // thickness. The outline adds 4 units on either side, so the magnet reaches 56 + 30 + 4 = 90
    // across.
    constexpr float kBend = 56, kArm = 30;
    const Vec2 middle{0, 6};
    // The dark outline of the bend and both arms is laid down before any red, so that no dark edge
    // crosses the joins between them.
    d.Line(Arc(middle, {kBend, kBend}, 0, 180, 32), deep, 2 * kArm + 8);
    for (const float side : {-1.f, 1.f}) d.Box({side * kBend, -26}, {2 * kArm + 8, 70}, deep);
    d.Line(Arc(middle, {kBend, kBend}, 0, 180, 32), red, 2 * kArm);
    for (const float side : {-1.f, 1.f}) {
        d.Box({side * kBend, -26}, {2 * kArm, 66}, red);
        d.Box({side * kBend, -74}, {2 * kArm + 8, 34}, deep).Box({side * kBend, -72}, {2 * kArm, 30}, tip);
    }
    d.Line(Arc(middle, {kBend + 18, kBend + 18}, 110, 150, 8), Lerp(kRed, kWhite, 0.5f), 8);
}

// Takes the drawing as a plain function pointer, so a list of drawings is just a list of names.
// The canvas lives for this call, and the caller receives its own picture.
Picture Drawn(float size, void (*draw)(Drawing&)) {
    Drawing drawing(size);
    draw(drawing);
    return drawing.picture;
}

}  // namespace

// A minigame's drawing stands at its id less 1: RaceCar, at index 4, belongs to id 5. The array's
// length is fixed, so with fewer names than 17 the rest would be null pointers, which Drawn would
// then call.
std::vector<Picture> MinigamePictures(float size) {
    // By minigame id, from 1.
    constexpr std::array<void (*)(Drawing&), 17> kDrawings{Stopwatch, Gem,     Door,      Fishing, RaceCar,  Swimmer,
                                                           Pizza,     Canoe,   Frog,      Balloon, Shell,    Runner,
                                                           Teacup,    Cupcake, Lightning, Moon,    BeachBall};
    std::vector<Picture> pictures;
    for (const auto draw : kDrawings) pictures.push_back(Drawn(size, draw));
    return pictures;
}

std::vector<Picture> BoardHelpPictures(float size) {
    std::vector<Picture> pictures;
    // The order is that of the help's pages, so inserting a drawing moves the ones after it.
    for (const auto draw : {Die, Squares, Gift, BigGem, Wheel}) pictures.push_back(Drawn(size, draw));
    return pictures;
}

Picture DiePicture(float size) { return Drawn(size, Die); }

std::vector<Picture> ModePictures(float size) {
    std::vector<Picture> pictures;
    for (const auto draw : {Die, Gamepad, RushBolt}) pictures.push_back(Drawn(size, draw));
    return pictures;
}

Picture HousePicture(float size) { return Drawn(size, House); }

std::vector<Picture> ItemPictures(float size) {
    std::vector<Picture> pictures;
    // The place in the list, counted from 1, is the item's number.
    for (const auto draw : {DoubleDice, TripleDice, Swirl, GemSack, Magnet}) pictures.push_back(Drawn(size, draw));
    return pictures;
}

Picture AlarmClockPicture(float size) { return Drawn(size, AlarmClock); }

}  // namespace samples::party
