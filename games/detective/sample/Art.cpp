#include "games/detective/sample/Art.h"

#include <algorithm>
#include <stdexcept>

#include "tools/content/Picture.h"
#include "tools/content/Sketch.h"
#include "tools/content/Sound.h"

namespace content::detective {
namespace {

using engine::Vec2;

constexpr float kPointerRim = 5;  ///< Pixels of the dark rim round the hand, of its 128.

/// The yellow rays that turn behind what the child is to look at: painted as large as home shows them on a tablet
/// held upright, where a small picture spread over a thousand pixels showed them soft.
Picture Rays() {
    constexpr int kPixels = 1280;
    Picture rays(kPixels, kPixels);
    const auto tip = [](float degrees) {
        const float radians = degrees * engine::Math::kDegToRad;
        return Vec2{std::cos(radians), std::sin(radians)} * (kPixels / 2.0f - 2);
    };
    for (float degrees = 0; degrees < 360; degrees += 30)
        rays.Polygon({{}, tip(degrees), tip(degrees + 14)}, kYellow.WithAlpha(0.55f));
    return rays;
}

Picture TownMap() {
    Picture map = Backdrop(engine::Color::Hex(0xCDEBB0), engine::Color::Hex(0xA9DB94), kMapWidth, kMapHeight);
    map.Line({{-660, -210}, {-300, -170}, {-60, -150}, {150, -330}, {230, -500}, {420, -1000}, {300, -1600}}, kSky, 70);
    map.Line({{-660, -40}, {-336, -16}, {-120, -31}, {0, 0}, {93, 118}, {660, 200}}, kCream, 30);
    map.Line({{180, -1600}, {60, -700}, {-210, -17}, {-160, 158}, {-300, 500}, {-80, 1000}, {-200, 1600}}, kCream, 30);
    map.Line({{0, 0}, {320, -220}, {660, -180}}, kCream, 30).Line({{-80, 1000}, {300, 1150}, {660, 1100}}, kCream, 30);
    const std::pair<std::string_view, Vec2> sights[] = {
        {"🎪", {-400, 70}},    {"🚲", {-240, -90}},  {"🏰", {180, 220}},   {"🌳", {-270, 200}},  {"🌳", {-60, 230}},
        {"🌲", {420, -130}},   {"🏠", {300, 40}},    {"🏡", {480, 90}},    {"⛵", {-480, -190}}, {"🌳", {-520, 240}},
        {"🌳", {360, 425}},    {"🌲", {-420, 425}},  {"🌻", {-460, -425}}, {"🌲", {500, -425}},  {"🏡", {220, 760}},
        {"🌳", {-430, 820}},   {"🌲", {480, 1320}},  {"🏠", {-360, 1280}}, {"🌻", {120, 1450}},  {"🌳", {-140, -760}},
        {"🌲", {-300, -1200}}, {"🏠", {160, -1050}}, {"🌻", {-60, -1420}}, {"⛵", {560, -1420}}};
    for (const auto& [emoji, at] : sights) map.Emoji(emoji, at, 100);
    return map;
}

Picture Heroine() {
    Picture figure(320, 400);
    figure.Ellipse({0, -200}, {300, 320}, kTeal).Ellipse({0, 20}, {250, 270}, kInk);
    figure.Disc({0, 25}, 98, engine::Color::Hex(0xD9A273));
    for (const float side : {-1.f, 1.f}) {
        figure.Disc({side * 38, 40}, 18, kWhite)
            .Disc({side * 36, 38}, 10, kInk)
            .Disc({side * 62, -2}, 14, kPink.WithAlpha(0.6f));
    }
    figure.Ellipse({0, 135}, {190, 120}, kPurple).Ellipse({0, 100}, {290, 50}, kPurple).Star({0, 145}, 24, kYellow);
    return figure.Ellipse({0, -25}, {44, 11}, kLips).Emoji("🔎", {95, -125}, 120);
}

constexpr int kLensSide = 160;   ///< Pixels of the lens's picture,
constexpr float kLensRing = 70;  ///< and the radius of its ring.

Picture Lens() {
    return Picture(kLensSide, kLensSide).Ring({}, kLensRing, kInk.WithAlpha(0.6f), 12).Ring({}, kLensRing, kWhite, 7);
}

/// The game lays the magnifying glass's middle on the lens's: its glass is drawn round the picture's middle, its rim on
/// the lens's ring, and clear, so that resting there it makes one ring with the lens and the place shows through it.
/// The handle reaches to the lower right corner.
Picture Magnifier() {
    constexpr int kSide = 260;
    const float pixelsPerUnit = kSide / kMagnifierSize;
    const float rim = kLensRing / kLensSide * kLensSize * pixelsPerUnit;
    const Vec2 down{0.71f, -0.71f};
    Picture glass(kSide, kSide);
    glass.Line({down * (rim + 8), down * (kSide * 0.45f)}, kInk, 30)
        .Line({down * (rim + 12), down * (kSide * 0.43f)}, kBrown, 18);
    glass.Ring({}, rim, kInk, 18).Ring({}, rim, kGrey, 10);
    const auto glint = [rim](float degrees) {
        const float radians = degrees * engine::Math::kDegToRad;
        return Vec2{std::cos(radians), std::sin(radians)} * (rim - 14);
    };
    return glass.Line({glint(105), glint(125), glint(145), glint(165)}, kWhite.WithAlpha(0.8f), 8);
}

/// The cup of a solved mystery, drawn at the size the reward shows it rather than as the emoji font's smaller glyph
/// enlarged: a golden cup with two handles and a star on it, on a stem and a brown stand. `pixels` across, the middle
/// at (0, 0).
Picture TrophyPicture(int pixels) {
    const float u = static_cast<float>(pixels) / 256;  // laid out 256 across
    const auto at = [u](float x, float y) { return Vec2{x * u, y * u}; };
    constexpr engine::Color kGold = kYellow, kDeepGold = kOrange;
    Picture cup(pixels, pixels);
    // The handles first, so that the cup covers their inner halves.
    for (const float side : {-1.f, 1.f}) cup.Ring(at(side * 78, 62), 30 * u, kDeepGold, 14 * u);
    // The bowl, wide at its lip and rounded to the stem, a deeper gold under a lighter one so that its edge shows.
    const auto bowl = [&at](float inset) {
        return std::vector<Vec2>{at(-92 + inset, 112 - inset / 2),
                                 at(92 - inset, 112 - inset / 2),
                                 at(86 - inset, 64),
                                 at(70 - inset, 30 + inset / 2),
                                 at(42 - inset / 2, 4 + inset),
                                 at(14, -8 + inset),
                                 at(-14, -8 + inset),
                                 at(-42 + inset / 2, 4 + inset),
                                 at(-70 + inset, 30 + inset / 2),
                                 at(-86 + inset, 64)};
    };
    constexpr float kEdge = 9;
    cup.Polygon(bowl(0), kDeepGold).Polygon(bowl(kEdge), kGold);
    cup.Box(at(0, -30), at(26, 50), kDeepGold).Ellipse(at(0, -54), at(64, 18), kGold);
    cup.Box(at(0, -90), at(120, 52), kBrown, 8 * u).Box(at(0, -90), at(64, 16), kYellow, 4 * u);
    return cup.Star(at(0, 60), 30 * u, kWhite).Line({at(-62, 92), at(-56, 48)}, kWhite.WithAlpha(0.6f), 10 * u);
}

// The authored cases' own pictures, drawn at the size home's middle page and the reward show them rather than as the
// emoji font's smaller glyphs enlarged. Each is laid out 512 across, the middle at (0, 0), and drawn `pixels` across.

/// The lines round a shape's edge, closed.
std::vector<Vec2> Closed(std::vector<Vec2> corners) {
    corners.push_back(corners.front());
    return corners;
}

/// A golden crown of three points, each with a ball on it, over a band set with a green jewel between two red ones.
Picture CrownPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kRim = engine::Color::Hex(0xE08A1E);
    const std::vector body{at(-186, -100), at(186, -100), at(206, 120), at(100, 10),
                           at(0, 160),     at(-100, 10),  at(-206, 120)};
    Picture crown(pixels, pixels);
    for (const Vec2 tip : {body[2], body[4], body[6]})
        crown.Disc(tip + at(0, 26), at(34), kRim).Disc(tip + at(0, 26), at(24), kYellow);
    crown.Polygon(body, kYellow).Line(Closed(body), kRim, at(16));
    crown.Box(at(0, -104), at(420, 96), kRim, at(24)).Box(at(0, -104), at(392, 68), kYellow, at(16));
    crown.Disc(at(-124, -104), at(24), kRed).Disc(at(124, -104), at(24), kRed).Disc(at(0, -104), at(32), kTeal);
    crown.Disc(at(0, 40), at(22), kTeal).Disc(at(-120, -24), at(16), kRed).Disc(at(120, -24), at(16), kRed);
    return crown.Line({at(-150, -40), at(-168, 70)}, kWhite.WithAlpha(0.6f), at(14));
}

/// A brown puppy's face with long dark ears, a patch round one eye, a cream muzzle, a black nose, its tongue out and a
/// red collar with a golden tag.
Picture PuppyPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kCoat = engine::Color::Hex(0xD9A066), kPatch = engine::Color::Hex(0xB97E45),
                            kEar = engine::Color::Hex(0x7A4E2D);
    Picture puppy(pixels, pixels);
    puppy.Box(at(0, -176), at(250, 44), kRed, at(22)).Disc(at(0, -206), at(26), kYellow);
    const std::vector ear{at(-110, 150), at(-196, 128), at(-228, 20), at(-200, -80), at(-140, -60), at(-120, 40)};
    puppy.Polygon(ear, kEar).Polygon(at.Mirrored(ear), kEar);
    puppy.Disc(at(0, 20), at(162), kCoat).Ellipse(at(62, 66), at(100, 110), kPatch);
    puppy.Ellipse(at(0, -50), at(220, 160), kCream);
    for (const float side : {-1.f, 1.f})
        puppy.Disc(at(side * 62, 62), at(24), kInk).Disc(at(side * 62 + 8, 70), at(8), kWhite);
    puppy.Ellipse(at(0, -116), at(52, 70), kPink).Line({at(0, -116), at(0, -140)}, kLips, at(5));
    puppy.Line({at(-52, -82), at(-24, -92), at(0, -70), at(24, -92), at(52, -82)}, kInk, at(9));
    return puppy.Ellipse(at(0, -24), at(76, 52), kInk).Ellipse(at(-12, -14), at(22, 12), kWhite.WithAlpha(0.7f));
}

/// Two muddy paw prints walking up from the lower left, each a broad pad under four round toes.
Picture PawsPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kMud = engine::Color::Hex(0x8A5A36);
    constexpr struct {
        float x, y;
    } kToes[] = {{-70, 52}, {-26, 86}, {26, 86}, {70, 52}};
    Picture paws(pixels, pixels);
    for (const Vec2 print : {at(-100, -110), at(100, 86)}) {
        paws.Ellipse(print + at(0, -28), at(140, 114), kMud).Ellipse(print + at(0, -6), at(94, 52), kMud);
        for (const auto& toe : kToes) paws.Ellipse(print + at(toe.x, toe.y), at(52, 64), kMud);
    }
    return paws;
}

/// A wooden mantel clock: a round top over a square case on two feet, a cream face in a golden ring, its twelve marks
/// and two hands.
Picture ClockPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kWood = kBrown, kDarkWood = engine::Color::Hex(0x6B4632);
    const Vec2 middle = at(0, 50);
    Picture clock(pixels, pixels);
    for (const float side : {-1.f, 1.f}) clock.Box(at(side * 140, -218), at(70, 40), kDarkWood, at(10));
    clock.Box(at(0, -70), at(392, 300), kDarkWood, at(40)).Disc(middle, at(196), kDarkWood);
    clock.Box(at(0, -70), at(364, 272), kWood, at(28)).Disc(middle, at(182), kWood);
    clock.Box(at(0, -176), at(300, 34), kYellow, at(12));
    clock.Disc(middle, at(140), kYellow).Disc(middle, at(122), kCream);
    for (int hour = 0; hour < 12; ++hour) {
        const float radians = static_cast<float>(hour) * 30 * engine::Math::kDegToRad;
        clock.Disc(middle + Vec2{std::sin(radians), std::cos(radians)} * at(98), at(hour % 3 == 0 ? 12 : 7), kInk);
    }
    clock.Line({middle, middle + at(0, 84)}, kInk, at(12)).Line({middle, middle + at(58, -30)}, kInk, at(16));
    return clock.Disc(middle, at(16), kRed);
}

/// A red bicycle side on: two dark wheels with grey spokes, its frame, a black saddle and handlebars.
Picture BicyclePicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    const Vec2 rear = at(-136, -80), front = at(136, -80), pedal = at(-10, -80), seat = at(-60, 60), head = at(100, 60);
    Picture bicycle(pixels, pixels);
    for (const Vec2 hub : {rear, front}) {
        for (int spoke = 0; spoke < 8; ++spoke) {
            const float radians = static_cast<float>(spoke) * 45 * engine::Math::kDegToRad;
            bicycle.Line({hub, hub + Vec2{std::cos(radians), std::sin(radians)} * at(96)}, kGrey, at(6));
        }
        bicycle.Ring(hub, at(100), kInk, at(24)).Disc(hub, at(16), kGrey);
    }
    bicycle.Line({rear, pedal, seat, rear}, kRed, at(20)).Line({pedal, head, seat}, kRed, at(20));
    bicycle.Line({head, front}, kRed, at(18)).Line({seat, seat + at(-10, 30)}, kInk, at(12));
    bicycle.Ellipse(seat + at(-14, 40), at(96, 30), kInk);
    bicycle.Line({head, head + at(-8, 56), head + at(48, 64)}, kInk, at(14));
    return bicycle.Disc(pedal, at(26), kInk).Line({pedal + at(-26, -22), pedal + at(26, 22)}, kGrey, at(10));
}

/// The hourglass of the page still to come: glass between two wooden plates on posts, sand running from its top half
/// into its bottom one.
Picture HourglassPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kDarkWood = engine::Color::Hex(0x6B4632), kSand = kYellow;
    const std::vector glass{at(-104, 180), at(104, 180), at(16, 0), at(104, -180), at(-104, -180), at(-16, 0)};
    Picture hourglass(pixels, pixels);
    for (const float side : {-1.f, 1.f}) hourglass.Box(at(side * 136, 0), at(24, 380), kDarkWood, at(8));
    hourglass.Polygon(glass, kSky).Line(Closed(glass), kBlue, at(10));
    hourglass.Polygon({at(-66, 100), at(66, 100), at(10, 14), at(-10, 14)}, kSand);
    hourglass.Polygon({at(-92, -176), at(92, -176), at(0, -96)}, kSand).Line({at(0, 14), at(0, -120)}, kSand, at(8));
    for (const float y : {204.f, -204.f})
        hourglass.Box(at(0, y), at(330, 48), kDarkWood, at(16)).Box(at(0, y), at(300, 22), kBrown, at(10));
    return hourglass.Line({at(-70, 150), at(-34, 60)}, kWhite.WithAlpha(0.7f), at(10));
}

constexpr struct {
    std::string_view name;
    Picture (*draw)(int pixels);
} kKeepsakes[] = {{"crown", CrownPicture}, {"pawprints", PawsPicture},  {"puppy", PuppyPicture},
                  {"clock", ClockPicture}, {"bicycle", BicyclePicture}, {"soon", HourglassPicture}};

}  // namespace

std::string Keepsake(Bundle& bundle, const std::string& name) {
    constexpr int kPixels =
        768;  // Home's middle page and the reward draw them over 600 pixels on a tablet held upright.
    const auto* keepsake = std::ranges::find(kKeepsakes, name, &std::ranges::range_value_t<decltype(kKeepsakes)>::name);
    if (keepsake == std::end(kKeepsakes)) throw std::invalid_argument("no drawing of " + name);
    bundle.Add(name, keepsake->draw(kPixels));
    return "@" + name;
}

std::string Thing(Bundle& bundle, const std::string& name, std::string_view emoji) {
    bundle.Add(name, Emoji(emoji));
    return "@" + name;
}

std::string Die(Bundle& bundle) {
    // A red die seen from above its front right corner, its front showing five, its top one and its side two, with
    // white pips and a darker rim. Laid out 256 across, the middle at (0, 0); a tablet held upright draws it over 600
    // pixels across.
    constexpr int kPixels = 768;
    constexpr float u = kPixels / 256.0f;
    const auto at = [](float x, float y) { return Vec2{x * u, y * u}; };
    constexpr engine::Color kFront = engine::Color::Hex(0xE8453F), kTop = engine::Color::Hex(0xF47C74),
                            kSide = engine::Color::Hex(0xB8302C), kRim = engine::Color::Hex(0x7E1F1F);
    constexpr float kNear = 62, kFar = 98, kPip = 15;
    const Vec2 nearTop = at(kNear, kNear), farTop = at(kFar, kFar), farFoot = at(kFar, -kNear);
    Picture die(kPixels, kPixels);
    die.Polygon({at(-kFar, -kFar), at(kNear, -kFar), nearTop, at(-kFar, kNear)}, kFront)
        .Polygon({at(-kFar, kNear), nearTop, farTop, at(-kNear, kFar)}, kTop)
        .Polygon({at(kNear, -kFar), farFoot, farTop, nearTop}, kSide);
    const Vec2 front = at(-18, -18);
    for (const Vec2 pip : {Vec2{}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}})
        die.Disc(front + pip * (45 * u), kPip * u, kWhite);
    die.Ellipse(at(0, 80), at(34, 14), kWhite);
    die.Ellipse(at(80, 36), at(12, 26), kWhite).Ellipse(at(80, -44), at(12, 26), kWhite);
    const float rim = 6 * u;
    die.Line(
           {at(-kFar, -kFar), at(kNear, -kFar), farFoot, farTop, at(-kNear, kFar), at(-kFar, kNear), at(-kFar, -kFar)},
           kRim, rim)
        .Line({at(-kFar, kNear), nearTop, at(kNear, -kFar)}, kRim, rim)
        .Line({nearTop, farTop}, kRim, rim);
    bundle.Add("dice", std::move(die));
    return "@dice";
}

std::vector<std::string> Clues(Bundle& bundle) {
    std::vector<std::string> clues;
    for (const char* emoji : {"🔑", "🧦", "🎩", "🧸", "📕", "🎺", "☂", "👓", "🎈", "⏰"}) {
        clues.push_back(Thing(bundle, fmt::format("clue{}", clues.size()), emoji));
    }
    return clues;
}

void AddScreenArt(Bundle& bundle) {
    bundle.Add("rays", Rays()).Add("town", TownMap()).Add("heroine", Heroine());
    // A case's card, laid out 200 across and painted at the size a tall tablet held upright shows it on home.
    constexpr float kCardGrows = 5.5f, kCard = 200 * kCardGrows, kCorner = 28 * kCardGrows;
    bundle.Add(
        "card",
        Panel(int(kCard), int(kCard), kCream, kCorner).Frame({}, {kCard, kCard}, kYellow, 10 * kCardGrows, kCorner));
    bundle.Add("ring", Lens()).Add("magnifier", Magnifier());
    // The game expects a hand that leans 15 degrees to the left. An ink rim keeps it apart from the warm places that it
    // points across, such as the orange tent and the sand, as the lens's ring is.
    const Picture hand = Emoji("👆");
    const Picture rim = Picture(hand).Tint(kInk);
    Picture pointer(160, 160);
    for (const Vec2 way :
         {Vec2{1, 0}, {0.71f, 0.71f}, {0, 1}, {-0.71f, 0.71f}, {-1, 0}, {-0.71f, -0.71f}, {0, -1}, {0.71f, -0.71f}}) {
        pointer.Draw(rim, way * kPointerRim, {1, 1}, 15);
    }
    bundle.Add("pointer", pointer.Draw(hand, {}, {1, 1}, 15));
    // The ways of looking and the pause are corner buttons over the sky, whose colour can be theirs, as the market's
    // blue is the phone's and the pause's: an ink rim keeps their edges in sight.
    constexpr int kSide = 128;
    const auto rimmed = [](Picture tile) { return tile.Frame({}, {kSide, kSide}, kInk, 8, kSide / 6.0f); };
    bundle.Add("byGyro", rimmed(Tile("📱", kBlue, kSide))).Add("byDrag", rimmed(Tile("👆", kOrange, kSide)));
    constexpr Vec2 kPauseBar{18, 56};
    bundle.Add("pause", rimmed(Panel(kSide, kSide, kBlue, kSide / 6.0f)
                                   .Box({-kPauseBar.x, 0}, kPauseBar, kWhite, 4)
                                   .Box({kPauseBar.x, 0}, kPauseBar, kWhite, 4)));
    constexpr int kTrophyPixels = 768;  // The reward draws it large: on a tablet held upright, over 700 pixels.
    bundle.Add("soundOff", Tile("🔇", kGrey)).Add("soundOn", Tile("🔊", kBlue));
    bundle.Add("lens", Emoji("🔍")).Add("cross", Emoji("❌")).Add("cup", TrophyPicture(kTrophyPixels));
    bundle.Add("zibbo", Emoji("🦦")).Add("quarro", Emoji("🦡")).Add("basket", Emoji("🧺"));
}

void AddSounds(stagekit::Stage& stage) {
    stage.AddSound("music_splash", Music(4, 1))
        .AddSound("music_case", Music(4, 2))
        .AddSound("music_general", Music(4, 3));
    stage.AddSound("click", Tone(880, 0.08f)).AddSound("sfx_collect_wrong_item", Sweep(330, 160));
    stage.AddSound("forward_swish", Sweep(400, 800, 0.15f)).AddSound("reverse_swish", Sweep(800, 400, 0.15f));
    stage.AddSound("item_pickup_1", Melody({7, 12})).AddSound("item_pickup_2", Melody({4, 7, 12}));

    const auto record = [&stage](const std::string& line) { stage.AddSound("Nivra_" + line, Voice(line, 0.9f)); };
    const auto recordTakes = [&record](std::string_view line, int takes) {
        for (int take = 1; take <= takes; ++take) record(fmt::format("{}_v{}", line, take));
    };
    for (const char* line : {"Nivra_Vashtari_v1",
                             "Welcome_To_My_Office",
                             "I_Solve_Mysteries",
                             "Want_To_Help",
                             "On_The_Case",
                             "On_The_Case_v2",
                             "Choose_A_Mystery",
                             "Well_Have_To_Check",
                             "Mystery_Intro",
                             "Look_For_Snacks",
                             "Look_At_Notebook",
                             "Look_Left",
                             "Look_Right",
                             "Great_Job",
                             "We_Did_It",
                             "We_Found_Everything",
                             "Lets_Keep_Going",
                             "Got_One",
                             "Two_To_Go",
                             "Only_One_More",
                             "Hmm_It_Doesnt_Look_Like",
                             "Hmm_I_Dont_Think",
                             "Its_Not_There",
                             "Lets_Get_Going",
                             "Lets_Use_My_Magnifying",
                             "This_Way",
                             "Mystery_Solved"}) {
        record(line);
    }
    for (const char* line :
         {"Im_Nivra_The_Vashtari", "It_Looks_Like_Some_Friends", "Aha", "Found_It", "Yeah_That_Looks_Right",
          "Over_Here", "Need_One_Thing", "Need_Two_Things", "Need_Three_Things", "Need_Four_Things", "Need_Five_Things",
          "Need_Six_Things", "Need_Seven_Things", "Need_Eight_Things"}) {
        recordTakes(line, 2);
    }
    for (const char* line : {"Its_Zibbo", "Its_Quarro", "Lets_Go"}) recordTakes(line, 4);
}

}  // namespace content::detective
