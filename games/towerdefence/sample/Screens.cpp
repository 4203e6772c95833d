#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <tuple>
#include <utility>

#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/gui/GuiSoundButton.h"
#include "games/towerdefence/sample/Content.h"
#include "games/towerdefence/sample/Figures.h"
#include "tools/content/Samples.h"

namespace samples::towerdefence {
namespace {

using namespace content;
using namespace Pavo::sample;
using engine::Vec2;

constexpr Timing kMenuTiming{.stopFrame = 8, .finishFrame = 16};
constexpr Timing kPopupTiming{.stopFrame = 10, .finishFrame = 18};
constexpr Timing kStill{.stopFrame = 1, .finishFrame = 0};
constexpr int kBarFrames = 101;     ///< A frame for each percent, and one for nothing.
constexpr int kModBarFrames = 4;    ///< Nothing bought, then a frame for each of three levels.
constexpr int kRingButton = 96;     ///< The actions menu's buttons: three in a row fit the middle band.
constexpr int kRingEmoji = 56;      ///< The picture on a button of the ring.
constexpr Vec2 kNested{-360, 640};  ///< Back from a container's corner to its own place.
constexpr Vec2 kScreen{720, 1280};
constexpr float kWiderThanUpright = 1000;  ///< The canvas of a 3:4 tablet held upright is 960 wide.
/// The groups of files that the router loads before the map (and the story), and before a level.
constexpr const char* kMapFiles = "media_element";
constexpr const char* kLevelFiles = "media_gameplay";
const TextLook kTitle{.size = 64, .color = kInk, .box = {640, 90}};
const TextLook kLabel{.size = 36, .color = kInk, .box = {520, 60}};
const TextLook kCounter{.size = 40, .color = kWhite, .box = {180, 60}};

/// A clip that only takes touches: a clear swatch stretched to that size, which costs next to nothing to decode.
/// The enemies' faces by their numbers in the book, from 1: the help book's pages, the new-bug alert and its card
/// show a kind by the same face.
constexpr const char* kEnemyFaces[] = {"🐛", "🐝", "🕷️", "🐞", "💥", "🐜", "🦗",
                                       "🪲", "🐌", "🦂", "🦟", "🐍", "👾", "😈"};

/// The number of a bug in the book as its pictures' and words' names write it: two digits.
std::string TwoDigits(std::size_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::string HitClip(ClipFile& clips, const std::string& name, Vec2 size) {
    Pavo::sample::Clip& hit = clips.AddClip(name);
    hit.Fill("art", engine::Color{1, 1, 1, 0.01f}, size);
    hit.HitArea(size);
    return hit.name();
}

/// A raised panel drawn at half its size and shown twice as large: it looks the same, and costs a quarter as much to
/// load. Panels of one size and colour share their clip.
std::string PanelClip(ScreenSet& screens, Vec2 size, engine::Color color) {
    const std::string name =
        fmt::format("{}_panel_{}x{}_{}", screens.clips().id(), size.x, size.y, color.ToHex().substr(1));
    if (screens.clips().Has(name)) return name;
    constexpr float kShrink = 2, kLip = 8;
    const Vec2 half = size / kShrink, top{half.x, half.y - kLip / kShrink};
    const float radius = std::min(32.f, size.y * 0.3f) / kShrink;
    Picture art(static_cast<int>(half.x), static_cast<int>(half.y));
    art.Box({0, -kLip / 4}, top, engine::Lerp(color, kInk, 0.35f), radius).Box({0, kLip / 4}, top, color, radius);
    screens.clips().AddClip(name).Add("art", art, {.scale = {kShrink, kShrink}});
    return name;
}

/// A choice of the ring that the level or its lesson does not offer: a grey button, its picture faded, with a padlock
/// in its corner, so that it does not look as if a tap would take it.
Picture LockedRingFace(std::string_view emoji) {
    constexpr engine::Color kFaded{0.62f, 0.65f, 0.7f, 0.75f};
    constexpr float kPadlock = 36, kPadlockAt = 30;
    Picture faded = Emoji(emoji, kRingEmoji);
    faded.Tint(kFaded);
    return Picture(kRingButton, kRingButton)
        .Disc({0, 0}, kRingButton / 2 - 2, engine::Lerp(kGrey, kWhite, 0.45f))
        .Draw(faded)
        .Emoji("🔒", {kPadlockAt, -kPadlockAt}, kPadlock);
}

/// A popup over a shade, on a panel of that size.
ScreenSketch& Popup(ScreenSet& screens, const std::string& name, Vec2 size, Timing timing) {
    return screens.Add(name, timing).Shade().Clip("mcGuiPanel", PanelClip(screens, size, kCream));
}

/// A rating of `steps` frames, the first of which shows one step, on a dim track of all the steps: a short bar reads as
/// a low rating, not as a small picture.
void AddRating(ClipFile& clips, const std::string& name, int steps, Vec2 size, engine::Color color) {
    constexpr float kTrackShade = 0.6f;
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    Pavo::sample::Clip& rating = clips.AddClip(name, steps);
    rating.Add("track", {Panel(width, height, engine::Lerp(color, kInk, kTrackShade), 10), {0, 0.5f}},
               {.at = {-size.x / 2, 0}});
    Layer& bar = rating.Add("bar", {Panel(width, height, color, 10), {0, 0.5f}});
    for (int frame = 0; frame < steps; ++frame)
        bar.JumpTo(frame,
                   {.at = {-size.x / 2, 0}, .scale = {static_cast<float>(frame + 1) / static_cast<float>(steps), 1}});
}

/// The sound button's description, with its two clip families: sound on, and sound off.
engine::Json SoundButton(ScreenSet& screens, const std::string& screen, int side) {
    const std::string family = screen + ".mcGuiBtnSound";
    AddButtonClips(screens.clips(), family + ".on", IconFace("🔊", kWhite, side));
    AddButtonClips(screens.clips(), family + ".off", IconFace("🔇", kWhite, side));
    return engine::Json{{"type", Kz9Tower::kSoundButtonKind}, {"onLink", family + ".on"}, {"offLink", family + ".off"}};
}

/// A challenge card: a big picture on a coloured card.
content::Picture CardFace(const char* emoji, engine::Color color) {
    return Picture(300, 380).Box({0, 0}, {300, 380}, color, 36).Emoji(emoji, {0, 0}, 200);
}

/// How much larger than they stand the pictures of the title and the endless card are drawn: a screen shows a
/// picture at its own size, grown with the screen, up to 2.1 times on a tablet, where one drawn at its size showed
/// soft.
constexpr float kPictureDetail = 2.5f;

/// The title's three logos, which load with the files that the title waits for: the guarded sheep, the game's name,
/// and the badge of its short film. Each is drawn `kPictureDetail` times the size it stands at, in shapes and words.
void AddTitleLogos(FileGroup& files) {
    constexpr float k = kPictureDetail;
    const auto pixels = [](float units) { return static_cast<int>(units * kPictureDetail); };
    // The shield and the sheep on it, each as large as a glyph of the size they stood at: 240 and 150 of its 300.
    constexpr float kSketchPerUnit = 512.f / 300;
    Picture logo(pixels(300), pixels(260));
    const content::Sketch at = content::Sketch::For(logo.width());
    DrawShield(Figure{logo, at, {0, 0}, 240 * kSketchPerUnit});
    DrawSheep(Figure{logo, at, {0, -10 * kSketchPerUnit}, 150 * kSketchPerUnit});
    files.AddTexture("mcGuiLogo", logo);
    files.AddTexture("mcGuiGamename", Picture(pixels(600), pixels(110)).Text("Sheep Guard", {0, 0}, 84 * k, kInk));
    files.AddTexture("mcGuiShortFilmLogo", Picture(pixels(280), pixels(76))
                                               .Box({0, 0}, {280 * k, 76 * k}, kCream, 38 * k)
                                               .Emoji("🎬", {-92 * k, 0}, 48 * k)
                                               .Text("The film", {30 * k, 0}, 40 * k, kInk));
}

/// Strews faint daisies over a full screen from edge to edge. A tall phone shows as much of a screen above and below
/// its pictures and buttons as it has height to spare, and a plain gradient leaves bare bands there.
ScreenSketch& StrewDaisies(ScreenSketch& screen) {
    constexpr Vec2 kDaisiesApart{200, 140};
    constexpr Vec2 kDaisiesReach{700, 1300};  // past the edges of the widest tablet and of the tallest phone
    return screen.Strewn("menu_daisies", Emoji("🌼", 64), kDaisiesApart, kDaisiesReach);
}

void AddLoaderAndMenu(SampleGame& sample) {
    ScreenSet& screens = sample.screens;
    AddGrowingBar(screens.clips(), "loader_bar", kBarFrames, {440, 30}, kGreen);
    StrewDaisies(screens.Add("mcGuiScreenLoader", kStill).Backdrop(kSky, kCream))
        .Text("mcGuiLoading", "Loading", {0, 200}, kTitle)
        .Clip("mcGuiBar", "loader_bar", {0, 0});
    AddTitleLogos(sample.Group("media_content"));
    StrewDaisies(screens.Add("mcGuiScreenMainMenu", kMenuTiming).Backdrop(kSky, kGreen))
        .Content("mcGuiLogo", {0, 300})
        .Scaled(1 / kPictureDetail)
        .Content("mcGuiGamename", {0, 90})
        .Scaled(1 / kPictureDetail)
        .Content("mcGuiLogoShort", {0, -40})
        .Scaled(1 / kPictureDetail)
        .Button("mcGuiBtnResume", ButtonFace("Play", kOrange, {320, 120}), {0, -200})
        .Button("mcGuiBtnTrophy", IconFace("🏆", kWhite, 96), {-260, -500})
        .Control("mcGuiBtnSound", SoundButton(screens, "mcGuiScreenMainMenu", 96), {260, -500}, {96, 96})
        .Button("mcGuiBtnReset", IconFace("🗑️", kWhite, 96), {0, -500});
    // The question before the save starts again, which the title and the map both ask.
    Popup(screens, "mcGuiPopupReset", {560, 420}, kPopupTiming)
        .Text("mcGuiTxtTitle", "STR_METAMAP_RESET", {0, 90}, {.size = 40, .color = kInk, .box = {480, 150}})
        .Button("mcGuiBtnYes", ButtonFace("Yes", kRed, {180, 90}), {-110, -110})
        .Button("mcGuiBtnNo", ButtonFace("No", kGreen, {180, 90}), {110, -110});
    // A screen with nothing on it, which carousels fill.
    screens.Add("gui_empty", kStill);
}

/// A clip of a plain button's four frames, under a name of its own, that a tab button takes.
void AddTabClip(ScreenSet& screens, const std::string& name, const Picture& face) {
    constexpr Pose kOver{.scale = {1.05f, 1.05f}}, kPressed{.scale = {0.88f, 0.88f}}, kDisabled{.alpha = 0.4f};
    Pavo::sample::Clip& clip = screens.clips().AddClip(name);
    clip.Add("art", face).JumpTo(1, kOver).JumpTo(2, kPressed).JumpTo(3, kDisabled);
    clip.HitArea({240, 80});
}

/// The map's help book: a tab of the enemies met and one of the towers unlocked, a button for each, and the
/// carousel of their pages.
void AddHelpBook(ScreenSet& screens) {
    const Picture tabOn = ButtonFace("", kOrange, {240, 80});
    const Picture tabOff = ButtonFace("", kGrey, {240, 80});
    AddTabClip(screens, "mcGuiTextButton", tabOn);
    AddTabClip(screens, "mcGuiTextButtonOff", tabOff);
    const TextLook tab{.size = 32, .color = kWhite, .box = {220, 60}};
    const TextLook tabDim{.size = 32, .color = kInk, .box = {220, 60}};
    Popup(screens, "mcGuiHudHelp", {660, 1080}, kPopupTiming)
        .Text("mcGuiTxtTitle", "STR_HELP_TITLE", {0, 470}, kTitle)
        .PlainButton("mcGuiBtnEnemies", tabOn, {-130, 380})
        .PlainButton("mcGuiBtnTowers", tabOff, {130, 380})
        .Text("mcGuiTxtEnemies", "STR_HELP_TAB_ENEMIES", {-130, 380}, tab)
        .Text("mcGuiTxtEnemiesOff", "STR_HELP_TAB_ENEMIES", {-130, 380}, tabDim)
        .Text("mcGuiTxtTowers", "STR_HELP_TAB_TOWERS", {130, 380}, tab)
        .Text("mcGuiTxtTowersOff", "STR_HELP_TAB_TOWERS", {130, 380}, tabDim)
        .Control("mcGuiTabs", engine::Json{{"type", "tabContent"}}, {0, -20})
        .Button("mcGuiBtnBack", IconFace("⬅️", kWhite, 90), {0, -460});
    // The enemies, by their numbers: a face each, in four rows.
    const auto& faces = kEnemyFaces;
    ScreenSketch& enemies = screens.Add("mcGuiHudHelpEnemy", kStill);
    for (int k = 0; k < 14; ++k) {
        const Vec2 at{-225.f + 150 * static_cast<float>(k % 4), 220.f - 150 * static_cast<float>(k / 4)};
        const std::string number = (k < 9 ? "0" : "") + std::to_string(k + 1);
        enemies.PlainButton("mcGuiBtnEnemy" + number, IconFace(faces[k], kWhite, 120), kNested + at);
    }
    // The towers: a row for each family, its fusion last.
    const std::pair<const char*, const char*> families[] = {
        {"mcGuiBtnTBullet", "🔫"}, {"mcGuiBtnTBomb", "💣"}, {"mcGuiBtnTLaser", "🔦"}};
    // The fusion's mark is a sparkle, which the text font lacks: it is drawn as an emoji.
    const char* marks[] = {"1", "2", "A", "B", nullptr};
    ScreenSketch& towers = screens.Add("mcGuiHudHelpTowers", kStill);
    for (int family = 0; family < 3; ++family)
        for (int slot = 0; slot < 5; ++slot) {
            const Vec2 at{-240.f + 120 * static_cast<float>(slot), 200.f - 200 * static_cast<float>(family)};
            Picture face = Picture(110, 110).Disc({0, 0}, 52, kWhite).Emoji(families[family].second, {0, 8}, 60);
            if (marks[slot])
                face.Text(marks[slot], {30, -32}, 28, kInk);
            else
                face.Emoji("✨", {30, -32}, 30);
            towers.PlainButton(families[family].first + std::to_string(slot + 1), face, kNested + at);
        }
    // A page of the book, on its carousel.
    Popup(screens, "mcGuiScreenHelpItem", {660, 1000}, kPopupTiming)
        .Content("mcGuiHelpPanel", {0, 40}, {640, 820})
        .Button("mcGuiBtnScrollL", IconFace("◀️", kWhite, 80), {-260, -420})
        .Button("mcGuiBtnScrollR", IconFace("▶️", kWhite, 80), {260, -420})
        .Button("mcGuiBtnClose", IconFace("✖️", kWhite, 80), {0, -420});
    std::vector<Art> enemyPictures, towerPictures;
    for (const char* face : faces) enemyPictures.push_back(Emoji(face, 200));
    // By tower help id: each family's four, then the three fusions.
    const char* towerFaces[] = {"🔫", "🔫", "✌️", "🏀", "💣", "💣", "🌊", "🛸", "🔦", "🔦", "🌋", "⚡", "💥", "🎯", "❄️"};
    for (const char* face : towerFaces) towerPictures.push_back(Emoji(face, 200));
    screens.clips().Flipbook("help_enemy_faces", enemyPictures);
    screens.clips().Flipbook("help_tower_faces", towerPictures);
    AddRating(screens.clips(), "help_rating", 5, {200, 24}, kGreen);
    const TextLook label{.size = 28, .color = kInk, .box = {220, 44}};
    const TextLook story{.size = 30, .color = kInk, .box = {560, 150}};
    // The pages are centred on their own origin, so that the carousel scales them about their middle.
    ScreenSketch& enemy = screens.Add("mcGuiScreenHelpPanelEnemy", kStill)
                              .Clip("mcGuiPanel", PanelClip(screens, {600, 800}, kCream), Vec2{0, 0})
                              .Clip("mcGuiTowerImg", "help_enemy_faces", Vec2{0, 270})
                              .Text("mcGuiTxtTitle", "STR_EMPTY", Vec2{0, 130}, kTitle)
                              .Text("mcGuiTxtDescription", "STR_EMPTY", Vec2{0, 20}, story);
    const char* enemyLabels[] = {"STR_HELP_SUMMARY_HEALTH", "STR_HELP_SUMMARY_SIZE", "STR_HELP_SUMMARY_SPEED",
                                 "STR_HELP_SUMMARY_RESIST", "STR_HELP_SUMMARY_WEAK"};
    for (int row = 0; row < 5; ++row) {
        const std::string number = "0" + std::to_string(row + 1);
        const Vec2 at{0, -100.f - 60 * static_cast<float>(row)};
        enemy.Text("mcGuiTxtSummary" + number, enemyLabels[row], at + Vec2{-150, 0}, label);
        if (row < 3)
            enemy.Clip("mcGuiIconSummary" + number, "help_rating", at + Vec2{120, 0});
        else
            enemy.Text("mcGuiIconSummary" + number, "STR_EMPTY", at + Vec2{120, 0}, label);
    }
    ScreenSketch& tower = screens.Add("mcGuiScreenHelpPanelTower", kStill)
                              .Clip("mcGuiPanel", PanelClip(screens, {600, 800}, kCream), Vec2{0, 0})
                              .Clip("mcGuiTowerImg", "help_tower_faces", Vec2{0, 270})
                              .Text("mcGuiTxtTitle", "STR_EMPTY", Vec2{0, 130}, kTitle)
                              .Text("mcGuiTxtDescription", "STR_EMPTY", Vec2{0, 20}, story);
    const char* towerLabels[] = {"STR_HELP_SUMMARY_RANGE", "STR_HELP_SUMMARY_RATE", "STR_HELP_SUMMARY_DAMAGE"};
    for (int row = 0; row < 3; ++row) {
        const std::string number = "0" + std::to_string(row + 1);
        const Vec2 at{0, -120.f - 70 * static_cast<float>(row)};
        tower.Text("mcGuiTxtSummary" + number, towerLabels[row], at + Vec2{-150, 0}, label)
            .Clip("mcGuiIconSummary" + number, "help_rating", at + Vec2{120, 0});
    }
}

/// The story's picture book, and the line that a level's cutscene shows.
void AddStory(ScreenSet& screens) {
    screens.clips().Flipbook(
        "story_pictures",
        {Picture(560, 420).Box({0, 0}, {560, 420}, kGreen, 30).Emoji("🐑", {-120, 0}, 150).Emoji("👩", {120, 0}, 150),
         Picture(560, 420).Box({0, 0}, {560, 420}, kSky, 30).Emoji("🤖", {0, 0}, 200),
         Picture(560, 420).Box({0, 0}, {560, 420}, kPurple, 30).Emoji("🐛", {-120, 0}, 150).Emoji("🐛", {120, 40}, 110),
         Picture(560, 420).Box({0, 0}, {560, 420}, kYellow, 30).Emoji("🤖", {-120, 0}, 150).Emoji("🎉", {120, 0}, 150),
         Picture(560, 420).Box({0, 0}, {560, 420}, kGreen, 30).Emoji("🐑", {-120, 0}, 150).Emoji("❤️", {120, 0}, 120)});
    // The page itself takes taps, which turn it: a button as big as the screen, that is not seen.
    StrewDaisies(screens.Add("mcGuiScreenCutscene", kMenuTiming).Backdrop(kSky, kCream))
        .Control("mcGuiBackground", {{"type", "button"}, {"link", HitClip(screens.clips(), "story_page_tap", kScreen)}},
                 {0, 0}, kScreen)
        .Clip("mcGuiCutsceneImage", "story_pictures", {0, 220})
        .Text("mcGuiTxtName", "STR_EMPTY", {0, -40}, {.size = 40, .color = kOrange, .box = {560, 60}})
        .Text("mcGuiTxtDialog", "STR_EMPTY", {0, -170}, {.size = 38, .color = kInk, .box = {600, 200}})
        .Button("mcGuiBtnScrollL", IconFace("◀️", kWhite, 90), {-230, -450})
        .Button("mcGuiBtnScrollR", IconFace("▶️", kWhite, 90), {230, -450})
        .Button("mcGuiBtnClose", IconFace("✖️", kWhite, 90), {0, -450});
    Popup(screens, "mcGuiPopupDialogue", {600, 300}, kPopupTiming)
        .Image("mcGuiRobot", Emoji("🤖", 100), {-210, 0})
        .Text("mcGuiTxtDialogue", "STR_EMPTY", {60, 0}, {.size = 32, .color = kInk, .box = {420, 220}});
    Popup(screens, "mcGuiPopupDialogueOutro", {600, 340}, kPopupTiming)
        .Text("mcGuiTxtName", "STR_EMPTY", {0, 110}, {.size = 36, .color = kOrange, .box = {520, 50}})
        .Text("mcGuiTxtDialogue", "STR_EMPTY", {0, -20}, {.size = 32, .color = kInk, .box = {520, 200}});
}

/// The trophy cabinet, which the main menu opens as well as the map: a picture for each trophy, lit once earned, and
/// its caption or "Not yet".
void AddTrophyCabinet(ScreenSet& screens) {
    ScreenSketch& cabinet = Popup(screens, "mcGuiScreenTrophy", {640, 1000}, kPopupTiming);
    cabinet.Text("mcGuiTxtTitle", "STR_TROPHIES_TITLE", {0, 420}, kTitle);
    const char* pictures[] = {"🐞", "🏅", "🤖", "🚀", "⭐", "♾️"};
    for (int trophy = 0; trophy < 6; ++trophy) {
        const std::string number = std::to_string(trophy + 1);
        const Vec2 at{-150.f + 300.f * static_cast<float>(trophy % 2), 250.f - 210.f * static_cast<float>(trophy / 2)};
        screens.clips().Flipbook("trophy_cabinet_" + number,
                                 {Emoji(pictures[trophy], 110), Picture(110, 110).Disc({0, 0}, 50, kGrey)});
        cabinet.Clip("mcGuiTrophy" + number, "trophy_cabinet_" + number, at)
            .Text("mcGuiTxtTrophy" + number, "STR_TROPHIES_DESC_" + number, at + Vec2{0, -85},
                  {.size = 24, .color = kInk, .box = {270, 60}})
            .Text("mcGuiTxtTrophy" + number + "off", "STR_TROPHIES_NOT_YET", at + Vec2{0, -85},
                  {.size = 24, .color = kGrey, .box = {270, 60}});
    }
    cabinet.Button("mcGuiBtnBack", IconFace("⬅️", kWhite, 96), {0, -420});
}

void AddMap(ScreenSet& screens) {
    // The title row keeps to the top of the screen and the buttons below to its foot, clear of the nodes, which the
    // map's camera frames alike on every screen. Its white words stand on a dark plate: the sky above every area is
    // pale.
    screens.Add("mcGuiHudMetamap", kMenuTiming)
        .Panel({50, 540}, {520, 86}, engine::Color{0, 0, 0, 0.5f})
        .AtTopOrBottom()
        .Text("mcGuiTxtTitle", "STR_METAMAP_TITLE_1", {-50, 540}, {.size = 44, .color = kWhite, .box = {300, 80}})
        .AtTopOrBottom()
        .Text("mcGuiTxtCounter", "STR_EMPTY", {245, 540}, {.size = 40, .color = kWhite, .box = {110, 60}})
        .AtTopOrBottom()
        .Image("mcGuiStarIcon", Emoji("⭐", 56), {160, 540})
        .AtTopOrBottom()
        .Button("mcGuiBtnBack", IconFace("🏠", kWhite, 96), {-260, 520})
        .AtTopOrBottom()
        .Button("mcGuiBtnTrophy", IconFace("🏆", kWhite, 96), {260, -540})
        .AtTopOrBottom()
        .Button("mcGuiBtnHelp", IconFace("📖", kWhite, 96), {130, -540})
        .AtTopOrBottom()
        .Button("mcGuiBtnReset", IconFace("🗑️", kWhite, 96), {-260, -540})
        .AtTopOrBottom();
    AddHelpBook(screens);
    AddStory(screens);
    // The challenges of a won level: a carousel of three cards, the selected card's rule, and Play.
    screens.clips().Flipbook("mcGuiButtonRegular", {CardFace("🐑", kGreen)});
    screens.clips().Flipbook("mcGuiButtonChallenge1", {CardFace("🎯", kOrange), CardFace("✅", kOrange)});
    // The second card's state is played in a loop from frame 1 (open), 2 (completed) or 3 (locked): each of those
    // leads on to a loop of two frames of its own picture, so that the card keeps it, and never runs on into the
    // pictures of the states after it.
    const content::Picture open = CardFace("🏹", kPurple), done = CardFace("✅", kPurple),
                           locked = CardFace("🔒", kGrey);
    screens.clips()
        .Flipbook("mcGuiButtonChallenge2", {open, done, locked, locked, locked, done, done, open, open})
        .On(0, "gp:8")
        .On(1, "gp:6")
        .On(2, "gp:4")
        .On(4, "gp:4")
        .On(6, "gp:6")
        .On(8, "gp:8");
    // The rule's picture, with the mark of a challenge completed on its layer "layer_1".
    screens.clips()
        .Flipbook("challenge_rules", {Emoji("🔫", 80), Emoji("💣", 80), Emoji("🔦", 80), Emoji("🐑", 80)})
        .Add("layer_1", Emoji("✅", 40), {.at = {30, -30}});
    screens.Add("mcGuiScreenChallengeBtn", kStill).Clip("mcGuiBtnChallenge", "mcGuiButtonRegular", {0, 0});
    // The carousel spans the screen's width and shows the cards beside the chosen one far out at its sides: its panel
    // is wider than any upright screen, so that they lie on it.
    Popup(screens, "mcGuiScreenChallenge", {kWiderThanUpright, 1060}, kPopupTiming)
        .Text("mcGuiTxtTitle", "STR_CHALLENGES_TITLE_1", {0, 440}, kTitle)
        .Content("mcGuiBtnCh", {0, 130}, {640, 580})
        .Button("mcGuiScrollL", IconFace("◀️", kWhite, 80), {-260, 130})
        .Button("mcGuiScrollR", IconFace("▶️", kWhite, 80), {260, 130})
        .Image("mcGuiStripBase", Picture(560, 90).Box({0, 0}, {560, 90}, kYellow, 20), {0, -200})
        .Clip("mcGuiRuleIcon", "challenge_rules", {-220, -200})
        .Text("mcGuiTxtSubtitle", "STR_CHALLENGES_SUBTITLE", {60, -175}, {.size = 26, .color = kInk, .box = {400, 36}})
        .Text("mcGuiTxtRule", "STR_EMPTY", {60, -215}, {.size = 28, .color = kInk, .box = {400, 44}})
        .Text("mcGuiTxtSummary", "STR_EMPTY", {0, -300}, {.size = 30, .color = kInk, .box = {560, 80}})
        .Button("mcGuiBtnPlay", ButtonFace("Play", kGreen, {240, 100}), {100, -430})
        .Button("mcGuiBtnBack", IconFace("⬅️", kWhite, 90), {-180, -430});
    Popup(screens, "mcGuiPopupUnlockedEndless", {600, 520}, kPopupTiming)
        .Text("mcGuiTxtTitle", "STR_ENDLESS_UNLOCKED", {0, 170}, kTitle)
        .Image("mcGuiEndlessArt", Emoji("♾️", 130), {0, 30})
        .Text("mcGuiTxtInfo", "STR_EMPTY", {0, -90}, kLabel)
        .Button("mcGuiBtnClose", ButtonFace("OK", kGreen, {200, 90}), {0, -190});
    // The endless node's button: the stars still needed while it is locked, the best wave once it is open.
    screens.Add("mcGuiHudMetamapRequest", kStill)
        .Panel(kNested + Vec2{0, -70}, {200, 50}, engine::Color{0, 0, 0, 0.5f})
        .Image("mcGuiLock", Emoji("🔒", 70), kNested + Vec2{0, 0})
        .Text("mcGuiTxtCounter", "STR_EMPTY", kNested + Vec2{0, -70}, {.size = 26, .color = kWhite, .box = {190, 44}});
    // The record is written in white on the endless area's dark sky, beside the node, where no path runs behind the
    // words and the robot does not stand. It has no plate: the words are hidden until there is a record, and a plate
    // would stand empty.
    const Vec2 record = kNested + Vec2{-165, 0};
    screens.Add("mcGuiHudMetamapRecord", kStill)
        .Button("mcGuiBtn", IconFace("♾️", kYellow, 96), kNested + Vec2{0, 0})
        .Text("mcGuiTxtTitle", "STR_METAMAP_RECORD", record + Vec2{0, 16},
              {.size = 24, .color = kWhite, .box = {190, 32}})
        .Text("mcGuiTxtWave", "STR_EMPTY", record + Vec2{0, -16}, {.size = 28, .color = kWhite, .box = {190, 36}});
    Popup(screens, "mcGuiPopupUnlockedChallenge", {600, 520}, kPopupTiming)
        .Text("mcGuiTxtTitle", "STR_CHALLENGES_UNLOCKED", {0, 170}, kTitle)
        .Image("mcGuiChallengeArt", Emoji("🎯", 130), {0, 30})
        .Text("mcGuiTxtInfo", "STR_CHALLENGES_UNLOCKED_INFO", {0, -90}, kLabel)
        .Button("mcGuiBtnClose", ButtonFace("OK", kGreen, {200, 90}), {0, -190});
    // Under a won level's number, its stars, and beside them the challenges that it has done.
    const auto starRow = [](int slots, int lit, float radius, engine::Color color) {
        Picture row(static_cast<int>(slots * radius * 2.4f), static_cast<int>(radius * 2.4f));
        for (int slot = 0; slot < slots; ++slot) {
            const Vec2 at{(static_cast<float>(slot) - static_cast<float>(slots - 1) / 2) * radius * 2.2f, 0};
            row.Star(at, radius, slot < lit ? color : engine::Color{0.3f, 0.3f, 0.3f, 0.45f});
        }
        return row;
    };
    std::vector<Art> stars, challengeStars;
    for (int lit = 0; lit <= 3; ++lit) stars.push_back(starRow(3, lit, 20, kYellow));
    for (int lit = 0; lit <= 2; ++lit) challengeStars.push_back(starRow(2, lit, 13, kPurple));
    screens.clips().Flipbook("metamap_stars", stars);
    screens.clips().Flipbook("metamap_challenge_stars", challengeStars);
    screens.Add("mcGuiHudMetamapNumber", kStill)
        .Button("mcGuiBtn", IconFace("🛡️", kYellow, 96), kNested + Vec2{0, 0})
        .Clip("mcGuiStars", "metamap_stars", kNested + Vec2{0, -66})
        .Clip("mcGuiChallengeStars", "metamap_challenge_stars", kNested + Vec2{0, -100})
        .Text("mcGuiTxtNumber1", "STR_EMPTY", kNested + Vec2{0, -5}, {.size = 44, .color = kInk, .box = {90, 60}})
        .Text("mcGuiTxtNumberLock", "STR_EMPTY", kNested + Vec2{0, -5}, {.size = 60, .color = kRed, .box = {100, 70}});
}

/// The hero's protocol buttons: a round face with a frame for each of locked, ready, cooling down and selected, and
/// the fill that the cooldown slides away.
void AddProtocolButtons(ScreenSet& screens) {
    ClipFile& clips = screens.clips();
    // While a protocol is aimed the field is framed, and the bottom glows in the protocol's colour (a tint of white).
    // Stretched swatches make the frame: a picture of the whole screen would cost a page to load. Each side keeps to
    // its edge of the screen and reaches past the top and foot of the tallest one; the top and foot strips keep to
    // theirs and run on past them, and across under the sides to the edges of the widest screen (a tablet's), so
    // that no inset or shape leaves a gap. Where they cross, the corners show a shade darker.
    constexpr float kFrame = 70, kBleed = 100;
    constexpr float kEdge = (kScreen.y - kFrame) / 2;  ///< From the middle to the middle of the top or foot strip.
    constexpr float kSide = (kScreen.x - kFrame) / 2;  ///< From the middle to the middle of a side.
    // A control keeps to the edge on its side of its own screen's middle, and this screen's middle is the corner of
    // the layout: so the foot strip's control stands just below the layout's foot, and its swatch lies up at the foot;
    // the right side's control stands just beyond the layout's right edge, and its swatch lies back on that edge.
    constexpr Vec2 kFootControl{0, -kScreen.y / 2 - 1};
    constexpr Vec2 kRightControl{1, kNested.y};
    const engine::Color frame{0, 0, 0, 0.35f};
    const Vec2 side{kFrame, 2 * kScreen.y};
    clips.AddClip("hud_protocol_vignette_left").Fill("left", frame, side, {-kSide, 0});
    clips.AddClip("hud_protocol_vignette_right").Fill("right", frame, side, {kNested.x + kSide - kRightControl.x, 0});
    const Vec2 strip{2 * kScreen.x, kFrame + kBleed};
    clips.AddClip("hud_protocol_vignette_top").Fill("top", frame, strip, {0, -kBleed / 2});
    clips.AddClip("hud_protocol_vignette_foot").Fill("foot", frame, strip, {0, kFootControl.y + kEdge + kBleed / 2});
    // The glow at the foot runs as wide as the strips, across a screen wider than the layout too.
    clips.Still(
        "hud_protocol_gradient",
        Picture(static_cast<int>(strip.x), 160).Gradient(engine::Color{1, 1, 1, 0}, engine::Color{1, 1, 1, 0.7f}));
    screens.Add("mcGuiProtocolVignette", kStill)
        .Clip("mcGuiFrameLeft", "hud_protocol_vignette_left", kNested)
        .AtSide()
        .Clip("mcGuiFrameRight", "hud_protocol_vignette_right", kRightControl)
        .AtSide()
        .Clip("mcGuiFrameTop", "hud_protocol_vignette_top", kNested + Vec2{0, kEdge})
        .AtTopOrBottom()
        .Clip("mcGuiFrameFoot", "hud_protocol_vignette_foot", kNested + kFootControl)
        .AtTopOrBottom();
    const std::pair<const char*, const char*> protocols[] = {{"1", "💥"}, {"2", "🔥"}, {"3", "🚀"}, {"4", "💤"}};
    const engine::Color grey{0.6f, 0.6f, 0.6f, 1};
    for (const auto& [number, emoji] : protocols) {
        const std::string face = std::string("protocol_face_") + number;
        const auto disc = [&](engine::Color color, float size) {
            return Picture(110, 110).Disc({0, 0}, 52, color).Emoji(emoji, {0, 0}, size);
        };
        clips.Flipbook(face, {disc(kInk, 40), disc(kWhite, 64), disc(grey, 64), disc(kYellow, 72)});
        clips.Still(face + "_fill", Picture(110, 110).Disc({0, 0}, 52, engine::Color{0, 0, 0, 0.45f}));
        screens.Add(std::string("mcGuiProtocolButton") + number, kStill)
            .Clip("mcGuiBase", face, kNested)
            .Clip("mcGuiFill", face + "_fill", kNested)
            .PlainButton("mcGuiBtn", Disc(110, engine::Color{1, 1, 1, 0}), kNested);
    }
}

/// The lessons' hint strip, its variant over the protocol buttons, a card that a tap closes, and the fingers and
/// arrow that point.
void AddTutorial(ScreenSet& screens) {
    constexpr Timing kMessageTiming{.stopFrame = 6, .finishFrame = 12};
    // The hint strips stand across the middle, below the magnifier, at which the lesson points from under it, and
    // narrow enough to keep clear of the protocol buttons in the top left corner.
    constexpr Vec2 kHintAt{0, 180}, kHintStrip{450, 110};
    const TextLook hint{.size = 28, .color = kWhite, .box = {430, 90}};
    screens.Add("mcGuiMessagesHint", kMessageTiming)
        .Panel(kHintAt, kHintStrip, engine::Color{0, 0, 0, 0.6f})
        .Text("mcGuiTxtTitle", "STR_EMPTY", kHintAt, hint);
    screens.Add("mcGuiMessagesHint02", kMessageTiming)
        .Panel(kHintAt, kHintStrip, engine::Color{0.2f, 0.1f, 0.4f, 0.75f})
        .Text("mcGuiTxtTitle", "STR_EMPTY", kHintAt, hint);
    // The robot's card stands low, between the pads that the lessons' cameras look at and the next-wave button.
    constexpr Vec2 kCardAt{0, -310};
    screens.Add("mcGuiMessageUpgrade", kMessageTiming)
        .Clip("mcGuiPanel", PanelClip(screens, {600, 340}, engine::Color{0, 0, 0, 0.7f}), kCardAt)
        .Image("mcGuiRobot", Emoji("🤖", 110), kCardAt + Vec2{0, 95})
        .Text("mcGuiTxtDescription", "STR_EMPTY", kCardAt + Vec2{0, -70},
              {.size = 34, .color = kWhite, .box = {540, 150}});
    // The robot's card while it loads what it has learnt: the same card in blue, the robot beside its text.
    screens.Add("mcGuiMessageUploading", kMessageTiming)
        .Clip("mcGuiPanel", PanelClip(screens, {620, 360}, engine::Color{0.05f, 0.15f, 0.4f, 0.8f}), {0, 0})
        .Image("mcGuiRobot", Emoji("🤖", 120), {-200, 40})
        .Image("mcGuiUpload", Emoji("📡", 80), {-200, -90})
        .Text("mcGuiTxtDescription", "STR_EMPTY", {80, 0}, {.size = 32, .color = kWhite, .box = {400, 280}});
    ClipFile& clips = screens.clips();
    // The swiping hands draw the swipe: each slides across the middle the way it points, rests, and starts again.
    constexpr float kSwipeReach = 130;
    constexpr int kSwipeFrames = 18, kRestFrames = 26;
    for (const auto& [name, emoji, side] :
         {std::tuple{"mcTutorialSwipeLeft", "👈", -1.f}, std::tuple{"mcTutorialSwipeRight", "👉", 1.f}}) {
        const Pose from{.at = {-side * kSwipeReach, 0}}, to{.at = {side * kSwipeReach, 0}};
        clips.AddClip(name).Add("art", Emoji(emoji, 110), from).GlideTo(kSwipeFrames, to).JumpTo(kRestFrames, to);
    }
    const std::pair<const char*, const char*> pointers[] = {
        {"mcTutorialTap", "👆"}, {"mcTutorialBottomArrow", "➡️"}, {"mcTutorialSelectUpgrade", "👈"}};
    for (const auto& [name, emoji] : pointers) {
        // The finger at a ring button stands on its right, its tip at the button's edge, and taps towards it: above
        // the button stand its word and, for the turn button, the row of towers to build.
        if (std::string_view(name) == "mcTutorialSelectUpgrade") {
            constexpr float kFinger = 100, kAway = kRingButton / 2 + kFinger / 2, kTap = 10;
            const auto finger = [&](float x) {
                return Picture(2 * (kAway + kFinger), 110).Emoji(emoji, {x, 0}, kFinger);
            };
            clips.Flipbook(name, {finger(kAway), finger(kAway - kTap)}, 3);
            continue;
        }
        // The arrow at the next-wave button stands left of its place, its tip on the button's edge, clear of the words.
        if (std::string_view(name) == "mcTutorialBottomArrow") {
            constexpr Vec2 kTipOnTheEdge{1.1f, 0.5f};
            clips.Flipbook(name, {Art(Emoji(emoji, 110), kTipOnTheEdge), Art(Emoji(emoji, 96), kTipOnTheEdge)}, 3);
            continue;
        }
        // The tapping finger's tip stands 60 units above the clip's place, where the lessons put the clip under what
        // it points at: on a pad seen from low down, its tip then lies on the middle of the pad, not before it.
        if (std::string_view(name) == "mcTutorialTap") {
            constexpr float kTipAbove = 60;
            constexpr Vec2 kTip{-0.108f, 0.473f};  ///< The fingertip in the emoji's square, from its middle, per size.
            const auto finger = [&](float size) {
                return Picture(140, 140).Emoji(emoji, Vec2{-kTip.x * size, kTipAbove - kTip.y * size}, size);
            };
            clips.Flipbook(name, {finger(110), finger(96)}, 3);
            continue;
        }
        clips.Flipbook(name, {Emoji(emoji, 110), Emoji(emoji, 96)}, 3);
    }
}

void AddHud(ScreenSet& screens) {
    AddTutorial(screens);
    ClipFile& clips = screens.clips();
    AddGrowingBar(clips, "hud_wave_fill", kBarFrames, {180, 16}, kYellow);
    AddGrowingBar(clips, "hud_scan_bar", kBarFrames, {120, 14}, kBlue);
    // The counters, the pause button and the protocols keep to the top of the screen, and the next-wave button and
    // the alerts to its foot, on screens taller than the layout (inside the safe area). The magnifier and the
    // lessons' strips keep their places in the layout, where the lessons point.
    screens.Add("mcGuiHud", kStill)
        .Panel({-230, 590}, {220, 80}, engine::Color{0, 0, 0, 0.35f})
        .AtTopOrBottom()
        .Image("mcGuiSheepIcon", Emoji("🐑", 56), {-300, 590})
        .AtTopOrBottom()
        .Text("mcGuiTxtSheepCounter", "STR_EMPTY", {-200, 590}, kCounter)
        .AtTopOrBottom()
        .Panel({30, 590}, {240, 80}, engine::Color{0, 0, 0, 0.35f})
        .AtTopOrBottom()
        .Image("mcGuiEnergyIcon", Emoji("⚡", 56), {-50, 590})
        .AtTopOrBottom()
        .Text("mcGuiTxtEnergyCounter", "STR_EMPTY", {60, 590}, kCounter)
        .AtTopOrBottom()
        .Panel({260, 590}, {180, 80}, engine::Color{0, 0, 0, 0.35f})
        .AtTopOrBottom()
        .Text("mcGuiTxtWavesCounter", "STR_EMPTY", {260, 590}, kCounter)
        .AtTopOrBottom()
        .Button("mcGuiBtnAlert", ButtonFace("Next wave", kRed, {260, 90}), {200, -540})
        .AtTopOrBottom()
        .Clip("mcGuiWaveFill", "hud_wave_fill", {200, -600})
        .AtTopOrBottom()
        .Clip("mcGuiScanBar", "hud_scan_bar", {0, 0})
        .Image("mcGuiAlertDanger", Emoji("⚠️", 90), {-280, -540})
        .AtTopOrBottom()
        .Button("mcGuiBtnPause", IconFace("⏸️", kWhite, 80), {300, 490})
        .AtTopOrBottom()
        // Where the lesson's finger points up to it.
        .Button("mcGuiBtnZoom", IconFace("🔍", kWhite, 80), {150, 385})
        .Button("mcGuiAlertEnemy", IconFace(kEnemyFaces[0], kWhite, 90), {-280, -420})
        .AtTopOrBottom()
        .Button("mcGuiAlertWarningSpawn", IconFace("🕸️", kWhite, 90), {-160, -420})
        .AtTopOrBottom()
        // The protocols stand in a column from the top left corner, above the rings of the pads on the left, each pair
        // on a frame: the aimed pair's shows only while the field is zoomed in, where they can be aimed.
        .Image("mcGuiFrameBottom01", Panel(130, 225, engine::Color{0, 0, 0, 0.35f}, 30), {-290, 427.5f})
        .AtTopOrBottom()
        .Image("mcGuiFrameBottom02", Panel(130, 225, engine::Color{0, 0, 0, 0.35f}, 30), {-290, 197.5f})
        .AtTopOrBottom()
        .Content("mcGuiBtnProtocol1", {-290, 485}, {8, 8}, "mcGuiProtocolButton1")
        .AtTopOrBottom()
        .Content("mcGuiBtnProtocol2", {-290, 370}, {8, 8}, "mcGuiProtocolButton2")
        .AtTopOrBottom()
        .Content("mcGuiBtnProtocol3", {-290, 255}, {8, 8}, "mcGuiProtocolButton3")
        .AtTopOrBottom()
        .Content("mcGuiBtnProtocol4", {-290, 140}, {8, 8}, "mcGuiProtocolButton4")
        .AtTopOrBottom()
        .Content("mcGuiBgProtMiddleTarget", {0, 0}, {8, 8}, "mcGuiProtocolVignette")
        .Clip("mcGuiBgProtLowerGradient", "hud_protocol_gradient", {0, -560})
        .AtTopOrBottom()
        // Gains appear by their counters.
        .Content("mcGuiSheepEffect", {-200, 450})
        .AtTopOrBottom()
        .Content("mcGuiEnergyEffect", {60, 450})
        .AtTopOrBottom();
    AddProtocolButtons(screens);
    // A gain of energy, over the level or by the counter, for a moment. It stands above its clip's origin, which the
    // game puts on its place: in the level, on the ground.
    screens.Add("mcGuiMessagesCurrency", {.stopFrame = 0, .finishFrame = 36})
        .Text("mcGuiTextS1", "STR_EMPTY", kNested + Vec2{4, 66}, {.size = 64, .color = kInk, .box = {240, 80}})
        .Text("mcGuiText", "STR_EMPTY", kNested + Vec2{0, 70}, {.size = 64, .color = kYellow, .box = {240, 80}});
    screens.Add("mcGuiMessagesSheep", {.stopFrame = 0, .finishFrame = 36})
        .Text("mcGuiText", "STR_EMPTY", kNested, {.size = 44, .color = kWhite, .box = {200, 60}});
    // The ring of the actions menu, round the build point at its middle: in each direction, three slots for three or
    // more buttons, a fourth for a move or flip button further out beyond the middle one, so that it too opens away
    // from the screen's nearest edge, and two slots for fewer. A point in the middle band of the screen has only 0.23
    // of its width to each side, so there the three stand in a row below it (above it near the foot); towards the
    // sides and corners they stand a step apart on a circle. A ring that opens downwards may stand just above the
    // foot, where the next-wave button is: its fourth stands beside the point, to its left, as far as the middle
    // band leaves room for, and the row's labels under it. The lesson's finger at a ring button stands on its right,
    // so there it lies over the point, never past the screen's right edge.
    ScreenSketch& menu = screens.Add("mcGuiTower", kStill);
    const auto around = [](float degrees, float radius) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        return Vec2{std::cos(radians), std::sin(radians)} * radius;
    };
    struct Direction {
        const char* name;
        float degrees;  ///< Where the ring opens towards, from the right, anticlockwise.
        float radius, step;
        bool inARow;  ///< The three stand in a row across the opening, rather than on the circle.
    };
    constexpr float kRowDepth = 150, kRowStep = 104, kFourthDepth = 284, kFourthRadius = 340, kFourthBeside = 116;
    const Direction directions[] = {{"Down", -90, 180, 55, true},    {"Up", 90, 180, 55, true},
                                    {"Left", 180, 190, 60, false},   {"Right", 0, 190, 60, false},
                                    {"LUpper", 135, 180, 55, false}, {"RUpper", 45, 180, 55, false}};
    for (const Direction& direction : directions) {
        const std::string prefix = "mcGuiTower" + std::string(direction.name);
        const Vec2 outwards = around(direction.degrees, 1);
        for (int slot = 0; slot < 3; ++slot) {
            const float side = static_cast<float>(slot - 1);
            menu.Content(prefix + "C" + std::to_string(slot + 1),
                         direction.inARow ? Vec2{side * kRowStep, outwards.y * kRowDepth}
                                          : around(direction.degrees + side * direction.step, direction.radius));
        }
        const bool downwards = outwards.y < -0.5f;
        menu.Content(prefix + "C4", downwards ? Vec2{-kFourthBeside, 0}
                                              : outwards * (direction.inARow ? kFourthDepth : kFourthRadius));
        for (int slot = 0; slot < 2; ++slot)
            menu.Content(
                prefix + "B" + std::to_string(slot + 1),
                around(direction.degrees + (static_cast<float>(slot) - 0.5f) * direction.step, direction.radius));
    }
    // The cards of a chosen, unconfirmed tower: its name and ratings, or what a sale gives back. Every ring opens
    // round its pad on the field, below the top of the screen, so the cards stand at the top, between the counters
    // and the magnifier, where no choice of a ring reaches.
    // Under the title, each rating's name over its bar, a half of the card each, so that the five steps of a bar are
    // as plain as the help book's.
    constexpr Vec2 kCardAt{0, 488}, kCardSize{460, 116};
    constexpr float kRatingsRow = -30, kRatingNameRow = -12, kRatingBarRow = -40, kRatingHalf = 114;
    AddRating(screens.clips(), "tower_card_rating", 5, {196, 16}, kGreen);
    const TextLook cardTitle{.size = 32, .color = kWhite, .box = {440, 44}},
        rating{.size = 22, .color = kWhite, .box = {210, 28}};
    screens.Add("mcGuiMessagesSummary", {.stopFrame = 6, .finishFrame = 12})
        .Panel(kCardAt, kCardSize, engine::Color{0, 0, 0, 0.55f})
        .Text("mcGuiTxtTitle", "STR_EMPTY", kCardAt + Vec2{0, 24}, cardTitle)
        .Text("mcGuiTxtRate", "STR_PREVIEW_RATE", kCardAt + Vec2{-kRatingHalf, kRatingNameRow}, rating)
        .Clip("mcGuiSummaryIcon01", "tower_card_rating", kCardAt + Vec2{-kRatingHalf, kRatingBarRow})
        .Text("mcGuiTxtDamage", "STR_PREVIEW_DAMAGE", kCardAt + Vec2{kRatingHalf, kRatingNameRow}, rating)
        .Clip("mcGuiSummaryIcon02", "tower_card_rating", kCardAt + Vec2{kRatingHalf, kRatingBarRow});
    // A trophy's banner: its picture (a frame for each trophy) and its line. It plays in, holds, and goes.
    std::vector<Art> trophies;
    for (const char* emoji : {"🐞", "🏅", "🤖", "🚀", "⭐", "♾️"}) trophies.push_back(Emoji(emoji, 120));
    screens.clips().Flipbook("trophy_pictures", trophies);
    screens.Add("mcGuiPopupNewtrophy", {.stopFrame = 8, .finishFrame = 80})
        .Panel({0, -280}, {560, 160}, engine::Color{0, 0, 0, 0.6f})
        .Clip("mcGuiBase", "trophy_pictures", {-200, -280})
        .Text("mcGuiTxtTitle", "STR_TROPHY_NEW", {60, -245}, {.size = 32, .color = kYellow, .box = {380, 46}})
        .Text("mcGuiTxtDescription", "STR_EMPTY", {60, -300}, {.size = 26, .color = kWhite, .box = {380, 70}});
    screens.Add("mcGuiMessagesSellTower", {.stopFrame = 6, .finishFrame = 12})
        .Panel(kCardAt, kCardSize, engine::Color{0, 0, 0, 0.55f})
        .Text("mcGuiTxtTitle", "STR_EMPTY", kCardAt + Vec2{0, 24}, cardTitle)
        .Text("mcGuiTxtSale", "STR_EMPTY", kCardAt + Vec2{0, kRatingsRow},
              {.size = 28, .color = kYellow, .box = {440, 40}});
    screens.Add("mcGuiTowerButton", kStill)
        .PlainButton("mcGuiBtn", Disc(kRingButton, kWhite), kNested + Vec2{0, 0})
        .Image("mcGuiTowerConfirm", Emoji("✅", 40), kNested + Vec2{36, 36})
        .Image("mcGuiPriceBase", Picture(92, 34).Box({0, 0}, {92, 34}, kInk, 9), kNested + Vec2{0, -63})
        .Text("mcGuiTextPrice", "STR_EMPTY", kNested + Vec2{0, -63}, {.size = 24, .color = kYellow, .box = {92, 34}})
        .Text("mcGuiTextLabel", "STR_EMPTY", kNested + Vec2{0, 64}, {.size = 22, .color = kInk, .box = {100, 52}})
        .Clip("mcGuiModBar", "gui_hud_tower_modbar_n", kNested + Vec2{0, -36});
    const std::pair<const char*, const char*> faces[] = {{"gui_hud_tower_bomb", "💣"},
                                                         {"gui_hud_tower_laser", "🔦"},
                                                         {"gui_hud_tower_bullet", "🔫"},
                                                         {"gui_hud_tower_sell", "💰"},
                                                         {"gui_hud_tower_upgrade", "⬆️"},
                                                         // The add-ons, by kind.
                                                         {"gui_hud_tower_mod1", "✌️"},
                                                         {"gui_hud_tower_mod2", "🏀"},
                                                         {"gui_hud_tower_mod3", "🌋"},
                                                         {"gui_hud_tower_mod4", "⚡"},
                                                         {"gui_hud_tower_mod5", "🛸"},
                                                         {"gui_hud_tower_mod6", "🌊"},
                                                         {"gui_hud_tower_swap", "🔄"},
                                                         {"gui_hud_tower_switch", "↕️"},
                                                         {"gui_hud_tower_up_switch", "⏫"},
                                                         {"gui_hud_tower_down_switch", "⏬"}};
    const std::pair<const char*, engine::Color> looks[] = {
        {"_n", kWhite}, {"_i", engine::Color{0.6f, 0.6f, 0.6f, 1}}, {"_s", kYellow}};
    for (const auto& [base, emoji] : faces) {
        for (const auto& [suffix, color] : looks)
            clips
                .Still(std::string(base) + suffix, Picture(kRingButton, kRingButton)
                                                       .Disc({0, 0}, kRingButton / 2 - 2, color)
                                                       .Emoji(emoji, {0, 0}, kRingEmoji))
                .HitArea({kRingButton, kRingButton});
        clips.Still(std::string(base) + "_lock", LockedRingFace(emoji)).HitArea({kRingButton, kRingButton});
    }
    // An add-on's level bar, in each look: frame 2 for the first level bought, a third of the bar a level.
    const std::pair<const char*, engine::Color> barLooks[] = {
        {"_n", kGreen}, {"_i", engine::Color{0.5f, 0.5f, 0.5f, 1}}, {"_s", kOrange}, {"_lock", kInk}};
    for (const auto& [suffix, color] : barLooks)
        AddGrowingBar(clips, std::string("gui_hud_tower_modbar") + suffix, kModBarFrames, {68, 12}, color);
    // The entry's line and its Skip, at the foot of the screen like the HUD's buttons, on its left half: the right half
    // keeps Next wave free, which the endless level shows at once.
    screens.Add("mcGuiHudCutscene", {.stopFrame = 6, .finishFrame = 12})
        .Panel({-145, -520}, {410, 140}, engine::Color{0, 0, 0, 0.4f})
        .AtTopOrBottom()
        .Text("mcGuiTxtDialogue", "The bugs are coming for the sheep!", {-235, -520},
              {.size = 26, .color = kWhite, .box = {215, 120}})
        .AtTopOrBottom()
        .Button("mcGuiBtnSkip", ButtonFace("Skip", kGreen, {160, 90}), {-30, -520})
        .AtTopOrBottom();
}

void AddEndScreens(ScreenSet& screens) {
    screens.Add("mcGuiContentSheepCounter", kStill)
        .Text("mcGuiTxtSubtitle", "STR_EMPTY", kNested + Vec2{0, 20}, kLabel)
        .Text("mcGuiTxtFraction", "STR_EMPTY", kNested + Vec2{0, -30}, {.size = 26, .color = kInk, .box = {300, 40}});
    constexpr int kStarSize = 110;
    screens.Add("mcGuiStarLit", kStill).Image("mcGuiStarArt", Emoji("⭐", kStarSize), kNested + Vec2{0, 0});
    ScreenSketch& win = Popup(screens, "mcGuiPopupEndlevel", {620, 760}, kPopupTiming);
    win.Text("mcGuiTxtTitle", "Well done!", {0, 300}, kTitle)
        .Image("mcGuiSheepArt", Emoji("🐑", 120), {0, 170})
        .Content("mcGuiTxtSubtitle", {0, 40}, {8, 8}, "mcGuiContentSheepCounter");
    // Each star lights over its own dim place, so a card of fewer stars shows the ones that were missed.
    Picture unlit = Emoji("⭐", kStarSize);
    unlit.Tint(engine::Color{0.55f, 0.5f, 0.42f, 0.8f});
    for (int star = 1; star <= 3; ++star) {
        const Vec2 place{-170.f + 170 * static_cast<float>(star - 1), -100};
        win.Image("mcGuiStarUnlit" + std::to_string(star), unlit, place)
            .Content("mcGuiStar" + std::to_string(star), place, {8, 8}, "mcGuiStarLit");
    }
    win.Button("mcGuiBtnResume", ButtonFace("Map", kGreen, {200, 90}), {-160, -280})
        .Button("mcGuiBtnTryagain", IconFace("🔁", kWhite, 90), {40, -280})
        .Button("mcGuiBtnMainmenu", IconFace("🏠", kWhite, 90), {190, -280});
    // The card of a new enemy: its ratings are bars of five steps, frame 1 the lowest.
    AddRating(screens.clips(), "tut_enemy_rating", 5, {200, 24}, kGreen);
    // A picture for each kind, by its number in the book, on its card and on the new-bug alert that opens it, each as
    // it walks in the level.
    for (std::size_t number = 1; number <= std::size(kEnemyFaces); ++number) {
        const char* face = kEnemyFaces[number - 1];
        screens.clips().Still("gui_hud_tut_enemy_" + TwoDigits(number), Emoji(face, 160));
        AddButtonClips(screens.clips(), "gui_hud_alert_enemy" + std::to_string(number), IconFace(face, kWhite, 90));
    }
    Popup(screens, "mcGuiPopupTutEnemy", {600, 760}, kPopupTiming)
        .Text("mcGuiTxtName", "STR_TUT_TITLE_ENEMY1", {0, 300}, kTitle)
        .Clip("mcGuiEnemyImg", "gui_hud_tut_enemy_01", {0, 170})
        .Text("mcGuiTxtHardnessD", "Toughness", {-120, 50}, {.size = 36, .color = kInk, .box = {240, 60}})
        .Clip("mcGuiTxtHardness", "tut_enemy_rating", {130, 50})
        .Text("mcGuiTxtSpeedD", "Speed", {-120, -20}, {.size = 36, .color = kInk, .box = {240, 60}})
        .Clip("mcGuiTxtSpeed", "tut_enemy_rating", {130, -20})
        .Text("mcGuiTxtDefenseD", "Weak to", {-120, -90}, {.size = 36, .color = kInk, .box = {240, 60}})
        .Text("mcGuiTxtDefense", "STR_EMPTY", {130, -90}, {.size = 36, .color = kInk, .box = {240, 60}})
        .Text("mcGuiTxtDescription", "STR_TUT_ENEMY_DESCRIPTION_01", {0, -190}, kLabel)
        .Button("mcGuiBtnClose", ButtonFace("OK", kGreen, {200, 90}), {0, -300});
    // A card for each tower that a level introduces, by its help id: the bullet tower, the stronger one that level 3's
    // lesson upgrades to, the bomb tower of level 2's lesson, the laser of level 1's, the stronger bomb and laser
    // towers of level 4, and the add-ons of level 10, each on the tower that takes it.
    const std::pair<int, const char*> towers[] = {{0, "🔫"}, {4, "💣"}, {8, "🔦"}};
    for (const auto& [id, tower] : towers) {
        screens.clips().Still("gui_popups_instructions_tower_" + std::to_string(id), Emoji(tower, 160));
        screens.clips().Still("gui_popups_instructions_tower_" + std::to_string(id + 1),
                              Picture(200, 200).Emoji(tower, {0, -10}, 160).Emoji("⬆️", {60, 60}, 80));
    }
    const std::tuple<int, const char*, const char*> addOns[] = {{2, "🔫", "✌️"},  {3, "🔫", "🏀"},  {6, "💣", "🌊"},
                                                                {7, "💣", "🛸"}, {10, "🔦", "🌋"}, {11, "🔦", "⚡"}};
    for (const auto& [id, tower, addOn] : addOns)
        screens.clips().Still("gui_popups_instructions_tower_" + std::to_string(id),
                              Picture(200, 200).Emoji(tower, {-20, -10}, 140).Emoji(addOn, {55, 55}, 90));
    // Its name may take two lines, above the picture.
    Popup(screens, "mcGuiPopupTutTower", {600, 780}, kPopupTiming)
        .Text("mcGuiTxtName", "STR_TITLE_TOWER_0", {0, 290}, {.size = 60, .color = kInk, .box = {520, 150}})
        .Clip("mcGuiTowerImg", "gui_popups_instructions_tower_0", {0, 95})
        .Text("mcGuiTxtDescription", "STR_DESC_TOWER_0", {0, -95}, kLabel)
        .Button("mcGuiBtnOk", ButtonFace("OK", kGreen, {200, 90}), {0, -280});
    Popup(screens, "mcGuiPopupPause", {560, 560}, kPopupTiming)
        .Text("mcGuiTxtTitle", "Pause", {0, 190}, kTitle)
        .Button("mcGuiBtnPlay", ButtonFace("Play on", kGreen, {280, 100}), {0, 60})
        .Button("mcGuiBtnTryagain", IconFace("🔁", kWhite, 90), {-150, -120})
        .Button("mcGuiBtnMainmenu", IconFace("🏠", kWhite, 90), {0, -120})
        .Control("mcGuiBtnSound", SoundButton(screens, "mcGuiPopupPause", 90), {150, -120}, {90, 90});
    for (const auto& [clip, question] :
         {std::pair{"mcGuiPopupConfirm", "Start the level again?"}, std::pair{"mcGuiPopupQuit", "Leave the level?"}})
        Popup(screens, clip, {560, 400}, kPopupTiming)
            .Text("mcGuiTxtTitle", question, {0, 90}, {.size = 44, .color = kInk, .box = {480, 120}})
            .Button("mcGuiBtnYes", ButtonFace("Yes", kRed, {180, 90}), {-110, -90})
            .Button("mcGuiBtnNo", ButtonFace("No", kGreen, {180, 90}), {110, -90});
    for (const char* clip : {"mcGuiPopupTryAgain", "mcGuiPopupTryAgainChallenge"})
        Popup(screens, clip, {620, 560}, kPopupTiming)
            .Text("mcGuiTxtTitle", "The bugs took the sheep", {0, 180}, kTitle)
            .Image("mcGuiBugArt", Emoji("🐛", 140), {0, 20})
            .Button("mcGuiBtnRetry", ButtonFace("Try again", kOrange, {260, 100}), {-110, -170})
            .Button("mcGuiBtnMainmenu", IconFace("🏠", kWhite, 96), {170, -170});
    // The end of an endless run: the wave reached, and the record it beat or the one that stands. The card shows
    // either the title and the record under it, or the new record's larger title alone in their place, so that
    // neither leaves a row of it empty.
    constexpr float kWaveArt = 120;
    Picture waveArt(static_cast<int>(kWaveArt * kPictureDetail), static_cast<int>(kWaveArt * kPictureDetail));
    DrawWave(Figure{waveArt, content::Sketch::For(waveArt.width()), {0, 0}, 512});
    Popup(screens, "mcGuiPopupEndlevelEndless", {620, 520}, kPopupTiming)
        .Text("mcGuiTxtTitle", "STR_SCORECARD_TITLE", {0, 200}, kTitle)
        .Text("mcGuiTxtTitleRecord", "STR_SCORECARD_TITLE_RECORD", {0, 176},
              {.size = 72, .color = kInk, .box = {600, 100}})
        .Image("mcGuiWaveArt", waveArt, {0, 52})
        .Scaled(1 / kPictureDetail)
        .Text("mcGuiTxtWavesNumb", "STR_EMPTY", {0, -72}, kLabel)
        .Text("mcGuiTxtInfo", "STR_EMPTY", {0, 138}, {.size = 30, .color = kInk, .box = {520, 60}})
        .Button("mcGuiBtnResume", ButtonFace("Map", kGreen, {200, 90}), {-160, -190})
        .Button("mcGuiBtnTryagain", IconFace("🔁", kWhite, 90), {40, -190})
        .Button("mcGuiBtnMainmenu", IconFace("🏠", kWhite, 90), {190, -190});
    // A run that passes its record says so over the level, for a moment.
    screens.Add("mcGuiPopupNewrecord", {.stopFrame = 6, .finishFrame = 40})
        .Panel({0, 200}, {520, 130}, engine::Color{0.1f, 0.4f, 0.1f, 0.8f})
        .Text("mcGuiTxtDescription", "STR_EMPTY", {0, 200}, {.size = 36, .color = kWhite, .box = {480, 100}});
    Popup(screens, "mcGuiPopupEndlevelChallenge", {620, 620}, kPopupTiming)
        .Text("mcGuiTxtTitle", "Challenge won!", {0, 220}, kTitle)
        .Clip("mcGuiRuleIcon", "challenge_rules", {0, 80})
        .Text("mcGuiTxtRule", "STR_EMPTY", {0, -40}, kLabel)
        .Button("mcGuiBtnResume", ButtonFace("Map", kGreen, {200, 90}), {-160, -210})
        .Button("mcGuiBtnTryagain", IconFace("🔁", kWhite, 90), {40, -210})
        .Button("mcGuiBtnMainmenu", IconFace("🏠", kWhite, 90), {190, -210});
}

}  // namespace

void AddStrings(ScreenSet& screens) {
    const std::pair<const char*, const char*> texts[] = {
        {"STR_EMPTY", ""},
        {"STR_NUMBER", "#"},
        {"STR_HINT_1", "Swipe to look around!"},
        {"STR_HINT_2", "Tap the field to look closer"},
        {"STR_HINT_3", "Tap the pad to build a tower"},
        {"STR_HINT_3_1", "Tap the laser tower"},
        {"STR_HINT_3_2", "Tap it again to build it!"},
        {"STR_HINT_3_3", "Now tap the bullet tower"},
        {"STR_HINT_4", "Tap the magnifier to see the whole field"},
        {"STR_HINT_4_1", "The bugs are coming for the sheep. Your towers will stop them!"},
        {"STR_HINT_5", "Call the bugs when you are ready"},
        {"STR_HINT_6", "Tap the bush: something is hiding in it!"},
        {"STR_HINT_6_1", "Tap the bush: the robot brings the sheep home"},
        {"STR_HINT_7", "Oh no! The bugs have stopped the towers. The robot can help!"},
        {"STR_HINT_7_1", "Tap the field to aim the bombard"},
        {"STR_HINT_7_2", "Tap the bombard button"},
        {"STR_HINT_7_4", "Well done! The towers work again."},
        {"STR_HINT_8_1", "A tower gets stronger when you upgrade it."},
        {"STR_HINT_8_2", "Tap the tower"},
        {"STR_HINT_8_3", "Tap the upgrade"},
        {"STR_HINT_9_1", "A bomb tower is ready for you: the robot has built it by the path!"},
        {"STR_HINT_10_1", "Watch out: these bugs burst when they are stopped!"},
        {"STR_HINT_11_1", "Tap the platform"},
        {"STR_HINT_11_2", "Tap the arrows to move it"},
        {"STR_HINT_11_3", "Tap the arrows to turn it over"},
        {"STR_HINT_11_4", "Tap the empty spot"},
        {"STR_HINT_11_5", "Tap the arrows to move it back"},
        {"STR_HINT_12_1", "This platform moves between two spots."},
        {"STR_HINT_13_1", "Flying bugs! No tower can reach them."},
        {"STR_HINT_13_2", "The robot can send rockets after them."},
        {"STR_HINT_13_3", "Tap the rocket button"},
        {"STR_HINT_13_4", "Well done! Rockets bring the fliers down."},
        {"STR_HINT_14_1", "This platform turns over, and each of its faces can be built on."},
        {"STR_HUD_WAVES_NUMB", "New record: wave %"},
        {"STR_HELP_TITLE", "The robot's book"},
        {"STR_STORY_NAME_SHEPHERD", "The shepherd"},
        {"STR_STORY_NAME_ROBOT", "Gorvik"},
        {"STR_STORY_OPENING_1", "My sheep graze on the meadow, far from any trouble."},
        {"STR_STORY_OPENING_2", "Bugs are coming for them! I will build towers to keep them away."},
        {"STR_STORY_OPENING_3", "Help the robot keep the sheep safe!"},
        {"STR_STORY_ENDING_1", "The last bug has gone home. The meadow is quiet again."},
        {"STR_STORY_ENDING_2", "Thank you! My sheep are safe, every one."},
        {"STR_OUTRO_1", "The big bug is beaten!"},
        {"STR_OUTRO_2", "It runs back over the mountain, and all its bugs go with it."},
        {"STR_OUTRO_3", "Every tower you built helped to keep the flock safe."},
        {"STR_OUTRO_4", "Let's bring the sheep home to the shepherd!"},
        {"STR_HELP_TAB_ENEMIES", "Bugs"},
        {"STR_HELP_TAB_TOWERS", "Towers"},
        {"STR_HELP_SUMMARY_HEALTH", "Toughness"},
        {"STR_HELP_SUMMARY_SIZE", "Size"},
        {"STR_HELP_SUMMARY_SPEED", "Speed"},
        {"STR_HELP_SUMMARY_RESIST", "Resists"},
        {"STR_HELP_SUMMARY_WEAK", "Weak to"},
        {"STR_HELP_SUMMARY_RANGE", "Reach"},
        {"STR_HELP_SUMMARY_RATE", "Fire rate"},
        {"STR_HELP_SUMMARY_DAMAGE", "Damage"},
        {"STR_HELP_ENEMY_SUMMARY04_1", "Bullets"},
        {"STR_HELP_ENEMY_SUMMARY04_2", "Bombs"},
        {"STR_HELP_ENEMY_SUMMARY04_3", "Lasers"},
        {"STR_HELP_ENEMY_SUMMARY04_4", "Nothing"},
        {"STR_SCORECARD_TITLE", "Well played!"},
        {"STR_SCORECARD_TITLE_RECORD", "A new record!"},
        {"STR_SCORECARD_RESULT", "You reached wave %"},
        {"STR_SCORECARD_MESSAGE", "Your record: wave #"},
        {"STR_METAMAP_ENDLES_RQ", "# / 50 stars"},
        {"STR_METAMAP_RECORD", "Record"},
        {"STR_METAMAP_RECORD_NUMB", "Wave #"},
        {"STR_ENDLESS_UNLOCKED", "Endless!"},
        {"STR_ENDLESS_UNLOCKED_INFO", "Earn % stars to open the endless field."},
        {"STR_HUD_WAVE_NUMBER", "# / %"},
        {"STR_HUD_ENERGY_PLUS", "+#"},
        // The count over the level's sheep, which the line under it gives once. A sheep found in a bush joins the
        // flock, so the count can pass the sheep that the level began with.
        {"STR_ENDLEVEL_SUBTITLE", "# sheep kept"},
        {"STR_SCORECARD_FRACTION", "% at the start"},
        {"STR_METAMAP_COUNTER", "#"},
        {"STR_METAMAP_RESET", "Forget every level won, and start again?"},
        {"STR_HUD_TOWER_LABEL_01", "Sell"},
        {"STR_HUD_TOWER_LABEL_02", "Upgrade"},
        {"STR_HUD_TOWER_LABEL_03", "Bullets"},
        {"STR_HUD_TOWER_LABEL_04", "Bombs"},
        {"STR_HUD_TOWER_LABEL_05", "Laser"},
        {"STR_HUD_TOWER_LABEL_06", "Bounce"},
        {"STR_HUD_TOWER_LABEL_07", "Two barrels"},
        {"STR_HUD_TOWER_LABEL_08", "Shock wave"},
        {"STR_HUD_TOWER_LABEL_09", "Drone"},
        {"STR_HUD_TOWER_LABEL_10", "Lava"},
        {"STR_HUD_TOWER_LABEL_11", "Stun"},
        {"STR_TUT_TITLE_ENEMY1", "A bug!"},
        {"STR_PREVIEW_RATE", "Fire rate"},
        {"STR_PREVIEW_DAMAGE", "Damage"},
        {"STR_SELLTOWER_INFO_01", "Gives back # energy"},
        {"STR_TROPHY_NEW", "A new trophy!"},
        {"STR_CHALLENGES_TITLE_1", "Play the level"},
        {"STR_CHALLENGES_UNLOCKED", "Challenges!"},
        {"STR_CHALLENGES_UNLOCKED_INFO", "Tap a won level to try them."},
        {"STR_CHALLENGES_TITLE_2", "Sheep challenge"},
        {"STR_CHALLENGES_TITLE_3", "Tower challenge"},
        {"STR_CHALLENGES_SUBTITLE", "The rule"},
        {"STR_CHALLENGES_RULE_1", "Bullet towers only, # sheep"},
        {"STR_CHALLENGES_RULE_2", "Bomb towers only, # sheep"},
        {"STR_CHALLENGES_RULE_3", "Laser towers only, # sheep"},
        {"STR_CHALLENGES_RULE_4", "Keep the sheep: only #"},
        {"STR_CHALLENGES_INTRO_1", "Keep the bugs from the sheep!"},
        {"STR_CHALLENGES_INTRO_2", "Can you win with bullets alone?"},
        {"STR_CHALLENGES_INTRO_3", "Can you win with bombs alone?"},
        {"STR_CHALLENGES_INTRO_4", "Can you win with lasers alone?"},
        {"STR_CHALLENGES_INTRO_5", "Fewer sheep to start with!"},
        {"STR_TROPHIES_TITLE", "Trophies"},
        {"STR_TROPHIES_NOT_YET", "Not yet"},
        {"STR_TROPHIES_DESC_1", "100 bugs stopped"},
        {"STR_TROPHIES_DESC_2", "500 bugs stopped"},
        {"STR_TROPHIES_DESC_3", "50 robot powers used"},
        {"STR_TROPHIES_DESC_4", "120 robot powers used"},
        {"STR_TROPHIES_DESC_5", "The last level, all stars"},
        {"STR_TROPHIES_DESC_6", "A new endless record"},
        {"STR_DESC_TOWER_0", "A tower for the pads by the path. It shoots the bugs that come near."},
        {"STR_DESC_TOWER_1", "Tap a bullet tower, then its upgrade: it shoots harder."},
        {"STR_DESC_TOWER_4", "A tower for the pads by the path. Its bombs hit many bugs at once."},
        {"STR_DESC_TOWER_5", "Tap a bomb tower, then its upgrade: its bombs hit harder."},
        {"STR_DESC_TOWER_8", "A tower for the pads by the path. Its beam zaps the bugs that come near."},
        {"STR_DESC_TOWER_9", "Tap a laser tower, then its upgrade: its beam zaps harder."},
        {"STR_DESC_TOWER_2", "Tap a strong bullet tower, then this: two barrels fire in turn."},
        {"STR_DESC_TOWER_3", "Tap a strong bullet tower, then this: its shots bounce from bug to bug."},
        {"STR_DESC_TOWER_6", "Tap a strong bomb tower, then this: a shock wave stops the bugs round it."},
        {"STR_DESC_TOWER_7", "Tap a strong bomb tower, then this: a drone flies over the bugs and bombs them."},
        {"STR_DESC_TOWER_10", "Tap a strong laser tower, then this: lava burns under the bug it zaps."},
        {"STR_DESC_TOWER_11", "Tap a strong laser tower, then this: its beam makes the bugs stand still."},
        {"STR_TUT_ENEMY_DESCRIPTION_01", "Bugs walk to the sheep. Build towers by the path!"},
        {"STR_TUT_TITLE_ENEMY2", "A bee!"},
        {"STR_TUT_ENEMY_DESCRIPTION_02", "Bees fly over the towers. Send the robot's rockets after them!"},
        {"STR_TUT_TITLE_ENEMY3", "A weaver!"},
        {"STR_TUT_ENEMY_DESCRIPTION_03", "It stops at the web and weaves a shortcut open."},
        {"STR_TUT_TITLE_ENEMY6", "A runner!"},
        {"STR_TUT_ENEMY_DESCRIPTION_06", "Runners take the shortcut once it is open. Guard it too!"},
        {"STR_TUT_TITLE_ENEMY7", "A cricket!"},
        {"STR_TUT_TITLE_ENEMY8", "A digger!"},
        {"STR_TUT_TITLE_ENEMY9", "A snail!"},
        {"STR_TUT_TITLE_ENEMY10", "A scorpion!"},
        // What a new bug's card says it is weak to, in the help book's words: the digger's lasers too. Bombs have no
        // text, so a card whose bug they stop best leaves the value empty.
        {"STR_TUT_ENEMY_RESIST_VALUE_1", "Bullets"},
        {"STR_TUT_ENEMY_RESIST_VALUE_3", "Lasers"},
    };
    screens.Strings(texts);
    // The help book's pages: a name and a line for each kind of enemy and tower.
    const char* enemies[] = {"The bug",    "The bee",     "The weaver", "The beetle", "The burster",
                             "The runner", "The cricket", "The digger", "The snail",  "The scorpion",
                             "The gnat",   "The snake",   "The minion", "The boss"};
    // The endless level's walkers, by their numbers in the book, say what stops them, in the book and on the card that
    // introduces them.
    const std::pair<int, const char*> heavy[] = {{7, "It hops quickly to the sheep. Stop it before it gets there!"},
                                                 {8, "Its hard back turns bullets. Lasers stop it best."},
                                                 {9, "It creeps slowly, its shell turning bombs and lasers."},
                                                 {10, "It is tough, and its armour turns lasers. Try bullets!"}};
    for (int n = 1; n <= 14; ++n) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        const auto known = std::ranges::find(heavy, n, &std::pair<int, const char*>::first);
        screens.String("STR_HELP_ENEMY_TITLE" + number, enemies[n - 1]);
        if (known != std::end(heavy)) screens.String("STR_TUT_ENEMY_DESCRIPTION_" + number, known->second);
        screens.String("STR_HELP_ENEMY_DESCRIPTION" + number,
                       known != std::end(heavy) ? known->second : "It walks to the sheep. Build towers on its way!");
    }
    const char* towers[] = {"Bullets",        "Bullets, stronger", "Two barrels",  "Bounce",
                            "Bombs",          "Bombs, stronger",   "Shock wave",   "Drone",
                            "Laser",          "Laser, stronger",   "Lava",         "Stun",
                            "Bouncing burst", "Drone bombs",       "Freezing lava"};
    for (int n = 1; n <= 15; ++n) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        screens.String("STR_HELP_TOWER_TITLE" + number, towers[n - 1]);
        screens.String("STR_HELP_TOWER_DESCRIPTION" + number, "The robot builds it on a pad by the path.");
    }
    // The names on the towers' cards, by help id.
    const char* cards[] = {"The bullet tower",
                           "The strong bullet tower",
                           "Two barrels",
                           "Bounce",
                           "The bomb tower",
                           "The strong bomb tower",
                           "Shock wave",
                           "Drone",
                           "The laser tower",
                           "The strong laser tower",
                           "Lava",
                           "Stun",
                           "Bouncing burst",
                           "Drone bombs",
                           "Freezing lava"};
    for (int id = 0; id < 15; ++id) screens.String("STR_TITLE_TOWER_" + std::to_string(id), cards[id]);
    const char* areas[] = {"The meadow", "The hills", "The mountain", "Endless field"};
    for (int area = 1; area <= 4; ++area) screens.String("STR_METAMAP_TITLE_" + std::to_string(area), areas[area - 1]);
}

void AddSounds(SampleGame& sample) {
    using namespace Kz9Tower::Constants;
    const char* effects[] = {SND_CLICK,
                             VO_SHEEP_BAH,
                             SND_PLAY_BUTTON,
                             SND_UI_PAUSE,
                             SND_NEW_ENEMY_POP_UP,
                             SND_UI_DANGER_ALERT,
                             SND_UI_SHEEP_COUNT,
                             SND_UI_2STARS,
                             SND_UI_3STARS,
                             SND_MAP_TRANSITION,
                             SND_LEVEL_LOSE,
                             SND_LEVEL_WIN,
                             SND_AREA_AVAILABLE_CLICK,
                             SND_MONEY_FOUND,
                             SND_CONSTRUCTING,
                             SND_INIT_LASER,
                             SND_LASER_FREEZE,
                             SND_LASER_UNFREEZE,
                             SND_WEAPON_DISABLE,
                             SND_ENTER_COOLDOWN,
                             SND_EXIT_COOLDOWN,
                             SND_BUSH_MOVING,
                             SND_PORTAL,
                             SND_STEAL_SHEEP,
                             SND_GORVIK_SCAN,
                             SND_GORVIK_JETPACK,
                             SND_WEAPON_HIGHLIGHT,
                             SND_BOSS_TELEPORT,
                             SND_EN_INSECTS_WINGS_FLY_LOOP,
                             SND_DESTROY_TOWER,
                             SND_EN_APPEAR,
                             SND_EN_DISABLE_EXP,
                             SND_EN_BED_FRENZY,
                             SND_UI_ACHIEVEMENT,
                             SND_UI_CHALLENGE_UNLOCK,
                             SND_PROTOCOL_VIGNETTE,
                             SND_CANNON_MOD1,
                             SND_BULLET_BOUNCE,
                             SND_LAVA_LOOP,
                             SND_DRONE_DROP,
                             SND_DRONE_LAUNCH,
                             SND_EN_DEFILER_WEB,
                             SND_EN_DEFILER_WEB_LOOP,
                             SND_FIREWALL_IN,
                             SND_FIREWALL_OUT,
                             SND_FIREWALL_HIT,
                             "SND_SHOT",
                             "SND_HIT"};
    float pitch = 440;
    for (const char* id : effects) {
        sample.AddSound(id, Tone(pitch, 0.1f));
        pitch += 15;
    }
    int handle = 0;
    for (const char* music : {MUS_TITLE, MUS_WIN, MUS_LOSE, MUS_GAMEPLAY[0], MUS_GAMEPLAY[1], MUS_GAMEPLAY[2],
                              MUS_GAMEPLAY[3], MUS_FINAL_CUTSCENE})
        sample.AddMusic(music, Music(4, handle++), 1);
}

void AddScreens(SampleGame& sample) {
    // The first loader brings the loader, the main menu and the trophies that it opens. The map's screens, its books
    // and the story come with the group that the router loads before the map and the story, and the level's with the
    // one that it loads before a level, so that their pictures are decoded only when they are wanted.
    ScreenSet& screens = sample.screens;
    AddLoaderAndMenu(sample);
    AddTrophyCabinet(screens);
    screens.UseClipFile(kMapFiles);
    AddMap(screens);
    screens.UseClipFile(kLevelFiles);
    AddHud(screens);
    AddEndScreens(screens);
}

}  // namespace samples::towerdefence
