#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "games/herorunner/Register.h"
#include "games/herorunner/boss/FinalBlow.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/tests/Levels.h"
#include "platform/render/Bitmap.h"
#include "platform/ui/Slider.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/ScreenSizes.h"

namespace Kestro {
namespace {

using namespace Levels;
using Lane = Player::KestroMovement::Lane;

struct HeroRunnerOnEveryScreen : testing::TestWithParam<engine::Vec2> {
    HeroRunnerOnEveryScreen() { rig.host.landscape = GetParam().x > GetParam().y; }

    rig::Rig rig{Register, rig::ScreenOf(GetParam())};

    void Shot(const std::string& screen) {
        rig.Screenshot(fmt::format("herorunner-{}-{}x{}", screen, GetParam().x, GetParam().y));
    }
};

constexpr const char* kHeroBody = "Kestro(Clone)/Pose/KestroLook/Body";

/// The pixels within `area` in the boss's purple, lit or in shade (the hero of these screens is not purple).
int BossPixels(const engine::Bitmap& shot, const engine::Rect& area) {
    int purple = 0;
    for (int y = std::max(0, int(area.y)); y < std::min(shot.height(), int(area.yMax())); ++y) {
        for (int x = std::max(0, int(area.x)); x < std::min(shot.width(), int(area.xMax())); ++x) {
            const engine::Color32 pixel = shot.GetPixel(x, y);
            if (pixel.b > pixel.r && pixel.r > pixel.g + 15 && pixel.b > pixel.g + 50) ++purple;
        }
    }
    return purple;
}

/// Whether the object at `path` is drawn whole within the picture.
bool ExpectInThePicture(rig::Rig& rig, const char* path, const std::string& when) {
    const engine::Rect area = rig::Sight::AreaOf(rig.Find(path)).value_or(engine::Rect{});
    const engine::Vec2 screen = engine::Screen::Size();
    const bool whole =
        area.width > 0 && area.x >= 0 && area.xMax() <= screen.x && area.y >= 0 && area.yMax() <= screen.y;
    EXPECT_TRUE(whole) << path << " leaves the picture " << when << ": x " << area.x << " to " << area.xMax();
    return whole;
}

void ExpectTheHeroInThePicture(rig::Rig& rig, const char* when) { ExpectInThePicture(rig, kHeroBody, when); }

/// Whether each button is drawn at least as wide as the share of the screen's short side that a finger needs: the
/// windows are laid out along the short side, so a phone held upright shows them as large as one held sideways.
void ExpectFingerSized(rig::Rig& rig, const std::vector<std::string>& names) {
    constexpr float kShareOfShortSide = 0.25f;
    const engine::Vec2 screen = engine::Screen::Size();
    const float least = kShareOfShortSide * std::min(screen.x, screen.y);
    for (const std::string& name : names) {
        const engine::Rect area = rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{});
        EXPECT_GE(area.width, least) << name << " is too small for a finger";
    }
}

/// Whether the two stand apart by at least a share of the screen's short side, across or up and down, so that neither
/// looks stuck to the other.
void ExpectWellApart(rig::Rig& rig, const char* one, const char* other) {
    constexpr float kShareOfShortSide = 0.04f;
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Rect a = rig::InkedArea(rig.Find(one)), b = rig::InkedArea(rig.Find(other));
    const float across = std::max(b.x - a.xMax(), a.x - b.xMax()), upAndDown = std::max(b.y - a.yMax(), a.y - b.yMax());
    EXPECT_GE(std::max(across, upAndDown), kShareOfShortSide * std::min(screen.x, screen.y))
        << one << " stands against " << other;
}

/// Whether each control stands in from the screen's left and right edges by at least a share of its width: held
/// upright, a row of three nodes reached to within 30 pixels of a phone's sides, and the chosen hero's ring to 12.
void ExpectInFromTheSides(rig::Rig& rig, const std::vector<std::string>& names, float shareOfWidth = 0.08f) {
    const float width = engine::Screen::Width(), margin = shareOfWidth * width;
    for (const std::string& name : names) {
        const engine::Rect area = rig::InkedArea(rig.Find(name));
        EXPECT_TRUE(area.x >= margin && area.xMax() <= width - margin)
            << name << " stands " << std::min(area.x, width - area.xMax()) << " px from a side of " << width;
    }
}

/// Whether the sky that shows between the stars of the strip at `stars` is the night's dark blue: drawn over the dusk's
/// orange they read as a mistake, stars in daylight. A pixel is orange where its red stands far above its blue, which
/// neither the night, nor the stars' pale yellow, nor any blend of the two does.
void ExpectTheStarsOnTheNightSky(rig::Rig& rig, const char* stars, const char* screen) {
    constexpr int kOrange = 100;  // red over blue, of 255: the dusk's is 164, the stars' 65, the night's below 0
    const engine::Rect area = rig::Sight::AreaOf(rig.Find(stars)).value_or(engine::Rect{});
    const engine::Bitmap shot = rig.Pixels();
    int orange = 0, seen = 0;
    for (int y = std::max(0, int(area.y)); y < std::min(shot.height(), int(area.yMax())); ++y) {
        for (int x = std::max(0, int(area.x)); x < std::min(shot.width(), int(area.xMax())); ++x, ++seen) {
            const engine::Color32 pixel = shot.GetPixel(x, y);
            if (pixel.r - pixel.b > kOrange) ++orange;
        }
    }
    EXPECT_GT(seen, 0) << "the stars of " << screen << " are not drawn";
    EXPECT_EQ(orange, 0) << "the stars of " << screen << " stand on the dusk's orange: " << orange << " of the " << seen
                         << " pixels round them";
}

// The title, the map, the hero choice and the boss level's HUD, with its pause, its final-blow panel under the boss
// and the boss's defeat, lie whole and apart on every phone and tablet, and the buttons keep their size whichever way
// it is held. Held upright, the title, the map and the hero choice spread down the screen, not in a band across its
// middle between plain bands of backdrop; held sideways, the map leaves no band of bare sky across it.
TEST_P(HeroRunnerOnEveryScreen, LaysTheMapAndTheHudWholeAndApart) {
    StoreProgression(2);
    rig.Launch("herorunner");
    rig.RunUntilShown("TitleWindow/Play");
    rig.RunFor(0.5f);
    Shot("title");
    rig::ExpectWholeAndApart(rig, {"Name", "Heroes", "HeroFaces", "TitleWindow/Play", "TitleWindow/Music"});
    const bool upright = GetParam().y > GetParam().x;
    if (upright) rig::ExpectSpreadDownTheScreen(rig, "the title");
    if (!upright) rig::ExpectNoTallBareBand(rig.Pixels(), "the title");
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("LevelSelector/Level2");
    rig.RunFor(1.5f);
    Shot("map");
    rig::ExpectWholeAndApart(rig, {"MapTitle", "Level0", "Level1", "Level2", "MapBack", "LevelSelector/Music"});
    if (upright) rig::ExpectSpreadDownTheScreen(rig, "the map");
    // Sideways the map's row of nodes stood under its title with a band of bare sky between them.
    if (!upright) rig::ExpectNoTallBareBand(rig.Pixels(), "the map");
    rig::ExpectNoneCutByTheScreensEdges(rig, "Cloud", "the map's cloud");
    ExpectFingerSized(rig, {"Level0", "Level1", "Level2", "MapBack"});
    ExpectInFromTheSides(rig, {"Level0", "Level1", "Level2"});
    rig.Tap("LevelSelector/Level2");
    rig.Tap("CharacterSelector/Torvel");
    rig.RunFor(0.5f);
    Shot("heroes");
    rig::ExpectWholeAndApart(rig, {"HeroTitle", "Kestro", "Torvel", "Nimbra", "PlayHero", "HeroBack"});
    if (upright) rig::ExpectSpreadDownTheScreen(rig, "the hero choice");
    if (!upright) rig::ExpectNoTallBareBand(rig.Pixels(), "the hero choice");
    ExpectWellApart(rig, "HeroBack", "HeroTitle");
    ExpectFingerSized(rig, {"Kestro", "Torvel", "Nimbra", "PlayHero"});
    // The chosen card wears its ring, and only that one.
    EXPECT_TRUE(rig.IsShown("CharacterSelector/Torvel/Ring"));
    EXPECT_FALSE(rig.IsShown("CharacterSelector/Kestro/Ring"));
    rig.Tap("CharacterSelector/Kestro");
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("CharacterSelector/Kestro/Ring"));
    EXPECT_FALSE(rig.IsShown("CharacterSelector/Torvel/Ring"));
    ExpectInFromTheSides(rig, {"CharacterSelector/Kestro/Ring"}, 0.03f);
    rig.Tap("CharacterSelector/PlayHero");
    rig.RunUntilShown("HudWindow/BossGauge");
    rig.RunFor(0.3f);
    Shot("hud");
    rig::ExpectWholeAndApart(
        rig, {"BoltsCaption", "BoltsBar", "CanistersCaption", "CanistersBar", "BossGaugeCaption", "BossBar", "Pause"});
    rig.Tap("HudWindow/Pause");
    rig.RunUntilShown("PausePopup/Resume");
    rig.RunFor(0.5f);
    Shot("pause");
    rig::ExpectWholeAndApart(rig, {"Paused", "PausePopup/Resume", "PausePopup/Quit", "PausePopup/Music"});
    ExpectFingerSized(rig, {"PausePopup/Resume", "PausePopup/Quit"});
    rig.Tap("PausePopup/Resume");
    rig.RunUntilHidden("CountdownPopup/Ready");
    LevelManager::Instance()->Zaptor->ForceDeath();
    rig.RunUntilShown("HudWindow/MeterTap");
    rig.RunFor(0.3f);
    Shot("final-blow");
    rig::ExpectWholeAndApart(rig, {"MeterCaption", "Meter"});
    // The boss that the blow is for shows whole, between the meter and the HUD above it.
    rig::ExpectWholeAndApart(rig, {"MeterBack", "Pause", "BossBar", "CanistersBar", kHeroBody, "Zaptor/ZaptorLook"});
    const engine::Rect boss = rig::Sight::AreaOf(rig.Find("Zaptor/ZaptorLook")).value_or(engine::Rect{});
    const int bossBeforeTheBlow = BossPixels(rig.Pixels(), boss);
    rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
    rig.RunUntilShown("ZaptorGone");
    rig.RunFor(0.3f);
    Shot("boss-beaten");
    rig::ExpectWholeAndApart(rig, {"ZaptorGone", "BoltsCaption", "BoltsBar", "CanistersBar"});
    // The blow lands: the beaten boss goes from where it hovered before the words end.
    rig.RunFor(1.2f);
    ASSERT_TRUE(rig.IsShown("ZaptorGone"));
    EXPECT_LT(BossPixels(rig.Pixels(), boss), bossBeforeTheBlow / 10)
        << "Zaptor is beaten! under a boss that still hovers, of " << bossBeforeTheBlow << " pixels";
    // A boss fight's result counts no bolts: the trophy stands between the words and the buttons with no empty band
    // where the count would be. Held upright, where the parts spread down the screen, no band of it may be plain.
    rig.RunUntilShown("ResultScreenWindow/ToMap");
    rig.RunFor(0.5f);
    Shot("boss-result");
    rig::ExpectWholeAndApart(rig,
                             {"WellDone", "CompleteImage", "ResultScreenWindow/Again", "ResultScreenWindow/ToMap"});
    // The trophy, the result's largest picture, is drawn at its size with crisp edges: the emoji font's glyph,
    // enlarged, showed it soft.
    rig::ExpectDrawnSharp(rig.Find("CompleteImage"), "the result's trophy", 1);
    rig::ExpectCrispOutline(rig.Find("CompleteImage"), "the result's trophy");
    constexpr float kWidestGap = 0.18f;
    const engine::Vec2 screen = engine::Screen::Size();
    const float gap =
        rig::InkedArea(rig.Find("CompleteImage")).y - rig::InkedArea(rig.Find("ResultScreenWindow/Again")).yMax();
    if (upright)
        rig::ExpectSpreadDownTheScreen(rig, "the boss fight's result");
    else
        EXPECT_LT(gap, kWidestGap * std::min(screen.x, screen.y)) << "an empty band under the trophy";
    rig.Exit();
}

// From a fresh save, the loading screen and the intro's card lie whole and apart, and spread down the screen at every
// shape rather than stand as a band between plain bands of backdrop; the card does so before its ready line comes
// too, which sideways is its only part low on the screen. The stars of the title and of the card stand on the night.
TEST_P(HeroRunnerOnEveryScreen, LaysTheLoadingAndTheIntroCardWholeAndApart) {
    rig.Launch("herorunner");
    rig.RunUntilShown("TitleWindow/Play");
    ExpectTheStarsOnTheNightSky(rig, "TitleWindow/NightStars", "the title");
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("LoadingWindow/Percent");
    rig.RunFor(0.5f);
    Shot("loading");
    rig::ExpectWholeAndApart(
        rig, {"LoadingWindow/Caption", "LoadingWindow/HeroFaces", "LoadingWindow/Progress", "LoadingWindow/Percent"});
    rig::ExpectSpreadDownTheScreen(rig, "the loading screen");
    // The intro's story plays on under the loading screen, so its card shows once that screen has gone: first without
    // its ready line, which comes halfway through the story, and then with it.
    rig.RunUntilHidden("LoadingWindow/Percent");
    ASSERT_FALSE(rig.IsShown("Ready")) << "the story reached its ready line under the loading screen";
    Shot("intro-start");
    rig::ExpectSpreadDownTheScreen(rig, "the intro card before its ready line");
    rig::ExpectWholeAndApart(rig, {"IntroTitle", "IntroBolt", "IntroCanvas/HeroFaces"});
    ExpectTheStarsOnTheNightSky(rig, "IntroCanvas/NightStars", "the intro card");
    rig.RunUntilShown("Ready");
    rig.RunFor(0.5f);
    Shot("intro");
    rig::ExpectWholeAndApart(rig, {"IntroTitle", "IntroBolt", "IntroCanvas/HeroFaces", "Ready"});
    rig::ExpectSpreadDownTheScreen(rig, "the intro card");
    // Zaptor's bolt is drawn at its size, with crisp edges: the emoji font's glyph, enlarged, showed it soft.
    rig::ExpectDrawnSharp(rig.Find("IntroBolt"), "the intro card's bolt", 1);
    rig::ExpectCrispOutline(rig.Find("IntroBolt"), "the intro card's bolt");
    if (GetParam().x > GetParam().y) rig::ExpectNoTallBareBand(rig.Pixels(), "the intro card");
    rig.Exit();
}

// Once past the first level the intro offers Skip, which stands whole and clear of the card's words, bolt and faces.
TEST_P(HeroRunnerOnEveryScreen, KeepsTheIntrosSkipClearOfTheCard) {
    StoreProgression(1);
    rig.Launch("herorunner");
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("IntroWindow/Skip");
    rig.RunUntilHidden("LoadingWindow/Percent");
    Shot("intro-skip");
    rig::ExpectWholeAndApart(rig, {"IntroWindow/Skip", "IntroTitle", "IntroBolt", "IntroCanvas/HeroFaces"});
    rig.Exit();
}

// The tutorial's hint and its hand lie clear of the HUD and of the hero, the hand all along its stroke, and the hero
// stays in the picture in a side lane.
TEST_P(HeroRunnerOnEveryScreen, ShowsTheLessonApartFromTheHudAndTheHeroInEveryLane) {
    rig.Launch("herorunner");
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("TutorialWindow/HandHint");
    rig.RunFor(0.5f);
    Shot("lesson");
    rig::ExpectWholeAndApart(rig, {"HandHint", "HandPicture", "BoltsCaption", "BoltsBar", kHeroBody});
    // The hand's stroke to and fro takes less than two seconds.
    constexpr float kStroke = 2, kStep = 0.05f;
    for (float t = 0; t < kStroke; t += kStep) {
        const engine::Rect hand = rig::InkedArea(rig.Find("HandPicture"));
        for (const char* card : {"BoltsCard", "CanistersCard", "OrbersCard"}) {
            ASSERT_FALSE(hand.Overlaps(rig::InkedArea(rig.Find(card))))
                << "the hand passes over " << card << ", " << t << " s into its stroke";
        }
        rig.RunFor(kStep);
    }
    ExpectTheHeroInThePicture(rig, "in the middle lane");
    Swipe(rig, kLeft);
    rig.RunFor(1);
    Shot("left-lane");
    ExpectTheHeroInThePicture(rig, "in the left lane");
    rig.Exit();
}

// The boss hovers over the middle lane, and the camera follows the hero into an outer lane: a picture as narrow as a
// phone's held upright showed only a slice of the road there, and cut the boss at the screen's edge.
TEST_P(HeroRunnerOnEveryScreen, KeepsTheBossInThePictureWhicheverLaneTheHeroRuns) {
    StoreProgression(2);
    PlayFromTheMap(rig, "Level2");
    rig.RunUntilShown("HudWindow/BossGauge");
    const struct {
        engine::Vec2 swipe;
        const char* lane;
    } moves[] = {{kLeft, "in the left lane"}, {kRight, "in the middle lane"}, {kRight, "in the right lane"}};
    for (const auto& [swipe, lane] : moves) {
        Swipe(rig, swipe);
        rig.RunFor(1);
        Shot(fmt::format("boss-{}", lane));
        ExpectInThePicture(rig, "Zaptor/ZaptorLook", std::string("with the hero ") + lane);
        ExpectTheHeroInThePicture(rig, lane);
    }
    rig.Exit();
}

// A hero that runs into the barrier in its lane is hurt and runs on through it, its head and shoulders in sight over
// the barrier all the way: a barrier as tall as the hero hid it from the camera behind, inside it and beyond it.
TEST_P(HeroRunnerOnEveryScreen, KeepsAHeroThatRunsIntoTheBarrierInSightOverIt) {
    StoreProgression(1);
    PlayFromTheMap(rig, "Level1");
    rig.RunUntilShown("HudWindow/Bolts");
    const float barrier = rig.Find("Barrier").transform().position().z;
    // From the hero's middle at the barrier's near side, where the barrier can first stand in front of it, until the
    // camera, which follows 6 units behind, comes up to the barrier.
    constexpr float kBefore = 1.5f, kNearSide = 0.3f, kPast = 5, kShownShare = 0.3f;
    constexpr int kMostFrames = 600;
    RunTo(rig, barrier - kBefore);
    ASSERT_EQ(Hero().MovementModule->CurrentLane(), Lane::center);
    int measured = 0;
    for (int frame = 0; frame < kMostFrames && HeroZ() < barrier + kPast; ++frame) {
        const std::optional<engine::Rect> hero = rig::Sight::AreaOf(rig.Find(kHeroBody)),
                                          wall = rig::Sight::AreaOf(rig.Find("Barrier/BarrierLook"));
        if (HeroZ() >= barrier - kNearSide && hero && wall && hero->height > 0) {
            ++measured;
            EXPECT_GT(hero->yMax() - wall->yMax(), kShownShare * hero->height)
                << "the barrier hides the hero at z " << HeroZ() - barrier << " from it";
        }
        rig.Step();
    }
    EXPECT_TRUE(Hero().HealthModule->IsHurt()) << "the hero ran into the barrier";
    EXPECT_GT(HeroZ(), barrier + kPast) << "and through it";
    EXPECT_GT(measured, 0);
    Shot("barrier");
    rig.Exit();
}

// A hero that crosses into an outer lane and jumps on the way stays whole in the picture, however soon after the
// stroke the jump comes: held upright, a camera that followed it slowly let it reach past the screen's edge, and a jump
// begun in the crossing's first tenth of a second turned it past the edge as it went.
TEST_P(HeroRunnerOnEveryScreen, KeepsAHeroThatJumpsIntoAnOuterLaneInThePicture) {
    StoreProgression(1);
    PlayFromTheMap(rig, "Level1");
    rig.RunUntilShown("HudWindow/Bolts");
    constexpr float kSettle = 0.6f, kQuickStroke = 0.03f;
    constexpr int kJumpFrames = 36;
    constexpr float kJumpsAfter[] = {0, 0.05f};
    const struct {
        engine::Vec2 swipe, back;
        const char* lane;
    } kOuterLanes[] = {{kLeft, kRight, "left"}, {kRight, kLeft, "right"}};
    const engine::Vec2 stroke = rig.ScreenPoint(0.5f, 0.4f);
    for (const auto& [swipe, back, lane] : kOuterLanes) {
        for (const float after : kJumpsAfter) {
            rig.RunFor(kSettle);
            rig.Swipe(stroke, swipe, kQuickStroke);
            rig.RunFor(after);
            rig.Swipe(stroke, kUp, kQuickStroke);
            for (int frame = 0; frame < kJumpFrames; ++frame) {
                if (!ExpectInThePicture(rig, kHeroBody,
                                        fmt::format("{} frames into a jump {:.2f} s after a stroke into the {} lane",
                                                    frame, after, lane)))
                    break;
                rig.Step();
            }
            rig.RunFor(kSettle);
            rig.Swipe(stroke, back, kQuickStroke);
        }
    }
    rig.Exit();
}

/// The pixels of the picture in the orange of a barrier, lit or in shade: a hue that nothing else of a level shows.
int OrangePixels(const engine::Bitmap& shot) {
    int orange = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const engine::Color32 pixel = shot.GetPixel(x, y);
            if (pixel.r > 150 && pixel.r - pixel.g > 50 && pixel.g - pixel.b > 40) ++orange;
        }
    }
    return orange;
}

// The lesson closes every control once it is answered, so the hero ends its run in the lane that it swiped to, where
// the finish cannot bring it back to the middle; the cheer over the finish and the two heroes waiting there stand
// whole in the picture all the same, from either outer lane. Held upright, a cheer over the middle lane ran off the
// screen's far side.
TEST_P(HeroRunnerOnEveryScreen, ShowsTheCheerAndTheWaitingHeroesWholeToAHeroThatFinishesInASideLane) {
    const struct {
        engine::Vec2 swipe;
        Lane lane;
        const char* name;
    } kOuterLanes[] = {{kLeft, Lane::left, "left"}, {kRight, Lane::right, "right"}};
    for (const auto& [swipe, lane, name] : kOuterLanes) {
        ForgetProgression();
        rig.Launch("herorunner");
        rig.Tap("TitleWindow/Play");
        rig.RunUntilShown("TutorialWindow/HandHint");
        Swipe(rig, swipe);
        rig.RunUntil([] { return GameplayManager::Exists() && GameplayManager::Instance()->HasEnded(); });
        rig.RunUntil([] { return Hero().Rigidbody->isKinematic; });  // Stopped, in its finish pose.
        ASSERT_EQ(Hero().MovementModule->CurrentLane(), lane);
        Shot(fmt::format("lesson-finish-{}", name));
        const engine::Vec2 screen = engine::Screen::Size();
        const engine::Rect cheer = rig::InkedArea(rig.Find("Cheer"));
        EXPECT_TRUE(cheer.x >= 0 && cheer.xMax() <= screen.x && cheer.y >= 0 && cheer.yMax() <= screen.y)
            << "from the " << name << " lane, the cheer, at x " << cheer.x << " to " << cheer.xMax()
            << ", leaves the picture of " << screen.x;
        for (const char* waiting : {"TorvelFigure/Body", "NimbraFigure/Body"})
            ExpectInThePicture(rig, waiting, fmt::format("waiting, seen from the {} lane", name));
        // Past the end room the road goes on with the lesson's room again, whose barrier the town's end hides.
        EXPECT_EQ(OrangePixels(rig.Pixels()), 0)
            << "a barrier shows beyond the finish, seen from the " << name << " lane";
        rig.Exit();
    }
}

// A hero that falls to the boss's electric balls lies whole in the picture, clear of "Oh no!" and its buttons.
TEST_P(HeroRunnerOnEveryScreen, ShowsTheFallenHeroWholeUnderTheTryAgainPopup) {
    StoreProgression(2);
    PlayFromTheMap(rig, "Level2");
    Hero().HealthModule->Bolts = 1;  // The first ball, down the middle lane, ends the fight.
    rig.RunUntilShown("TryAgainPopup/Oops");
    rig.RunFor(0.5f);
    Shot("fallen");
    ExpectTheHeroInThePicture(rig, "fallen, under the try-again popup");
    rig::ExpectWholeAndApart(rig, {"TryAgainPanel", kHeroBody});
    rig.Exit();
}

/// Where the final blow's meter shows its cursor at `value`: the middle column of the cursor's white, and the columns
/// of the green band above the bar. Either is empty where it does not show.
struct MeterSight {
    std::optional<float> cursor;
    std::optional<std::pair<int, int>> band;
};

MeterSight LookAtTheMeter(rig::Rig& rig, float value) {
    rig.Find<engine::Slider>("HudWindow/BossPanel/Meter").SetValue(value);
    const engine::Bitmap shot = rig.Pixels();
    const engine::Rect bar = rig::Sight::AreaOf(rig.Find("HudWindow/BossPanel/Meter")).value_or(engine::Rect{});
    const auto columns = [&](int y, auto matches) {
        std::vector<int> found;
        for (int x = std::max(0, int(bar.x)); x < std::min(shot.width(), int(bar.xMax())); ++x)
            if (matches(shot.GetPixel(x, std::clamp(y, 0, shot.height() - 1)))) found.push_back(x);
        return found;
    };
    const std::vector<int> white = columns(int(bar.y + bar.height / 2), [](engine::Color32 pixel) {
        return pixel.r > 235 && pixel.g > 235 && pixel.b > 235;
    });
    // A few pixels over the bar, where only the band reaches.
    const std::vector<int> green = columns(
        int(bar.yMax()) + 3, [](engine::Color32 pixel) { return pixel.g > pixel.r + 50 && pixel.g > pixel.b + 40; });
    MeterSight sight;
    if (!white.empty()) sight.cursor = (float(white.front()) + float(white.back())) / 2;
    if (!green.empty()) sight.band = {green.front(), green.back()};
    return sight;
}

// While a hurt hero blinks, each frame that hides its body hides the whole hero: nothing of it is left drawn on the
// road, such as its legs or its feet.
TEST(HurtHero, DrawsNothingOfItselfOnTheBlinksHiddenFrames) {
    rig::Rig rig(Register);
    StoreProgression(1);
    PlayFromTheMap(rig, "Level1");
    rig.RunUntilShown("HudWindow/Bolts");
    RunTo(rig, rig.Find("Barrier").transform().position().z - 1.5f);
    rig.RunUntil([] { return Hero().HealthModule->IsHurt(); });
    constexpr int kHiddenFramesLooked = 6, kMostFrames = 300;
    int looked = 0;
    for (int frame = 0; frame < kMostFrames && looked < kHiddenFramesLooked && Hero().HealthModule->IsHurt(); ++frame) {
        rig.Step();
        if (rig::Sight::IsShown(rig.Find(kHeroBody))) continue;
        ++looked;
        const engine::Rect drawn = rig::DrawnArea(rig, Hero().object());
        EXPECT_EQ(drawn.width, 0) << "a hidden frame of the blink still draws the hero from " << drawn.x << ","
                                  << drawn.y << " to " << drawn.xMax() << "," << drawn.yMax();
        if (drawn.width > 0) rig.Screenshot("herorunner-blink-hidden");
    }
    EXPECT_EQ(looked, kHiddenFramesLooked) << "the blink hid the hero on too few frames";
    rig.Exit();
}

// The final blow's cursor is in sight wherever it stands, and it stands over the green band exactly while a tap would
// make the blow perfect: a mark wider than the perfect stops, over a cursor greyed out, hid the cursor there and showed
// stops as perfect that are not.
TEST(FinalBlow, ShowsItsCursorOnTheGreenExactlyWhereAStopIsPerfect) {
    constexpr engine::Vec2 kShapes[] = {{2048, 1536}, {2340, 1080}, {1080, 2340}};
    constexpr float kValues[] = {0, 0.2f, 0.4f, 0.43f, 0.46f, 0.5f, 0.54f, 0.57f, 0.6f, 0.8f, 1};
    for (const engine::Vec2 shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        rig::Rig rig(Register, rig::ScreenOf(shape));
        rig.host.landscape = shape.x > shape.y;
        StoreProgression(2);
        PlayFromTheMap(rig, "Level2");
        rig.RunUntilShown("HudWindow/BossGauge");
        LevelManager::Instance()->Zaptor->ForceDeath();
        rig.RunUntilShown("HudWindow/MeterTap");
        rig.Tap(rig.ScreenPoint(0.5f, 0.75f));  // stops the cursor, which the test then moves itself
        for (const float value : kValues) {
            const MeterSight sight = LookAtTheMeter(rig, value);
            ASSERT_TRUE(sight.cursor) << "no cursor shows at " << value;
            ASSERT_TRUE(sight.band) << "no green band shows at " << value;
            const bool onTheGreen =
                *sight.cursor >= float(sight.band->first) && *sight.cursor <= float(sight.band->second);
            EXPECT_EQ(onTheGreen, FinalBlowMeter::IsPerfect(value))
                << "the cursor at " << value << ", column " << *sight.cursor << ", and the band over columns "
                << sight.band->first << " to " << sight.band->second;
        }
        rig.Exit();
    }
}

INSTANTIATE_TEST_SUITE_P(Landscape, HeroRunnerOnEveryScreen, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, HeroRunnerOnEveryScreen, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace Kestro
