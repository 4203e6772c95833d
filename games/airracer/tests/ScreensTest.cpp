#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/airracer/race/EndRaceReason.h"
#include "games/airracer/race/Rings.h"
#include "games/airracer/tests/Racer.h"
#include "platform/ui/Text.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/ScreenSizes.h"

namespace TQVarlowRacer {
namespace {

using namespace engine;

class RacerOnEveryScreen : public AirRacer, public testing::WithParamInterface<Vec2> {
protected:
    RacerOnEveryScreen() : AirRacer(rig::ScreenOf(GetParam())) { host.landscape = GetParam().x > GetParam().y; }

    void Shot(const std::string& screen) {
        Screenshot(fmt::format("racer-{}-{}x{}", screen, GetParam().x, GetParam().y));
    }
    Vec2 Thumb() { return ScreenPoint(0.8f, 0.2f); }
    /// Pushes the thumb up until the ship has climbed over every ring.
    void FlyOffCourse() {
        Press(Thumb());
        MoveTo(Thumb() + Vec2{0, 150});
        RunUntilShown("LoseScreen");
        Release();
        RunFor(0.5f);
    }
};

// From the landing to the lost race, every screen is reached by touch, its controls lie whole and apart, and the ships
// and the hoop show whole, clear of the words and buttons, however the screen is held. Sideways the landing, the pilot
// select, the customiser and the level select leave no tall band of bare backdrop, as a tablet's taller screen did at
// their foot and the landing did between its hoop and Play (held upright, their own test spreads them); the level
// select, whose one colour shows every bare row, leaves none held upright either, as a long phone did between the
// trophy and the cup's name.
TEST_P(RacerOnEveryScreen, LaysEachScreenWholeAndApart) {
    Launch("airracer");
    RunFor(0.2f);
    Shot("landing");
    rig::ExpectWholeAndApart(*this, {"Mute", "Title", "Play", "Help"});
    if (host.landscape) rig::ExpectNoTallBareBand(Pixels(), "the landing");
    for (const char* model : {"Hoop", "Mascot"}) rig::ExpectModelWholeAndClear(*this, model, {"Title", "Play"});
    Tap("Play");
    RunUntilShown("yemmCard");
    Step(2);
    Shot("pilots");
    rig::ExpectWholeAndApart(*this, {"dorvCard", "yemmCard"});
    if (host.landscape) rig::ExpectNoTallBareBand(Pixels(), "the pilot select");
    Tap("yemmCard");
    RunUntilScene("Customizer");
    RunFor(0.5f);
    Shot("customizer");
    rig::ExpectWholeAndApart(*this, {"Stats", "Continue", "WingsNext", "CindrelSkin3"});
    if (host.landscape) rig::ExpectNoTallBareBand(Pixels(), "the customiser");
    rig::ExpectModelWholeAndClear(*this, "Cindrel", {"Name", "ShipsPrevious", "ShipsNext", "Stats", "Continue"});
    Tap("Continue");
    RunUntilScene("LevelSelect");
    RunFor(1);
    Shot("levels");
    rig::ExpectWholeAndApart(*this, {"Back", "Home", "CupName", "Race1"});
    rig::ExpectNoTallBareBand(Pixels(), "the level select");

    Tap("Race1");
    RunUntil(&IsRaceInProgress);
    Shot("race");
    rig::ExpectModelWholeAndClear(*this, "ShipHolder/Cindrel", {"Hint", "Clock", "CourseBar"});
    Press(Thumb());
    RunFor(1);
    Release();
    RunFor(0.5f);
    Shot("paused");
    rig::ExpectWholeAndApart(*this, {"Paused/Title", "Leave", "Paused/Home", "Paused/Advice", "Clock", "CourseBar"});
    FlyOffCourse();
    Shot("lost");
    rig::ExpectWholeAndApart(*this, {"Line2", "Races", "Retry"});
}

// As the gate opens, the steering stick waits at its place for the child's thumb, and the rival, slower than the
// child's ship, falls behind it: from the start until the rival is gone from sight, it flies clear of the stick.
TEST_P(RacerOnEveryScreen, FliesTheRivalClearOfTheStickAtTheStart) {
    constexpr float kWatched = 4, kBetweenLooks = 0.05f;
    Launch("airracer");
    StartRace();
    const Rect pad = rig::InkedArea(Find("Stick/Pad"));
    int seen = 0;
    for (float time = 0; time < kWatched; time += kBetweenLooks, RunFor(kBetweenLooks)) {
        const std::optional<Rect> rival = rig::ModelsArea(Find("RivalHolder"));
        if (!rival) continue;
        ++seen;
        EXPECT_FALSE(rival->Overlaps(pad))
            << "the rival, from " << rival->x << "," << rival->y << " to " << rival->xMax() << "," << rival->yMax()
            << ", flies over the stick at " << pad.x << "," << pad.y << ", " << time << " s after the start";
    }
    EXPECT_GT(seen, 0) << "the rival never shows";
}

// The landing's corner buttons stand out from the sky behind them, whose blue deepens towards the top of a tall screen:
// the face of each differs plainly from the sky just beside it.
// The pilots' faces are a child's first choice, shown on their cards and then, chosen, twice as large: drawn as
// pictures of their own at the size they show, not a small picture enlarged.
TEST_P(RacerOnEveryScreen, DrawsThePilotsFacesSharp) {
    Launch("airracer");
    RunFor(0.2f);
    Tap("Play");
    RunUntilShown("yemmCard");
    RunFor(0.5f);
    Shot("pilots");
    for (const char* face : {"dorvCard/Face", "yemmCard/Face"}) {
        rig::ExpectDrawnSharp(Find(face), face);
        rig::ExpectCrispOutline(Find(face), face);
    }
    Tap("yemmCard");
    RunUntilShown("ChosenFace");
    RunFor(0.5f);
    Shot("chosen");
    rig::ExpectDrawnSharp(Find("ChosenFace"), "ChosenFace");
    rig::ExpectCrispOutline(Find("ChosenFace"), "ChosenFace");
}

// The rivals' faces stand on the races' listings, the one to beat beside each race, and on the won race's card: drawn
// at the size they show, not the emoji font's small glyph enlarged.
TEST_P(RacerOnEveryScreen, DrawsTheRivalsFacesSharp) {
    Launch("airracer");
    SceneController::LoadScene(SceneName::LevelSelect);
    RunUntilScene("LevelSelect");
    RunFor(1);
    Shot("level-rivals");
    for (const char* face : {"Race1/Face", "Race2/Face"}) {
        rig::ExpectDrawnSharp(Find(face), face, 1);
        rig::ExpectCrispOutline(Find(face), face);
    }
    Tap("Race1");
    RunUntil(&IsRaceInProgress);
    race().DebugWinRace();
    RunUntilShown("RaceWon/Loser");
    RunFor(1);
    Shot("won-rival");
    rig::ExpectDrawnSharp(Find("RaceWon/Loser"), "the beaten rival", 1);
    rig::ExpectDrawnSharp(Find("RaceWon/NextFace"), "the next rival", 1);
}

// The level select's trophies, its largest pictures, stand for the cups: drawn at the size they show, not the emoji
// font's small glyph enlarged.
TEST_P(RacerOnEveryScreen, DrawsTheCupsTrophiesSharp) {
    Launch("airracer");
    SceneController::LoadScene(SceneName::LevelSelect);
    RunUntilScene("LevelSelect");
    RunFor(1);
    Shot("level-trophy");
    rig::ExpectDrawnSharp(Find("Cup1/Trophy"), "the first cup's trophy", 1);
    rig::ExpectCrispOutline(Find("Cup1/Trophy"), "the first cup's trophy");
}

TEST_P(RacerOnEveryScreen, ShowsTheLandingsCornerButtonsAgainstTheSky) {
    constexpr int kPlainlyDifferent = 60;  // summed over red, green and blue
    constexpr float kFaceShare = 0.2f;     // in from the button's left edge, clear of its rim and its sign
    constexpr float kBeside = 12;
    Launch("airracer");
    RunFor(0.2f);
    const Bitmap screen = Pixels();
    for (const char* button : {"Help", "Mute"}) {
        const std::optional<Rect> area = rig::Sight::AreaOf(Find(button));
        ASSERT_TRUE(area) << button << " is not shown";
        const float middle = area->y + area->height / 2;
        const bool onTheLeft = area->x < Screen::Width() / 2;
        const float besideX = onTheLeft ? area->xMax() + kBeside : area->x - kBeside;
        const Color32 face =
            screen.GetPixel(static_cast<int>(area->x + area->width * kFaceShare), static_cast<int>(middle));
        const Color32 sky = screen.GetPixel(static_cast<int>(besideX), static_cast<int>(middle));
        const int difference = std::abs(face.r - sky.r) + std::abs(face.g - sky.g) + std::abs(face.b - sky.b);
        EXPECT_GT(difference, kPlainlyDifferent)
            << button << "'s face (" << +face.r << ", " << +face.g << ", " << +face.b << ") against the sky (" << +sky.r
            << ", " << +sky.g << ", " << +sky.b << ")";
    }
}

// The landing's ship, held almost side-on, shows its near wing edge-on: a dark wing tip there stood apart from the
// body, a dark disc off the ship. The ship's tips wear its own colour, and no dark patch shows on it.
TEST_P(RacerOnEveryScreen, ShowsTheLandingsShipInItsOwnColoursWithNoDarkPatch) {
    constexpr int kDark = 90;  ///< The brightest channel of a pixel that reads as a dark patch.
    constexpr int kMostDarkPixels = 20;
    Launch("airracer");
    RunFor(0.2f);
    const std::optional<Rect> ship = rig::ModelsArea(Find("Mascot"));
    ASSERT_TRUE(ship) << "the ship is not shown";
    const Bitmap screen = Pixels();
    int dark = 0;
    for (int y = static_cast<int>(ship->y); y < static_cast<int>(ship->yMax()); ++y) {
        for (int x = static_cast<int>(ship->x); x < static_cast<int>(ship->xMax()); ++x) {
            const Color32 pixel = screen.GetPixel(x, y);
            if (std::max({pixel.r, pixel.g, pixel.b}) < kDark) ++dark;
        }
    }
    EXPECT_LE(dark, kMostDarkPixels) << dark << " dark pixels on the ship at " << ship->x << "," << ship->y << " "
                                     << ship->width << "x" << ship->height;
}

// However the screen is held, the ship that the child steers stands as large as on a sideways phone's short side, not
// shrunk into a band across the middle of a tall screen; and the stick and its hint wait clear of it.
TEST_P(RacerOnEveryScreen, ShowsTheShipAtAThumbsSizeAtTheStart) {
    constexpr float kShareOfTheShortSide = 0.33f;
    Launch("airracer");
    StartRace();
    const std::optional<Rect> ship = rig::ModelsArea(Find("ShipHolder/Cindrel"));
    ASSERT_TRUE(ship) << "the ship is not shown";
    const Vec2 screen = Screen::Size();
    EXPECT_GT(ship->width, std::min(screen.x, screen.y) * kShareOfTheShortSide)
        << "the ship stands " << ship->width << " pixels wide on a screen of " << screen.x << "x" << screen.y;
    rig::ExpectModelWholeAndClear(*this, "ShipHolder/Cindrel", {"Hint", "Stick/Pad", "Clock", "CourseBar"});
    Shot("start");
}

// Paused, the race stands still behind the pause's words and buttons, and the child looks for the ring to fly at
// before putting the thumb down again: whenever the thumb lifts while the ring ahead is still far off, and so small,
// it shows clear of them. (Close up, it fills the screen round them.)
TEST_P(RacerOnEveryScreen, ShowsTheRingAheadClearOfThePause) {
    constexpr float kFarRingsShareOfTheHeight = 1.f / 3;
    const std::vector<std::string> pause = {"Paused/Title", "Leave", "Paused/Home", "Paused/Help", "Paused/Advice"};
    const auto ringAhead = [&]() -> const Transform& {
        const float flown = player().transform().position().z;
        for (const Ref<Transform>& ring : RingManager::Instance()->unflaggedRings)
            if (ring->position().z > flown) return *ring;
        throw std::logic_error("no ring is ahead");
    };
    Launch("airracer");
    StartRace();
    int far = 0;
    for (const float flying : {0.5f, 0.5f, 2.f, 0.5f}) {
        Press(Thumb());
        RunFor(flying);
        Release();
        RunFor(0.5f);
        const Transform& ring = ringAhead();
        const std::optional<Rect> area = rig::ModelsArea(ring.object());
        if (!area || area->height > Screen::Height() * kFarRingsShareOfTheHeight) continue;
        ++far;
        for (const std::string& part : pause) {
            const Rect inked = rig::InkedArea(Find(part));
            EXPECT_FALSE(area->Overlaps(inked))
                << part << " at " << inked.x << "," << inked.y << " " << inked.width << "x" << inked.height
                << " covers " << ring.object().name() << " ahead at " << area->x << "," << area->y << " " << area->width
                << "x" << area->height;
        }
    }
    EXPECT_GE(far, 2) << "the ring ahead was seen far off too seldom";
}

// The customiser's words under the part pickers read well on a phone held sideways (36 px of its 1080), but its canvas
// grows less than a tablet's short side and shrinks to an upright screen's width, so there "Wing fitted" stood small
// (38 px of 1536, 28 px of 1080). However the screen is held, each stands at least a thirty-third of the short side
// high, whole and clear of the pickers, their arrows and the colours.
TEST_P(RacerOnEveryScreen, DrawsTheFittedPartsWordsReadably) {
    constexpr float kReadableShare = 0.03f;
    const float least = kReadableShare * std::min(GetParam().x, GetParam().y);
    Launch("airracer");
    Tap("Play");
    RunUntilShown("yemmCard");
    Tap("yemmCard");
    RunUntilScene("Customizer");
    RunFor(0.5f);
    Shot("fitted");
    for (const char* name : {"WingSelector/Fitted", "EngineSelector/Fitted"}) {
        SceneObject& label = Find(name);
        const Rect area = rig::Sight::AreaOf(label).value_or(Rect{});
        const float size =
            Find<Text>(name).layout().fontSize() * area.width / label.transform().FindRect()->rect().width;
        EXPECT_GE(size, least) << name << " is drawn " << size << " px high on a screen of " << GetParam().x << "x"
                               << GetParam().y;
    }
    rig::ExpectWholeAndApart(
        *this, {"WingSelector/Fitted", "EngineSelector/Fitted", "WingSelector/Plate", "EngineSelector/Plate",
                "WingsPrevious", "WingsNext", "EnginesPrevious", "EnginesNext", "CindrelSkin0", "CindrelSkin5"});
}

// Held sideways, the menus keep their scene's places.
class RacerHeldUpright : public RacerOnEveryScreen {};

// The menus are laid out on a sideways screen, so held upright they would stand in a thin band across the middle of a
// tall screen: there, each menu takes most of the screen's width and a good share of its height, and the landing's
// hoop and the customiser's ship stand large in it, not small in its middle, and neither the landing (whose foot a long
// phone left a quarter bare), the pilot select, the customiser nor the level select leaves a wide plain band of sky or
// backdrop.
TEST_P(RacerHeldUpright, SpreadsEachMenuOverTheScreen) {
    constexpr float kShareOfTheWidth = 0.7f, kShareOfTheHeight = 0.27f, kModelsShareOfTheWidth = 0.38f;
    constexpr float kEmptyShare = 0.2f;
    const Vec2 screen = Screen::Size();
    const auto expectSpread = [&](const char* menu, const std::vector<std::string>& parts) {
        Shot(menu);
        const Rect area = rig::InkedArea(*this, parts);
        EXPECT_GT(area.width, screen.x * kShareOfTheWidth)
            << "the " << menu << " stands " << area.width << " of " << screen.x << " pixels wide";
        EXPECT_GT(area.height, screen.y * kShareOfTheHeight)
            << "the " << menu << " stands " << area.height << " of " << screen.y << " pixels tall";
    };
    const auto expectLarge = [&](const char* model) {
        const std::optional<Rect> area = rig::ModelsArea(Find(model));
        ASSERT_TRUE(area) << model << " is not shown";
        EXPECT_GT(area->width, screen.x * kModelsShareOfTheWidth)
            << model << " stands " << area->width << " of " << screen.x << " pixels wide";
    };
    Launch("airracer");
    RunFor(0.2f);
    expectSpread("landing", {"Title", "Play"});
    expectLarge("Hoop");
    const int emptiestLanding = rig::TallestSmoothBand(*this, 0, static_cast<int>(screen.y));
    EXPECT_LT(emptiestLanding, screen.y * kEmptyShare)
        << "the landing leaves " << emptiestLanding << " of " << screen.y << " pixels' rows empty";
    Tap("Play");
    RunUntilShown("yemmCard");
    Step(2);
    expectSpread("pilots", {"Cards/Title", "dorvCard", "yemmCard"});
    const int emptiestPilots = rig::TallestSmoothBand(*this, 0, static_cast<int>(screen.y));
    EXPECT_LT(emptiestPilots, screen.y * kEmptyShare)
        << "the pilot select leaves " << emptiestPilots << " of " << screen.y << " pixels' rows empty";
    Tap("yemmCard");
    RunUntilScene("Customizer");
    RunFor(0.5f);
    expectSpread("customizer",
                 {"Ships", "ShipsPrevious", "ShipsNext", "WingSelector", "EngineSelector", "CindrelSkins"});
    expectLarge("Cindrel");
    const std::optional<Rect> ship = rig::ModelsArea(Find("Cindrel"));
    ASSERT_TRUE(ship);
    const int emptiestBelow = rig::TallestPlainBand(*this, 0, static_cast<int>(ship->y));
    EXPECT_LT(emptiestBelow, screen.y * kEmptyShare)
        << "below the ship, the customizer leaves " << emptiestBelow << " of " << screen.y << " pixels' rows empty";
    const int emptiestAbove = rig::TallestSmoothBand(*this, static_cast<int>(ship->yMax()), static_cast<int>(screen.y));
    EXPECT_LT(emptiestAbove, screen.y * kEmptyShare)
        << "above the ship, the customizer leaves " << emptiestAbove << " of " << screen.y << " pixels' rows empty";
    Tap("Continue");
    RunUntilScene("LevelSelect");
    RunFor(1);
    // Every cup's page, those of a single race too.
    for (int page = 0; page < 3; ++page) {
        if (page > 0) {
            Tap("CupsNext");
            RunFor(1);
        }
        expectSpread("levels", {"Cups", "CupName", "Races", "Footer"});
        const int emptiestLevels = rig::TallestPlainBand(*this, 0, static_cast<int>(screen.y));
        EXPECT_LT(emptiestLevels, screen.y * kEmptyShare)
            << "the level select of the " << TextOf("CupName") << " leaves " << emptiestLevels << " of " << screen.y
            << " pixels' rows empty";
    }
    Tap("CupsPrevious");
    Tap("CupsPrevious");
    RunFor(1);
    Tap("Race1");
    RunUntil(&IsRaceInProgress);
    FlyOffCourse();
    expectSpread("results", {"LoseScreen", "Line2", "Retry"});
}

// Held upright, the race's canvas is only as wide as the screen, so the end-of-race panel, laid out for a sideways
// one, drew its words smaller than a sideways phone does ("A new rival is waiting:" 23 px high on a phone 1080 wide):
// each of the won race's words stands at least a fortieth of the screen's short side high, as on a sideways phone.
TEST_P(RacerHeldUpright, DrawsTheWonRacesWordsAsLargeAsASidewaysPhone) {
    constexpr float kReadableShare = 0.025f;
    const float least = kReadableShare * std::min(GetParam().x, GetParam().y);
    Launch("airracer");
    StartRace();
    race().EndRace(EndRaceReason::Win);
    RunUntilShown("RaceWon/Next");
    RunFor(1);
    Shot("won");
    for (const char* name : {"Beaten", "TimeTitle", "Time", "Challenger", "NextName"}) {
        SceneObject& label = Find(name);
        const Rect area = rig::Sight::AreaOf(label).value_or(Rect{});
        const float size =
            Find<Text>(name).layout().fontSize() * area.width / label.transform().FindRect()->rect().width;
        EXPECT_GE(size, least) << name << " is drawn " << size << " px high on a screen " << GetParam().x << " wide";
    }
}

// Held upright, the lost race's card shows its sign of why, the missed ring or the crash, large in its middle: each is
// drawn at that size, where the emoji font's small glyph enlarged showed soft.
TEST_P(RacerHeldUpright, DrawsTheLostRacesSignsSharp) {
    Launch("airracer");
    for (const auto& [reason, sign] :
         {std::pair{EndRaceReason::MissedRings, "MissedSign"}, std::pair{EndRaceReason::Crashed, "CrashSign"}}) {
        SCOPED_TRACE(sign);
        StartRace();
        race().EndRace(reason);
        RunUntilShown(sign);
        RunFor(1);
        Shot(std::string("lost-") + sign);
        rig::ExpectDrawnSharp(Find(sign), sign);
        rig::ExpectCrispOutline(Find(sign), sign);
    }
}

// The first race's hint to keep a thumb down is laid out for a sideways screen; held upright the canvas shrinks to
// the screen's width and drew it smaller than the pause's advice beside it. It reads as large as on a sideways phone
// (38 px of its 1080), and stays whole, clear of the stick's pad.
TEST_P(RacerHeldUpright, DrawsTheFirstRacesHintAsLargeAsASidewaysPhone) {
    constexpr float kSidewaysShare = 38.f / 1080;
    const float least = kSidewaysShare * std::min(GetParam().x, GetParam().y);
    Launch("airracer");
    StartRace();
    RunFor(0.5f);
    Shot("hint");
    SceneObject& hint = Find("Directions/Hint");
    ASSERT_TRUE(hint.IsActive()) << "the first race shows no hint";
    const Rect area = rig::Sight::AreaOf(hint).value_or(Rect{});
    const float size =
        Find<Text>("Directions/Hint").layout().fontSize() * area.width / hint.transform().FindRect()->rect().width;
    EXPECT_GE(size, least) << "the hint is drawn " << size << " px high on a screen " << GetParam().x << " wide";
    rig::ExpectWholeAndApart(*this, {"Directions/Hint", "Pad"});
}

// The race's shields, misses, clock and footer are laid out for a sideways screen; held upright the canvas shrinks to
// the screen's width and drew them smaller than their own sizes on a phone 1080 pixels high (the clock 40 px on a phone
// 1080 wide). Each stands at least that large, and they stay whole and apart.
TEST_P(RacerHeldUpright, DrawsTheRacesHudAsLargeAsItsSidewaysLayout) {
    const float pixelsPerUnit = std::min(GetParam().x, GetParam().y) / 1080.f;
    Launch("airracer");
    StartRace();
    RunUntilShown("FooterName");
    RunFor(0.5f);
    Shot("hud");
    for (const auto& [name, units] : {std::pair{"Clock", 48.f}, {"FooterName", 32.f}, {"FooterRival", 32.f}}) {
        SceneObject& label = Find(name);
        const Rect area = rig::Sight::AreaOf(label).value_or(Rect{});
        const float size =
            Find<Text>(name).layout().fontSize() * area.width / label.transform().FindRect()->rect().width;
        EXPECT_GE(size, units * pixelsPerUnit)
            << name << " is drawn " << size << " px high on a screen " << GetParam().x << " wide";
    }
    // A new ship flies without shields: the first, shown once one is picked up, is measured where it stands.
    for (const auto& [name, units] : {std::pair{"Shield0", 56.f}, {"FooterFace", 64.f}}) {
        const Rect area = rig::Sight::AreaOf(Find(name)).value_or(Rect{});
        EXPECT_GE(area.height, units * pixelsPerUnit)
            << name << " is drawn " << area.height << " px high on a screen " << GetParam().x << " wide";
    }
    rig::ExpectWholeAndApart(
        *this, {"Clock", "CourseBar", "FooterFace", "FooterName", "Versus", "FooterRival", "FooterRivalFace", "Pad"});
}

// Held upright, the canvas is only as wide as the screen, so the menus' corner buttons, the help card's, the
// customiser's colours and the pause's buttons, laid out for a sideways one, would stand smaller than a finger: each is
// a finger across, and the corners keep clear of the menu.
TEST_P(RacerHeldUpright, GivesTheMenusCornerButtonsAFingersSize) {
    constexpr float kFingerShare = 0.085f;  // Of the screen's short side.
    const float finger = kFingerShare * std::min(GetParam().x, GetParam().y);
    const auto expectFingerSized = [&](const char* menu, const std::vector<std::string>& corners,
                                       const std::vector<std::string>& menuParts) {
        for (const std::string& name : corners) {
            const Rect area = rig::InkedArea(Find(name));
            EXPECT_GE(std::min(area.width, area.height), finger)
                << "the " << menu << "'s " << name << " is " << area.width << "x" << area.height
                << " pixels, under a finger's " << finger;
        }
        std::vector<std::string> all = corners;
        all.insert(all.end(), menuParts.begin(), menuParts.end());
        rig::ExpectWholeAndApart(*this, all);
    };
    Launch("airracer");
    RunFor(0.2f);
    expectFingerSized("landing", {"Mute", "Help"}, {"Title", "Play"});
    Tap("Help");
    RunUntilShown("Close");
    RunFor(1);
    Shot("help");
    expectFingerSized("help", {"TipsPrevious", "TipsNext", "Trash", "Close"}, {});
    Tap("Close");
    RunFor(0.5f);
    Tap("Play");
    RunUntilShown("yemmCard");
    Tap("yemmCard");
    RunUntilScene("Customizer");
    RunFor(0.5f);
    expectFingerSized("customizer", {"Continue", "Pilot"}, {"Stats", "ShipsNext"});
    std::vector<std::string> colours;
    for (int skin = 0; skin < 6; ++skin) colours.push_back("CindrelSkin" + std::to_string(skin));
    expectFingerSized("customizer", colours, {"Ships", "ShipsNext"});
    Tap("Continue");
    RunUntilScene("LevelSelect");
    RunFor(1);
    expectFingerSized("level select", {"Back", "Home"}, {"Cups", "CupsNext", "CupName"});
    Tap("Race1");
    RunUntil(&IsRaceInProgress);
    Press(Thumb());
    RunFor(0.5f);
    Release();
    RunFor(0.5f);
    Shot("pause");
    expectFingerSized("pause", {"Leave", "Paused/Home", "Paused/Help"}, {"Paused/Title", "Paused/Advice"});
}

// Held upright, the level select's clouds and sun fill the sky round the cups, but none of them shows behind a button:
// the sun peeped out round Home, and a cloud showed through the pale "<" that stands for the first cup's page. Hiding
// the clouds changes no pixel in any button's place.
TEST_P(RacerHeldUpright, KeepsTheLevelSelectsCloudsClearOfItsButtons) {
    Launch("airracer");
    SceneController::LoadScene(SceneName::LevelSelect);
    RunUntilScene("LevelSelect");
    RunFor(1);
    Shot("level-clouds");
    const Bitmap with = Pixels();
    Transform& clouds = Find("Clouds").transform();
    const Vec3 scale = clouds.localScale();
    clouds.SetLocalScale({0, 0, 0});
    const Bitmap without = Pixels();
    clouds.SetLocalScale(scale);
    for (const char* button : {"Back", "Home", "CupsPrevious", "CupsNext"}) {
        const Rect area = rig::InkedArea(Find(button));
        int behind = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x)
                behind += with.Contains(x, y) && with.GetPixel(x, y) != without.GetPixel(x, y);
        EXPECT_EQ(behind, 0) << "the clouds show in " << behind << " pixels of " << button << "'s place";
    }
}

// Held upright, the level select's footer ("The last race is open!") reads over the backdrop above the hills: on the
// hills' face it met the trees' crowns on a long phone, whose hills stand as tall as its width.
TEST_P(RacerHeldUpright, KeepsTheLevelSelectsFooterClearOfTheHills) {
    Launch("airracer");
    SceneController::LoadScene(SceneName::LevelSelect);
    RunUntilScene("LevelSelect");
    RunFor(1);
    Shot("level-footer");
    const Rect footer = rig::InkedArea(Find("Footer"));
    Find("Footer").SetActive(false);
    const Bitmap with = Pixels();
    Find("Hills").SetActive(false);
    const Bitmap without = Pixels();
    int hills = 0;
    for (int y = static_cast<int>(footer.y); y < static_cast<int>(footer.yMax()); ++y)
        for (int x = static_cast<int>(footer.x); x < static_cast<int>(footer.xMax()); ++x)
            hills += with.Contains(x, y) && with.GetPixel(x, y) != without.GetPixel(x, y);
    EXPECT_EQ(hills, 0) << "the hills and their trees show in " << hills << " pixels of the footer's place";
}

/// Where hiding `name` takes pixels of `colour` off the screen, and how many: what of the object's own picture shows in
/// that colour, whatever stands over it.
struct TakenOff {
    Rect area;
    int pixels = 0;
};
TakenOff TakenOffByHiding(AirRacer& racer, const std::string& name, Color32 colour) {
    const Bitmap with = racer.Pixels();
    Transform& hidden = racer.Find(name).transform();
    const Vec3 scale = hidden.localScale();
    hidden.SetLocalScale({0, 0, 0});
    const Bitmap without = racer.Pixels();
    hidden.SetLocalScale(scale);
    TakenOff taken;
    Vec2 low{static_cast<float>(with.width()), static_cast<float>(with.height())}, high;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.GetPixel(x, y) == without.GetPixel(x, y) || !rig::detail::Near(with.GetPixel(x, y), colour))
                continue;
            ++taken.pixels;
            low = {std::min(low.x, static_cast<float>(x)), std::min(low.y, static_cast<float>(y))};
            high = {std::max(high.x, x + 1.f), std::max(high.y, y + 1.f)};
        }
    if (taken.pixels > 0) taken.area = Rect::MinMax(low, high);
    return taken;
}

// Held upright, the level select's sky and hills show as they were painted, however wide the screen: the sun round,
// where a tablet's wider band of clouds drew it as an oval, and the trees on the hills whole, trunks and all, where a
// tablet hung the hills so tall from their band's top that only the trees' crowns showed over the screen's foot.
TEST_P(RacerHeldUpright, ShowsTheLevelSelectsSunRoundAndItsTreesWhole) {
    constexpr Color32 kSunYellow{0xFF, 0xD5, 0x4F, 0xFF}, kTrunkBrown{0x86, 0x5B, 0x50, 0xFF};
    constexpr float kMostStretch = 0.1f;
    constexpr int kTreesTrunks = 4, kTrunksLeast = 20;  // pixels of each, on the smallest screen
    Launch("airracer");
    SceneController::LoadScene(SceneName::LevelSelect);
    RunUntilScene("LevelSelect");
    RunFor(1);
    Shot("level-scenery");
    const TakenOff sun = TakenOffByHiding(*this, "Clouds", kSunYellow);
    ASSERT_GT(sun.pixels, 0) << "the level select shows no sun";
    EXPECT_NEAR(sun.area.width / sun.area.height, 1, kMostStretch)
        << "the sun is drawn " << sun.area.width << " pixels wide and " << sun.area.height << " tall";
    const TakenOff trunks = TakenOffByHiding(*this, "Hills", kTrunkBrown);
    EXPECT_GE(trunks.pixels, kTreesTrunks * kTrunksLeast)
        << "the hills' trees show " << trunks.pixels << " pixels of their trunks over the screen's foot";
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, RacerOnEveryScreen, testing::ValuesIn(rig::kLandscapeScreens),
                         rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, RacerOnEveryScreen, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, RacerHeldUpright, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace TQVarlowRacer
