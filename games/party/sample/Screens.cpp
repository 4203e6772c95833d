#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "games/party/sample/Content.h"
#include "tools/content/Samples.h"

namespace samples::party {
namespace {

using namespace content;
using namespace Pavo::sample;
using engine::Color;
using engine::Vec2;

// Frames at 30 a second: where a screen's clip stops for input ("sg"), and where its exit ends ("fg").
constexpr Timing kMenu{.stopFrame = 8, .finishFrame = 14};
constexpr Timing kBanner{.stopFrame = 6, .finishFrame = 12};
constexpr Timing kMessage{.stopFrame = 0, .finishFrame = 45};
constexpr Timing kTransition{.stopFrame = 0, .finishFrame = 10};
constexpr Timing kPanel{.stopFrame = 1, .finishFrame = 0};
/// A result row slides in to its stop, rests, and from its exit frame (17, counted from 1) slides out to its end.
constexpr Timing kResultRow{.stopFrame = 8, .finishFrame = 0};
constexpr int kRowExitFrame = 16, kRowGoneFrame = 23;
constexpr float kRowSlide = 1400;
// A result row's gems stand clear of its right end, where a "+10" touched it; the row stands this far left of the
// middle, so that the row and its gems together stand across it.
constexpr Vec2 kRowLeft{-15, 0};
/// A gem badge pops in to its stop.
constexpr Timing kBadge{.stopFrame = 5, .finishFrame = 0};
/// A screen inside another screen's control has its origin at the reference area's top-left corner: these move its
/// controls back to the control's own place.
constexpr Vec2 kNested{-540, 360};
const TextLook kTitle{.size = 52, .color = kInk, .box = {900, 70}};
const TextLook kLabel{.size = 30, .color = kInk, .box = {420, 44}};
const TextLook kSmall{.size = 24, .color = kInk, .box = {260, 36}};
// A name or a count on its player's plate: the plates take the players' own colours, two of them dark, so the words
// are light over a dark shadow, and read on all four.
const TextLook kOnPlate{.size = kSmall.size, .color = kWhite, .box = kSmall.box};
const TextLook kLabelOnPlate{.size = kLabel.size, .color = kWhite, .box = kLabel.box};
constexpr Vec2 kPlateShadow{2, -2};
const TextLook kWhiteTitle{.size = 52, .color = kWhite, .box = {900, 70}};
const Color kClear{1, 1, 1, 0.01f};

/// Adds parts to a screen laid out sideways, each of which, held upright, stands where the group of the moment puts
/// it: the parts of a screen that grow together over an upright screen's height.
class UprightParts {
public:
    UprightParts(ScreenSketch& sketch, UprightGroup group) : sketch(sketch), group(group) {}

    /// The parts added from now on belong to `next`.
    UprightParts& Then(UprightGroup next) {
        group = next;
        return *this;
    }
    UprightParts& Panel(Vec2 at, Vec2 size, Color color, const std::string& name = {}) {
        sketch.Panel(at, size, color, name);
        return Place(at);
    }
    UprightParts& Fill(const std::string& name, Color color, Vec2 size, Vec2 at) {
        sketch.Fill(name, color, size, at);
        return Place(at);
    }
    UprightParts& Image(const std::string& name, const Art& art, Vec2 at) {
        sketch.Image(name, art, at);
        return Place(at);
    }
    UprightParts& Clip(const std::string& name, const std::string& link, Vec2 at) {
        sketch.Clip(name, link, at);
        return Place(at);
    }
    UprightParts& Content(const std::string& name, Vec2 at) {
        sketch.Content(name, at);
        return Place(at);
    }
    UprightParts& Text(const std::string& name, const std::string& text, Vec2 at, const TextLook& look) {
        sketch.Text(name, text, at, look);
        return Place(at);
    }
    UprightParts& Button(const std::string& name, const content::Picture& face, Vec2 at) {
        sketch.Button(name, face, at);
        return Place(at);
    }
    UprightParts& Switch(const std::string& name, const content::Picture& on, const content::Picture& off, Vec2 at) {
        sketch.Switch(name, on, off, at);
        return Place(at);
    }

    ScreenSketch& sketch;

private:
    UprightParts& Place(Vec2 sideways) {
        sketch.Upright(group, sideways);
        return *this;
    }

    UprightGroup group;
};

/// Held upright, a popup grows evenly round the screen's middle by `scale`, as far as the width leaves it room.
constexpr UprightGroup Grown(float scale) { return {.scale = scale}; }

/// Held upright, a screen's title, laid out sideways at `sideways`, stands near the top, a little larger.
constexpr UprightGroup UprightTitle(Vec2 sideways) { return {.middle = sideways, .anchor = 0.92f, .scale = 1.2f}; }

/// How much the menus' buttons at the screen's edges grow upright, where the width leaves them room.
constexpr float kUprightButtons = 1.3f;
/// Upright, the title's logo grows in the upper part of the screen and its Play below the middle, for a thumb. The logo
/// keeps near the top of a tall phone, and on a tablet, whose width makes it larger, as far in from the top as the
/// corner buttons stand from their edges.
constexpr UprightGroup kUprightLogo{.middle = {0, 140}, .at = {0, -112}, .anchor = 0.9f, .scale = 1.5f};
constexpr float kUprightPlay = 1.7f, kUprightPlayAnchor = 0.3f;
/// Upright, the strip that takes swipes between the modes grows over the whole height of the tallest phone.
constexpr float kUprightSwipe = 3.3f;
/// On a phone taller than the squarest upright screen, `group` grows by `tallGrowth` more for each width of height
/// beyond it, about the point `pivot` sideways units above its middle; on the squarest it stands as before.
constexpr UprightGroup GrowingTall(UprightGroup group, float pivot, float tallGrowth) {
    group.middle.y += pivot;
    group.at.y += pivot * group.scale;
    group.tallGrowth = tallGrowth;
    return group;
}

/// On a phone taller than the squarest upright screen, the part added last grows by `tallGrowth` more for each width
/// of height beyond it, and its place moves away from `pivot` as much.
ScreenSketch& GrowsTallAbout(ScreenSketch& sketch, Vec2 pivot, float tallGrowth) {
    return sketch.With("uprightTallGrowth", fmt::format("{}", tallGrowth))
        .With("uprightPivotX", fmt::format("{}", pivot.x))
        .With("uprightPivotY", fmt::format("{}", pivot.y));
}

/// The part added last, placed upright at its own `scale`, grows on a tall phone as much as `group` does, about its
/// place.
ScreenSketch& GrowsWith(ScreenSketch& sketch, const UprightGroup& group, float scale) {
    if (group.tallGrowth == 0) return sketch;
    return GrowsTallAbout(sketch, group.at, group.tallGrowth * scale / group.scale);
}

/// How many widths of height a phone of 1080 by 2340 held upright has beyond the squarest upright screen.
constexpr float kTallPhoneBeyond = 2340.f / 1080 - 4.f / 3;

/// The heights, in units, of the squarest upright screen and of the tall phone held upright.
constexpr float kSquarestUprightHeight = 1080.f * 4 / 3, kTallUprightHeight = 1080 * (4.f / 3 + kTallPhoneBeyond);

/// Held upright, a part laid out sideways at `sideways` stands at its own `scale` where `group` places that point, on
/// every upright shape: as the group grows on a taller phone, the part keeps its size and moves with it, as a ring of
/// choices wider than the screen does with the tray that it turns on.
constexpr UprightGroup MovingWith(const UprightGroup& group, Vec2 sideways, float scale) {
    constexpr float kUprightWidth = 1080;  // units
    const Vec2 at = group.Of(sideways);
    // The group's growth moves the point away from the group's place by as much for each width of height beyond the
    // squarest screen; an anchor that much lower does the same.
    const float anchor = group.anchor + (at.y - group.at.y) * group.tallGrowth / group.scale / kUprightWidth;
    return {.middle = sideways,
            .at = {at.x, at.y + (group.anchor - anchor) * kSquarestUprightHeight},
            .anchor = anchor,
            .scale = scale};
}

/// Held upright, a part laid out sideways at `sideways` stands with its middle `x` from the middle of the width and
/// `squarest` units above the foot of the squarest upright screen, `tall` above the tall phone's, and in between on
/// the shapes between; it grows by `scale` on the squarest and by `tallScale` on the tall phone. A screen of few parts
/// so spreads them in rows over the height, with even room between, however tall the screen.
constexpr UprightGroup UprightRow(Vec2 sideways, float x, float squarest, float tall, float scale, float tallScale) {
    const float anchor = (tall - squarest) / (kTallUprightHeight - kSquarestUprightHeight);
    return {.middle = sideways,
            .at = {x, squarest - anchor * kSquarestUprightHeight},
            .anchor = anchor,
            .scale = scale,
            .tallGrowth = (tallScale - scale) / kTallPhoneBeyond};
}

/// Upright, the modes stand in rows: the title, the mode's card over the width, its arrows side by side under it,
/// its words, and the menu's buttons at the foot, for a thumb.
constexpr Vec2 kModeCard{0, 40}, kModeWords{0, -190};
constexpr UprightGroup kUprightMode = UprightRow(kModeCard, 0, 996, 1604, 1.7f, 2.1f);
constexpr UprightGroup kUprightModeWords = UprightRow(kModeWords, 0, 335, 501, 1.3f, 1.3f);
constexpr float kModeArrowX = 380, kUprightModeArrowX = 200;
UprightGroup UprightModeArrow(float side) {
    return UprightRow({side * kModeArrowX, 40}, side * kUprightModeArrowX, 586, 910, 1.6f, 2);
}
constexpr float kModeCornerX = 440, kUprightModeCornerX = 430;
UprightGroup UprightModeCorner(float side) {
    return UprightRow({side * kModeCornerX, 280}, side * kUprightModeCornerX, 95, 110, 1.5f, 1.8f);
}
constexpr float kUprightModeTitle = 2;

/// Upright, a set-up stands in a column: the players, then the choice of goal or the minigame's name, then the strip
/// of rounds or minigames with its arrows under it. On a tall phone the players and the goal grow to twice their
/// sideways size, and the strip as far as the width leaves it, so that the column reaches from the title to the
/// buttons at the foot with even room between.
constexpr UprightGroup kUprightPlayers =
    GrowingTall({.middle = {-300, 170}, .anchor = 0.76f, .scale = 1.3f}, -114, 0.84f);
constexpr UprightGroup kUprightGoal{.middle = {270, 170}, .anchor = 0.55f, .scale = 1.3f};
constexpr UprightGroup kUprightGoalGrowing = GrowingTall(kUprightGoal, 53, 0.84f);
constexpr UprightGroup kUprightStripAtRest{.middle = {0, -20}, .anchor = 0.38f, .scale = 1.3f};
constexpr UprightGroup kUprightStrip = GrowingTall(kUprightStripAtRest, 450, 0.24f);
/// The strip's arrows upright, from the group's place: under the strip, whose middle stands 78 units below that place
/// and which ends 130 units lower, with room between.
constexpr Vec2 kUprightStripArrow{200, -290};

/// The groups of files that the router loads before the set-up screens and before the play.
constexpr const char* kElements = "media_elements";
constexpr const char* kGameplay = "media_gameplay";
constexpr const char* kFirstFiles = "screens";  ///< The screens' own file, which the first loader brings.

void AddTrophyScreens(ScreenSet& screens);

/// A clip that only takes touches: a clear box of that size, which costs next to nothing to load.
/// The red that lights a banner's panel of `size` in the last rounds: rounded as a sketch's panel is, so that it
/// tints the panel and leaves the board beside its corners as it was.
Picture AlertTint(Vec2 size) {
    return Panel(static_cast<int>(size.x), static_cast<int>(size.y), Color{1, 0.3f, 0.2f, 0.25f},
                 std::min(32.f, size.y * 0.3f));
}

void HitClip(ClipFile& clips, const std::string& name, Vec2 size) {
    Pavo::sample::Clip& hit = clips.AddClip(name);
    hit.Fill("art", kClear, size);
    hit.HitArea(size);
}

/// A new trophy's picture, drawn rather than an emoji, whose small glyph grew soft over an upright phone's sheet: a
/// gold cup with its handles on a wooden foot, or a gold medal on its ribbon. `size` across, the middle at (0, 0).
Picture TrophyPicture(bool medal, float size) {
    const float u = size / 450;  // the drawing's unit: it is laid out 450 across
    const Color gold = Lerp(kYellow, kOrange, 0.3f), deep = Lerp(kOrange, kInk, 0.2f);
    Picture trophy(static_cast<int>(size), static_cast<int>(size));
    if (medal) {
        trophy.Polygon({{-130 * u, 215 * u}, {-60 * u, 215 * u}, {40 * u, 20 * u}, {-30 * u, 20 * u}}, kBlue)
            .Polygon({{130 * u, 215 * u}, {60 * u, 215 * u}, {-40 * u, 20 * u}, {30 * u, 20 * u}}, kRed)
            .Disc({0, -70 * u}, 140 * u, deep)
            .Disc({0, -70 * u}, 118 * u, gold)
            .Star({0, -70 * u}, 70 * u, Lerp(kYellow, kWhite, 0.4f));
        return trophy;
    }
    for (const float side : {-1.f, 1.f}) trophy.Ring({side * 135 * u, 110 * u}, 62 * u, deep, 24 * u);
    trophy.Polygon({{-150 * u, 200 * u}, {150 * u, 200 * u}, {95 * u, 20 * u}, {-95 * u, 20 * u}}, gold)
        .Ellipse({0, 20 * u}, {190 * u, 90 * u}, gold)
        .Ellipse({0, 200 * u}, {300 * u, 46 * u}, Lerp(kYellow, kWhite, 0.3f))
        .Box({-80 * u, 120 * u}, {26 * u, 120 * u}, Lerp(gold, kWhite, 0.6f), 12 * u)
        .Box({0, -60 * u}, {50 * u, 110 * u}, deep)
        .Box({0, -160 * u}, {230 * u, 80 * u}, Lerp(kOrange, kInk, 0.55f), 12 * u)
        .Box({0, -160 * u}, {110 * u, 30 * u}, gold, 6 * u);
    return trophy;
}

/// The board's badge in a screen's corner: the board in small, a ring of its squares round the house, on no tile of
/// its own, so that it never reads as a button. On a green tile it stood across from the Home button as a second one.
Picture BoardBadge() {
    constexpr Vec2 kSize{200, 120}, kRing{82, 44};
    constexpr int kSquares = 12;
    constexpr float kSquare = 12;
    constexpr std::array<Color, 4> kSquareColours = {kBlue, kRed, kBlue, kYellow};
    Picture badge(static_cast<int>(kSize.x), static_cast<int>(kSize.y));
    for (int square = 0; square < kSquares; ++square) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(square) / kSquares;
        badge.Disc({kRing.x * std::cos(angle), kRing.y * std::sin(angle)}, kSquare,
                   kSquareColours[static_cast<std::size_t>(square) % kSquareColours.size()]);
    }
    badge.Emoji("🏡", {0, 0}, 64);
    return badge;
}

/// The clips that screens switch to by name, and the pictures that they stop on by frame.
void AddSharedClips(ClipFile& clips) {
    HitClip(clips, "hit_full", {1080, 720});
    HitClip(clips, "hit_logo", {520, 340});
    // As large as a set-up's switch of one or two humans shows, so that neither takes a finger on the other.
    HitClip(clips, "hit_switch", {130, 130});
    HitClip(clips, "hit_strip", {900, 240});
    clips.Still("holder", Picture(8, 8));
    for (int slot = 1; slot <= 4; ++slot) {
        const Color color = kSlotColors[slot - 1];
        const std::string n = std::to_string(slot);
        // Narrower than the turn-order podiums stand apart, so that neighbouring plates never meet.
        clips.Still("gui_common_support_title_p" + n, Panel(220, 56, color, 28));
        clips.Still("gui_screens_player_base_" + n, Picture(240, 60).Ellipse({0, 0}, {240, 60}, color));
        clips.Still("gui_hud_base_P" + n, Panel(160, 60, color, 20));
        // A strip of the fade, stretched across the widest screen: five times the reference width.
        constexpr int kFadeWidth = 16, kFadeHeight = 800;
        constexpr float kFadeStretch = 5 * 1080.f / kFadeWidth;
        clips.AddClip("gui_common_color_fade_p" + n)
            .Add("art", Backdrop(Color{color.r, color.g, color.b, 0.55f}, Color{1, 1, 1, 0}, kFadeWidth, kFadeHeight),
                 {.scale = {kFadeStretch, 1}});
    }
    std::vector<Art> faces;
    for (const Character& character : kCharacters) faces.push_back(Emoji(character.emoji, 140));
    clips.Flipbook("character_pictures", faces);
    std::vector<Art> icons;
    for (const Character& character : kCharacters) icons.push_back(Emoji(character.emoji, 70));
    clips.Flipbook("character_icons", icons);
    std::vector<Art> bases;
    for (const Color color : kSlotColors) bases.push_back(Panel(520, 90, Lerp(color, kWhite, 0.6f), 24));
    clips.Flipbook("row_bases", bases);
    clips.Flipbook("crown", {Picture(60, 60), Emoji("👑", 60)});
    std::vector<Art> hearts;
    for (int lives = 3; lives >= 0; --lives) {
        Picture row(150, 48);
        for (int heart = 0; heart < 3; ++heart) row.Emoji(heart < lives ? "❤️" : "🖤", {-48.f + 48 * heart, 0}, 40);
        hearts.push_back(row);
    }
    clips.Flipbook("hearts", hearts);
    // The minigames' pictures and the help's pages, drawn large and shown at their sideways size: held upright, the
    // minigame's card and the help grow them over the sheet to several times that, where an emoji's small glyph
    // enlarged showed soft.
    constexpr float kPictureShown = 200, kPictureDrawn = 512;
    const Pavo::sample::Pose shown{.scale = {kPictureShown / kPictureDrawn, kPictureShown / kPictureDrawn}};
    const auto drawnFlipbook = [&](const std::string& name, const std::vector<Picture>& pictures,
                                   const Pavo::sample::Pose& pose) {
        Pavo::sample::Layer& layer = clips.AddClip(name, 1, 12).Add("art", pictures.front(), pose);
        for (std::size_t frame = 1; frame < pictures.size(); ++frame)
            layer.Show(static_cast<int>(frame), pictures[frame]);
    };
    const std::vector<Picture> minigamePictures = MinigamePictures(kPictureDrawn);
    drawnFlipbook("minigame_pictures", minigamePictures, shown);
    drawnFlipbook("help_pages", BoardHelpPictures(kPictureDrawn), shown);
    // The help's picture of each minigame, by id: its own picture.
    constexpr std::array<const char*, 17> kHelpClips{
        "timejump",   "gemroulette", "closegap",        "fishing",    "zpw",         "dive",
        "pizza",      "paddle",      "countreact",      "balloon",    "blink",       "dungeon",
        "bumpercups", "bakerydash",  "lightinggemshop", "moonstruck", "rollingballs"};
    for (std::size_t id = 0; id < kHelpClips.size(); ++id)
        clips.AddClip(std::string("gui_popups_help_") + kHelpClips.at(id)).Add("art", minigamePictures.at(id), shown);
    // Each minigame's icon, its picture on a tile, drawn large enough for free play's ring, which grows the tiles
    // beside the front one to half as large again.
    constexpr float kIconShown = 160, kIconDrawn = 256, kIconArt = 110.f / kIconShown;
    // Paler than the yellow of the bolt, the pizza's cheese and the moon, which stood on a tile of their own colour.
    const Color kIconTile = Lerp(kYellow, kWhite, 0.55f);
    std::vector<Picture> minigameIcons;
    for (const Picture& picture : minigamePictures) {
        minigameIcons.push_back(
            Panel(static_cast<int>(kIconDrawn), static_cast<int>(kIconDrawn), kIconTile, 30 * kIconDrawn / kIconShown));
        const float artScale = kIconDrawn * kIconArt / static_cast<float>(picture.width());
        minigameIcons.back().Draw(picture, {0, 0}, {artScale, artScale});
    }
    drawnFlipbook("minigame_icons", minigameIcons, {.scale = {kIconShown / kIconDrawn, kIconShown / kIconDrawn}});
    // The board's picture, drawn large as the minigames' are: held upright it grows over the width.
    constexpr Vec2 kBoardShown{560, 340};
    constexpr float kBoardDrawn = 1.5f, kHouseShown = 260;
    Picture board(static_cast<int>(kBoardShown.x * kBoardDrawn), static_cast<int>(kBoardShown.y * kBoardDrawn));
    board.Box({0, 0}, kBoardShown * kBoardDrawn, kGreen, 30 * kBoardDrawn)
        .Draw(HousePicture(kHouseShown * kBoardDrawn));
    clips.AddClip("board_pictures", 1, 12).Add("art", board, {.scale = {1 / kBoardDrawn, 1 / kBoardDrawn}});
    clips.Flipbook("board_badges", {BoardBadge()});
    // The item just won, drawn large and shown at its sideways size: held upright, the card grows it half as large
    // again over a tablet, where an emoji's small glyph enlarged showed soft.
    constexpr float kItemShown = 160, kItemDrawn = 480;
    drawnFlipbook("item_pictures", ItemPictures(kItemDrawn),
                  {.scale = {kItemShown / kItemDrawn, kItemShown / kItemDrawn}});
    // The new trophy's picture, drawn large and shown at the size it has sideways: held upright, it grows over a
    // phone's sheet to more than four times that size, where a picture of its own size showed soft.
    constexpr int kTrophies = 10, kTrophy = 180, kTrophyDrawn = 450;
    constexpr float kTrophyShown = static_cast<float>(kTrophy) / kTrophyDrawn;
    const auto trophy = [&](int i) { return TrophyPicture(i % 2 == 1, kTrophyDrawn); };
    Pavo::sample::Layer& trophies =
        clips.AddClip("trophy_pictures", 1, 12).Add("art", trophy(0), {.scale = {kTrophyShown, kTrophyShown}});
    for (int i = 1; i < kTrophies; ++i) trophies.Show(i, trophy(i));
    // A dot a page, the page shown filled: painted, since the labels' font has no round bullets.
    constexpr int kHelpPages = 5;
    constexpr float kDotGap = 36, kDotRadius = 10;
    std::vector<Art> dots;
    for (int page = 0; page < kHelpPages; ++page) {
        Picture row(200, 30);
        for (int dot = 0; dot < kHelpPages; ++dot) {
            const engine::Vec2 at{(dot - (kHelpPages - 1) / 2.f) * kDotGap, 0};
            if (dot == page) {
                row.Disc(at, kDotRadius, kInk);
            } else {
                row.Ring(at, kDotRadius, kInk, 3);
            }
        }
        dots.push_back(row);
    }
    clips.Flipbook("help_dots", dots);
    // The HUD timer: a bar that empties as the time goes, by the frame that the game stops it on.
    std::vector<Art> timer;
    constexpr int kTimerSteps = 20;
    for (int step = 0; step <= kTimerSteps; ++step) {
        const float left = 1 - static_cast<float>(step) / kTimerSteps;
        Picture bar(220, 56);
        bar.Box({20, 0}, {170, 30}, Color{1, 1, 1, 0.7f}, 15);
        if (left > 0) bar.Box({-65 + 85 * left, 0}, {170 * left, 22}, left > 0.25f ? kGreen : kRed, 11);
        bar.Emoji("⏱️", {-85, 0}, 50);
        timer.push_back(bar);
    }
    clips.Flipbook("timer", timer);
    // The dive's way to the goal, filling as the time runs.
    std::vector<Art> way;
    for (int step = 0; step <= 10; ++step) {
        Picture bar(300, 40);
        bar.Box({0, 0}, {300, 40}, Color{1, 1, 1, 0.7f}, 20);
        if (step > 0)
            bar.Box({-150 + 15.f * static_cast<float>(step), 0}, {30.f * static_cast<float>(step), 30}, kBlue, 15);
        bar.Emoji("🏁", {130, 0}, 34);
        way.push_back(bar);
    }
    clips.Flipbook("goal_way", way);
    // The obstacle course's way of each runner, filling in the runner's colour.
    for (int player = 0; player < 4; ++player) {
        std::vector<Art> course;
        for (int step = 0; step <= 10; ++step) {
            Picture bar(300, 34);
            bar.Box({0, 0}, {300, 34}, Color{1, 1, 1, 0.75f}, 17);
            bar.Disc({-150 + 17, 0}, 13, kSlotColors[player]);
            if (step > 0)
                bar.Box({-150 + 15.f * static_cast<float>(step), 0}, {30.f * static_cast<float>(step), 26},
                        kSlotColors[player], 13);
            bar.Emoji("🏁", {130, 0}, 30);
            course.push_back(bar);
        }
        clips.Flipbook("course_way_P" + std::to_string(player + 1), course);
    }
    // Count-and-react's swatch of the colour to count, by the frames that the game stops it on.
    const auto swatch = [](Color color) { return Picture(96, 96).Disc({0, 0}, 44, color).Emoji("🐸", {0, 0}, 54); };
    clips.Flipbook("frog_colours",
                   {swatch(kRed), swatch(kGreen), swatch(kYellow), swatch(kInk), swatch(kInk), swatch(kBlue)});
    // Arrows either side of the name that point at it as it spins, and turn to stars when it lands.
    for (const auto& [name, emoji] : {std::pair{"arrow", "▶️"}, std::pair{"arrow_right", "◀️"}}) {
        std::vector<Art> frames(5, Emoji(emoji, 60));
        frames.push_back(Emoji("⭐", 60));
        clips.Flipbook(name, frames);
    }
    clips.Still("placeholder", Picture(8, 8));
    Pavo::sample::Clip& star = clips.AddClip("owned_mark");
    star.Add("star", Emoji("⭐", 60));
    star.Add("shop", Emoji("🛒", 60));
    // The modes' cards, drawn large and shown at their sideways size: held upright they grow to twice that, where an
    // emoji's small glyph enlarged showed soft.
    constexpr std::array<const char*, 3> kModeLogos{"gui_screens_selectmode_party", "gui_screens_selectmode_minigames",
                                                    "gui_screens_selectmode_free"};
    constexpr Vec2 kModeCardShown{480, 300};
    constexpr float kModeCardDrawn = 1.5f;  // times its size shown
    constexpr float kModeArtShown = 220, kModeArtDrawn = 512, kModeArtGrows = 0.8f;
    constexpr float cardScale = 1 / kModeCardDrawn, artScale = kModeArtShown / kModeArtDrawn;
    const std::vector<Picture> modePictures = ModePictures(kModeArtDrawn);
    const Picture card = Picture(static_cast<int>(kModeCardShown.x * kModeCardDrawn),
                                 static_cast<int>(kModeCardShown.y * kModeCardDrawn))
                             .Box({0, 0}, kModeCardShown * kModeCardDrawn, kYellow, 40 * kModeCardDrawn);
    for (std::size_t mode = 0; mode < kModeLogos.size(); ++mode) {
        Pavo::sample::Clip& logo = clips.AddClip(kModeLogos.at(mode), 12);
        logo.Add("Bg", card, {.scale = {cardScale, cardScale}});
        logo.Add("art", modePictures.at(mode))
            .JumpTo(0, {.scale = Vec2{artScale, artScale} * kModeArtGrows})
            .GlideTo(11, {.scale = {artScale, artScale}});
    }
    Pavo::sample::Clip& countdown = clips.AddClip("countdown", 110);
    const std::pair<int, const char*> counts[] = {{20, "3"}, {40, "2"}, {60, "1"}, {80, "GO!"}};
    // White on a dark edge: the count shows over pale sand and sky as well as over dark water. The picture keeps to
    // the room between the ready message and the players' buttons.
    constexpr float kCountSize = 160, kEdge = 9;
    for (const auto& [frame, text] : counts) {
        Picture word(300, 200);
        for (int step = 0; step < 16; ++step) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / 16;
            word.Text(text, {kEdge * std::cos(angle), kEdge * std::sin(angle)}, kCountSize, kInk);
        }
        word.Text(text, {0, 0}, kCountSize, kWhite);
        countdown.Add(std::string("count") + text, word).Hide(0).Show(frame - 1, word).Hide(frame + 18);
    }
}

/// A set-up's players, "Players" added last: the switches of one and of two humans.
ScreenSketch& UprightPlayers(ScreenSketch& setup) {
    setup.Upright(kUprightPlayers, {-300, 225});
    for (const auto& [name, at] :
         {std::pair{"mcGuiContSwitch1", Vec2{-380, 110}}, {"mcGuiContSwitch2", Vec2{-220, 110}}})
        setup.Content(name, at).Upright(kUprightPlayers, at);
    return setup;
}

/// A set-up's strip of choices, its panel added last, with its arrows of `arrowSize` `arrowX` from its middle sideways
/// and under it upright, and the buttons in the lower corners. Upright, the choices themselves grow by `choices`.
ScreenSketch& UprightStrip(ScreenSketch& setup, float arrowX, float choices = kUprightStrip.scale, int arrowSize = 90) {
    constexpr Vec2 kStrip{0, -80};
    const Vec2 upright = kUprightStrip.Of(kStrip);
    const auto strip = [&] {
        setup.Upright(upright, kUprightStrip.scale, kUprightStrip.anchor);
        GrowsWith(setup, kUprightStrip, kUprightStrip.scale);
    };
    strip();
    setup.Content("mcGuiContentSetup", kStrip);
    // A ring of choices wider than the screen keeps its size on a tall phone, with its tiles beside the front one
    // whole, in the middle of its tray.
    if (choices == kUprightStrip.scale) {
        strip();
    } else {
        setup.Upright(MovingWith(kUprightStrip, kStrip, choices), kStrip);
    }
    setup.Clip("mcGuiCollisionScroll", "hit_strip", kStrip);
    strip();
    for (const auto& [name, emoji, side] :
         {std::tuple{"mcGuiBtnScrollLeft", "⬅️", -1.f}, {"mcGuiBtnScrollRight", "➡️", 1.f}}) {
        setup.Button(name, IconFace(emoji, kWhite, arrowSize), kStrip + Vec2{side * arrowX, 0})
            .Upright(kUprightStripAtRest.at + Vec2{side * kUprightStripArrow.x, kUprightStripArrow.y},
                     kUprightStrip.scale, kUprightStrip.anchor);
        GrowsWith(setup, kUprightStrip, kUprightStrip.scale);
    }
    return setup.Button("mcGuiBtnBack", IconFace("⬅️"), {-440, -280})
        .InCorner()
        .Upright(kUprightButtons)
        // The OK, wider than the back button, grows further toward its side: it stands further in, so that it keeps
        // about as far from the right edge as the back button from the left, however the screen is held.
        .Button("mcGuiBtnCheck", ButtonFace("OK", kGreen, {200, 100}), {380, -280})
        .InCorner()
        .Upright(kUprightButtons);
}

void AddTransitions(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    const std::pair<std::string, Color> skins[] = {{"gui_special", kPurple},
                                                   {"gui_normal_transition_red", kRed},
                                                   {"gui_normal_transition_blue", kBlue},
                                                   {"gui_normal_transition_light", kWhite}};
    for (const auto& [skin, color] : skins) {
        for (const bool in : {true, false}) {
            Layer& veil = clips.AddClip(skin + (in ? "_in" : "_out"), 10).Fill("veil", color, {6400, 6400});
            veil.JumpTo(0, {.alpha = in ? 0.f : 1.f}).GlideTo(9, {.alpha = in ? 1.f : 0.f});
        }
    }
    for (const char* name : {"mcGuiSpecialTransition", "mcGuiNormalTransition"})
        screens.Add(name, kTransition).Clip("mcGuiBg", "gui_special_in");
}

/// How far from the middle each human's ready stands, left for the first and right for the second.
constexpr float kReadySpread = 160;

/// Ready buttons, press hints and player marks of one or two humans, at the bottom of a popup; with `plates`, each
/// on a plate of the player's colour (for popups that hide the second plate with one human). Held upright they stand
/// where `upright` puts them, from `uprightSpread` off the middle.
ScreenSketch& Readys(ScreenSketch& popup, float y, bool plates = true, std::optional<UprightGroup> upright = {},
                     float spread = kReadySpread, float uprightSpread = kReadySpread) {
    for (int human = 1; human <= 2; ++human) {
        const float side = human == 1 ? -1 : 1, x = side * spread;
        const auto place = [&](Vec2 offset) {
            if (!upright) return;
            popup.Upright(upright->Of(Vec2{side * uprightSpread, y} + offset), upright->scale, upright->anchor);
            GrowsWith(popup, *upright, upright->scale);
        };
        const std::string n = std::to_string(human);
        if (plates) {
            popup.Image("mcGuiBaseText" + n, Panel(240, 110, Lerp(kSlotColors[human - 1], kWhite, 0.5f), 20), {x, y});
            place({});
        }
        popup.Image("mcGuiBtnPlayer" + n, Emoji(human == 1 ? "🙋" : "🙌", 56), {x - 80, y});
        place({-80, 0});
        popup.Switch("mcGuiBtnReady" + n, ButtonFace("Ready!", kGreen, {150, 70}), ButtonFace("OK!", kInk, {150, 70}),
                     {x + 30, y});
        place({30, 0});
        popup.Text("mcGuiPressP" + n, "P" + n, {x - 80, y - 45}, kSmall);
        place({-80, -45});
    }
    return popup;
}

/// Upright, a popup stands on a sheet over the height, in place of its panel: two fills of one colour, one held to the
/// top and one to the foot, which meet on every upright shape. Sideways they stand below the screen, where they are
/// not seen.
ScreenSketch& UprightSheet(ScreenSketch& popup) {
    constexpr Vec2 kSheetSideways{0, -1500}, kSheet{1040, 1170};
    constexpr float kSheetMargin = 60;
    const float sheetTop = kSheetMargin + kSheet.y / 2;
    UprightParts(popup,
                 UprightRow(kSheetSideways, 0, kSquarestUprightHeight - sheetTop, kTallUprightHeight - sheetTop, 1, 1))
        .Fill("sheet", kCream, kSheet, kSheetSideways)
        .Then(UprightRow(kSheetSideways, 0, sheetTop, sheetTop, 1, 1))
        .Fill("sheetFoot", kCream, kSheet, kSheetSideways);
    return popup;
}

/// The party's bunting: a row of flags in the party's colours on a string that sags across the width.
Picture Bunting() {
    constexpr int kWidth = 1080, kHeight = 200, kFlags = 12;
    constexpr float kSag = 70, kFlagWidth = 70, kFlagLength = 80, kTop = 85;
    constexpr std::array<Color, 6> kFlagColours = {kRed, kYellow, kBlue, kGreen, kOrange, kPink};
    const auto string = [&](float x) {
        const float across = 2 * x / kWidth;
        return kTop - kSag * (1 - across * across);
    };
    std::vector<Vec2> line;
    for (float x = -kWidth / 2.f; x <= kWidth / 2.f; x += kWidth / 24.f) line.push_back({x, string(x)});
    Picture bunting(kWidth, kHeight);
    bunting.Line(line, kWhite, 6);
    for (int flag = 0; flag < kFlags; ++flag) {
        const float x = (static_cast<float>(flag) + 0.5f) * kWidth / kFlags - kWidth / 2.f;
        const float left = x - kFlagWidth / 2, right = x + kFlagWidth / 2;
        bunting.Polygon({{left, string(left)}, {right, string(right)}, {x, string(x) - kFlagLength}},
                        kFlagColours[static_cast<std::size_t>(flag) % kFlagColours.size()]);
    }
    return bunting;
}

/// A row of balloons on their strings, in the party's colours, bobbing at two heights.
Picture BalloonRow() {
    constexpr int kWidth = 1080, kHeight = 150, kBalloons = 9;
    constexpr Vec2 kBalloon{72, 90};
    constexpr float kBob = 12, kFoot = -kHeight / 2.f;
    constexpr std::array<Color, 6> kBalloonColours = {kOrange, kBlue, kYellow, kRed, kGreen, kPurple};
    Picture balloons(kWidth, kHeight);
    for (int balloon = 0; balloon < kBalloons; ++balloon) {
        const float x = (static_cast<float>(balloon) + 0.5f) * kWidth / kBalloons - kWidth / 2.f;
        const float y = kHeight / 2.f - kBalloon.y / 2 - (balloon % 2 == 0 ? 0 : kBob);
        balloons.Line({{x, y - kBalloon.y / 2}, {x + 8, (y + kFoot) / 2}, {x, kFoot}}, kWhite, 3);
        balloons.Ellipse({x, y}, kBalloon, kBalloonColours[static_cast<std::size_t>(balloon) % kBalloonColours.size()]);
    }
    return balloons;
}

/// The title's board for a screen held upright: a winding trail of the board's squares, the first four figures waiting
/// along it. It stands tall behind Play, from under the logo to the buttons at the foot, where the sky lay bare.
Picture TitleTrail() {
    constexpr int kWidth = 800, kHeight = 1200, kSquares = 11;
    constexpr float kSquare = 100, kSway = 250, kTurns = 1.25f, kFigureSize = 110;
    constexpr std::array<Color, 4> kSquareColours = {kBlue, kRed, kYellow, kGreen};
    constexpr std::array<int, 4> kFigureSquares = {1, 3, 5, 10};  // clear of Play, which stands in front
    std::vector<Vec2> squares;
    for (int square = 0; square < kSquares; ++square) {
        const float along = static_cast<float>(square) / (kSquares - 1);
        squares.push_back({kSway * std::sin(2 * std::numbers::pi_v<float> * kTurns * along),
                           (kHeight - kSquare - kFigureSize) / 2 - along * (kHeight - kSquare - kFigureSize)});
    }
    Picture trail(kWidth, kHeight);
    trail.Line(squares, Color{1, 1, 1, 0.8f}, kSquare / 3);
    for (int square = 0; square < kSquares; ++square)
        trail.Box(squares[static_cast<std::size_t>(square)], {kSquare, kSquare},
                  kSquareColours[static_cast<std::size_t>(square) % kSquareColours.size()], kSquare / 5);
    for (std::size_t figure = 0; figure < kFigureSquares.size(); ++figure)
        trail.Emoji(kCharacters.at(figure).emoji,
                    squares[static_cast<std::size_t>(kFigureSquares[figure])] + Vec2{0, kSquare * 0.6f}, kFigureSize);
    return trail;
}

/// Strews faint dice over a menu's sky: on a tablet held sideways a card and its words in the middle leave a fifth of
/// the height under them, which lay bare.
ScreenSketch& StrewDice(ScreenSketch& screen) {
    constexpr Vec2 kDiceApart{240, 130};
    constexpr Vec2 kDiceReach{1300, 1600};  // past the edges of the widest screen sideways and of the tallest upright
    return screen.Strewn("modes_dice", Emoji("🎲", 72), kDiceApart, kDiceReach);
}

/// How much larger than the 640 units it stands across on the title the logo's picture is drawn: held upright on a
/// tablet the logo grows to nearly twice its size, and a picture drawn at its size showed soft there.
constexpr float kLogoDetail = 2;

/// The title's logo: a die and a party popper over the game's name, drawn in shapes at `kLogoDetail` times the size
/// it stands at, so that it stays sharp as it grows.
Picture TitleLogo() {
    constexpr float k = kLogoDetail;
    Picture logo(static_cast<int>(640 * k), static_cast<int>(300 * k));
    // The die, tipped a little, its five showing.
    Picture die(static_cast<int>(170 * k), static_cast<int>(170 * k));
    die.Box({4 * k, -6 * k}, {150 * k, 150 * k}, Color{0, 0, 0, 0.25f}, 30 * k)
        .Box({}, {150 * k, 150 * k}, kRed, 30 * k)
        .Box({-4 * k, 4 * k}, {128 * k, 128 * k}, Lerp(kRed, kWhite, 0.2f), 24 * k);
    for (const Vec2 pip : {Vec2{0, 0}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}})
        die.Disc(pip * (38 * k), 14 * k, kWhite);
    logo.Draw(die, {-220 * k, 30 * k}, {1, 1}, -12);
    // The popper: a striped cone, its mouth up to the right, and its burst of confetti.
    const Vec2 tip{160 * k, -40 * k}, mouthA{215 * k, 70 * k}, mouthB{270 * k, 15 * k};
    logo.Polygon({tip, mouthA, mouthB}, kYellow);
    for (const float along : {0.35f, 0.7f}) {
        const Vec2 a = tip + (mouthA - tip) * along, b = tip + (mouthB - tip) * along;
        logo.Line({a, b}, kRed, 9 * k);
    }
    logo.Ellipse((mouthA + mouthB) / 2, {40 * k, 24 * k}, Lerp(kOrange, kInk, 0.2f));
    logo.Line({{250 * k, 60 * k}, {262 * k, 85 * k}, {250 * k, 105 * k}, {266 * k, 128 * k}}, kBlue, 6 * k)
        .Line({{265 * k, 45 * k}, {290 * k, 58 * k}, {300 * k, 82 * k}}, kGreen, 6 * k)
        .Star({230 * k, 112 * k}, 16 * k, kYellow)
        .Disc({292 * k, 112 * k}, 8 * k, kRed)
        .Disc({300 * k, 30 * k}, 7 * k, kPurple)
        .Box({212 * k, 95 * k}, {12 * k, 12 * k}, kGreen, 2 * k)
        .Box({282 * k, 5 * k}, {12 * k, 12 * k}, kBlue, 2 * k);
    logo.Text("Party Board", {0, -110 * k}, 80 * k, kInk);
    return logo;
}

void AddMenus(SampleGame& sample) {
    ScreenSet& screens = sample.screens;
    sample.Group("ui_images").AddTexture("gui_screens_mainmenu_logo", TitleLogo());
    // The loader's bar and words stand in the middle of the dice-strewn sky: held upright, a plain one lay bare above
    // and below them.
    StrewDice(screens.Add("mcGuiScreenLoader").Backdrop())
        .Bar("mcGuiBar", {0, -20})
        .Text("mcGuiLoading", "STR_LOADING_PERCENT", {0, -100}, kLabel);
    screens.Add("mcGuiSplash", {.stopFrame = 0, .finishFrame = 0})
        .Backdrop(kPurple, kPink)
        .Text("mcGuiTextTitle", "Party Board", {0, 40}, {.size = 96, .color = kWhite, .box = {900, 120}});
    // The trail stands below the screen sideways, where it is not seen: there the logo and Play fill the height.
    // Upright on the squarest screen it stands low enough to leave the logo's words, lowered there, clear above it.
    constexpr Vec2 kTrailSideways{0, -1500};
    screens.Add("mcGuiScreenMainMenu", kMenu)
        .Backdrop(kSky, kCream)
        .Image("trail", TitleTrail(), kTrailSideways)
        .Upright(UprightRow(kTrailSideways, 0, 560, 975, 0.7f, 1.3f), kTrailSideways)
        .Content("mcGuiLogo", {0, 140})
        .AtTopOrBottom()
        .Upright(kUprightLogo, {0, 140})
        .Content("mcFxLogo", {0, 140})
        .AtTopOrBottom()
        .Upright(kUprightLogo, {0, 140})
        .Content("mcFxConfetti", {0, 300})
        .AtTopOrBottom()
        .Upright(kUprightLogo, {0, 300})
        .Button("mcGuiBtnPlay", ButtonFace("Play", kGreen, {340, 120}), {0, -150})
        .Upright({0, 0}, kUprightPlay, kUprightPlayAnchor)
        .Switch("mcGuiBtnSound", IconFace("🔊"), IconFace("🔇"), {-440, -280})
        .InCorner()
        .Button("mcGuiBtnReset", IconFace("🗑️"), {440, -280})
        .InCorner()
        .Button("mcGuiBtnTest", IconFace("🛠️"), {440, 280})
        .InCorner();
    screens.AddPopup("mcGuiPopupConfirm", {640, 400}, kMenu)
        .Text("mcGuiTextTitle", "STR_REP_POPUP_QUIT_TITLE", {0, 110}, {.size = 40, .box = {560, 70}})
        .Text("mcGuiTextInfo", "STR_EMPTY", {0, 30}, {.size = 28, .box = {560, 80}})
        .Button("mcGuiBtnYes", ButtonFace("Yes", kRed, {200, 90}), {-130, -100})
        .Button("mcGuiBtnNo", ButtonFace("No", kGreen, {200, 90}), {130, -100});
    ScreenSketch& modes = screens.Add("mcGuiScreenSelectMode", kMenu);
    StrewDice(modes.Backdrop(kBlue, kSky))
        .Text("mcGuiTextTitle", "Choose a game", {0, 290}, kWhiteTitle)
        .AtTopOrBottom()
        .Upright(kUprightModeTitle)
        .Clip("mcGuiCollisionSwipe", "hit_full")
        .Upright(kUprightSwipe)
        .Clip("mcGuiLogo", "gui_screens_selectmode_party", kModeCard)
        .Upright(kUprightMode, kModeCard)
        .Clip("mcGuiCollisionMode", "hit_logo", kModeCard)
        .Upright(kUprightMode, kModeCard)
        // In ink: white words hardly showed on the sky, pale at its foot where they stand upright.
        .Text("mcGuiTextDesc", "STR_REP_SELECTMODE_DESC_1", kModeWords, {.size = 34, .color = kInk, .box = {760, 90}})
        .Upright(kUprightModeWords, kModeWords);
    for (const auto& [name, icon, side] :
         {std::tuple{"mcGuiBtnScrollLeft", "⬅️", -1.f}, std::tuple{"mcGuiBtnScrollRight", "➡️", 1.f}})
        modes.Button(name, IconFace(icon, kWhite, 110), {side * kModeArrowX, 40})
            .Upright(UprightModeArrow(side), {side * kModeArrowX, 40});
    for (const auto& [name, icon, side] :
         {std::tuple{"mcGuiBtnBack", "🏠", -1.f}, std::tuple{"mcGuiBtnAchievement", "🏆", 1.f}})
        modes.Button(name, IconFace(icon), {side * kModeCornerX, 280})
            .InCorner()
            .Upright(UprightModeCorner(side), {side * kModeCornerX, 280});
    // The mark of trophies newly earned sits on the trophy's corner, and grows with it.
    constexpr Vec2 kAlert{480, 320};
    modes.Image("mcGuiAchievementAlert", Emoji("❗", 50), kAlert).InCorner().Upright(UprightModeCorner(1), kAlert);
    ScreenSketch& setup = screens.Add("mcGuiScreenSetUpPartyMode", kMenu);
    setup.Backdrop(kGreen, kCream)
        .Text("mcGuiTextTitle", "STR_REP_SETUP_PM_TITLE", {0, 300}, kTitle)
        .AtTopOrBottom()
        .Text("mcGuiTextSubTitle1", "Players", {-300, 225}, kLabel);
    UprightPlayers(setup)
        .Button("mcGuiCondition1", ButtonFace("Rounds", kBlue, {200, 80}), {160, 170})
        .Upright(kUprightGoalGrowing, {160, 170})
        .Button("mcGuiCondition2", ButtonFace("Gems", kPink, {200, 80}), {380, 170})
        .Upright(kUprightGoalGrowing, {380, 170})
        .Text("mcGuiTextSubTitle2", "STR_REP_ROUNDS_TITLE", {0, 40}, kLabel)
        .Upright(kUprightStrip, {0, 40})
        .Panel({0, -80}, {700, 180}, Color{1, 1, 1, 0.6f}, "tray");
    // Sideways, the arrows stand beyond the tiles beside the front one, inside the panel's ends.
    UprightStrip(setup, 250);
    ScreenSketch& free = screens.Add("mcGuiScreenSetUpMinigamesMode", kMenu);
    free.Backdrop(kPink, kCream)
        .Text("mcGuiTextTitle", "Free play", {0, 300}, kTitle)
        .AtTopOrBottom()
        .Text("mcGuiTextSubTitle1", "Players", {-300, 225}, kLabel);
    UprightPlayers(free)
        .Text("mcGuiTextSubTitle2", "STR_EMPTY", {200, 150}, {.size = 40, .box = {500, 60}})
        .Upright(kUprightGoal, {270, 170})
        .Panel({0, -80}, {700, 200}, Color{1, 1, 1, 0.6f}, "tray");
    // Sideways, the arrows stand between the tiles beside the front one and the next ones out, a little smaller than
    // the set-up's, so that on a tablet, whose width ends before the next ones out, they keep off its sides. Upright,
    // the ring of minigames, which is wider than the screen, keeps the tiles beside the front one and the next ones
    // out whole, and those beyond them wholly off the screen.
    constexpr float kUprightRing = 0.78f, kRingArrowX = 482;
    constexpr int kRingArrow = 76;
    UprightStrip(free, kRingArrowX, kUprightRing, kRingArrow);
    screens.Add("mcGuiCarouselMinigames", kPanel).Clip("mcGuiBase", "minigame_icons", kNested);
    AddTrophyScreens(screens);
    ScreenSketch& system = screens.Add("mcGuiScreenSystem", kMenu);
    system.Backdrop(kInk, kBlue)
        .Text("mcGuiTextTitle", "Launcher", {0, 300}, kWhiteTitle)
        .Switch("mcGuiHumans1", IconFace("🙂"), IconFace("🙂", kYellow), {-100, 180})
        .Switch("mcGuiHumans2", IconFace("👫"), IconFace("👫", kYellow), {100, 180})
        .Button("mcGuiBtnLevel01", ButtonFace("Time Jump", kOrange, {260, 90}), {0, 20})
        .Button("mcGuiBtnMainmenu", IconFace("🏠"), {-440, -280})
        .InCorner();
    screens.Add("mcGuiMessageRushGames", kBanner)
        .Panel({0, 0}, {700, 200}, kYellow)
        .Text("mcGuiTextMinigame", "STR_EMPTY", {0, 20}, {.size = 60, .box = {660, 90}})
        .Text("mcGuiTextMinigameS", "STR_EMPTY", {0, 20}, {.size = 60, .box = {660, 90}})
        .Text("mcGuiTextRoundLeft", "Last one!", {0, -60}, kLabel)
        .Image("mcGuiAlertIcon", Emoji("⏰", 70), {300, 60})
        .clip()
        .Add("mcGuiAlertFades", AlertTint({700, 200}), {.at = {540, 360}});
    screens.Add("mcGuiContentBase", kPanel).Content("mcGuiContent", kNested);
    screens.Add("mcGuiCarouselItem", kPanel)
        .Panel(kNested, {150, 150}, kYellow)
        .Text("mcGuiTextValue", "STR_EMPTY", kNested, {.size = 64, .box = {150, 90}});
    for (int id = 1; id <= 2; ++id) {
        screens.Add("mcGuiContentBtnPlayer" + std::to_string(id) + "P", kPanel)
            .Image("face", IconFace(id == 1 ? "🙂" : "👫", kWhite, 130), kNested)
            .Clip("mcGuiCollision", "hit_switch", kNested);
    }
}

/// The trophies: a strip of their pictures, two pages of five behind a mask, and a panel with the one last tapped.
void AddTrophyScreens(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    // Drawn at their size, as the new trophy is: an emoji's small glyph enlarged to them showed soft held upright.
    const auto picture = [](int trophy, int size) { return TrophyPicture(trophy % 2 == 1, static_cast<float>(size)); };
    // One still to earn: the same trophy greyed, its outline kept.
    const auto greyed = [&](int trophy, int size) {
        return picture(trophy, size).Tint(Color{0.55f, 0.55f, 0.6f, 0.75f});
    };
    std::vector<Art> panel;
    for (int trophy = 0; trophy < 10; ++trophy) panel.push_back(picture(trophy, 200));
    for (int trophy = 0; trophy < 10; ++trophy) panel.push_back(greyed(trophy, 200));
    clips.Flipbook("trophy_panel", panel);
    for (int trophy = 0; trophy < 10; ++trophy) {
        const std::string id = (trophy < 9 ? "0" : "") + std::to_string(trophy + 1);
        clips.Still("mcGuiTrophy" + id, picture(trophy, 150));
        clips.Still("mcGuiTrophy" + id + "_off", greyed(trophy, 150));
    }
    clips.Still("gui_trophy_mask", Picture(900, 200).Box({0, 0}, {900, 200}, kWhite));
    HitClip(clips, "hit_trophy", {170, 170});
    HitClip(clips, "hit_trophy_strip", {940, 220});
    constexpr Vec2 kStrip{0, 140}, kTitle{0, 300}, kInfo{0, -150};
    // Held upright, the title stands at the top, and the strip, its arrows and the panel in rows down the height, where
    // they stood small across the middle: the strip and the panel as wide as the screen leaves them, the arrows of a
    // finger's size side by side under the strip, where the right one stood against the screen's edge. The dice
    // strewn over the sky fill the height between them; the strip and the panel are opaque, so that the dice stop at
    // their edges rather than show among the trophies and behind the words.
    constexpr float kArrowX = 500, kUprightArrowX = 200;
    constexpr UprightGroup kUprightStrip = UprightRow(kStrip, 0, 960, 1600, 1.1f, 1.1f);
    constexpr UprightGroup kUprightInfo = UprightRow(kInfo, 0, 400, 700, 1.35f, 1.35f);
    ScreenSketch& trophies = screens.Add("mcGuiScreenAchievements", kMenu);
    StrewDice(trophies.Backdrop(kPurple, kPink))
        .Text("mcGuiTextTitle", "Trophies", kTitle, kWhiteTitle)
        .Upright(UprightTitle(kTitle), kTitle);
    UprightParts(trophies, kUprightStrip)
        .Panel(kStrip, {940, 220}, Lerp(kPurple, kWhite, 0.6f), "TrophyStrip")
        .Clip("mcGuiCollisionScroll", "hit_trophy_strip", kStrip)
        .Content("mcGuiContentAchievements", kStrip);
    for (const float side : {-1.f, 1.f}) {
        const Vec2 arrow = kStrip + Vec2{side * kArrowX, 0};
        trophies
            .Button(side < 0 ? "mcGuiBtnScrollLeft" : "mcGuiBtnScrollRight", IconFace(side < 0 ? "⬅️" : "➡️", kWhite, 70),
                    arrow)
            .Upright(UprightRow(arrow, side * kUprightArrowX, 760, 1320, 1.6f, 1.6f), arrow);
    }
    UprightParts(trophies, kUprightInfo)
        .Panel(kInfo, {760, 260}, Lerp(kPurple, kWhite, 0.88f), "TrophyPanel")
        .Content("mcGuiContFx", kInfo + Vec2{-230, 0})
        .Clip("mcGuiAchievement", "trophy_panel", kInfo + Vec2{-230, 0})
        .Text("mcGuiTextSubTitle2", "STR_EMPTY", kInfo + Vec2{130, 50}, {.size = 44, .box = {420, 60}})
        .Text("mcGuiTextSubTitle2_s", "STR_EMPTY", kInfo + Vec2{130, 50}, {.size = 44, .box = {420, 60}})
        .Text("mcGuiTextSubTitle3", "STR_EMPTY", kInfo + Vec2{130, -30}, kLabel);
    trophies.Button("mcGuiBtnBack", IconFace("⬅️"), {-440, -280}).InCorner();
    screens.Add("mcGuiContentTrophy", kPanel)
        .Clip("mcGuiSkin", "mcGuiTrophy01_off", kNested)
        .Content("mcGuiContentFx", kNested)
        .Clip("mcGuiCollision", "hit_trophy", kNested);
}

/// Two humans hand the phone round: each half of the screen is one player's, with its own ready button.
void AddShareScreens(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    ScreenSketch& share = screens.Add("mcGuiScreenTimetoShare", kMenu);
    share.Backdrop(kCream, kCream);
    for (int human = 1; human <= 2; ++human) {
        const std::string n = std::to_string(human);
        const Color color = kSlotColors[human - 1];
        const float x = human == 1 ? -270 : 270;
        clips.Still("gui_time_share_mask_p" + n, Picture(540, 720).Box({0, 0}, {540, 720}, kWhite));
        // Each half's panel stops below the title, which reads across the screen's top.
        share.Image("mcGuiPanelP" + n, Panel(536, 600, Lerp(color, kWhite, 0.55f)), {x, -60})
            .Content("mcGuiReady0" + n, {x, 0})
            .Image("mcGuiBaseReadyP" + n, Picture(300, 300).Disc({0, 0}, 140, Lerp(color, kWhite, 0.25f)), {x, -120})
            .Image("mcGuiHandP" + n, Emoji("👇", 80), {x, -20})
            .Text("mcGuiReadyP" + n, "Ready?", {x, -250}, {.size = 40, .color = kInk, .box = {300, 60}})
            .Button("mcGuiButtonReadyP" + n, ButtonFace("P" + n, color, {180, 110}), {x, -150});
        screens.Add("mcGuiContentShareP" + n, kPanel)
            .Text("mcGuiTextMessage", "Player " + n + ", tap your button when you are ready!", kNested + Vec2{0, 130},
                  {.size = 34, .color = kInk, .box = {460, 140}})
            .Text("mcGuiTextMessage_s", "STR_EMPTY", kNested + Vec2{0, 130}, kLabel)
            .Image("mcGuiPlayerTurn",
                   Panel(300, 120, color, 30).Text("P" + n, {-40, 0}, 64, kWhite).Emoji("✅", {70, 0}, 64),
                   kNested + Vec2{0, 80});
    }
    share.Text("mcGuiTextTitle", "Time to share!", {0, 300}, kTitle)
        .Button("mcGuiBtnBack", IconFace("⬅️"), {-440, 280})
        .InCorner();
}

void AddCharacterScreens(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    // The grid shows one page of two columns and three rows through its mask; the dots of the pages sit under it.
    constexpr Vec2 kGrid{-250, 10};
    HitClip(clips, "hit_grid", {400, 540});
    HitClip(clips, "hit_slot", {150, 150});
    HitClip(clips, "hit_dot", {44, 44});
    clips.Still("gui_select_player_mask", Picture(340, 520).Box({0, 0}, {340, 520}, kWhite));
    // A slot's portrait, a frame for each character, and the locks of the two choosers.
    Pavo::sample::Clip& portraits = clips.AddClip("slot_portraits", static_cast<int>(kCharacters.size()));
    Pavo::sample::Layer& face = portraits.Add("face", Emoji(kCharacters.front().emoji, 100));
    for (std::size_t i = 1; i < kCharacters.size(); ++i)
        face.Show(static_cast<int>(i), Emoji(kCharacters[i].emoji, 100));
    portraits.Add("lock", Emoji("🔒", 50), {.at = {40, 40}});
    portraits.Add("lockp2", Emoji("🔐", 50), {.at = {40, 40}});
    std::vector<Art> bases, markers;
    for (int player = 0; player < 2; ++player)
        bases.push_back(Panel(150, 150, Lerp(kSlotColors[player], kWhite, 0.6f), 24));
    for (const Color color : kSlotColors) {
        Picture ring(160, 160);
        ring.Box({0, 0}, {160, 160}, color, 28).Box({0, 0}, {136, 136}, Lerp(color, kWhite, 0.85f), 20);
        markers.push_back(ring);
    }
    clips.Flipbook("slot_bases", bases);
    clips.Flipbook("slot_markers", markers);
    for (int player = 1; player <= 2; ++player) {
        const std::string n = std::to_string(player);
        ScreenSketch& select = screens.Add("mcGuiScreenSelectCharacterP" + n, kMenu);
        // Upright, the character stands in the upper half with its name, and the grid in the lower half. On a tall
        // phone both grow, the grid to half the width, so that they reach from the title to the buttons at the foot.
        constexpr UprightGroup kCharacter =
            GrowingTall({.middle = {300, 0}, .anchor = 0.71f, .scale = 1.3f}, -170, 0.6f);
        constexpr UprightGroup kSlots = GrowingTall({.middle = kGrid, .anchor = 0.3f, .scale = 1.1f}, -196, 0.6f);
        constexpr float kUprightArrows = 1.5f;
        const auto character = [&](Vec2 at) { select.Upright(kCharacter, at); };
        const auto grid = [&](Vec2 at, float scale = kSlots.scale) {
            select.Upright(kSlots.Of(at), scale, kSlots.anchor);
            GrowsWith(select, kSlots, scale);
        };
        // A pale wash of the player's colour, on which the dark words read, strewn with dice: held upright, before a
        // pick, the "?" stood over a fifth of a plain sky where the character will stand.
        StrewDice(select.Backdrop(Lerp(kSlotColors[player - 1], kWhite, 0.55f), kCream))
            .Text("mcGuiTextTitle", "STR_REP_SELECTCHARACTER_P" + n, {0, 322}, kTitle)  // Clear of the grid.
            .AtTopOrBottom()
            .Image("mcGuiBgPlayer", Picture(8, 8), {0, 0})
            .Panel(kGrid, {360, 540}, Color{1, 1, 1, 0.45f});
        grid(kGrid);
        select.Clip("mcGuiCollisionScroll", "hit_grid", kGrid);
        grid(kGrid);
        select.Content("mcGuiContentScroll", kGrid);
        grid(kGrid);
        select.Content("mcGuiContentIcon", kGrid + Vec2{0, -200});
        grid(kGrid + Vec2{0, -200});
        // A white rim shows the player's plate on a backdrop of the player's own colour.
        constexpr float kRim = 8;
        select.Image("mcGuiPlayerBase" + n,
                     Picture(300, 70)
                         .Ellipse({0, 0}, {300, 70}, kWhite)
                         .Ellipse({0, 0}, {300 - 2 * kRim, 70 - 2 * kRim}, kSlotColors[player - 1]),
                     {300, -90});
        character({300, -90});
        const std::pair<std::string, Vec2> labels[] = {{"mcGuiTextP" + n + "Name", {300, -150}},
                                                       {"mcGuiTextP" + n + "Name_s", {300, -150}},
                                                       {"mcGuiTextId", {300, 200}},
                                                       {"mcGuiGemPricePlayer", {300, -200}}};
        select.Clip("mcGuiCharacter" + n, "placeholder", {300, 20});
        character({300, 20});
        select.Image("mcGuiCharacterQuestion", Emoji("❓", 150), {300, 40});
        character({300, 40});
        for (const auto& [name, at] : labels) {
            select.Text(name, "STR_EMPTY", at,
                        name == "mcGuiTextId" || name == "mcGuiGemPricePlayer" ? kSmall : kLabel);
            character(at);
        }
        select.Clip("mcGuiStar", "owned_mark", {420, 120});
        character({420, 120});
        select.Content("mcGuiContFx", {300, 0});
        character({300, 0});
        select.Content("mcGuiContentGem", {-250, -200});
        grid({-250, -200});
        select.Button("mcGuiBtnBack", IconFace("⬅️"), {-440, -280}).InCorner().Upright(kUprightButtons);
        for (const auto& [name, emoji, side] :
             {std::tuple{"mcGuiBtnScrollL", "⬅️", -1.f}, std::tuple{"mcGuiBtnScrollR", "➡️", 1.f}}) {
            select.Button(name, IconFace(emoji, kWhite, 70), kGrid + Vec2{side * 230, 0});
            grid(kGrid + Vec2{side * 230, 0}, kUprightArrows);
        }
        // Upright, the choice's buttons stand at the foot of the screen, clear of the grid.
        for (const auto& [name, face] : {std::pair{"mcGuiBtnCheck", ButtonFace("OK", kGreen, {200, 100})},
                                         std::pair{"mcGuiBtnCheck1", ButtonFace("OK", kGreen, {200, 100})},
                                         std::pair{"mcGuiBtnShop", ButtonFace("Buy", kYellow, {200, 100})},
                                         std::pair{"mcGuiBtnShop1", ButtonFace("Buy", kYellow, {200, 100})}})
            select.Button(name, face, {300, -280}).Upright({330, 80}, kUprightButtons, 0);
    }
    screens.Add("mcGuiContentSlotPlayer", kPanel)
        .Clip("mcGuiPlayerSelection", "slot_markers", kNested)
        .Clip("mcGuiBasePlayer", "slot_bases", kNested)
        .Clip("mcGuiCharacter", "slot_portraits", kNested)
        .Content("mcGuiContentFx", kNested)
        .Clip("mcGuiCollision", "hit_slot", kNested);
    screens.Add("mcGuiContentIconPage", kPanel)
        .Image("mcGuiDotOff", Disc(26, Color{1, 1, 1, 0.8f}), kNested)
        .Image("mcGuiDotOn", Disc(34, kOrange), kNested)
        .Clip("mcGuiCollision", "hit_dot", kNested);
    ScreenSketch& board = screens.Add("mcGuiScreenSelectBoard", kMenu);
    // Behind the board's picture of green grass, a sky that it stands out from, strewn with the modes' dice.
    StrewDice(board.Backdrop(kSky, kCream));
    // Upright, the choice stands in rows with even room between: the title, the board's picture over most of the
    // width, its name, the arrows that turn the ring side by side, and the back button at the foot. Sideways the
    // arrows stand beside the picture. Their triangles tell them from the back button's arrow.
    constexpr Vec2 kBoardPicture{0, 20}, kBoardName{0, -200};
    constexpr float kBoardArrowX = 380, kUprightBoardArrowX = 200;
    UprightParts(board, UprightTitle({0, 300}))
        .Text("mcGuiTextTitle", "Choose a board", {0, 300}, kTitle)
        .Then(UprightRow(kBoardPicture, 0, 921, 1554, 1.7f, 1.7f))
        .Content("mcGuiContentSetup", kBoardPicture)
        .Clip("mcGuiCollisionScroll", "hit_strip", {0, -240})
        .Clip("mcGuiCollisionBoard", "hit_logo", kBoardPicture)
        .Then(UprightRow(kBoardName, 0, 521, 963, 1.7f, 2.2f))
        .Text("mcGuiTextSubTitle1", "STR_EMPTY", kBoardName, kLabel)
        .Text("mcGuiTextSubTitle_s", "STR_EMPTY", kBoardName, kLabel);
    for (const auto& [name, icon, side] :
         {std::tuple{"mcGuiBtnScrollLeft", "◀️", -1.f}, std::tuple{"mcGuiBtnScrollRight", "▶️", 1.f}}) {
        const Vec2 sideways{side * kBoardArrowX, kBoardPicture.y};
        board.Button(name, IconFace(icon, kWhite, 110), sideways)
            .Upright(UprightRow(sideways, side * kUprightBoardArrowX, 323, 540, 1.6f, 2.2f), sideways);
    }
    board.Button("mcGuiBtnBack", IconFace("⬅️"), {-440, -280}).InCorner().Upright(kUprightButtons);
    screens.Add("mcGuiContentBoard", kPanel).Clip("mcGuiBoard", "board_pictures", kNested);
    ScreenSketch& view = screens.Add("mcGuiScreenCharactersView", {.stopFrame = 21, .finishFrame = 26});
    constexpr UprightGroup kViewTitle = UprightTitle({0, 320});
    // Held upright, the podiums' row, as wide as the screen, leaves bands of the backdrop above and below it: bunting
    // hangs there under the title, and balloons float under the podiums. Sideways they stand below the screen, unseen.
    constexpr Vec2 kUnseen{0, -1500};
    constexpr float kTallBunting = 1.5f, kTallBalloons = 1.33f;
    view.Backdrop(kPurple, kPink)
        .Image("bunting", Bunting(), kUnseen)
        .Upright(UprightRow(kUnseen, 0, 1120, 1770, 1, kTallBunting), kUnseen)
        .Image("balloons", BalloonRow(), kUnseen)
        .Upright(UprightRow(kUnseen, 0, 371, 655, 1, kTallBalloons), kUnseen)
        // The board's badge keeps whole to the corner, above the second player's name. Upright it keeps its size:
        // grown with the corner buttons about its place, its picture reached the top edge.
        .Clip("mcGuiBgBoard", "board_badges", {400, 280})
        .InCorner()
        .Text("mcGuiTextTitle", "Ready to party?", {-60, 320}, kWhiteTitle)
        // Upright the title stands in the middle: there the width leaves it room between the back button and the
        // badge.
        .Upright(kViewTitle, kViewTitle.middle)
        // The podiums stand across the whole width, as they do sideways.
        .Content("mcContentCharacters", {0, 0});
    // Each human's ready stands under that human's podium. Upright they stand low, grown to a finger's size, and
    // nearer the middle so that they keep inside the width.
    constexpr float kPodiumX = 400, kUprightReadyX = 270;
    Readys(view, -250, false, UprightGroup{.middle = {0, -250}, .anchor = 0.12f, .scale = 1.35f}, kPodiumX,
           kUprightReadyX)
        .Button("mcGuiBtnBack", IconFace("⬅️"), {-440, 280})
        .InCorner()
        .Upright(kUprightButtons);
    for (const char* podium : {"mcGuiContentViewPlayer", "mcGuiContentViewBot"}) {
        const bool bot = std::string(podium).ends_with("Bot");
        ScreenSketch& place = screens.Add(podium, kPanel);
        place.Clip("mcGuiBase", "gui_screens_player_base_1", kNested + Vec2{0, -100})
            .Clip("mcGuiCharacter", "placeholder", kNested + Vec2{0, 0})
            .Text("mcGuiTextName", "STR_EMPTY", kNested + Vec2{0, -175}, kLabel)
            .Text("mcGuiTextName_s", "STR_EMPTY", kNested + Vec2{0, -175}, kLabel)
            .Content("mcGuiContFx", kNested);
        if (!bot)
            place.Text("mcGuiTextP1", "P1", kNested + Vec2{0, 180}, kLabel)
                .Text("mcGuiTextP2", "P2", kNested + Vec2{0, 180}, kLabel);
    }
}

/// The board's four layouts of player panels: each shows every player in a corner, and its own player's panel
/// framed. Layouts 1 and 2 have their player's own-turn look too: a larger panel, the round, and the roll button in the
/// player's colour.
void AddPlayerPanels(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    std::vector<Art> crowns;
    for (int frame = 1; frame <= 10; ++frame) crowns.push_back(Picture(60, 60).Emoji("👑", {0, 0}, 20.f + 4 * frame));
    clips.Flipbook("hud_crown", crowns);
    // The held items, as the card that names each one draws it, at twice their size for the tablets' larger panels.
    constexpr float kHeldItemShown = 50, kHeldItemDrawn = 100;
    const std::vector<Picture> heldItems = ItemPictures(kHeldItemDrawn);
    Pavo::sample::Layer& held = clips.AddClip("hud_items", 1, 12)
                                    .Add("art", heldItems.front(),
                                         {.scale = {kHeldItemShown / kHeldItemDrawn, kHeldItemShown / kHeldItemDrawn}});
    for (std::size_t frame = 1; frame < heldItems.size(); ++frame) held.Show(static_cast<int>(frame), heldItems[frame]);
    const Vec2 corners[] = {{-400, 285}, {400, 285}, {-400, -285}, {400, -285}};
    constexpr auto kRight = TextLook::Align::Right, kLeft = TextLook::Align::Left;
    // The panels keep to the corners of a screen taller or wider than the HUD, as a minigame's buttons do, out of the
    // way of the ring, which on a wide phone stands beside the piece that the camera follows. The
    // round stands at the foot of the screen: a walking piece, which the camera follows from behind, stands high on the
    // screen, and the count of its steps above it. The roll button stands right of the middle, where the pieces at the
    // start leave the board in sight, between the right-hand panels; on a screen taller than the HUD it keeps to the
    // top, above the pieces, which the camera then shows larger. Held upright, the camera stands the piece in the
    // middle of the height, and the top lies out of a thumb's reach: there the roll button stands right of the middle
    // in the lower part of the screen, below the piece and above the panels at the foot.
    const Vec2 kRoundAt{-100, -332}, kRoundTotalAt{70, -332};
    // Both looks write the round on the same plate, so that it reads the same as the own-turn look comes and goes.
    const TextLook kPlateRoundLook{.size = 34, .box = {200, 44}, .align = kRight};
    const TextLook kPlateRoundTotalLook{.size = 34, .box = {120, 44}, .align = kLeft};
    const Vec2 kRollAt{330, 40}, kUprightRollAt{250, 0};
    constexpr float kUprightRollFromFoot = 0.25f;  // of the height
    for (int layout = 1; layout <= 4; ++layout) {
        ScreenSketch& panels = screens.Add("mcGuiPartyModeHud" + std::to_string(layout) + "P", kPanel);
        for (int player = 0; player < 4; ++player) {
            const std::string k = std::to_string(player + 1);
            const Vec2 at = corners[player];
            const float below = player < 2 ? -75.f : 75.f;
            if (player + 1 == layout) panels.Panel(at, {256, 112}, kYellow).InCorner();
            panels.Panel(at, {240, 96}, Lerp(kSlotColors[player], kWhite, 0.4f))
                .InCorner()
                .Image("mcGuiColor" + k, Disc(34, kSlotColors[player]), at + Vec2{-95, 0})
                .InCorner()
                .Clip("mcGuiImageCharacterP" + k, "character_icons", at + Vec2{-45, 0})
                .InCorner()
                .Image("gem" + k, Emoji("💎", 32), at + Vec2{15, 0})
                .InCorner()
                .Text("mcGuiScore" + k, "STR_EMPTY", at + Vec2{70, 0}, {.size = 40, .box = {90, 60}})
                .InCorner()
                .Clip("mcGuiImageCrown" + k, "hud_crown", at + Vec2{-45, 42})
                .InCorner()
                .Clip("mcGuiPowerupP" + k, "hud_items", at + Vec2{0, below})
                .InCorner()
                .Content("FxContainerP" + k, at + Vec2{-95, 0})
                .InCorner();
        }
        // The round counter on a plate of its own, readable over the board: "Round 1" ends where "of 2" begins.
        panels.Panel(Vec2{-10, kRoundAt.y}, {290, 48}, kCream)
            .AtTopOrBottom()
            .Text("mcGuiTextRound", "STR_EMPTY", kRoundAt, kPlateRoundLook)
            .AtTopOrBottom()
            .Text("mcGuiTextRoundTotal", "STR_EMPTY", kRoundTotalAt, kPlateRoundTotalLook)
            .AtTopOrBottom();
        if (layout > 2) continue;
        const std::string pl = std::to_string(layout);
        const Vec2 at = corners[layout - 1];
        const Color color = kSlotColors[layout - 1];
        // The own-turn look lights the whole panel up in the player's colour.
        panels.Image("mcGuiColor" + pl + "_s", Panel(256, 112, color, 24), at)
            .InCorner()
            .Clip("mcGuiImageCharacterSelectP" + pl, "character_icons", at + Vec2{-50, 0})
            .InCorner()
            .Text("mcGuiTxtScore" + pl + "_s", "STR_EMPTY", at + Vec2{70, 0},
                  {.size = 52, .color = kWhite, .box = {100, 70}})
            .InCorner()
            .Clip("mcGuiImageCrownSelectP" + pl, "hud_crown", at + Vec2{-40, 52})
            .InCorner()
            .Text("mcGuiTxtRoundSelectP" + pl, "STR_EMPTY", kRoundAt, kPlateRoundLook)
            .AtTopOrBottom()
            .Text("mcGuiTxtRoundTotalSelectP" + pl, "STR_EMPTY", kRoundTotalAt, kPlateRoundTotalLook)
            .AtTopOrBottom()
            .Image("mcGuiSelectShadowP" + pl, Picture(260, 260).Disc({0, 0}, 120, Color{0, 0, 0, 0.25f}), kRollAt)
            .AtTopOrBottom()
            .Upright(kUprightRollAt, 1, kUprightRollFromFoot)
            .Button("mcGuiBtnSinglePlayer" + pl, IconFace("🎲", Lerp(color, kWhite, 0.25f), 170), kRollAt)
            .AtTopOrBottom()
            .Upright(kUprightRollAt, 1, kUprightRollFromFoot);
    }
}

/// Over a walking piece, the steps left; over a reacting one, the gems won or lost. And the veil of the camera's
/// surprise shots: in, then out once the camera has moved.
void AddPieceLabels(ScreenSet& screens) {
    for (const bool in : {true, false}) {
        const std::string name = in ? "gui_popups_common_fade_in" : "gui_popups_common_fade_out";
        // A small white picture stretched over the screen.
        const Vec2 stretch{50, 30};
        screens.clips()
            .AddClip(name + "_veil", 12)
            .Add("veil", Picture(64, 64).Box({0, 0}, {64, 64}, kWhite))
            .JumpTo(0, {.scale = stretch, .alpha = in ? 0.f : 1.f})
            .GlideTo(11, {.scale = stretch, .alpha = in ? 1.f : 0.f});
        screens.Add(name, {.stopFrame = 0, .finishFrame = 12}).Clip("mcGuiVeil", name + "_veil");
    }
    for (int player = 1; player <= 4; ++player) {
        screens.Add("mcGuiContentStepsP" + std::to_string(player), kPanel)
            .Image("disc", Disc(90, kSlotColors[player - 1]), kNested)
            .Text("mcGuiTextSteps", "STR_EMPTY", kNested, {.size = 56, .color = kWhite, .box = {90, 70}});
    }
    // Only a win has a bonus line, which the gems of a hidden square keep: a loss is never a bonus.
    for (const auto& [name, color, win] :
         {std::tuple{"mcGuiGemsWin", kGreen, true}, std::tuple{"mcGuiGemsLose", kRed, false}}) {
        // The words stand in the middle of the bubble, as the minigames show them, without the gem: on the board the
        // gem stands at the bubble's right end, clear of them.
        ScreenSketch& label =
            screens.Add(name, {.stopFrame = 0, .finishFrame = 40})
                .Image("bubble", Panel(220, 70, color, 30), kNested)
                .Text("mcGuiTextGems", "STR_EMPTY", kNested, {.size = 40, .color = kWhite, .box = {120, 56}})
                .Image("mcGuiImageGem", Emoji("💎", 48), kNested + Vec2{80, 0});
        if (win) label.Text("mcGuiTextBonus", "Bonus!", kNested + Vec2{0, 50}, kSmall);
    }
}

/// Buying a locked character: the gem panel, the offer, the lack of gems, and the banner of whose turn it is.
void AddShopScreens(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    clips.Flipbook("player_plates", {Panel(300, 300, Lerp(kSlotColors[0], kWhite, 0.4f), 40),
                                     Panel(300, 300, Lerp(kSlotColors[1], kWhite, 0.4f), 40)});
    screens.Add("mcGuiContentPanelPrice", kPanel)
        .Image("plate", Panel(220, 70, kInk, 30), kNested)
        .Image("gem", Emoji("💎", 40), kNested + Vec2{-65, 0})
        .Text("mcGuiTextGems", "STR_EMPTY", kNested + Vec2{25, 0}, {.size = 38, .color = kWhite, .box = {140, 56}});
    const auto offer = [&](const std::string& clip, const std::string& question,
                           const std::string& info) -> ScreenSketch& {
        return screens.AddPopup(clip, {760, 560}, kMenu)
            .Clip("mcGuiCollisionNext", "hit_full")
            .Clip("mcGuiBaseCharacter", "player_plates", {-180, 40})
            .Clip("mcGuiImageCharacter", "character_pictures", {-180, 40})
            .Text("mcGuiTextTitle", "STR_EMPTY", {0, 220}, kTitle)
            .Text("mcGuiTextQuestion", question, {140, 90}, {.size = 34, .box = {360, 100}})
            .Text("mcGuiTextInfo", info, {140, 0}, {.size = 28, .box = {360, 80}})
            .Content("mcGuiContentGem", {140, -70});
    };
    offer("mcGuiPopupConfirmBuy", "Buy this friend?", "STR_EMPTY")
        .Button("mcGuiBtnYes", ButtonFace("Yes", kGreen, {200, 90}), {-130, -200})
        .Button("mcGuiBtnNo", ButtonFace("No", kRed, {200, 90}), {130, -200});
    offer("mcGuiPopupNoGems", "Not enough gems yet!", "Win minigames to get more.")
        .Button("mcGuiBtnNo", ButtonFace("OK", kGreen, {200, 90}), {0, -200});
    for (int player = 1; player <= 2; ++player) {
        const std::string n = std::to_string(player);
        screens.Add("mcGuiPopupChooseTimeP" + n, kBanner)
            .Panel({0, 0}, {760, 200}, Lerp(kSlotColors[player - 1], kWhite, 0.2f))
            .Text("mcGuiText", "Player " + n + ", your turn to choose!", {0, 0},
                  {.size = 52, .color = kWhite, .box = {720, 140}});
    }
}

/// The four players' buttons in the corners of a minigame's HUD, each `face` of the player's colour, and the pause
/// button between them at the foot; on a screen taller than the HUD they keep to its foot.
ScreenSketch& PlayerButtons(ScreenSketch& hud, const std::function<Picture(Color)>& face) {
    return hud.Button("mcGuiBtnPlayer1", face(kSlotColors[0]), {-420, -280})
        .AtTopOrBottom()
        .Button("mcGuiBtnPlayer2", face(kSlotColors[1]), {420, -280})
        .AtTopOrBottom()
        .Button("mcGuiBtnPlayer3", face(kSlotColors[2]), {-420, -280})
        .AtTopOrBottom()
        .Button("mcGuiBtnPlayer4", face(kSlotColors[3]), {420, -280})
        .AtTopOrBottom()
        .Button("mcGuiBtnPause", IconFace("⏸️", kWhite, 80), {0, -300})
        .AtTopOrBottom();
}

constexpr int kPlayerButton = 150;  ///< pixels across

/// The players' buttons with `icon` over each player's colour.
ScreenSketch& PlayerButtons(ScreenSketch& hud, std::string_view icon) {
    return PlayerButtons(hud, [icon](Color color) { return IconFace(icon, color, kPlayerButton); });
}

/// The players' buttons with a drawing of the minigame's `thing` on a pale disc over each player's colour: the thin
/// emoji of a fishing rod and a racing car stood faint on the colours, the fish as blue as the first player's.
ScreenSketch& PlayerButtons(ScreenSketch& hud, const Picture& thing) {
    return PlayerButtons(hud, [&thing](Color color) {
        constexpr float kSide = kPlayerButton, kLip = 6, kDisc = 0.36f, kArt = 0.6f;  // of the side
        const float scale = kSide * kArt / static_cast<float>(thing.width());
        return ButtonFace("", color, {kSide, kSide})
            .Disc({0, kLip / 2}, kSide * kDisc, Lerp(kWhite, color, 0.12f))
            .Draw(thing, {0, kLip / 2}, {scale, scale});
    });
}

/// Where the column of player `slot` (from 0) stands across the top of a minigame's HUD.
float SlotX(int slot) { return -405.f + 270 * static_cast<float>(slot); }

/// The colour and the score of player `slot` (from 0) at the top of a minigame's HUD.
ScreenSketch& SlotScore(ScreenSketch& hud, int slot) {
    const std::string n = std::to_string(slot + 1);
    const float x = SlotX(slot);
    return hud.Image("mcGuiColor" + n, Disc(40, kSlotColors[slot]), {x - 60, 300})
        .AtTopOrBottom()
        .Text("mcGuiScore" + n, "STR_EMPTY", {x + 10, 300}, {.size = 44, .box = {140, 60}})
        .AtTopOrBottom();
}

// Where the ready message over the countdown's start stands on each kind of minigame HUD held sideways: from the
// middle of the width, and from the middle of the height below the scores' row, which keeps to the top edge. Each
// stands in the band under the scores and beside the clock, the way to the goal or the number to count, above the
// countdown's numbers and the players, who stand lower. Upright it stands in the upper third under the scores.
constexpr Vec2 kReadyBesideTheClock{-295, 215};
constexpr Vec2 kReadyBesideTheBalloons{-295, 190};  // under the balloons' icons, beside the clock under them
constexpr Vec2 kReadyBesideTheCount{-320, 100};     // the dive's clock and way to the goal take the band's width
constexpr Vec2 kReadyBesideTheHearts{-295, 223};    // the time jump's upper players' hearts and colours at the sides
constexpr Vec2 kReadyByTheButton{-200, -250};       // at the foot, for players who stand high
constexpr float kUprightReadyAnchor = 0.72f;
// Held upright, Balloon Pop's far machines stand in the upper third, so its banner stands higher, under the clock.
constexpr float kUprightReadyUnderTheClock = 0.83f;

/// The place that `hud` keeps for the ready message, `at` held sideways and at `uprightAnchor` of the height upright.
ScreenSketch& ReadyPlace(ScreenSketch& hud, Vec2 at, float uprightAnchor = kUprightReadyAnchor) {
    return hud.Content("mcGuiReadyPlace", at).AtTopOrBottom().Upright({0, 0}, 1, uprightAnchor);
}

void AddHuds(ScreenSet& screens) {
    ScreenSketch& board = screens.Add("mcGuiPartyModeHud", kPanel);
    // The pieces' step counters lie under the player panels and the round counter, which stay readable.
    for (int player = 1; player <= 4; ++player) board.Content("mcGuiContStepsP" + std::to_string(player), {0, 0});
    // The player panels' holders stand at the top-left corner of the reference area, where a screen's origin is, so
    // that the panels' own places read from its middle and each keeps to its nearer edge.
    for (int layout = 1; layout <= 4; ++layout) board.Content("containerHudP" + std::to_string(layout), kNested);
    board.Content("containerFxTrail", {0, 0});
    board.Button("mcGuiBtnPause", IconFace("⏸️", kWhite, 80), {0, 300}).AtTopOrBottom();
    // The roll's number, which the board hides.
    board.Text("mcGuiTxtRoll", "STR_REP_NUMBER", {0, 120}, {.size = 60, .box = {160, 80}});
    AddPlayerPanels(screens);
    AddPieceLabels(screens);

    // The dive's HUD: hearts for each swimmer, the way to the goal, and a place over each lane for the intro's label.
    ScreenSketch& dive = screens.Add("mcGuiHudDive", kPanel);
    for (int player = 0; player < 4; ++player) {
        const std::string n = std::to_string(player + 1);
        const float x = SlotX(player);
        dive.Image("mcGuiColor" + n, Disc(40, kSlotColors[player]), {x - 90, 300})
            .AtTopOrBottom()
            .Clip("mcGuiHearts" + n, "hearts", {x + 20, 300})
            .AtTopOrBottom()
            .Content("mcGuiContentTrackP" + n, {x, 0})
            .Content("mcGuiContentWinnerP" + n, {x, 180});
    }
    // The clock and the way to the goal side by side over the middle, a little apart.
    PlayerButtons(dive, "🤿")
        .Clip("mcGuiHudTimer", "timer", {-170, 220})
        .AtTopOrBottom()
        .Clip("mcGuiMinimap1", "goal_way", {110, 220})
        .AtTopOrBottom()
        .Clip("mcGuiCountdown", "countdown", {0, 60});
    ReadyPlace(dive, kReadyBesideTheCount);
    // The kayak race's HUD: the way to the goal of each kayak, filling in its colour as the runners' ways do, and a
    // place over each human's kayak for its tap icon.
    // Held sideways, the ways stand at the top left, beside the ready banner that opens the race; upright, at the top
    // in the middle, over the sky above the river and well above the banner.
    ScreenSketch& kayak = screens.Add("mcGuiHudKayak", kPanel);
    constexpr float kKayakWaysX = -350, kDiscBeside = -190, kTopEdge = 360;
    for (int player = 0; player < 4; ++player) {
        const std::string n = std::to_string(player + 1);
        const float y = 320 - 44.f * static_cast<float>(player);
        kayak.Image("mcGuiColor" + n, Disc(30, kSlotColors[player]), {kKayakWaysX + kDiscBeside, y})
            .AtTopOrBottom()
            .Upright({kDiscBeside, y - kTopEdge}, 1, 1)
            .Clip("mcGuiMinimapP" + n, "course_way_P" + n, {kKayakWaysX, y})
            .AtTopOrBottom()
            .Upright({0, y - kTopEdge}, 1, 1)
            .Content("mcGuiContentWinnerP" + n, {SlotX(player), 120});
    }
    for (int player = 0; player < 2; ++player) {
        const std::string n = std::to_string(player + 1);
        kayak.Content("mcGuiContentTapP" + n, {0, 0}).Content("FxContainerP" + n, {player ? 420.f : -420.f, -280});
        // The numbers and the star stand over the rider's head, clear of the kayak that they count for.
        constexpr float kIcon = 90, kOverTheHead = 55;
        for (const char* phase : {"1", "2", "3", "4", "Star"}) {
            const bool star = std::string(phase) == "Star";
            screens.Add(std::string("mcGuiContentKayakAlert") + phase + "P" + n, kPanel)
                .Image(
                    "mcGuiIcon",
                    star ? Emoji("⭐", kIcon)
                         : Picture(kIcon, kIcon).Disc({0, 0}, 42, kSlotColors[player]).Text(phase, {0, 0}, 60, kWhite),
                    kNested + Vec2{0, kOverTheHead});
        }
    }
    // The obstacle course's HUD: the course, with each runner's way along it, at the top across the two halves.
    ScreenSketch& obstacle = screens.Add("mcGuiHudObstacle", kPanel);
    // A line parts the two cameras' halves, from the top of the screen to its foot however tall it stands.
    constexpr float kLineLength = 720 * 5;
    obstacle.Fill("mcGuiSplitLine", kWhite, {8, kLineLength}, {0, 0});
    obstacle.Image("mcGuiMinimap1", Panel(340, 172, Color{0, 0, 0, 0.3f}, 24), {0, 250}).AtTopOrBottom();
    for (int player = 0; player < 4; ++player) {
        const std::string n = std::to_string(player + 1);
        const float y = 304 - 36.f * static_cast<float>(player);
        obstacle.Clip("mcGuiMinimapP" + n, "course_way_P" + n, {0, y})
            .AtTopOrBottom()
            .Content("mcGuiContentWinnerP" + n, {player % 2 ? 270.f : -270.f, 120});
    }
    PlayerButtons(obstacle, "✋").Clip("mcGuiCountdown", "countdown", {0, 60});
    ReadyPlace(obstacle, kReadyBesideTheClock);
    PlayerButtons(kayak, "🛶").Clip("mcGuiCountdown", "countdown", {0, 60});
    // The lane's label stands beside the swimmer's feet, where it is placed, and clear of the swimmer: held sideways
    // ahead of it on its own lane, upright above it, since the lanes then lie side by side.
    constexpr Vec2 kAheadOfTheSwimmer{175, 50}, kAboveTheSwimmer{0, 200};
    screens.Add("mcGuiContentDiveTurn", kPanel)
        .Panel(kNested + kAheadOfTheSwimmer, {200, 64}, kWhite)
        .Upright(kNested + kAboveTheSwimmer)
        .Text("mcGuiText", "STR_EMPTY", kNested + kAheadOfTheSwimmer, {.size = 36, .box = {180, 50}})
        .Upright(kNested + kAboveTheSwimmer);
    ScreenSketch& jump = screens.Add("mcGuiHudTimeJump", kPanel);
    const Vec2 spots[] = {{-420, -280}, {420, -280}, {-420, 280}, {420, 280}};
    for (int player = 0; player < 4; ++player) {
        const std::string n = std::to_string(player + 1);
        const Vec2 at = spots[player];
        // Each player's corner keeps to the top or the foot of a screen taller than the HUD.
        jump.Button("mcGuiBtnPlayer" + n, IconFace("⬆️", kSlotColors[player], 150), at)
            .AtTopOrBottom()
            .Image("mcGuiColor" + n, Disc(40, kSlotColors[player]), at + Vec2{0, player < 2 ? 110.f : -110.f})
            .AtTopOrBottom()
            .Clip("mcGuiHearts" + n, "hearts", at + Vec2{player % 2 ? -170.f : 170.f, 0})
            .AtTopOrBottom()
            .Content("mcGuiContentWinnerP" + n, at + Vec2{0, player < 2 ? 170.f : -170.f})
            .AtTopOrBottom();
    }
    jump.Button("mcGuiBtnPause", IconFace("⏸️", kWhite, 80), {0, 300})
        .AtTopOrBottom()
        .Clip("mcGuiHudTimer", "timer", {0, 220})
        .AtTopOrBottom()
        .Image("mcGuiGlowAlert01", Picture(1080, 40).Box({0, 0}, {1080, 40}, Color{1, 0.2f, 0.2f, 0.4f}), {0, 340})
        .AtTopOrBottom()
        .Image("mcGuiGlowAlert02", Picture(1080, 40).Box({0, 0}, {1080, 40}, Color{1, 0.2f, 0.2f, 0.4f}), {0, -340})
        .AtTopOrBottom()
        .Clip("mcGuiCountdown", "countdown", {0, 60})
        .Content("mcGuiObjectiveHolder", {0, 200});
    ReadyPlace(jump, kReadyBesideTheHearts);
    // A player's three balloons: still to come, let go, burst.
    screens.clips().Flipbook(
        "hud_balloon",
        {Emoji("🎈", 40), Picture(40, 40).Emoji("🎈", {0, 0}, 40).Box({0, 0}, {40, 40}, Color{1, 1, 1, 0.6f}, 8),
         Emoji("💥", 40)});
    ScreenSketch& icons = screens.Add("mcGuiContentBalloons", kPanel);
    for (int k = 1; k <= 3; ++k)
        icons.Clip("mcGuiBalloon" + std::to_string(k), "hud_balloon",
                   kNested + Vec2{-48.f + 48 * static_cast<float>(k - 1), 0});
    ScreenSketch& balloon = screens.Add("mcGuiHudBalloon", kPanel);
    for (int player = 0; player < 4; ++player) {
        const std::string n = std::to_string(player + 1);
        const float x = SlotX(player);
        SlotScore(balloon, player)
            .Text("mcGuiScore" + n + "S", "STR_EMPTY", {x + 10, 300}, {.size = 44, .box = {140, 60}})
            .AtTopOrBottom()
            .Content("mcGuiContBallonP" + n, {x, 240})
            .AtTopOrBottom()
            .Content("mcGuiContentWinnerP" + n, {x, 180})
            .Content("mcGuiContScoreP" + n, {x, 0});
    }
    // The bakery dash shares this HUD, so its buttons show a plain finger.
    // The clock stands under the balloons' icons, which take the width of the two middle columns.
    PlayerButtons(balloon, "👆")
        .Clip("mcGuiHudTimer", "timer", {0, 180})
        .AtTopOrBottom()
        .Clip("mcGuiCountdown", "countdown", {0, 60});
    ReadyPlace(balloon, kReadyBesideTheBalloons, kUprightReadyUnderTheClock);
    // Count-and-react's HUD: the scores along the top, and under them the colour and the number to count.
    ScreenSketch& count = screens.Add("mcGuiHudCountReact", kPanel);
    for (int player = 0; player < 4; ++player) {
        const std::string n = std::to_string(player + 1);
        const float x = SlotX(player);
        SlotScore(count, player).Content("mcGuiContentWinnerP" + n, {x, 180});
    }
    count.Image("mcGuiScreensBg1", Panel(240, 110, kCream, 30), {0, 200})
        .AtTopOrBottom()
        .Clip("mcGuiColor11", "frog_colours", {-55, 200})
        .AtTopOrBottom()
        .Text("mcGuiTxtDescription1", "STR_EMPTY", {50, 200}, {.size = 72, .color = kInk, .box = {110, 90}})
        .AtTopOrBottom();
    PlayerButtons(count, "👆").Clip("mcGuiCountdown", "countdown", {0, 60});
    ReadyPlace(count, kReadyBesideTheClock);
    screens.Add("mcGuiMessageRound", kMessage)
        .Panel({0, 0}, {640, 260}, kYellow)
        .Text("mcGuiTextMinigame", "STR_EMPTY", {0, 70}, {.size = 64, .box = {560, 90}})
        .Clip("mcGuiColor11", "frog_colours", {-240, -45})
        .Text("mcGuiTxtDescription1", "STR_EMPTY", {55, -45}, {.size = 40, .box = {420, 110}});
    // The pizza's HUD, and the racer's: each player's slices or laps out of all of them, and no timer.
    // Drawn at twice the size that the buttons show them, by minigame id from 1.
    const std::vector<Picture> things = MinigamePictures(2 * kPlayerButton);
    constexpr int kFishing = 4, kRacers = 5;
    const Picture& car = things.at(kRacers - 1);
    for (const auto& [name, icon, drawn] : {std::tuple{"mcGuiHudPizza", "🍕", static_cast<const Picture*>(nullptr)},
                                            std::tuple{"mcGuiHudZpw", "", &car}}) {
        ScreenSketch& pizza = screens.Add(name, kPanel);
        for (int player = 0; player < 4; ++player) {
            const std::string n = std::to_string(player + 1);
            const float x = SlotX(player);
            // The count and its total meet at x + 15, so that they read as one: "1/6".
            pizza.Image("mcGuiColor" + n, Disc(40, kSlotColors[player]), {x - 70, 300})
                .AtTopOrBottom()
                .Text("mcGuiPlace" + n, "STR_EMPTY", {x - 20, 300},
                      {.size = 44, .box = {70, 60}, .align = TextLook::Align::Right})
                .AtTopOrBottom()
                .Text("mcGuiTextTh" + n, "STR_EMPTY", {x + 50, 300},
                      {.size = 36, .box = {70, 60}, .align = TextLook::Align::Left})
                .AtTopOrBottom()
                .Content("mcGuiContentWinnerP" + n, {x, 180});
        }
        (drawn ? PlayerButtons(pizza, *drawn) : PlayerButtons(pizza, icon))
            .Clip("mcGuiCountdown", "countdown", {0, 60});
        ReadyPlace(pizza, kReadyBesideTheClock);
    }
    // Fishing's HUD: the plain one, with a place over each player for the gems of a catch.
    ScreenSketch& fishing = screens.Add("mcGuiHudFishing", kPanel);
    for (int player = 0; player < 4; ++player) {
        const std::string n = std::to_string(player + 1);
        const float x = SlotX(player);
        SlotScore(fishing, player).Content("mcGuiContentWinnerP" + n, {x, 180}).Content("mcGuiContScoreP" + n, {x, 0});
    }
    PlayerButtons(fishing, things.at(kFishing - 1))
        .Clip("mcGuiHudTimer", "timer", {0, 220})
        .AtTopOrBottom()
        .Clip("mcGuiCountdown", "countdown", {0, 60});
    ReadyPlace(fishing, kReadyBesideTheClock);
    // The gems labels over a player ("mcGuiGemsWin", "mcGuiGemsLose") are the board's.
    // The plain HUD: a score a player along the top, the buttons in the corners. The gem roulette's,
    // close-the-gates' and the rolling balls' are the same.
    for (const char* name : {"mcGuiHud01", "mcGuiHudGemRoulette", "mcGuiHudCloseTheGap", "mcGuiHudRollingBalls"}) {
        ScreenSketch& plain = screens.Add(name, kPanel);
        for (int player = 0; player < 4; ++player) {
            const std::string n = std::to_string(player + 1);
            const float x = SlotX(player);
            SlotScore(plain, player).Content("mcGuiContentWinnerP" + n, {x, 180});
        }
        // Where the warning over each human's button plays.
        plain.Content("FxContainerP1", {-420, -280}).Content("FxContainerP2", {420, -280});
        // The sled race, which has no HUD of its own, shows each sled's way to the goal on this one.
        if (std::string_view(name) == "mcGuiHud01")
            plain.Clip("mcGuiTeam1", "goal_way", {-330, 150}).Clip("mcGuiTeam2", "goal_way", {330, 150});
        PlayerButtons(plain, "👆")
            .Clip("mcGuiHudTimer", "timer", {0, 220})
            .AtTopOrBottom()
            .Clip("mcGuiCountdown", "countdown", {0, 60});
        ReadyPlace(plain, kReadyBesideTheClock);
        // For a minigame whose players stand high, under the scores: at the foot, between the child's button and the
        // pause.
        plain.Content("mcGuiReadyPlaceLow", kReadyByTheButton).AtTopOrBottom().Upright({0, 0}, 1, kUprightReadyAnchor);
    }
    // The minigame's name stands where no player does: at the top, over the scores' row and the clock, which show
    // nothing yet; upright, just under them, above Balloon Pop's far machines. The players of one minigame or another
    // stand everywhere below it. The ready message over the countdown starts at the same place sideways and in the
    // upper third upright, and moves to the place that the minigame's HUD keeps for it, clear of the clock and the
    // scores that show by then.
    constexpr Vec2 kReadyAt{0, 310};
    constexpr float kUprightNameAnchor = 0.88f;
    const TextLook nameLook{.size = 48, .box = {620, 70}};
    screens.Add("mcGuiMessageMinigameName", kMessage)
        .Panel(kReadyAt, {660, 80}, kCream)
        .Upright({0, 0}, 1, kUprightNameAnchor)
        .Text("mcGuiTextMinigame", "STR_EMPTY", kReadyAt, nameLook)
        .Upright({0, 0}, 1, kUprightNameAnchor)
        .Text("mcGuiTextMinigameS", "STR_EMPTY", kReadyAt, nameLook)
        .Upright({0, 0}, 1, kUprightNameAnchor);
    // The board's name, with the board's badge beside it.
    const TextLook boardLook{.size = 56, .box = {520, 120}};
    screens.Add("mcGuiMessageNameBoard", kMessage)
        .Panel({0, 0}, {840, 170}, kCream)
        .Clip("mcGuiCharacterImg", "board_badges", {-290, 0})
        .Text("mcGuiTextBoardName", "STR_EMPTY", {100, 0}, boardLook)
        .Text("mcGuiTextBoardNameS", "STR_EMPTY", {100, 0}, boardLook);
    // The end of play, and practice's start, which points at each human's button: the game hides the second hand when
    // one child plays. The end points at nothing, since there is nothing left to tap.
    const std::pair<const char*, const char*> messages[] = {{"mcGuiMessageFinish", "Finish!"},
                                                            {"mcGuiMessageTimeOut", "Time's up!"},
                                                            {"mcGuiMessagePractice", "Practice!"}};
    for (const auto& [name, text] : messages) {
        ScreenSketch& message = screens.Add(name, kMessage)
                                    .Panel({0, 0}, {600, 160}, kYellow)
                                    .Text("mcGuiText", text, {0, 0}, {.size = 72, .box = {560, 120}});
        if (std::string_view(name) != "mcGuiMessagePractice") continue;
        message.Image("mcGuiClipAreaP1", Emoji("👆", 60), {-420, -280})
            .AtTopOrBottom()
            .Image("mcGuiClipAreaP2", Emoji("👆", 60), {420, -280})
            .AtTopOrBottom();
    }
    // The ready message has a hint over each human's button; the hold form is for the games played by holding it.
    // Each is as wide as its words, so that the kayak race's ways to the goal stand beside the short one.
    constexpr float kReadyMargin = 60;
    // Both are as narrow as a tablet's width leaves beside the clock, and as low as the balloons' band under it.
    for (const auto& [name, text, width, size] :
         {std::tuple{"mcGuiMessageReady", "Ready?", 200.f, 36},
          std::tuple{"mcGuiMessageReadyHold", "Ready? Hold your button!", 300.f, 24}}) {
        screens.Add(name, kMessage)
            .Panel(kReadyAt, {width + kReadyMargin, 56}, kYellow)
            .Upright({0, 0}, 1, kUprightReadyAnchor)
            .Text("mcGuiText", text, kReadyAt, {.size = size, .box = {width, 50}})
            .Upright({0, 0}, 1, kUprightReadyAnchor)
            .Image("mcGuiClipAlertP1", Emoji("👇", 56), {-420, -170})
            .AtTopOrBottom()
            .Image("mcGuiClipAlertP2", Emoji("👇", 56), {420, -170})
            .AtTopOrBottom();
    }
    // The banners between rounds: the round's number (with its shadow), and the shell game's call to find one's token.
    const TextLook bannerText{.size = 72, .box = {560, 120}};
    screens.Add("mcGuiMessageRound2", kMessage)
        .Panel({0, 0}, {600, 160}, kYellow)
        .Text("mcGuiTextMinigameS", "STR_EMPTY", {3, -3}, {.size = 72, .color = kWhite, .box = {560, 120}})
        .Text("mcGuiTextMinigame", "STR_EMPTY", {0, 0}, bannerText);
    screens.Add("mcGuiMessageRound3", kMessage)
        .Panel({0, 0}, {600, 160}, kYellow)
        .Text("mcGuiText", "Find your token!", {0, 0}, bannerText);
    screens.Add("mcGuiMessagePracticeHUD", {.stopFrame = 1, .finishFrame = 0})
        .Text("mcGuiTextPractice", "Practice", {0, 200}, {.size = 40, .color = Color{1, 1, 1, 0.6f}, .box = {400, 60}});
    for (int player = 1; player <= 4; ++player) {
        screens.Add("mcGuiContentWinnerP" + std::to_string(player), {.stopFrame = 1, .finishFrame = 0})
            .Panel(kNested, {220, 70}, kYellow)
            .Text("mcGuiText", "Winner!", kNested, {.size = 36, .box = {200, 56}});
    }
}

/// A clip of one picture, drawn larger than it is shown and shown `shown` across: grown upright up to the picture's
/// width over `shown` times that, it stays sharp, where an emoji's small glyph enlarged shows soft. Its clip's name.
std::string DrawnStill(ScreenSet& screens, const std::string& name, const Picture& picture, float shown) {
    const float scale = shown / static_cast<float>(picture.width());
    screens.clips().AddClip(name, 1, 12).Add("art", picture, {.scale = {scale, scale}});
    return name;
}

void AddBoardPopups(ScreenSet& screens) {
    UprightParts(screens.Add("mcGuiMessageRollingDice", kMenu), Grown(1.4f))
        .Panel({0, 0}, {720, 170}, kCream)
        .Text("mcGuiText", "Roll for the turn order!", {0, 0}, {.size = 48, .box = {680, 120}});
    // As wide as the name plate of a human standing alone, at the far left, needs: upright too, where the podiums
    // take the whole width and keep their size. Upright the popup stands on a sheet over the height: the title at the
    // top, a die under it, the podiums below the middle and the throws at the foot, for a thumb; the die stands
    // below the screen sideways, where it is not seen.
    constexpr Vec2 kOrderDieSideways{0, -1500};
    constexpr float kOrderDieShown = 400, kOrderDieDrawn = 800;
    ScreenSketch& order = screens.AddPopup("mcGuiPopupDiceTurn", {1040, 600}, {.stopFrame = 16, .finishFrame = 22});
    UprightSheet(order);
    UprightParts(order, UprightRow({0, 250}, 0, 1290, 2090, 1.2f, 1.6f))
        .Text("mcGuiTextTitle", "Who goes first?", {0, 250}, kTitle)
        .Then(UprightRow(kOrderDieSideways, 0, 943, 1400, 0.8f, 2.1f))
        .Clip("die", DrawnStill(screens, "order_die", DiePicture(kOrderDieDrawn), kOrderDieShown), kOrderDieSideways)
        .Then(UprightRow({0, -20}, 0, 480, 600, 1, 1))
        .Content("mcContentCharacters", {0, -20});
    // Under the humans' podiums, and inside the panel's rounded corners; upright, larger and nearer the middle.
    constexpr float kUprightThrowsApart = 0.75f;
    for (const int human : {1, 2}) {
        const Vec2 throwAt{(human == 1 ? -1.f : 1.f) * 360, -230};
        UprightParts(order, UprightRow(throwAt, throwAt.x * kUprightThrowsApart, 180, 300, 1.5f, 2))
            .Button("mcGuiBtnSinglePlayer" + std::to_string(human),
                    ButtonFace("Throw!", kSlotColors[static_cast<std::size_t>(human - 1)], {200, 90}), throwAt);
    }
    // The name plate sits below the figure, whose body reaches 120 below the podium's pivot. The die lands over the
    // figure's head, under the title, and never over its face.
    constexpr float kNameY = -160;
    constexpr float kOwnerBelow = 46;  // the human's "P1" or "P2", clear below the plate
    // A human's podium stands this much higher than a computer player's; its place stands lower on it, so that every
    // place reads on one line, below the "P1".
    constexpr float kHumanRaised = 40;
    for (const char* podium : {"mcGuiPodiumDicePlayer", "mcGuiPodiumDiceBot"}) {
        const bool bot = std::string(podium).ends_with("Bot");
        const Vec2 place = kNested + Vec2{0, kNameY - 80 - (bot ? 0 : kHumanRaised)};
        screens.Add(podium, kPanel)
            .Clip("mcGuiCharacter", "placeholder", kNested + Vec2{0, 20})
            .Clip("mcGuiDice", "placeholder", kNested + Vec2{0, bot ? 286.f : 266.f})
            .Clip("mcGuiBaseName", "gui_common_support_title_p1", kNested + Vec2{0, kNameY})
            .Text("mcGuiTextName_s", "STR_EMPTY", kNested + Vec2{0, kNameY} + kPlateShadow, kSmall)
            .Text("mcGuiTextName", "STR_EMPTY", kNested + Vec2{0, kNameY}, kOnPlate)
            .Text("mcGuiTextP1", "P1", kNested + Vec2{0, kNameY - kOwnerBelow}, kSmall)
            .Text("mcGuiTextP2", "P2", kNested + Vec2{0, kNameY - kOwnerBelow}, kSmall)
            .Text("mcGuiTextPlace", "STR_EMPTY", place, kLabel)
            .Text("mcGuiTextPlace_s", "STR_EMPTY", place, kLabel)
            .Content("mcFxTurn", place);
    }
    // Upright, the help stands on a sheet over the height: its title at the top, its picture and arrows large in the
    // upper half, its dots and words under them, and the ready buttons at the foot, larger and apart on a taller phone.
    // The board's help turns over its pages; a minigame's is one page, its picture and words, that a tap closes.
    constexpr float kHelpArrowX = 360, kUprightHelpArrowX = 400;
    const auto helpSheet = [&](const char* clip, const std::string& title) -> ScreenSketch& {
        ScreenSketch& help = screens.AddPopup(clip, {860, 600}, kMenu);
        UprightSheet(help.Upright(1.2f));
        UprightParts(help, UprightRow({0, 0}, 0, 720, 1170, 1, 1))
            .Clip("mcGuiCollisionNext", "hit_full", {0, 0})
            .Then(UprightRow({0, 250}, 0, 1290, 2150, 1.2f, 1.4f))
            .Text("mcGuiTextTitle", title, {0, 250}, kTitle)
            .Then(UprightRow({0, 70}, 0, 940, 1560, 1.7f, 3.2f))
            .Clip("mcGuiBase", "help_pages", {0, 70})
            .Then(UprightRow({0, -110}, 0, 500, 750, 1.25f, 1.3f))
            .Text("mcGuiTextInfo", "STR_REP_POPUP_HELP_PARTY_1", {0, -110}, {.size = 30, .box = {760, 80}});
        return help;
    };
    ScreenSketch& boardHelp = helpSheet("mcGuiPopupHelp", "STR_REP_POPUP_HELP_PARTY_TITLE_1");
    UprightParts(boardHelp, UprightRow({0, 200}, 0, 1200, 2030, 1.2f, 1.4f))
        .Text("mcGuiTextInfoTitle", "STR_EMPTY", {0, 200}, kLabel)
        .Then(UprightRow({0, -60}, 0, 620, 1000, 1.4f, 2))
        .Clip("mcGuiDots", "help_dots", {0, -60});
    for (const float side : {-1.f, 1.f})
        boardHelp
            .Button(side < 0 ? "mcGuiBtnScrollLeft" : "mcGuiBtnScrollRight", IconFace(side < 0 ? "⬅️" : "➡️", kWhite, 80),
                    {side * kHelpArrowX, 70})
            .Upright(UprightRow({side * kHelpArrowX, 70}, side * kUprightHelpArrowX, 940, 1560, 1.3f, 1.6f),
                     {side * kHelpArrowX, 70});
    Readys(boardHelp, -220, true, UprightRow({0, -220}, 0, 240, 370, 1.45f, 1.8f));
    // "Tap to go on" is a hint under the words, as large as they are: no button stands there to grow for a thumb.
    UprightParts(helpSheet("mcGuiPopupHelpMinigames", "How to play"), UprightRow({0, -220}, 0, 240, 370, 1.25f, 1.3f))
        .Text("TapToGoOn", "Tap to go on", {0, -220}, kLabel);
    // "Round 1" and "of 2" read as one line: the number ends where the total begins.
    constexpr float kRoundTextWidth = 230;
    const TextLook kRoundLook{.size = 30, .box = {kRoundTextWidth, 44}, .align = TextLook::Align::Right};
    const TextLook kRoundTotalLook{.size = 30, .box = {kRoundTextWidth, 44}, .align = TextLook::Align::Left};
    for (int player = 1; player <= 4; ++player) {
        for (const bool bot : {false, true}) {
            if (bot && player != 2) continue;
            screens.Add("mcGuiMessageTurnP" + std::to_string(player) + (bot ? "Bot" : ""), kBanner)
                .Panel({0, 0}, {760, 260}, Lerp(kSlotColors[player - 1], kWhite, 0.3f))
                .Clip("mcGuiCharacterImg", "character_pictures", {-260, 0})
                .Text("mcGuiTextPlayer", "STR_EMPTY", {60, 60}, {.size = 48, .box = {500, 70}})
                .Text("mcGuiTextPlayerS", "STR_EMPTY", {60, 60}, {.size = 48, .box = {500, 70}})
                .Text("mcGuiTextRound", "STR_EMPTY", {-60, -40}, kRoundLook)
                .Text("mcGuiTextRoundS", "STR_EMPTY", {-60, -40}, kRoundLook)
                .Text("mcGuiTextRoundTotal", "STR_EMPTY", {180, -40}, kRoundTotalLook)
                .Text("mcGuiTextRoundTotalS", "STR_EMPTY", {180, -40}, kRoundTotalLook)
                .Text("mcGuiTextRoundLeft", "STR_EMPTY", {60, -40}, kLabel)
                .Image("mcGuiAlertIcon", Emoji("⏰", 70), {300, 80})
                .clip()
                .Add("mcGuiAlertFades", AlertTint({760, 260}), {.at = {540, 360}});
        }
    }
    // Upright, the player's fade grows over the whole height of the tallest phone, the figure and the die grow, and
    // the title keeps to the top.
    constexpr float kUprightFade = 3.3f;
    constexpr UprightGroup kRoll = Grown(1.4f);
    ScreenSketch& roll = screens.Add("mcGuiPopupDiceAnimation", {.stopFrame = 4, .finishFrame = 8});
    roll.Clip("mcGuiBg1", "gui_common_color_fade_p1").Upright(kUprightFade);
    UprightParts(roll, kRoll)
        .Clip("mcGuiDice", "placeholder", {140, 40})
        .Clip("mcGuiCharacter", "placeholder", {-180, -40})
        .Then(UprightTitle({0, 280}))
        .Text("mcGuiTextTitle", "Roll!", {0, 280}, kTitle);
    // Tall enough that the OK in its lower right corner stands as far in from the lower edge as from the right one.
    constexpr UprightGroup kPowerup = Grown(1.45f);
    UprightParts(screens.AddPopup("mcGuiMessagePowerups", {700, 480}, kBanner).Upright(kPowerup.scale), kPowerup)
        .Clip("mcGuiPowerupImg", "item_pictures", {0, 80})
        .Text("mcGuiTxtTitle", "STR_EMPTY", {0, -40}, kTitle)
        .Text("mcGuiTxtTitle_s", "STR_EMPTY", {0, -40}, kTitle)
        .Text("mcGuiTxtInfo", "STR_EMPTY", {0, -110}, {.size = 28, .box = {620, 70}})
        .Button("mcGuiBtnCheck", IconFace("✔️", kGreen, 80), {0, -180})
        .Button("mcGuiBtnYes", ButtonFace("OK", kGreen, {160, 70}), {240, -170});
    // Upright, as the help: on a sheet over the height, the title at the top, the clock large in the upper half, the
    // words under it and the ready buttons at the foot.
    constexpr float kClockShown = 120, kClockDrawn = 720;
    ScreenSketch& last = screens.AddPopup("mcGuiPopupHelpLastRound", {760, 520}, kMenu);
    UprightSheet(last.Upright(1.2f));
    UprightParts(last, UprightRow({0, 190}, 0, 1241, 2019, 1.3f, 2.2f))
        .Text("mcGuiTextTitle", "Last rounds!", {0, 190}, kTitle)
        .Then(UprightRow({0, 90}, 0, 511, 800, 1.25f, 1.5f))
        .Text("mcGuiTextInfo", "Blue and red squares count double now.", {0, 90}, {.size = 32, .box = {680, 90}})
        .Then(UprightRow({0, -20}, 0, 869, 1396, 3.5f, 6))
        .Clip("icon", DrawnStill(screens, "last_rounds_clock", AlarmClockPicture(kClockDrawn), kClockShown), {0, -20});
    Readys(last, -170, true, UprightRow({0, -170}, 0, 245, 389, 1.5f, 1.8f));
    constexpr UprightGroup kRoulette = Grown(1.3f);
    UprightParts(screens.AddPopup("mcGuiPopupRoulette2P", {800, 560}, {.stopFrame = 8, .finishFrame = 14})
                     .Upright(kRoulette.scale),
                 kRoulette)
        .Clip("mcGuiCollisionNext", "hit_full", {0, 0})
        .Text("mcGuiTextTitle", "Minigame!", {0, 220}, kTitle)
        .Clip("mcGuiBase", "minigame_pictures", {0, 40})
        .Clip("mcGuiArrowL", "arrow", {-260, 40})
        .Clip("mcGuiArrowR", "arrow_right", {260, 40})
        .Text("mcGuiTextNameGame", "STR_EMPTY", {0, -150}, {.size = 48, .box = {700, 70}})
        .Button("mcGuiBtnCheck", IconFace("✋", kYellow, 90), {300, -200});
}

/// The start popup for a phone laid between two players: a half of the screen each, and
/// the small panels that count rounds and show what to count.
void AddStartPopup(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    HitClip(clips, "hit_half", {1080, 360});
    clips.Flipbook("start_pictures", {Emoji("🏊", 150), Emoji("🛶", 150), Emoji("🐚", 150)});
    const TextLook ready{.size = 44, .color = kGreen, .box = {300, 60}};
    ScreenSketch& start = screens.Add("mcGuiPopupStart", kMenu);
    start.Shade()
        .Panel({0, 180}, {1000, 330}, Lerp(kSlotColors[1], kWhite, 0.6f))
        .Panel({0, -180}, {1000, 330}, Lerp(kSlotColors[0], kWhite, 0.6f))
        .Clip("mcGuiTutorialImage", "start_pictures", {-380, -180})
        .Text("mcGuiTxtDescription", "STR_EMPTY", {60, -140}, {.size = 34, .box = {620, 100}})
        .Text("mcGuiTxtDescription1", "STR_EMPTY", {60, 220}, {.size = 34, .box = {620, 100}})
        .Text("mcGuiTxtCountReady", "Ready!", {300, -260}, ready)
        .Text("mcGuiTxtCountReadyS", "STR_EMPTY", {300, -260}, ready)
        .Text("mcGuiTxtCountReady1", "Ready!", {300, 100}, ready)
        .Text("mcGuiTxtCountReadyS1", "STR_EMPTY", {300, 100}, ready)
        .Clip("mcGuiScreensTapUp", "hit_half", {0, 180})
        .Clip("mcGuiScreensTapDown", "hit_half", {0, -180});
    screens.Add("mcGuiPopupStartReady", {.stopFrame = 6, .finishFrame = 0})
        .Text("mcGuiTxtInstruction", "Tap your side!", {0, -290},
              {.size = 48, .color = kSlotColors[0], .box = {500, 70}})
        .Text("mcGuiTxtInstruction1", "Tap your side!", {0, 290},
              {.size = 48, .color = kSlotColors[1], .box = {500, 70}});
    screens.Add("mcGuiHudInfoRounds", kPanel)
        .Panel(kNested, {260, 70}, kYellow)
        .Text("mcGuiTxtDescription1", "STR_EMPTY", kNested, {.size = 36, .box = {240, 56}})
        .Text("mcGuiTxtDescription2", "STR_EMPTY", kNested, {.size = 36, .box = {240, 56}});
    screens.AddPopup("mcGuiCountReactIntro", {520, 300}, kMenu)
        .Clip("mcGuiColor1", "frog_colours", {-120, 20})
        .Clip("mcGuiColor2", "frog_colours", {-120, 20})
        .Text("mcGuiTxtDescription1", "STR_EMPTY", {80, 20}, {.size = 90, .box = {200, 120}})
        .Text("mcGuiTxtDescription2", "STR_EMPTY", {80, 20}, {.size = 90, .box = {200, 120}});
}

void AddGamePopups(ScreenSet& screens) {
    // Upright, the minigame's card stands on a sheet over the height: its picture large in the upper half, its words
    // under it, the practice switch below them, and the ready buttons at the foot, for a thumb. The words grow only as
    // far as two lines of them keep within the sheet's width.
    constexpr float kUprightWords = 1.25f;
    ScreenSketch& tutorial = screens.AddPopup("mcGuiPopupTutorial2P", {900, 620}, kMenu).Upright(1.15f);
    UprightSheet(tutorial);
    UprightParts(tutorial, UprightRow({0, 130}, 0, 1090, 1800, 2.2f, 3.8f))
        .Clip("mcGuiTutorialImage", "minigame_pictures", {0, 130})
        .Then(UprightRow({0, -20}, 0, 720, 1190, kUprightWords, kUprightWords))
        .Text("mcGuiTxtDescription1", "STR_EMPTY", {0, -20}, {.size = 32, .box = {800, 100}})
        .Then(UprightRow({280, -130}, 200, 500, 830, 1.45f, 2))
        .Switch("mcGuiBtnPractice", ButtonFace("Practice: on", kYellow, {260, 70}),
                ButtonFace("Practice: off", kInk, {260, 70}), {280, -130})
        .Then(UprightRow({-280, -130}, -290, 500, 830, 1.45f, 2))
        .Content("mcGuiContentPractice", {-280, -130})
        .Then(UprightRow({0, -230}, 0, 250, 380, 1.35f, 1.8f))
        .Image("mcGuiBaseColor2", Picture(8, 8), {160, -230});
    Readys(tutorial, -230, true, UprightRow({0, -230}, 0, 250, 380, 1.35f, 1.8f));
    screens.Add("mcGuiContentPractice", kPanel).Text("text", "Practice first", kNested, kLabel);
    AddStartPopup(screens);
    constexpr UprightGroup kPause = Grown(1.5f);
    UprightParts(screens.AddPopup("mcGuiPopupPause", {620, 460}, kMenu).Upright(kPause.scale), kPause)
        .Clip("mcGuiCollisionNext", "hit_full", {0, 0})
        .Text("mcGuiTextTitle", "Pause", {0, 160}, kTitle)
        .Button("mcGuiBtnResume", ButtonFace("Go on", kGreen, {300, 100}), {0, 40})
        .Button("mcGuiBtnHelp", IconFace("❓"), {-200, -120})
        .Button("mcGuiBtnHome", IconFace("🏠"), {0, -120})
        .Button("mcGuiBtnBack", IconFace("🔁"), {0, -120})
        .Switch("mcGuiBtnSound", IconFace("🔊"), IconFace("🔇"), {200, -120});
    ScreenSketch& results = screens.Add("mcGuiScreenEndLevel02", kMenu);
    results.Backdrop(kYellow, kCream);
    // Upright, the title and the words under it keep to the top, the rows grow and stand apart over the middle, clear
    // of the buttons, which keep to the foot. On a tall phone the rows grow more and spread from the words to the
    // buttons.
    constexpr UprightGroup kWords{.middle = {0, 250}, .anchor = 0.84f, .scale = 1.3f};
    constexpr float kUprightRows = 1.35f, kUprightRowsApart = 240, kUprightRowsAnchor = 0.5f;
    constexpr float kTallRows = 1.55f, kTallRowsTop = 450, kTallRowsApart = 348;
    UprightParts(results, UprightTitle({0, 310}))
        .Text("mcGuiTextTitle", "STR_EMPTY", {0, 310}, kTitle)
        .Then(kWords)
        .Text("mcGuiTxtWinner", "STR_EMPTY", {0, 250}, kLabel)
        .Text("mcGuiTxtWinner_s", "STR_EMPTY", {0, 250}, kLabel);
    for (int row = 0; row < 4; ++row) {
        const float squarest = (1.5f - static_cast<float>(row)) * kUprightRowsApart;
        const float tall = kTallRowsTop - static_cast<float>(row) * kTallRowsApart;
        constexpr float kGrowth = kTallRows / kUprightRows;
        results.Content("mcGuiScore" + std::to_string(row + 1), {0, 150.f - 105 * row})
            .Upright({0, squarest}, kUprightRows, kUprightRowsAnchor);
        GrowsTallAbout(results, {0, (squarest * kGrowth - tall) / (kGrowth - 1)},
                       (kTallRows - kUprightRows) / kTallPhoneBeyond);
    }
    constexpr float kFoot = 0.08f;
    results.Button("mcGuiBtnReplay", ButtonFace("Again", kBlue, {220, 90}), {-200, -300})
        .AtTopOrBottom()
        .Upright({-200, 0}, kUprightButtons, kFoot)
        .Button("mcGuiBtnHome", IconFace("🏠"), {200, -300})
        .AtTopOrBottom()
        .Upright({200, 0}, kUprightButtons, kFoot)
        .Button("mcGuiBtnCheck", ButtonFace("OK", kGreen, {220, 90}), {0, -300})
        .AtTopOrBottom()
        .Upright({0, 0}, kUprightButtons, kFoot);
    // A row's place and name read nearly as large as its count.
    const TextLook kRowWords{.size = 32, .color = kInk, .box = {200, 46}};
    for (const char* row : {"mcGuiContentScore", "mcGuiContentScoreRushGems"}) {
        ScreenSketch& sketch = screens.Add(row, kResultRow);
        sketch.Clip("mcGuiBase", "row_bases", kNested)
            .Text("mcGuiTextPlace", "STR_EMPTY", kNested + Vec2{-200, 0}, kRowWords)
            .Clip("mcGuiCharacter", "character_icons", kNested + Vec2{-110, 0})
            .Text("mcGuiTextName", "STR_EMPTY", kNested + Vec2{10, 0}, kRowWords)
            .Image("gem", Emoji("💎", 36), kNested + Vec2{140, 0})
            .Text("mcGuiTextScoreTotal", "STR_EMPTY", kNested + Vec2{200, 0}, {.size = 34, .box = {100, 44}})
            .Text("mcGuiTextScoreCondition", "STR_EMPTY", kNested + Vec2{200, -30}, kSmall)
            .Content("mcGuiResults", kNested + Vec2{265, 0})
            .Clip("mcGuiCrown", "crown", kNested + Vec2{-300, 0})
            .Content("mcGuiGem", kNested + Vec2{140, 0});
        sketch.MoveAll([](Layer& layer, Vec2 at) {
            at += kRowLeft;
            layer.JumpTo(0, {.at = at + Vec2{kRowSlide, 0}})
                .GlideTo(kResultRow.stopFrame, {.at = at})
                .JumpTo(kRowExitFrame, {.at = at})
                .GlideTo(kRowGoneFrame, {.at = at - Vec2{kRowSlide, 0}});
        });
        sketch.clip().On(kRowGoneFrame, "s;fg");
    }
    // The awards' gems set off from this content's pivot and fly left: the "+N" stands just to the right of it.
    screens.Add("mcGuiContentResults", kBadge)
        .Text("mcGuiTextScoreTotal1", "STR_EMPTY", kNested + Vec2{50, 0},
              {.size = 36, .color = kGreen, .box = {160, 50}})
        .MoveAll([](Layer& layer, Vec2 at) {
            layer.JumpTo(0, {.at = at, .scale = {0, 0}}).GlideTo(kBadge.stopFrame, {.at = at});
        });
    ScreenSketch& awards = screens.Add("mcGuiScreenEndGameAwards", {.stopFrame = 5, .finishFrame = 12});
    awards.Backdrop(kPurple, kPink);
    // Upright, the award's title and words keep to the top, its winner grows large down the middle, larger and lower
    // on a taller phone, its name and gems reaching into the lower third, and Next keeps to the foot. The gems set off
    // just after the winner's count, so that the "+N" stands by the count that it adds to.
    constexpr UprightGroup kWinner = UprightRow({0, -80}, 0, 560, 909, 1.8f, 2.6f);
    constexpr Vec2 kGemsFrom{110, -200};
    UprightParts(awards, UprightTitle({0, 300}))
        .Text("mcGuiTextAwardsTitle1", "STR_EMPTY", {0, 300}, kWhiteTitle)
        .Text("mcGuiTextAwardsTitle1_s", "STR_EMPTY", {0, 300}, kWhiteTitle)
        .Then({.middle = {0, 240}, .anchor = 0.83f, .scale = 1.2f})
        .Text("mcGuiTextAwardsInfo1", "STR_EMPTY", {0, 240}, {.size = 30, .color = kWhite, .box = {800, 60}})
        .Then(kWinner)
        .Content("mcGuiLight1", {0, 40})
        .Clip("mcGuiCharacter1", "placeholder", {0, 40})
        .Content("mcGuiBase11", {0, 0})
        .Clip("mcGuiBase", "gui_common_support_title_p1", {0, -120})
        .Text("mcGuiTextP1Name_s", "STR_EMPTY", Vec2{0, -120} + kPlateShadow, kLabel)
        .Text("mcGuiTextP1Name", "STR_EMPTY", {0, -120}, kLabelOnPlate)
        .Clip("mcGuiPlayerBase1", "gui_hud_base_P1", {0, -200})
        .Image("mcGuiPlayerBaseGem1", Emoji("💎", 44), {-40, -200})
        .Text("mcGuiTextScore1_S", "STR_EMPTY", Vec2{30, -200} + kPlateShadow, kLabel)
        .Text("mcGuiTextScore1", "STR_EMPTY", {30, -200}, kLabelOnPlate);
    for (const char* gems : {"mcGuiResults", "containerFxTrail"})
        awards.Content(gems, kGemsFrom).Upright(kWinner, kGemsFrom);
    awards.Button("mcGuiBtnNext", ButtonFace("Next", kGreen, {220, 90}), {0, -300})
        .Upright({0, 0}, kUprightButtons, 0.08f)
        .clip()
        .On(17, "sg");
    constexpr UprightGroup kAwardsTime = Grown(1.4f);
    UprightParts(screens.Add("mcGuiMessageAwardsTime", kBanner), kAwardsTime)
        .Panel({0, 0}, {700, 170}, kYellow)
        .Text("mcGuiText", "Awards time!", {0, 0}, {.size = 64, .box = {660, 110}});
    ScreenSketch& winner = screens.Add("mcGuiScreenEndGame", {.stopFrame = 50, .finishFrame = 56});
    // Upright, the title, the board's badge and the home button keep to the top, over the podium.
    constexpr UprightGroup kWinnerTitle = UprightTitle({0, 320});
    constexpr float kUprightTop = 0.94f;
    winner.Backdrop(kSky, kYellow)
        .Clip("mcGuiBgBoard", "board_badges", {400, 270})
        .Upright({400, 0}, 1, kUprightTop)
        .Text("mcGuiTextTitle", "The winner!", {0, 320}, kTitle)
        .Upright(kWinnerTitle.at, kWinnerTitle.scale, kWinnerTitle.anchor)
        .Content("FxContainer", {0, 300})
        .Upright(kWinnerTitle.at, 1, kWinnerTitle.anchor);
    // Evenly apart, figures and all, 2, 1, 3 and 4 from the left, about the middle of the stage, each lower than the
    // one before: on a screen no wider than the stage, the outer steps stay on it. Held upright they stand the same,
    // grown to the width, higher on a taller screen; their names and gems grow more. Each step stands on a pillar that
    // reaches below the foot of the screen, so that the stage stands on the ground however tall the screen: a stack of
    // blocks in two shades, fills of one colour each, which cost next to nothing to load however tall they reach, and
    // held upright, where the pillars run down the lower half, no plain posts. The first step's pillar is a paler
    // gold, told from the yellow ground.
    constexpr float kStepApart = 245, kStepWidth = 180, kPillarBelow = 1400, kPillarUnderLip = 4, kBlock = 100;
    constexpr std::array<Color, 2> kFirstPillar = {Lerp(kYellow, kWhite, 0.55f), Lerp(kYellow, kWhite, 0.75f)},
                                   kPillar = {kWhite, Lerp(kWhite, kSky, 0.45f)};
    const auto pillar = [&](ScreenSketch& podium, const std::array<Color, 2>& shades, float top) -> ScreenSketch& {
        for (int block = 0; block * kBlock < kPillarBelow; ++block)
            podium.Fill(fmt::format("pillar{}", block), shades[static_cast<std::size_t>(block) % shades.size()],
                        {kStepWidth, kBlock}, kNested + Vec2{0, top - (static_cast<float>(block) + 0.5f) * kBlock});
        return podium;
    };
    const Vec2 places[] = {
        {-kStepApart / 2, -20}, {-kStepApart * 3 / 2, -60}, {kStepApart / 2, -90}, {kStepApart * 3 / 2, -120}};
    constexpr UprightGroup kUprightPodium = UprightRow({0, -70}, 0, 824, 1500, 1.05f, 1.05f);
    for (int place = 0; place < 4; ++place)
        winner.Content("mcGuiPlace" + std::to_string(place + 1), places[place]).Upright(kUprightPodium, places[place]);
    constexpr float kUprightPodiumLabels = 1.3f;
    constexpr float kOwnerBelowName = 104;  // below the step's top, under the name and the gems
    // Each step's name and gems in the results' words, one under the other.
    const TextLook kStepWords{.size = kLabel.size, .color = kInk, .box = {260, 40}};
    constexpr float kNameBelow = 28, kScoreBelow = 60;
    // In the top corner: the second step's name and score reach the bottom one.
    winner.Button("mcGuiBtnHome", IconFace("🏠"), {-470, 290}).Upright({-420, 0}, kUprightButtons, kUprightTop);
    for (int place = 1; place <= 4; ++place) {
        for (const bool bot : {false, true}) {
            // Tall enough at every place for its number to show whole below the ring that the figure stands on.
            const float height = 240.f - 30 * static_cast<float>(place);
            ScreenSketch& podium =
                screens.Add("mcGuiPodiumEGPlace" + std::to_string(place) + (bot ? "Bot" : ""), kPanel);
            pillar(podium, place == 1 ? kFirstPillar : kPillar, -height + kPillarUnderLip)
                .Panel(kNested + Vec2{0, -height / 2}, {kStepWidth, height}, place == 1 ? kYellow : kWhite)
                .Text("place", std::to_string(place), kNested + Vec2{0, -height / 2 - 15},
                      {.size = 56, .box = {100, 70}})
                .Clip("mcGuiBase", "gui_screens_player_base_1", kNested)
                .Content("mcGuiPodium", kNested)
                .Text("mcGuiTextName", "STR_EMPTY", kNested + Vec2{0, -height - kNameBelow}, kStepWords)
                .Upright(kUprightPodiumLabels)
                .Text("mcGuiTextName_s", "STR_EMPTY", kNested + Vec2{0, -height - kNameBelow}, kStepWords)
                .Upright(kUprightPodiumLabels)
                .Text("mcGuiTextScore", "STR_EMPTY", kNested + Vec2{0, -height - kScoreBelow}, kStepWords)
                .Upright(kUprightPodiumLabels)
                .Text("mcGuiTextScore_s", "STR_EMPTY", kNested + Vec2{0, -height - kScoreBelow}, kStepWords)
                .Upright(kUprightPodiumLabels)
                .Content("mcGuiMedal", kNested)
                .Content("mcGuiFx", kNested + Vec2{0, 40});
            // A human's "P1" or "P2" reads below its gems, where no figure stands over it.
            if (!bot)
                podium.Text("mcGuiTextP1", "P1", kNested + Vec2{0, -height - kOwnerBelowName}, kSmall)
                    .Upright(kUprightPodiumLabels)
                    .Text("mcGuiTextP2", "P2", kNested + Vec2{0, -height - kOwnerBelowName}, kSmall)
                    .Upright(kUprightPodiumLabels);
        }
    }
    // The character selection shows it too, so it comes with the first files, which stay.
    screens.UseClipFile(kFirstFiles);
    // Upright, on a sheet over the height: the title at the top, the trophy large in the upper half, its name and
    // words under it and the tick at the foot.
    ScreenSketch& trophy = screens.AddPopup("mcGuiPopupAchievementUnlock", {700, 520}, kMenu);
    UprightSheet(trophy.Upright(1.2f));
    UprightParts(trophy, UprightRow({0, 200}, 0, 1240, 2021, 1.3f, 2.2f))
        .Text("mcGuiTextTitle", "New trophy!", {0, 200}, kTitle)
        .Then(UprightRow({0, 60}, 0, 888, 1411, 1.9f, 3.6f))
        .Clip("mcGuiAchievement", "trophy_pictures", {0, 60})
        .Then(UprightRow({0, -70}, 0, 552, 832, 1.3f, 1.6f))
        .Text("mcGuiTxtNameAchievement", "STR_EMPTY", {0, -70}, kLabel)
        .Text("mcGuiTxtNameAchievement_s", "STR_EMPTY", {0, -70}, kLabel)
        .Then(UprightRow({0, -120}, 0, 487, 752, 1.3f, 1.6f))
        .Text("mcGuiTxtTitleAchievement1", "STR_EMPTY", {0, -120}, {.size = 26, .box = {620, 60}})
        .Then(UprightRow({0, -200}, 0, 235, 366, 1.6f, 2.2f))
        .Button("mcGuiBtnCheck", IconFace("✔️", kGreen, 90), {0, -200});
}

}  // namespace

void AddStrings(ScreenSet& screens) {
    const std::pair<const char*, const char*> texts[] = {
        {"STR_EMPTY", ""},
        {"STR_LOADING_PERCENT", "Loading N%"},
        {"STR_LOADING_ERROR", "Something is missing. Please try again later."},
        {"STR_REP_NUMBER", "N"},
        {"STR_REP_SCORE", "+N"},
        {"STR_REP_NUMBER_CONDITION", "/N"},
        {"STR_REP_SCREENS_ENDLEVEL_GEMS_04", "#"},
        {"STR_REP_POPUP_QUIT_TITLE", "Leave the game?"},
        {"STR_REP_POPUP_QUIT_INFO", "The match will be lost."},
        {"STR_REP_POPUP_RESET_TITLE", "Start all over again?"},
        {"STR_REP_CREDITS_NAME_EMPTY", "Practice"},
        {"STR_REP_SELECTMODE_DESC_1", "Party: walk the board, win minigames, collect gems!"},
        {"STR_REP_SELECTMODE_DESC_2", "Free play: choose any minigame."},
        {"STR_REP_SELECTMODE_DESC_3", "Rush: minigame after minigame!"},
        {"STR_REP_SETUP_PM_TITLE", "Party set-up"},
        {"STR_REP_SETUP_FM_TITLE", "Rush set-up"},
        {"STR_REP_ROUNDS_TITLE", "How many rounds?"},
        {"STR_REP_GEMS_TITLE", "How many gems?"},
        {"STR_REP_SELECTCHARACTER_P1", "Player 1, choose!"},
        {"STR_REP_SELECTCHARACTER_P2", "Player 2, choose!"},
        {"STR_REP_POPUP_MINIWIN_PLAYER_1", "Player 1"},
        {"STR_REP_POPUP_MINIWIN_PLAYER_2", "Player 2"},
        {"STR_REP_BOARD_NAME_1", "Tobbin's House"},
        {"STR_REP_METAMAP_LEVEL_1", "Time Jump"},
        {"STR_REP_METAMAP_LEVEL_2", "Gem Roulette"},
        {"STR_REP_METAMAP_LEVEL_3", "Close the Gates"},
        {"STR_REP_TUTORIALS_INFO_1", "Tap to jump over the turning arm!"},
        {"STR_REP_METAMAP_LEVEL_9", "Count the Frogs"},
        {"STR_REP_TUTORIALS_INFO_9", "Tap when just that many frogs of the colour sit in the pond!"},
        {"STR_REP_CATCHNUMBER", "Tap at N in the pond!"},
        {"STR_REP_METAMAP_LEVEL_10", "Balloon Pop"},
        {"STR_REP_METAMAP_LEVEL_13", "Bumper Cups"},
        {"STR_REP_METAMAP_LEVEL_4", "Fishing"},
        {"STR_REP_METAMAP_LEVEL_14", "Bakery Dash"},
        {"STR_REP_METAMAP_LEVEL_6", "Dive!"},
        {"STR_REP_METAMAP_LEVEL_8", "Kayak Race"},
        {"STR_REP_TUTORIALS_INFO_8", "Tap when the star shows to paddle faster!"},
        {"STR_REP_TUTORIALS_INFO_6", "Tap to dive under what comes, and keep away from the shark!"},
        {"STR_REP_PLAYER_1", "Player 1"},
        {"STR_REP_PLAYER_2", "Player 2"},
        {"STR_REP_PLAYER_COM", "COM"},
        {"STR_REP_TUTORIALS_INFO_14", "Tap to take what the recipe needs as it passes your station!"},
        {"STR_REP_TUTORIALS_INFO_4", "Tap when your rod bites, but leave the fakes alone!"},
        {"STR_REP_GEMS_WIN", "+N"},
        {"STR_REP_GEMS_LOSE", "-N"},
        {"STR_REP_TUTORIALS_INFO_3", "Tap to slide your door across and keep the balls out of your gate!"},
        {"STR_REP_TUTORIALS_INFO_2", "Tap to fire across the ring and catch the gems on the way!"},
        {"STR_REP_TUTORIALS_INFO_13", "Tap to dash your cup! Stay in the flower to score."},
        {"STR_REP_METAMAP_LEVEL_11", "Find Your Token"},
        {"STR_REP_TUTORIALS_INFO_11", "Watch the shell over your token! Tap to move your arrow, hold to pick."},
        {"STR_REP_TUTORIALS_INFO_10", "Hold to pump, let go before it pops!"},
        {"STR_REP_METAMAP_LEVEL_16", "Moonstruck"},
        {"STR_REP_METAMAP_LEVEL_15", "Lightning Gems Hop"},
        {"STR_REP_METAMAP_LEVEL_7", "Pizza Party"},
        {"STR_REP_METAMAP_LEVEL_5", "Remote Racers"},
        {"STR_REP_METAMAP_LEVEL_17", "Rolling Balls"},
        {"STR_REP_METAMAP_LEVEL_12", "Obstacle Course"},
        {"STR_REP_TUTORIALS_INFO_12",
         "Hold to stop before a door, a gap or spikes, and let go to run on when the way is open!"},
        {"STR_REP_TUTORIALS_INFO_17", "Tap to jump over the balls that roll by, and don't let them hit you!"},
        {"STR_REP_TUTORIALS_INFO_5", "Hold to speed up, and let go before the red zone, or your car crashes!"},
        {"STR_REP_TUTORIALS_INFO_7", "Tap to throw your topping onto every slice as it passes your flag!"},
        {"STR_REP_TUTORIALS_INFO_15",
         "Tap to hop where the arrow glows! Take the gems, and keep out of the lightning."},
        {"STR_REP_TUTORIALS_INFO_16", "Fetch your moon stone! Hold to hide under your shield when the big gem glows."},
        {"STR_REP_POPUP_HELP_PARTY_TITLE_1", "Roll the die"},
        {"STR_REP_POPUP_HELP_PARTY_TITLE_2", "Blue and red squares"},
        {"STR_REP_POPUP_HELP_PARTY_TITLE_3", "Items"},
        {"STR_REP_POPUP_HELP_PARTY_TITLE_4", "The big gem"},
        {"STR_REP_POPUP_HELP_PARTY_TITLE_5", "Minigames"},
        {"STR_REP_POPUP_HELP_PARTY_1", "Tap the die to move your piece."},
        {"STR_REP_POPUP_HELP_PARTY_2", "Blue squares give gems, red ones take them."},
        {"STR_REP_POPUP_HELP_PARTY_3", "Item squares give you a power-up."},
        {"STR_REP_POPUP_HELP_PARTY_4", "Reach the big gem for a prize."},
        {"STR_REP_POPUP_HELP_PARTY_5", "After every round comes a minigame."},
        {"STR_MESSAGE_ROUND_NUMBER", "Round #"},
        {"STR_REP_POPUP_START_DESC_1", "Jump over the arm, and keep your hearts!"},
        {"STR_MESSAGE_ROUND_NUMBER_TOTAL", "of #"},
        {"STR_MESSAGE_ROUND_LEFT", "Last round!"},
        {"STR_MESSAGE_ROUND_LEFT2", "# rounds left"},
        {"STR_REP_PLACE_1ST", "1st"},
        {"STR_REP_PLACE_2ND", "2nd"},
        {"STR_REP_PLACE_3RD", "3rd"},
        {"STR_REP_PLACE_4TH", "4th"},
        {"STR_REP_POPUP_MINIWIN_TITLE", "Results"},
        {"STR_TITLE_STANDINGS", "Standings"},
        {"STR_REP_TITLE_RUSH_WIN_MINIGAMES", "Rush"},
        {"STR_REP_TITLE_RUSH_WIN_GEMS", "Rush"},
        {"STR_REP_AWARDS_TITLE_01", "Minigame master"},
        {"STR_REP_AWARDS_TITLE_02", "Impressnator"},
        {"STR_REP_AWARDS_TITLE_03", "Most persistent"},
        {"STR_REP_AWARDS_INFO_01", "Won the most minigames"},
        {"STR_REP_AWARDS_INFO_02", "Landed on the most surprises"},
        {"STR_REP_AWARDS_INFO_03", "Landed on the most red squares"},
        {"STR_REP_PIZZA_TOTAL", "/N"},
        {"STR_MESSAGE_MINIGAME_ROUND", "Minigame #"},
    };
    screens.Strings(texts);
    for (std::size_t i = 0; i < kCharacters.size(); ++i)
        screens.String("STR_REP_CHARACTER_NAME_" + std::to_string(i + 1), kCharacters[i].name);
    const char* items[] = {"Double die", "Triple die", "Teleport", "All in", "Thief"};
    const char* itemInfo[] = {"Roll twice as far.", "Roll three times as far.", "Swap places with a player.",
                              "Your roll in gems.", "Steal gems from the leader."};
    for (int item = 1; item <= 5; ++item) {
        screens.String("STR_MESSAGE_POWERUP_NAME0" + std::to_string(item), items[item - 1]);
        screens.String("STR_MESSAGE_POWERUP_INFO0" + std::to_string(item), itemInfo[item - 1]);
    }
    // In the order of the game's trophies; "#" is the trophy's goal.
    const std::pair<const char*, const char*> trophies[] = {
        {"First party", "Finish a party"},
        {"Free player", "Finish a minigame in free play"},
        {"Board champion", "Win a party on every board"},
        {"Game explorer", "Play every minigame"},
        {"Party friends", "Play a party with # players"},
        {"Item expert", "Use every item"},
        {"Swap!", "Swap places with a player"},
        {"Collector", "Unlock every character"},
        {"Gem keeper", "Win a party holding gems"},
        {"All stars", "Win with every character"},
    };
    for (std::size_t i = 0; i < std::size(trophies); ++i) {
        screens.String("STR_REP_ACHIEVEMENTS_NAME_" + std::to_string(i + 1), trophies[i].first);
        screens.String("STR_REP_ACHIEVEMENTS_INFO_" + std::to_string(i + 1), trophies[i].second);
    }
}

void AddScreens(SampleGame& sample) {
    ScreenSet& screens = sample.screens;
    // The first loader brings the shared clips, the transitions and the menus. The screens of the set-up and of the
    // play come with the groups that the router loads for them.
    AddSharedClips(screens.clips());
    AddTransitions(screens);
    AddMenus(sample);
    screens.UseClipFile(kElements);
    AddShareScreens(screens);
    AddCharacterScreens(screens);
    AddShopScreens(screens);
    screens.UseClipFile(kGameplay);
    AddHuds(screens);
    AddBoardPopups(screens);
    AddGamePopups(screens);
}

}  // namespace samples::party
