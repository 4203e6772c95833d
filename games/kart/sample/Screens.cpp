#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include <fmt/format.h>

#include "games/kart/BundleNames.h"
#include "games/kart/sample/KartSample.h"
#include "games/kart/world/powerups/Powerup.h"
#include "platform/core/math/Quat.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "tools/content/Particles.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sketch.h"
#include "tools/content/Widgets.h"

namespace samples::kart {
namespace {

using namespace content;
using namespace Pavo::sample;
using engine::Vec2;

constexpr float kBarLeft = -300, kBarY = 300, kBarWidth = 565;
const TextLook kTitle{.size = 64, .box = {900, 90}};
const TextLook kSmall{.size = 30, .box = {300, 44}};

/// The picture of a power-up on the HUD and in the help; a box for those that the sample gives no look of their own.
const char* PowerupLook(Zipwick::Powerup powerup) {
    using enum Zipwick::Powerup;
    constexpr std::pair<Zipwick::Powerup, const char*> kLooks[] = {
        {HotDog, "🌭"}, {Frisbee, "🥏"},    {SmokeBomb, "💣"}, {Gumball, "🍬"}, {SuperCharge, "🚀"},
        {Mirror, "💎"}, {BofflinGas, "💨"}, {Hookshot, "🪝"},  {Keytar, "🎸"},  {Graffiti, "🎨"}};
    const auto look = std::ranges::find(kLooks, powerup, &std::pair<Zipwick::Powerup, const char*>::first);
    return look == std::end(kLooks) ? "🎁" : look->second;
}

/// The racers' faces, one a frame from frame 1, by their number in the menus.
std::vector<Art> Faces(int size) {
    std::vector<Art> faces;
    for (const Racer& racer : kRacers) faces.emplace_back(Tile(racer.emoji, racer.color, size));
    return faces;
}

/// The picture of a racer that coins earn, drawn in shapes on its tile rather than as an emoji, whose small glyph
/// grows soft where the racer select's closer camera draws a locked racer large: the bear's round face with its ears
/// and pale muzzle, and the penguin's dark head with its white face and beak. `pixels` across.
Picture EarnedRacerPicture(const Racer& racer, int pixels) {
    const Sketch at = Sketch::For(pixels);
    Picture tile = Panel(pixels, pixels, racer.color, pixels / 6.0f);
    if (racer.id == std::string_view{"Bofflin"}) {
        constexpr engine::Color kFur = engine::Color::Hex(0x8A5A36), kPale = engine::Color::Hex(0xE8C9A0);
        // A dark rim round the ears and the head parts the fur from the brown tile.
        for (const float side : {-1.f, 1.f}) tile.Disc(at(side * 125, 120), at(70), kInk);
        tile.Ellipse(at(0, -10), {at(376), at(336)}, kInk);
        for (const float side : {-1.f, 1.f})
            tile.Disc(at(side * 125, 120), at(62), kFur).Disc(at(side * 125, 120), at(34), kPale);
        tile.Ellipse(at(0, -10), {at(360), at(320)}, kFur)
            .Ellipse(at(0, -75), {at(170), at(130)}, kPale)
            .Ellipse(at(0, -45), {at(64), at(44)}, kInk)
            .Line({at(0, -66), at(0, -100)}, kInk, at(8));
        for (const float side : {-1.f, 1.f})
            tile.Disc(at(side * 72, 40), at(22), kInk).Disc(at(side * 66, 48), at(7), kWhite);
        return tile;
    }
    // The penguin.
    constexpr engine::Color kBeak = engine::Color::Hex(0xF4A020);
    tile.Ellipse(at(0, -20), {at(340), at(360)}, kInk);
    for (const float side : {-1.f, 1.f}) tile.Disc(at(side * 62, 10), at(78), kWhite);
    tile.Ellipse(at(0, -70), {at(230), at(170)}, kWhite);
    for (const float side : {-1.f, 1.f})
        tile.Disc(at(side * 62, 20), at(20), kInk).Disc(at(side * 56, 27), at(6), kWhite);
    tile.Polygon({at(-40, -30), at(40, -30), at(0, -90)}, kBeak);
    return tile;
}

/// The faces of the result rows, each with a dark rim, so that a racer of a light colour still shows its tile on its
/// white row.
std::vector<Art> RimmedFaces(int size) {
    constexpr float kRim = 3;
    std::vector<Art> faces;
    for (const Racer& racer : kRacers) {
        const float side = static_cast<float>(size);
        faces.emplace_back(Tile(racer.emoji, racer.color, size).Frame({}, {side, side}, kInk, kRim, side / 6));
    }
    return faces;
}

/// A control's text and its shadow, which the game sets together.
/// Where a control of the HUD stays when the screen is not of the reference's shape.
enum class Edge { None, Corner };

/// `upright`, when given, is the group that both stand in on a screen held upright.
ScreenSketch& TextWithShadow(ScreenSketch& screen, const std::string& name, const std::string& shadow, Vec2 at,
                             const TextLook& look, Edge edge = Edge::None, const UprightGroup* upright = nullptr) {
    TextLook dark = look;
    dark.color = kShade;
    const auto place = [&](Vec2 sideways) {
        if (edge == Edge::Corner) screen.InCorner();
        if (upright) screen.Upright(*upright, sideways);
    };
    screen.Text(shadow, "STR_EMPTY", at + Vec2{3, -3}, dark);
    place(at + Vec2{3, -3});
    screen.Text(name, "STR_EMPTY", at, look);
    place(at);
    return screen;
}

/// A popup that held upright grows as a whole round the middle of the screen, its card and every part on it: each part
/// is added at its sideways place, from which the growth moves it out upright.
class GrownPopup {
public:
    GrownPopup(ScreenSet& screens, const std::string& name, Vec2 size, float scale, Timing timing = {})
        : GrownPopup(screens, name, size, UprightGroup{.scale = scale}, timing) {}
    /// The same, its card's middle at `placed.middle` held sideways and grown at `placed.at` upright; its parts are
    /// added at their places from the card's middle.
    GrownPopup(ScreenSet& screens, const std::string& name, Vec2 size, const UprightGroup& placed, Timing timing = {})
        : sketch(screens.Add(name, timing).Shade().Panel(placed.middle, size)), group(placed) {
        group.Add(sketch, group.middle);  // the card
    }

    /// For the parts that stay as they are: the shade's fill, which covers any screen.
    ScreenSketch& popup() { return sketch; }

    GrownPopup& Text(const std::string& name, const std::string& text, Vec2 at, const TextLook& look) {
        return Grow(sketch.Text(name, text, Placed(at), look), Placed(at));
    }
    GrownPopup& Image(const std::string& name, const Art& art, Vec2 at) {
        return Grow(sketch.Image(name, art, Placed(at)), Placed(at));
    }
    GrownPopup& Clip(const std::string& name, const std::string& link, Vec2 at) {
        return Grow(sketch.Clip(name, link, Placed(at)), Placed(at));
    }
    GrownPopup& Button(const std::string& name, const Picture& face, Vec2 at) {
        return Grow(sketch.Button(name, face, Placed(at)), Placed(at));
    }
    GrownPopup& Button(const std::string& name, std::string_view label, Vec2 at, engine::Color color) {
        return Grow(sketch.Button(name, label, Placed(at), color), Placed(at));
    }
    GrownPopup& Switch(const std::string& name, const Picture& on, const Picture& off, Vec2 at) {
        return Grow(sketch.Switch(name, on, off, Placed(at)), Placed(at));
    }

private:
    GrownPopup& Grow(ScreenSketch& added, Vec2 at) {
        group.Add(added, at);
        return *this;
    }
    Vec2 Placed(Vec2 at) const { return group.middle + at; }

    ScreenSketch& sketch;
    UprightGroup group;
};

/// How much the popups grow held upright: to a finger's size for their buttons, and their cards over half the width.
constexpr float kGrownPopup = 1.5f, kGrownWidePopup = 1.4f;

/// How much a screen's buttons at the top and bottom edges grow upright, where the width leaves them room.
constexpr float kUprightButtons = 1.3f;
/// Held upright, a slider's arrows stand side by side under what they turn, grown, rather than at its sides.
constexpr float kUprightArrows = 1.4f, kUprightArrowsApart = 520, kUprightArrowsAnchor = 0.33f;
/// Held upright, the coins and the difficulty in a menu's top corners grow to read as large as they do sideways, each
/// kept in from its edge of the narrower width (from the middle, and from the top edge). The difficulty's panel grows
/// a little less, to stay clear of a long track's name beside it.
constexpr float kUprightCorner = 1.6f, kUprightDifficultyGrowth = 1.5f;
constexpr Vec2 kUprightCoins{420, -60}, kUprightDifficulty{-430, -60};
/// The racers', the upgrades', the tracks' and the cups' Next stand in one place, and a child taps again as soon as the
/// next of them shows: from the upgrades on, a screen's Next and Back rise into place from this far below as it comes
/// in, so that none stands still before it can be pressed.
constexpr Vec2 kButtonsRiseFrom{0, -160};

/// The menus' sky, strewn with faint chequered flags from edge to edge. Held upright, a tall screen shows as much sky
/// between a menu's parts as it has height to spare, and a plain gradient left wide bare bands there.
ScreenSketch& MenuBackdrop(ScreenSketch& screen) {
    constexpr Vec2 kApart{240, 130};
    constexpr Vec2 kReach{860, 1600};  // past the edges of the widest screen sideways and of the tallest upright
    return screen.Backdrop(kSky, kCream).Strewn("menu_pattern", Emoji("🏁", 72), kApart, kReach);
}

void AddLoader(ScreenSet& screens) {
    Layer& bar = screens.clips().AddClip("loader_bar", 101).Add("bar", {Panel(480, 28, kGreen, 14), {0, 0.5f}});
    for (int frame = 0; frame <= 100; ++frame) {
        bar.JumpTo(frame, {.scale = {std::max(static_cast<float>(frame), 1.f) / 100, 1}});
    }
    screens.Add("mcGuiScreenLoader")
        .Backdrop(kSky, kGreen)
        .Image("mcKart", Emoji("🚗", 160), {0, 120})
        .Text("mcGuiLoading", "Loading", {0, -10}, {.size = 52})
        .Image("mcTrack", Panel(492, 40, kWhite), {0, -90})
        .Clip("mcGuiBar", "loader_bar", {-240, -90});
}

/// Held upright, the mode select's races stand in a column down the screen, each at its share of the height (from the
/// foot), grown, and grown more on a taller screen: at fixed distances from the middle they left bands of bare sky
/// above and below them on a long phone.
constexpr float kUprightRaces = 1.5f, kUprightRacesTallGrowth = 0.3f;
constexpr float kUprightRaceRows[] = {0.75f, 0.5f, 0.25f};

/// Where the mode select's race of that row stands upright, which stands at `sideways` held sideways.
constexpr UprightGroup UprightRace(int row, Vec2 sideways) {
    return {.middle = sideways,
            .anchor = kUprightRaceRows[row],
            .scale = kUprightRaces,
            .tallGrowth = kUprightRacesTallGrowth};
}
/// The mode select's row of buttons along the bottom edge, from that edge.
constexpr float kUprightButtonsRow = 80;

/// How much the title's karts grow upright, where the width leaves them room, and how high they stand there (of the
/// height, from the foot): under the words at the top, so that no tall band of plain sky parts the two.
constexpr float kUprightTitleKarts = 1.5f, kUprightTitleKartsAnchor = 0.76f;
/// How much the title's Play grows upright, at the foot: to about half the width, as the first button of a tall screen.
constexpr float kUprightTitlePlay = 1.8f;

/// The road that the title's karts stand at the far end of: it widens from under their wheels past the foot of the
/// screen, behind Play. Held upright it grows, from under the raised karts, down the tall screen to past its foot, so
/// that no wide band of plain grass parts the karts from Play. It widens slowly enough that grass shows beside it down
/// to the foot of a tall upright screen, where a faster road would cover most of it in grey.
constexpr Vec2 kTitleRoad{540, 900};
constexpr float kTitleRoadTop = -55, kUprightTitleRoadTop = -100, kUprightTitleRoad = 2;

Picture TitleRoad() {
    constexpr float kFarHalf = 62, kNearHalf = kTitleRoad.x / 2, kEdge = 8;
    const float top = kTitleRoad.y / 2, bottom = -top;
    Picture road(kTitleRoad.x, kTitleRoad.y);
    road.Polygon({{-kNearHalf, bottom}, {kNearHalf, bottom}, {kFarHalf, top}, {-kFarHalf, top}}, kGrey);
    for (const float side : {-1.f, 1.f})
        road.Line({{side * (kNearHalf - kEdge), bottom}, {side * (kFarHalf - kEdge / 2), top}}, kWhite, kEdge);
    // The middle line's dashes, longer and wider as they come nearer.
    constexpr int kDashes = 9;
    for (int dash = 0; dash < kDashes; ++dash) {
        const float near = static_cast<float>(dash) / kDashes, far = (static_cast<float>(dash) + 0.5f) / kDashes;
        road.Line({{0, bottom + near * kTitleRoad.y}, {0, bottom + far * kTitleRoad.y}}, kWhite, 12 - dash);
    }
    return road;
}

/// The title's red car with the bear beside it and the rabbit, laid out 700 by 180 and painted `unit` pixels to each of
/// those, so that they stay sharp where the title shows them grown: font glyphs enlarged to that size showed soft.
Picture TitleKarts(float unit) {
    constexpr auto kLightBrown = engine::Color::Hex(0xD7A77F);
    const auto at = [unit](float x, float y) { return Vec2{x, y} * unit; };
    Picture karts(static_cast<int>(700 * unit), static_cast<int>(180 * unit));
    // The bear, on the left.
    for (const float side : {-1.f, 1.f}) {
        karts.Disc(at(-220 + side * 46, 50), 24 * unit, kBrown).Disc(at(-220 + side * 46, 50), 12 * unit, kLightBrown);
    }
    karts.Disc(at(-220, 0), 65 * unit, kBrown)
        .Ellipse(at(-220, -26), at(62, 44), kCream)
        .Ellipse(at(-220, -16), at(24, 15), kInk);
    for (const float side : {-1.f, 1.f}) karts.Disc(at(-220 + side * 25, 16), 8 * unit, kInk);
    // The car, in the middle, facing right.
    for (const float x : {-58.f, 58.f}) karts.Disc(at(x, -52), 30 * unit, kInk).Disc(at(x, -52), 12 * unit, kGrey);
    karts.Polygon({at(-60, 8), at(52, 8), at(32, 62), at(-42, 62)}, kRed)
        .Box(at(0, -22), at(210, 64), kRed, 26 * unit)
        .Polygon({at(-48, 14), at(-6, 14), at(-6, 52), at(-34, 52)}, kSky)
        .Polygon({at(6, 14), at(42, 14), at(26, 52), at(6, 52)}, kSky)
        .Disc(at(92, -14), 10 * unit, kYellow);
    // The rabbit, on the right.
    for (const float side : {-1.f, 1.f}) {
        const Vec2 ear = at(220 + side * 24, 42);
        karts.Ellipse(ear, at(38, 92), kGrey).Ellipse(ear, at(32, 86), kWhite).Ellipse(ear, at(14, 60), kPink);
    }
    karts.Disc(at(220, -18), 62 * unit, kGrey).Disc(at(220, -18), 59 * unit, kWhite);
    for (const float side : {-1.f, 1.f}) karts.Disc(at(220 + side * 22, -6), 8 * unit, kInk);
    return karts.Ellipse(at(220, -30), at(16, 11), kPink);
}

void AddMenus(ScreenSet& screens) {
    // Painted twice their size and shown at half, the karts stay sharp grown on the title of a large screen.
    constexpr float kTitleKartsPixels = 2;
    screens.clips()
        .AddClip("title_karts", 1, 30)
        .Add("karts", TitleKarts(kTitleKartsPixels), {.scale = Vec2{1, 1} / kTitleKartsPixels});
    screens.Add("mcGuiScreenMainMenu", {.stopFrame = 8, .finishFrame = 16})
        .Backdrop(kSky, kGreen)
        .Image("mcRoad", TitleRoad(), {0, kTitleRoadTop - kTitleRoad.y / 2})
        .Upright({0, kUprightTitleRoadTop - kTitleRoad.y / 2 * kUprightTitleRoad}, kUprightTitleRoad,
                 kUprightTitleKartsAnchor)
        .Text("mcTitle", "Zipwick Karts", {0, 210}, {.size = 96, .box = {1000, 130}})
        .AtTopOrBottom()
        .Clip("mcKarts", "title_karts", {0, 30})
        .Upright({0, 0}, kUprightTitleKarts, kUprightTitleKartsAnchor)
        .Button("mcGuiBtnPlay", ButtonFace("Play", kOrange, {340, 120}), {0, -200})
        .AtTopOrBottom()
        .Upright(kUprightTitlePlay)
        .Button("mcGuiBtnAchievements", IconFace("🏆", kYellow, 120), {-430, -200})
        .AtTopOrBottom()
        .Button("mcGuiBtnLeaderboard", IconFace("📋", kTeal, 120), {430, -200})
        .AtTopOrBottom()
        .Entering({0, -500});

    // A race's button has an intro of its own, six still frames, long enough for a tap to land in it: it plays as the
    // mode select comes in, and again once "How fast?" has closed.
    screens.Add("mcGuiRaceButtons", {.stopFrame = 6, .finishFrame = 12})
        .Button("mcGuiBtnRace", ButtonFace("", kOrange, {420, 150}), {})
        .Text("mcGuiTxtNameS", "STR_EMPTY", {3, -23}, {.size = 46, .color = kShade, .box = {380, 60}})
        .Text("mcGuiTxtName", "STR_EMPTY", {0, -20}, {.size = 46, .color = kWhite, .box = {380, 60}})
        .Clip("mcGuiBadges", "race_badges", {0, 40});
    screens.clips().Flipbook("race_badges", {Emoji("🏁", 56), Emoji("🏆", 56), Emoji("⏰", 56)});

    MenuBackdrop(screens.Add("mcGuiScreenSelectMode", {.stopFrame = 6, .finishFrame = 12}))
        .Text("mcTitle", "Choose a race", {0, 250}, kTitle)
        .AtTopOrBottom()
        .Content("mcGuiBtnGrandPrix", {-240, 70}, {420, 150})
        .Upright(UprightRace(0, {-240, 70}), {-240, 70})
        .Content("mcGuiBtnFreeRace", {240, 70}, {420, 150})
        .Upright(UprightRace(1, {240, 70}), {240, 70})
        .Content("mcGuiBtnTimeTrial", {0, -110}, {420, 150})
        .Upright(UprightRace(2, {0, -110}), {0, -110})
        .Text("mcGuiTxtCoins", "STR_EMPTY", {440, 300}, kSmall)
        .AtTopOrBottom()
        .Upright(kUprightCoins, kUprightCorner, 1)
        .Button("mcGuiBtnBack", ButtonFace("Back", kBlue, {200, 90}), {-480, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons)
        // Grown, the two inner buttons stand a little further in, clear of their neighbours.
        .Button("mcGuiBtnCharacter", IconFace("🐻", kOrange, 90), {-300, -280})
        .AtTopOrBottom()
        .Upright({-270, kUprightButtonsRow}, kUprightButtons, 0)
        .Button("mcGuiBtnLeaderboard", IconFace("📋", kTeal, 90), {420, -280})
        .AtTopOrBottom()
        .Upright({400, kUprightButtonsRow}, kUprightButtons, 0)
        .Button("mcGuiBtnSettings", IconFace("⚙", kWhite, 90), {540, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons);
    GrownPopup settings(screens, "mcGuiPopupSettings", {520, 440}, kGrownPopup);
    settings.popup().Fill("mcGuiBg", {0, 0, 0, 0.01f}, {6400, 6400});
    settings.Text("mcTitle", "Settings", {0, 150}, {.size = 56, .box = {460, 80}})
        .Button("mcGuiButtonTrophies", IconFace("🏆", kYellow), {-140, 30})
        .Switch("mcGuiButtonSound", IconFace("🔊"), IconFace("🔇"), {0, 30})
        .Button("mcGuiButtonLeaderboard", IconFace("📋", kTeal), {140, 30})
        .Button("mcGuiButtonReset", "Start again", {0, -110}, kRed)
        .Button("mcGuiButtonBack", ButtonFace("X", kRed, {80, 80}), {230, 190});

    // Also the pause's: the menus' content stays loaded.
    GrownPopup confirm(screens, "mcGuiPopupConfirm", {660, 360}, kGrownWidePopup);
    confirm.popup().Image("mcGuiBg", Panel(8, 8, {0, 0, 0, 0.01f}, 0), {});
    confirm.Text("mcGuiTextTitle_s", "STR_EMPTY", {3, 97}, {.size = 52, .color = kShade, .box = {600, 70}})
        .Text("mcGuiTextTitle", "STR_EMPTY", {0, 100}, {.size = 52, .box = {600, 70}})
        .Text("mcGuiTextInfo", "STR_EMPTY", {0, 20}, {.size = 32, .box = {600, 50}})
        .Button("mcGuiBtnYes", "Yes", {-155, -90}, kGreen)
        .Button("mcGuiBtnNo", "No", {155, -90}, kRed);
    screens.Add("mcGuiDifficulty")
        .Button("mcGuiBtnDiff", ButtonFace("", kTeal, {320, 100}), {})
        .Text("mcGuiTxtNameS", "STR_EMPTY", {3, -3}, {.size = 42, .color = kShade, .box = {300, 56}})
        .Text("mcGuiTxtName", "STR_EMPTY", {0, 0}, {.size = 42, .color = kWhite, .box = {300, 56}});
    // Held upright, "How fast?" grows round the middle of the screen, its buttons to a finger's size.
    constexpr UprightGroup kHowFast{.scale = 1.4f};
    ScreenSketch& howFast = screens.AddPopup("mcGuiPopupDifficulty", {560, 560});
    kHowFast.Add(howFast, {});  // the card
    howFast.Fill("mcGuiBg", {0, 0, 0, 0.01f}, {6400, 6400});
    kHowFast.Add(howFast.Text("mcTitle", "How fast?", {0, 210}, {.size = 56, .box = {500, 80}}), {0, 210});
    const std::pair<const char*, float> speeds[] = {
        {"mcGuiBtnEasy", 90}, {"mcGuiBtnNormal", -30}, {"mcGuiBtnHard", -150}};
    for (const auto& [speed, y] : speeds) kHowFast.Add(howFast.Content(speed, {0, y}, {320, 100}), {0, y});
    kHowFast.Add(howFast.Button("mcGuiBtnBack", ButtonFace("X", kRed, {80, 80}), {250, 250}), {250, 250});
}

/// The help's pages: how to steer and race, then the power-ups of the configuration, each with its picture on the HUD.
void AddHelp(ScreenSet& screens) {
    struct PowerupPage {
        const char *title, *info, *emoji;
    };
    const PowerupPage powerupPages[] = {
        {"Power-up boxes", "Drive through a box to get a power-up.", "🎁"},
        {"Hot dog", "Throw it at the kart ahead. It bounces off the walls.", PowerupLook(Zipwick::Powerup::HotDog)},
        {"Frisbee", "It flies after the nearest kart ahead.", PowerupLook(Zipwick::Powerup::Frisbee)},
        {"Gum-balls", "Drop them behind you for the karts that follow.", PowerupLook(Zipwick::Powerup::Gumball)},
        {"Smoke bomb", "Drop it behind you: a moment later it goes off.", PowerupLook(Zipwick::Powerup::SmokeBomb)},
        {"Rocket", "A big burst of speed.", PowerupLook(Zipwick::Powerup::SuperCharge)},
        {"Mirror", "A shield that keeps everything off.", PowerupLook(Zipwick::Powerup::Mirror)},
        {"Gas", "Bofflin hops ahead in a cloud.", PowerupLook(Zipwick::Powerup::BofflinGas)},
        {"Keytar", "A loud chord tumbles the karts around you.", PowerupLook(Zipwick::Powerup::Keytar)},
        {"Spray", "Paints over the two karts ahead.", PowerupLook(Zipwick::Powerup::Graffiti)}};
    std::vector<const char*> pages = {"👈", "👉", "🏁", "💰", "🏆", "✋"};
    for (const PowerupPage& page : powerupPages) pages.push_back(page.emoji);
    std::vector<Art> pictures;
    for (const char* emoji : pages)
        pictures.emplace_back(Picture(300, 220).Box({0, 0}, {300, 220}, kSky, 24).Emoji(emoji, {0, 0}, 140));
    screens.clips().Flipbook("gui_help_tutorials", pictures);
    screens.clips().Flipbook("gui_help_tutorials_powerups", pictures);
    GrownPopup(screens, "mcGuiHelp", {760, 620}, kGrownWidePopup)
        .Text("mcTitle", "How to race", {0, 250}, {.size = 52, .box = {600, 70}})
        // A power-up's name stands between the title and the picture.
        .Clip("mcGuiTutorials", "gui_help_tutorials", {0, 58})
        .Text("mcGuiTextPUTitle", "STR_EMPTY", {0, 206}, {.size = 36, .color = kOrange, .box = {600, 50}})
        .Text("mcGuiTextInfo", "STR_EMPTY", {0, -110}, {.size = 32, .box = {640, 90}})
        .Button("mcGuiBtnScrollL", ButtonFace("<", kBlue, {90, 90}), {-300, 58})
        .Button("mcGuiBtnScrollR", ButtonFace(">", kBlue, {90, 90}), {300, 58})
        .Button("mcGuiBtnInstructions", ButtonFace("Racing", kTeal, {220, 80}), {-130, -230})
        .Button("mcGuiBtnPowerups", ButtonFace("Power-ups", kTeal, {220, 80}), {130, -230})
        .Button("mcGuiBtnBack", ButtonFace("X", kRed, {80, 80}), {340, 270});
    const char* infos[] = {"Hold the left button to steer left.", "Hold the right button to steer right.",
                           "Race three laps around the track.",   "Drive through coins to collect them.",
                           "Finish in the first three to win.",   "The pause button stops the race."};
    for (int page = 0; page < static_cast<int>(std::size(infos)); ++page) {
        screens.String(fmt::format("STR_REP_SCREEN_HELP_INFO_{:02}", page + 1), infos[page]);
    }
    for (std::size_t page = 0; page < std::size(powerupPages); ++page) {
        screens.String(fmt::format("STR_REP_SCREEN_HELP_TITLE_PU_{:02}", page + 1), powerupPages[page].title);
        screens.String(fmt::format("STR_REP_SCREEN_HELP_INFO_PU_{:02}", page + 1), powerupPages[page].info);
    }
}

void AddNews(ScreenSet& screens) {
    GrownPopup(screens, "mcGuiPopupMagicalSecrets", {620, 380}, kGrownWidePopup)
        .Text("mcTitle", "What's new", {0, 120}, {.size = 56, .box = {560, 80}})
        .Image("mcNews",
               Picture(400, 120).Emoji("🏁", {-120, 0}, 100).Emoji("🚗", {0, 0}, 100).Emoji("💰", {120, 0}, 100),
               {0, 10})
        .Text("mcWhatsNew", "Race the oval, and pick up the coins!", {0, -120}, {.size = 30, .box = {560, 50}});
}

void AddTrackSelect(ScreenSet& screens) {
    screens.Add("gui_empty", {.stopFrame = 0, .finishFrame = 0});  // the sliders' own screen

    screens.clips().Flipbook("track_pictures", {Picture(520, 320)
                                                    .Box({0, 0}, {520, 320}, kGreen, 30)
                                                    .Box({0, 0}, {420, 220}, kGrey, 110)
                                                    .Box({0, 0}, {300, 100}, kGreen, 50)
                                                    .Emoji("🏁", {0, 130}, 60)});
    screens.Add("mcGuiTrackFR")
        .Clip("mcGuiTrack", "track_pictures", {0, 20})
        .Text("mcGuiTxtTrackName", "STR_EMPTY", {0, -190}, {.size = 40, .box = {520, 60}})
        .Image("mcGuiNewFx", Emoji("✨", 80), {230, 150});
    // Held upright, the card in front stands large in the upper half, and its arrows under it.
    constexpr UprightGroup kTrackCard{.middle = {0, 20}, .anchor = 0.6f, .scale = 1.4f};
    ScreenSketch& screen = screens.Add("mcGuiScreenSelectTrack", {.stopFrame = 6, .finishFrame = 12});
    MenuBackdrop(screen)
        .Text("mcGuiTxtCupName", "STR_EMPTY", {0, 280}, kTitle)
        .AtTopOrBottom()
        .Image("mcGuiBaseDifficulty", Panel(260, 56, kTeal, 28), {-440, 300})
        .AtTopOrBottom()
        .Upright(kUprightDifficulty, kUprightDifficultyGrowth, 1)
        .Text("mcGuiTxtDifficulty", "STR_EMPTY", {-440, 300}, {.size = 30, .color = kWhite, .box = {240, 44}})
        .AtTopOrBottom()
        .Upright(kUprightDifficulty, kUprightDifficultyGrowth, 1)
        .Text("mcGuiTxtCoins", "STR_EMPTY", {440, 300}, kSmall)
        .AtTopOrBottom()
        .Upright(kUprightCoins, kUprightCorner, 1)
        .Image("mcGuiNewBase", Panel(160, 56, kYellow, 28), {230, 200});
    kTrackCard.Add(screen, {230, 200});
    kTrackCard.Add(screen.Text("mcGuiTxtNew", "New!", {230, 200}, kSmall), {230, 200});
    kTrackCard.Add(screen.Content("mcGuiTrack02", {0, 20}, {520, 400}), {0, 20});
    screen.Button("mcGuiButtonScrollL", ButtonFace("<", kBlue, {100, 100}), {-400, 20})
        .Upright({-kUprightArrowsApart / 2, 0}, kUprightArrows, kUprightArrowsAnchor)
        .Button("mcGuiButtonScrollR", ButtonFace(">", kBlue, {100, 100}), {400, 20})
        .Upright({kUprightArrowsApart / 2, 0}, kUprightArrows, kUprightArrowsAnchor)
        // The card leads on to a race, a time trial or a board: its button is the racers' and upgrades' Next.
        .Button("mcGuiBtnNext", ButtonFace("Next", kGreen, {240, 100}), {460, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons)
        .Entering(kButtonsRiseFrom)
        .Button("mcGuiBtnBack", ButtonFace("Back", kBlue, {200, 90}), {-480, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons)
        .Entering(kButtonsRiseFrom);
}

/// The turbo button: its meter fills one section a coin, and glows when full.
void AddTurboButton(ScreenSet& screens, int sections) {
    constexpr float kWidth = 150, kSection = kWidth / 5;
    std::vector<Art> fills;
    for (int filled = 0; filled <= sections; ++filled) {
        Picture meter(static_cast<int>(kWidth) + 12, 34);
        meter.Box({0, 0}, {kWidth + 12, 34}, kShade, 17);
        const float step = kWidth / static_cast<float>(sections);
        for (int i = 0; i < filled; ++i) {
            const float x = -kWidth / 2 + step * (static_cast<float>(i) + 0.5f);
            meter.Box({x, 0}, {std::min(step, kSection) - 4, 22}, filled == sections ? kYellow : kOrange, 6);
        }
        fills.emplace_back(meter);
    }
    screens.clips().Flipbook("turbo_fill", fills);
    screens.Add("mcGuiButtonAction1", {.stopFrame = 0, .finishFrame = 0})
        .Image("mcGuiEffect", Disc(200, {1, 0.85f, 0.2f, 0.6f}), {0, 10})
        .Button("mcGuiBtnAction", IconFace("🔥", kRed, 150), {0, 10})
        .Clip("mcGuiFillLines", "turbo_fill", {0, -80});
}

/// The held power-up's picture, at the frame of its value + 1; the first frame is an empty hand.
void AddPowerupIcons(ClipFile& clips) {
    std::vector<Art> icons{Panel(8, 8, {0, 0, 0, 0}, 0)};
    for (int value = 1; value <= 37; ++value) icons.emplace_back(Emoji(PowerupLook(Zipwick::Powerup{value}), 90));
    clips.Flipbook("powerup_icons", icons);
    icons.erase(icons.begin());  // The warning shows a power-up at the frame of its value.
    clips.Flipbook("warning_icons", icons);
}

/// A stat's fill, frame 15 empty and frame 100 full, as the loader's bar grows.
void AddStatFill(ClipFile& clips, const std::string& name, engine::Color color) {
    Layer& bar = clips.AddClip(name, 101).Add("bar", {Panel(300, 24, color, 12), {0, 0.5f}});
    for (int frame = 0; frame <= 100; ++frame) {
        const float share = std::max(static_cast<float>(frame) - 15, 0.f) / 85;
        bar.JumpTo(frame, {.scale = {std::max(share, 0.01f), 1}});
    }
}

/// The character select: the carousel of racers on the left, the racer's name and stats on the right, and the
/// arrows between them. The carousel's own scene draws the racers into "mcGuiVehicle".
void AddCharSelect(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    AddStatFill(clips, "stat_default", kGreen);
    AddStatFill(clips, "stat_upgrade", kYellow);
    AddStatFill(clips, "stat_max", kOrange);
    // The racers' pictures that stand in for their models, and the flash under the name of the racer in front.
    for (std::size_t i = 0; i < kRacers.size(); ++i) {
        const Racer& racer = kRacers[i];
        // Drawn with more pixels than the 260 they stand in sideways, for the closer camera of a screen held upright
        // shows them larger, and shown at 260; the racers that coins earn, shown locked first, are drawn in shapes.
        constexpr int kShownPixels = 260, kRenderPixels = 480;
        constexpr float kShown = static_cast<float>(kShownPixels) / kRenderPixels;
        const bool earned = racer.id == std::string_view{"Bofflin"} || racer.id == std::string_view{"Tarn"};
        clips.AddClip(fmt::format("gui_screens_char_render_{:02}", i + 1), 1)
            .Add("art",
                 earned ? EarnedRacerPicture(racer, kRenderPixels) : Tile(racer.emoji, racer.color, kRenderPixels),
                 {.scale = {kShown, kShown}});
    }
    clips.AddClip("gui_fx_select_bar", 24)
        .Add("glow", Panel(420, 76, {1, 0.85f, 0.3f, 1}, 38))
        .GlideTo(23, {.alpha = 0});
    screens.Add("mcGuiBar")
        .Image("mcGuiBarBase", Panel(310, 32, kShade, 16), {0, 0})
        .Clip("mcGuiFillUpgrade", "stat_upgrade", {-150, 0})
        .Clip("mcGuiFillDefault", "stat_default", {-150, 0})
        .Clip("mcGuiFillMax", "stat_max", {-150, 0});
    // Held upright, the stats stand above the carousel's picture, which fills the width, and the name with its arrows
    // under it, in the middle as the carousel is there; each grows to a finger's size.
    constexpr UprightGroup kStats{.middle = {300, 20}, .anchor = 0.79f, .scale = 1.3f};
    constexpr UprightGroup kName{.middle = {-300, -170}, .anchor = 0.25f, .scale = 1.3f};
    ScreenSketch& screen = screens.Add("mcGuiScreenSelectCharacter", {.stopFrame = 6, .finishFrame = 12});
    MenuBackdrop(screen)
        .Content("mcGuiVehicle", {0, 0}, {1280, 720})
        .Text("mcTitle", "Choose a racer", {0, 290}, {.size = 56, .box = {700, 80}})
        .AtTopOrBottom()
        .Text("mcGuiTxtCoins", "STR_EMPTY", {440, 300}, kSmall)
        .AtTopOrBottom()
        .Upright(kUprightCoins, kUprightCorner, 1);
    kName.Add(screen.Clip("guiFxSelectBar", "gui_fx_select_bar", {-300, -170}), {-300, -170});
    kName.Add(screen.Text("mcGuiTxtCharacterName", "STR_EMPTY", {-300, -170}, {.size = 44, .box = {400, 60}}),
              {-300, -170});
    screen.Image("mcGuiNewBase", Panel(140, 50, kYellow, 25), {-180, 190})
        .Text("mcGuiTxtNew", "New!", {-180, 190}, kSmall);
    kStats.Add(screen.Panel({300, 20}, {500, 340}, kWhite), {300, 20});
    kStats.Add(screen.Image("mcGuiStatsBaseLock", Panel(500, 340, {0.4f, 0.4f, 0.45f, 0.5f}, 20), {300, 20}),
               {300, 20});
    const std::pair<const char*, const char*> stats[] = {{"mcGuiBarAcceleration", "Start"},
                                                         {"mcGuiBarSpeed", "Speed"},
                                                         {"mcGuiBarHandling", "Steering"},
                                                         {"mcGuiBarWeight", "Weight"}};
    for (int i = 0; i < 4; ++i) {
        const float y = 140.f - 75 * static_cast<float>(i);
        kStats.Add(screen.Text(fmt::format("mcStat{}", i), stats[i].second, {150, y}, {.size = 28, .box = {170, 40}}),
                   {150, y});
        kStats.Add(screen.Content(stats[i].first, {385, y}, {310, 40}), {385, y});
    }
    kName.Add(screen.Button("mcGuiButtonScrollL", ButtonFace("<", kBlue, {100, 100}), {-540, -170}), {-540, -170});
    kName.Add(screen.Button("mcGuiButtonScrollR", ButtonFace(">", kBlue, {100, 100}), {-60, -170}), {-60, -170});
    screen.Button("mcGuiBtnNext", ButtonFace("Next", kGreen, {240, 100}), {460, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons)
        .Button("mcGuiBtnBack", ButtonFace("Back", kBlue, {200, 90}), {-480, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons);
}

/// The time trial's menu: the track, its record, and the two races.
void AddTimeTrial(ScreenSet& screens) {
    screens.clips().Flipbook("record_faces", Faces(96));
    screens.Add("mcGuiTimeTrialButtons")
        .Button("mcGuiBtnRace", ButtonFace("", kOrange, {360, 110}), {})
        .Text("mcGuiTxtNameS", "STR_EMPTY", {3, -3}, {.size = 38, .color = kShade, .box = {330, 56}})
        .Text("mcGuiTxtName", "STR_EMPTY", {0, 0}, {.size = 38, .color = kWhite, .box = {330, 56}});
    // Held upright, the track, its record and the two races stand one under the other, grown.
    constexpr UprightGroup kRecord{.middle = {230, 70}, .anchor = 0.52f, .scale = 1.4f};
    // The two races stand one over the other, so that the solo race stands in the middle also alone, before a record
    // with a ghost brings the other.
    constexpr float kRaces = 1.3f, kSoloAnchor = 0.3f, kGhostAnchor = 0.21f;
    ScreenSketch& menu = screens.Add("mcGuiScreenTimeTrial", {.stopFrame = 6, .finishFrame = 12});
    MenuBackdrop(menu)
        .Text("mcGuiTrackName", "STR_EMPTY", {0, 280}, kTitle)
        .AtTopOrBottom()
        .Clip("mcGuiTrack", "track_thumbs", {-330, 130})
        .Upright({0, 0}, 1.6f, 0.76f);
    kRecord.Add(menu.Panel({230, 70}, {520, 320}, kWhite), {230, 70});
    kRecord.Add(menu.Text("mcTitle", "Record", {230, 195}, {.size = 40, .box = {400, 56}}), {230, 195});
    kRecord.Add(menu.Clip("mcGuiCharacter", "record_faces", {60, 40}), {60, 40});
    kRecord.Add(menu.Text("mcGuiTxtName", "STR_EMPTY", {60, -20}, {.size = 26, .box = {160, 40}}), {60, -20});
    kRecord.Add(menu.Text("mcGuiTxtGemsRecord", "STR_EMPTY", {60, -60}, {.size = 26, .box = {200, 40}}), {60, -60});
    for (int lap = 1; lap <= 3; ++lap) {
        const Vec2 at{320, 170.f - 45 * static_cast<float>(lap)};
        kRecord.Add(
            menu.Text(fmt::format("mcGuiTextLapTime{:02}", lap), "STR_EMPTY", at, {.size = 30, .box = {260, 44}}), at);
    }
    kRecord.Add(
        menu.Text("mcGuiTxtTimeRecord", "STR_EMPTY", {320, -40}, {.size = 36, .color = kOrange, .box = {260, 50}}),
        {320, -40});
    menu.Content("mcGuiBtnSoloRace", {-220, -170}, {360, 110})
        .Upright({0, 0}, kRaces, kSoloAnchor)
        .Content("mcGuiBtnRaceGhost", {220, -170}, {360, 110})
        .Upright({0, 0}, kRaces, kGhostAnchor)
        .Button("mcGuiBtnLeaderboard", IconFace("📋", kTeal, 100), {520, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons)
        .Button("mcGuiBtnBack", ButtonFace("Back", kBlue, {200, 90}), {-480, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons);
}

/// The column of the upgrades' buy buttons, with room at its right for the first visit's hand, which points at one of
/// them from there: above, below and at the left of each stand other buttons and its price.
constexpr float kBuyButtonsX = 450;
/// How far the rows' labels, bars and prices stand from their buy buttons.
constexpr float kLabelsFromButtons = 580, kBarsFromButtons = 350, kPricesFromButtons = 125;
/// The buy button of the start ("mcGuiBtnBuy02"), which the first visit's hand tip points at.
constexpr Vec2 kFirstUpgrade{kBuyButtonsX, 60};
/// The upgrades' rows on their panel, which held upright stand across the lower half of the screen, grown.
/// Its middle lies between the panel's left edge and the first visit's hand beyond its right edge, which so stand as
/// far from the screen's sides.
constexpr UprightGroup kUpgradeRows{.middle = {190, 10}, .anchor = 0.3f, .scale = 1.45f};
/// The panel of the rows, sideways.
constexpr Vec2 kUpgradePanel{kBuyButtonsX - 305, 10}, kUpgradePanelSize{730, 420};

/// What a popup's shade is to the screen behind it, with a round window of `radius` pixels in it, soft at the rim.
/// It is drawn at a sixth of its size and stretched: the shade has no detail to lose. It is one picture, whose edges
/// lie beyond any screen held either way, wherever the window stands: a band of shade beside it would meet it in a
/// seam.
void AddSpotlight(ClipFile& clips, const std::string& name, float radius) {
    constexpr float kShrink = 6;
    constexpr Vec2 kCovers{3600, 3600};
    const Vec2 size = kCovers / kShrink;
    const float outer = std::hypot(size.x, size.y) / 2 + 2;  // past the corners
    Picture shade(static_cast<int>(size.x), static_cast<int>(size.y));
    shade.Ring({}, outer, kShade, outer - radius / kShrink);
    clips.AddClip(name).Add("shade", shade, {.scale = {kShrink, kShrink}});
}

/// How a racer's place in the cup's standings moved: up, kept or down. A kept place is an equals sign, which says "the
/// same", where two upright bars would read as a pause.
std::vector<Art> PlaceMoves() {
    constexpr int kSize = 40;
    constexpr float kArrow = 10, kBar = 24, kBarHeight = 5, kBarsApart = 10;
    const auto mark = [](engine::Color color) { return Picture(kSize, kSize).Disc({}, kSize / 2.f, color); };
    std::vector<Art> moves;
    moves.emplace_back(mark(kGreen).Polygon({{-kArrow, -kArrow / 2}, {kArrow, -kArrow / 2}, {0, kArrow}}, kWhite));
    moves.emplace_back(mark(kGrey)
                           .Box({0, kBarsApart / 2}, {kBar, kBarHeight}, kWhite, 2)
                           .Box({0, -kBarsApart / 2}, {kBar, kBarHeight}, kWhite, 2));
    moves.emplace_back(mark(kRed).Polygon({{-kArrow, kArrow / 2}, {kArrow, kArrow / 2}, {0, -kArrow}}, kWhite));
    return moves;
}

/// The upgrades: the racer on a stage, a row for each stat with its bar, price and buy button, the coins.
void AddUpgrades(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    clips.AddClip("guiFxBar", 12)
        .Add("shine", Panel(330, 44, {1, 1, 0.7f, 0.8f}, 22))
        .GlideTo(11, {.scale = {1.3f, 1.6f}, .alpha = 0});
    clips.AddClip("upgrade_glow", 30)
        .Add("glow", Disc(170, {1, 0.9f, 0.3f, 0.7f}))
        .GlideTo(15, {.scale = {1.2f, 1.2f}})
        .GlideTo(29, {.scale = {1, 1}});
    clips.Still("upgrade_price", Panel(130, 56, kYellow, 28));
    clips.Still("upgrade_maxed", Panel(330, 50, {1, 0.85f, 0.2f, 0.6f}, 25));
    ScreenSketch& screen = screens.Add("mcGuiScreenUpgrades", {.stopFrame = 6, .finishFrame = 12});
    MenuBackdrop(screen)
        .Text("mcTitle", "Upgrades", {0, 290}, {.size = 56, .box = {500, 80}})
        .AtTopOrBottom()
        .Image("mcGuiCoinsBase", Emoji("💰", 64), {380, 295})
        .AtTopOrBottom()
        .Upright({290, kUprightCoins.y}, kUprightCorner, 1)
        .Text("mcGuiTxtCoins", "STR_EMPTY", {500, 295}, kSmall)
        .AtTopOrBottom()
        .Upright({470, kUprightCoins.y}, kUprightCorner, 1);
    // Held upright, the racer stands on its stage in the upper half and its name over it, the rows in the lower half.
    // The model keeps its marker's distance under the middle of "mcGuiVehicle" as that grows, so the stage and the
    // name stand as far from that point as they did, grown.
    constexpr Vec2 kVehicle{-420, 0}, kModelBelow{0, 130};
    constexpr float kRacerScale = 1.3f, kRacerAnchor = 0.7f;
    const Vec2 model = kVehicle - kModelBelow;
    const Vec2 modelUpright = Vec2{0, -180};  // under the middle of the racer's half
    const auto racerUpright = [&](Vec2 sideways) { return modelUpright + (sideways - model) * kRacerScale; };
    const Vec2 stage = kVehicle + Vec2{0, -150}, name = kVehicle + Vec2{0, 200};
    screen.Image("mcStage", Picture(380, 120).Ellipse({0, 0}, {360, 100}, {0.55f, 0.75f, 0.45f, 1}), stage)
        .Upright(racerUpright(stage), kRacerScale, kRacerAnchor)
        .Content("mcGuiVehicle", kVehicle, {420, 360})
        .Upright(modelUpright + kModelBelow, kRacerScale, kRacerAnchor)
        .Text("mcGuiTxtCharacterName", "STR_EMPTY", name, {.size = 44, .box = {360, 60}})
        .Upright(racerUpright(name), kRacerScale, kRacerAnchor);
    const struct {
        const char* label;
        const char* number;
        const char* bar;
        const char* glow;
        const char* cost;
    } rows[] = {{"Speed", "01", "mcGuiBarSpeed", "mcGuiGlowBarSpeed", "mcGuiTxtCostSpeed"},
                {"Start", "02", "mcGuiBarAcceleration", "mcGuiGlowBarAcceleration1", "mcGuiTxtCostAcceleration"},
                {"Steering", "03", "mcGuiBarHandling", "mcGuiGlowBarHandling", "mcGuiTxtCostHandling"},
                {"Weight", "04", "mcGuiBarWeight", "mcGuiGlowBarWeight", "mcGuiTxtCostWeight"}};
    // The glow of the first visit's tip lies behind the button that it lights.
    kUpgradeRows.Add(screen.Panel(kUpgradePanel, kUpgradePanelSize, kWhite), kUpgradePanel);
    kUpgradeRows.Add(screen.Clip("FxGlow", "upgrade_glow", kFirstUpgrade), kFirstUpgrade);
    for (int i = 0; i < 4; ++i) {
        const float y = 155.f - 95 * static_cast<float>(i);
        const auto row = [&](float x) { return Vec2{x, y}; };
        const Vec2 label = row(kBuyButtonsX - kLabelsFromButtons), bar = row(kBuyButtonsX - kBarsFromButtons),
                   price = row(kBuyButtonsX - kPricesFromButtons);
        kUpgradeRows.Add(screen.Text(fmt::format("mcStat{}", i), rows[i].label, label, {.size = 28, .box = {150, 40}}),
                         label);
        kUpgradeRows.Add(screen.Clip(rows[i].glow, "upgrade_maxed", bar), bar);
        kUpgradeRows.Add(screen.Content(rows[i].bar, bar, {310, 40}), bar);
        kUpgradeRows.Add(screen.Clip(fmt::format("mcGuiCost{}", rows[i].number), "upgrade_price", price), price);
        kUpgradeRows.Add(screen.Text(rows[i].cost, "STR_EMPTY", price, {.size = 30, .box = {120, 44}}), price);
        kUpgradeRows.Add(screen.Button(fmt::format("mcGuiBtnBuy{}", rows[i].number), ButtonFace("+", kGreen, {80, 80}),
                                       row(kBuyButtonsX)),
                         row(kBuyButtonsX));
    }
    screen.Button("mcGuiBtnNext", ButtonFace("Next", kGreen, {240, 100}), {460, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons)
        .Entering(kButtonsRiseFrom)
        .Button("mcGuiBtnBack", ButtonFace("Back", kBlue, {200, 90}), {-480, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons)
        .Entering(kButtonsRiseFrom);

    GrownPopup tip(screens, "mcGuiPopupUpgrades", {640, 300}, kGrownWidePopup);
    tip.popup().Fill("mcGuiBg", {0, 0, 0, 0.01f}, {6400, 6400});
    tip.Image("mcCoins", Emoji("💰", 90), {0, 70})
        .Text("mcGuiTextInfo", "STR_EMPTY", {0, -50}, {.size = 34, .box = {580, 120}});
    // The hand points at the button of the first upgrade, which alone stays bright, with its glow, under the shade.
    // It points left at the button from its right, clear of the buttons above and below and of the price at its left;
    // held upright, both follow the button.
    constexpr float kWindow = 70;  // round the button, short of the rows above and below
    constexpr int kHand = 110;
    constexpr float kHandBeside = 100;
    AddSpotlight(clips, "upgrade_spotlight", kWindow);
    ScreenSketch& hands = screens.Add("mcGuiPopupUpgradesHands", {.stopFrame = 6, .finishFrame = 12});
    hands.Fill("mcGuiBg", {0, 0, 0, 0.01f}, {6400, 6400});
    kUpgradeRows.Add(hands.Clip("mcSpotlight", "upgrade_spotlight", kFirstUpgrade), kFirstUpgrade);
    const Vec2 hand = kFirstUpgrade + Vec2{kHandBeside, 0};
    kUpgradeRows.Add(
        hands.Image("mcHand",
                    Picture(kHand, kHand).Disc({0, 0}, kHand / 2.f - 3, {1, 1, 1, 0.7f}).Emoji("👈", {0, 0}, 72), hand),
        hand);
}

/// The trophies: six icons, earned or locked, and the chosen one large with what it asks for.
void AddTrophies(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    const char* looks[] = {"🏆", "⚡", "💥", "🚀", "👑", "🌟"};
    std::vector<Art> earned, locked;
    for (int i = 0; i < 6; ++i) {
        const std::string number = fmt::format("{:02}", i + 1);
        const auto icon = [&](bool won, engine::Color ring) {
            Picture face(150, 150);
            face.Disc({0, 0}, 70, ring).Disc({0, 0}, 60, won ? kWhite : kShade);
            return won ? face.Emoji(looks[i], {0, 0}, 80) : face.Emoji("🔒", {0, 0}, 64);
        };
        for (const bool won : {true, false}) {
            const std::string state = won ? "_n" : "_i";
            clips.Still("mcGuiTrophy" + number + state + "_out", icon(won, kShade));
            clips.AddClip("mcGuiTrophy" + number + state + "_s", 24)
                .Add("icon", icon(won, kYellow))
                .GlideTo(12, {.scale = {1.1f, 1.1f}})
                .GlideTo(23, {.scale = {1, 1}});
        }
        // The earned picture's face is white inside its yellow ring: the star, the bolt, the cup and the crown are
        // yellow themselves.
        earned.emplace_back(
            Picture(260, 260).Disc({0, 0}, 125, kYellow).Disc({0, 0}, 108, kWhite).Emoji(looks[i], {0, 0}, 160));
        locked.emplace_back(Picture(260, 260).Disc({0, 0}, 125, kShade).Emoji("🔒", {0, 0}, 120));
    }
    clips.Flipbook("mcGuiAchievements_Normal", earned);
    clips.Flipbook("mcGuiAchievements_Lock", locked);
    clips.Still("gui_trophies_selector", Picture(170, 170).Ring({0, 0}, 80, kOrange, 8));
    ScreenSketch& screen = screens.Add("mcGuiScreenTrophies", {.stopFrame = 6, .finishFrame = 12});
    MenuBackdrop(screen).Text("mcTitle", "Trophies", {0, 290}, kTitle).AtTopOrBottom();
    // Held upright, the icons stand in two rows of three, at their size, which the selector's ring keeps; the chosen
    // trophy's card grows under them, and Back stands at the foot.
    constexpr float kIconsApart = 300, kFirstRow = 0.68f, kSecondRow = 0.56f;
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{-450.f + 180 * static_cast<float>(i), 150};
        const Vec2 upright{kIconsApart * static_cast<float>(i % 3 - 1), 0};
        const float row = i < 3 ? kFirstRow : kSecondRow;
        screen.Clip(fmt::format("mcGuiTrophy{:02}", i + 1), fmt::format("mcGuiTrophy{:02}_i_out", i + 1), at)
            .Upright(upright, 1, row)
            .Button(fmt::format("mcGuiTCollision{:02}", i + 1), Panel(150, 150, {1, 1, 1, 0}, 75), at)
            .Upright(upright, 1, row);
    }
    constexpr UprightGroup kCard{.middle = {60, -115}, .anchor = 0.34f, .scale = 1.25f};
    kCard.Add(screen.Panel({60, -115}, {880, 300}, kWhite), {60, -115});
    kCard.Add(screen.Clip("mcGuiTrophy", "mcGuiAchievements_Lock", {-200, -115}), {-200, -115});
    kCard.Add(screen.Text("mcGuiTxtTrophyName", "STR_EMPTY", {230, -40}, {.size = 48, .box = {460, 70}}), {230, -40});
    kCard.Add(screen.Text("mcGuiTxtInfo", "STR_EMPTY", {230, -150}, {.size = 30, .box = {460, 120}}), {230, -150});
    screen.Button("mcGuiBtnBack", ButtonFace("Back", kBlue, {200, 90}), {-520, -300})
        .AtTopOrBottom()
        .Upright({-480, kUprightButtonsRow}, kUprightButtons, 0);
}

/// The leaderboard: the track and the child's record on top, twenty rows under it that a finger scrolls.
void AddLeaderboard(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    clips.Flipbook("leaderboard_rows", {Panel(880, 50, kWhite, 25), Panel(880, 50, kYellow, 25)});
    clips.Flipbook("leaderboard_faces", Faces(44));
    screens.Add("mcGuiLeaderboard")
        .Clip("mcGuiBase01", "leaderboard_rows", {})
        .Text("mcGuiPosition01", "STR_EMPTY", {-390, 0}, {.size = 30, .box = {80, 44}})
        .Content("mcGuiAvatar1", {-320, 0}, {44, 44})
        .Text("mcGuiUsername01", "STR_EMPTY", {-170, 0}, {.size = 30, .box = {240, 44}})
        .Clip("mcGuiCharacter01", "leaderboard_faces", {0, 0})
        .Text("mcGuiRecord01S", "STR_EMPTY", {152, -2}, {.size = 30, .color = kShade, .box = {170, 44}})
        .Text("mcGuiRecord01", "STR_EMPTY", {150, 0}, {.size = 30, .box = {170, 44}})
        .Text("mcGuiGems01S", "STR_EMPTY", {332, -2}, {.size = 28, .color = kShade, .box = {170, 44}})
        .Text("mcGuiGems01", "STR_EMPTY", {330, 0}, {.size = 28, .color = kOrange, .box = {170, 44}});
    // Held upright, the track with its arrows, the child's record and the rows stand one under the other, grown; the
    // scroll bar stays right of the grown rows, which stand a little left of the middle to leave it room. The rows'
    // window keeps its height, so the parts stand with equal room between them from Back up to the top: of the
    // height that is left once they have theirs, a quarter under the list, over the list, over the record and over
    // the track, from its foot: the list takes 544 units of it, the record 218 and the track with its name 288, and
    // Back's top stands 136 above the foot.
    constexpr UprightGroup kTrack{.middle = {-430, 230}, .at = {0, 140}, .anchor = 0.75f, .scale = 1.6f};
    constexpr UprightGroup kHeader{.middle = {190, 245}, .at = {0, 196}, .anchor = 0.5f, .scale = 1.45f};
    constexpr UprightGroup kList{.middle = {0, -60}, .at = {-45, 112}, .anchor = 0.25f, .scale = 1.25f};
    constexpr float kUprightScrollBarX = 580;
    constexpr UprightGroup kScrollBar{
        .middle = {520, -60}, .at = {kUprightScrollBarX, kList.at.y}, .anchor = kList.anchor, .scale = kList.scale};
    ScreenSketch& screen = screens.Add("mcGuiScreenLeaderboard", {.stopFrame = 6, .finishFrame = 12});
    MenuBackdrop(screen);
    kTrack.Add(screen.Button("mcGuiButtonScrollL", ButtonFace("<", kBlue, {70, 70}), {-590, 260}), {-590, 260});
    kTrack.Add(screen.Clip("mcGuiTrack", "track_thumbs", {-430, 260}), {-430, 260});
    kTrack.Add(screen.Button("mcGuiButtonScrollR", ButtonFace(">", kBlue, {70, 70}), {-270, 260}), {-270, 260});
    kTrack.Add(screen.Text("mcGuiTrackName", "STR_EMPTY", {-430, 170}, {.size = 30, .box = {300, 44}}), {-430, 170});
    const struct {
        const char* name;
        Vec2 at;
        TextLook look;
    } header[] = {
        {"mcGuiUsernamePlayer", {260, 285}, {.size = 36, .box = {520, 50}}},
        {"mcGuiRecordPlayerS", {182, 217}, {.size = 40, .color = kShade, .box = {220, 56}}},
        {"mcGuiRecordPlayer", {180, 220}, {.size = 40, .box = {220, 56}}},
        {"mcGuiGemsPlayerS", {432, 217}, {.size = 32, .color = kShade, .box = {220, 50}}},
        {"mcGuiGemsPlayer", {430, 220}, {.size = 32, .color = kOrange, .box = {220, 50}}},
    };
    kHeader.Add(screen.Panel({190, 245}, {780, 150}, kWhite), {190, 245});
    kHeader.Add(screen.Content("mcGuiAvatar", {-130, 245}, {96, 96}), {-130, 245});
    kHeader.Add(screen.Clip("mcGuiCharacterPlayer", "record_faces", {-20, 245}), {-20, 245});
    for (const auto& [name, at, look] : header) kHeader.Add(screen.Text(name, "STR_EMPTY", at, look), at);
    kList.Add(screen.Panel({0, -60}, {900, 435}, {1, 1, 1, 0.5f}), {0, -60});
    kList.Add(screen.Content("mcGuiLeaderboard", {0, -60}, {1280, 435}), {0, -60});
    kScrollBar.Add(screen.Image("mcGuiScrollBar", Panel(24, 330, kShade, 12), {520, -60}), {520, -60});
    kScrollBar.Add(screen.Button("mcGuiButtonScroll", ButtonFace("", kOrange, {60, 70}), {520, 95}), {520, 95});
    // Smaller than the other screens' Back, it grows more to a finger's size, and stands where theirs do.
    screen.Button("mcGuiBtnBack", ButtonFace("Back", kBlue, {160, 70}), {-540, -310})
        .AtTopOrBottom()
        .Upright({-480, kUprightButtonsRow}, kTrack.scale, 0);
}

/// The cup select: the cup in front, its tracks as small cards, its stars.
/// The oval seen from above, `scale` times the size of the track select's picture.
Picture TrackThumb(float scale) {
    const auto size = [scale](float width, float height) { return Vec2{width * scale, height * scale}; };
    const Vec2 whole = size(220, 136);
    return Picture(static_cast<int>(whole.x), static_cast<int>(whole.y))
        .Box({0, 0}, whole, kGreen, 14 * scale)
        .Box({0, 0}, size(178, 94), kGrey, 47 * scale)
        .Box({0, 0}, size(127, 42), kGreen, 21 * scale);
}

/// The cup in front on the cup select, drawn rather than the emoji font's glyph, which grew soft there: a golden bowl
/// with a pale rim, two handles and a white star, on a stem and a wooden stand with a golden plate. `pixels` across,
/// laid out 512 across with its middle at (0, 0).
Picture CupPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr auto kPaleGold = engine::Color::Hex(0xFFE98A), kWood = engine::Color::Hex(0x8A5A3C);
    const std::vector<Vec2> bowl{at(-170, 196), at(170, 196), at(162, 104), at(132, 34),  at(82, -14),
                                 at(28, -36),   at(-28, -36), at(-82, -14), at(-132, 34), at(-162, 104)};
    std::vector<Vec2> outline = bowl;
    outline.push_back(bowl.front());
    Picture cup(pixels, pixels);
    for (const float side : {-1.f, 1.f}) cup.Ring(at(side * 164, 104), at(60), kOrange, at(24));
    cup.Polygon(bowl, kYellow).Line(outline, kOrange, at(14)).Ellipse(at(0, 196), at(340, 44), kPaleGold);
    cup.Star(at(0, 86), at(62), kWhite);
    cup.Box(at(0, -78), at(52, 86), kOrange).Ellipse(at(0, -124), at(150, 38), kYellow);
    cup.Box(at(0, -190), at(264, 104), kWood, at(16)).Box(at(0, -190), at(136, 34), kYellow, at(8));
    return cup.Line({at(-122, 160), at(-104, 64)}, kWhite.WithAlpha(0.6f), at(16));
}

void AddCupSelect(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    // The cup and its white disc are painted larger than they show and shown smaller, so that they stay sharp where
    // an upright tablet grows them; a locked cup shows the lock.
    constexpr int kCupIcon = 200, kCupBase = 260;
    constexpr float kCupIconPixels = 3;
    Pavo::sample::Clip& icons = clips.AddClip("cup_icons", 1, 12);
    icons.Add("art", CupPicture(static_cast<int>(kCupIcon * kCupIconPixels)), {.scale = Vec2{1, 1} / kCupIconPixels})
        .Hide(1);
    const Picture lock = Emoji("🔒", kCupIcon);
    icons.Add("lock", lock).Hide(0).Show(1, lock);
    std::vector<Art> stars;
    for (int count = 1; count <= 3; ++count) {
        Picture row(240, 80);
        for (int i = 0; i < 3; ++i)
            row.Star({-80.f + 80.f * static_cast<float>(i), 0}, 34, i < count ? kYellow : kShade);
        clips.Still(fmt::format("gui_selectcup_star_{:02}", count), row);
        clips.Still(fmt::format("gui_endcup_star_{:02}", count), row);
    }
    clips.AddClip("cup_base", 1, 12)
        .Add("art", Disc(static_cast<int>(kCupBase * kCupIconPixels), kWhite), {.scale = Vec2{1, 1} / kCupIconPixels});
    screens.Add("mcGuiCup").Clip("mcGuiBase", "cup_base", {}).Clip("mcGuiIcon", "cup_icons", {});
    const engine::Color glow{kYellow.r, kYellow.g, kYellow.b, 0.5f};  // behind the cup in front, once it stops
    clips.Flipbook("cup_glow", {Disc(290, glow), Disc(310, glow), Disc(330, glow), Disc(310, glow)});
    clips.Flipbook("track_thumbs", {TrackThumb(1)});
    // A cup's cards are smaller, so that a cup of three races lies between Back and the start button.
    constexpr float kCupCard = 0.82f;
    clips.Flipbook("track_cards", {TrackThumb(kCupCard)});
    screens.Add("mcGuiTrackGP")
        .Clip("mcGuiTrack", "track_cards", {0, 10})
        .Text("mcGuiTxtTrackName", "STR_EMPTY", {0, -66}, {.size = 22, .box = {200, 34}});
    // Held upright, the cup, its stars and its tracks stand one under the other, grown so that they spread evenly
    // between the cup's name and the buttons at the foot, with no wide band of plain sky between any two; the arrows
    // stand beside the stars, so that before the cup is won the stars' place is no such band either.
    constexpr UprightGroup kCup{.middle = {0, 90}, .anchor = 0.72f, .scale = 2.2f};
    constexpr UprightGroup kTracks{.middle = {0, -215}, .anchor = 0.235f, .scale = 1.75f};
    constexpr float kStarsAnchor = 0.45f, kArrowsBesideTheStars = 330, kCupArrows = 2;
    ScreenSketch& screen = screens.Add("mcGuiScreenSelectCup", {.stopFrame = 6, .finishFrame = 12});
    MenuBackdrop(screen)
        .Text("mcGuiTxtCupName", "STR_EMPTY", {0, 280}, kTitle)
        .AtTopOrBottom()
        .Image("mcGuiBaseDifficulty", Panel(260, 56, kTeal, 28), {-440, 300})
        .AtTopOrBottom()
        .Upright(kUprightDifficulty, kUprightDifficultyGrowth, 1)
        .Text("mcGuiTxtDifficulty", "STR_EMPTY", {-440, 300}, {.size = 30, .color = kWhite, .box = {240, 44}})
        .AtTopOrBottom()
        .Upright(kUprightDifficulty, kUprightDifficultyGrowth, 1)
        .Text("mcGuiTxtCoins", "STR_EMPTY", {440, 300}, kSmall)
        .AtTopOrBottom()
        .Upright(kUprightCoins, kUprightCorner, 1);
    kCup.Add(screen.Clip("guiFxCupGlow", "cup_glow", {0, 90}), {0, 90});
    kCup.Add(screen.Content("mcGuiCup02", {0, 90}, {280, 280}), {0, 90});
    // The stars stand in the gap between the cup and its tracks, clear of both.
    screen.Clip("mcGuiStars", "gui_selectcup_star_03", {0, -88}).Upright({0, 0}, 1.5f, kStarsAnchor);
    constexpr float kCardsApart = 210;
    for (int card = 0; card < kCupRaces; ++card) {
        const Vec2 at{kCardsApart * static_cast<float>(card - (kCupRaces - 1) / 2), -215};
        kTracks.Add(screen.Content(fmt::format("mcGuiTrack{:02}", card + 1), at, {200, 160}), at);
    }
    screen.Button("mcGuiButtonScrollL", ButtonFace("<", kBlue, {100, 100}), {-400, 90})
        .Upright({-kArrowsBesideTheStars, 0}, kCupArrows, kStarsAnchor)
        .Button("mcGuiButtonScrollR", ButtonFace(">", kBlue, {100, 100}), {400, 90})
        .Upright({kArrowsBesideTheStars, 0}, kCupArrows, kStarsAnchor)
        .Button("mcGuiBtnNext", ButtonFace("Race!", kGreen, {260, 100}), {460, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons)
        .Entering(kButtonsRiseFrom)
        .Button("mcGuiBtnBack", ButtonFace("Back", kBlue, {200, 90}), {-480, -280})
        .AtTopOrBottom()
        .Upright(kUprightButtons)
        .Entering(kButtonsRiseFrom);
}

void AddHud(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    AddTurboButton(screens, kTurboSections);
    AddPowerupIcons(clips);
    clips.Still("racebar_fill", {Panel(static_cast<int>(kBarWidth), 18, kYellow, 9), {0, 0.5f}});
    clips.Flipbook("racebar_faces", Faces(48));
    clips.Flipbook("racebar_flag", {Emoji("🚩", 44), Emoji("🏁", 44)});

    // The HUD lies along the screen's edges, so that on an upright phone or a tablet it stays off the road.
    // Held upright, the screen's width is the reference's, and its row along the top edge would stand as small as
    // that width makes it: there the place, the pause and the counters grow, and the counters stand under the pause
    // at the right edge, which leaves the race bar between the place and the pause as it is.
    constexpr float kUprightHud = 1.7f;
    constexpr UprightGroup kPlace{.middle = {-540, 270}, .at = {-480, -132}, .anchor = 1, .scale = kUprightHud};
    constexpr UprightGroup kPause{.middle = {570, 300}, .at = {538, -92}, .anchor = 1, .scale = kUprightHud};
    constexpr UprightGroup kCounters{.middle = {420, 300}, .at = {445, -225}, .anchor = 1, .scale = kUprightHud};
    ScreenSketch& hud = screens.Add("mcGuiHud", {.stopFrame = 2, .finishFrame = 0});
    hud.Image("mcGuiBasePlace", Panel(170, 120, kShade, 30), {-540, 270}).InCorner();
    kPlace.Add(hud, {-540, 270});
    TextWithShadow(hud, "mcGuiTxtPlaceNumber", "mcGuiTxtPlaceNumberS", {-565, 265},
                   {.size = 84, .color = kWhite, .box = {110, 100}}, Edge::Corner, &kPlace);
    TextWithShadow(hud, "mcGuiTxtPlaceNumber1", "mcGuiTxtPlaceNumber11", {-490, 290},
                   {.size = 34, .color = kWhite, .box = {70, 44}}, Edge::Corner, &kPlace);
    hud.Image("mcGuiRacebar", Panel(static_cast<int>(kBarWidth) + 24, 30, kShade, 15),
              {kBarLeft + kBarWidth / 2, kBarY})
        .AtTopOrBottom();
    hud.Clip("mcGuiRacebarFill", "racebar_fill", {kBarLeft, kBarY}).AtTopOrBottom();
    for (int lap = 1; lap <= 3; ++lap) {
        hud.Clip(fmt::format("mcGuiRacebarFlag{}", lap), "racebar_flag", {kBarLeft + kBarWidth * lap / 3.f, kBarY + 36})
            .AtTopOrBottom();
    }
    for (int i = 1; i <= 8; ++i)
        hud.Clip(fmt::format("mcGuiRacebarCharacter{:02}", i), "racebar_faces", {kBarLeft, kBarY - 34}).AtTopOrBottom();
    TextWithShadow(hud, "mcGuiTxtCoins", "mcGuiTxtCoinsS", {420, 300}, {.size = 36, .color = kWhite, .box = {200, 50}},
                   Edge::Corner, &kCounters);
    // The magical tokens held, of the three that open a secret.
    for (int held = 1; held <= 3; ++held) {
        Picture tokens(150, 50);
        for (int token = 0; token < 3; ++token) {
            tokens.Disc({-45.f + 45.f * static_cast<float>(token), 0}, 18, token < held ? kOrange : kShade);
        }
        screens.clips().Still(fmt::format("gui_hud_base_magicalgems_{}", held), tokens);
    }
    hud.Content("mcGuiBaseGem", {420, 180}, {150, 50}).InCorner();
    kCounters.Add(hud, {420, 180});
    hud.Image("mcGuiBaseTimer", Panel(200, 56, kShade, 28), {420, 240}).InCorner();
    kCounters.Add(hud, {420, 240});
    TextWithShadow(hud, "mcGuiTxtTimer", "mcGuiTxtTimerS", {420, 240}, {.size = 32, .color = kWhite, .box = {190, 46}},
                   Edge::Corner, &kCounters);
    hud.Button("mcGuiBtnPowerup", ButtonFace("", kYellow, {130, 130}), {520, -40}).AtSide();
    hud.Clip("mcGuiPowerups", "powerup_icons", {520, -40}).AtSide();
    hud.Content("mcGuiBtnTurbo", {270, -230}, {200, 200}).InCorner();
    hud.Content("mcGuiWarning", {0, 170}, {1280, 140}).AtTopOrBottom();
    hud.Button("mcGuiBtnPause", ButtonFace("II", kBlue, {90, 90}), {570, 300}).InCorner();
    kPause.Add(hud, {570, 300});
    // The steering buttons report their presses and releases: plain buttons, which steer while held. Each stands in
    // its own lower corner, under the hand of the tutorial that asks to hold it.
    hud.PlainButton("mcUIStickDirectionalL", ButtonFace("<", kTeal, {170, 170}), {-480, -230}).InCorner();
    hud.PlainButton("mcUIStickDirectionalR", ButtonFace(">", kTeal, {170, 170}), {480, -230}).InCorner();
}

/// The warning of a power-up on its way: a red ring with the power-up's picture in it.
void AddWarning(ScreenSet& screens) {
    screens.Add("mcGuiWarning")
        .Image("mcGuiSignal", Picture(150, 150).Disc({0, 0}, 72, kRed).Disc({0, 0}, 58, kWhite), {0, 0})
        .Clip("mcGuiPowerup", "warning_icons", {0, 0});
}

/// A short word in `look`'s size and colour with a dark rim, which reads over the karts and the road alike.
Picture OutlinedWord(const char* word, const TextLook& look) {
    constexpr int kRimSteps = 16;
    constexpr float kLeastWidthPerSize = 3, kHeightPerSize = 1.4f;  // room for three letters and their rim
    constexpr float kWidthPerLetter = 0.6f;                         // of the size, with room to spare
    const float size = static_cast<float>(look.size), rim = size / 16;
    const float across = std::max(kLeastWidthPerSize, kWidthPerLetter * static_cast<float>(std::strlen(word)));
    Picture picture(static_cast<int>(size * across), static_cast<int>(size * kHeightPerSize));
    for (int step = 0; step < kRimSteps; ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kRimSteps;
        picture.Text(word, Vec2{std::cos(angle), std::sin(angle)} * rim, size, kInk);
    }
    return picture.Text(word, {}, size, look.color);
}

void AddMessages(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    // The numbers play at the countdown's own rate, a second each, so that they keep time with its end where a slow
    // phone plays every clip slower than its time.
    constexpr int kFps = 30;
    const auto face = [](const char* number) {
        return Picture(180, 180).Disc({0, 0}, 80, kOrange).Text(number, {0, 0}, 124, kWhite);
    };
    clips.AddClip("countdown_numbers", 3 * kFps, kFps)
        .Add("art", face("3"))
        .Show(kFps, face("2"))
        .Show(2 * kFps, face("1"));
    // The countdown and its "Go!" stand over the road ahead, under the race bar and above the karts on the grid. Held
    // upright, the karts stand in the middle of a tall picture: the countdown and the race's messages stand in the sky
    // above them, grown.
    constexpr float kUprightCount = 0.78f, kUprightMessage = 0.72f, kUprightGrowth = 1.3f;
    screens.Add("mcGuiCountdown", {.stopFrame = 0, .finishFrame = 3 * kFps})
        .Clip("mcCount", "countdown_numbers", {0, 200})
        .AtTopOrBottom()
        .Upright({0, 0}, kUprightGrowth, kUprightCount);
    const Timing brief{.stopFrame = 0, .finishFrame = 40};
    const TextLook big{.size = 120, .color = kYellow, .box = {900, 160}};
    screens.Add("mcGuiMessageGo", brief)
        .Image("mcGo", OutlinedWord("Go!", big), {0, 190})
        .AtTopOrBottom()
        .Upright({0, 0}, kUprightGrowth, kUprightCount);
    const std::pair<const char*, const char*> laps[] = {{"mcGuiMessageSecondLap", "Lap 2"},
                                                        {"mcGuiMessageThirdLap", "Last lap!"}};
    for (const auto& [message, words] : laps) {
        screens.Add(message, {.stopFrame = 0, .finishFrame = 60})
            .Image("mcLap", OutlinedWord(words, big), {0, 120})
            .Upright({0, 0}, kUprightGrowth, kUprightMessage);
    }
    screens.Add("mcGuiMessageFinish", {.stopFrame = 10})
        .Image("mcFinish", OutlinedWord("Finish!", big), {0, 120})
        .Upright({0, 0}, kUprightGrowth, kUprightMessage);
    screens.Add("mcGuiMessageMagicalSecrets", {.stopFrame = 0, .finishFrame = 60})
        .Image("mcSecret", OutlinedWord("A magical secret!", {.size = 70, .color = kYellow}), {0, 200})
        .Upright({0, 0}, kUprightGrowth, kUprightMessage);
    const UprightGroup newRecord{.middle = {0, 120}, .anchor = kUprightMessage, .scale = kUprightGrowth};
    ScreenSketch& best = screens.Add("mcGuiMessageNewBestTime", {.stopFrame = 10});
    newRecord.Add(best.Image("mcNewRecord", OutlinedWord("New record!", big), {0, 120}), {0, 120});
    newRecord.Add(best.Content("fx", {0, -20}), {0, -20});
}

/// The tutorial's prompts: a finger that presses and holds, or taps, and the curtains that open and close it.
void AddTutorial(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    // A tap's finger points at its button from its left, away from the buttons around it.
    const auto finger = [&](const char* name, const char* hand, int frames, engine::Vec2 at) {
        clips.AddClip(name, frames, 30)
            .Add("finger", Picture(200, 200).Disc({0, 0}, 90, {1, 1, 1, 0.7f}).Emoji(hand, {0, 0}, 110), {.at = at})
            .GlideTo(frames / 2, {.at = at, .scale = {0.8f, 0.8f}})
            .GlideTo(frames - 1, {.at = at, .scale = {1, 1}});
    };
    finger("mcGuiTutorialsPressandholdRight", "👉", 90, {});
    finger("mcGuiTutorialsPressandholdLeft", "👈", 90, {});
    finger("mcGuiTutorialsTapRight", "👉", 30, {-170, 0});
    finger("mcGuiTutorialsTapLeft", "👉", 30, {-160, 0});
    // The steering lesson is laid out from the screen's corner, below the middle of the reference layout.
    finger("mcGuiTutorialsSteer", "👆", 90, {640, 620});
    // Curtains of one colour, which cost the atlas next to nothing however large they are: wide enough for the widest
    // phone and tall enough for a phone held upright.
    const Vec2 curtain{3200, 6400};
    const Pose up{.at = {0, curtain.y}, .scale = FillScale(curtain)}, down{.scale = FillScale(curtain)};
    clips.AddClip("gui_transition_Out", 20).Fill("curtain", kTeal, curtain).GlideTo(19, up);
    // The tutorial's closing curtain is laid out from the screen's corner: it comes down on the reference layout's
    // middle, and is as wide as the widest phone. The race gives way on its last frame, so it is down a frame before.
    const Vec2 closing{1700, curtain.y};
    const Pose middle{.at = {640, 360}, .scale = FillScale(closing)};
    clips.AddClip("gui_transition_In", 20)
        .Fill("curtain", kTeal, closing, middle.at + up.at)
        .GlideTo(18, middle)
        .JumpTo(19, middle);
    // The end of a cup: a curtain of the podium's colour comes down, then goes up on the podium.
    clips.AddClip("gui_transition_EndCup_In", 20).Fill("curtain", kOrange, curtain, up.at).GlideTo(19, down);
    clips.AddClip("gui_transition_EndCup_Out", 20).Fill("curtain", kOrange, curtain).GlideTo(19, up);
    GrownPopup(screens, "mcGuiPopupTutorial", {760, 320}, kGrownWidePopup)
        .Image("mcGuiBg", Panel(700, 190, {0.16f, 0.6f, 0.6f, 0.25f}, 24), {0, 40})
        .Text("mcGuiTextTitle", "STR_EMPTY", {0, 40}, {.size = 40, .box = {680, 150}})
        .Text("mcGuiTextContinue", "Touch to go on", {0, -110}, {.size = 28, .box = {600, 40}});
    GrownPopup(screens, "mcGuiPopupTutorialDialog", {760, 320}, kGrownWidePopup)
        .Text("mcGuiTxtDialog", "STR_EMPTY", {0, 50}, {.size = 40, .box = {680, 150}})
        .Button("mcGuiBtnSkip", "OK!", {0, -95}, kGreen);
}

void AddPopups(ScreenSet& screens) {
    GrownPopup pause(screens, "mcGuiPopupPause", {480, 620}, kGrownPopup);
    pause.popup().Image("mcGuiBg", Panel(8, 8, {0, 0, 0, 0.01f}, 0), {});
    pause.Text("mcTitle", "Paused", {0, 235}, {.size = 60, .box = {400, 80}})
        .Button("mcGuiBtnResume", "Go on", {0, 120}, kGreen)
        .Button("mcGuiButtonHelp", "Help", {0, 15}, kBlue)
        .Button("mcGuiButtonHome", "Home", {0, -90}, kRed)
        .Switch("mcGuiButtonSound", IconFace("🔊"), IconFace("🔇"), {0, -210});

    screens.clips().Flipbook("row_faces", RimmedFaces(48));
    screens.Add("mcGuiBaseCharacterFR")
        .Image("guiFxGlow", Panel(620, 66, kYellow, 33), {})
        .Image("mcRow", Panel(600, 56, kWhite, 28), {})
        .Text("mcGuiTextPlace01S", "STR_EMPTY", {-250, -2}, {.size = 34, .color = kShade, .box = {90, 48}})
        .Text("mcGuiTextPlace01", "STR_EMPTY", {-252, 0}, {.size = 34, .box = {90, 48}})
        .Clip("mcGuiCharacterIcon01", "row_faces", {-170, 0})
        .Text("mcGuiTextName02", "STR_EMPTY", {38, -2}, {.size = 34, .color = kShade, .box = {300, 48}})
        .Text("mcGuiTextName01", "STR_EMPTY", {36, 0}, {.size = 34, .box = {300, 48}});
    // A cup's rows: the points of the race and the total; after its first race, how the place moved.
    screens.clips().Flipbook("place_moves", PlaceMoves());
    for (const bool track : {false, true}) {
        ScreenSketch& row = screens.Add(track ? "mcGuiBaseCharacterGPEndTrack" : "mcGuiBaseCharacterGPEndCup");
        row.Image("guiFxGlow", Panel(620, 66, kYellow, 33), {})
            .Image("mcRow", Panel(600, 56, kWhite, 28), {})
            .Text("mcGuiTextPlace01S", "STR_EMPTY", {-250, -2}, {.size = 34, .color = kShade, .box = {90, 48}})
            .Text("mcGuiTextPlace01", "STR_EMPTY", {-252, 0}, {.size = 34, .box = {90, 48}})
            .Clip("mcGuiCharacterIcon01", "row_faces", {-170, 0})
            .Text("mcGuiTextName02", "STR_EMPTY", {-28, -2}, {.size = 32, .color = kShade, .box = {210, 48}})
            .Text("mcGuiTextName01", "STR_EMPTY", {-30, 0}, {.size = 32, .box = {210, 48}})
            .Text("mcGuiTextPoints02", "STR_EMPTY", {122, -2}, {.size = 30, .color = kShade, .box = {90, 44}})
            .Text("mcGuiTextPoints01", "STR_EMPTY", {120, 0}, {.size = 30, .color = kGreen, .box = {90, 44}})
            .Text("mcGuiTextPointsTotal", "STR_EMPTY", {225, 0}, {.size = 30, .box = {110, 44}});
        if (track) row.Clip("mcGuiPosition", "place_moves", {-335, 0});
    }
    // The card of the cup's end stands beside the racer on the podium, which the podium's camera shows left of the
    // middle held sideways; held upright, it stands grown at the foot of the screen, a fixed share of the width high,
    // under the podium, which the camera shows above it on a phone of any length and on a tablet. The podium is the
    // card's backdrop: it is not dimmed.
    constexpr float kCupEndAside = 250;  // the card's middle from the screen's, held sideways
    constexpr float kCupEndGrowth = 1.2f, kCupEndHeight = 700, kCupEndFromBottom = 50;
    constexpr UprightGroup kCupEnd{.middle = {kCupEndAside, 0},
                                   .at = {0, kCupEndFromBottom + kCupEndGrowth * kCupEndHeight / 2},
                                   .anchor = 0,
                                   .scale = kCupEndGrowth};
    const auto aside = [&](Vec2 at) { return Vec2{at.x + kCupEndAside, at.y}; };
    ScreenSketch& cupEnd = screens.Add("mcGuiEndlevelGrandPrix", {.stopFrame = 6, .finishFrame = 12})
                               .Panel(aside({}), {720, kCupEndHeight});
    kCupEnd.Add(cupEnd, aside({}));  // the card
    kCupEnd.Add(cupEnd.Text("mcGuiTextMessage", "STR_EMPTY", aside({0, 310}), {.size = 52, .box = {640, 70}}),
                aside({0, 310}));
    kCupEnd.Add(cupEnd.Text("mcGuiTextDifficult", "STR_EMPTY", aside({-200, 235}),
                            {.size = 30, .color = kTeal, .box = {240, 44}}),
                aside({-200, 235}));
    kCupEnd.Add(cupEnd.Clip("mcGuiStars", "gui_endcup_star_03", aside({170, 235})), aside({170, 235}));
    for (int row = 1; row <= 6; ++row) {
        const Vec2 at = aside({0, 222.f - 68 * static_cast<float>(row)});
        kCupEnd.Add(cupEnd.Content(fmt::format("mcGuiBaseCharacter{:02}", row), at, {600, 56}), at);
    }
    kCupEnd.Add(cupEnd.Image("mcGuiLight", Emoji("✨", 90), aside({200, -290})), aside({200, -290}));
    kCupEnd.Add(cupEnd.Button("mcGuiBtnNext", ButtonFace("Next", kGreen, {220, 90}), aside({200, -290})),
                aside({200, -290}));

    // The end of a time trial: a row for the run, and one for the ghost it raced.
    GrownPopup trial(screens, "mcGuiEndlevelTimeTrial", {760, 560}, kGrownWidePopup,
                     {.stopFrame = 6, .finishFrame = 12});
    trial.Text("mcTitle", "Time trial", {0, 230}, {.size = 56, .box = {600, 76}});
    // A solo run hides the second row: what lies in its place then says what the next run can race. The rows come
    // after it, so that the ghost's row covers it.
    trial.Image("mcGhostNextIcon", Emoji("⏰", 80), {-290, -40})
        .Text("mcGhostNext", "Next time, race your ghost!", {50, -40}, {.size = 36, .color = kTeal, .box = {560, 50}});
    for (int p = 1; p <= 2; ++p) {
        const float y = 120.f - 160 * static_cast<float>(p - 1);
        trial.Image(fmt::format("guiFxGlowP{}", p), Panel(700, 150, kYellow, 30), {0, y})
            .Image(fmt::format("mcGuiBaseCharacterP{}", p), Panel(680, 130, kWhite, 26), {0, y})
            .Image(fmt::format("mcGuiBaseAIP{}", p), Panel(680, 130, {0.49f, 0.95f, 0.91f, 1}, 26), {0, y})
            .Clip(fmt::format("mcGuiCharacterIconP{}", p), "row_faces", {-290, y})
            .Text(fmt::format("mcGuiTextNameP{}", p), "STR_EMPTY", {-170, y + 30}, {.size = 30, .box = {160, 44}})
            .Text(fmt::format("mcGuiTextNameAIP{}", p), "STR_EMPTY", {-170, y + 30},
                  {.size = 30, .color = kTeal, .box = {160, 44}})
            .Text(fmt::format("mcGuiGemsP{}", p), "STR_EMPTY", {-170, y - 25}, {.size = 24, .box = {160, 36}})
            .Text(fmt::format("mcGuiGemsAIP{}", p), "STR_EMPTY", {-170, y - 25},
                  {.size = 24, .color = kTeal, .box = {160, 36}});
        for (int lap = 1; lap <= 3; ++lap) {
            trial.Text(fmt::format("mcGuiTextLapTime{}P{}", lap, p), "STR_EMPTY",
                       {20, y + 50 - 32 * static_cast<float>(lap - 1)}, {.size = 24, .box = {150, 34}});
        }
        trial
            .Text(fmt::format("mcGuiTextFullTimeP{}S", p), "STR_EMPTY", {222, y - 3},
                  {.size = 40, .color = kShade, .box = {200, 56}})
            .Text(fmt::format("mcGuiTextFullTimeP{}", p), "STR_EMPTY", {220, y}, {.size = 40, .box = {200, 56}})
            .Text(fmt::format("mcGuiTextFullTimeAIP{}", p), "STR_EMPTY", {220, y},
                  {.size = 40, .color = kTeal, .box = {200, 56}});
    }
    trial.Image("mcGuiLight", Emoji("✨", 90), {200, -215})
        .Button("mcGuiBtnNext", ButtonFace("Next", kGreen, {220, 90}), {200, -215});

    // Wide enough for a cup row's mark of its place, which stands left of the row.
    // Held upright, the results grow round the middle of the screen, their Next to a finger's size.
    constexpr UprightGroup kResults{.scale = 1.3f};
    ScreenSketch& results = screens.AddPopup("mcGuiEndlevel", {800, 680}, {.stopFrame = 6, .finishFrame = 12});
    kResults.Add(results, {});  // the card
    kResults.Add(results.Text("mcTitle", "Results", {0, 290}, {.size = 60, .box = {600, 80}}), {0, 290});
    for (int row = 1; row <= 6; ++row) {
        const Vec2 at{0, 225.f - 68 * static_cast<float>(row)};
        kResults.Add(results.Content(fmt::format("mcGuiBaseCharacter{:02}", row), at, {600, 56}), at);
    }
    kResults.Add(results.Text("mcGuiTxtCoins", "STR_EMPTY", {-150, -270}, {.size = 36, .box = {260, 50}}),
                 {-150, -270});
    kResults.Add(
        results.Text("mcGuiTxtExtraCoins", "STR_EMPTY", {-150, -225}, {.size = 30, .color = kGreen, .box = {260, 44}}),
        {-150, -225});
    kResults.Add(results.Image("mcGuiLight", Emoji("✨", 90), {200, -275}), {200, -275});
    kResults.Add(results.Button("mcGuiBtnNext", ButtonFace("Next", kGreen, {220, 90}), {200, -275}), {200, -275});
    screens.clips().Flipbook("trophies", {Emoji("🏆", 150), Emoji("⚡", 150), Emoji("💥", 150), Emoji("🚀", 150),
                                          Emoji("👑", 150), Emoji("🌟", 150)});
    // The cards of a trophy and of a racer earned stand in the middle held sideways, over the card of the end of a
    // race or of a time trial (the end of a cup, whose card stands beside the podium, moves them over its own), and
    // at the foot of the screen upright, so that after a cup they leave the podium in sight.
    constexpr Vec2 kAnnouncementSize{560, 460};
    constexpr UprightGroup kAnnouncement{.middle = {},
                                         .at = {0, kCupEndFromBottom + kGrownPopup * kAnnouncementSize.y / 2},
                                         .anchor = 0,
                                         .scale = kGrownPopup};
    GrownPopup(screens, "mcGuiPopupAchievementUnlock", kAnnouncementSize, kAnnouncement)
        .Text("mcTitle", "A new trophy!", {0, 170}, {.size = 52, .box = {520, 70}})
        .Clip("mcGuiAchievements", "trophies", {0, 20})
        .Text("mcGuiTextName", "STR_EMPTY", {0, -150}, {.size = 40, .box = {520, 60}});
    screens.clips().Flipbook("racer_faces", Faces(160));
    GrownPopup(screens, "mcGuiPopupUnlockCharacter", kAnnouncementSize, kAnnouncement)
        .Text("mcTitle", "A new racer!", {0, 170}, {.size = 52, .box = {520, 70}})
        .Clip("mcGuiCharacter", "racer_faces", {0, 20})
        .Text("mcGuiTextInfo", "STR_EMPTY", {0, -150}, {.size = 36, .box = {520, 60}});
    GrownPopup(screens, "mcGuiPopupOptions", {520, 620}, kGrownPopup)
        .Text("mcTitle", "What next?", {0, 240}, {.size = 56, .box = {480, 80}})
        .Button("mcGuiBtnRetry", "Again", {0, 130}, kGreen)
        .Button("mcGuiBtnChangeTrack", "Track", {0, 20}, kBlue)
        .Button("mcGuiBtnChangeCharacter", "Racer", {0, -90}, kTeal)
        .Button("mcGuiBtnMainmenu", "Menu", {0, -200}, kOrange);
}

}  // namespace

void AddStrings(ScreenSet& screens) {
    const std::pair<const char*, const char*> texts[] = {
        {"STR_EMPTY", ""},
        {"STR_REP_MAINMENU_FREERACE", "Free race"},
        {"STR_REP_MAINMENU_GRANDPRIX", "Grand prix"},
        {"STR_REP_MAINMENU_TIMETRIAL", "Time trial"},
        {"STR_POPUP_DIFFICULTY_EASY", "Easy"},
        {"STR_POPUP_DIFFICULTY_NORMAL", "Normal"},
        {"STR_POPUP_DIFFICULTY_HARD", "Hard"},
        {"STR_REP_SCREENS_COINS", "Coins: #"},
        {"STR_REP_HUD_COINS", "Coins: #"},
        {"STR_REP_HUD_PLACENUMBER", "#"},
        {"STR_REP_HUD_TIME", "#:%.&"},
        {"STR_REP_SCREEN_SELECTTRACK_TRACK_NAME_01", "Meadow Oval"},
        {"STR_REP_SCREEN_SELECTTRACK_COMING_SOON", "Coming soon"},
        {"STR_REP_SCREEN_SELECTCUP_NAME_01", "Acorn Cup"},
        {"STR_REP_SCREEN_SELECTCUP_COMING_SOON", "Coming soon"},
        {"STR_SCREEN_ENDLEVEL_GRANDPRIX_POINTS", "+#"},
        {"STR_REP_TTSETTINGS_SOLORACE", "Solo"},
        {"STR_REP_TTSETTINGS_RACEAGAINSTGHOST", "Ghost"},
        {"STR_SCREEN_TIMETRIAL_RECORD_TIME", "#:%.&"},
        {"STR_SCREEN_ENDLEVEL_TIMETRIAL_TIME", "#:%.&"},
        {"STR_REP_LEADERBOARD_RECORDS", "#:%.&"},
        {"STR_REP_LEADERBOARD_POSITION", "#"},
        {"STR_REP_SCREENS_UPGRADES_COST", "#"},
        {"STR_REP_SCREENS_UPGRADES_MAX", "Top!"},
        {"STR_REP_POPUP_UPGRADES_INFO", "Spend your coins to make your kart better!"},
        {"STR_REP_POPUP_UPGRADES_INFO2", "Every fourth upgrade gives your kart a new paint job!"},
        {"STR_REP_COMMON_CHARACTER_YOU", "You"},
        {"STR_REP_COMMON_CHARACTER_LOCK", "Locked"},
        {"STR_REP_COMMON_CHARACTER_COMING_SOON", "Coming soon"},
        {"STR_REP_COMMON_CHARACTER_GHOST", "Ghost"},
        {"STR_SCREEN_ENDLEVEL_GRANDPRIX_TOTAL_POINTS", "# pts"},
        {"STR_REP_POPUP_CONFIRM_TITLE", "Leave the race?"},
        {"STR_POPUP_CONFIRM_INFO", "The race will stop."},
        {"STR_REP_TUTORIAL_01", "Welcome! Steer with the buttons, fill the turbo with coins, and grab a box."},
        {"STR_REP_TUTORIAL_06", "You have a power-up! Tap its button to use it."},
        {"STR_REP_TUTORIAL_07", "Touch the screen as you leave a ramp to do a trick in the air."},
        {"STR_REP_TUTORIAL_08", "Your turbo is full! Tap its button to go fast."},
    };
    for (const auto& [id, text] : texts) screens.String(id, text);
    const char* suffixes[] = {"st", "nd", "rd", "th", "th", "th"};
    for (int place = 1; place <= 6; ++place) {
        screens.String(fmt::format("STR_REP_HUD_PLACE{:02}", place), suffixes[place - 1]);
        screens.String(fmt::format("STR_REP_SCREEN_ENDLEVEL_PLACE_{:02}", place),
                       std::to_string(place) + suffixes[place - 1]);
    }
    for (int i = 0; i < static_cast<int>(kRacers.size()); ++i) {
        const std::string name = kRacers[static_cast<std::size_t>(i)].name;
        screens.String(fmt::format("STR_REP_COMMON_CHARACTER_{:02}", i + 1), name);
        screens.String(fmt::format("STR_REP_POPUP_NEWCHARACTER_INFO{:02}", i + 1), name + " joins the race!");
    }
    const std::pair<const char*, const char*> trophies[] = {
        {"First cup", "Win 300 points in one cup."},         {"Wickedly fast", "Set time-trial records on the tracks."},
        {"Hit hard", "Hit the other karts with power-ups."}, {"Booster", "Fire the turbo again and again."},
        {"All racers", "Bring every racer to the race."},    {"Legend", "Win three stars in every cup."}};
    for (int i = 0; i < static_cast<int>(std::size(trophies)); ++i) {
        screens.String(fmt::format("STR_REP_SCREEN_TROPHIES_TITLE_{:02}", i + 1), trophies[i].first);
        screens.String(fmt::format("STR_REP_SCREEN_TROPHIES_INFO_{:02}", i + 1), trophies[i].second);
    }
}

namespace {

constexpr engine::Vec3 kCarouselCameraTurn{8, 180, 0};
constexpr engine::Vec3 kMenuLight{52, 25, 0};  ///< The carousel's, which shines on the racers from behind and above.

/// The light of the upgrades, which falls on the racer from where the carousel's falls, as each screen's camera sees
/// it: the interface's camera looks along z, unturned.
engine::Vec3 UpgradesLight() {
    return (engine::Quat::Euler(kCarouselCameraTurn).Inverse() * engine::Quat::Euler(kMenuLight)).EulerAngles();
}

/// The character select's carousel, away from what the interface's camera sees: the racers stand in a row before a
/// camera that draws them into a picture, which the screen shows. The one in front is turned a little and larger.
void AddCarouselScene(Game& game) {
    constexpr engine::Vec3 kCarousel{100, 0, 0};
    constexpr int kInterfaceLayer = 5;
    constexpr float kFrontScale = 1;  ///< Of the model in front, which stays clear of its neighbours' pictures.
    Bundle& bundle = game.AddBundle("zpw_gui_character_select_scene");
    bundle.AddData("carousel_render", "RenderTarget", {{"width", 960}, {"height", 540}});
    Scene& scene = bundle.AddScene("GuiCharSelect");
    scene.Add(ui::RawImage("CarouselRender", 1280, 720)
                  .Set("RawImage", {{"texture", "@carousel_render"}, {"raycastTarget", false}}));
    scene.Add("ItemRotation").Rotated(0, 35, 0);
    Node& scales = scene.Add("CharScales");
    for (const Racer& racer : kRacers) scales.Add(racer.id).Scaled(kFrontScale, kFrontScale, kFrontScale);
    scene.Add("Carousel")
        .At(kCarousel.x, kCarousel.y, kCarousel.z)
        .With("Zipwick.Carousel3Dv2", {{"elemDistance", 3.2f},
                                       {"neighborDisplayLimit", 1},
                                       {"neighborScaleDelta", 0.3f},
                                       {"neighborZOffset", -1.5f},
                                       {"itemRotation", "ItemRotation"}});
    // It looks back along z at the row, whose middle it puts on the left of the picture, clear of the stats on the
    // right. Held upright, where the stats stand above the picture and the width is the screen's narrow side, it puts
    // the row in the middle and comes closer along its look, so that the racers grow and keep their place in height.
    constexpr float kRowAside = 3.6f, kUprightCloser = 6.5f;
    const float pitch = kCarouselCameraTurn.x * engine::Math::kDegToRad;
    const engine::Vec3 upright{kRowAside, -kUprightCloser * std::sin(pitch), -kUprightCloser * std::cos(pitch)};
    scene.Add("CarouselCamera")
        .At(kCarousel.x - kRowAside, 2.4f, 12)
        .Rotated(kCarouselCameraTurn.x, kCarouselCameraTurn.y, kCarouselCameraTurn.z)
        .With("Camera", {{"targetTexture", "@carousel_render"},
                         {"fieldOfView", 40},
                         {"clearMode", static_cast<int>(engine::ClearMode::SolidColor)},
                         {"backgroundColor", engine::Color{0, 0, 0, 0}},
                         {"cullingMask", engine::Layers::Bit(kInterfaceLayer)}})
        .With("UprightView", {{"movesBy", upright}});
    scene.Add(Sun().Rotated(kMenuLight.x, kMenuLight.y, kMenuLight.z));
}

}  // namespace

void AddMenuScenes(Game& game) {
    AddCarouselScene(game);
    // The upgrades' popups are drawn on its own canvas; a racer's model is placed as its marker says.
    Scene& upgrades = game.AddBundle("zpw_gui_upgrades_scene").AddScene("GuiUpgrades");
    upgrades.Add(ui::Canvas("FgCanvas", ui::kLandscape, 10));
    const engine::Vec3 light = UpgradesLight();
    upgrades.Add(Sun().Rotated(light.x, light.y, light.z));
    // A racer's model stands in the screen's "mcGuiVehicle" as its marker says. The screen is built before it joins the
    // canvas, so the marker's place and size are in the screen's pixels: about 300 wide, three quarters to the front,
    // on the stage and ahead of the canvas, so that nothing of the screen cuts it.
    for (const Racer& racer : kRacers) {
        upgrades.Add(std::string(racer.id) + "Rot").At(0, -130, -200).Rotated(12, 145, 0).Scaled(120);
    }
}

void AddScreens(SampleGame& sample) {
    content::Bundle& common = sample.bundle(Pavo::AssetType::COMMON);
    // The patterns that move behind the menus.
    content::Bundle& preload = sample.bundle(Zipwick::BundleKinds::PRELOAD);
    preload.AddTemplate(Node("patternBase"));
    sample.initBundle().DependsOn(preload);
    for (const char* pattern : {"patternWheel", "patternFlag", "patternClock", "patternCup"}) {
        common.AddTemplate(Node(pattern));
    }
    // A coin that flies to the stat bought, and bursts there. The screen takes them in at their world size, and the
    // menus' camera shows 10 units over the screen's 720 pixels, so they are made at that scale to keep their pixels.
    constexpr float kMenuUnitsPerPixel = 10.f / 720;
    common.Add("fx_coin", Emoji("💰", 96));
    common.AddTemplate(content::ui::Icon("guiFxCoin", "fx_coin", 72).Scaled(kMenuUnitsPerPixel));
    common.AddTemplate(content::InCanvas(content::Confetti(common, "guiFxCoinOut", 160)).Scaled(kMenuUnitsPerPixel));
    // The character select: a racer's picture on its carousel, greyed while locked; the bursts as a model shows, as
    // a racer is unlocked and as one is chosen.
    common.AddTemplate(ui::WorldCanvas("PreviewCanvas", {3, 3}, 1).Layer(5));
    AddMaterial(common, "Select_Char_2D_Lock", "Sprites/Default", {{"_Color", engine::Color{0.3f, 0.3f, 0.35f, 1}}});
    AddMaterial(common, "Car_Lock_Mat", "Lit", {{"_Color", engine::Color{0.3f, 0.3f, 0.35f, 1}}});
    common.AddTemplate(content::InCanvas(content::Confetti(common, "guiFxSelect", 120)).At(-300, 40, 0));
    common.AddTemplate(content::InCanvas(content::Confetti(common, "guiFxUnlockCharacter", 300)).At(-300, 40, 0));
    common.AddTemplate(content::InCanvas(content::Confetti(common, "FxPlayerSelect", 400)));

    AddLoader(sample.screens);

    sample.screens.UseClipFile("media_content");
    sample.Group("media_content", common);
    AddMenus(sample.screens);

    sample.screens.UseClipFile("media_elements");
    sample.Group("media_elements", common);
    AddTrackSelect(sample.screens);
    AddCupSelect(sample.screens);
    AddCharSelect(sample.screens);
    AddTimeTrial(sample.screens);
    AddTrophies(sample.screens);
    AddUpgrades(sample.screens);
    AddLeaderboard(sample.screens);
    AddNews(sample.screens);
    AddHelp(sample.screens);

    sample.screens.UseClipFile("media_gameplay");
    sample.Group("media_gameplay", common);
    AddHud(sample.screens);
    AddMessages(sample.screens);
    AddWarning(sample.screens);
    AddPopups(sample.screens);
    AddTutorial(sample.screens);
}

}  // namespace samples::kart
