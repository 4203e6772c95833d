#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/herosar/selfie/CharacterSelectOverlayControl.h"
#include "games/herosar/shots/TargetRangeHandManager.h"
#include "games/herosar/targets/TargetMotion.h"
#include "games/herosar/targets/TargetRangeSpawner.h"
#include "games/herosar/targets/TargetRangeSpot.h"
#include "games/herosar/tests/Player.h"
#include "platform/devices/FaceTracker.h"
#include "platform/ui/Text.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"
#include "tools/content/Palette.h"

namespace com::lantermoss::kestroar {
namespace {

struct HerosarScreens : Herosar, testing::WithParamInterface<engine::Vec2> {
    // The phone app holds the game sideways; a child may hold it upright.
    HerosarScreens() : Herosar(rig::ScreenOf(GetParam())) { rig.host.landscape = GetParam().x > GetParam().y; }

    engine::Rect AreaOf(const char* name) { return AreaOf(rig.Find(name)); }
    engine::Rect AreaOf(engine::SceneObject& object) { return rig::Sight::AreaOf(object).value_or(engine::Rect{}); }

    /// Builds the range where the ring stands from a look at the floor `pitch` degrees down, then holds the phone
    /// level to play and waits for the range to stand.
    void PlaceFromALookDown(float pitch) {
        phone().pitch = pitch;
        rig.RunUntilShown("TapPrompt");
        rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
        phone().pitch = 0;
        rig.RunFor(2.5f);
    }

    /// Builds the range from looks at the floor from 30 to 75 degrees down, each time holding the phone level to play
    /// and handing the look to `check` before taking the range away.
    template <typename Check>
    void PlaceFromEveryLookDown(Check&& check) {
        for (const float pitch : {30.f, 45.f, 60.f, 75.f}) {
            PlaceFromALookDown(pitch);
            check(pitch);
            rig.Tap("Reject");
            rig.RunFor(1);
        }
    }
};

// The photo has the shape of the screen, so on a tablet it is taller than on a phone.
TEST_P(HerosarScreens, ThePhotoLiesInItsFrameAboveItsButtons) {
    OpenSelfie();
    PhotographAs("Kestro");
    rig.Screenshot(fmt::format("photo-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect frame = AreaOf("PhotoWindow/Frame");
    const engine::Rect photo = AreaOf("Photo");
    EXPECT_EQ(photo.Intersection(frame), photo) << "the photo spills out of its frame";
    rig::ExpectWholeAndApart(rig, {"PhotoWindow/Frame", "Retake", "Keep"});
}

/// How many pixels within the area the two pictures of the screen differ in.
int DifferencesWithin(const engine::Bitmap& first, const engine::Bitmap& second, engine::Rect area) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            const engine::Color32 a = first.GetPixel(x, y), b = second.GetPixel(x, y);
            count += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
        }
    }
    return count;
}

// The heroes beside the chosen one wait past the edges of a 16:9 view, which a longer phone would show: there they
// lie on the screen, and must draw nothing on it.
TEST_P(HerosarScreens, TheCarouselShowsOnlyTheChosenHero) {
    OpenSelfie();
    rig.Tap("PickRuvik");
    rig.RunFor(2);
    rig.Screenshot(fmt::format("carousel-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect screen{0, 0, GetParam().x, GetParam().y};
    const engine::Rect window = AreaOf("CarouselWindow").Intersection(screen);
    std::vector<std::pair<std::string, engine::Rect>> waiting;  // The parts of the heroes beside it on the screen.
    for (const std::string hero : {"Kestro", "Wynde", "Ruvik"}) {
        for (const char* part : {"Hero", "Sense", "Mask", "Name"}) {
            const std::string name = hero + "Figure/" + part;
            const engine::Rect area = AreaOf(name.c_str());
            if (hero == "Ruvik") {
                EXPECT_EQ(area.Intersection(window), area) << name << " is cut off";
            } else {
                EXPECT_FALSE(area.Overlaps(window)) << name << " lies beside the chosen hero";
                if (area.Overlaps(screen)) waiting.emplace_back(name, area.Intersection(screen));
            }
        }
    }
    const engine::Bitmap shown = rig.Pixels();
    for (const char* hero : {"KestroFigure", "WyndeFigure"}) rig.Find(hero).SetActive(false);
    const engine::Bitmap hidden = rig.Pixels();
    for (const auto& [name, area] : waiting) {
        EXPECT_EQ(DifferencesWithin(shown, hidden, area), 0) << name << " shows beside the chosen hero";
    }
}

/// How many pixels of a row within [left, right) are near that colour.
int PixelsNear(const engine::Bitmap& picture, int row, int left, int right, engine::Color32 color) {
    constexpr int kTolerance = 12;
    int count = 0;
    for (int x = left; x < right; ++x) {
        const engine::Color32 pixel = picture.GetPixel(x, row);
        count += std::abs(pixel.r - color.r) <= kTolerance && std::abs(pixel.g - color.g) <= kTolerance &&
                         std::abs(pixel.b - color.b) <= kTolerance
                     ? 1
                     : 0;
    }
    return count;
}

// The mask lies where a face is in the camera's picture, a little above its middle, whichever way the phone is
// held: across both eyes, with the hero's name above them.
TEST_P(HerosarScreens, TheMaskLiesAcrossBothEyesAndTheNameAboveThem) {
    OpenSelfie();
    rig.Tap("PickKestro");
    rig.RunFor(2);
    rig.Screenshot(fmt::format("mask-{}x{}", GetParam().x, GetParam().y));

    const auto& tracker = rig.Find<engine::FaceTracker>("SelfieCamera");
    const engine::Camera& camera = rig.Find<engine::Camera>("SelfieCamera");
    const engine::Face face = tracker.face().value();
    constexpr float kEyesAboveCentre = 0.06f;  // Of the face's height, as the simulated picture draws them.
    const engine::Vec3 eyes =
        camera.ViewportToScreenPoint({face.center.x, face.center.y + kEyesAboveCentre * face.height, 1});
    const engine::Rect mask = AreaOf("KestroFigure/Mask");
    const int row = static_cast<int>(eyes.y);
    const engine::Bitmap picture = rig.Pixels();
    EXPECT_GT(PixelsNear(picture, row, static_cast<int>(mask.x), static_cast<int>(mask.xMax()),
                         engine::Color32::From(content::kRed)),
              mask.width / 4)
        << "the mask lies at " << mask.y << " to " << mask.yMax() << ", beside the eyes at " << eyes.y;
    constexpr engine::Color32 kEye{40, 32, 32, 255};  // As the simulated picture draws them.
    const int beside = PixelsNear(picture, row, 0, static_cast<int>(mask.x), kEye) +
                       PixelsNear(picture, row, static_cast<int>(mask.xMax()), GetParam().x, kEye);
    EXPECT_EQ(beside, 0) << "an eye shows beside the mask, " << mask.width << " wide";
    EXPECT_GT(AreaOf("KestroFigure/Name").y, eyes.y) << "the name stands below the eyes";
}

/// Each button, at rest, is as tall as a finger is wide, whichever way the phone is held. A pulsing button's own
/// scale is set aside.
constexpr float kFingerShare = 0.085f;  // Of the screen's short side.

void ExpectFingerSized(rig::Rig& rig, const std::vector<std::string>& buttons, float share = kFingerShare) {
    const engine::Vec2 screen = engine::Screen::Size();
    const float finger = share * std::min(screen.x, screen.y);
    for (const std::string& name : buttons) {
        engine::SceneObject& button = rig.Find(name);
        const engine::Rect area = rig::Sight::AreaOf(button).value_or(engine::Rect{});
        EXPECT_GE(area.height / button.transform().localScale().y, finger)
            << name << " is " << area.height << " px tall, small for a finger";
    }
}

TEST_P(HerosarScreens, ThePhotoAndPlacementButtonsFitAFinger) {
    OpenSelfie();
    PhotographAs("Kestro");
    ExpectFingerSized(rig, {"Retake", "Keep"});
    KeepPhoto();
    ExpectFingerSized(rig, {"Home"});

    phone().pitch = 40;
    rig.RunUntilShown("TapPrompt");
    rig.RunFor(1);
    rig.Screenshot(fmt::format("ring-{}x{}", GetParam().x, GetParam().y));
    // Held upright, a view that kept its height would see so little across that the ring filled the width.
    constexpr float kMostOfTheWidth = 0.7f;
    const engine::Rect ring = AreaOf("Ring");
    EXPECT_LT(ring.width, kMostOfTheWidth * GetParam().x) << "the ring fills the width";
    rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
    phone().pitch = 0;
    rig.RunFor(2.5f);
    rig.Screenshot(fmt::format("placed-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"Reject", "Accept"});
    ExpectFingerSized(rig, {"Reject", "Accept"});
}

// The prompt to build the range stands clear of the ring that shows where it would go, however steeply the child
// looks down at the floor, and whole on the screen, on every screen.
TEST_P(HerosarScreens, TheTapPromptKeepsOffThePlacementRing) {
    OpenSelfie();
    PhotographAs("Kestro");
    KeepPhoto();
    for (const float pitch : {30.f, 45.f, 60.f, 75.f, 90.f}) {
        phone().pitch = pitch;
        rig.RunUntilShown("TapPrompt");
        rig.RunFor(1);
        const engine::Rect prompt = rig::InkedArea(rig.Find("TapPrompt/Text")), ring = AreaOf("Ring");
        ASSERT_GT(ring.width * prompt.width, 0) << "the ring or the prompt does not show at " << pitch << " degrees";
        EXPECT_FALSE(prompt.Overlaps(ring))
            << "the prompt, from " << prompt.y << " to " << prompt.yMax() << ", lies over the ring, from " << ring.y
            << " to " << ring.yMax() << ", looking " << pitch << " degrees down";
    }
    rig::ExpectWholeAndApart(rig, {"TapPrompt/Text", "Home"});
    rig.Screenshot(fmt::format("prompt-{}x{}", GetParam().x, GetParam().y));
}

// The child finds the floor by looking down at it, and then holds the phone level to play. Wherever the ring was
// tapped, from the farthest floor that it shows on to a steep look at the floor by the child's feet, the boards that
// pop up and hang must stand whole in that level view: the hero shoots only at what the middle of the screen points at.
TEST_P(HerosarScreens, TheRangesTargetsStandInTheLevelViewWhereverItIsPlaced) {
    constexpr float kBoardHalf = 0.3f;  // Metres, of every board.
    OpenRangeAs("Ruvik");
    const engine::Camera& camera = control().GetActiveCamera();
    const engine::Rect screen{0, 0, GetParam().x, GetParam().y};
    PlaceFromEveryLookDown([&](float pitch) {
        rig.Screenshot(fmt::format("level-{}-{}x{}", pitch, GetParam().x, GetParam().y));
        for (const engine::Ref<TargetRangeSpot>& spot : engine::FindComponents<TargetRangeSpot>()) {
            const engine::Transform& place = spot->transform();
            for (const float side : {-1.f, 1.f}) {
                const engine::Vec3 corner = place.position() + side * kBoardHalf * (place.right() + place.up());
                const engine::Vec3 point = camera.WorldToScreenPoint(corner);
                EXPECT_TRUE(screen.Contains({point.x, point.y}))
                    << "placed from a look " << pitch << " degrees down, a board at " << spot->object().name()
                    << " reaches " << point.x << ", " << point.y << ", out of the view of " << screen.width << "x"
                    << screen.height;
            }
        }
    });
}

/// Where a board at `spot` lies on the screen, seen from `camera`.
engine::Rect BoardOnScreen(const engine::Camera& camera, const TargetRangeSpot& spot) {
    constexpr float kBoardHalf = 0.3f;  // Metres, of every board.
    const engine::Transform& place = spot.transform();
    const engine::Vec3 reach = kBoardHalf * (place.right() + place.up());
    const engine::Vec3 a = camera.WorldToScreenPoint(place.position() + reach);
    const engine::Vec3 b = camera.WorldToScreenPoint(place.position() - reach);
    return engine::Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// Placed on the farthest floor that the ring shows on, the boards stand as far from the child as they come. Held
// either way, they must still stand large enough to see and to aim at: as large against the screen's short side as
// they stand on a tablet held sideways, whose lens sees the most across that side.
TEST_P(HerosarScreens, TheFarthestBoardsStandLargeEnoughToSeeAndAimAt) {
    // Degrees: any less, and the floor at the screen's middle lies out of the ring's reach.
    constexpr float kFarthestLookDown = 30;
    constexpr float kLeastShareOfTheShortSide = 0.07f;
    OpenRangeAs("Ruvik");
    PlaceFromALookDown(kFarthestLookDown);
    rig.Screenshot(fmt::format("farthest-{}x{}", GetParam().x, GetParam().y));
    const engine::Camera& camera = control().GetActiveCamera();
    const float shortSide = std::min(GetParam().x, GetParam().y);
    for (const engine::Ref<TargetRangeSpot>& spot : engine::FindComponents<TargetRangeSpot>()) {
        const engine::Rect board = BoardOnScreen(camera, *spot);
        EXPECT_GE(board.width, kLeastShareOfTheShortSide * shortSide)
            << "placed as far as the ring allows, a board at " << spot->object().name() << " stands " << board.width
            << " pixels across, of " << shortSide;
    }
}

// Placed close, the range's hooks look high: a board hanging there must stay clear of the score box, and must not
// stand in front of the boards that pop up at the back.
TEST_P(HerosarScreens, TheHangingBoardsKeepClearOfTheScoreAndTheBackBoards) {
    OpenRangeAs("Ruvik");
    const engine::Camera& camera = control().GetActiveCamera();
    const engine::Rect score = AreaOf("ScoreBox");
    PlaceFromEveryLookDown([&](float pitch) {
        std::vector<engine::Rect> hooks;
        std::vector<engine::Rect> backs;
        for (const engine::Ref<TargetRangeSpot>& spot : engine::FindComponents<TargetRangeSpot>()) {
            if (spot->object().name() == "Hook") hooks.push_back(BoardOnScreen(camera, *spot));
            if (spot->transform().parent()->object().name() == "BackSpots")
                backs.push_back(BoardOnScreen(camera, *spot));
        }
        ASSERT_FALSE(hooks.empty());
        ASSERT_FALSE(backs.empty());
        for (const engine::Rect& hook : hooks) {
            EXPECT_FALSE(hook.Overlaps(score))
                << "placed from a look " << pitch << " degrees down, a hanging board at " << hook.x << ", " << hook.y
                << " to " << hook.xMax() << ", " << hook.yMax() << " meets the score box from " << score.y;
            for (const engine::Rect& back : backs) {
                EXPECT_FALSE(hook.Overlaps(back))
                    << "placed from a look " << pitch << " degrees down, a hanging board at " << hook.x << ", "
                    << hook.y << " stands in front of a back board at " << back.x << ", " << back.y;
            }
        }
    });
}

// The carrier brings its villain to a hook swinging: out to its pivot's height at each end of its arc. Over each hook,
// placed from any look down, the villain swings clear of the score box.
TEST_P(HerosarScreens, TheCarriersVillainSwingsClearOfTheScoreBox) {
    constexpr float kSwingEnd = 89.9f;  // Degrees, to either side.
    constexpr int kSteps = 18;
    for (const float pitch : {30.f, 45.f, 60.f, 75.f}) {
        OpenRangeAs("Kestro");
        PlaceFromALookDown(pitch);
        rig.Tap("Accept");
        StartRound();
        control().spawner->SetSpawnerActive(false);
        rig.RunFor(1);
        const engine::Rect score = AreaOf("ScoreBox");
        ASSERT_GT(score.width, 0) << "the score box does not show";
        engine::Transform& carrier = control().spawner->targetSwingObject->transform();
        carrier.object().SetActive(true);
        engine::SceneObject& rider = carrier.Find("Rider")->object();
        const float height = carrier.localPosition().y;
        const auto expectClear = [&](std::string_view where) {
            const engine::Rect area = AreaOf(rider);
            EXPECT_FALSE(area.Overlaps(score))
                << "placed from a look " << pitch << " degrees down, the villain " << where << " at " << area.x << ", "
                << area.y << " to " << area.xMax() << ", " << area.yMax() << " meets the score box from " << score.x
                << ", " << score.y;
        };
        for (const engine::Ref<TargetRangeSpot>& hook : engine::FindComponents<TargetRangeSpot>()) {
            if (hook->object().name() != "Hook") continue;
            carrier.SetLocalPosition(hook->transform().localPosition().WithY(height));
            carrier.SetLocalEulerAngles({});
            TargetMotion::TurnAwayFrom(carrier, control().spawner->facingPoint->position());
            const engine::Vec3 rest = carrier.localEulerAngles();
            const std::string at = fmt::format("over the hook at {}", hook->transform().localPosition().x);
            for (int step = 0; step <= kSteps; ++step) {
                const float angle = kSwingEnd * (2.f * static_cast<float>(step) / kSteps - 1);
                carrier.SetLocalEulerAngles(rest.WithZ(angle));
                expectClear(fmt::format("{} swung {} degrees", at, angle));
            }
        }
        rig.Exit();
    }
}

// The villains stand large before the child: on the selfie, where a call brings one in beside the child, and on the
// range's round card, which shows the round's villain. Each is a picture of its own with a crisp outline, not a small
// emoji enlarged.
TEST_P(HerosarScreens, TheVillainsAreDrawnSharpOnTheSelfieAndTheRoundCard) {
    OpenSelfie();
    for (const char* villain : {"ZanVillain", "WraxleVillain", "TuskorVillain"})
        rig::ExpectCrispOutline(rig.Find(villain), villain);
    rig.Tap("VillainButton");
    rig.RunFor(1.5f);
    ASSERT_NE(rig.Find<CharacterSelectOverlayControl>().GetActiveVillain(), VillainPick::NONE);
    rig.Screenshot(fmt::format("villain-{}x{}", GetParam().x, GetParam().y));
    rig.Exit();

    OpenRangeAs("Kestro");
    rig::ExpectCrispOutline(rig.Find("Foe"), "the round card's villain");
}

// The hero's hand rises in front of the lens for every shot. Held upright the view is narrow, and the hand stood all
// but a sliver past its right edge; held sideways on a phone, its lower half below the bottom. Raised, it must stand
// whole on every screen, clear of the aim in the middle and of the round's buttons and boxes, and show its own pixels.
TEST_P(HerosarScreens, TheRaisedHandStandsWholeOnTheScreen) {
    // The picture is a hand held up, half see-through: a good share of its box is its own.
    constexpr float kLeastShareOfItsBox = 0.15f;
    OpenRangeAs("Kestro");
    PlaceFromALookDown(45);
    rig.Tap("Accept");
    StartRound();
    control().spawner->SetSpawnerActive(false);
    const engine::Ref crown = Spawn(control().spawner->bonusTargets[0]);
    TargetRangeHandManager& hand = *control().handManager;
    hand.Fire(ShotType::normalKestro, *crown);
    rig.RunFor(0.25f);  // Up, and not yet lowered.
    rig.Screenshot(fmt::format("hand-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"Hand", "Reticle", "ScoreBox", "Pause"});
    rig::ExpectDrawnSharp(hand.object(), "the raised hand");
    rig::ExpectCrispOutline(hand.object(), "the raised hand");

    const engine::Rect screen{0, 0, GetParam().x, GetParam().y};
    const engine::Rect whole = rig::InkedArea(hand.object());
    const engine::Bitmap shown = rig.Pixels();
    hand.object().SetActive(false);
    const engine::Bitmap hidden = rig.Pixels();
    hand.object().SetActive(true);
    const int own = DifferencesWithin(shown, hidden, whole.Intersection(screen));
    EXPECT_GE(own, kLeastShareOfItsBox * whole.width * whole.height)
        << "the raised hand shows " << own << " pixels of its own, of a box " << whole.width << "x" << whole.height
        << " at " << whole.x << ", " << whole.y;
    // A tall view shows the picture's foot well above the screen's: the wrist ends within it, not cut flat along it.
    const engine::Rect foot = engine::Rect{whole.x, whole.y, whole.width, 3}.Intersection(screen);
    EXPECT_EQ(DifferencesWithin(shown, hidden, foot), 0)
        << "the raised hand's wrist is cut off along its picture's foot, " << foot.y << " pixels above the screen's";
}

// The park's tulips stand before the rails, large near the child: they are drawn at that size.
TEST_P(HerosarScreens, TheParksTulipsAreDrawnSharp) {
    phone().supportsAr = false;
    OpenRangeAs("Ruvik");
    ASSERT_TRUE(rig.Find("Park").IsActive());
    int tulips = 0;
    for (const engine::Ref<engine::SceneObject>& picture : rig.FindAll("Picture")) {
        const engine::Ref<engine::Transform> holder = picture->transform().parent();
        if (!holder || !holder->object().name().starts_with("Tulip") || !rig::Sight::AreaOf(*picture)) continue;
        ++tulips;
        rig::ExpectDrawnSharp(*picture, "a tulip");
        rig::ExpectCrispOutline(*picture, "a tulip");
    }
    EXPECT_GT(tulips, 0) << "no tulip shows";
}

// Held upright the sideways canvas shrinks these below a finger's size, and the pause card with them.
TEST_P(HerosarScreens, TheTitleRoundAndPauseButtonsFitAFinger) {
    rig.Launch("herosar");
    rig.RunUntilShown("Start");
    rig.RunFor(1);
    ExpectFingerSized(rig, {"Start"});
    rig.Exit();

    phone().supportsAr = false;
    OpenRangeAs("Kestro");
    rig.RunUntil([&] { return control().playButton->interactable() && rig.IsShown("Go"); });
    ExpectFingerSized(rig, {"Go", "Pause"});
    StartRound();
    rig.Tap("Pause");
    rig.RunUntilShown("Resume");
    rig.RunFor(1);
    rig.Screenshot(fmt::format("pause-{}x{}", GetParam().x, GetParam().y));
    const std::vector<std::string> buttons{"Resume", "Restart", "Redo", "Leave", "Mute"};
    rig::ExpectWholeAndApart(rig, buttons);
    ExpectFingerSized(rig, buttons);
}

// The photo has the shape of the screen, so held upright it is tall: it must leave the card's words clear.
TEST_P(HerosarScreens, TheEndCardShowsThePhotoApartFromTheScore) {
    phone().supportsAr = false;
    OpenRangeAs("Kestro");
    for (int round = 0; round < 2; ++round) {
        StartRound();
        control().spawner->SetSpawnerActive(false);
        rig.RunUntil([&] { return !control().rounds.IsActive(); }, 90);
    }
    rig.RunUntilShown("Replay");
    rig.RunFor(2);
    rig.Screenshot(fmt::format("end-{}x{}", GetParam().x, GetParam().y));

    rig::ExpectWholeAndApart(rig, {"Photo", "Heading", "Total", "Caption", "Record", "Replay", "NewHero"});
    ExpectFingerSized(rig, {"Replay", "NewHero"});
    // Upright, the photo stands tall and narrow above the score, in the room up to the top of the screen, which grows
    // with the phone's length: a photo of one size for every screen is a sliver on a long phone. The card grows up
    // with it, so that the photo lies in its frame.
    if (GetParam().y > GetParam().x) {
        constexpr float kUprightPhotoShare = 0.25f;
        const engine::Rect photo = AreaOf("Photo");
        EXPECT_GE(photo.height, kUprightPhotoShare * GetParam().y)
            << "the photo stands " << photo.height << " pixels tall, of " << GetParam().y;
        const engine::Rect card = AreaOf("EndScreen/Panel");
        EXPECT_EQ(photo.Intersection(card), photo)
            << "the photo, from " << photo.y << " to " << photo.yMax() << ", stands outside its card, from " << card.y
            << " to " << card.yMax();
    }

    // The four stars stand at the card's corners, however tall it has grown.
    const engine::Rect card = AreaOf("EndScreen/Panel");
    const auto stars = rig.Find("EndScreen/Stars").transform().Children();
    ASSERT_EQ(stars.size(), 4);
    for (const engine::Ref<engine::Transform>& star : stars) {
        const engine::Rect area = AreaOf(star->object());
        const engine::Vec2 corner{area.center().x < card.center().x ? card.x : card.xMax(),
                                  area.center().y < card.center().y ? card.y : card.yMax()};
        EXPECT_TRUE(area.Contains(corner))
            << "a star at " << area.x << ", " << area.y << " " << area.width << "x" << area.height
            << " does not stand on the card's corner at " << corner.x << ", " << corner.y;
    }

    // Nothing was hit: the card must not praise what was not done.
    ASSERT_EQ(rig.Find<engine::Text>("Total").text, "0");
    const std::string heading = rig.Find<engine::Text>("Heading").text;
    for (const char* praise : {"Well done", "Great", "Good", "Super", "Brilliant", "Amazing"})
        EXPECT_THAT(heading, testing::Not(testing::HasSubstr(praise))) << "over a score of 0";
}

// Held upright the title screen is much taller than wide: its title, heroes and Play button spread down it rather than
// stand as a band across its middle between two plain bands of backdrop.
struct HerosarUpright : HerosarScreens {};

TEST_P(HerosarUpright, TheTitleScreenSpreadsDownTheScreen) {
    rig.Launch("herosar");
    rig.RunUntilShown("Start");
    rig.RunFor(1);
    rig.Screenshot(fmt::format("title-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectSpreadDownTheScreen(rig, "the title screen");
    rig::ExpectWholeAndApart(rig, {"Title", "KestroIcon", "WyndeIcon", "RuvikIcon", "Start"});
    ExpectFingerSized(rig, {"Start"});
    for (const char* hero : {"KestroIcon", "WyndeIcon", "RuvikIcon"}) rig::ExpectCrispOutline(rig.Find(hero), hero);
}

/// Each label's letters stand at least `share` of the screen's width high, as drawn: its font's size in pixels.
void ExpectReadable(rig::Rig& rig, const std::vector<std::string>& labels, float share) {
    const float least = share * engine::Screen::Size().x;
    for (const std::string& name : labels) {
        engine::SceneObject& label = rig.Find(name);
        const engine::Rect area = rig::Sight::AreaOf(label).value_or(engine::Rect{});
        const float pixelsPerUnit = area.width / label.transform().FindRect()->rect().width;
        const float size = rig.Find<engine::Text>(name).fontSize * pixelsPerUnit;
        EXPECT_GE(size, least) << name << " is drawn " << size << " px high, of a screen " << engine::Screen::Size().x
                               << " wide";
    }
}

// Held upright the range's canvas is only as wide as the screen: its words over the room and in the score box were
// drawn at little more than half their size on a sideways phone (the score box's "Best" at 2 % of the width).
TEST_P(HerosarUpright, TheRangesWordsReadAsLargeAsOnASidewaysPhone) {
    // A sideways phone draws "Best" at 3.6 % of its short side, and a sideways tablet at 2.7 %.
    constexpr float kReadable = 0.028f;
    OpenRangeAs("Kestro");
    rig.RunUntilShown("Help/Text");
    rig.RunFor(1);
    ExpectReadable(rig, {"Help/Text", "Help/Hint"}, kReadable);
    rig::ExpectWholeAndApart(rig, {"Help/Text", "Help/Hint", "Home"});

    phone().pitch = 40;
    rig.RunUntilShown("TapPrompt");
    rig.RunFor(1);
    ExpectReadable(rig, {"TapPrompt/Text"}, kReadable);
    rig::ExpectWholeAndApart(rig, {"TapPrompt/Text", "Home"});
    rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
    phone().pitch = 0;
    rig.RunFor(2.5f);
    rig.Tap("Accept");

    StartRound();
    rig.RunFor(1);
    rig.Screenshot(fmt::format("score-{}x{}", GetParam().x, GetParam().y));
    ExpectReadable(rig, {"ScoreBox/Score", "ScoreBox/Caption", "ScoreBox/Best"}, kReadable);
    rig::ExpectWholeAndApart(rig, {"ScoreBox", "Clock", "Pause"});
}

// Held upright and level in the room before the range is placed, the phone sees the ceiling over the wall: over a
// fifth of a tall phone's height, it was one plain colour with nothing drawn across it.
TEST_P(HerosarUpright, TheRoomHeldLevelShowsNoBareCeiling) {
    OpenRangeAs("Kestro");
    rig.RunUntilShown("Help/Text");
    phone().pitch = 0;
    rig.RunFor(1);
    rig.Screenshot(fmt::format("room-level-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectNoTallBareBand(rig.Pixels(), "the room held level");
}

// Placed by the child's feet and held upright, the range's floor filled the lower part of the screen: over two fifths
// of a tablet's height, one plain colour from side to side.
TEST_P(HerosarUpright, TheRangesFloorShowsNoBareBand) {
    constexpr float kSteepestLookDown = 75;
    OpenRangeAs("Ruvik");
    PlaceFromALookDown(kSteepestLookDown);
    rig.Screenshot(fmt::format("floor-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectNoTallBareBand(rig.Pixels(), "the range placed by the feet");
}

// Held upright the selfie's bar is only as wide as the screen: its six buttons in one row stood at little more than
// half their sideways size, and the hero's name over the head too.
TEST_P(HerosarUpright, TheSelfiesButtonsAndHerosNameStandAsLargeAsOnASidewaysTablet) {
    // A sideways tablet draws the bar's buttons at 11.7 % of its short side and the name at 5.8 %; a phone larger.
    constexpr float kBarShare = 0.105f, kReadableName = 0.05f;
    OpenSelfie();
    rig.Tap("PickKestro");
    rig.RunFor(2);
    rig.Screenshot(fmt::format("selfie-{}x{}", GetParam().x, GetParam().y));
    const std::vector<std::string> bar{"PickKestro", "PickWynde",   "PickRuvik",
                                       "Shutter",    "RobotButton", "VillainButton"};
    ExpectFingerSized(rig, bar, kBarShare);
    rig::ExpectWholeAndApart(rig, bar);
    ExpectReadable(rig, {"KestroFigure/Name"}, kReadableName);
    rig::ExpectWholeAndApart(rig, {"KestroFigure/Name", "KestroFigure/Mask", "Bar"});
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, HerosarScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(HeldUpright, HerosarScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(HeldUpright, HerosarUpright, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace com::lantermoss::kestroar
