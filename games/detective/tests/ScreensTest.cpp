#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/tests/Sleuth.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Locate.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sharpness.h"
#include "testing/rig/Sight.h"

namespace NivraOstrell {
namespace {

struct DetectiveScreens : Sleuth, testing::WithParamInterface<engine::Vec2> {
    DetectiveScreens() : Sleuth(rig::ScreenOf(GetParam())) { host.landscape = GetParam().x > GetParam().y; }

    engine::Rect screen() const { return {0, 0, GetParam().x, GetParam().y}; }

    /// Neither the upper half of the screen nor the lower is bare for more than a fifth of its height.
    void ExpectNothingBareAboveOrBelowThePlace(std::string_view above, std::string_view below) {
        constexpr float kMostOfTheHeightBare = 0.2f;
        const int height = static_cast<int>(GetParam().y);
        const std::string place(engine::Scenes::Active().name());
        const int upper = rig::TallestSmoothBand(*this, height / 2, height - 1);
        EXPECT_LE(upper, height * kMostOfTheHeightBare)
            << above << " above " << place << " is bare for " << upper << " pixels' rows, of " << height;
        const int lower = rig::TallestSmoothBand(*this, 0, height / 2);
        EXPECT_LE(lower, height * kMostOfTheHeightBare)
            << below << " below " << place << " is bare for " << lower << " pixels' rows, of " << height;
    }
    /// A room's wall stands one even colour from the top of the screen down to what stands on the floor, as a painted
    /// wall does: a colour that fades to a pale horizon reads as a sky, and the frames on it as clouds.
    void ExpectAnEvenWall() {
        constexpr int kLevels = 16;  ///< Each colour channel's 256 values, read in steps of this many.
        constexpr int kAlike = 24;   ///< The most a channel of two even colours differs by, of 255.
        const engine::Bitmap shot = Pixels();
        // The commonest colour of the rows between two shares of the height, up from the foot.
        const auto commonest = [&](float from, float to) {
            std::map<int, std::pair<int, engine::Color32>> counts;
            std::pair<int, engine::Color32> best{};
            for (int y = static_cast<int>(from * shot.height()); y < static_cast<int>(to * shot.height()); ++y) {
                for (int x = 0; x < shot.width(); x += 2) {
                    const engine::Color32 pixel = shot.GetPixel(x, y);
                    auto& [count, colour] =
                        counts[pixel.r / kLevels * 256 + pixel.g / kLevels * 16 + pixel.b / kLevels];
                    colour = pixel;
                    if (++count > best.first) best = {count, pixel};
                }
            }
            return best.second;
        };
        const engine::Color32 top = commonest(0.9f, 1), low = commonest(0.62f, 0.7f);
        const int differs = std::max({std::abs(top.r - low.r), std::abs(top.g - low.g), std::abs(top.b - low.b)});
        EXPECT_LE(differs, kAlike) << "the wall of " << engine::Scenes::Active().name() << " fades from "
                                   << fmt::format("#{:02x}{:02x}{:02x}", top.r, top.g, top.b) << " at the top to "
                                   << fmt::format("#{:02x}{:02x}{:02x}", low.r, low.g, low.b)
                                   << " over the scenery, as a sky does";
    }
    /// Each kind of scenery in sight is drawn at its size, with crisp edges.
    void ExpectThePropsInSightSharp() {
        std::set<std::string> looked;
        for (const engine::Ref<engine::SceneObject>& prop : FindAll("Prop")) {
            const std::optional<engine::Rect> area = engine::Locate::ScreenRect(*prop);
            if (!area || !area->Overlaps(screen())) continue;
            const std::string name = prop->RequireComponent<engine::SpriteRenderer>().sprite->name();
            if (!looked.insert(name).second) continue;
            const std::string what = fmt::format("the {} scenery of {}", name, engine::Scenes::Active().name());
            rig::ExpectDrawnSharp(*prop, what, 1);
            rig::ExpectCrispOutline(*prop, what);
        }
        EXPECT_FALSE(looked.empty()) << "no scenery in sight in " << engine::Scenes::Active().name();
    }
    engine::Rect AreaOf(const char* name) { return rig::Sight::AreaOf(Find(name)).value_or(engine::Rect{}); }

    /// The screen with `part` drawn and then without it, the game's clock held while both are taken.
    std::pair<engine::Bitmap, engine::Bitmap> PixelsWithAndWithout(engine::Image& part) {
        engine::Time::SetScale(0);
        Step(1);
        engine::Bitmap with = Pixels();
        part.SetEnabled(false);
        Step(1);
        engine::Bitmap without = Pixels();
        part.SetEnabled(true);
        engine::Time::SetScale(1);
        return {std::move(with), std::move(without)};
    }

    /// From the launch through the market's search to the park's, which follows it.
    void ToThePark() {
        Launch("detective");
        GoHome();
        StartMystery(1);
        PickAll("special-item", 3);
        WaitForSearch();
        ASSERT_EQ(engine::Scenes::Active().name(), "world_park");
    }

    /// From the launch through home to the first mystery's tutorial, its first card settled.
    void ToTheTutorialsFirstCard() {
        Launch("detective");
        GoHome();
        Tap("Next");
        Tap("Start");
        WaitForScreen(SCREEN::TUTORIAL);
        RunUntil([this] { return TextOf("ScreenTutorial/header_text") == "LOOK LEFT!"; }, 8);
        RunFor(0.5f);
    }
};

// The quiz follows the screen's width, so a screen wider than the one that it was laid out on would push its question
// off the top, and held upright, a narrow screen would leave its answers small; a long one would leave the quiz a
// band in the middle of a tall plain wall, and a tablet held sideways a row over a wide plain band.
TEST_P(DetectiveScreens, TheQuizLiesWholeOnTheScreen) {
    constexpr float kUprightAnswerShare = 0.25f;
    constexpr float kMostOfTheHeightPlainUpright = 0.25f, kMostOfTheHeightPlainSideways = 0.15f;
    Launch("detective");
    GoHome();
    StartMystery(1);
    PickAll("special-item", 3);
    WaitForSearch();
    PickAll("special-item", 2);
    WaitForScreen(SCREEN::QUIZ);
    RunFor(1.4f);
    Screenshot(fmt::format("quiz-{}x{}", GetParam().x, GetParam().y));

    for (const char* name :
         {"ScreenQuiz/Question", "Answer1", "Answer2", "Answer3", "ScreenQuiz/Portrait", "ScreenQuiz/dialogue"}) {
        const engine::Rect area = AreaOf(name);
        EXPECT_GT(area.width, 0) << name;
        EXPECT_EQ(area.Intersection(screen()), area) << name << " is cut off";
    }
    const bool upright = GetParam().x < GetParam().y;
    const int height = static_cast<int>(GetParam().y);
    const int band = rig::TallestPlainBand(*this, 0, height);
    EXPECT_LT(band, height * (upright ? kMostOfTheHeightPlainUpright : kMostOfTheHeightPlainSideways))
        << "a plain band of wall " << band << " pixels tall stands in the quiz, of " << height;
    if (!upright) return;
    for (const char* name : {"Answer1", "Answer2", "Answer3"})
        EXPECT_GE(AreaOf(name).width, GetParam().x * kUprightAnswerShare)
            << name << " stands " << AreaOf(name).width << " pixels wide on a screen " << GetParam().x << " wide";
}

// The heroine's bubble stands beside her, so on a narrow screen its words would run past the edge: at the home's
// first visit and in a mystery's opening lines, it lies whole on the screen, clear of her.
TEST_P(DetectiveScreens, TheHeroinesWordsLieWholeOnTheScreen) {
    const auto expectWordsWhole = [this](const std::string& screen) {
        Screenshot(fmt::format("{}-{}x{}", screen, GetParam().x, GetParam().y));
        rig::ExpectWholeAndApart(*this, {screen + "/Bubble"});
        EXPECT_FALSE(rig::InkedArea(Find(screen + "/Bubble")).Overlaps(rig::InkedArea(Find(screen + "/Nivra"))))
            << "the bubble lies over the heroine on " << screen;
    };
    Launch("detective");
    OpenIntro();
    expectWordsWhole("ScreenIntro");

    EndIntro();
    Tap("Next");
    Tap("Start");
    // Over home, as she sends the child off, she leaves the chosen case's name in sight.
    WaitForScreen(SCREEN::OUTTRO);
    RunFor(0.6f);
    expectWordsWhole("ScreenOuttro");
    const engine::Rect bubble = rig::InkedArea(Find("ScreenOuttro/Bubble")),
                       name = rig::InkedArea(Find("ScreenHome/Case"));
    EXPECT_FALSE(bubble.Overlaps(name)) << "the bubble from " << bubble.y << " to " << bubble.yMax()
                                        << " lies over the case's name from " << name.y << " to " << name.yMax();
    WaitForScreen(SCREEN::NARRATION);
    RunFor(1);
    expectWordsWhole("ScreenNarration");
}

// The tutorial and the pause panel grow with the screen's width, so on a long phone they would reach past its top. The
// tutorial asks the child to look around, so its panel, picture and hand leave the middle of the view, where the lens
// then stands, open to the place.
TEST_P(DetectiveScreens, TheTutorialAndThePausePanelLeaveRoomAroundThem) {
    const std::vector<std::string> tutorial{"ScreenTutorial/header", "ScreenTutorial/body/image",
                                            "ScreenTutorial/body/hand"};
    ToTheTutorialsFirstCard();
    Screenshot(fmt::format("tutorial-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(*this, tutorial);
    std::vector<engine::Rect> tutorialAreas;
    for (const std::string& name : tutorial) tutorialAreas.push_back(AreaOf(name.c_str()));

    DoTutorial();
    WaitForScreen(SCREEN::CLUES);
    const engine::Rect lens = AreaOf("ScreenClues/reticle");
    for (std::size_t i = 0; i < tutorial.size(); ++i)
        EXPECT_FALSE(tutorialAreas[i].Overlaps(lens))
            << tutorial[i] << " at " << tutorialAreas[i].y << " to " << tutorialAreas[i].yMax()
            << " stands over the middle of the view, where the lens stands from " << lens.y << " to " << lens.yMax();
    Tap("Pause");
    WaitForScreen(SCREEN::PAUSE);
    Screenshot(fmt::format("pause-{}x{}", GetParam().x, GetParam().y));
    const float margin = GetParam().y / 8;
    const engine::Rect room{0, margin, GetParam().x, GetParam().y - 2 * margin};
    const engine::Rect panel = AreaOf("ScreenPause/body/Panel");
    EXPECT_EQ(panel.Intersection(room), panel) << "the pause panel fills the screen from top to bottom";
    rig::ExpectWholeAndApart(*this, {"ScreenPause/body/Title", "Resume", "Quit", "audio"});
}

// The tutorial's words and its hand read at a glance however the screen is held: against the screen's shorter side,
// held upright they stand at least as large as on a sideways tablet.
TEST_P(DetectiveScreens, TheTutorialsWordsAndHandStandAsLargeUprightAsSideways) {
    constexpr float kWordsOfTheShortSide = 0.07f, kHandOfTheShortSide = 0.16f;
    ToTheTutorialsFirstCard();
    const float shortSide = std::min(GetParam().x, GetParam().y);
    const float words = rig::InkedArea(Find("ScreenTutorial/header_text")).height;
    const float hand = rig::InkedArea(Find("ScreenTutorial/body/hand")).height;
    EXPECT_GE(words, kWordsOfTheShortSide * shortSide)
        << "\"LOOK LEFT!\" is drawn " << words << " px high, of a short side of " << shortSide;
    EXPECT_GE(hand, kHandOfTheShortSide * shortSide)
        << "the hand is drawn " << hand << " px high, of a short side of " << shortSide;
}

// A stuck child's hand stands beside the lens and points the way to the nearest clue: whole on the screen at every
// shape, whichever way the clue lies.
TEST_P(DetectiveScreens, TheHelpingHandLiesWholeOnTheScreen) {
    Launch("detective");
    GoHome();
    StartMystery(1);
    const auto& hand = Find<engine::Image>("hintHand");
    // Looking at the sky or at the ground, a third of a turn or more from the clue, to the left and to the right.
    for (const float turn : {120, 135, 150}) {
        for (const engine::Vec2 away : {engine::Vec2{-turn, -80}, {turn, -80}, {-turn, 60}, {turn, 60}}) {
            SCOPED_TRACE(fmt::format("turned {} and {} from the clue", away.x, away.y));
            LookAt(Thing("special-item1").transform().position());
            Turn(away.x, away.y);
            RunUntil([&hand] { return hand.alpha() == 1; }, 20);
            Screenshot(fmt::format("hand{}_{}-{}x{}", away.x, away.y, GetParam().x, GetParam().y));
            rig::ExpectWholeAndApart(*this, {"ScreenClues/holder/hintHand"});
        }
    }
}

// The helping hand carries a dark rim, so that it stands out over any place, the warm tents and the sand as well as
// the sky: of the pixels that it draws, a share are the rim's ink.
TEST_P(DetectiveScreens, TheHelpingHandStandsOutOverThePlace) {
    constexpr int kChanged = 40;  ///< In any channel: what the hand draws, not the blending of its edge.
    constexpr int kInk = 90;      ///< The brightest channel of a dark pixel.
    constexpr float kRimShare = 0.1f;
    Launch("detective");
    GoHome();
    StartMystery(1);
    auto& hand = Find<engine::Image>("hintHand");
    LookAt(Thing("special-item1").transform().position());
    Turn(-120, -80);
    RunUntil([&hand] { return hand.alpha() == 1; }, 20);
    const auto [with, without] = PixelsWithAndWithout(hand);
    const engine::Rect area = rig::InkedArea(Find("ScreenClues/holder/hintHand"));
    int drawn = 0, dark = 0;
    for (int y = std::max(0, static_cast<int>(area.y)); y < std::min(with.height(), static_cast<int>(area.yMax()));
         ++y) {
        for (int x = std::max(0, static_cast<int>(area.x)); x < std::min(with.width(), static_cast<int>(area.xMax()));
             ++x) {
            const engine::Color32 a = with.GetPixel(x, y), b = without.GetPixel(x, y);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kChanged) continue;
            ++drawn;
            if (std::max({a.r, a.g, a.b}) <= kInk) ++dark;
        }
    }
    EXPECT_GT(drawn, 0) << "the hand draws nothing";
    EXPECT_GT(dark, drawn * kRimShare) << "of the " << drawn << " pixels that the hand draws, " << dark << " are dark";
}

// At a search's start the magnifying glass slides onto the lens and rests there before it grows away: its rim lies on
// the lens's ring, one ring to see, and the place shows through its glass, the view that the child is to look at.
TEST_P(DetectiveScreens, TheMagnifyingGlassComesToRestOnTheLensRing) {
    constexpr int kChanged = 40;  ///< In any channel.
    constexpr float kClearInside =
        0.8f;  ///< Of the ring's inner radius: the middle of the lens, which the glass keeps clear.
    constexpr float kMostCovered = 0.05f;
    constexpr float kRingInnerRadius = 64.f / 160;  ///< Of the lens's side: the inner edge of its drawn ring.
    Launch("detective");
    GoHome();
    StartMystery(1);
    auto& glass = Find<engine::Image>("ScreenClues/reticle/mirror");
    const engine::Rect lens = AreaOf("ScreenClues/reticle");
    RunUntil(
        [&] {
            return glass.alpha() == 1 &&
                   engine::Distance(AreaOf("ScreenClues/reticle/mirror").center(), lens.center()) < 1;
        },
        6);
    const auto [with, without] = PixelsWithAndWithout(glass);
    const float clear = lens.width * kRingInnerRadius * kClearInside;
    int inside = 0, covered = 0, drawn = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const engine::Color32 a = with.GetPixel(x, y), b = without.GetPixel(x, y);
            const bool changed = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kChanged;
            drawn += changed;
            if (engine::Distance(engine::Vec2{x + 0.5f, y + 0.5f}, lens.center()) > clear) continue;
            ++inside;
            covered += changed;
        }
    }
    Screenshot(fmt::format("magnifier-{}x{}", GetParam().x, GetParam().y));
    EXPECT_GT(drawn, 0) << "the magnifying glass draws nothing";
    EXPECT_LE(covered, inside * kMostCovered) << "resting on the lens, the magnifying glass covers " << covered
                                              << " of the " << inside << " pixels inside the lens's ring";
}

// The corner buttons are tiles of one colour, and a place's sky can be that colour: the market's is as blue as the
// phone's tile and the pause button. Their edges stand out of the sky in either way of looking.
TEST_P(DetectiveScreens, TheCornerButtonsStandOutOverTheSky) {
    constexpr int kChanged = 40;         ///< In any channel.
    constexpr float kEdgeShare = 0.08f;  ///< Of the button's side: the band along its edge that is looked at.
    constexpr float kLeastSeen = 0.5f;
    Launch("detective");
    GoHome();
    StartMystery(1);
    const auto expectEdgeSeen = [this](const char* button) {
        const auto [with, without] = PixelsWithAndWithout(Find<engine::Image>(button));
        const engine::Rect area = rig::InkedArea(Find(button));
        const float band = std::min(area.width, area.height) * kEdgeShare;
        int edge = 0, seen = 0;
        for (int y = std::max(0, static_cast<int>(area.y)); y < std::min(with.height(), static_cast<int>(area.yMax()));
             ++y) {
            for (int x = std::max(0, static_cast<int>(area.x));
                 x < std::min(with.width(), static_cast<int>(area.xMax())); ++x) {
                const float in = std::min({x - area.x, area.xMax() - x, y - area.y, area.yMax() - y});
                if (in > band) continue;
                ++edge;
                const engine::Color32 a = with.GetPixel(x, y), b = without.GetPixel(x, y);
                if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kChanged) ++seen;
            }
        }
        EXPECT_GT(seen, edge * kLeastSeen)
            << "of the " << edge << " pixels along the edge of " << button << ", " << seen << " stand out of the sky";
    };
    for (int way = 0; way < 2; ++way) {
        const char* button = IsShown("GyroMode") ? "GyroMode" : "DragMode";
        expectEdgeSeen(button);
        if (way == 0) expectEdgeSeen("Pause");
        Tap(button);
        RunFor(0.5f);
    }
}

// The map grows with the screen's width, so it is drawn tall enough to reach past the top and bottom of a screen held
// upright, with its roads and river running its whole height: no band of wall or of bare map stands above or below.
TEST_P(DetectiveScreens, TheLoadingScreensMapCoversTheScreen) {
    Launch("detective");
    GoHome();
    Tap("Start");
    WaitForScreen(SCREEN::LOADING);
    RunFor(1.6f);
    Screenshot(fmt::format("loading-{}x{}", GetParam().x, GetParam().y));
    constexpr float kRounding = 0.01f;  // Of a pixel, where the map's scale has no exact float.
    const engine::Rect covered = AreaOf("map_container/map").Intersection(screen());
    EXPECT_NEAR(covered.width, screen().width, kRounding) << "the map leaves bands of the wall at the sides";
    EXPECT_NEAR(covered.height, screen().height, kRounding) << "the map leaves bands of the wall above or below";
    rig::ExpectSpreadDownTheScreen(*this, "the loading screen");
}

// The places' scenery pictures are emoji, drawn from a small bitmap: held upright, a view only as wide as the screen
// would show each more than twice as large as held sideways, soft, and a single one filling the width.
TEST_P(DetectiveScreens, TheScenerysPicturesStandNearTheirSidewaysSizeUpright) {
    constexpr float kMostOfTheShortSide = 0.4f;  ///< Across, for the one nearest the middle, which faces the camera.
    Launch("detective");
    GoHome();
    StartMystery(1);
    Screenshot(fmt::format("search-{}x{}", GetParam().x, GetParam().y));
    std::optional<engine::Rect> middle;
    const float across = screen().center().x;
    for (const engine::Ref<engine::SceneObject>& prop : FindAll("Prop")) {
        const std::optional<engine::Rect> area = engine::Locate::ScreenRect(*prop);
        if (!area || !area->Overlaps(screen())) continue;
        if (!middle || std::abs(area->center().x - across) < std::abs(middle->center().x - across)) middle = area;
    }
    ASSERT_TRUE(middle) << "no scenery in sight";
    const float shortSide = std::min(GetParam().x, GetParam().y);
    EXPECT_LE(middle->width, shortSide * kMostOfTheShortSide)
        << "the scenery in the middle stands " << middle->width << " pixels across, of a short side of " << shortSide;
}

// The park's leafy trees are drawn at their size, with crisp edges, at every shape: the emoji font's glyph, enlarged,
// showed them soft.
TEST_P(DetectiveScreens, TheParksTreesAreSharp) {
    ToThePark();
    Screenshot(fmt::format("park-{}x{}", GetParam().x, GetParam().y));
    std::optional<engine::Rect> largest;
    engine::SceneObject* tree = nullptr;
    for (const engine::Ref<engine::SceneObject>& prop : FindAll("Prop")) {
        const std::optional<engine::Rect> area = engine::Locate::ScreenRect(*prop);
        if (!area || !area->Overlaps(screen())) continue;
        if (prop->RequireComponent<engine::SpriteRenderer>().sprite->name() != "near") continue;
        if (!largest || area->height > largest->height) largest = area, tree = prop.Get();
    }
    ASSERT_TRUE(tree) << "no leafy tree in sight";
    rig::ExpectDrawnSharp(*tree, "the park's tree", 1);
    rig::ExpectCrispOutline(*tree, "the park's tree");
}

// The clouds over the park are drawn at their size, with crisp edges, looked at straight on at every shape: the emoji
// font's glyph, enlarged, showed them soft, the more so on a tall screen held upright.
TEST_P(DetectiveScreens, TheParksCloudsAreSharp) {
    ToThePark();
    for (const bool higher : {false, true}) {
        engine::SceneObject& cloud = *FindAll("Cloud").at(higher ? 1 : 0);
        LookAt(cloud.transform().position() - camera().position());
        Screenshot(fmt::format("park-cloud{}-{}x{}", higher ? 1 : 0, GetParam().x, GetParam().y));
        const std::string name = higher ? "the park's higher cloud" : "the park's lower cloud";
        rig::ExpectDrawnSharp(cloud, name, 1);
        rig::ExpectCrispOutline(cloud, name);
    }
}

// A place opens level, its scenery along the horizon in the middle of the screen: the sky above it and the ground
// below it hold something to see as well, however tall the screen, rather than a wide bare band. Indoors the walls
// stand where the sky would, and the floor for the ground.
TEST_P(DetectiveScreens, TheSearchOpensBetweenASkyAndAGroundWithSomethingInThem) {
    Launch("detective");
    GoHome();
    StartMystery(1);
    ExpectNothingBareAboveOrBelowThePlace("the sky", "the ground");
}

// The office's and the palace hall's furniture, its pictures before the search and in it, is drawn at the size it
// shows, sharp: the emoji font's glyphs, enlarged, showed it soft, and the narration's picture of the place was a
// small one spread over the screen.
TEST_P(DetectiveScreens, AnIndoorSearchOpensBetweenAWallAndAFloorWithSomethingOnThem) {
    // The rooms that a surprise mystery may draw, each looked at as it first opens.
    std::set<std::string> unseen{"world_office", "world_palace_hall"};
    constexpr int kMysteries = 40;
    Launch("detective");
    GoHome();
    std::string opened;
    for (int started = 1;; ++started) {
        Tap("Start");
        WaitForScreen(SCREEN::NARRATION);
        RunFor(1);
        const std::string place(engine::Scenes::Active().name());
        const bool looks = unseen.contains(place);
        if (looks) {
            engine::SceneObject& picture = Find("ScreenNarration/Background");
            rig::ExpectDrawnSharp(picture, place + "'s picture under the narration");
            rig::ExpectSharpInside(picture, place + "'s picture under the narration");
        }
        WaitForSearch();
        if (looks) {
            unseen.erase(place);
            Screenshot(fmt::format("room-{}-{}x{}", place, GetParam().x, GetParam().y));
            ExpectNothingBareAboveOrBelowThePlace("the wall", "the floor");
            ExpectAnEvenWall();
            ExpectThePropsInSightSharp();
            if (unseen.empty()) break;
        }
        opened += " " + place;
        ASSERT_LT(started, kMysteries) << "no surprise mystery opened in " << *unseen.begin() << ":" << opened;
        Tap("Pause");
        Tap("Quit");
        WaitForScreen(SCREEN::HOME);
    }
}

// Before a search the heroine tells of the place over its picture, which covers the screen: held upright only the
// middle of the picture shows, and its sky and ground there hold something to see as well as its scenery.
TEST_P(DetectiveScreens, ThePlacesPictureUnderTheNarrationLeavesNoTallPlainBand) {
    Launch("detective");
    GoHome();
    Tap("Next");
    Tap("Start");
    WaitForScreen(SCREEN::NARRATION);
    RunFor(1);
    rig::ExpectSpreadDownTheScreen(*this, "the narration");
}

// The heroine introduces herself over the carousel before it takes a touch: the pages beside the middle one already
// show the cases beside it, not the middle page's picture again.
TEST_P(DetectiveScreens, TheCarouselShowsItsNeighbouringCasesUnderTheIntroduction) {
    constexpr int kChanged = 24;             ///< Of a colour channel, out of 255.
    constexpr float kDifferentShare = 0.1f;  ///< Of the pixels of a page's picture that are on the screen.
    constexpr float kFramePeeks = 0.08f;     ///< Of a page's frame, on the screen.
    Launch("detective");
    OpenIntro();
    RunFor(1);
    Screenshot(fmt::format("home-intro-{}x{}", GetParam().x, GetParam().y));
    const engine::Bitmap shot = Pixels();
    const engine::Rect middle = AreaOf("icon2/icon");
    int sidesInSight = 0;
    for (const char* side : {"icon1/icon", "icon3/icon"}) {
        const engine::Rect area = AreaOf(side);
        int compared = 0, differing = 0;
        for (int y = 0; y < static_cast<int>(middle.height); ++y) {
            for (int x = 0; x < static_cast<int>(middle.width); ++x) {
                const int sideX = static_cast<int>(area.x) + x, sideY = static_cast<int>(area.y) + y;
                const int middleX = static_cast<int>(middle.x) + x, middleY = static_cast<int>(middle.y) + y;
                if (!shot.Contains(sideX, sideY) || !shot.Contains(middleX, middleY)) continue;
                const engine::Color32 a = shot.GetPixel(sideX, sideY), b = shot.GetPixel(middleX, middleY);
                ++compared;
                differing +=
                    std::abs(a.r - b.r) > kChanged || std::abs(a.g - b.g) > kChanged || std::abs(a.b - b.b) > kChanged;
            }
        }
        // Held upright the pages beside the middle one peek in by their frames, enough of them to tell there are more.
        const engine::Rect frame = AreaOf(fmt::format("{}/frame", std::string_view(side).substr(0, 5)).c_str());
        const engine::Rect inSight = frame.Intersection(screen());
        EXPECT_GE(inSight.width * inSight.height, frame.width * frame.height * kFramePeeks)
            << side << "'s frame shows " << inSight.width << " of its " << frame.width << " pixels' width";
        if (compared == 0) continue;
        ++sidesInSight;
        EXPECT_GT(differing, compared * kDifferentShare)
            << side << " shows the middle page's picture: " << differing << " of " << compared << " pixels differ";
    }
    if (GetParam().x > GetParam().y) EXPECT_EQ(sidesInSight, 2) << "a page beside the middle one is out of sight";
}

// The pause button and the button that changes the way of looking stand in the top corners over the search, and the
// pause panel's buttons over it: each a finger's size at every shape, held upright too, where the canvas keeps its
// sideways width over fewer pixels. A phone's pixels are smaller the more it has across its short side.
TEST_P(DetectiveScreens, TheSearchsButtonsAndThePausePanelsAreAFingersSize) {
    constexpr float kShortSideShare = 0.08f;
    const float finger = std::min(GetParam().x, GetParam().y) * kShortSideShare;
    Launch("detective");
    GoHome();
    StartMystery(1);
    Screenshot(fmt::format("corners-{}x{}", GetParam().x, GetParam().y));
    std::vector<std::string> shown;
    for (const char* button : {"Pause", "GyroMode", "DragMode"}) {
        if (!IsShown(button)) continue;
        shown.emplace_back(button);
        const engine::Rect area = rig::InkedArea(Find(button));
        EXPECT_GT(std::min(area.width, area.height), finger)
            << button << " stands " << area.width << " by " << area.height << " pixels";
    }
    EXPECT_EQ(shown.size(), 2u) << "the pause button and one way of looking";
    rig::ExpectWholeAndApart(*this, shown);

    Tap("Pause");
    WaitForScreen(SCREEN::PAUSE);
    RunFor(0.5f);
    for (const char* button : {"Resume", "Quit", "audio"}) {
        const engine::Rect area = rig::InkedArea(Find(button));
        EXPECT_GT(std::min(area.width, area.height), finger)
            << "the pause panel's " << button << " stands " << area.width << " by " << area.height << " pixels";
    }
}

// The mystery's end says how to go on in words no smaller than the heroine's in the bubble above them, at every shape:
// a child who reads her words can read the way home too. Held upright it spreads down the screen, no wide plain band
// under the way home.
TEST_P(DetectiveScreens, TheRewardsWayHomeReadsAsLargeAsTheHeroinesWords) {
    Launch("detective");
    GoHome();
    StartMystery(2);
    for (int mark = 1; mark <= 3; ++mark) {
        Pick(fmt::format("special-item{}", mark));
        RunFor(0.4f);
    }
    WaitForSearch();
    PickAll("special-item", 2);
    WaitForScreen(SCREEN::REWARD);
    RunFor(1.5f);
    Screenshot(fmt::format("reward-{}x{}", GetParam().x, GetParam().y));
    const float wayHome = rig::InkedArea(Find("ScreenReward/body/Hint")).height;
    const float herWords = rig::InkedArea(Find("ScreenReward/Words")).height;
    EXPECT_GE(wayHome, herWords) << "\"Tap to go home\" is drawn " << wayHome << " px high, her words " << herWords;
    rig::ExpectWholeAndApart(*this, {"ScreenReward/body/Hint", "ScreenReward/body/Title"});
    rig::ExpectSpreadDownTheScreen(*this, "the reward");
    // The puppy found at the end is drawn at its size, with crisp edges: the emoji font's glyph, enlarged, showed it
    // soft, nearly six times its size on a tablet held upright.
    rig::ExpectDrawnSharp(Find("ScreenReward/body/item"), "the found puppy", 1);
    rig::ExpectCrispOutline(Find("ScreenReward/body/item"), "the found puppy");
}

// A surprise mystery ends on the reward's own cup, which is drawn at its size, with crisp edges, at every shape: the
// emoji font's glyph, enlarged, showed it soft.
TEST_P(DetectiveScreens, ASurpriseMysteryEndsOnASharpCup) {
    Launch("detective");
    GoHome();
    StartMystery(0);
    for (int stage = 0; stage < 3; ++stage) {
        if (stage > 0) WaitForSearch();
        PickAll("item", static_cast<int>(Mystery().currentHiddenObjects.size()));
    }
    WaitForScreen(SCREEN::REWARD);
    RunFor(1.5f);
    Screenshot(fmt::format("reward-cup-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectDrawnSharp(Find("ScreenReward/body/item"), "the reward's cup", 1);
    rig::ExpectCrispOutline(Find("ScreenReward/body/item"), "the reward's cup");
}

// The title screen and home, however the screen is held, spread their parts down it: held upright, a tall screen
// shows no wide band of plain sky above or below them.
TEST_P(DetectiveScreens, TheTitleScreenAndHomeSpreadDownTheScreen) {
    Launch("detective");
    WaitForScreen(SCREEN::SPLASH);
    RunFor(0.5f);
    Screenshot(fmt::format("splash-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectSpreadDownTheScreen(*this, "the title screen");
    // The rays behind Play, and on home behind the cases, are drawn no larger than about their picture, which turns
    // and so reaches further across its corners; the cases' cards at their size, with crisp rims. Small pictures,
    // enlarged, showed them soft.
    constexpr float kTurnedSquare = 1.5f;
    rig::ExpectDrawnSharp(Find("glow1"), "the title's rays", kTurnedSquare);
    GoHome();
    RunFor(0.5f);
    Screenshot(fmt::format("home-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectSpreadDownTheScreen(*this, "home");
    rig::ExpectDrawnSharp(Find("glow1"), "home's rays", kTurnedSquare);
    rig::ExpectDrawnSharp(Find("icon2/frame"), "the middle case's card", 1);
    rig::ExpectCrispOutline(Find("icon2/frame"), "the middle case's card");
    // The surprise mystery's die, on the middle page, is drawn at its size, with crisp edges: the emoji font's glyph,
    // enlarged, showed it soft.
    rig::ExpectDrawnSharp(Find("icon2/icon"), "the surprise mystery's die", 1);
    rig::ExpectCrispOutline(Find("icon2/icon"), "the surprise mystery's die");
}

// Turning home's carousel through every case, each page's picture, in the middle and beside it, is drawn at its size
// with crisp edges: the emoji font's glyphs, enlarged, showed the crown, the paw prints, the clock, the bicycle and the
// hourglass soft.
TEST_P(DetectiveScreens, EveryCasesPictureOnHomeIsSharp) {
    const std::set<std::string> drawn{"dice", "crown", "pawprints", "clock", "bicycle", "soon"};
    Launch("detective");
    GoHome();
    std::set<std::string> seen;
    for (int page = 0; page < 6; ++page) {
        if (page > 0) Tap("Next");
        RunFor(0.6f);
        Screenshot(fmt::format("home-page{}-{}x{}", page, GetParam().x, GetParam().y));
        for (const char* icon : {"icon1/icon", "icon2/icon", "icon3/icon"}) {
            const engine::Ref<engine::Sprite> picture = Find<engine::Image>(icon).activeSprite();
            if (!picture || !drawn.contains(picture->name()) || !IsShown(icon)) continue;
            seen.insert(picture->name());
            const std::string name = fmt::format("home's {} on page {}", picture->name(), page);
            rig::ExpectDrawnSharp(Find(icon), name, 1);
            rig::ExpectCrispOutline(Find(icon), name);
        }
    }
    EXPECT_EQ(seen, drawn);
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, DetectiveScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, DetectiveScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace NivraOstrell
