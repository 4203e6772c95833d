#include <fmt/format.h>

#include <cmath>

#include "games/flyingrunner/levels/Level.h"
#include "games/flyingrunner/sample/Pieces.h"
#include "tools/content/Cloud.h"
#include "tools/content/House.h"
#include "tools/content/Particles.h"
#include "tools/content/Sketch.h"
#include "tools/content/Tree.h"
#include "tools/content/Widgets.h"

namespace Jetvane::sample {

namespace {

using engine::Ease;

constexpr float kMapHeight = 1435;
constexpr float kBadgeSize = 110;
/// How much a badge swells as it beats to show the level to play next.
constexpr float kBeatScale = 1.15f;
constexpr float kNumberSize = 30;

/// They lie on one another: the screen shows the one that changes the state.
std::vector<Node> SoundButtons(Bundle& bundle, const char* screen) {
    bundle.Add("loud", Tile("🔊", kCream)).Add("muted", Tile("🔇", kGrey));
    return {ui::PictureButton("SoundOn", "muted", Call(screen, "soundOn"), 90),
            ui::PictureButton("SoundOff", "loud", Call(screen, "soundOff"), 90)};
}

/// Held upright, a title part stands at a share of the screen's height, `x` from its middle, grown by `scale`: the
/// name near the top, the rocket in the middle and Start below it, a cloud above and below them all, so that the
/// title fills a tall screen rather than a band across its middle.
struct UprightTitlePart {
    float row, x, scale;

    Json Place() const { return {{"anchor", Vec2{0.5f, row}}, {"position", Vec2{x, 0}}, {"scale", scale}}; }
};
constexpr UprightTitlePart kUprightName{0.78f, 0, 1.3f}, kUprightRocket{0.52f, 0, 1.8f}, kUprightStart{0.24f, 0, 1.5f};
constexpr UprightTitlePart kUprightHighCloud{0.92f, -300, 1}, kUprightLowCloud{0.1f, 300, 1};

/// A won star, drawn at the size the level's end shows it rather than as the emoji font's smaller glyph enlarged: a
/// golden star in an orange rim, lit from its upper left. `pixels` across, laid out 512 across, its middle at (0, 0).
Picture StarPicture(int pixels) {
    const content::Sketch at = content::Sketch::For(pixels);
    constexpr engine::Color kRim = engine::Color::Hex(0xF08A1C), kGold = engine::Color::Hex(0xFFCC33);
    const Vec2 middle = at(0, -22);
    return Picture(pixels, pixels)
        .Star(middle, at(250), kRim)
        .Star(middle, at(214), kGold)
        .Line({at(-46, 100), at(-22, 156)}, kWhite.WithAlpha(0.7f), at(22));
}

void AddSplash(stagekit::Stage& stage) {
    // The largest tablet held upright draws the rocket near a thousand pixels across, and a cloud near five hundred.
    constexpr int kRocketPixels = 1024, kCloudPixels = 512;
    stage.bundle.Add("rocket", RocketPicture(kRocketPixels)).Add("cloud", content::CloudPicture(kCloudPixels));
    const auto upright = [](Node part, const UprightTitlePart& place) {
        return part.With("UprightLayout", place.Place());
    };
    stage.AddScreen("ScreenSplash", "Jetvane.ScreenSplash")
        .Holding(
            {ui::Background(kBlue, kSky), upright(ui::Icon("Cloud", "cloud", 220).At(-420, 60), kUprightHighCloud),
             upright(ui::Icon("Cloud", "cloud", 170).At(440, -110), kUprightLowCloud),
             upright(ui::Icon("Rocket", "rocket", 240).At(0, 20), kUprightRocket),
             upright(ui::Title("Name", "Jetvane", 110).At(0, 230), kUprightName),
             upright(ui::Button("Start", "Start", Call("ScreenSplash", "startClick")).At(0, -200), kUprightStart)});
}

void AddPause(stagekit::Stage& stage) {
    stage
        .AddScreen("ScreenPause", "Jetvane.ScreenPause", {{"soundOnButton", "SoundOn"}, {"soundOffButton", "SoundOff"}})
        .Add(ui::Dialog("Dialog", "Paused",
                        {ui::Button("Resume", "Fly on", Call("ScreenPause", "resumeClick")),
                         ui::Button("Quit", "Map", Call("ScreenPause", "quitClick"), kOrange),
                         Node("Sound").Size(90, 90).Holding(SoundButtons(stage.bundle, "ScreenPause"))}));
}

/// The stars and the title stand on a card that hides the world's last picture behind them: the flyer climbs away
/// through the middle of the screen as the level ends.
constexpr Vec2 kResultsCard{680, 640};
constexpr float kResultsCardY = 10;
/// The confetti bursts stay within the narrowest canvas, an upright phone's, and under the top of a sideways one.
constexpr float kConfettiReach = 160;
constexpr Vec2 kConfettiPlace{200, 100};
/// The stars' places, from the first to the third: the first above the middle of the other two.
constexpr Vec2 kStarPlaces[] = {{0, 82}, {-90, -62}, {90, -62}};
constexpr float kStarSize = 170;

void AddResults(stagekit::Stage& stage) {
    Bundle& bundle = stage.bundle;
    Node& screen = stage.AddScreen("ScreenLevelComplete", "Jetvane.ScreenLevelComplete");
    screen.Add(ui::Shade("Shade"));
    screen.Add(ui::Panel("Card", kResultsCard.x, kResultsCard.y, kBlue)).At(0, kResultsCardY);
    const Json oneLastingStar = {{"sprite", "star"}, {"bursts", Json::Array({Json{{"count", 1}}})},
                                 {"speed", 0},       {"size", kStarSize},
                                 {"lifetime", 3600}, {"playOnEnable", false}};
    // The first star stands alone in the middle; two stars are the second and the third, side by side under it;
    // three make a small pyramid, lit from the left. No empty place is shown for a star not won.
    int number = 0;
    for (const Vec2 place : kStarPlaces) {
        ++number;
        screen.Add(InCanvas(Node(fmt::format("star_appear_{}", number)).With("ParticleSystem", oneLastingStar)))
            .At(place)
            .Add(ParticleBurst(bundle, "Sparks", kYellow, 160, kWaitsToBePlayed));
    }
    const Json looping = {{"loop", true}};
    screen.Holding(
        {InCanvas(Confetti(bundle, "confetti_left", kConfettiReach, looping)).At(-kConfettiPlace.x, kConfettiPlace.y),
         InCanvas(Confetti(bundle, "confetti_right", kConfettiReach, looping)).At(kConfettiPlace),
         InCanvas(ParticleBurst(bundle, "Text_burst", kWhite, 260, kWaitsToBePlayed)).At(0, 240),
         ui::Title("TitleText", "Well flown!", 90).At(0, 240),
         ui::Button("Continue", "Continue", Call("ScreenLevelComplete", "continueClick")).At(0, -230)});
}

Node LevelIcon(Bundle& bundle) {
    const Clip rest = Clip::Still(), beat = Clip::Pulse(0.9f, kBeatScale, "Bones"), grow = Clip::Grow(0.6f, "Bones");
    const Clip cheer = Clip::Wiggle(0.8f, 20, "Bones");
    Skeleton icon("icon");
    Json faces = Json::Object();
    const auto animate = [&](std::string name, Clip clip, const std::string& face) {
        icon.Animation(std::move(name), clip.On("Bones/face").Set("attachment", face));
    };
    // A badge's picture is as large as the largest screen shows it at the top of its beat, and its figure is drawn
    // at that size too: the emoji font's glyphs, enlarged onto it, showed soft.
    constexpr int kFacePixels = 320;
    constexpr float kUnit = kFacePixels / 128.0f;
    constexpr int kFigurePixels = static_cast<int>(88 * kUnit);
    const auto addFace = [&](const std::string& face, BadgeFace figure, Color color) {
        bundle.Add(face,
                   Disc(kFacePixels, kWhite).Disc({}, 56 * kUnit, color).Draw(BadgeFigure(figure, kFigurePixels)));
        faces.Set(face, face);
    };

    addFace("won", BadgeFace::Won, kGreen);
    addFace("next", BadgeFace::Next, kYellow);
    animate("level_idle", rest, "won");
    animate("level_win", cheer, "won");
    animate("level_unlocked_selected", beat, "won");
    animate("level_in", grow, "next");
    animate("level_locked_selected", beat, "next");
    const std::pair<std::string, BadgeFace> bosses[] = {{"varrow", BadgeFace::Magician},
                                                        {"sennavantor", BadgeFace::Plane},
                                                        {"bexa", BadgeFace::Skitterbit},
                                                        {"triplethreat", BadgeFace::Combo}};
    for (const auto& [boss, figure] : bosses) {
        addFace(boss, figure, kPink);
        animate("boss_icon_idle_" + boss + "2", rest, boss);
        animate("boss_icon_win_" + boss, cheer, boss);
        animate("boss_icon_in_" + boss, grow, boss);
        animate("boss_icon_idle_" + boss + "_selected", beat, boss);
        animate("boss_icon_win_idle_" + boss + "_selected", beat, boss);
    }
    return Element(bundle,
                   icon.Bone(Skeleton::ImageSlot("face", "next", {kBadgeSize, kBadgeSize})).Skin("default", faces));
}

/// A won level's stars sit on the lower rim of its badge, small enough that, where the road turns and stacks two
/// levels, they stay clear of the number of the level below.
constexpr float kRankStarSize = 32;
constexpr float kRankStarSpacing = 30;
constexpr float kRankStarsY = -48;

Node StarRank(Bundle& bundle) {
    Skeleton stars("star_rank");
    for (int star = 1; star <= 3; ++star) {
        stars.Bone(ui::Icon(fmt::format("star{}", star), "star", kRankStarSize)
                       .At(kRankStarSpacing * float(star - 2), kRankStarsY));
        Clip clip = Clip().On("Bones").Scale({{0, 0}, {0.4f, 1, Ease::OutBack}});
        for (int unearned = star + 1; unearned <= 3; ++unearned) {
            clip.On(fmt::format("Bones/star{}", unearned)).Set("color", kInk.WithAlpha(0.35f));
        }
        stars.Animation(fmt::format("star_win_{}", star), clip);
    }
    return Element(bundle, stars);
}

/// A level's number stands above its badge, clear of it even at the top of its beat. Its stars hang below.
Node LevelNumber(int level) {
    return ui::Title("Number", std::to_string(level + 1), kNumberSize)
        .Pivot(0.5f, 0)
        .At(0, kBadgeSize * kBeatScale / 2);
}

/// The trees and houses stand beside the road, in turn left and right of it, from below the first level, down to the
/// buttons at the foot of a screen held upright, to above the last. Held upright, the canvas is only as wide as the
/// screen, so they stand nearer the road and a little smaller, whole between the screen's sides, and on the side the
/// road leaves open, clear of its dots where it turns towards that side.
constexpr float kLandmarkSize = 130, kLandmarkSpacing = 170, kLandmarkX = 500;
constexpr int kLowestLandmark = -5, kHighestLandmark = 15;
constexpr float kUprightLandmarkX = 370, kUprightLandmarkScale = 0.9f;
/// Where the road stands nearer a side than this, the upright landmark at its height stands on the other side.
constexpr float kRoadOffTheMiddle = 100;

/// The road winds from side to side as it climbs. `level` may lie between two.
Vec2 PlaceOnMap(float level) {
    return {engine::Math::PingPong(level * 170 + 340, 680) - 340, kMapHeight * level / (kLevelCount - 1)};
}

/// The side of the road that the `i`th landmark stands on, -1 for the left, sideways and held upright.
struct LandmarkSides {
    float sideways, upright;
};

LandmarkSides SidesOfLandmark(int i, float y) {
    const float sideways = i % 2 ? -1.0f : 1.0f;
    if (y < 0 || y > kMapHeight) return {sideways, sideways};
    const float road = PlaceOnMap(y / kMapHeight * float(kLevelCount - 1)).x;
    if (std::abs(road) < kRoadOffTheMiddle) return {sideways, sideways};
    return {sideways, road > 0 ? -1.0f : 1.0f};
}

}  // namespace

void AddMenus(stagekit::Stage& stage) {
    constexpr int kStarPixels = 512;  // A large tablet draws a won star over three hundred pixels tall.
    stage.bundle.Add("star", StarPicture(kStarPixels)).Add("spinner", Emoji("🌀"));
    AddSplash(stage);
    AddPause(stage);
    AddResults(stage);
    stage.AddScreen("ScreenLoading", "Jetvane.ScreenLoading")
        .Holding({ui::Shade("Cover", kSky), ui::Icon("LoadingIcon", "spinner", 160),
                  ui::Label("Caption", "Fuelling up...").At(0, -140)});
    stage.AddScreen("ScreenUpgrade", "Jetvane.ScreenUpgrade")
        .Add(ui::Dialog(
            "Dialog", "Hangar",
            {ui::Icon("Rocket", "rocket", 180), ui::Button("Close", "Close", Call("ScreenUpgrade", "closeClick"))}));
    stage
        .AddScreen("ScreenVideo", "Jetvane.ScreenVideo",
                   {{"videoImage", "Film"},
                    {"videoPlayer", "Film"},
                    {"assetBundleName", kVideoBundle},
                    {"videoName", kVideoName}})
        .Holding({ui::Shade("Cover", kInk), ui::RawImage("Film", 1280, 720)
                                                .Set("RawImage", {{"color", kClear}})
                                                .With("VideoPlayer", {{"playOnAwake", false}})
                                                .With("FitInsideFitter")});
}

void AddMap(stagekit::Stage& stage) {
    Bundle& bundle = stage.bundle;
    Node map = Node("tablet_container").Size(0, 0);
    for (float level = 0; level < kLevelCount - 1; level += 0.25f) {
        map.Add(ui::Untouchable(ui::Box("Dot", 16, 16, kCream, 8).At(PlaceOnMap(level))));
    }
    constexpr int kLandmarkPixels = 512;  // The largest tablet draws them near three hundred pixels across.
    bundle.Add("tree", content::TreePicture(kLandmarkPixels)).Add("house", HousePicture(kLandmarkPixels));
    for (int i = kLowestLandmark; i <= kHighestLandmark; ++i) {
        const float y = kLandmarkSpacing * float(i);
        const LandmarkSides side = SidesOfLandmark(i, y);
        map.Add(ui::Icon("Landmark", i % 3 ? "tree" : "house", kLandmarkSize)
                    .At(side.sideways * kLandmarkX, y)
                    .With("UprightLayout",
                          {{"position", Vec2{side.upright * kUprightLandmarkX, y}}, {"scale", kUprightLandmarkScale}}));
    }

    const Node icon = LevelIcon(bundle), stars = StarRank(bundle);
    std::vector<Json> icons;
    for (int level = 0; level < kLevelCount; ++level) {
        const std::string name = fmt::format("Level{}", level);
        map.Add(ui::Box(name, kBadgeSize, kBadgeSize, kClear).At(PlaceOnMap(float(level))))
            .On("Button", "onClick", Call("ScreenLevelSelect", "levelClick", level))
            .Holding({icon, stars, LevelNumber(level)});
        icons.emplace_back(name + "/icon");
    }

    Node& screen =
        stage.AddScreen("ScreenLevelSelect", "Jetvane.ScreenLevelSelect",
                        {{"soundOnButton", "SoundOn"}, {"soundOffButton", "SoundOff"}, {"levelButtons", icons}});
    screen.Add(ui::Background(kTeal, kGreen));
    screen.Add("tablet").At(0, -720).Add(map);
    screen.Add(ui::Panel("bottom_tray", 800, 120).Anchor(0.5f, 0).Pivot(0.5f, 0).At(0, -140))
        .With("QZV.Tween.GameObjectTween")
        .Holding({ui::Button("Play", "Play", Call("ScreenLevelSelect", "playClick")).At(-230, 0),
                  ui::Button("Hangar", "Hangar", Call("ScreenLevelSelect", "upgradeClick"), kBlue).At(90, 0),
                  Node("Sound").At(320, 60).Holding(SoundButtons(bundle, "ScreenLevelSelect"))});
}

}  // namespace Jetvane::sample
