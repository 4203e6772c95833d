#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "games/hiddenobject/sample/Content.h"
#include "tools/content/Samples.h"
#include "tools/content/Sketch.h"

namespace samples::hiddenobject {
namespace {

using namespace content;
using namespace Pavo::sample;
using engine::Vec2;

constexpr int kBarFrames = 101;  // A frame for each percent, and one for nothing.
// A progress bar grows inside a track of its whole length, so that what is left to do shows too.
constexpr engine::Vec2 kProgressTrack{1.03f, 1.3f};
constexpr engine::Color kTrack = engine::Color::Hex(0xE2D6C0);
constexpr Timing kMenuTiming{.stopFrame = 8, .finishFrame = 16};
// A popup leaves as soon as its button is pressed: a card that stood on unchanged after the press looked as if the
// press had not been taken, and the game under it waited on.
constexpr Timing kPopupTiming{.stopFrame = 8, .finishFrame = 9};
constexpr Timing kMessageTiming{.stopFrame = 0, .finishFrame = 40};
constexpr Timing kTransitionTiming{.stopFrame = 0, .finishFrame = 10};
const TextLook kTitle{.size = 56, .color = kInk, .box = {900, 80}};
/// A screen inside another screen's control has its origin at the reference area's top-left corner: these move
/// its controls back to the control's own place.
constexpr Vec2 kNested{-640, 360};
const TextLook kLabel{.size = 30, .color = kInk, .box = {420, 48}};

/// How much the menus' buttons at the edges grow upright.
constexpr float kUprightButtons = 1.3f;
/// Held upright, where a corner's grown button stands: its middle this far from the middle of the width and from the
/// top or the foot, as far in from the edges as the ungrown one sideways.
constexpr Vec2 kUprightCorner{530, 110};

/// Held upright, a popup grows evenly round the screen's middle, its parts with it, so that its buttons keep a
/// finger's size: `Upright(kUprightPopup, at)` gives a part that stands at `at` its place.
constexpr UprightGroup kUprightPopup{.scale = 1.5f};

/// Held upright, a group that stands `tablet` units from the foot of an upright tablet's screen, the squarest
/// upright screen, and a `share` of what a taller screen adds above that.
UprightGroup UprightGroupAt(Vec2 middle, float tablet, float share, float scale) {
    constexpr float kUprightTabletHeight = 2048 / 1.2f;  // the reference width fills 1536 pixels
    return {.middle = middle, .at = {0, tablet - share * kUprightTabletHeight}, .anchor = share, .scale = scale};
}

/// A popup's shade and panel, the panel grown upright.
ScreenSketch& GrownPopup(ScreenSet& screens, const std::string& name, Vec2 size) {
    return kUprightPopup.Add(screens.AddPopup(name, size, kPopupTiming), {0, 0});
}

/// A question that Yes or No answers.
void AddQuestion(ScreenSet& screens, const std::string& name, const std::string& question) {
    constexpr Vec2 kQuestion{0, 80}, kYes{-130, -100}, kNo{130, -100};
    GrownPopup(screens, name, {640, 400})
        .Text("mcGuiTextTitle", question, kQuestion, {.size = 40, .box = {560, 120}})
        .Upright(kUprightPopup, kQuestion)
        .Button("mcGuiBtnYes", ButtonFace("Yes", kRed, {200, 90}), kYes)
        .Upright(kUprightPopup, kYes)
        .Button("mcGuiBtnNo", ButtonFace("No", kGreen, {200, 90}), kNo)
        .Upright(kUprightPopup, kNo);
}

void AddTransitions(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    const std::pair<const char*, bool> fades[] = {
        {"gui_normal_in", true}, {"gui_normal_out", false}, {"gui_special_in", true}, {"gui_special_out", false}};
    for (const auto& [name, in] : fades) {
        Layer& veil = clips.AddClip(name, 10).Fill(
            "veil", std::string(name).find("special") != std::string::npos ? kPurple : kInk, {6400, 6400});
        veil.JumpTo(0, {.alpha = in ? 0.f : 1.f}).GlideTo(9, {.alpha = in ? 1.f : 0.f});
    }
    for (const char* screen : {"mcGuiNormalTransition", "mcGuiSpecialTransition"})
        screens.Add(screen, kTransitionTiming).Clip("mcGuiBg", "gui_normal_in");
}

void AddTrophyClips(ClipFile& clips) {
    const char* medals[] = {"🏆", "🥇", "🥈", "🥉", "🎖️", "🏅", "👑", "💎", "🌟", "🎯", "🗺️", "⭐", "🔒"};
    for (int trophy = 1; trophy <= 13; ++trophy) {
        Pavo::sample::Clip& clip = clips.AddClip("mcGuiTrophy_" + std::to_string(trophy));
        clip.Add("image", Emoji(medals[trophy - 1], 110));
        // The pin that holds an earned trophy on the board; the locked look hangs on nothing.
        if (trophy < 13) clip.Add("pin", Emoji("📌", 40), {.at = {0, -62}});
    }
}

void AddMessages(ScreenSet& screens) {
    AddTrophyClips(screens.clips());
    // The words that a mini-game opens with, a wrong guess's or the cooking's hint, and a win's, stand on the counter
    // below the middle of the row of friends: every mini-game's stall keeps that place free, since its things stand
    // above and beside it and the shells' lifted covers above the friends, under the clock. They are narrow enough to
    // leave a thing of the lower shelf at either end in sight, and a trophy's banner at the top leaves them whole too.
    // Held upright they grow as the popups do, and stand on the counter between the friends' row and the strip: a third
    // of the way up an upright phone, a little lower on a tablet.
    constexpr Vec2 kMiddle{0, 0}, kBelowTheFriends{0, -240};
    constexpr UprightGroup kUprightMiddle{.scale = kUprightPopup.scale};
    constexpr UprightGroup kUprightOnTheCounter{
        .middle = kBelowTheFriends, .at = {0, -49}, .anchor = 0.345f, .scale = kUprightPopup.scale};
    const struct {
        const char* name;
        Vec2 at;
        const UprightGroup& upright;
    } messages[] = {{"mcGuiLocationName", kMiddle, kUprightMiddle},
                    {"mcGuiMessageGame", kBelowTheFriends, kUprightOnTheCounter},
                    {"mcGuiIntroMinigame", kBelowTheFriends, kUprightOnTheCounter},
                    {"mcGuiMessageEndGame", kMiddle, kUprightMiddle},
                    {"mcGuiMessageEndRound", kBelowTheFriends, kUprightOnTheCounter},
                    {"mcGuiNewLocation", kMiddle, kUprightMiddle}};
    for (const auto& [name, at, upright] : messages) {
        screens.Add(name, kMessageTiming)
            .Panel(at, {680, 170}, kCream)
            .Text("mcGuiText", "STR_EMPTY", at, {.size = 52, .color = kInk, .box = {640, 140}})
            .Content("mcGuiContentFx", at)
            .UprightAll(upright);
    }
    // What a won preparation makes, on a card of its own size, both grown well past the list's picture of it, so that
    // the dish stands large on a tablet too; grown round the middle upright, as the popups are.
    constexpr float kNewItemGrowth = 2.4f;
    screens.Add("mcGuiNewItem", {.stopFrame = 0, .finishFrame = 50})
        .Panel({0, 0}, {170, 170}, kCream, "mcNewItemCard")
        .Clip("mcGuiItem", "cell_base", {0, 0})
        .Content("mcFx", {0, 0})
        .MoveAll([](Layer& layer, Vec2 at) { layer.JumpTo(0, {.at = at, .scale = {kNewItemGrowth, kNewItemGrowth}}); })
        .UprightAll(kUprightPopup);
    // A trophy's banner stands at the top, between the lessons' words on the left and the strip on the right, so
    // that one earned during a lesson hides neither.
    constexpr Vec2 kBanner{230, 250};
    screens.Add("mcGuiPanelTrophies", {.stopFrame = 0, .finishFrame = 60})
        .Panel(kBanner, {470, 150}, kYellow)
        .Text("mcGuiTextTitle", "STR_EMPTY", kBanner + Vec2{45, 30}, {.size = 32, .box = {360, 50}})
        .Text("mcGuiTextInfo", "STR_EMPTY", kBanner + Vec2{45, -20}, {.size = 22, .box = {360, 40}})
        .Image("mcTrophy", Emoji("🏆", 90), kBanner + Vec2{-180, 0})
        .Content("mcFx", kBanner + Vec2{-180, 0});
}

void AddTutorialPages(ScreenSet& screens) {
    const char* lessons[] = {"Tap the hidden star!", "Drag to look around", "Pinch to zoom", "Slide the list",
                             "Tap a picture for a hint"};
    const char* hands[] = {"⭐", "👆", "🤏", "👇", "💡"};
    // Each card waits on its stop frame for what it asks, but the zoom's: a child who cannot pinch yet would wait
    // there for ever, and the rest of the lesson needs no zoom, so that card shows for a while and goes by itself.
    constexpr int kZoomPage = 3;
    constexpr Timing kWaitsForTheChild{.stopFrame = 10, .finishFrame = 20};
    constexpr int kZoomCardFrames = 6 * 30;  // Six seconds of a screen clip's thirty frames.
    constexpr Timing kGoesByItself{.stopFrame = 0, .finishFrame = kZoomCardFrames};
    // Each card keeps to the top edge: held upright, the street's middle shows what the lesson asks for. Upright it
    // grows, as the menus' words do, and stands along the top edge left of the list.
    constexpr Vec2 kCard{-300, 250}, kIcon{-500, 250}, kWords{-250, 250};
    constexpr UprightGroup kUprightCard{.middle = kCard, .at = {-160, -150}, .anchor = 1, .scale = 1.6f};
    for (int page = 1; page <= 5; ++page) {
        screens.Add("mcGuiTutorials_page" + std::to_string(page), page == kZoomPage ? kGoesByItself : kWaitsForTheChild)
            .Panel(kCard, {560, 130}, kCream)
            .AtTopOrBottom()
            .Upright(kUprightCard, kCard)
            .Image("mcGuiIcon", Emoji(hands[page - 1], 90), kIcon)
            .AtTopOrBottom()
            .Upright(kUprightCard, kIcon)
            .Text("mcGuiText", lessons[page - 1], kWords, {.size = 40, .box = {440, 110}})
            .AtTopOrBottom()
            .Upright(kUprightCard, kWords);
    }
}

/// How much larger than the 720 by 300 units it stands at on the title the logo's picture is drawn: the title grows it
/// with the screen, to 2.25 times on a tablet held upright, and a picture drawn at its size showed soft there.
constexpr float kLogoDetail = 2.5f;

/// The title's logo: a globe and a magnifier either side over the game's name, drawn in shapes at `kLogoDetail` times
/// the size it stands at, so that it stays sharp as it grows.
Picture TitleLogo() {
    constexpr float k = kLogoDetail;
    const auto at = [](float x, float y) { return Vec2{x * k, y * k}; };
    Picture logo(static_cast<int>(720 * k), static_cast<int>(300 * k));
    // The globe: its seas, the lands of the old world in two greens, and light over its upper left.
    constexpr Vec2 kGlobe{-250, 20};
    constexpr float kGlobeRadius = 84;
    const engine::Color sea = engine::Color::Hex(0x3C8DDE), deepSea = engine::Color::Hex(0x2A6DB8),
                        land = engine::Color::Hex(0x5DBB63), darkLand = engine::Color::Hex(0x3E9A4A);
    const auto onGlobe = [&](std::initializer_list<Vec2> corners) {
        std::vector<Vec2> points;
        for (const Vec2 corner : corners) points.push_back(at(kGlobe.x + corner.x, kGlobe.y + corner.y));
        return points;
    };
    logo.Disc(at(kGlobe.x + 3, kGlobe.y - 4), kGlobeRadius * k, deepSea)
        .Disc(at(kGlobe.x, kGlobe.y), kGlobeRadius * k, sea);
    // Europe across the top, Africa below it, and a sliver of the Americas at the left edge.
    logo.Polygon(onGlobe({{-18, 70}, {10, 78}, {38, 66}, {46, 44}, {28, 34}, {8, 40}, {-8, 30}, {-24, 44}}), land)
        .Polygon(onGlobe({{-30, 26},
                          {10, 30},
                          {40, 20},
                          {48, -6},
                          {34, -30},
                          {20, -60},
                          {4, -72},
                          {-6, -50},
                          {-14, -22},
                          {-34, 0}}),
                 land)
        .Polygon(onGlobe({{-80, 22}, {-66, 30}, {-62, 6}, {-70, -24}, {-82, -16}}), darkLand)
        .Polygon(onGlobe({{52, 12}, {66, 22}, {76, 4}, {64, -10}}), darkLand)
        .Ellipse(at(kGlobe.x - 34, kGlobe.y + 44), at(34, 18), engine::Color{1, 1, 1, 0.35f})
        .Ring(at(kGlobe.x, kGlobe.y), kGlobeRadius * k, deepSea, 5 * k);
    // The magnifier, tilted to the right: its handle down to the lower left, then its rim round the pale glass.
    constexpr Vec2 kLens{270, 38};
    constexpr float kLensRadius = 50;
    const engine::Color rim = engine::Color::Hex(0x6B7A8C), handle = engine::Color::Hex(0x8A5A36),
                        glass = engine::Color::Hex(0xD8F0FF);
    logo.Line({at(kLens.x - 36, kLens.y - 36), at(kLens.x - 88, kLens.y - 88)}, handle, 26 * k)
        .Disc(at(kLens.x - 88, kLens.y - 88), 13 * k, handle)
        .Disc(at(kLens.x, kLens.y), kLensRadius * k, glass)
        .Ellipse(at(kLens.x - 16, kLens.y + 18), at(34, 20), kWhite)
        .Ring(at(kLens.x, kLens.y), kLensRadius * k, rim, 12 * k);
    logo.Text("Travel Finders", at(0, -100), 84 * k, kInk);
    return logo;
}

void AddMenu(SampleGame& sample) {
    ScreenSet& screens = sample.screens;
    // Held upright Play and the corners' buttons grow, and the inner one of each pair keeps beside the grown outer one.
    constexpr float kUprightCornerSecond = 380, kUprightCornerHeight = kUprightCorner.y;
    // Held upright the logo grows too, where it stands.
    constexpr float kUprightLogo = 1.6f;
    sample.Group("ui_images").AddTexture("gui_screens_mainmenu_logo", TitleLogo());
    // A traveller's things: sideways a row at the foot between the corners' buttons, in two halves; held upright,
    // grown, the halves stand one above Play and one below it, so that the logo at the top edge, the halves, Play and
    // the corners' buttons at the foot stand evenly over the height, and no wide band of plain sky parts them.
    constexpr Vec2 kLuggage{0, -280};
    constexpr float kLuggageHalf = 140, kUprightLuggage = 2;
    const std::array<std::array<const char*, 2>, 2> halves{{{"🧳", "✈️"}, {"📷", "🧭"}}};
    // Upright, in units from the top and from the foot: the logo's grown foot, the corners' grown buttons' tops, and
    // the grown heights of a half and of Play. What the screen holds besides them falls into four even gaps.
    constexpr float kLogoFootBelowTop = 210 + 150 * kUprightLogo,
                    kCornersTopAboveFoot = kUprightCornerHeight + 48 * kUprightButtons;
    constexpr float kHalfHeight = 120 * kUprightLuggage, kPlayHeight = 130 * kUprightButtons;
    constexpr float kFilled = kLogoFootBelowTop + kCornersTopAboveFoot + 2 * kHalfHeight + kPlayHeight;
    // A part whose middle stands `above` units above the top of the first gap, and `gaps` of the four below it: its
    // place from the foot is then (1 - gaps / 4) of the height, less what stands above it.
    const auto evenly = [&](float gaps, float above) {
        return std::pair{Vec2{0, gaps * kFilled / 4 - kLogoFootBelowTop - above}, 1 - gaps / 4};
    };
    const auto [upperHalfAt, upperHalfAnchor] = evenly(1, kHalfHeight / 2);
    const auto [playAt, playAnchor] = evenly(2, kHalfHeight + kPlayHeight / 2);
    const auto [lowerHalfAt, lowerHalfAnchor] = evenly(3, 1.5f * kHalfHeight + kPlayHeight);
    std::array<Picture, 2> luggage{Picture(280, 120), Picture(280, 120)};
    for (std::size_t half = 0; half < halves.size(); ++half)
        for (std::size_t thing = 0; thing < halves[half].size(); ++thing)
            luggage[half].Emoji(halves[half][thing], {-70 + 140 * static_cast<float>(thing), 0}, 100);
    // Faint clouds over the sky from edge to edge, so that no shape shows a wide band of it between the logo and Play.
    constexpr Vec2 kCloudsApart{220, 120}, kCloudsReach{900, 1450};  // past the widest phone's and the tallest's edges
    screens.Add("mcGuiScreenMainMenu", kMenuTiming)
        .Backdrop(kSky, kCream)
        .Strewn("menu_clouds", Emoji("☁️", 80), kCloudsApart, kCloudsReach)
        .Content("mcGuiLogo", {0, 150})
        .Scaled(1 / kLogoDetail)
        .AtTopOrBottom()
        .Upright(kUprightLogo)
        .Image("mcGuiLuggage", luggage[0], kLuggage - Vec2{kLuggageHalf, 0})
        .AtTopOrBottom()
        .Upright(upperHalfAt, kUprightLuggage, upperHalfAnchor)
        .Image("mcGuiLuggageMore", luggage[1], kLuggage + Vec2{kLuggageHalf, 0})
        .AtTopOrBottom()
        .Upright(lowerHalfAt, kUprightLuggage, lowerHalfAnchor)
        .Button("mcGuiBtnPlay", ButtonFace("Play", kGreen, {360, 130}), {0, -130})
        .Upright(playAt, kUprightButtons, playAnchor)
        .Content("mcFxPlay", {0, -130})
        .Upright(playAt, kUprightButtons, playAnchor)
        .Switch("mcGuiBtnMusic", IconFace("🎵"), IconFace("🔕"), {-560, -290})
        .InCorner()
        .Upright({-kUprightCorner.x, kUprightCornerHeight}, kUprightButtons, 0)
        .Switch("mcGuiBtnSound", IconFace("🔊"), IconFace("🔇"), {-440, -290})
        .InCorner()
        .Upright({-kUprightCornerSecond, kUprightCornerHeight}, kUprightButtons, 0)
        .Button("mcGuiBtnDelete", IconFace("🗑️", kWhite, 96), {560, -290})
        .InCorner()
        .Upright({kUprightCorner.x, kUprightCornerHeight}, kUprightButtons, 0)
        .Button("mcGuiBtnTrophies", IconFace("🏆", kWhite, 96), {440, -290})
        .InCorner()
        .Upright({kUprightCornerSecond, kUprightCornerHeight}, kUprightButtons, 0);
    std::vector<Art> medals;
    for (const char* medal : {"🏆", "🥇", "🥈", "🥉", "🎖️", "🏅", "👑", "💎", "🌟", "🎯", "🗺️", "⭐", "🔒"})
        medals.push_back(Emoji(medal, 150));
    screens.clips().Flipbook("trophy_pictures", medals);
    // Held upright, the trophies' rows stand grown in the upper half and the chosen one's card in the lower. The
    // room that a screen taller than an upright tablet adds falls evenly between the title, the rows, the card and
    // the foot, so a tall phone shows no wide band between them. Sideways, the top and bottom rows keep to the edges
    // that a tablet moves apart.
    constexpr int kTrophyRows = 3, kTrophyColumns = 4;
    constexpr float kRowsApart = 160, kTopRow = 170;
    const auto row = [](int index) {
        const float upright = 1416 - 256 * static_cast<float>(index);
        return UprightGroupAt({-295, kTopRow - kRowsApart * static_cast<float>(index)}, upright,
                              0.8f - 0.2f * static_cast<float>(index), 1.6f);
    };
    const UprightGroup card = UprightGroupAt({330, 0}, 390, 0.2f, 1.5f);
    ScreenSketch& room = screens.Add("mcGuiScreenTrophies", kMenuTiming);
    room.Backdrop(kPurple, kPink)
        .Text("mcGuiTxtTitle", "Trophies", {0, 300}, {.size = 60, .color = kWhite, .box = {600, 80}})
        .AtTopOrBottom()
        .Upright(kUprightButtons);
    // The card is two halves that overlap over its middle, the upper one following the top edge and the lower one
    // the bottom: on a screen that adds room above and below, a tablet's, the card reaches over it, its picture
    // rising with its top and its count sinking with its foot, the name and the words between them.
    constexpr Vec2 kCard{330, 0}, kCardSize{440, 460};
    constexpr float kCardOverlap = 200;  // past the card's middle: more than a tablet moves each half
    constexpr Vec2 kCardHalf{kCardSize.x, kCardSize.y / 2 + kCardOverlap};
    constexpr Vec2 kCardUpper = kCard + Vec2{0, (kCardSize.y - kCardHalf.y) / 2};
    constexpr Vec2 kCardLower = kCard - Vec2{0, (kCardSize.y - kCardHalf.y) / 2};
    card.Add(room.Panel(kCardUpper, kCardHalf, kCream, "mcCardTop").AtTopOrBottom(), kCardUpper);
    card.Add(room.Panel(kCardLower, kCardHalf, kCream, "mcCardFoot").AtTopOrBottom(), kCardLower);
    // The card's picture, name, words and count, down it, the count's letters standing well clear of its foot.
    constexpr Vec2 kCardPicture{330, 100}, kCardName{330, -25}, kCardWords{330, -95}, kCardCount{330, -175};
    card.Add(room.Clip("mcPicture", "trophy_pictures", kCardPicture).AtTopOrBottom(), kCardPicture);
    card.Add(room.Text("mcGuiTextName", "STR_EMPTY", kCardName, {.size = 36, .color = kWhite, .box = {400, 60}}),
             kCardName);
    card.Add(room.Text("mcGuiTextInfo", "STR_EMPTY", kCardWords, {.size = 26, .box = {400, 70}}), kCardWords);
    room.Button("mcGuiBtnBack", IconFace("⬅️", kWhite, 96), {-560, 290}).InCorner().Upright(kUprightButtons);
    card.Add(room.Text("mcGuiTxtCount", "STR_EMPTY", kCardCount, kLabel).AtTopOrBottom(), kCardCount);
    room.Button("uiqh_49", Emoji("⭐", 72), {560, 290})
        .InCorner()
        .Upright(kUprightButtons)
        .Content("mcFxClick", {560, 290});
    card.Add(room.Content("mcFxPanel", kCardCount).AtTopOrBottom(), kCardCount);
    for (int trophy = 1; trophy <= kTrophyRows * kTrophyColumns; ++trophy) {
        const int column = (trophy - 1) % kTrophyColumns, line = (trophy - 1) / kTrophyColumns;
        const Vec2 at{-520.f + 150 * static_cast<float>(column), kTopRow - kRowsApart * static_cast<float>(line)};
        room.Content("mcGuiTrophy_" + std::to_string(trophy), at);
        if (line != 1) room.AtTopOrBottom();
        row(line).Add(room, at);
    }
    screens.Add("mcGuiContentTrophy", {.stopFrame = 1, .finishFrame = 0})
        .Clip("mcGuiTrophy", "checklist_grid", kNested + Vec2{0, 0})
        .Text("mcTextId", "STR_EMPTY", kNested + Vec2{0, -62}, {.size = 22, .box = {100, 30}})
        .Content("mcGuiFx_1", kNested + Vec2{0, 0})
        .PlainButton("mcBtnAction", Picture(120, 120), kNested + Vec2{0, 0});
    AddQuestion(screens, "mcGuiPopupReset", "STR_REP_POPUP_RESET_TITLE");
}

/// France's picture on the map, `pixels` across: a baguette lying aslant, its crust in two browns under a paler
/// back, scored four times. Drawn at the size the map shows it, where the font's glyph grown to it showed soft.
Picture Baguette(int pixels) {
    const content::Sketch at = content::Sketch::For(pixels);
    const engine::Color edge = engine::Color::Hex(0x9A5A1C), crust = engine::Color::Hex(0xC97B2A),
                        back = engine::Color::Hex(0xE6A548), scoring = engine::Color::Hex(0xF7DDA4);
    // Laid from corner to corner, it reaches as near the picture's edges as the font's did.
    Picture loaf(static_cast<int>(at(700)), static_cast<int>(at(230)));
    loaf.Ellipse(at(0, 0), at(680, 200), edge)
        .Ellipse(at(0, 3), at(662, 182), crust)
        .Ellipse(at(0, 24), at(590, 110), back);
    for (const float x : {-195.f, -65.f, 65.f, 195.f}) loaf.Line({at(x - 40, -30), at(x + 40, 48)}, scoring, at(20));
    Picture picture(pixels, pixels);
    picture.Draw(loaf, {}, {1, 1}, 45);
    return picture;
}

void AddMetamap(SampleGame& sample) {
    ScreenSet& screens = sample.screens;
    AddGrowingBar(screens.clips(), "metamap_progress", kBarFrames, {280, 26}, kGreen);
    // Held upright, the parts stand in a column, grown: under the title the country's picture, the globe between its
    // arrows in the middle, and below it the country's counts over Play and the journal at the foot; the title grows
    // at the top.
    constexpr float kUprightGlobe = 1.4f, kUprightGlobeHeight = 60, kUprightArrowsApart = 900;
    // The country's picture stands a quarter of the height from the top, as the counts' card stands a quarter from
    // the foot, and larger, so that on a tall phone the sky between the title and the globe holds it.
    constexpr float kUprightPictureAnchor = 0.75f, kUprightPictureHeight = 80, kUprightPicture = 1.6f;
    // The counts' card stands midway between Play's top (201 units above the foot) and the globe's foot (248 below
    // the middle), which leaves it a quarter of the height less 23. On the squarest upright screen that room is 404
    // units, which the card fits at 1.35; a taller screen leaves about half its added height to it, and the card grows
    // into that, so that its words read there as large as sideways.
    const UprightGroup counts{
        .middle = {470, 50}, .at = {0, -23}, .anchor = 0.25f, .scale = 1.35f, .tallGrowth = 0.55f};
    ScreenSketch& map = screens.Add("mcGuiMetamap", kMenuTiming);
    map.Backdrop(kInk, kBlue, "mcGuiBg")
        .Image("mcContentWorld", Picture(400, 440).Ellipse({0, -200}, {380, 50}, engine::Color{0, 0, 0, 0.25f}),
               {0, 20})
        .Upright({0, kUprightGlobeHeight}, kUprightGlobe)
        .Text("mcGuiTxtTitle", "STR_EMPTY", {0, 290}, {.size = 60, .color = kWhite, .box = {800, 90}})
        .AtTopOrBottom()
        .Upright(kUprightButtons);
    // France's own, the country the sample holds, is drawn large and shown at the size of the others' glyphs.
    constexpr int kPictureSize = 200, kDrawnFrance = 512;
    constexpr float kFranceShown = static_cast<float>(kPictureSize) / kDrawnFrance;
    screens.clips()
        .AddClip("metamap_france")
        .Add("art", Baguette(kDrawnFrance), {.scale = {kFranceShown, kFranceShown}});
    const std::pair<int, const char*> countries[] = {{1, "🌵"}, {2, nullptr}, {3, "🐘"}, {4, "🗽"}};
    for (const auto& [country, emoji] : countries) {
        const std::string name = "mcContent0" + std::to_string(country);
        if (emoji)
            map.Image(name, Emoji(emoji, kPictureSize), {-420, 40});
        else
            map.Clip(name, "metamap_france", {-420, 40});
        map.Upright({0, kUprightPictureHeight}, kUprightPicture, kUprightPictureAnchor);
    }
    // Beside the globe, clear of its arrows: the country's completion and its two star counts, each named.
    const TextLook note{.size = 22, .color = kInk, .box = {300, 30}};
    const auto counted = [&](ScreenSketch& part, Vec2 at) { counts.Add(part, at); };
    counted(map.Panel({470, 50}, {320, 250}, kCream, "mcGuiCountsCard"), {470, 50});
    counted(map.Text("mcGuiTxtStage", "Found here", {470, 145}, {.size = 34, .color = kWhite, .box = {300, 48}}),
            {470, 145});
    counted(map.Panel({470, 100}, kProgressTrack * Vec2{280, 26}, kTrack), {470, 100});
    counted(map.Clip("mcPanel", "metamap_progress", {470, 100}), {470, 100});
    counted(map.Text("mcGuiTxtHereLabel", "Stars in this country", {470, 62}, note), {470, 62});
    counted(map.Text("mcGuiTxtCount02", "STR_EMPTY", {470, 32}, note), {470, 32});
    counted(map.Text("mcGuiTxtWorldLabel", "Stars in the whole world", {470, -8}, note), {470, -8});
    counted(map.Text("mcGuiTxtCount", "STR_EMPTY", {470, -38}, note), {470, -38});
    map.Button("mcGuiBtnScrollL", IconFace("⬅️", kWhite, 100), {-250, 20})
        .Upright({-kUprightArrowsApart / 2, kUprightGlobeHeight}, kUprightButtons)
        .Button("mcGuiBtnScrollR", IconFace("➡️", kWhite, 100), {250, 20})
        .Upright({kUprightArrowsApart / 2, kUprightGlobeHeight}, kUprightButtons)
        .Button("mcGuiBtnPlay", ButtonFace("Play", kGreen, {300, 110}), {0, -300})
        .AtTopOrBottom()
        .Upright({0, 130}, kUprightButtons, 0)
        .Button("mcGuiBtnMainmenu", IconFace("🏠", kWhite, 96), {-560, 290})
        .InCorner()
        .Upright({-kUprightCorner.x, -kUprightCorner.y}, kUprightButtons, 1)
        .Button("mcGuiBtnChecklist", IconFace("📖", kWhite, 96), {470, -160})
        .Upright({330, 130}, kUprightButtons, 0)
        .Button("uiqh_50", Emoji("⭐", 72), {560, 290})
        .InCorner()
        .Upright({kUprightCorner.x, -kUprightCorner.y}, kUprightButtons, 1)
        .Content("mcFxClick_50", {560, 290});
    counted(map.Content("mcFxPanel", {470, -38}), {470, -38});
}

void AddHud(SampleGame& sample) {
    // The strip's holder stands beyond the right edge, its panel's right side 100 to its right and its top 40 above
    // it; the panel slides in by 180. Held upright, the holder grows, and stands where the grown panel, slid in,
    // again meets the right and the top edges.
    constexpr Vec2 kStripAt{740, 320};
    constexpr float kUprightStrip = kUprightPopup.scale;
    constexpr Vec2 kUprightStripAt{640 + 100 * kUprightStrip, -40 * kUprightStrip};
    // The pause button slides in by 140 of its holder's units; held upright, the grown holder stands so far beyond the
    // left corner's place that the button, slid in, stands there, as the title's corner buttons do.
    constexpr float kPauseSlide = 140;
    constexpr Vec2 kUprightPauseAt{-kUprightCorner.x - kPauseSlide * kUprightButtons, -kUprightCorner.y};
    ScreenSet& screens = sample.screens;
    ClipFile& clips = screens.clips();
    // The strip's first cell stands 45 below the top of its window, so a cell keeps within 45 of its middle; the
    // game shows the gauge at 1.2 times its size.
    Pavo::sample::Clip& gauge = clips.AddClip("gui_hud_objects_cooldown", 18);
    gauge.Add("circleBase", Picture(74, 74).Ring({0, 0}, 32, engine::Color{1, 1, 1, 0.5f}, 6));
    gauge.Add("circleFill", Picture(74, 74).Ring({0, 0}, 32, kGreen, 8));
    clips.Still("cell_base", Disc(80, kWhite));
    // The strip, the pause button and the clock keep to the top of the screen, however tall it is; held upright, the
    // pause button grows as the menus' do, and the strip as a popup does, so that its cells keep a finger's size.
    screens.Add("mcGuiHud", {.stopFrame = 1, .finishFrame = 0})
        .Content("mcGuiPanel", kStripAt)
        .InCorner()
        .Upright(kUprightStripAt, kUprightStrip, 1)
        .Content("mcGuiPause", {-720, 290})
        .InCorner()
        .Upright(kUprightPauseAt, kUprightButtons, 1);
    screens.Add("mcGuiContentPause", {.stopFrame = 1, .finishFrame = 0})
        .Button("mcGuiBtnPause", IconFace("⏸️", kWhite, 96), kNested + Vec2{0, 0});
    // The strip's window shows four cells; the list holds more, so a dark arrow above the window and one below it, on
    // the panel, point to the cells beyond it. The panel shows each only while cells lie on its side.
    constexpr float kMoreAboveY = 20;
    constexpr float kMoreBelowY = -438;
    screens.Add("mcGuiContentPanel", {.stopFrame = 1, .finishFrame = 0})
        .Panel(kNested + Vec2{0, -230}, {160, 540}, engine::Color{1, 1, 1, 0.85f})
        .Image("mcGuiMoreAbove", Picture(44, 24).Polygon({{-18, -9}, {0, 9}, {18, -9}}, kInk),
               kNested + Vec2{0, kMoreAboveY})
        .Image("mcGuiMoreBelow", Picture(44, 24).Polygon({{-18, 9}, {0, -9}, {18, 9}}, kInk),
               kNested + Vec2{0, kMoreBelowY})
        .Content("mcGuiSlider", kNested + Vec2{0, 0})
        .Text("mcGuiTextHidden", "STR_EMPTY", kNested + Vec2{0, -470}, {.size = 24, .box = {156, 40}})
        .Text("mcGuiTextHiddenCompleted", "STR_EMPTY", kNested + Vec2{0, -470},
              {.size = 24, .color = kGreen, .box = {156, 40}})
        .Content("mcGuiContentFx", kNested + Vec2{0, -600})
        .Content("mcGuiContentFxQH", kNested + Vec2{0, -600});
    screens.Add("mcGuiContentCharacter", {.stopFrame = 1, .finishFrame = 0})
        .Clip("mcContentCircle", "cell_base", kNested)
        .Clip("mcCharacter", "cell_base", kNested)
        .Image("mcGuiCheck", Emoji("✅", 44), kNested + Vec2{30, -22})
        .PlainButton("mcGuiButton", Picture(88, 88), kNested);
    std::vector<Art> landmarks;
    for (const char* landmark : {"🗼", "🏰", "⛪", "🌉", "🏛️", "🗿", "🎡", "⛲", "🌳", "🏠", "🚉", "⚓"})
        landmarks.push_back(Emoji(landmark, 110));
    clips.Flipbook("gui_hud_hint_landmarks", landmarks);
    screens.Add("mcGuiHint", {.stopFrame = 1, .finishFrame = 0})
        .Panel(kNested, {170, 170}, kCream)
        .Clip("mcGuiItem", "gui_hud_hint_landmarks", kNested);
    screens.Add("mcGuiMiniHud", {.stopFrame = 1, .finishFrame = 0})
        .Content("mcGuiPanel", kStripAt)
        .InCorner()
        .Upright(kUprightStripAt, kUprightStrip, 1)
        .Content("mcGuiPause", {-720, 290})
        .InCorner()
        .Upright(kUprightPauseAt, kUprightButtons, 1)
        .Content("mcGuiTime", {0, 440})
        .AtTopOrBottom();
    // A mini-game's strip, its cells 150 apart, has no panel of its own behind them: each cell's disc stands out on
    // the scene, and a strip of one friend is not a tall empty panel.
    screens.Add("mcGuiContentMinigamePanel", {.stopFrame = 1, .finishFrame = 0})
        .Content("mcGuiSlider", kNested + Vec2{0, 0});
    // The clock's bar rests at its first frame until the countdown moves it: playing on its own as the clock slides
    // in, it would show the time run out before the mini-game begins.
    AddGrowingBar(clips, "minigame_time", 50, {420, 30}, kOrange).On(0, "s");
    screens.Add("mcGuiContentHudTime", {.stopFrame = 1, .finishFrame = 0})
        .Panel(kNested + Vec2{0, 0}, {520, 80}, kCream)
        .Image("mcGuiClock", Emoji("⏰", 56), kNested + Vec2{-220, 0})
        .Clip("mcGuiTimeBar", "minigame_time", kNested + Vec2{30, 0});
}

void AddPauseAndHelp(ScreenSet& screens) {
    constexpr Vec2 kTitleAt{0, 160}, kResume{0, 40}, kHelp{-195, -120}, kHome{-65, -120}, kMusic{65, -120},
        kSound{195, -120};
    GrownPopup(screens, "mcGuiPopupsPause", {620, 460})
        .Text("mcGuiTextTitle", "Pause", kTitleAt, kTitle)
        .Upright(kUprightPopup, kTitleAt)
        .Button("mcGuiBtnResume", ButtonFace("Go on", kGreen, {300, 100}), kResume)
        .Upright(kUprightPopup, kResume)
        .Button("mcGuiBtnHelp", IconFace("❓", kWhite, 96), kHelp)
        .Upright(kUprightPopup, kHelp)
        .Button("mcGuiBtnHome", IconFace("🏠", kWhite, 96), kHome)
        .Upright(kUprightPopup, kHome)
        .Switch("mcGuiBtnMusic", IconFace("🎵"), IconFace("🔕"), kMusic)
        .Upright(kUprightPopup, kMusic)
        .Switch("mcGuiBtnSound", IconFace("🔊"), IconFace("🔇"), kSound)
        .Upright(kUprightPopup, kSound);
    AddQuestion(screens, "mcGuiPopupConfirm", "STR_REP_POPUP_QUIT_TITLE");
    const char* pictures[] = {"🔎", "👆", "🤏", "⭐", "🧒", "🗺️"};
    std::vector<Art> pages;
    for (const char* picture : pictures) pages.push_back(Emoji(picture, 160));
    screens.clips().Flipbook("help_pages", pages);
    constexpr Vec2 kPicture{0, 70}, kDescription{0, -90}, kLeft{-300, 70}, kRight{300, 70}, kBack{0, -200};
    GrownPopup(screens, "mcGuiPopupsHelp", {760, 520})
        .Clip("mcGuiImage", "help_pages", kPicture)
        .Upright(kUprightPopup, kPicture)
        .Text("mcGuiTxtDescription", "STR_EMPTY", kDescription, {.size = 32, .box = {620, 90}})
        .Upright(kUprightPopup, kDescription)
        .Button("mcGuiScrollL", IconFace("⬅️", kWhite, 90), kLeft)
        .Upright(kUprightPopup, kLeft)
        .Button("mcGuiScrollR", IconFace("➡️", kWhite, 90), kRight)
        .Upright(kUprightPopup, kRight)
        .Button("mcGuiBtnCancel", ButtonFace("Back", kGreen, {220, 90}), kBack)
        .Upright(kUprightPopup, kBack);
}

void AddChecklist(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    clips.Still("checklist_grid", Picture(8, 8));
    clips.Still("checklist_handle", Disc(44, kOrange)).HitArea({60, 60});
    clips.Still("checklist_line", Panel(680, 14, kInk, 7)).HitArea({680, 40});
    clips.Still("checklist_drag", Picture(700, 320).Box({0, 0}, {700, 320}, engine::Color{1, 1, 1, 0.01f}))
        .HitArea({700, 320});
    clips.AddClip("checklist_bg").Fill("shade", kShade, {6400, 6400});
    clips.Still("mcGuiButtonYes", Emoji("✔️", 60)).HitArea({60, 60});
    clips.Still("gui_mask_items", Picture(760, 360).Box({0, 0}, {760, 360}, kWhite));
    clips.Still("gui_characters_off", Emoji("🔒", 110));
    std::vector<Art> leads;
    for (int i = 0; i < 6; ++i) leads.push_back(Emoji(kCharacters[static_cast<std::size_t>(i)].emoji, 110));
    clips.Flipbook("gui_characters_country_2", leads);
    // Held upright, the journal grows to the screen's width.
    const UprightGroup book{.scale = 1.35f};
    ScreenSketch& journal = screens.Add("mcGuiPopupChecklist", kMenuTiming);
    journal.Clip("mcGuiBg", "checklist_bg");
    book.Add(journal.Panel({0, 0}, {900, 620}, kCream), {0, 0});
    book.Add(journal.Text("mcGuiTxtTitle", "STR_EMPTY", {0, 260}, kTitle), {0, 260});
    book.Add(journal.Content("mcGuiContent", {0, -10}), {0, -10});
    book.Add(journal.Content("mcGuiContentQH", {300, -420}), {300, -420});
    book.Add(journal.Button("uiqh_52", Emoji("⭐", 72), {-390, -240}), {-390, -240});
    book.Add(journal.Content("mcFxClick", {-390, -240}), {-390, -240});
    book.Add(journal.Content("mcFxPanel", {300, -250}), {300, -250});
    screens.Add("mcGuiContentChecklist_1", {.stopFrame = 1, .finishFrame = 0})
        .Clip("mcGuiScroll", "checklist_grid", kNested + Vec2{-60, 60})
        .Clip("mcCollisionScroll", "checklist_drag", kNested + Vec2{0, 30})
        .Clip("mcGuiLine", "checklist_line", kNested + Vec2{0, -190})
        .Clip("mcButtonScroll", "checklist_handle", kNested + Vec2{-310, -190})
        .Button("mcGuiButtonNext", IconFace("➡️", kWhite, 80), kNested + Vec2{380, -190});
    ScreenSketch& characters = screens.Add("mcGuiContentChecklist_2", {.stopFrame = 1, .finishFrame = 0});
    for (int i = 0; i < 6; ++i)
        characters.Content("mcGuiCharacter_" + std::to_string(i + 1), kNested + Vec2{-300.f + 120 * i, 40});
    characters.Button("mcGuiButtonNext", IconFace("⬅️", kWhite, 80), kNested + Vec2{380, -190});
    screens.Add("mcGuiContentItems", {.stopFrame = 1, .finishFrame = 0})
        .Clip("mcGuiItem", "checklist_grid", kNested + Vec2{0, 0})
        .Text("mcTextCount", "STR_EMPTY", kNested + Vec2{30, -50}, {.size = 24, .box = {80, 32}});
    screens.Add("GuiContentCharacters", {.stopFrame = 1, .finishFrame = 0})
        .Clip("mcGuiCharacter", "checklist_grid", kNested + Vec2{0, 0})
        .Text("mcTextCount", "STR_EMPTY", kNested + Vec2{30, -70}, {.size = 24, .box = {80, 32}});
    screens.Add("mcGuiContentHidden", {.stopFrame = 1, .finishFrame = 0})
        .Image("mcGuiBase", Panel(280, 70, kYellow), kNested + Vec2{0, 0})
        .Text("mcGuiTxtCount", "STR_EMPTY", kNested + Vec2{0, 0}, kLabel);
}

void AddResults(ScreenSet& screens) {
    AddGrowingBar(screens.clips(), "results_bar", kBarFrames, {460, 34}, kGreen);
    constexpr Vec2 kTitleAt{0, 210}, kStars{-200, 110}, kStarCount{40, 110}, kFriends{-200, 40}, kFriendCount{40, 40},
        kThings{-200, -30}, kThingCount{40, -30}, kBar{0, -100}, kFireworks{0, 150}, kHome{-200, -200},
        kNext{120, -200};
    GrownPopup(screens, "mcGuiPopupsEndLevel", {760, 560})
        .Text("mcGuiTxtTitle", "Well done!", kTitleAt, kTitle)
        .Image("mcIconHidden", Emoji("⭐", 56), kStars)
        .Text("mcGuiTxtHiddenTobbinsCount", "STR_EMPTY", kStarCount, kLabel)
        .Image("mcIconCharacters", Emoji("🧒", 56), kFriends)
        .Text("mcGuiTxtCharactersCount", "STR_EMPTY", kFriendCount, kLabel)
        .Image("mcIconObjects", Emoji("🔎", 56), kThings)
        .Text("mcGuiTxtObjectsCount", "STR_EMPTY", kThingCount, kLabel)
        .Panel(kBar, kProgressTrack * Vec2{460, 34}, kTrack)
        .Clip("mcGuiBaseBar", "results_bar", kBar)
        .Content("mcGuiContentFx", kBar)
        .Content("mcGuiFxFireworks", kFireworks)
        .Button("mcGuiBtnMainmenu", IconFace("🏠", kWhite, 96), kHome)
        .Button("mcGuiBtnNext", ButtonFace("Next", kGreen, {240, 100}), kNext)
        .UprightAll(kUprightPopup);
    // Held upright, the title, the trophy and Menu stand apart over the height, grown: where they stand on an upright
    // tablet, and a share of what a taller screen adds, so that a tall phone shows no wide bands above and below.
    constexpr Vec2 kEndTitle{0, 150}, kEndTrophy{0, -20}, kEndMenu{0, -240};
    const UprightGroup title = UprightGroupAt(kEndTitle, 1450, 0.8f, kUprightButtons);
    const UprightGroup trophy = UprightGroupAt(kEndTrophy, 930, 0.5f, 1.8f);
    const UprightGroup menu = UprightGroupAt(kEndMenu, 330, 0.2f, kUprightButtons);
    screens.Add("mcGuiEndGame", kMenuTiming)
        .Backdrop(kYellow, kCream)
        .Text("mcGuiTxtRetryTitle", "You found everything!", kEndTitle, kTitle)
        .AtTopOrBottom()
        .Upright(title, kEndTitle)
        .Image("mcTrophy", Emoji("🏆", 200), kEndTrophy)
        .Upright(trophy, kEndTrophy)
        .Button("mcGuiBtnMainmenu", ButtonFace("Menu", kGreen, {280, 110}), kEndMenu)
        .AtTopOrBottom()
        .Upright(menu, kEndMenu);
}

}  // namespace

void AddStrings(ScreenSet& screens) {
    const std::pair<const char*, const char*> texts[] = {
        {"STR_EMPTY", ""},
        {"STR_REP_HIDDEN_TOBBIN_COUNTER", "Stars #/%"},
        {"STR_REP_POPUP_ENDLEVEL_HIDDEN_COUNT", "# / %"},
        {"STR_REP_METAMAP_LOCATION_1", "Mexico"},
        {"STR_REP_METAMAP_LOCATION_2", "France"},
        {"STR_REP_METAMAP_LOCATION_3", "India"},
        {"STR_REP_METAMAP_LOCATION_4", "USA"},
        {"STR_REP_MESSAGE_START", "Find them all!"},
        {"STR_REP_MESSAGE_END_GAME", "You found them all!"},
        {"STR_REP_MESSAGE_FAIL_MINIGAME", "Let's try again later"},
        {"STR_REP_MESSAGE_END_ROUND_3", "Great job!"},
        {"STR_REP_MESSAGE_TIME_OUT", "Time is up!"},
        {"STR_REP_MESSAGE_MINIGAME_1", "Help me cook!"},
        {"STR_REP_MESSAGE_MINIGAME_2", "Which one is me?"},
        {"STR_REP_MESSAGE_MINIGAME_3", "Find the shapes!"},
        {"STR_REP_MESSAGE_MINIGAME_4", "Follow the shells!"},
        {"STR_REP_POPUP_RESET_TITLE", "Start all over again?"},
        {"STR_REP_POPUP_QUIT_TITLE", "Leave this place?"},
        {"STR_REP_MINIGAME_1_HINT_2", "Pick the three foods for the pie"},
        {"STR_REP_MINIGAME_4_FAILURE", "Not this one! Watch again"},
        {"STR_REP_CHECKLIST_COUNTRY", "Journal of #"},
        {"STR_REP_CHECKLIST_COUNT", "x99"},
        {"STR_REP_ACHIEVEMENT_LOCKED", "Still to earn"},
    };
    screens.Strings(texts);
    const char* help[] = {"Find what the list shows",    "Drag to look around",    "Pinch to look closer",
                          "Stars are hidden everywhere", "Friends need your help", "Travel to new places"};
    for (int page = 1; page <= 6; ++page) screens.String("STR_REP_HELP_PAGE_" + std::to_string(page), help[page - 1]);
    // The opening of a mini-game; from 2 on, of a friend's own. The same words open the friend's shells, where the
    // child looks for the friend under a cover, and the friend's own round, whose list shows only that friend.
    const char* intros[] = {"Quick, before the time runs out!", "Tobbin asks: can you find me?",
                            "Tildy asks: can you find me?",     "Bofflin asks: can you find me?",
                            "Harvick asks: can you find me?",   "Lirra asks: can you find me?",
                            "Grubnik asks: can you find me?"};
    for (int suffix = 1; suffix <= 7; ++suffix)
        screens.String("STR_REP_MESSAGE_MINIGAME_INTRO_" + std::to_string(suffix), intros[suffix - 1]);
    // In the order of the config's trophies.
    const std::pair<const char*, const char*> trophies[] = {
        {"First star", "Find a hidden star"},
        {"Sharp eyes", "Find 10 things"},
        {"Good friend", "Find 3 friends"},
        {"Sightseer", "Tap a landmark"},
        {"Tildy's helper", "Help Tildy everywhere"},
        {"Harvick's helper", "Help Harvick everywhere"},
        {"Bofflin's helper", "Help Bofflin everywhere"},
        {"Everybody here", "Find every friend of a country"},
        {"Journal done", "Fill a country's journal"},
        {"Friends everywhere", "Find every friend in the world"},
        {"Globetrotter", "Travel to every country"},
        {"Star collector", "Find all 52 stars"},
    };
    for (int trophy = 1; trophy <= 12; ++trophy) {
        const auto& [name, info] = trophies[trophy - 1];
        screens.String("STR_REP_ACHIEVEMENT_NAME_" + std::to_string(trophy), name);
        screens.String("STR_REP_ACHIEVEMENT_INFO_" + std::to_string(trophy), info);
    }
}

void AddScreens(SampleGame& sample) {
    ScreenSet& screens = sample.screens;
    screens.Add("mcGuiScreenLoader", {.stopFrame = 1, .finishFrame = 0})
        .Backdrop(kSky, kCream, "mcGuiBg")
        .Image("mcGuiWorld", Picture(8, 8), {0, -40})
        .Text("mcGuiLoading", "Off we go!", {0, 250}, kTitle);
    AddTransitions(screens);
    AddMessages(screens);
    AddTutorialPages(screens);
    AddMenu(sample);
    AddMetamap(sample);
    AddHud(sample);
    AddPauseAndHelp(screens);
    AddChecklist(screens);
    AddResults(screens);
}

}  // namespace samples::hiddenobject
