#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/sound/SoundManager.h"
#include "games/flyingrunner/Register.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/levels/LaneData.h"
#include "games/flyingrunner/setpieces/PowerupMorvoTile.h"
#include "games/flyingrunner/setpieces/SetpieceTile.h"
#include "games/flyingrunner/tests/Pilot.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sharpness.h"

namespace Jetvane {
namespace {

using enum Pilot::Aim;
using enum WORLD_STATE;

/// The screen's pixels that differ between the two pictures, within `area`, by at least `least` in red, green or blue.
int ChangedPixels(const engine::Bitmap& before, const engine::Bitmap& after, engine::Rect area, int least = 1) {
    const auto differ = [least](engine::Color32 a, engine::Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) >= least;
    };
    int changed = 0;
    for (int y = std::max(0, int(area.y)); y < std::min(after.height(), int(area.yMax())); ++y)
        for (int x = std::max(0, int(area.x)); x < std::min(after.width(), int(area.xMax())); ++x)
            changed += differ(after.GetPixel(x, y), before.GetPixel(x, y));
    return changed;
}

/// Where the sun's cream light outweighs the sky's blue, if anywhere.
std::optional<engine::Rect> SunIn(const engine::Bitmap& picture) {
    constexpr int kYellowerThanTheSky = 27;
    std::optional<engine::Rect> sun;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const engine::Color32 pixel = picture.GetPixel(x, y);
            if (pixel.g - pixel.b < kYellowerThanTheSky) continue;
            const engine::Rect here{float(x), float(y), 1, 1};
            sun = sun ? engine::Rect::MinMax(engine::Min(sun->min(), here.min()), engine::Max(sun->max(), here.max()))
                      : here;
        }
    return sun;
}

struct RunnerOnEveryScreen : testing::TestWithParam<engine::Vec2> {
    explicit RunnerOnEveryScreen(int levelsWon = 0, int starsEach = 0)
        : pilot(levelsWon, rig::ScreenOf(GetParam()), starsEach) {}

    void Shot(const std::string& screen) {
        rig.Screenshot(fmt::format("runner-{}-{}x{}", screen, GetParam().x, GetParam().y));
    }

    // The pixels that change, by at least `least`, when the thing is taken out of the picture.
    float CoverBy(engine::SceneObject& thing, int least = 1) {
        const engine::Bitmap with = rig.Pixels();
        thing.SetActive(false);
        const int covered = ChangedPixels(with, rig.Pixels(), {0, 0, GetParam().x, GetParam().y}, least);
        thing.SetActive(true);
        return float(covered);
    }

    Pilot pilot;
    rig::Rig& rig = pilot.rig;
};

// From the map to the stars, every screen is reached by touch, and its controls lie whole and apart.
TEST_P(RunnerOnEveryScreen, LaysEachScreenWholeAndApart) {
    Shot("map");
    rig::ExpectWholeAndApart(rig, {"Level0/face", "Level0/Number", "Play", "Hangar"});
    rig.Tap("Hangar");
    rig.RunFor(1);
    Shot("hangar");
    rig::ExpectWholeAndApart(rig, {"Rocket", "Close"});
    rig.Tap("Close");
    rig.RunUntilHidden("ScreenUpgrade");

    pilot.TakeOff();
    rig.Tap("Pause");
    rig.RunFor(1);
    Shot("pause");
    rig::ExpectWholeAndApart(rig, {"Resume", "Quit"});
    rig.Tap("Resume");
    pilot.FlyUntil(Collect, [] { return QZV::Cloud::GetFloat(CLOUD::FLOAT_POWERUP_DURATION) > 0; });
    rig.RunFor(0.6f);
    Shot("powerup");
    rig::ExpectWholeAndApart(rig, {"Energy/tray", "Coins/tray", "distance_tray", "Pause"});

    pilot.FlyUntil(Dodge, ENDGAME);
    rig.RunUntilShown("TitleText");
    rig.RunFor(1);
    Shot("stars");
    rig::ExpectWholeAndApart(rig, {"Card"});
    rig::ExpectWholeAndApart(rig, {"TitleText", "Continue"});
}

// The stars stand clear of the world's last picture: the flyer climbing away as the level ends does not show through
// the stars, the title or Continue. The confetti beside the title bursts within the screen, never against its edge.
TEST_P(RunnerOnEveryScreen, ShowsTheStarsClearOfTheFlyerAndTheirConfettiWhole) {
    constexpr int kEdge = 2;
    constexpr int kLooks = 8;
    constexpr float kBetweenLooks = 0.12f;
    pilot.TakeOff();
    pilot.FlyUntil(Dodge, ENDGAME);
    rig.RunUntilShown("TitleText");
    rig.RunFor(1);
    Shot("results");
    const engine::Rect stars = rig::InkedArea(rig.Find("Card"));
    const engine::Bitmap withFlyer = rig.Pixels();
    rig.Find("Jory_anim_01").SetActive(false);
    EXPECT_EQ(ChangedPixels(withFlyer, rig.Pixels(), stars), 0) << "the flyer shows through the stars";

    // Each star won is drawn no larger than its picture: the emoji font's glyph, enlarged, showed them soft on the
    // larger screens. It is measured alone, the effects round it and the other stars hidden.
    const char* const kStars[] = {"star_appear_1", "star_appear_2", "star_appear_3"};
    const auto showOnly = [&](const char* shown) {
        for (const char* star : kStars) rig.Find(star).SetActive(star == shown);
        for (const char* star : kStars) rig.Find(fmt::format("{}/Sparks", star)).SetActive(false);
        for (const char* effect : {"confetti_left", "confetti_right", "Text_burst"}) rig.Find(effect).SetActive(false);
    };
    for (const char* name : kStars) {
        engine::ParticleSystem& star = rig.Find<engine::ParticleSystem>(name);
        if (star.particles().empty()) continue;
        showOnly(name);
        const engine::Bitmap with = rig.Pixels();
        showOnly(nullptr);
        const engine::Bitmap without = rig.Pixels();
        int low = with.height(), high = -1;
        for (int y = std::max(0, int(stars.y)); y < std::min(with.height(), int(stars.yMax())); ++y)
            for (int x = std::max(0, int(stars.x)); x < std::min(with.width(), int(stars.xMax())); ++x)
                if (with.GetPixel(x, y) != without.GetPixel(x, y)) low = std::min(low, y), high = std::max(high, y);
        const float drawn = float(high - low + 1), picture = star.sprite->rect().height;
        EXPECT_LE(drawn, picture) << name << " is drawn " << drawn << " pixels tall from a picture " << picture
                                  << " high, " << drawn / picture << " times its size";
    }
    for (const char* star : kStars)
        rig.Find(star).SetActive(true), rig.Find(fmt::format("{}/Sparks", star)).SetActive(true);
    for (const char* effect : {"confetti_left", "confetti_right", "Text_burst"}) rig.Find(effect).SetActive(true);

    const engine::Vec2 screen = GetParam();
    const engine::Rect edges[] = {
        {0, 0, kEdge, screen.y}, {screen.x - kEdge, 0, kEdge, screen.y}, {0, screen.y - kEdge, screen.x, kEdge}};
    engine::SceneObject* confetti[] = {&rig.Find("confetti_left"), &rig.Find("confetti_right")};
    int shown = 0;
    for (int look = 0; look < kLooks; ++look, rig.RunFor(kBetweenLooks)) {
        const engine::Bitmap with = rig.Pixels();
        for (engine::SceneObject* burst : confetti) burst->SetActive(false);
        const engine::Bitmap without = rig.Pixels();
        for (engine::SceneObject* burst : confetti) burst->SetActive(true);
        shown += ChangedPixels(with, without, {0, 0, screen.x, screen.y});
        for (const engine::Rect& edge : edges)
            EXPECT_EQ(ChangedPixels(with, without, edge), 0)
                << "the confetti is cut by the screen's edge at " << edge.x << "," << edge.y << ", look " << look;
    }
    EXPECT_GT(shown, 0) << "no confetti shows";
}

// Far into the game the map shows the last levels: each level's number stands clear of the stars of the level two
// further on, where the road turns and puts the two above one another.
struct RunnerFarIntoTheGame : RunnerOnEveryScreen {
    RunnerFarIntoTheGame() : RunnerOnEveryScreen(kLevelCount - 2, 3) {}
};

TEST_P(RunnerFarIntoTheGame, ShowsEachNumberClearOfTheStarsAboveIt) {
    Shot("map-far");
    int seen = 0;
    for (int level = 0; level + 2 < kLevelCount; ++level) {
        const std::string number = fmt::format("Level{}/Number", level);
        const std::string stars = fmt::format("Level{}/star_rank", level + 2);
        if (!rig::Sight::IsShown(rig.Find(number)) || !rig::Sight::IsShown(rig.Find(stars))) continue;
        ++seen;
        const engine::Rect numberArea = rig::InkedArea(rig.Find(number));
        const engine::Rect starsArea = rig::InkedArea(rig, {stars + "/star1", stars + "/star3"});
        EXPECT_FALSE(numberArea.Overlaps(starsArea))
            << "\"" << level + 1 << "\" at " << numberArea.y << ".." << numberArea.yMax() << " touches level "
            << level + 3 << "'s stars at " << starsArea.y << ".." << starsArea.yMax();
    }
    EXPECT_GT(seen, 0) << "no number shows beside the stars of the level two on";
}

// Held upright, the buttons of the map, the hangar, the pause and the stars stand at least as large against the
// screen's width as they do against the height of a tablet held sideways: the canvas does not shrink them to fit a
// width that a sideways layout was made for.
struct RunnerHeldUpright : RunnerOnEveryScreen {};

TEST_P(RunnerHeldUpright, ItsButtonsStayAFingersSize) {
    constexpr float kShareOfTheWidth = 0.085f;
    const float least = GetParam().x * kShareOfTheWidth;
    const auto expectLarge = [&](const std::vector<std::string>& buttons) {
        for (const std::string& button : buttons)
            EXPECT_GE(rig::InkedArea(rig.Find(button)).height, least) << button << " is smaller than a finger";
    };
    expectLarge({"Play", "Hangar"});
    rig.Tap("Hangar");
    rig.RunFor(1);
    expectLarge({"Close"});
    rig.Tap("Close");
    rig.RunUntilHidden("ScreenUpgrade");
    pilot.TakeOff();
    expectLarge({"Pause"});
    rig.Tap("Pause");
    rig.RunFor(1);
    expectLarge({"Resume", "Quit"});
    rig.Tap("Resume");
    pilot.FlyUntil(Dodge, ENDGAME);
    rig.RunUntilShown("TitleText");
    rig.RunFor(1);
    expectLarge({"Continue"});
}

// Held upright, the map's road, trees and houses stand down the whole screen from the first level to the buttons at
// its foot, not only above the first level with bare grass below it.
TEST_P(RunnerHeldUpright, SpreadsTheMapDownTheScreen) {
    Shot("map-upright");
    rig::ExpectSpreadDownTheScreen(rig, "the map");
}

// Held upright far into the game, the trees and houses go on above the last level, to the screen's top.
struct RunnerFarIntoTheGameHeldUpright : RunnerFarIntoTheGame {};

TEST_P(RunnerFarIntoTheGameHeldUpright, SpreadsTheMapDownTheScreen) {
    Shot("map-far-upright");
    rig::ExpectSpreadDownTheScreen(rig, "the map far into the game");
}

// Held upright, the title's name, rocket and Start stand down the whole screen, not in a band across its middle
// between two stretches of bare sky.
struct RunnerTitleHeldUpright : testing::TestWithParam<engine::Vec2> {};

TEST_P(RunnerTitleHeldUpright, SpreadsDownTheScreen) {
    rig::Rig rig(Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    rig.Launch("flyingrunner");
    rig.RunUntilShown("Start");
    rig.RunFor(1);
    rig.Screenshot(fmt::format("runner-title-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"Name", "Rocket", "Start"});
    rig::ExpectSpreadDownTheScreen(rig, "the title");
    // The rocket, the title's picture, is drawn at its size with crisp edges: the emoji font's glyph, enlarged, showed
    // it soft.
    rig::ExpectDrawnSharp(rig.Find("Rocket"), "the title's rocket", 1);
    rig::ExpectCrispOutline(rig.Find("Rocket"), "the title's rocket");
}

// The map's level badges are drawn at their size with crisp rims: a small picture, enlarged, showed them soft on the
// larger screens.
TEST_P(RunnerOnEveryScreen, DrawsTheLevelBadgesSharp) {
    rig::ExpectDrawnSharp(rig.Find("Level0/face"), "the first level's badge", 1);
    rig::ExpectCrispOutline(rig.Find("Level0/face"), "the first level's badge");
}

// With every level but the last won, the map shows every face a badge has: the won levels' flags, the bosses beaten
// and the last boss to come. Each face's figure is painted sharp on its disc: the emoji font's glyphs, enlarged onto
// it, showed them soft. The first level's rocket is the face of a new game's map.
TEST(RunnerBadges, PaintEveryFaceSharpOnItsDisc) {
    for (const int won : {0, kLevelCount - 1}) {
        Pilot pilot(won, rig::ScreenOf(rig::kLandscapeScreens[0]));
        std::set<std::string> looked;
        for (int level = 0; level <= won; ++level) {
            engine::SceneObject& face = pilot.rig.Find(fmt::format("Level{}/face", level));
            const std::string picture = face.RequireComponent<engine::Image>().activeSprite()->name();
            if (looked.insert(picture).second) rig::ExpectSharpInside(face, fmt::format("the badge's {}", picture));
        }
        if (won > 0) EXPECT_EQ(looked.size(), 5u) << "the map far into the game shows the flag and the four bosses";
    }
}

// However the screen is held, the title's clouds are drawn at their size with crisp edges: the emoji font's cloud,
// enlarged, showed them soft on the larger screens.
struct RunnerTitle : testing::TestWithParam<engine::Vec2> {};

TEST_P(RunnerTitle, DrawsItsCloudsSharp) {
    rig::Rig rig(Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    rig.Launch("flyingrunner");
    rig.RunUntilShown("Start");
    rig.RunFor(1);
    const std::vector<engine::Ref<engine::SceneObject>> clouds = rig.FindAll("Cloud");
    ASSERT_EQ(clouds.size(), 2u);
    for (const engine::Ref<engine::SceneObject>& cloud : clouds) {
        rig::ExpectDrawnSharp(*cloud, "the title's cloud", 1);
        rig::ExpectCrispOutline(*cloud, "the title's cloud");
    }
}

// The map's trees and houses stand whole between the screen's sides, however it is held: only its top and foot cut
// them, as the map scrolls. None of them stands on the road's dots, where the road turns towards it. Each is drawn at
// its size, with crisp edges: the emoji font's glyphs, enlarged, showed them soft on the larger screens.
TEST_P(RunnerOnEveryScreen, ShowsTheMapsLandmarksWholeBetweenItsSidesAndOffTheRoad) {
    constexpr float kHalfPixel = 0.5f;
    const float width = engine::Screen::Width();
    std::vector<engine::Rect> road;
    for (const engine::Ref<engine::SceneObject>& dot : rig.FindAll("Dot"))
        if (rig::Sight::IsShown(*dot)) road.push_back(rig::InkedArea(*dot));
    int seen = 0;
    std::set<std::string> looked;
    for (const engine::Ref<engine::SceneObject>& landmark : rig.FindAll("Landmark")) {
        const engine::Rect area = rig::InkedArea(*landmark);
        if (!rig::Sight::IsShown(*landmark) || area.yMax() < 0 || area.y > engine::Screen::Height()) continue;
        ++seen;
        const std::string picture = landmark->RequireComponent<engine::Image>().activeSprite()->name();
        if (looked.insert(picture).second) {
            rig::ExpectDrawnSharp(*landmark, "the map's " + picture, 1);
            rig::ExpectCrispOutline(*landmark, "the map's " + picture);
        }
        EXPECT_TRUE(area.x > -kHalfPixel && area.xMax() < width + kHalfPixel)
            << "a landmark at " << area.x << " to " << area.xMax() << " is cut by a side of a screen " << width
            << " wide";
        const auto onTheRoad = std::ranges::find_if(road, [&](const engine::Rect& dot) { return dot.Overlaps(area); });
        EXPECT_TRUE(onTheRoad == road.end())
            << "a landmark at " << area.x << "," << area.y << " " << area.width << "x" << area.height
            << " touches the road's dot at " << onTheRoad->x << "," << onTheRoad->y;
    }
    EXPECT_GT(seen, 0) << "no landmark is on the map";
}

// The film before the first flight shows whole, its rocket swinging to both sides, however the screen is held.
TEST_P(RunnerOnEveryScreen, ShowsTheFirstFlightsFilmWhole) {
    rig.Tap("Level0");
    rig.RunUntilShown("ScreenVideo");
    rig.RunUntil([] { return QZV::SoundManager::Mute(); });
    rig.RunFor(0.2f);
    Shot("film");
    rig::ExpectWholeAndApart(rig, {"Film"});
}

// Flies the flyer into each corner of the grid of lanes in turn, and calls `look` once it has settled there.
void InEachCorner(Pilot& pilot, engine::FunctionRef<void(LANE)> look) {
    const struct {
        SWIPE across, along;
        LANE corner;
    } corners[] = {{SWIPE::LEFT, SWIPE::UP, LANE::TOP_LEFT},
                   {SWIPE::RIGHT, SWIPE::UP, LANE::TOP_RIGHT},
                   {SWIPE::RIGHT, SWIPE::DOWN, LANE::BOTTOM_RIGHT},
                   {SWIPE::LEFT, SWIPE::DOWN, LANE::BOTTOM_LEFT}};
    for (const auto [across, along, corner] : corners) {
        for (const SWIPE swipe : {across, across, along, along}) {
            pilot.Swipe(swipe);
            pilot.rig.Step(2);
        }
        pilot.rig.RunFor(1);
        ASSERT_EQ(pilot.player().lane(), corner);
        look(corner);
        for (const SWIPE back :
             {across == SWIPE::LEFT ? SWIPE::RIGHT : SWIPE::LEFT, along == SWIPE::UP ? SWIPE::DOWN : SWIPE::UP}) {
            for (int i = 0; i < 2; ++i) {
                pilot.Swipe(back);
                pilot.rig.Step(2);
            }
        }
    }
}

// The flyer shows whole in each corner of the grid of lanes, however the screen is held.
TEST_P(RunnerOnEveryScreen, ShowsTheFlyerWholeInEveryLane) {
    pilot.TakeOff();
    InEachCorner(pilot, [&](LANE corner) {
        rig::ExpectModelWholeAndClear(rig, "Jory_anim_01", {"Pause"});
        if (corner == LANE::TOP_RIGHT) Shot("lane");
    });
}

// The flyer carries a ring round each of the nine lanes just ahead of it, so that a child sees which lane it is in and
// which lanes the things coming up are in: each ring shows whole, round its own lane and clear of the pause button,
// with the flyer in the middle lane and in each corner, however the screen is held.
TEST_P(RunnerOnEveryScreen, RingsEachLaneJustAheadOfTheFlyer) {
    pilot.TakeOff();
    rig.RunFor(1);
    const engine::SceneObject& guide = rig.Find("LaneTemplate");
    const auto expectEveryRing = [&](std::string_view where) {
        SCOPED_TRACE(where);
        for (LANE lane = LANE::TOP_LEFT; lane <= LANE::BOTTOM_RIGHT; lane = LANE(int(lane) + 1)) {
            const std::string ring = fmt::format("LaneTemplate/Lane{}", int(lane));
            rig::ExpectModelWholeAndClear(rig, ring, {"Pause"});
            const std::optional<engine::Rect> area = rig::ModelsArea(rig.Find(ring));
            ASSERT_TRUE(area);
            const engine::Vec3 centre =
                LaneData::GetPositionForLane(lane).WithZ(rig.Find(ring).transform().position().z);
            const engine::Vec3 seen = engine::Camera::Main()->WorldToScreenPoint(centre);
            EXPECT_TRUE(area->Contains({seen.x, seen.y})) << ring << " does not ring its lane";
        }
        EXPECT_LT(std::abs(guide.transform().position().z - pilot.player().transform().position().z), 1.f)
            << "the guide is left behind";
    };
    expectEveryRing("with the flyer in the middle lane");
    InEachCorner(pilot, [&](LANE corner) { expectEveryRing(fmt::format("with the flyer in lane {}", int(corner))); });
}

// The driver who brings a power-up is seen close up as the flyer comes onto its tile, and stays a car on the road:
// however the screen is held, the car and its gift never cover most of the picture. On the way to the close-up and
// back the camera passes just above the flyer, which never fills the lower half of the picture. The lane rings, a guide
// for the chasing view, never show much larger there than in flight.
TEST_P(RunnerOnEveryScreen, ShowsTheDriverCloseUpWithTheRoadAroundIt) {
    constexpr float kMostOfThePicture = 0.4f;
    constexpr float kMostOfThePictureForTheFlyer = 0.2f;
    constexpr float kMostGrowthOfTheRings = 2;
    constexpr float kBeforeTheTile = 6;
    constexpr int kCloseUpFrames = 60 * 9 / 2;
    constexpr int kFramesBetweenLooks = 3;
    constexpr int kLooksBetweenCarLooks = 2;
    pilot.TakeOff();
    engine::SceneObject& rings = rig.Find("LaneTemplate");
    const engine::Vec2 screen = GetParam();
    rig.RunFor(1);
    const float ringsInFlight = CoverBy(rings);
    engine::Ref<engine::SceneObject> car;
    pilot.FlyUntil(Dodge, [&] {
        for (const engine::Ref<PowerupMorvoTile>& tile : engine::FindComponents<PowerupMorvoTile>()) {
            if (pilot.player().transform().position().z > tile->transform().position().z - kBeforeTheTile)
                car = tile->morvo;
        }
        return bool(car);
    });
    engine::SceneObject& flyer = rig.Find("Jory_anim_01");
    float most = 0, mostByTheFlyer = 0, mostByTheRings = 0;
    int mostAt = 0, mostByTheRingsAt = 0;
    for (int frame = 0, look = 0; frame < kCloseUpFrames; frame += kFramesBetweenLooks, ++look) {
        if (const float byTheFlyer = CoverBy(flyer); byTheFlyer > mostByTheFlyer) {
            mostByTheFlyer = byTheFlyer;
            mostAt = frame;
        }
        if (look % kLooksBetweenCarLooks == 0) {
            most = std::max(most, CoverBy(*car));
            if (const float byTheRings = CoverBy(rings); byTheRings > mostByTheRings) {
                mostByTheRings = byTheRings;
                mostByTheRingsAt = frame;
            }
        }
        rig.Step(kFramesBetweenLooks);
    }
    const float pixels = screen.x * screen.y;
    EXPECT_LT(most / pixels, kMostOfThePicture)
        << "the car and its gift cover " << most << " of " << pixels << " pixels";
    EXPECT_LT(mostByTheFlyer / pixels, kMostOfThePictureForTheFlyer)
        << "the flyer covers " << mostByTheFlyer << " of " << pixels << " pixels, " << mostAt
        << " frames after it came near the tile";
    EXPECT_LT(mostByTheRings, kMostGrowthOfTheRings * ringsInFlight)
        << "the lane rings cover " << mostByTheRings << " pixels " << mostByTheRingsAt
        << " frames after the flyer came near the tile, and " << ringsInFlight << " in flight";
}

// The sun shows round wherever the sky's turn brings it, at the screen's sides as in its middle: the view draws what
// lies off its axis stretched, and a child sees an oval as no sun. Only the sky is drawn, so nothing hides part of it.
TEST_P(RunnerOnEveryScreen, DrawsTheSunRoundAcrossTheScreen) {
    constexpr float kMostStretch = 1.08f;
    constexpr float kNearTheSide = 0.45f;  // Of the half-width, from the middle.
    constexpr float kDegreesBetweenLooks = 4;
    pilot.TakeOff();
    rig.RunFor(1);
    for (const engine::Ref<engine::SceneObject>& root : engine::Scenes::AllRoots())
        if (!root->GetComponentInChildren<engine::Camera>() && !root->GetComponentInChildren<engine::Environment>())
            root->SetActive(false);
    engine::Material& sky = *engine::Environment::Current().skybox;
    const engine::Vec2 screen = GetParam();
    float nearestTheSide = 0, mostStretch = 1;
    std::string worst;
    for (float turn = 0; turn < 360; turn += kDegreesBetweenLooks) {
        sky.SetFloat("_RotationY", turn);
        const std::optional<engine::Rect> sun = SunIn(rig.Pixels());
        if (!sun || sun->x <= 0 || sun->y <= 0 || sun->xMax() >= screen.x || sun->yMax() >= screen.y) continue;
        nearestTheSide = std::max(nearestTheSide, std::abs(sun->center().x - screen.x / 2) / (screen.x / 2));
        if (const float stretch = std::max(sun->width / sun->height, sun->height / sun->width); stretch > mostStretch) {
            mostStretch = stretch;
            worst = fmt::format("the sun is drawn {} by {} pixels with its middle at {},{}", sun->width, sun->height,
                                sun->center().x, sun->center().y);
        }
    }
    EXPECT_LT(mostStretch, kMostStretch) << worst;
    EXPECT_GT(nearestTheSide, kNearTheSide) << "the sun never came near the screen's side";
}

// The magician's first appearance looks over the flyer's shoulder, then narrows onto him with the blur on: the lane
// rings, drawn small ahead in flight, fade rather than stand large across that close look.
struct RunnerAtTheMagician : RunnerOnEveryScreen {
    static constexpr int kLevelsBeforeTheMagician = 5;
    RunnerAtTheMagician() : RunnerOnEveryScreen(kLevelsBeforeTheMagician) {}
};

TEST_P(RunnerAtTheMagician, FadesTheLaneRingsInItsCloseLook) {
    constexpr float kMostGrowthOfTheRings = 2;
    constexpr int kCloseLookFrames = 60 * 4;
    constexpr int kFramesBetweenLooks = 6;
    // The blur smears a faint ring over many pixels, each by a level or two, which no one sees.
    constexpr int kSeenChange = 16;
    pilot.TakeOff();
    engine::SceneObject& rings = rig.Find("LaneTemplate");
    rig.RunFor(1);
    const float ringsInFlight = CoverBy(rings, kSeenChange);
    pilot.FlyUntil(Dodge, [&] {
        for (const engine::Ref<VarrowTile>& tile : engine::FindComponents<VarrowTile>())
            if (pilot.player().transform().position().z > tile->transform().position().z) return true;
        return false;
    });
    float mostByTheRings = 0;
    int mostAt = 0;
    for (int frame = 0; frame < kCloseLookFrames; frame += kFramesBetweenLooks) {
        if (const float byTheRings = CoverBy(rings, kSeenChange); byTheRings > mostByTheRings) {
            mostByTheRings = byTheRings;
            mostAt = frame;
        }
        rig.Step(kFramesBetweenLooks);
    }
    EXPECT_LT(mostByTheRings, kMostGrowthOfTheRings * ringsInFlight)
        << "the lane rings cover " << mostByTheRings << " pixels " << mostAt
        << " frames after the magician appeared, and " << ringsInFlight << " in flight";
}

// However many stars a win earns, they read as that many stars: one stands alone in the middle of the card, two
// stand side by side and three together, with no gap between them, each group centred on the card, and they appear
// from left to right. A star not earned leaves no mark of its place.
struct RunnerStars : testing::TestWithParam<int> {};

TEST_P(RunnerStars, StandAsOneGroupInTheMiddleOfTheCardFilledFromTheLeft) {
    constexpr float kTooFarFromTheMiddle = 0.02f;
    constexpr float kGapOfAStar = 0.1f;
    constexpr float kUnmoved = 2;
    const std::string kStars[] = {"star_appear_1", "star_appear_2", "star_appear_3"};
    // The running score as the level ends, for a win of one, two or three stars on the first level.
    constexpr int kScoreBeforeTheWin[] = {-1000, 0, 1000};
    const int rank = GetParam();
    Pilot pilot;
    rig::Rig& rig = pilot.rig;
    pilot.TakeOff();
    pilot.FlyUntil(Dodge, ENDGAME);
    QZV::Cloud::Set(CLOUD::INT_SCORE, kScoreBeforeTheWin[rank - 1]);
    rig.RunUntilShown("Card");
    const engine::Rect card = rig::InkedArea(rig.Find("Card"));
    // A picture after each star, without the effects that play over the card; at the end one without the stars. Only
    // the card is looked at: the world goes on behind the shade beside it.
    const auto showAll = [&](const std::vector<std::string>& names, bool shown) {
        for (const std::string& name : names) rig.Find(name).SetActive(shown);
    };
    const std::vector<std::string> effects = {"confetti_left",        "confetti_right",       "Text_burst",
                                              "star_appear_1/Sparks", "star_appear_2/Sparks", "star_appear_3/Sparks"};
    const auto litStars = [&] {
        int shown = 0;
        for (const std::string& star : kStars) shown += int(rig.Find<engine::ParticleSystem>(star).particles().size());
        return shown;
    };
    std::vector<engine::Bitmap> afterEachStar;
    for (int lit = 1; lit <= rank; ++lit) {
        rig.RunUntil([&] { return litStars() >= lit; });
        rig.Step(2);
        showAll(effects, false);
        afterEachStar.push_back(rig.Pixels());
        showAll(effects, true);
    }
    rig.RunUntilShown("TitleText");
    rig.RunFor(1);
    rig.Screenshot(fmt::format("runner-{}-stars", rank));
    showAll(effects, false);
    showAll({std::begin(kStars), std::end(kStars)}, false);
    const engine::Bitmap plain = rig.Pixels();
    const engine::Rect title = rig::InkedArea(rig.Find("TitleText")), button = rig::InkedArea(rig.Find("Continue"));
    const int fromRow = int(button.yMax()), toRow = int(title.y);

    float left = -1, right = -1;
    for (int lit = 1; lit <= rank; ++lit) {
        const engine::Bitmap& picture = afterEachStar[lit - 1];
        std::vector<bool> columns(picture.width());
        for (int y = fromRow; y < toRow; ++y)
            for (int x = int(card.x); x < int(card.xMax()); ++x)
                columns[x] = columns[x] || picture.GetPixel(x, y) != plain.GetPixel(x, y);
        const auto first = std::find(columns.begin(), columns.end(), true);
        ASSERT_NE(first, columns.end()) << "no star shows after " << lit;
        const float newLeft = float(first - columns.begin());
        const float newRight = float(columns.rend() - std::find(columns.rbegin(), columns.rend(), true));
        if (lit > 1) {
            EXPECT_NEAR(newLeft, left, kUnmoved) << "star " << lit << " of " << rank << " did not join on the right";
            EXPECT_GT(newRight, right + kUnmoved) << "star " << lit << " of " << rank << " did not join on the right";
        }
        left = newLeft, right = newRight;
        if (lit < rank) continue;
        int gap = 0;
        for (int x = int(left), run = 0; x < int(right); ++x) gap = std::max(gap, run = columns[x] ? 0 : run + 1);
        EXPECT_LE(gap, card.width * kGapOfAStar) << "the stars stand apart, " << gap << " pixels between them";
        EXPECT_NEAR((left + right) / 2, card.center().x, card.width * kTooFarFromTheMiddle)
            << "the stars stand off the card's middle, from " << left << " to " << right;
    }

    // Between the title and Continue, with the stars and the effects over the card hidden, the card is plain.
    const float margin = card.width * kGapOfAStar;
    int marks = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = int(card.x + margin); x < int(card.xMax() - margin); ++x)
            marks += plain.GetPixel(x, y) != plain.GetPixel(int(card.center().x), y);
    EXPECT_EQ(marks, 0) << "the card marks a place for a star between the title and Continue";
}

// The plane boss's level opens on a close look at its two pilots as the plane flies by: however the screen is held,
// neither pilot is cut by the picture's sides or top.
struct RunnerAtThePlane : RunnerOnEveryScreen {
    static constexpr int kLevelsBeforeThePlane = 2;
    RunnerAtThePlane() : RunnerOnEveryScreen(kLevelsBeforeThePlane) {}
};

TEST_P(RunnerAtThePlane, ShowsBothPilotsWholeInTheCloseLook) {
    constexpr float kCloseLookFrom = 4.6f, kCloseLookTo = 5.7f;
    constexpr int kFramesBetweenLooks = 4;
    constexpr int kEdge = 2;
    rig.Tap("Play");
    rig.RunUntil([&] { return pilot.state() == INTRO; });
    rig.RunFor(kCloseLookFrom);
    const engine::Vec2 screen = GetParam();
    const engine::Rect sides[] = {
        {0, 0, kEdge, screen.y}, {screen.x - kEdge, 0, kEdge, screen.y}, {0, screen.y - kEdge, screen.x, kEdge}};
    const char* sideNames[] = {"left", "right", "top"};
    bool shot = false;
    for (float seen = kCloseLookFrom; seen < kCloseLookTo; seen += kFramesBetweenLooks / 60.0f) {
        for (const char* name : {"Senna", "Vantor"}) {
            engine::SceneObject& pilotsBody = rig.Find(name);
            const engine::Bitmap with = rig.Pixels();
            pilotsBody.SetActive(false);
            const engine::Bitmap without = rig.Pixels();
            pilotsBody.SetActive(true);
            ASSERT_GT(ChangedPixels(with, without, {0, 0, screen.x, screen.y}), 0) << name << " is not in the picture";
            for (int side = 0; side < 3; ++side)
                EXPECT_EQ(ChangedPixels(with, without, sides[side]), 0)
                    << name << " is cut by the picture's " << sideNames[side] << " side, " << seen
                    << " s into the intro";
        }
        if (!std::exchange(shot, true)) Shot("plane-close-look");
        rig.Step(kFramesBetweenLooks);
    }
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, RunnerOnEveryScreen, testing::ValuesIn(rig::kLandscapeScreens),
                         rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, RunnerOnEveryScreen, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, RunnerAtTheMagician, testing::ValuesIn(rig::kLandscapeScreens),
                         rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, RunnerAtTheMagician, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, RunnerAtThePlane, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, RunnerAtThePlane, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, RunnerFarIntoTheGame, testing::ValuesIn(rig::kLandscapeScreens),
                         rig::SizeName);
INSTANTIATE_TEST_SUITE_P(OneTwoAndThree, RunnerStars, testing::Values(1, 2, 3));
INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, RunnerTitle, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, RunnerTitle, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, RunnerTitleHeldUpright, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, RunnerFarIntoTheGameHeldUpright, testing::ValuesIn(rig::UprightScreens()),
                         rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, RunnerHeldUpright, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace Jetvane
