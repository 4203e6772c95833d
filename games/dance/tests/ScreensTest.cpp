#include <algorithm>
#include <cstdlib>

#include "games/dance/Register.h"
#include "platform/core/Screen.h"
#include "platform/storage/StoredSettings.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Tressol::Nivra {
namespace {

struct DanceScreens : testing::TestWithParam<engine::Vec2>, rig::Rig {
    // The phone app holds the game sideways; a child may hold it upright.
    DanceScreens() : Rig(Nivra::Register, rig::ScreenOf(GetParam())) { host.landscape = GetParam().x > GetParam().y; }

    engine::Rect AreaOf(engine::SceneObject& object) { return rig::Sight::AreaOf(object).value_or(engine::Rect{}); }

    void ExpectTheSignHiddenOrClearOfTheCard(std::string_view step) {
        constexpr float kHalfPixel = 0.5f;
        const engine::Rect sign = AreaOf(Find("Stage4/Sign")), card = AreaOf(Find("Bubble"));
        const engine::Rect behind = sign.Intersection(card);
        const bool hidden = behind.width > sign.width - kHalfPixel && behind.height > sign.height - kHalfPixel;
        const bool button = IsShown("Skip");
        EXPECT_TRUE(hidden || !(sign.Overlaps(card) || (button && sign.Overlaps(AreaOf(Find("Skip"))))))
            << "the sign, " << sign.x << " to " << sign.xMax() << " across and " << sign.y << " to " << sign.yMax()
            << " up, shows round the card " << step << ", " << card.x << " to " << card.xMax() << " and " << card.y
            << " to " << card.yMax();
    }

    /// Fills the track with every move of the first stage, the highest jumps too, and plays it.
    void PlayTheTrack() {
        constexpr int kMoves = 4, kSlots = 6;
        engine::StoredSettings::SetInt("Onboarding", 1);
        Launch("dance");
        Tap("Start");
        RunUntilScene("Main");
        for (int slot = 0; slot < kSlots; ++slot) {
            Drag(fmt::format("Dances4/Dance{}", slot % kMoves + 1), fmt::format("Track/{}", slot));
        }
        Tap("PlayTrack");
        RunFor(1);
    }
};

// The stage is seen through a camera, and the controls stand at the screen's sides: on a screen narrower than the
// stage was set up for, the dancers and the props would reach under them.
TEST_P(DanceScreens, TheStageKeepsClearOfTheControlsAtItsSides) {
    PlayTheTrack();
    Screenshot(fmt::format("dancing-{}x{}", GetParam().x, GetParam().y));

    std::vector<engine::Ref<engine::SceneObject>> stage = FindAll("Prop");
    for (const char* dancer : {"Ruffo/Body", "Nivra/Body", "Quibb/Body"}) stage.emplace_back(Find(dancer));
    ASSERT_EQ(stage.size(), 5u);
    for (const char* control : {"Shelf", "Record5", "Record6", "Record7"}) {
        const engine::Rect side = AreaOf(Find(control));
        for (const engine::Ref<engine::SceneObject>& thing : stage) {
            EXPECT_FALSE(AreaOf(*thing).Overlaps(side)) << thing->Path() << " reaches under " << control;
        }
    }
}

// The tour's card stands at the top of the screen, over the stage's sign where the view reaches it: the sign, dark
// behind the tour's shade, must not peek out round the card's edges or its button.
TEST_P(DanceScreens, TheTourCardLeavesNoEdgeOfTheStagesSignShowing) {
    Launch("dance");
    Tap("Start");
    RunUntilScene("Main");
    RunUntilShown("Skip");
    Screenshot(fmt::format("tour-{}x{}", GetParam().x, GetParam().y));

    ExpectTheSignHiddenOrClearOfTheCard("with its OK button");
    Tap("Skip");
    RunFor(1);
    ExpectTheSignHiddenOrClearOfTheCard("without a button");
}

// The tour's card hangs from the top of the screen: pressed against the edge it looks cut off, so it keeps off it by
// at least as much as the shelf and the track keep off the edges that they stand at.
TEST_P(DanceScreens, TheTourCardKeepsOffTheTopEdgeAsTheShelfAndTheTrackDo) {
    Launch("dance");
    Tap("Start");
    RunUntilScene("Main");
    RunUntilShown("Skip");
    RunFor(1);

    const engine::Rect card = AreaOf(Find("Bubble")), shelf = AreaOf(Find("Shelf")), track = AreaOf(Find("Track"));
    const float room = engine::Screen::Size().y - card.yMax();
    EXPECT_GE(room, std::min(shelf.x, track.y))
        << "the tour's card stands " << room << " px under the top edge, the shelf " << shelf.x
        << " px off the side and the track " << track.y << " px off the foot";
}

// The tour's card hangs over the stage while the dancers dance (help may be asked for while the track plays), and the
// track and its progress line lie under them: a jump must not take a head under the card's foot, nor a step take a foot
// behind the track.
TEST_P(DanceScreens, TheDancersDanceBetweenTheTourCardAndTheTrack) {
    PlayTheTrack();
    constexpr float kLoopSeconds = 8;
    float highest = 0, lowest = engine::Screen::Size().y;
    std::string jumper, stepper;
    for (int frame = 0; frame < FramesIn(kLoopSeconds); ++frame) {
        Step();
        for (const char* dancer : {"Ruffo/Body", "Nivra/Body", "Quibb/Body"}) {
            const engine::Rect body = AreaOf(Find(dancer));
            if (body.yMax() > highest) highest = body.yMax(), jumper = dancer;
            if (body.y < lowest) lowest = body.y, stepper = dancer;
        }
    }
    // The track's progress line runs along its top while it plays.
    const float track = std::max(AreaOf(Find("Track")).yMax(), AreaOf(Find("Recording/Progress")).yMax());
    EXPECT_GE(lowest, track) << "the track's top stands at " << track << " px up, and " << stepper
                             << "'s feet step down to " << lowest;
    Tap("Pause");
    RunUntilShown("PauseMenu/Help");
    Tap("PauseMenu/Help");
    RunUntilShown("Bubble");
    RunFor(1);
    const engine::Rect card = AreaOf(Find("Bubble"));
    EXPECT_GE(card.y, highest) << "the tour's card's foot stands at " << card.y << " px up, and " << jumper
                               << "'s head jumps to " << highest;
}

struct DanceHeldUpright : DanceScreens {};

// Held upright, the stage fills the tall screen rather than a band across its middle, and its dancers stand as large as
// the width allows, with the dance buttons that stood beside them held sideways under them, whole and apart.
TEST_P(DanceHeldUpright, TheStageFillsTheScreenAndItsDancersItsWidth) {
    PlayTheTrack();
    Screenshot(fmt::format("upright-{}x{}", GetParam().x, GetParam().y));

    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Rect backdrop = AreaOf(Find("Stage4/Backdrop"));
    EXPECT_TRUE(backdrop.y <= 0 && backdrop.yMax() >= screen.y)
        << "the backdrop stands from " << backdrop.y << " to " << backdrop.yMax() << " of " << screen.y << " pixels";
    for (const char* curtain : {"LeftCurtain", "RightCurtain"}) {
        const engine::Rect area = AreaOf(Find(curtain));
        EXPECT_TRUE(area.y <= 0 && area.yMax() >= screen.y)
            << curtain << " hangs from " << area.y << " to " << area.yMax() << " of " << screen.y << " pixels";
    }
    for (const char* dancer : {"Ruffo/Body", "Nivra/Body", "Quibb/Body"}) {
        const engine::Rect body = AreaOf(Find(dancer));
        EXPECT_GE(body.height, screen.x / 4) << dancer << " stands " << body.height << " pixels tall";
        EXPECT_TRUE(body.x >= 0 && body.xMax() <= screen.x) << dancer << " is cut by the screen's side";
    }
    rig::ExpectWholeAndApart(*this, {"Shelf", "Record5", "Record6", "Record7", "Hint", "Track", "Dice", "StopTrack"});
}

// Held upright, the dance buttons stand just above the track and the dancers just above them, on a phone of any length
// and on a tablet: no empty band parts the moves that a child drags from the track that they go into.
TEST_P(DanceHeldUpright, TheShelfStandsOnTheTrackAndTheStageOnTheShelf) {
    PlayTheTrack();
    const float finger = 0.085f * engine::Screen::Size().x;
    const engine::Rect shelf = AreaOf(Find("Shelf")), track = AreaOf(Find("Track"));
    EXPECT_LE(shelf.y - track.yMax(), finger)
        << "a band of " << shelf.y - track.yMax() << " pixels between the shelf and the track, of "
        << engine::Screen::Size().y;
    float feet = engine::Screen::Size().y;
    for (const char* dancer : {"Ruffo/Body", "Nivra/Body", "Quibb/Body"}) feet = std::min(feet, AreaOf(Find(dancer)).y);
    EXPECT_LE(feet - shelf.yMax(), finger) << "the dancers stand " << feet - shelf.yMax() << " pixels above the shelf";
    // The shelf and the record buttons stand at the sides: between them, under the dancers, the stage itself reaches
    // down to the track, not bare wall.
    const engine::Rect stage = AreaOf(Find("Stage4/Floor"));
    EXPECT_LE(stage.y - track.yMax(), finger)
        << "a band of bare wall " << stage.y - track.yMax() << " pixels tall between the stage and the track, of "
        << engine::Screen::Size().y;
}

/// Whether the middle of the row, where no curtain's edge reaches, shows one colour across.
bool IsPlainRow(const engine::Bitmap& screen, int y) {
    constexpr int kSameColour = 8;  // Of 255, in each channel: a gradient changes down a wall, not across it.
    const int from = screen.width() / 10, to = screen.width() - from;
    const engine::Color32 first = screen.GetPixel(from, y);
    for (int x = from; x < to; ++x) {
        const engine::Color32 pixel = screen.GetPixel(x, y);
        if (std::abs(pixel.r - first.r) > kSameColour || std::abs(pixel.g - first.g) > kSameColour ||
            std::abs(pixel.b - first.b) > kSameColour)
            return false;
    }
    return true;
}

// Held upright, the stage stands on the controls at the bottom, and the height that a longer phone gains is wall
// above the stage's sign: it must not stand there as a plain band.
TEST_P(DanceHeldUpright, TheWallAboveTheSignIsNotLeftPlain) {
    PlayTheTrack();
    Screenshot(fmt::format("wall-{}x{}", GetParam().x, GetParam().y));

    constexpr float kLongestPlainShare = 0.1f;  // Of the screen's height.
    const engine::Bitmap screen = Pixels();
    const engine::Rect sign = AreaOf(Find("Stage4/Sign"));
    int longest = 0, run = 0;
    for (int y = static_cast<int>(sign.yMax()); y < screen.height(); ++y) {
        run = IsPlainRow(screen, y) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LE(longest, kLongestPlainShare * screen.height())
        << "a plain band of wall " << longest << " pixels tall above the sign, of " << screen.height();
}

// Held upright the sideways canvas is only as wide as the screen, which would leave the first screen's button, the
// stage's pause button in its corner, the tour card's button and the pause card's buttons small for a finger, and the
// tour card's words small to read.
TEST_P(DanceScreens, TheLaunchAndPauseButtonsFitAFinger) {
    constexpr float kFingerShare = 0.085f;  // Of the screen's short side.
    constexpr float kWordsShare = 0.045f;   // Of the screen's short side, for a line of the tour's words.
    const float shortSide = std::min(GetParam().x, GetParam().y);
    const float finger = kFingerShare * shortSide;
    const auto expectFingerSized = [&](const char* name, const char* label) {
        const engine::Rect button = AreaOf(Find(name));
        EXPECT_GE(std::min(button.width, button.height), finger)
            << label << " is " << button.width << "x" << button.height << " px, small for a finger";
    };
    Launch("dance");
    RunUntilShown("Start");
    RunFor(1);
    expectFingerSized("Start", "Play");
    rig::ExpectWholeAndApart(*this, {"Title", "Dancer", "Start"});
    rig::ExpectNoTallBareBand(Pixels(), "the first screen");
    rig::ExpectStandsOutFromItsGround(*this, Find("Start"), "Play");
    rig::ExpectNoneCutByTheScreensEdges(*this, "Cloud", "the first screen's cloud");
    Tap("Start");
    RunUntilScene("Main");
    RunUntilShown("Skip");
    RunFor(1);
    expectFingerSized("Pause", "Pause");
    expectFingerSized("Skip", "The tour's OK!");
    rig::ExpectWholeAndApart(*this, {"Pause", "Bubble"});
    const engine::Rect card = AreaOf(Find("Bubble")), ok = AreaOf(Find("Skip"));
    EXPECT_EQ(ok.Intersection(card), ok) << "the tour's OK! spills out of its card";
    rig::ExpectWholeAndApart(*this, {"HelpText", "Skip"});
    const engine::Rect words = rig::InkedArea(Find("HelpText"));
    EXPECT_GE(words.height, kWordsShare * shortSide)
        << "the tour's words stand " << words.height << " px tall, small to read";

    Tap("Pause");
    RunUntilShown("Resume");
    RunFor(1);
    for (const char* button : {"Resume", "PauseMenu/Help", "Mute", "PauseMenu/Home"}) expectFingerSized(button, button);
    rig::ExpectWholeAndApart(*this, {"PauseMenu/Title", "Resume", "PauseMenu/Help", "Mute", "PauseMenu/Home"});
}

// Held upright the first screen is much taller than wide: its title, dancer and button spread down it rather than
// stand as a small band in its middle between two plain bands of backdrop, and Play, the one thing to press, stands
// wide across the screen as the other games' first buttons do upright, not a small pill between wide bands.
TEST_P(DanceHeldUpright, TheFirstScreenSpreadsDownTheScreen) {
    constexpr float kPlayShareOfTheWidth = 0.45f;
    Launch("dance");
    RunUntilShown("Start");
    RunFor(1);
    Screenshot(fmt::format("launch-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectSpreadDownTheScreen(*this, "the first screen");
    const float finger = 0.085f * GetParam().x;
    EXPECT_GE(AreaOf(Find("Dancer")).height, 2 * finger) << "the dancer is small on the tall screen";
    const engine::Rect play = AreaOf(Find("Start"));
    EXPECT_GE(play.width, kPlayShareOfTheWidth * GetParam().x)
        << "Play stands " << play.width << "x" << play.height << " px on a screen " << GetParam().x << " wide";
    rig::ExpectWholeAndApart(*this, {"Title", "Dancer", "Start"});
    rig::ExpectClearOf(*this, "Cloud", {"Title", "Dancer"}, "a cloud");
    rig::ExpectDrawnSharp(Find("Dancer"), "the dancer");
    rig::ExpectCrispOutline(Find("Dancer"), "the dancer");
    rig::ExpectNoTallBareBand(Pixels(), "the first screen");
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, DanceScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(HeldUpright, DanceScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, DanceHeldUpright, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace Tressol::Nivra
