#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/ride/Register.h"
#include "games/ride/audio/AudioManager.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/global/PlayerProgress.h"
#include "games/ride/play/PlayController.h"
#include "games/ride/tray/TrayController.h"
#include "games/ride/vehicle/DriveSchemes.h"
#include "games/ride/world/PicnicItems.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Locate.h"
#include "platform/ui/PagedScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace QBTrundleLine {
namespace {

using namespace engine;

/// `near` stands clear of `far` by a fingertip's gap, a share of the screen's narrower side: a button does not press
/// against the words or the other button beside it, where a finger meant for one may take the other.
void ExpectAFingertipApart(rig::Rig& rig, const std::string& near, const std::string& far) {
    constexpr float kGapShareOfTheNarrowerSide = 0.03f;
    const float least = static_cast<float>(std::min(Screen::Width(), Screen::Height())) * kGapShareOfTheNarrowerSide;
    const Rect a = rig::InkedArea(rig.Find(near)), b = rig::InkedArea(rig.Find(far));
    const float across = std::max(b.x - a.xMax(), a.x - b.xMax()), down = std::max(b.y - a.yMax(), a.y - b.yMax());
    const float gap = std::max(across, down);
    EXPECT_GE(gap, least) << near << " stands " << gap << " px from " << far << ", less than " << least;
}

/// Pixels of the screen's red within the object's rectangle.
int RedPixelsWithin(rig::Rig& rig, const std::string& name) {
    const Bitmap shot = rig.Pixels();
    const Rect area = Locate::ScreenRect(rig.Find(name)).value();
    int red = 0;
    for (int y = Math::ToInt(area.y); y < Math::ToInt(area.yMax()); ++y) {
        for (int x = Math::ToInt(area.x); x < Math::ToInt(area.xMax()); ++x) {
            const Color32 pixel = shot.GetPixel(x, y);
            if (pixel.r > 150 && pixel.r > pixel.g + 80 && pixel.r > pixel.b + 80) ++red;
        }
    }
    return red;
}

/// Of the strongly coloured pixels of the screen within the area, which channel leads in most: 0 red, 1 green, 2 blue.
int LeadingChannelWithin(const Bitmap& shot, Rect area) {
    constexpr int kColourful = 80;  ///< The brightest channel over the dimmest.
    int counts[3] = {};
    for (int y = std::max(0, Math::ToInt(area.y)); y < std::min(shot.height(), Math::ToInt(area.yMax())); ++y) {
        for (int x = std::max(0, Math::ToInt(area.x)); x < std::min(shot.width(), Math::ToInt(area.xMax())); ++x) {
            const Color32 pixel = shot.GetPixel(x, y);
            const int channels[3] = {pixel.r, pixel.g, pixel.b};
            const auto [dimmest, brightest] = std::minmax_element(channels, channels + 3);
            if (*brightest - *dimmest > kColourful) ++counts[brightest - channels];
        }
    }
    return static_cast<int>(std::max_element(counts, counts + 3) - counts);
}

/// From the home screen, the first car and the first world, as they stand chosen, to the drive.
void DriveTheFirstCarInTheFirstWorld(rig::Rig& rig) {
    rig.Tap("Play");
    rig.RunUntilScene("Menu");
    rig.Step(2);
    rig.Tap("Select");
    rig.Step(2);
    rig.Tap("Select");
    rig.RunUntilScene("Play");
}

/// Two fingers pressed either side of `middle` and spread apart across the screen, as a child brings the view nearer.
void SpreadTwoFingers(rig::Rig& rig, Vec2 middle) {
    rig.Press(middle - Vec2{40, 0}, 0);
    rig.Press(middle + Vec2{40, 0}, 1);
    for (int step = 1; step <= 10; ++step) {
        rig.MoveTo(middle - Vec2{40.f + 25.f * static_cast<float>(step), 0}, 0.05f, 0);
        rig.MoveTo(middle + Vec2{40.f + 25.f * static_cast<float>(step), 0}, 0.05f, 1);
    }
    rig.Release(0);
    rig.Release(1);
}

/// A child with the sample on a phone without AR: fingers on the screen only.
class Ride : public testing::Test {
protected:
    Ride() : rig(Register) {}

    static SimulatedDevices& phone() { return Use<SimulatedDevices>(); }
    static std::string Stored() { return StoredSettings::GetString(PlayerProgress::kDefaultKey); }

    void OpenPlay(bool withAr) {
        phone().supportsAr = withAr;
        rig.Launch("ride");
        rig.Screenshot("ride-home");
        rig.Tap("Play");
        rig.RunUntilScene("Menu");
        rig.Step(2);
        rig.Screenshot("ride-menu");
        rig.Tap("Select");  // the box car
        rig.Step(2);
        rig.Tap("Select");  // the meadow
        rig.RunUntilScene("Play");
        rig.RunUntil([&] { return rig.log.Has(withAr ? "AR is supported!" : "AR is not supported"); });
    }
    /// Looks down at the simulated floor and closes the room's introduction, so that the pin shows.
    void LookDownAtTheFloor() {
        phone().pitch = 40;
        rig.RunUntilShown("Ok");
        rig.Tap("Ok");
        rig.RunUntilShown("TapOn");
    }
    /// Taps where the pin shows, which brings the size card.
    void TapThePin() {
        rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
        rig.RunUntilShown("Done");
    }
    /// Looking down at the floor, places the world at the pin and drags its size card to the largest world; `pitch`
    /// degrees down, or as LookDownAtTheFloor looks.
    void PlaceTheLargestWorld(std::optional<float> pitch = {}) {
        LookDownAtTheFloor();
        if (pitch) {
            phone().pitch = *pitch;
            rig.RunFor(0.5f);
        }
        TapThePin();
        const Rect track = ScreenRectOf("Size");
        rig.Drag("Size/Range/Handle", Vec2{track.xMax() + 100, track.center().y});
        rig.Step(2);
    }
    /// The driving lesson on the largest world, seen at each of `shapes` from 30 to 90 degrees down: `atLook` is called
    /// with the car's name at every look, and `atShape` once a shape's looks are done.
    void AtEveryLookDownOnTheLargestWorld(std::initializer_list<Vec2> shapes,
                                          const std::function<void(const std::string& car)>& atLook,
                                          const std::function<void(Vec2 shape)>& atShape = {}) {
        OpenPlay(true);
        PlaceTheLargestWorld();
        rig.Tap("Done");
        rig.RunUntil([&] { return rig.IsShown("Hint"); });
        const std::string car = rig.Find<VehicleController>().object().name();
        for (const Vec2 shape : shapes) {
            Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
            for (float pitch = 30; pitch <= 90; pitch += 10) {
                SCOPED_TRACE(testing::Message()
                             << shape.x << "x" << shape.y << ", looking " << pitch << " degrees down");
                phone().pitch = pitch;
                rig.RunFor(0.3f);
                atLook(car);
            }
            if (atShape) atShape(shape);
        }
    }
    /// Looks down at the simulated floor, taps where the pin shows, and keeps the size.
    void PlaceWorldOnTheFloor() {
        LookDownAtTheFloor();
        rig.Screenshot("ride-ar-pin");
        TapThePin();
        rig.Screenshot("ride-ar-scale");
        rig.Tap("Done");
        phone().pitch = 33;  // the crosshair then meets the ground a little beyond the car
    }
    void TapThroughTutorial(int pages) {
        for (int page = 0; page < pages; ++page) {
            rig.RunUntil([&] { return rig.IsShown("Hint"); });
            if (page == 0) rig.Screenshot("ride-tutorial");
            rig.Tap("Hint");
            rig.Step(2);
        }
    }
    /// Holds the tray's starting line until its ring is full, and keeps it where it lands.
    void PlaceStartingLine(int trayPages) {
        pauseBeforeTheRace = rig.PositionOf("Pause");
        rig.Tap("Expand");
        TapThroughTutorial(trayPages);
        rig.Screenshot("ride-tray");
        rig.Hold("StartSlot", 1.6f);
        rig.RunUntilShown("Keep");
        rig.Step(2);
        rig.Screenshot("ride-line");
        rig.Tap("Keep");
    }
    /// From the title to the race's drive: the world placed without the camera, its lessons, the starting line kept
    /// and Go.
    void ToTheDrive() {
        OpenPlay(false);
        TapThroughTutorial(4);
        PlaceStartingLine(2);
        rig.RunUntilShown("Go");
        rig.Tap("Go");
        rig.RunUntilShown("SingleStick");
    }
    /// From the lesson of a placed world: opens the tray, passes the `trayPages` of its lesson (two without the
    /// camera, one with it) and holds its starting line until Keep shows.
    void HoldTheLineFromTheTray(int trayPages = 2) {
        TapThroughTutorial(4);
        rig.Tap("Expand");
        TapThroughTutorial(trayPages);
        rig.Hold("StartSlot", 1.6f);
        rig.RunUntilShown("Keep");
    }
    /// With a thing being placed, held sideways, upright and on a tablet: Keep and Delete whole and apart, and `check`
    /// of each with the place it takes on the screen.
    template <typename Check>
    void AtEveryShapeKeepAndDelete(const Check& check) {
        for (const Vec2 shape :
             {Vec2{2340, 1080}, Vec2{2400, 1080}, Vec2{2048, 1536}, Vec2{1080, 2340}, Vec2{1080, 2400}}) {
            SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
            Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
            rig.RunFor(0.5f);
            rig::ExpectWholeAndApart(rig, {"Keep", "Delete"});
            for (const char* button : {"Keep", "Delete"}) check(button, ScreenRectOf(button));
        }
    }
    /// Races from the start modal to the score. The tray cannot be opened over the countdown or the drive, and the
    /// pause button stays where it was.
    void DriveTheRace() {
        rig.RunUntilShown("Go");
        rig.Screenshot("ride-start");
        rig.Tap("Go");
        rig.Step(2);
        EXPECT_FALSE(rig.IsShown("Expand")) << "over the countdown";
        rig.RunUntilShown("SingleStick");
        EXPECT_FALSE(rig.IsShown("Expand")) << "over the drive";
        EXPECT_EQ(rig.PositionOf("Pause"), pauseBeforeTheRace);
        rig.Press("SingleStick");
        rig.MoveTo(rig.PositionOf("SingleStick") + Vec2{0, 100}, 0.2f);
        rig.RunFor(2);
        rig.Screenshot("ride-race");
        rig.RunUntilShown("Continue", 15);
        rig.Release();
        rig.Screenshot("ride-score");
    }

    Rect ScreenRectOf(const std::string& name) { return Locate::ScreenRect(rig.Find(name)).value(); }

    int RedPixelsOn(const std::string& name) { return RedPixelsWithin(rig, name); }

    /// The screen pixels, within the object's rectangle, that show its green: the box from the lowest to the highest
    /// and the leftmost to the rightmost.
    Rect GreenInkOn(SceneObject& object) {
        const Bitmap shot = rig.Pixels();
        const Rect area = Locate::ScreenRect(object).value().Intersection(Rect::MinMax({}, Screen::Size()));
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (int y = Math::ToInt(area.y); y < Math::ToInt(area.yMax()); ++y) {
            for (int x = Math::ToInt(area.x); x < Math::ToInt(area.xMax()); ++x) {
                const Color32 pixel = shot.GetPixel(x, y);
                if (pixel.g <= pixel.r + 40 || pixel.g <= pixel.b + 40) continue;
                const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
                low = Min(low, at);
                high = Max(high, at);
            }
        }
        return high.x < low.x ? Rect{} : Rect::MinMax(low, high + Vec2{1, 1});
    }

    /// The tallest band of rows, between the panel's first and last row that show something, in which the panel shows
    /// only itself.
    int TallestEmptyBandOn(const std::string& name) {
        const Bitmap shot = rig.Pixels();
        const Rect area = ScreenRectOf(name);
        constexpr int kInset = 30;  // clear of the rounded corners and the edge's shading
        const int left = Math::ToInt(area.x) + kInset, right = Math::ToInt(area.xMax()) - kInset;
        const int top = Math::ToInt(area.yMax()) - kInset, bottom = Math::ToInt(area.y) + kInset;
        const Color32 panel = shot.GetPixel(left, top);
        const auto blank = [&](int y) {
            for (int x = left; x < right; ++x) {
                const Color32 pixel = shot.GetPixel(x, y);
                if (std::abs(pixel.r - panel.r) + std::abs(pixel.g - panel.g) + std::abs(pixel.b - panel.b) > 30)
                    return false;
            }
            return true;
        };
        int tallest = 0, band = 0;
        bool begun = false;
        for (int y = top; y >= bottom; --y) {
            if (!blank(y)) {
                if (begun) tallest = std::max(tallest, band);
                begun = true;
                band = 0;
            } else if (begun) {
                ++band;
            }
        }
        return tallest;
    }

    rig::Rig rig;
    Vec2 pauseBeforeTheRace;
};

TEST_F(Ride, PicksACarAndAWorldRacesForPicnicPointsAndBuysATreeWithThem) {
    OpenPlay(false);
    TapThroughTutorial(4);
    PlaceStartingLine(2);
    DriveTheRace();
    const int score = std::stoi(rig.TextOf("Score"));
    EXPECT_GE(score, 2) << "the strip of items lies ahead of the line";
    rig.Tap("Continue");
    rig.RunUntilHidden("Continue");

    rig.Tap("Expand");
    rig.RunUntilShown("ItemImage");
    rig.Step(2);
    // The price reads as a price, not as a warning: there are points enough for it.
    EXPECT_EQ(RedPixelsOn("TrayItem/Price"), 0);
    rig.Tap(rig.FindAll("TrayItem(Clone)").back());
    rig.RunUntilShown("Buy");
    rig.Screenshot("ride-buy");
    EXPECT_EQ(RedPixelsOn("PurchasePanel/Price"), 0);
    rig.Tap("Buy");
    rig.RunUntilHidden("Buy");

    const std::string stored = Stored();
    EXPECT_THAT(stored, testing::HasSubstr("\"points\":" + std::to_string(score - 2)));
    EXPECT_THAT(stored, testing::HasSubstr("\"highscore\":" + std::to_string(score)));
    EXPECT_THAT(stored, testing::HasSubstr(R"("uiTutorialShown":true,"trayTutorialShown":true)"));
    EXPECT_THAT(stored, testing::HasSubstr(R"("unlockedItems":[{"unlocked":true,"itemName":"Tree"}])"));
    EXPECT_TRUE(rig.host.events.empty()) << "the ride sends no analytics";

    // The race ended with the car against the far fence, and still the crosshair shows open grass: the bought tree,
    // held, stands where it shows.
    EXPECT_GT(rig.Find<VehicleController>().transform().position().z, 15);
    rig.RunFor(0.5f);
    const Vec2 crosshair = rig.PositionOf("Crosshair");
    const Ray aim = rig.Find<PlayController>().currentCamera->ScreenPointToRay(crosshair);
    const Vec3 shown = aim.origin + aim.direction * (-aim.origin.y / aim.direction.y);
    rig.Hold(rig.FindAll("TrayItem(Clone)").back(), 1.6f);
    rig.RunUntilShown("Keep");
    rig.Step(2);
    rig.Screenshot("ride-tree");
    rig.Tap("Keep");
    rig.RunFor(1);
    const Vec3 tree = rig.Find("Tree(Clone)").transform().position();
    EXPECT_NEAR(tree.x, shown.x, 0.2f);
    EXPECT_NEAR(tree.z, shown.z, 0.2f);

    rig.Relaunch();
    EXPECT_EQ(Stored(), stored);
}

TEST_F(Ride, RacesTheSameWayOnTheFloorOfTheRoom) {
    OpenPlay(true);
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("Clock")) << "no race clock before the world stands";
    EXPECT_FALSE(rig.IsShown("Expand")) << "nor the tray";
    // Before the world stands, only the modes are set: no camera is taken and nothing is told of a change.
    const PlayController& play = rig.Find<PlayController>();
    EXPECT_EQ(play.currentCameraMode, CameraMode::GodView);
    EXPECT_EQ(play.currentEditMode, EditMode::On);
    EXPECT_FALSE(play.currentCamera);
    PlaceWorldOnTheFloor();
    TapThroughTutorial(4);
    PlaceStartingLine(1);
    DriveTheRace();
    EXPECT_GE(std::stoi(rig.TextOf("Score")), 1);
    EXPECT_EQ(play.currentCamera, play.exploreCamera) << "a race starts with the chasing camera";
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("arPlacementMessage":true)"));
}

// The arrow to a car out of sight below the screen is drawn over the tray's button there.
TEST_F(Ride, TheArrowToTheCarShowsOverTheTraysButton) {
    OpenPlay(false);
    TapThroughTutorial(4);
    const Camera& camera = *rig.Find<PlayController>().currentCamera;
    const Vec2 button = rig.PositionOf("Expand");
    constexpr float kBelowTheScreen = -400;  // pixels
    constexpr float kAhead = 10;             // world units from the camera
    rig.Find<VehicleController>().transform().SetPosition(
        camera.ScreenToWorldPoint({button.x, kBelowTheScreen, kAhead}));
    rig.RunFor(0.1f);  // the god view then turns to the car
    rig.Screenshot("ride-arrow");
    // The arrow stands on the screen's foot, and its head reaches up into the button's lower edge.
    const Vec2 arrow = rig.PositionOf("Arrow");
    ASSERT_NEAR(arrow.x, button.x, 30);
    constexpr float kIntoTheButton = 36;  // pixels up from the foot of the screen
    const Color32 pixel = rig.PixelAt(Vec2{arrow.x, kIntoTheButton});
    EXPECT_FALSE(pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40) << "the button's green over the arrow";
}

// Held upright, the cards in the middle of the screen keep their buttons a finger's size, from the room's introduction
// and the size card to the start card and the score; so are the way to play without the camera, and the handles of
// the sliders that size the world.
TEST_F(Ride, HeldUprightTheCardsButtonsStayAFingersSize) {
    constexpr float kFingerPixels = 90;
    const auto expectFingerSized = [&](std::vector<std::string> buttons) {
        rig::ExpectWholeAndApart(rig, buttons);
        for (const std::string& button : buttons)
            EXPECT_GT(rig::InkedArea(rig.Find(button)).height, kFingerPixels) << button << " is smaller than a finger";
    };
    // Held upright from the launch: the drive controls keep the places they took as the race's scene began.
    rig.host.landscape = false;
    Screen::Resize(1080, 2340);
    OpenPlay(true);
    phone().pitch = 40;
    rig.RunUntilShown("Ok");
    expectFingerSized({"Ok"});
    rig.Tap("Ok");
    rig.RunUntilShown("TapOn");
    // The way to play without the camera, under the message at the foot that asks for a tap on the floor.
    expectFingerSized({"SkipAR"});
    rig::ExpectWholeAndApart(rig, {"TapCard", "SkipAR"});
    rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
    rig.RunUntilShown("Done");
    expectFingerSized({"Done"});
    // Both sliders that size the world: on the card and beside the open tray.
    const auto expectHandleFingerSized = [&](const std::string& slider) {
        rig::ExpectWholeAndApart(rig, {slider});
        const Rect handle = rig::InkedArea(rig.Find(slider + "/Range/Handle"));
        EXPECT_GT(std::min(handle.width, handle.height), kFingerPixels)
            << slider << "'s handle is " << handle.width << " by " << handle.height;
    };
    expectHandleFingerSized("Size");
    rig.Tap("Done");
    phone().pitch = 33;
    // The driving lesson's first page: its words a reader's size, on a card across most of the screen's width.
    rig.RunUntilShown("Hint");
    rig.Screenshot("ride-tutorial-upright");
    constexpr float kReaderPixels = 32, kMostOfTheWidth = 0.6f;
    rig::ExpectWholeAndApart(rig, {"Text", "Hint"});
    EXPECT_GT(rig::InkedArea(rig.Find("Hint")).height, kReaderPixels) << "the lesson's hint is too small to read";
    EXPECT_GT(rig::InkedArea(rig.Find("Text")).width, Screen::Size().x * kMostOfTheWidth)
        << "the lesson's words take a narrow band of the screen";
    TapThroughTutorial(4);
    rig.Tap("Expand");
    TapThroughTutorial(1);
    rig.RunUntilShown("SideSize");
    rig.RunFor(0.5f);
    rig.Screenshot("ride-side-size-upright");
    expectHandleFingerSized("SideSize");
    rig.Hold("StartSlot", 1.6f);
    rig.RunUntilShown("Keep");
    rig.Step(2);
    rig.Tap("Keep");
    rig.RunUntilShown("Go");
    rig.RunFor(0.5f);
    expectFingerSized({"Go"});
    rig.Screenshot("ride-start-card-upright");
    rig.Tap("Go");
    rig.RunUntilShown("SingleStick");
    rig.Press("SingleStick");
    rig.MoveTo(rig.PositionOf("SingleStick") + Vec2{0, 100}, 0.2f);
    rig.RunUntilShown("Continue", 20);
    rig.Release();
    rig.RunFor(1);
    rig.Screenshot("ride-score-upright");
    expectFingerSized({"Continue", "RaceAgain"});
    ASSERT_GE(std::stoi(rig.TextOf("Score")), 2) << "points enough for the tree";
    rig.Tap("Continue");
    rig.RunUntilHidden("Continue");
    // The tray's questions: buying the tree, clearing everything and putting it all back.
    rig.Tap("Expand");
    rig.RunUntilShown("ItemImage");
    rig.Step(2);
    rig.Tap(rig.FindAll("TrayItem(Clone)").back());
    rig.RunUntilShown("Buy");
    rig.RunFor(0.5f);
    rig.Screenshot("ride-buy-upright");
    expectFingerSized({"Buy", "NoThanks"});
    // The question's shade lies over the slider beside the tray too, as over everything but its card.
    const Vec2 handle = rig.PositionOf("SideSize/Range/Handle");
    const auto lightness = [&] {
        const Color32 pixel = rig.PixelAt(handle);
        return pixel.r + pixel.g + pixel.b;
    };
    const int shaded = lightness();
    SceneObject& shade = rig.Find("PurchasePanel(Clone)/Dim");
    shade.SetActive(false);
    const int bare = lightness();
    shade.SetActive(true);
    constexpr int kDimmer = 60;
    EXPECT_LT(shaded, bare - kDimmer) << "the slider beside the tray stands bright above the question's shade";
    rig.Tap("NoThanks");
    rig.RunUntilHidden("NoThanks");
    for (const char* question : {"Trash", "Reset"}) {
        SCOPED_TRACE(question);
        rig.Tap(question);
        rig.RunUntilShown("Yes");
        rig.RunFor(0.5f);
        expectFingerSized({"Yes", "No"});
        rig.Tap("No");
        rig.RunUntilHidden("No");
    }
}

// The arrow to a car out of sight, below, beside or above the screen, stands whole at that edge and points at the car,
// with the car's picture upright beside it.
TEST_F(Ride, TheArrowToACarOutOfSightPointsAtItWholeOnTheScreen) {
    constexpr float kBeyond = 400;     ///< Pixels past the screen's edge.
    constexpr float kAhead = 10;       ///< World units from the camera.
    constexpr float kPointing = 0.9f;  ///< Of the cosine between the arrow's heading and the way to the car.
    OpenPlay(false);
    TapThroughTutorial(4);
    const Camera& camera = *rig.Find<PlayController>().currentCamera;
    const Vec2 middle = Screen::Size() / 2;
    const struct {
        const char* where;
        Vec2 at;
    } cases[] = {{"below", {middle.x, -kBeyond}},
                 {"to the right", {Screen::Size().x + kBeyond, middle.y}},
                 {"to the left", {-kBeyond, middle.y}}};
    for (const auto& [where, at] : cases) {
        SCOPED_TRACE(where);
        rig.Find<VehicleController>().transform().SetPosition(camera.ScreenToWorldPoint({at.x, at.y, kAhead}));
        rig.Step(2);
        rig.Screenshot(std::string("ride-arrow-") + where);
        rig::ExpectWholeAndApart(rig, {"Arrow"});
        const Vec3 heading = rig.Find("Arrow").transform().right();
        EXPECT_GT(Dot(Vec2{heading.x, heading.y}.Normalized(), (at - middle).Normalized()), kPointing)
            << "the arrow heads " << heading.x << ", " << heading.y;
        ASSERT_EQ(rig.FindAll("Arrow/Car").size(), 1u) << "no picture of the car by the arrow";
        rig::ExpectWholeAndApart(rig, {"Arrow", "Arrow/Car"});
        EXPECT_NEAR(rig.Find("Arrow/Car").transform().up().y, 1, 0.001f) << "the car's picture upright";
    }
}

// Driven straight on in any direction for longer than it takes to cross the meadow, the car stops at its edge, on the
// grass.
TEST_F(Ride, KeepsTheCarOnTheMeadowWhereverItIsDriven) {
    constexpr float kHalfMeadow = 20;
    constexpr float kHoldSeconds = 12;
    OpenPlay(false);
    TapThroughTutorial(4);
    rig.Tap("Swap");  // behind the car
    rig.RunFor(1);
    const Transform& car = rig.Find<VehicleController>().transform();
    for (const Vec2 push : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) {
        SCOPED_TRACE(testing::Message() << "pushed " << push.x << ", " << push.y);
        rig.PushStick("SingleStick", push * 100, kHoldSeconds);
        rig.RunFor(1);
        const Vec3 at = car.position();
        EXPECT_LT(std::abs(at.x), kHalfMeadow);
        EXPECT_LT(std::abs(at.z), kHalfMeadow);
        EXPECT_GT(at.y, -0.5f) << "on the grass, not fallen off it";
    }
    rig.Screenshot("ride-meadow-edge");
}

// The car that drives is the colour of the car that the child picked from its picture.
TEST_F(Ride, DrivesACarOfTheColourOfItsPicture) {
    phone().supportsAr = false;
    rig.Launch("ride");
    rig.Tap("Play");
    rig.RunUntilScene("Menu");
    rig.Step(2);
    const int picked = LeadingChannelWithin(rig.Pixels(), Locate::ScreenRect(rig.Find("VehicleImage")).value());
    rig.Tap("Select");
    rig.Step(2);
    rig.Tap("Select");
    rig.RunUntilScene("Play");
    rig.RunUntil([&] { return rig::Sight::IsShown(rig.Find("Body")); });
    const int drawn = LeadingChannelWithin(rig.Pixels(), rig::Sight::AreaOf(rig.Find("Body")).value());
    constexpr const char* kChannels[] = {"red", "green", "blue"};
    EXPECT_EQ(drawn, picked) << "a " << kChannels[picked] << " car was picked and a " << kChannels[drawn]
                             << " one drives";
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

// On the floor of the room the meadow is a toy: the car takes a small part of the screen, and in the god view the
// room's floor shows where the meadow's grass was.
TEST_F(Ride, PutsTheWorldOnTheFloorAsAToy) {
    OpenPlay(true);
    LookDownAtTheFloor();
    const Ref<Sprite> pinPicture = rig.Find<SpriteRenderer>("PinPicture").sprite;
    ASSERT_TRUE(pinPicture) << "the pin shows the world's picture";
    EXPECT_EQ(pinPicture, rig.Find<GameManager>().currentWorld->aRPinImage);
    rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
    rig.RunUntilShown("Done");
    rig.Tap("Done");
    rig.RunUntilShown("Hint");
    rig.Screenshot("ride-ar-toy");
    const Rect car = ScreenRectOf("Body");
    EXPECT_LT(car.width, Screen::Width() * 0.25f);
    EXPECT_LT(car.height, Screen::Height() * 0.25f);
    EXPECT_FALSE(rig.Find<MeshRenderer>("Ground").enabled()) << "the room's floor shows in the god view";
    EXPECT_TRUE(rig.IsShown("Along")) << "the meadow's edge is marked on the floor";
}

// On a tablet in the room, the meadow's far edge marked on the floor is a band that reads as the world's border, not a
// thin seam across the floor's tiles, however low or steeply the child looks at it.
TEST_F(Ride, InTheRoomTheMeadowsEdgeShowsAsABandAcrossTheFloor) {
    constexpr float kLeastShareOfTheHeight = 0.015f;
    constexpr float kColumnAt = 0.6f;  ///< Across the screen: clear of the crosshair, the car and the HUD's buttons.
    Screen::Resize(2048, 1536);
    OpenPlay(true);
    PlaceWorldOnTheFloor();
    TapThroughTutorial(4);
    for (const float pitch : {15.f, 20.f, 25.f}) {
        phone().pitch = pitch;
        rig.RunFor(0.5f);
        rig.Screenshot(fmt::format("ride-ar-edge-{}", pitch));
        // The tallest run of green down one column: the band's thickness where the column crosses it.
        const Bitmap shot = rig.Pixels();
        const int x = Math::ToInt(Screen::Width() * kColumnAt);
        int run = 0, band = 0;
        for (int y = 0; y < shot.height(); ++y) {
            const Color32 pixel = shot.GetPixel(x, y);
            run = pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40 ? run + 1 : 0;
            band = std::max(band, run);
        }
        ASSERT_GT(band, 0) << "looking " << pitch << " degrees down, the meadow's edge is out of sight";
        EXPECT_GE(band, Screen::Height() * kLeastShareOfTheHeight)
            << "looking " << pitch << " degrees down, the meadow's edge is a seam " << band << " pixels thick";
    }
}

// The marker under a thing being placed lies flat on the floor, as a pad round its foot, and does not stand up from
// the floor like a box.
TEST_F(Ride, TheMarkerUnderAThingBeingPlacedLiesFlatOnTheFloor) {
    constexpr float kFlatShare = 0.9f;  ///< Of its width: a box seen from above the floor stands taller than wide.
    OpenPlay(true);
    PlaceWorldOnTheFloor();
    HoldTheLineFromTheTray(1);
    rig.Step(2);
    rig.Screenshot("ride-ar-marker");
    const Rect marker = GreenInkOn(rig.Find("KeepMarker").GetComponentInChildren<MeshRenderer>()->object());
    ASSERT_GT(marker.width, 0) << "the marker does not show";
    EXPECT_LT(marker.height, marker.width * kFlatShare) << marker.width << " wide, " << marker.height << " high";
}

// On a tablet in the room, with the world made as large as its size card goes, a line being placed hovers near its pad,
// below the HUD and clear of Keep and Delete, as it does in a world of the first size: the child sees where it will
// lie.
TEST_F(Ride, InTheLargestWorldOnATabletALineBeingPlacedHoversNearItsPad) {
    constexpr float kNearShare = 0.2f;  ///< Of the screen's height, from the middle of the line to that of its pad.
    Screen::Resize(2048, 1536);
    OpenPlay(true);
    PlaceTheLargestWorld();
    const Slider& size = rig.Find<Slider>("Size");
    ASSERT_EQ(size.value(), size.minValue) << "the world is as large as the card makes it";
    rig.Tap("Done");
    phone().pitch = 33;
    HoldTheLineFromTheTray(1);
    rig.RunFor(0.5f);
    rig.Screenshot("ride-ar-largest-line");
    const Rect line = ScreenRectOf("StartLine(Clone)/Stripe");
    const Rect pad = ScreenRectOf("KeepMarker/Pad");
    EXPECT_LT(line.center().y - pad.center().y, Screen::Height() * kNearShare)
        << "the line at " << line.center().y << ", its pad at " << pad.center().y;
    EXPECT_FALSE(line.Overlaps(ScreenRectOf("Pause"))) << "the line under the HUD";
    // However far down the phone looks as the line is made, the line, nearer the phone the steeper the look, stays
    // clear of the buttons that keep or remove it.
    for (const float pitch : {33.f, 50.f, 70.f, 90.f}) {
        rig.Tap("Delete");
        rig.RunFor(1);
        phone().pitch = pitch;
        rig.RunFor(0.5f);
        rig.Hold("StartSlot", 1.6f);
        rig.RunUntilShown("Keep");
        rig.RunFor(0.5f);
        rig.Screenshot("ride-ar-largest-line-" + std::to_string(static_cast<int>(pitch)));
        const Rect made = ScreenRectOf("StartLine(Clone)/Stripe");
        for (const char* button : {"Keep", "Delete"}) {
            const Rect area = ScreenRectOf(button);
            EXPECT_FALSE(made.Overlaps(area))
                << "looking " << pitch << " degrees down, the line from " << made.x << "," << made.y << " to "
                << made.xMax() << "," << made.yMax() << " under " << button << " at " << area.x << "," << area.y;
        }
    }
}

// Whichever way the view looks as a line is placed, the pad under it lies square with it: the line is set across the
// view, and a square pad kept to the meadow's own sides lay turned away from it once the view had turned to the car.
TEST_F(Ride, ThePadUnderALinePlacedInATurnedViewLiesSquareWithIt) {
    constexpr float kTurned = 20;         ///< Degrees, at least, from the meadow's length to the view's heading.
    constexpr float kSquareShare = 0.1f;  ///< Of the pad's width, from its middle to the middle of its lowest rows.
    constexpr float kLowestShare = 0.15f;
    OpenPlay(false);
    TapThroughTutorial(4);
    // Driven ahead and to the right: the god view turns to the car.
    rig.RunUntilShown("SingleStick");
    rig.Press("SingleStick");
    rig.MoveTo(rig.PositionOf("SingleStick") + Vec2{100, 40}, 0.2f);
    rig.RunFor(2.5f);
    rig.Release();
    rig.RunFor(1.5f);
    Vec3 heading = rig.Find<PlayController>().currentCamera->transform().forward();
    heading.y = 0;
    ASSERT_GT(std::abs(std::atan2(heading.x, heading.z)) * Math::kRadToDeg, kTurned) << "the view has not turned";
    rig.Tap("Expand");
    TapThroughTutorial(2);
    rig.Hold("StartSlot", 1.6f);
    rig.RunUntilShown("Keep");
    rig.Step(2);
    rig.Screenshot("ride-line-in-a-turned-view");
    // The pad's pale green, apart from the grass and the line's stripes.
    const Bitmap shot = rig.Pixels();
    const Rect area = ScreenRectOf("KeepMarker/Pad").Intersection(Rect::MinMax({}, Screen::Size()));
    std::vector<Vec2> ink;
    for (int y = Math::ToInt(area.y); y < Math::ToInt(area.yMax()); ++y)
        for (int x = Math::ToInt(area.x); x < Math::ToInt(area.xMax()); ++x) {
            const Color32 pixel = shot.GetPixel(x, y);
            if (pixel.r > 140 && pixel.g > pixel.r + 30 && pixel.g > pixel.b + 40)
                ink.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
    ASSERT_FALSE(ink.empty()) << "the pad does not show";
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Vec2 at : ink) {
        low = Min(low, at);
        high = Max(high, at);
    }
    float lowestX = 0;
    int lowest = 0;
    for (const Vec2 at : ink)
        if (at.y < low.y + (high.y - low.y) * kLowestShare) {
            lowestX += at.x;
            ++lowest;
        }
    lowestX /= static_cast<float>(lowest);
    EXPECT_LT(std::abs(lowestX - (low.x + high.x) / 2), (high.x - low.x) * kSquareShare)
        << "the pad's nearest edge lies at " << lowestX << ", between " << low.x << " and " << high.x;
}

// On the meadow the marker under a line being placed shows apart from the grass, so that the child sees where the line
// will lie.
TEST_F(Ride, TheMarkerUnderALineBeingPlacedShowsOnTheGrass) {
    constexpr int kApart = 60;  ///< Of the summed red, green and blue: less reads as more grass.
    OpenPlay(false);
    HoldTheLineFromTheTray();
    rig.Step(2);
    const Rect marker = ScreenRectOf("KeepMarker/Pad");
    const Color32 pad = rig.PixelAt(marker.center());
    const Color32 grass = rig.PixelAt(Vec2{marker.x - marker.width / 2, marker.center().y});
    EXPECT_GT(std::abs(pad.r - grass.r) + std::abs(pad.g - grass.g) + std::abs(pad.b - grass.b), kApart);
}

// The HUD's button that fetches the car back shows the car that the menu showed the child, painted, not an emoji.
TEST_F(Ride, TheHudsCarButtonShowsTheMenusPaintedCar) {
    phone().supportsAr = false;
    rig.Launch("ride");
    rig.Tap("Play");
    rig.RunUntilScene("Menu");
    rig.Step(2);
    const Ref<Sprite> menuCar = rig.Find<Image>("VehicleImage").activeSprite();
    ASSERT_TRUE(menuCar && menuCar->texture);
    const int menuCarWidth = menuCar->texture->width();
    rig.Tap("Select");
    rig.Step(2);
    rig.Tap("Select");
    rig.RunUntilScene("Play");
    const Ref<Sprite> hudCar = rig.Find<Image>("Recenter").activeSprite();
    ASSERT_TRUE(hudCar && hudCar->texture);
    EXPECT_EQ(hudCar->texture->width(), menuCarWidth) << "the HUD's car is another picture than the menu's";
}

// Without the camera Keep stands over the meadow: its face is plainly not the grass's colour, so that the child finds
// it.
TEST_F(Ride, KeepStandsOutFromTheGrassBehindIt) {
    constexpr int kApart = 60;  ///< Of the summed red, green and blue.
    constexpr float kInsideFace = 0.08f, kBeside = 20;
    OpenPlay(false);
    HoldTheLineFromTheTray();
    rig.Step(2);
    const Rect keep = ScreenRectOf("Keep");
    const Color32 face = rig.PixelAt(Vec2{keep.x + keep.width * kInsideFace, keep.center().y});
    const Color32 grass = rig.PixelAt(Vec2{keep.x - kBeside, keep.center().y});
    EXPECT_GT(std::abs(face.r - grass.r) + std::abs(face.g - grass.g) + std::abs(face.b - grass.b), kApart)
        << "Keep's face " << +face.r << "," << +face.g << "," << +face.b << " on grass " << +grass.r << "," << +grass.g
        << "," << +grass.b;
}

// Held any way, the card that asks to start the race leaves the car at its line in sight.
TEST_F(Ride, TheStartCardLeavesTheCarAtItsLineInSightAtEveryShape) {
    OpenPlay(false);
    TapThroughTutorial(4);
    PlaceStartingLine(2);
    rig.RunUntilShown("Go");
    const struct {
        int width, height;
    } shapes[] = {{2340, 1080}, {2048, 1536}, {1080, 2340}};
    for (const auto [width, height] : shapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::Resize(width, height);
        rig.RunFor(1);  // the chasing camera settles behind the car
        const Rect card = ScreenRectOf("StartRaceModal(Clone)/Board");
        for (const char* part : {"Body", "Cabin", "Stripe"}) EXPECT_FALSE(card.Overlaps(ScreenRectOf(part))) << part;
    }
    rig.Screenshot("ride-start-card");
}

// Held any way, the size card leaves the car whole in sight, so that the child sees the world grow and shrink round
// it.
TEST_F(Ride, TheSizeCardLeavesTheCarInSightAtEveryShape) {
    OpenPlay(true);
    LookDownAtTheFloor();
    TapThePin();
    const struct {
        int width, height;
    } shapes[] = {{1280, 720}, {2340, 1080}, {2048, 1536}, {1080, 2340}};
    for (const auto [width, height] : shapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::Resize(width, height);
        rig.RunFor(0.3f);
        rig::ExpectWholeAndApart(rig, {"ARScale/Board", "Body", "Pause"});
        EXPECT_FALSE(ScreenRectOf("ARScale/Board").Overlaps(ScreenRectOf("Cabin")));
        constexpr float kClearOfTheTop = 0.01f;  ///< Of the screen's height.
        EXPECT_GT(static_cast<float>(height) - ScreenRectOf("ARScale/Board").yMax(), kClearOfTheTop * height)
            << "the card touches the screen's top edge";
    }
    rig.Screenshot("ride-ar-size-card");
}

// The size card still says what its slider does once the child has moved it, sideways and upright: only the hint
// that invites the first slide goes.
TEST_F(Ride, TheSizeCardKeepsItsWordsOnceTheSliderIsMoved) {
    const auto wordsOnTheCard = [&] {
        std::vector<std::string> shown;
        for (const Ref<Text>& text : rig.Find("ARScale/Board").GetComponentsInChildren<Text>()) {
            if (text->object().GetComponentInParent<Button>() || !rig::Sight::IsShown(text->object())) continue;
            const Rect inked = rig::InkedArea(text->object());
            if (!text->text.empty() && inked.width * inked.height > 0) shown.push_back(text->text);
        }
        return shown;
    };
    OpenPlay(true);
    LookDownAtTheFloor();
    TapThePin();
    const Rect track = ScreenRectOf("Size");
    rig.Drag("Size/Range/Handle", Vec2{track.x + track.width / 4, track.center().y});
    rig.Step(2);
    ASSERT_NE(rig.Find<Slider>("Size").value(), 8.f) << "the drag did not move the slider";
    for (const Vec2 shape : {Vec2{2340, 1080}, Vec2{1080, 2340}, Vec2{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        rig.RunFor(0.3f);
        EXPECT_FALSE(wordsOnTheCard().empty()) << "after a slide the size card shows only its buttons";
    }
    rig.Screenshot("ride-ar-size-card-slid");
}

// However the phone is held, the tray's buttons stand inside the open tray, side by side, each a fingertip's size (a
// twelfth of the screen's narrower side, as the open button), whole and clear of the things to hold.
TEST_F(Ride, TheTraysButtonsStandInsideTheTrayAtEveryShape) {
    constexpr float kFingerShareOfNarrowSide = 0.08f;
    OpenPlay(false);
    TapThroughTutorial(4);
    rig.Tap("Expand");
    TapThroughTutorial(2);
    const struct {
        int width, height;
    } shapes[] = {{1280, 720}, {2340, 1080}, {2048, 1536}, {425, 920}, {720, 1280}, {1080, 2400}};
    for (const auto [width, height] : shapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::Resize(width, height);
        rig.RunFor(0.5f);
        rig::ExpectWholeAndApart(rig,
                                 {"Reset", "Trash", "Collapse", "StartSlot/TrayItem(Clone)", "Items/TrayItem(Clone)"});
        const Rect bar = ScreenRectOf("TrayBar");
        const float finger = static_cast<float>(std::min(width, height)) * kFingerShareOfNarrowSide;
        Rect left{};
        for (const char* name : {"Reset", "Trash", "Collapse"}) {
            const Rect button = ScreenRectOf(name);
            EXPECT_GT(std::min(button.width, button.height), finger) << name << " is smaller than a finger";
            EXPECT_GE(button.x, bar.x) << name;
            EXPECT_LE(button.xMax(), bar.xMax()) << name;
            EXPECT_GE(button.y, bar.y) << name;
            EXPECT_LE(button.yMax(), bar.yMax()) << name;
            EXPECT_FALSE(button.Overlaps(left)) << name;
            left = button;
        }
    }
    rig.Screenshot("ride-tray-upright");
}

// On a tablet the world menu's chosen car stands clear of its arrows, and a line being placed leaves the car in sight
// beside its Keep and Delete.
TEST_F(Ride, OnATabletTheMenuAndTheKeepButtonsStandClearOfTheCar) {
    phone().supportsAr = false;
    rig.Launch("ride");
    Screen::Resize(2048, 1536);
    rig.Step(2);
    rig.Tap("Play");
    rig.RunUntilScene("Menu");
    rig.Step(2);
    rig.Tap("Select");  // the box car
    rig.RunFor(1);
    rig.Screenshot("ride-worlds-tablet");
    rig::ExpectWholeAndApart(
        rig, {"Back", "Prompt", "ChosenVehicle", "Nav_Left", "WorldImage", "Name", "Nav_Right", "Select"});
    rig.Tap("Select");  // the meadow
    rig.RunUntilScene("Play");
    HoldTheLineFromTheTray();
    rig.Step(2);
    rig.Screenshot("ride-keep-tablet");
    for (const char* button : {"Keep", "Delete"}) {
        for (const char* part : {"Body", "Cabin"}) {
            EXPECT_FALSE(ScreenRectOf(button).Overlaps(ScreenRectOf(part))) << button << " over the car's " << part;
        }
    }
}

// Held upright the canvas keeps its sideways width over fewer pixels; Keep and Delete grow to stay a finger's size,
// whole on the screen and clear of the car and of the line being placed, however the phone is held.
TEST_F(Ride, KeepAndDeleteStayAFingersSizeAndClearOfTheCarAtEveryShape) {
    constexpr float kFingerPixels = 100;
    OpenPlay(false);
    HoldTheLineFromTheTray();
    AtEveryShapeKeepAndDelete([&](const char* button, const Rect area) {
        EXPECT_GT(area.height, kFingerPixels) << button;
        for (const char* part : {"Body", "Cabin", "Stripe", "Checks"})
            EXPECT_FALSE(area.Overlaps(ScreenRectOf(part))) << button << " over the " << part;
    });
    rig.Screenshot("ride-keep-upright");
}

// On the floor of the room the world's things are larger than on the meadow, and so is the pad under a thing being
// placed: however the phone is held, Keep and Delete leave the whole pad and the line in sight.
TEST_F(Ride, InTheRoomKeepAndDeleteLeaveThePadUnderALineInSightAtEveryShape) {
    OpenPlay(true);
    PlaceWorldOnTheFloor();
    HoldTheLineFromTheTray(1);
    AtEveryShapeKeepAndDelete([&](const char* button, const Rect area) {
        for (const char* part : {"KeepMarker/Pad", "Checks"})
            EXPECT_FALSE(area.Overlaps(ScreenRectOf(part))) << button << " over the " << part;
    });
    rig.Screenshot("ride-ar-keep-upright");
}

// A tray opened in the second before the driving tutorial is due shows the tray's tutorial alone; the driving one
// follows once it is done.
TEST_F(Ride, ShowsOneTutorialAtATime) {
    OpenPlay(false);
    rig.Tap("Expand");
    rig.RunUntilShown("Hint");
    rig.RunFor(1.5f);
    EXPECT_EQ(rig.FindAll("Hint").size(), 1u);
    EXPECT_EQ(rig.TextOf("Text"), "Hold a picture until its ring is full to place it.");
    TapThroughTutorial(2);
    rig.RunUntilShown("Hint");
    EXPECT_EQ(rig.FindAll("Hint").size(), 1u);
    EXPECT_EQ(rig.TextOf("Text"), "Push the stick to drive and steer your car.");
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

// A child's thumb that goes down where the stick stood while "3, 2, 1" counts, and stays down, drives the car as the
// stick comes back at "Go", with no lift and second press first.
TEST_F(Ride, AThumbDownThroughTheCountdownDrivesAsTheStickShows) {
    constexpr float kDriven = 2;
    OpenPlay(false);
    TapThroughTutorial(4);
    const Vec2 stick = rig.PositionOf("SingleStick");
    PlaceStartingLine(2);
    rig.RunUntilShown("Go");
    rig.Tap("Go");
    rig.Step(2);
    ASSERT_FALSE(rig.IsShown("SingleStick")) << "the stick shows over the countdown";
    rig.Press(stick);
    rig.MoveTo(stick + Vec2{0, 100}, 0.2f);
    rig.RunUntilShown("SingleStick");
    const Transform& car = rig.Find<VehicleController>().transform();
    const Vec3 atGo = car.position();
    rig.RunFor(1.5f);
    EXPECT_GT(Distance(car.position(), atGo), kDriven)
        << "the car stands still under the thumb held since the countdown";
    rig.Release();
}

// A pause in the race holds the clock; after the pause panel is closed, "Go on" runs it again to the race's end, and
// the stop button beside the clock ends the next race at once, with the points so far.
TEST_F(Ride, APausedRaceGoesOnAndAStoppedOneEndsWithItsScore) {
    ToTheDrive();
    rig.RunFor(2);
    rig.Tap("Pause");
    rig.RunUntilShown("Back");
    rig.Tap("Back");
    rig.RunUntilHidden("Back");
    const std::string held = rig.TextOf("Clock");
    rig.RunFor(3);
    EXPECT_EQ(rig.TextOf("Clock"), held) << "the clock waits while the race is paused";
    rig.Screenshot("ride-resume");
    rig.Tap("GoOn");
    rig.RunFor(1.5f);
    EXPECT_NE(rig.TextOf("Clock"), held);
    rig.RunUntilShown("RaceAgain", 15);

    rig.Tap("RaceAgain");
    rig.RunUntilShown("Go");
    rig.Tap("Go");
    rig.RunUntilShown("SingleStick");
    rig.RunFor(1);
    rig.Tap("QuitRace");
    rig.RunUntilShown("Stop");
    rig.Screenshot("ride-quit");
    rig.Tap("Stop");
    rig.RunUntilShown("Continue", 3);
    EXPECT_EQ(rig.TextOf("Score"), "0") << "nothing was collected before the stop";
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

// The pause panel's help pages turn with their arrows and Back returns to the pause page; its choice of the stick and
// arrows brings those controls up, remembered across launches, and the arrows steer the car.
TEST_F(Ride, ThePausePanelHelpsAndChangesTheDriveControls) {
    OpenPlay(false);
    TapThroughTutorial(4);
    rig.Tap("Pause");
    rig.RunUntilShown("Help");
    rig.RunFor(0.5f);  // popped in
    rig.Screenshot("ride-pause");
    rig.Tap("Help");
    rig.RunUntilShown("Next");
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.Find<Button>("Previous").interactable());
    rig.Tap("Next");
    rig.RunFor(1);
    EXPECT_EQ(rig.Find<PagedScrollView>("HelpPages").currentPage(), 1);
    rig.Screenshot("ride-help");
    rig.Tap("Back");
    rig.RunUntilShown("StickAndArrows");
    EXPECT_TRUE(rig.IsShown("StickChecked"));
    rig.Tap("StickAndArrows");
    EXPECT_TRUE(rig.IsShown("ArrowsChecked"));
    EXPECT_FALSE(rig.IsShown("StickChecked"));
    rig.Tap("Back");
    rig.RunUntilHidden("Back");
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("SteerRight"));
    EXPECT_FALSE(rig.IsShown("SingleStick")) << "slid below the screen";
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("joystickNum":0)"));

    rig.Tap("Swap");  // behind the car
    const Transform& car = rig.Find<VehicleController>().transform();
    const float heading = car.eulerAngles().y;
    rig.Press("SteerRight", 1);
    const Vec2 stick = rig.PositionOf("ComboStick");
    rig.Press(stick);
    rig.MoveTo(stick + Vec2{0, 100}, 0.2f);
    rig.RunFor(1.5f);
    rig.Release();
    rig.Release(1);
    const float turned = std::fmod(car.eulerAngles().y - heading + 360, 360);
    EXPECT_GT(turned, 10) << "to the right";
    EXPECT_LT(turned, 180);

    rig.Relaunch();
    DriveTheFirstCarInTheFirstWorld(rig);
    rig.RunUntilShown("SteerRight");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("SingleStick")) << "the layout chosen last time";
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

// A new best brings its star and label before the buttons, and the star flies to the best; a race that beats nothing
// brings the buttons alone.
TEST_F(Ride, ANewBestIsCelebratedAndAnotherScoreIsNot) {
    OpenPlay(false);
    TapThroughTutorial(4);
    PlaceStartingLine(2);
    DriveTheRace();
    ASSERT_GE(std::stoi(rig.TextOf("Score")), 1);
    EXPECT_TRUE(rig.IsShown("BestStar")) << "the star has flown to the best";
    EXPECT_TRUE(rig.IsShown("RecordLabel"));
    EXPECT_FALSE(rig.IsShown("NewRecord"));
    // The sticker lies on the board, well in from its side, and clear of the score.
    rig.Screenshot("ride-new-best");
    const engine::Rect sticker = rig::Sight::AreaOf(rig.Find("RecordLabel")).value_or(engine::Rect{});
    const engine::Rect board = rig::Sight::AreaOf(rig.Find("ScorePanel/Board")).value_or(engine::Rect{});
    EXPECT_LT(sticker.xMax(), board.xMax() - 0.04f * board.width) << "New best! touches the board's side";
    EXPECT_FALSE(sticker.Overlaps(rig::InkedArea(rig.Find("Score"))));

    rig.Tap("RaceAgain");
    rig.RunUntilShown("Go");
    rig.Tap("Go");
    rig.RunUntilShown("RaceAgain", 15);
    rig.RunFor(0.5f);
    rig.Screenshot("ride-score-again");
    EXPECT_EQ(rig.TextOf("Score"), "0");
    EXPECT_FALSE(rig.IsShown("RecordLabel"));
    EXPECT_FALSE(rig.IsShown("BestStar"));
    constexpr int kRowGap = 70;  // pixels: more reads as a missing line
    EXPECT_LT(TallestEmptyBandOn("ScorePanel/Board"), kRowGap);
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

// With the tray open, spreading two fingers brings the god view's camera down towards the world, and a long drag
// pans no further than the meadow's edge.
TEST_F(Ride, TheGodViewZoomsByAPinchAndPansNoFurtherThanTheMeadow) {
    OpenPlay(false);
    TapThroughTutorial(4);
    rig.Tap("Expand");
    TapThroughTutorial(2);
    const Transform& camera = rig.Find<PlayController>().noARCamera->transform();
    const Transform& godView = rig.Find("GodView").transform();
    const float height = camera.position().y - godView.position().y;
    const Vec2 middle = rig.ScreenPoint(0.5f, 0.6f);
    SpreadTwoFingers(rig, middle);
    EXPECT_LT(camera.position().y - godView.position().y, height - 1) << "zoomed in";

    for (int drag = 0; drag < 6; ++drag) rig.Drag(rig.ScreenPoint(0.2f, 0.6f), rig.ScreenPoint(0.9f, 0.6f), 0.2f);
    rig.Step(2);
    EXPECT_LE(std::abs(godView.position().x), 18.001f);
    rig.Screenshot("ride-god-view-edge");
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

// Every effect that the game plays by name sounds in the sample, and choosing the car says its line.
TEST_F(Ride, TheSampleSoundsEveryEffectAndTheCarsLine) {
    rig.Launch("ride");
    Studio::AudioManager& audio = AudioManager::Instance();
    for (const char* name :
         {"Pause",     "Button Main", "Button Next",     "Button Previous", "AR Delete Item",  "AR Drop Item",
          "Tray Open", "Tray Close",  "Item Unlocked",   "Home Transition", "Start Countdown", "Beep",
          "Boop",      "End Race",    "Times Almost Up", "Collectable",     "Car Crash",       "Car Horn",
          "Car Land",  "Car Peelout", "Train Land",      "Train Whistle"}) {
        EXPECT_TRUE(audio.GetSFXSound(name)) << name;
    }
    rig.Tap("Play");
    rig.RunUntilScene("Menu");
    rig.Step(2);
    rig.Tap("Select");
    EXPECT_TRUE(audio.voice().IsPlaying());
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

// After a race the god view stands over the car, and within a moment looks down at it again rather than over the
// meadow at the sky.
TEST_F(Ride, AfterARaceTheGodViewSoonLooksDownAtTheCar) {
    OpenPlay(false);
    TapThroughTutorial(4);
    PlaceStartingLine(2);
    DriveTheRace();
    rig.Tap("Continue");
    rig.RunUntilHidden("Continue");
    rig.RunFor(0.75f);
    const Camera& camera = *rig.Find<PlayController>().noARCamera;
    EXPECT_LT(camera.transform().forward().y, -0.5f);
    const Vec3 car = camera.WorldToViewportPoint(rig.Find<VehicleController>().transform().position());
    EXPECT_GT(car.y, 0.1f) << "the car stands well inside the picture";
    EXPECT_LT(car.y, 0.6f);
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

// A tray opened a moment after the race, while the score panel still slides away, finds the god view looking down
// at the car, not over the meadow at the sky as it last turned while hidden.
TEST_F(Ride, ATrayOpenedJustAfterTheRaceLooksDownAtTheCar) {
    OpenPlay(false);
    TapThroughTutorial(4);
    PlaceStartingLine(2);
    DriveTheRace();
    rig.Tap("Continue");
    rig.RunFor(0.3f);
    rig.Tap("Expand");
    rig.RunUntilShown("ItemImage");
    rig.RunFor(1);
    const PlayController& play = rig.Find<PlayController>();
    ASSERT_EQ(play.currentCamera, play.noARCamera);
    const Camera& camera = *play.currentCamera;
    EXPECT_LT(camera.transform().forward().y, -0.5f);
    const Vec3 car = camera.WorldToViewportPoint(rig.Find<VehicleController>().transform().position());
    EXPECT_GT(car.y, 0.1f) << "the car stands well inside the picture";
    EXPECT_LT(car.y, 0.6f);
    rig.Screenshot("ride-tray-after-race");
}

// However near the far fence the car stops, the tray opened over it aims at open grass beside the car, never at the
// car itself, so that a bought thing can be kept there.
TEST_F(Ride, TheTrayOpenedOverACarByTheFarFenceAimsBesideIt) {
    OpenPlay(false);
    TapThroughTutorial(4);
    const TrayController& tray = rig.Find<TrayController>();
    Transform& car = rig.Find<VehicleController>().transform();
    bool firstOpening = true;
    for (const Vec2 stop : {Vec2{0, 12}, Vec2{0, 13.5f}, Vec2{0, 15}, Vec2{0, 16.5f}, Vec2{0, 17.5f}, Vec2{-15, 15},
                            Vec2{8, 15}, Vec2{15, 5}}) {
        SCOPED_TRACE(testing::Message() << "the car at " << stop.x << ", " << stop.y);
        rig.Tap("Swap");  // behind the car
        rig.RunFor(0.5f);
        car.SetPosition({stop.x, 0.5f, stop.y});
        car.SetRotation(Quat::Identity);  // facing the far fence
        rig.RunFor(1);
        rig.Tap("Expand");
        if (std::exchange(firstOpening, false)) TapThroughTutorial(2);
        rig.RunFor(0.5f);
        EXPECT_TRUE(tray.allowPlacement);
        rig.Tap("Collapse");
        rig.RunFor(0.5f);
    }
}

// Driven in the god view straight to the far fence before any race, the car is watched from the start; the tray opened
// then leaves the view where it is, and its crosshair still lies on the grass short of the fence: the line can be kept.
TEST_F(Ride, TheTrayOpenedAfterDrivingToTheFarFenceInTheGodViewCanPlaceTheLine) {
    OpenPlay(false);
    TapThroughTutorial(4);
    const Transform& car = rig.Find<VehicleController>().transform();
    rig.Press("SingleStick");
    rig.MoveTo(rig.PositionOf("SingleStick") + Vec2{0, 100}, 0.2f);
    rig.RunUntil([&] { return car.position().z > 17; }, 15);
    rig.RunFor(1);  // against the fence
    rig.Release();
    rig.RunFor(0.5f);
    const PlayController& play = rig.Find<PlayController>();
    ASSERT_EQ(play.currentCamera, play.noARCamera) << "still in the god view";
    rig.Tap("Expand");
    TapThroughTutorial(2);
    rig.RunFor(0.5f);
    rig.Screenshot("ride-tray-far-fence");
    EXPECT_TRUE(rig.Find<TrayController>().allowPlacement) << "the crosshair aims past the fence";
    rig.Hold("StartSlot", 1.6f);
    rig.RunUntilShown("Keep", 3);
    EXPECT_TRUE(rig.IsShown("Keep"));
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

// Held upright, a race driven on the floor of the largest world from the line to the far fence ends with the car in
// sight below the HUD's buttons, the phone held as it was to place the world; and so it does turned either way.
TEST_F(Ride, AfterARaceOnTheFloorTheCarStandsClearOfTheHudsButtons) {
    rig.host.landscape = false;
    Screen::Resize(1080, 2340);
    OpenPlay(true);
    PlaceTheLargestWorld();
    rig.Tap("Done");
    TapThroughTutorial(4);
    PlaceStartingLine(1);
    DriveTheRace();
    rig.Tap("Continue");
    rig.RunUntilHidden("Continue");
    rig.RunFor(1);
    const std::string car = rig.Find<VehicleController>().object().name();
    const char* const buttons[] = {"Swap", "Pause", "Recenter"};
    const Rect upright = ScreenRectOf(car);
    for (const char* button : buttons)
        EXPECT_LT(upright.yMax(), ScreenRectOf(button).y)
            << "the car at the top of the screen, in the row of " << button;
    for (const Vec2 shape : {Vec2{2340, 1080}, Vec2{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        rig.RunFor(0.3f);
        for (const char* button : buttons)
            EXPECT_FALSE(ScreenRectOf(car).Overlaps(ScreenRectOf(button))) << "the car under " << button;
    }
    rig.Screenshot("ride-ar-after-race");
}

// Held upright and looking straight down at the floor, as a child does to see the largest world whole, the driving
// lesson leaves the car clear of the stick that it teaches: the thumb that puts the stick to use then hides nothing.
TEST_F(Ride, LookingStraightDownAtTheLargestWorldTheLessonLeavesTheCarClearOfTheStick) {
    rig.host.landscape = false;
    Screen::Resize(1080, 2340);
    constexpr float kStraightDown = 90;
    OpenPlay(true);
    PlaceTheLargestWorld(kStraightDown);
    rig.Tap("Done");
    rig.RunUntil([&] { return rig.IsShown("Hint"); });
    rig.RunFor(0.5f);
    rig.Screenshot("ride-ar-lesson-straight-down");
    const std::string car = rig.Find<VehicleController>().object().name();
    const Rect stick = ScreenRectOf("SingleStick");
    EXPECT_FALSE(ScreenRectOf(car).Overlaps(stick))
        << "the car at " << ScreenRectOf(car).x << "," << ScreenRectOf(car).y << " under the stick at " << stick.x
        << "," << stick.y << " " << stick.width << "x" << stick.height;
}

// Looking straight down at the world just placed, as a child does to see it whole, a tablet held either way shows the
// car clear of the stick that the lesson tells of and of the open tray's bar; and on a phone as on a tablet, held
// either way, the tray's lesson card leaves the size slider beside the tray whole.
TEST_F(Ride, OnATabletLookingStraightDownTheStickAndTheTrayLeaveTheCarInSight) {
    constexpr float kStraightDown = 90;
    const std::vector<Vec2> tablets{{2048, 1536}, {2732, 2048}, {1536, 2048}, {2048, 2732}};
    const std::vector<Vec2> phones{{2340, 1080}, {1280, 720}, {1080, 2340}};
    const auto atEveryShape = [&](const std::function<void(Vec2 shape)>& check, bool phonesToo = false) {
        std::vector<Vec2> shapes = tablets;
        if (phonesToo) shapes.insert(shapes.end(), phones.begin(), phones.end());
        for (const Vec2 shape : shapes) {
            SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
            Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
            rig.RunFor(0.5f);
            check(shape);
        }
    };
    const auto describe = [](const Rect& area) {
        return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", area.x, area.y, area.width, area.height);
    };
    Screen::Resize(2048, 1536);
    OpenPlay(true);
    LookDownAtTheFloor();
    phone().pitch = kStraightDown;
    rig.RunFor(0.5f);
    TapThePin();
    rig.Tap("Done");
    rig.RunUntil([&] { return rig.IsShown("Hint"); });
    const std::string car = rig.Find<VehicleController>().object().name();
    atEveryShape([&](Vec2) {
        const Rect seen = ScreenRectOf(car), stick = ScreenRectOf("SingleStick");
        EXPECT_FALSE(seen.Overlaps(stick))
            << "the car at " << describe(seen) << " under the stick at " << describe(stick);
    });
    Screen::Resize(2048, 1536);
    rig.RunFor(0.3f);
    TapThroughTutorial(4);
    rig.Tap("Expand");
    rig.RunUntil([&] { return rig.IsShown("Hint"); });
    rig.RunFor(1);
    atEveryShape(
        [&](Vec2 shape) {
            const Rect seen = ScreenRectOf(car), bar = ScreenRectOf("TrayBar");
            const bool tablet = std::find(tablets.begin(), tablets.end(), shape) != tablets.end();
            if (tablet)
                EXPECT_GT(seen.y, bar.yMax()) << "the open tray's bar reaches " << bar.yMax() << ", the car from "
                                              << seen.y << " to " << seen.yMax();
            const Rect card = Locate::ScreenRect(rig.Find("Hint").transform().parent()->object()).value();
            const Rect slider = ScreenRectOf("SideSize");
            EXPECT_FALSE(card.Overlaps(slider))
                << "the tray's lesson card at " << describe(card) << " lies on the size slider at " << describe(slider);
            rig.Screenshot(fmt::format("ride-ar-tray-straight-down-{}x{}", shape.x, shape.y));
        },
        true);
}

// On an upright tablet the race is driven in the view behind the car, and in a hard turn either way the car swings its
// tail aside and down the screen: the stick that the thumb holds there stays clear of it, wheels and all.
TEST_F(Ride, OnAnUprightTabletTheCarTurningInTheChaseViewStaysClearOfTheStick) {
    constexpr int kFrames = 60;  ///< A second of the turn.
    rig.host.landscape = false;
    Screen::Resize(1536, 2048);
    ToTheDrive();
    const std::string car = rig.Find<VehicleController>().object().name();
    for (const Vec2 shape : {Vec2{1536, 2048}, Vec2{2048, 2732}}) {
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        rig.RunFor(0.2f);
        for (const float side : {1.f, -1.f}) {
            SCOPED_TRACE(testing::Message()
                         << shape.x << "x" << shape.y << ", turning " << (side > 0 ? "right" : "left"));
            const Vec2 middle = rig.PositionOf("SingleStick");
            const float reach = ScreenRectOf("SingleStick").width / 2;
            rig.Press("SingleStick");
            rig.MoveTo(middle + Vec2{side * reach, reach / 2}, 0.1f);
            bool clear = true;
            for (int frame = 0; frame < kFrames && clear; ++frame) {
                rig.Step(1);
                const Rect seen = ScreenRectOf(car), stick = rig::InkedArea(rig.Find("SingleStick"));
                clear = !seen.Overlaps(stick);
                EXPECT_TRUE(clear) << "the car at " << seen.x << "," << seen.y << " " << seen.width << "x"
                                   << seen.height << " under the stick at " << stick.x << "," << stick.y << " "
                                   << stick.width << "x" << stick.height;
            }
            rig.Screenshot(fmt::format("ride-chase-turn-{}x{}-{}", shape.x, shape.y, side > 0 ? "right" : "left"));
            rig.Release();
        }
    }
}

// Held upright, what the race shows reads and taps as large as held sideways on the same phone: the clock's row (the
// points, the clock and the button that stops the race), whole and clear of the HUD's buttons below it, and then the
// score's card, its words and its buttons. The pause button stands a fingertip clear of the button that stops the race.
TEST_F(Ride, HeldUprightTheRaceClocksRowAndTheScoreAreAsLargeAsHeldSideways) {
    constexpr float kAsLarge = 0.95f;  ///< Of the height held sideways, for the text's ink drawn at another size.
    constexpr float kSidewaysShortSide = 1080;
    const auto inked = [&](const std::string& name) { return rig::InkedArea(rig.Find(name)); };
    using Gaps = std::vector<std::pair<std::string, std::string>>;
    const auto asLargeUpright = [&](const std::string& stage, const std::vector<std::string>& parts,
                                    const std::vector<std::string>& apart, const Gaps& gaps = {}) {
        std::map<std::string, float> sideways;
        for (const std::string& part : parts) sideways[part] = inked(part).height;
        for (const Vec2 shape : {Vec2{1080, 2340}, Vec2{1536, 2048}}) {
            SCOPED_TRACE(testing::Message() << stage << " at " << shape.x << "x" << shape.y);
            const float sameSide = shape.x / kSidewaysShortSide;  // the sideways screen of the same short side
            Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
            rig.RunFor(0.5f);
            rig.Screenshot(fmt::format("ride-{}-{}x{}", stage, shape.x, shape.y));
            for (const std::string& part : parts)
                EXPECT_GE(inked(part).height, sideways[part] * sameSide * kAsLarge)
                    << part << " stands " << inked(part).height << " px high, sideways " << sideways[part] * sameSide;
            rig::ExpectWholeAndApart(rig, apart);
            for (const auto& [near, far] : gaps) ExpectAFingertipApart(rig, near, far);
            if (stage == "race-clock") {
                // The chase view shows much grass under the car held upright: it is not one plain colour.
                constexpr int kMostBareShare = 8;  // an eighth of the height
                const int underTheCar = Math::ToInt(rig::Sight::AreaOf(rig.Find("Body")).value().y);
                const int bare = rig::TallestPlainBand(rig, 0, underTheCar);
                EXPECT_LT(bare * kMostBareShare, Screen::Height())
                    << "the grass under the car is plain for " << bare << " of " << Screen::Height() << " rows";
                // Nor is the sky between the clock's row and the horizon.
                rig::ExpectNoTallBareBand(rig.Pixels(), "the race");
            }
        }
        Screen::Resize(2340, 1080);
    };
    Screen::Resize(2340, 1080);
    ToTheDrive();
    rig.RunFor(0.5f);
    asLargeUpright("race-clock", {"PointsText", "Clock", "QuitRace"},
                   {"Points", "TimerPanel", "QuitRace", "Pause", "Recenter"}, {{"Pause", "QuitRace"}});
    rig.RunUntilShown("Continue", 15);
    rig.RunFor(1);
    asLargeUpright("score", {"ScoreCaption", "Score", "BestCaption", "Continue", "RaceAgain"},
                   {"ScoreCaption", "BestCaption", "Continue", "RaceAgain"});
}

// On a tablet or a phone, however steeply the child looks down at the largest world, the driving lesson leaves the car
// clear of the stick that it teaches. The car starts at the lower left, where seen through a phone's camera no
// sideways screen leaves room for the stick beside it: the stick takes the lower right corner.
TEST_F(Ride, OnATabletTheLessonOnTheLargestWorldLeavesTheCarClearOfTheStick) {
    AtEveryLookDownOnTheLargestWorld(
        {Vec2{2048, 1536}, Vec2{2732, 2048}, Vec2{1280, 720}, Vec2{2340, 1080}}, [&](const std::string& car) {
            const Rect stick = ScreenRectOf("SingleStick"), seen = ScreenRectOf(car);
            EXPECT_FALSE(seen.Overlaps(stick))
                << "the car at " << seen.x << "," << seen.y << " " << seen.width << "x" << seen.height
                << " under the stick at " << stick.x << "," << stick.y << " " << stick.width << "x" << stick.height;
        });
    const Rect phonesStick = ScreenRectOf("SingleStick");
    EXPECT_GT(phonesStick.x, Screen::Width() * 3 / 4.f) << "the phone's stick left the lower right corner";
    EXPECT_LT(phonesStick.yMax(), Screen::Height() / 2.f) << "the phone's stick left the lower right corner";
    Screen::Resize(2048, 1536);
    phone().pitch = 40;
    rig.RunFor(0.3f);
    rig.Screenshot("ride-ar-lesson-tablet");
}

// Wherever the child looks down to put the largest world, steeply or straight down, the car stands whole on the screen
// when the driving lesson begins, held sideways or upright: looking straight down a phone sees little floor round the
// spot where the world was put, and the car starts there.
class RidePutDown : public Ride, public testing::WithParamInterface<float> {};

TEST_P(RidePutDown, TheLargestWorldsCarStandsWholeOnTheScreenWhereverTheWorldWasPut) {
    OpenPlay(true);
    PlaceTheLargestWorld(GetParam());
    rig.Tap("Done");
    rig.RunUntil([&] { return rig.IsShown("Hint"); });
    const std::string car = rig.Find<VehicleController>().object().name();
    for (const Vec2 shape : {Vec2{2340, 1080}, Vec2{1280, 720}, Vec2{2048, 1536}, Vec2{2732, 2048}, Vec2{1080, 2340}}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y << ", put " << GetParam() << " degrees down");
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        rig.RunFor(0.3f);
        rig::ExpectModelWholeAndClear(rig, car, {});
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, RidePutDown, testing::Values(40.f, 60.f, 90.f));

// The driving lesson's first card, which stays until a tap, leaves the car and the stick that it tells of in sight
// however steeply the child looks down at the largest world, on a phone as on a tablet, and the HUD's buttons too.
TEST_F(Ride, TheLessonsCardOnTheLargestWorldLeavesTheCarAndTheStickInSight) {
    const auto lessonsCard = [&] {
        return Locate::ScreenRect(rig.Find("Hint").transform().parent()->object()).value();
    };
    AtEveryLookDownOnTheLargestWorld(
        {Vec2{1280, 720}, Vec2{2340, 1080}, Vec2{2048, 1536}, Vec2{2732, 2048}},
        [&](const std::string& car) {
            const Rect card = lessonsCard(), seen = ScreenRectOf(car);
            EXPECT_FALSE(seen.Overlaps(card))
                << "the car at " << seen.x << "," << seen.y << " " << seen.width << "x" << seen.height
                << " under the lesson's card at " << card.x << "," << card.y << " " << card.width << "x" << card.height;
        },
        [&](Vec2 shape) {
            const Rect card = lessonsCard();
            for (const char* control : {"SingleStick", "Pause"}) {
                const Rect shown = rig::InkedArea(rig.Find(control));
                EXPECT_FALSE(shown.Overlaps(card))
                    << shape.x << "x" << shape.y << ": the lesson's card at " << card.x << "," << card.y << " "
                    << card.width << "x" << card.height << " covers " << control << " at " << shown.x << "," << shown.y;
            }
        });
    Screen::Resize(1280, 720);
    phone().pitch = 50;
    rig.RunFor(0.3f);
    rig.Screenshot("ride-ar-lesson-card-phone");
}

// Held upright, the room's first message, which asks the child to look at the floor, grows as much as the size card's
// words do, against the same words held sideways, and stands clear of the pause button.
TEST_F(Ride, HeldUprightTheMessageToLookAtTheFloorGrowsAsTheCardsDo) {
    constexpr float kAsMuch = 0.95f;  ///< Of the card's growth, for the text's ink drawn at another size.
    const auto uprightOverSideways = [&](const std::string& words) {
        Screen::Resize(2340, 1080);
        rig.RunFor(0.3f);
        const float sideways = rig::InkedArea(rig.Find(words)).height;
        Screen::Resize(1080, 2340);
        rig.RunFor(0.3f);
        return rig::InkedArea(rig.Find(words)).height / sideways;
    };
    Screen::Resize(2340, 1080);
    OpenPlay(true);
    phone().pitch = 40;
    rig.RunUntilShown("Ok");
    rig.Tap("Ok");
    rig.RunUntilShown("ARMessage");
    const float message = uprightOverSideways("ARMessage/Text");
    rig.Screenshot("ride-ar-message-upright");
    rig::ExpectWholeAndApart(rig, {"ARMessage", "Pause"});
    rig.RunUntilShown("TapOn");
    TapThePin();
    const float card = uprightOverSideways("ARScale/Board/Hint");
    EXPECT_GE(message, card * kAsMuch) << "held upright the message's words are " << message
                                       << " of their height held sideways, the size card's " << card;
}

// Held any way, the placing messages leave the pin and its picture in sight; the pin stands on the floor as a small
// marker, its picture drawn no larger than it is painted, so it is sharp.
TEST_F(Ride, ThePlacingMessagesLeaveThePinInSightAtEveryShape) {
    constexpr float kMarkersShareOfTheWidth = 0.25f;
    OpenPlay(true);
    LookDownAtTheFloor();
    const float paintedWidth = rig.Find<SpriteRenderer>("PinPicture").sprite->rect().width;
    const struct {
        int width, height;
    } shapes[] = {{1280, 720}, {2048, 1536}, {720, 1280}, {425, 920}, {1080, 2400}};
    for (const auto [width, height] : shapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::Resize(width, height);
        rig.RunFor(0.3f);
        for (const char* message : {"ARMessage", "TapCard", "SkipAR"}) {
            const Rect covers = ScreenRectOf(message);
            EXPECT_FALSE(covers.Overlaps(ScreenRectOf("PinPicture"))) << message;
            EXPECT_FALSE(covers.Overlaps(ScreenRectOf("Disc"))) << message;
        }
        EXPECT_LE(ScreenRectOf("Disc").width, Screen::Width() * kMarkersShareOfTheWidth) << "a pin over the floor";
        EXPECT_LE(ScreenRectOf("PinPicture").width, paintedWidth) << "a soft picture, drawn larger than painted";
    }
    rig.Screenshot("ride-ar-pin-upright");
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

// In the room, the open tray brings a size slider in at the side: pushed up, it makes the world bigger; it slides away
// with the tray.
TEST_F(Ride, TheOpenTrayInTheRoomSizesTheWorldFromTheSide) {
    OpenPlay(true);
    PlaceWorldOnTheFloor();
    TapThroughTutorial(4);
    rig.Tap("Expand");
    TapThroughTutorial(1);
    rig.RunUntilShown("SideSize");
    rig.RunFor(0.5f);
    rig.Screenshot("ride-ar-side-size");
    // It stands between the HUD's buttons and the open tray, touching neither, however the phone is held.
    for (const Vec2 shape : {Vec2{1280, 720}, Vec2{720, 1280}, Vec2{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        rig.RunFor(0.5f);
        const Rect slider = ScreenRectOf("SideSize");
        for (const char* neighbour : {"Recenter", "Pause", "TrayBar"}) {
            EXPECT_FALSE(slider.Overlaps(ScreenRectOf(neighbour))) << neighbour;
        }
    }
    Screen::Resize(1280, 720);
    rig.RunFor(0.5f);
    const Transform& origin = rig.Find("ArOrigin").transform();
    const float before = origin.localScale().x;
    const Vec2 handle = rig.PositionOf("Handle");
    rig.Drag(handle, handle + Vec2{0, 120});
    rig.Step(2);
    EXPECT_LT(origin.localScale().x, before - 1) << "a smaller room, so a bigger world";
    rig.Tap("Collapse");
    rig.RunFor(0.6f);
    EXPECT_FALSE(rig.IsShown("SideSize"));
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

/// Home and the menu at a phone's, an upright phone's and a tablet's shape.
class RideMenus : public testing::TestWithParam<Vec2> {
protected:
    Rect ScreenRectOf(const std::string& name) { return Locate::ScreenRect(rig.Find(name)).value(); }

    /// How plainly a pixel of the row through `middle` differs from the background at that row's left edge.
    struct Row {
        Row(const Bitmap& shot, Vec2 middle)
            : shot(shot), y(Math::ToInt(middle.y)), background(shot.GetPixel(kBackgroundAt, y)) {}
        int Away(int x) const {
            const Color32 pixel = shot.GetPixel(std::clamp(x, 0, shot.width() - 1), y);
            return std::abs(pixel.r - background.r) + std::abs(pixel.g - background.g) +
                   std::abs(pixel.b - background.b);
        }
        static constexpr int kBackgroundAt = 2, kPlainlyOther = 60;
        const Bitmap& shot;
        int y;
        Color32 background;
    };

    /// How wide a picture is drawn across the row through `middle`, between `from` and `to`: from the first pixel to
    /// the last that differ plainly from the background.
    float DrawnWidthAcross(Vec2 middle, int from = 0, int to = std::numeric_limits<int>::max()) {
        const Bitmap shot = rig.Pixels();
        const Row row(shot, middle);
        std::optional<int> first, last;
        for (int x = std::max(from, 0); x < std::min(to, shot.width()); ++x) {
            if (row.Away(x) <= Row::kPlainlyOther) continue;
            if (!first) first = x;
            last = x;
        }
        return first ? static_cast<float>(*last - *first + 1) : 0;
    }

    /// How many pixels the picture's outline takes, along the row through `middle` from `from` rightwards, to go from
    /// the background to the colour well inside it: a picture painted small and drawn large blurs over several.
    int OutlineBlurAcross(Vec2 middle, int from = 0) {
        constexpr int kWellInside = 12, kLookedAround = 10;
        constexpr float kFaintest = 0.15f, kFullest = 0.85f;
        const Bitmap shot = rig.Pixels();
        const Row row(shot, middle);
        int edge = std::max(from, 0);
        while (edge < shot.width() && row.Away(edge) <= Row::kPlainlyOther) ++edge;
        const auto inside = static_cast<float>(row.Away(edge + kWellInside));
        int blurred = 0;
        for (int x = edge - kLookedAround; x < edge + kWellInside; ++x) {
            const float share = static_cast<float>(row.Away(x)) / inside;
            if (share > kFaintest && share < kFullest) ++blurred;
        }
        return blurred;
    }

    /// Each of `buttons` is a fingertip across however the screen is held: as large a share of its narrower side as
    /// held sideways, where the canvas's height fits the screen's.
    void ExpectFingertipSized(std::initializer_list<const char*> buttons) {
        constexpr float kLeastShareOfTheNarrowerSide = 0.11f;
        const float least =
            static_cast<float>(std::min(Screen::Width(), Screen::Height())) * kLeastShareOfTheNarrowerSide;
        for (const char* button : buttons) {
            const Rect shown = ScreenRectOf(button);
            EXPECT_GE(std::min(shown.width, shown.height), least)
                << button << " is " << shown.width << "x" << shown.height << " px, less than " << least << " across";
        }
    }

    rig::Rig rig{Register, rig::ScreenOf(GetParam())};
};

TEST_P(RideMenus, FillTheScreen) {
    rig.host.landscape = GetParam().x > GetParam().y;
    rig.Launch("ride");
    rig.RunUntilShown("Play");
    rig.Screenshot(fmt::format("ride-home-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"Title", "Car", "Play"});
    ExpectFingertipSized({"Play"});
    // However large it stands, the car is painted at least as large, so its outline is sharp.
    constexpr int kSharpOutline = 2;
    EXPECT_LE(OutlineBlurAcross(rig.PositionOf("Car")), kSharpOutline) << "a soft car, its picture drawn larger";
    // So are the menu's pictures, from the left edge of their own boxes (the arrows share their row sideways).
    const auto expectSharp = [&](const char* picture) {
        const Rect box = ScreenRectOf(picture);
        EXPECT_LE(OutlineBlurAcross(box.center(), Math::ToInt(box.x)), kSharpOutline)
            << "a soft " << picture << ", its picture drawn larger";
    };
    if (!rig.host.landscape) {
        EXPECT_GT(ScreenRectOf("Title").yMax(), Screen::Height() * 0.85f) << "the title hangs from the top";
        EXPECT_LT(ScreenRectOf("Play").y, Screen::Height() * 0.15f) << "Play stands on the bottom";
        // Between them the car fills the column, not a small picture in an empty one.
        constexpr float kLeastShareOfTheWidth = 1.f / 3;
        EXPECT_GE(DrawnWidthAcross(rig.PositionOf("Car")), Screen::Width() * kLeastShareOfTheWidth)
            << "a small car in a tall empty column";
    }
    // However it is held, the title's sky is not bare between its parts.
    rig::ExpectNoTallBareBand(rig.Pixels(), "the title screen");
    // Its hills keep their picture's shape, so that their trees stand as they were painted, at every shape.
    rig::ExpectDrawnInItsShape(rig.Find("Hills"), "the title's hills");
    rig.Tap("Play");
    rig.RunUntilScene("Menu");
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("ride-menu-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectMenuFillsTheScreen(rig, {"Nav_Left", "Nav_Right"}, {"Prompt", "VehicleImage", "Name", "Select"});
    rig::ExpectNoTallBareBand(rig.Pixels(), "the vehicle menu");
    rig::ExpectDrawnInItsShape(rig.Find("Hills"), "the menu's hills");
    if (!rig.host.landscape) {
        // Held upright the hills hang in their own shape from a share of the height, and their trees stand along
        // the crests, in a band of their picture near its top: the vehicle's name and its arrows stand clear of it.
        constexpr float kTreesFromTop = 0.06f, kTreesToTop = 0.16f;  // of the hills' picture's height
        const Rect hills = ScreenRectOf("Hills");
        const Rect trees{hills.x, hills.yMax() - hills.height * kTreesToTop, hills.width,
                         hills.height * (kTreesToTop - kTreesFromTop)};
        for (const char* part : {"Name", "Nav_Left", "Nav_Right"}) {
            const Rect shown = ScreenRectOf(part);
            EXPECT_FALSE(shown.Overlaps(trees))
                << part << " from " << shown.y << " to " << shown.yMax() << " stands over the hills' trees, from "
                << trees.y << " to " << trees.yMax();
        }
    }
    ExpectFingertipSized({"Nav_Left", "Nav_Right", "Select"});
    expectSharp("VehicleImage");
    // The picture to choose is drawn across its own box, at its middle's row.
    const auto drawnWidth = [&](const char* picture) {
        const Rect box = ScreenRectOf(picture);
        return DrawnWidthAcross(box.center(), Math::ToInt(box.x), Math::ToInt(box.xMax()));
    };
    const float vehicle = drawnWidth("VehicleImage");
    rig.Tap("Select");
    rig.RunUntilShown("WorldImage");
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("ride-worlds-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectMenuFillsTheScreen(rig, {"Nav_Left", "Nav_Right"},
                                  {"Prompt", "WorldImage", "ChosenVehicle", "Name", "Select"});
    rig::ExpectNoTallBareBand(rig.Pixels(), "the world menu");
    ExpectFingertipSized({"Back"});
    rig::ExpectWholeAndApart(rig, {"Prompt", "Back"});
    ExpectAFingertipApart(rig, "Back", "Prompt");
    expectSharp("WorldImage");
    // The vehicle to choose stands about as large as the world to choose after it, not small in a wide sky.
    constexpr float kAtLeastOfTheWorld = 0.8f;
    EXPECT_GE(vehicle, drawnWidth("WorldImage") * kAtLeastOfTheWorld)
        << "the vehicle is drawn " << vehicle << " px wide, the world " << drawnWidth("WorldImage");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RideMenus,
                         testing::Values(Vec2{2400, 1080}, Vec2{1080, 2340}, Vec2{2048, 1536}, Vec2{1536, 2048}),
                         rig::SizeName);

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

/// The drive controls at a phone's, an upright phone's and a tablet's shape, without AR.
class RideControls : public testing::TestWithParam<Vec2> {
protected:
    Rect ScreenRectOf(const std::string& name) { return Locate::ScreenRect(rig.Find(name)).value(); }

    /// At least a quarter of the screen's narrower side across: a thumb's room, however the phone is held.
    void ExpectThumbSized(const std::string& name) {
        constexpr float kShareOfNarrowSide = 0.24f;
        const float narrow = std::min(Screen::Width(), Screen::Height());
        EXPECT_GT(ScreenRectOf(name).width, narrow * kShareOfNarrowSide) << name << " is small";
    }

    /// A twelfth of the screen's narrower side across: a fingertip's room, however the phone is held.
    void ExpectFingerSized(const std::string& name) {
        constexpr float kShareOfNarrowSide = 0.08f;
        const float narrow = std::min(Screen::Width(), Screen::Height());
        EXPECT_GT(ScreenRectOf(name).width, narrow * kShareOfNarrowSide) << name << " is small";
    }

    /// How many of the screen's outermost pixels the arrow's own picture takes, where the edge would cut it: seen
    /// with the arrow and without it, the world held still between the two.
    int EdgePixelsUnderTheArrow() {
        constexpr int kChanged = 40;  ///< In any channel: what the arrow draws, not the blending of its rim.
        const Rect area = rig::InkedArea(rig.Find("Arrow"));
        Image& arrow = rig.Find<Image>("Arrow");
        Time::SetScale(0);
        rig.Step(1);
        const Bitmap with = rig.Pixels();
        arrow.SetEnabled(false);
        rig.Step(1);
        const Bitmap without = rig.Pixels();
        arrow.SetEnabled(true);
        Time::SetScale(1);
        const auto changed = [&](int x, int y) {
            const Color32 a = with.GetPixel(x, y), b = without.GetPixel(x, y);
            return std::abs(a.r - b.r) > kChanged || std::abs(a.g - b.g) > kChanged || std::abs(a.b - b.b) > kChanged;
        };
        const int right = with.width() - 1, top = with.height() - 1;
        const int left = std::clamp(static_cast<int>(area.x), 0, right);
        const int xMax = std::clamp(static_cast<int>(area.xMax()), 0, right);
        const int bottom = std::clamp(static_cast<int>(area.y), 0, top);
        const int yMax = std::clamp(static_cast<int>(area.yMax()), 0, top);
        int taken = 0;
        for (int x = left; x <= xMax; ++x) taken += changed(x, 0) + changed(x, top);
        for (int y = bottom; y <= yMax; ++y) taken += changed(0, y) + changed(right, y);
        return taken;
    }

    /// Launched with no camera at this shape, the first car driven in the first world, up to its lesson.
    void DriveWithNoCamera() {
        Use<SimulatedDevices>().supportsAr = false;
        rig.host.landscape = GetParam().x > GetParam().y;
        rig.Launch("ride");
        DriveTheFirstCarInTheFirstWorld(rig);
    }

    /// Launched with no camera at this shape, the first car driven in the first world and its lesson's four pages
    /// tapped through, until its stick stands ready.
    void DriveOutOfTheLessonWithNoCamera() {
        DriveWithNoCamera();
        for (int page = 0; page < 4; ++page) {
            rig.RunUntil([&] { return rig.IsShown("Hint"); });
            rig.Tap("Hint");
            rig.Step(2);
        }
        rig.RunUntilShown("SingleStick");
        rig.RunFor(1);
    }

    /// The box round the car's body, cabin and wheels on the screen.
    Rect CarOnTheScreen() {
        std::optional<Rect> car;
        for (const Ref<MeshRenderer>& part :
             rig.Find<VehicleController>().object().GetComponentsInChildren<MeshRenderer>()) {
            const Rect area = Locate::ScreenRect(part->object()).value();
            car = car ? Rect::MinMax(Min(car->min(), area.min()), Max(car->max(), area.max())) : area;
        }
        return car.value();
    }

    rig::Rig rig{Register, rig::ScreenOf(GetParam())};
};

// As the lesson ends, the god view stands the car whole near the middle of the picture across, however the phone is
// held; the tray opened then leaves the car whole above its bar.
TEST_P(RideControls, TheGodViewStandsTheCarNearTheMiddleAndTheOpenTrayLeavesItWhole) {
    constexpr float kOffTheMiddle = 0.12f;   ///< Of the screen's width.
    constexpr float kClearOfTheBar = 0.05f;  ///< Of the screen's height.
    DriveOutOfTheLessonWithNoCamera();
    const Rect car = CarOnTheScreen();
    EXPECT_LT(std::abs(car.center().x / Screen::Width() - 0.5f), kOffTheMiddle)
        << "the car stands " << car.center().x << " of " << Screen::Width() << " pixels across";
    EXPECT_GE(car.x, 0) << "the screen's edge cuts the car";
    EXPECT_LE(car.xMax(), Screen::Width()) << "the screen's edge cuts the car";
    rig.Tap("Expand");
    for (int page = 0; page < 2; ++page) {
        rig.RunUntil([&] { return rig.IsShown("Hint"); });
        rig.Tap("Hint");
        rig.Step(2);
    }
    rig.RunFor(1);
    rig.Screenshot(fmt::format("ride-tray-{}x{}", GetParam().x, GetParam().y));
    const Rect opened = CarOnTheScreen(), bar = ScreenRectOf("TrayBar");
    EXPECT_GT(opened.y - bar.yMax(), kClearOfTheBar * Screen::Height())
        << "the tray's bar reaches " << bar.yMax() << ", the car's wheels " << opened.y;

    // Two fingers spread over the meadow bring the view nearer along the same look, and the car stays whole in it.
    const Vec2 middle = rig.ScreenPoint(0.5f, 0.6f);
    SpreadTwoFingers(rig, middle);
    rig.RunFor(1);
    const Rect zoomed = CarOnTheScreen();
    EXPECT_GT(zoomed.width, opened.width) << "the pinch brought the view no nearer";
    EXPECT_TRUE(zoomed.x >= 0 && zoomed.xMax() <= Screen::Width())
        << "after a pinch the car stands from " << zoomed.x << " to " << zoomed.xMax() << " of " << Screen::Width()
        << " pixels across";
}

// Each of the lesson's cards leaves the car that it tells of in sight, however the phone is held, and so does the
// stick that the first card tells of, which the thumb then holds.
TEST_P(RideControls, TheLessonsCardsAndTheStickLeaveTheCarInSight) {
    DriveWithNoCamera();
    for (int page = 0; page < 4; ++page) {
        rig.RunUntil([&] { return rig.IsShown("Hint"); });
        rig.RunFor(1);
        const Rect card = Locate::ScreenRect(rig.Find("Hint").transform().parent()->object()).value();
        const Rect car = CarOnTheScreen(), stick = rig::InkedArea(rig.Find("SingleStick"));
        EXPECT_FALSE(card.Overlaps(car)) << "page " << page + 1 << "'s card, from " << card.y << " to " << card.yMax()
                                         << " up, lies over the car from " << car.y << " to " << car.yMax();
        EXPECT_FALSE(stick.Overlaps(car)) << "page " << page + 1 << ": the stick at " << stick.x << "," << stick.y
                                          << " " << stick.width << "x" << stick.height << " lies over the car at "
                                          << car.x << "," << car.y << " " << car.width << "x" << car.height;
        rig.Tap("Hint");
        rig.Step(2);
    }
}

TEST_P(RideControls, TheSticksAreThumbSizedAndTheControlsWholeOnTheScreen) {
    DriveOutOfTheLessonWithNoCamera();
    rig.Screenshot(fmt::format("ride-stick-{}x{}", GetParam().x, GetParam().y));
    ExpectThumbSized("SingleStick");
    for (const char* button : {"Expand", "Swap", "Pause", "Recenter"}) ExpectFingerSized(button);
    rig::ExpectWholeAndApart(rig, {"SingleStick", "Expand", "Swap", "Pause", "Recenter"});
    // The race begins at a flag: the button that brings the car back must not look like one.
    const Rect reset = Locate::ScreenRect(rig.Find("Recenter")).value();
    EXPECT_LT(RedPixelsWithin(rig, "Recenter"), reset.width * reset.height / 50) << "the reset button shows a red flag";

    rig.Tap("Pause");
    rig.RunUntilShown("StickAndArrows");
    rig.RunFor(0.5f);
    rig.Tap("StickAndArrows");
    rig.Tap("Back");
    rig.RunUntilHidden("Back");
    rig.RunFor(1);
    rig.Screenshot(fmt::format("ride-arrows-{}x{}", GetParam().x, GetParam().y));
    ExpectThumbSized("ComboStick");
    rig::ExpectWholeAndApart(rig, {"ComboStick", "SteerLeft", "SteerRight", "Expand", "Pause"});
}

// Wherever the car leaves the picture, round the screen and right below the stick, the car's picture beside the arrow
// to it stands whole on the screen, clear of the arrow; held upright, the two stand clear of the stick too.
TEST_P(RideControls, TheArrowToACarOutOfSightStandsWholeAndClearOfTheStick) {
    constexpr float kBeyond = 400;  ///< Pixels past the screen's edge.
    constexpr float kAhead = 10;    ///< World units from the camera.
    constexpr float kDiagonal = 0.7071f;
    constexpr float kSeenPixels = 95;  ///< A fingertip's size, seen at a glance however the phone is held.
    DriveOutOfTheLessonWithNoCamera();
    const Camera& camera = *rig.Find<PlayController>().currentCamera;
    const Vec2 middle = Screen::Size() / 2;
    const Vec2 stick = ScreenRectOf("SingleStick").center();
    const float reach = std::max(middle.x, middle.y) + kBeyond;
    const struct {
        const char* where;
        Vec2 at;
    } cases[] = {{"below the stick", {stick.x, -kBeyond}},
                 {"left of the stick", {-kBeyond, stick.y}},
                 {"below", {middle.x, -kBeyond}},
                 {"below-left", middle + Vec2{-kDiagonal, -kDiagonal} * reach},
                 {"below-right", middle + Vec2{kDiagonal, -kDiagonal} * reach},
                 {"to the left", {-kBeyond, middle.y}},
                 {"to the right", {Screen::Size().x + kBeyond, middle.y}},
                 {"above-left", middle + Vec2{-kDiagonal, kDiagonal} * reach},
                 {"above-right", middle + Vec2{kDiagonal, kDiagonal} * reach}};
    for (const auto& [where, at] : cases) {
        SCOPED_TRACE(where);
        rig.Find<VehicleController>().transform().SetPosition(camera.ScreenToWorldPoint({at.x, at.y, kAhead}));
        rig.Step(2);
        rig.Screenshot(fmt::format("ride-arrow-{}x{}-{}", GetParam().x, GetParam().y, where));
        rig::ExpectWholeAndApart(rig, {"Arrow/Car"});
        EXPECT_EQ(EdgePixelsUnderTheArrow(), 0) << "the screen's edge cuts the arrow";
        const Rect arrow = rig::InkedArea(rig.Find("Arrow")), car = rig::InkedArea(rig.Find("Arrow/Car"));
        EXPECT_FALSE(car.Overlaps(arrow)) << "the car's picture lies on the arrow";
        EXPECT_GT(std::max(arrow.width, arrow.height), kSeenPixels) << "the arrow reads small";
        EXPECT_GT(car.width, kSeenPixels) << "the car's picture reads small";
        if (rig.host.landscape) continue;
        const Rect stick = rig::InkedArea(rig.Find("SingleStick"));
        const auto describe = [](const Rect& area) {
            return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", area.x, area.y, area.width, area.height);
        };
        EXPECT_FALSE(arrow.Overlaps(stick))
            << "the arrow at " << describe(arrow) << " lies on the stick at " << describe(stick);
        EXPECT_FALSE(car.Overlaps(stick))
            << "the car's picture at " << describe(car) << " lies on the stick at " << describe(stick);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RideControls,
                         testing::Values(Vec2{2400, 1080}, Vec2{1080, 2340}, Vec2{2048, 1536}, Vec2{1536, 2048}),
                         rig::SizeName);

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

// Held upright on a tablet the score card grows, and the glow of a new best with it: as it swells and pulses over the
// card it stays clear of the HUD's buttons in the corner above.
TEST_F(Ride, HeldUprightOnATabletANewBestsGlowLeavesTheHudsButtonsClear) {
    constexpr float kFrame = 0.05f, kWatchedSeconds = 2;
    constexpr Vec2 kUprightTablet{1536, 2048};
    Screen::Resize(2340, 1080);
    ToTheDrive();
    rig.Press("SingleStick");
    rig.MoveTo(rig.PositionOf("SingleStick") + Vec2{0, 100}, 0.2f);
    rig.RunUntilShown("ScorePanel/Board", 20);
    rig.Release();
    Screen::Resize(static_cast<int>(kUprightTablet.x), static_cast<int>(kUprightTablet.y));
    bool celebrated = false;
    for (float watched = 0; watched < kWatchedSeconds; watched += kFrame) {
        rig.RunFor(kFrame);
        for (const char* celebration : {"Aura", "NewRecord"}) {
            if (!rig.IsShown(celebration)) continue;
            celebrated = true;
            const Rect glow = rig::Sight::AreaOf(rig.Find(celebration)).value_or(Rect{});
            for (const char* button : {"Swap", "Pause", "Recenter"}) {
                if (!rig.IsShown(button)) continue;
                const Rect area = ScreenRectOf(button);
                EXPECT_FALSE(glow.Overlaps(area))
                    << "after " << watched << " s " << celebration << " at " << glow.x << "," << glow.y << " "
                    << glow.width << "x" << glow.height << " lies over " << button << " at " << area.x << "," << area.y;
                if (glow.Overlaps(area)) return rig.Screenshot("ride-new-best-glow");
            }
        }
    }
    EXPECT_TRUE(celebrated) << "no new best";
    rig.Screenshot("ride-new-best-upright-tablet");
    Screen::Resize(2340, 1080);
}

}  // namespace
}  // namespace QBTrundleLine

namespace QBTrundleLine {
namespace {

/// The share of the screen's rows that are mostly the sky's blue.
float SkyShare(rig::Rig& rig) {
    const Bitmap screen = rig.Pixels();
    constexpr int kStride = 8;
    constexpr int kBluer = 40;  // of 255, than red
    int skyRows = 0;
    for (int y = 0; y < screen.height(); ++y) {
        int sky = 0, seen = 0;
        for (int x = 0; x < screen.width(); x += kStride, ++seen) {
            const Color32 pixel = screen.GetPixel(x, y);
            sky += pixel.b > pixel.r + kBluer && pixel.b >= pixel.g;
        }
        skyRows += sky * 2 > seen;
    }
    return static_cast<float>(skyRows) / static_cast<float>(screen.height());
}

// A race driven straight on ends with the car by the far fence, and the god view then stands over it and looks on
// past it as it did before the race: at every shape it shows land beyond the meadow, not an empty sky over half the
// screen, and that land is not one plain colour over a tall band of the screen either.
class RideAfterRace : public Ride, public testing::WithParamInterface<Vec2> {};

TEST_P(RideAfterRace, ByTheFarFenceTheGodViewShowsLandBeyondTheMeadow) {
    constexpr float kMostSky = 0.25f;  // Of the screen's height.
    rig.host.landscape = GetParam().x > GetParam().y;
    Screen::Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    OpenPlay(false);
    TapThroughTutorial(4);
    rig.RunFor(1);
    EXPECT_LE(SkyShare(rig), kMostSky) << "before the race the god view shows sky over so much of the screen";
    PlaceStartingLine(2);
    DriveTheRace();
    rig.Tap("Continue");
    rig.RunUntilHidden("Continue");
    rig.RunFor(1);
    ASSERT_GT(rig.Find<VehicleController>().transform().position().z, 15) << "by the far fence";
    rig.Screenshot("ride-after-race-far-fence");
    EXPECT_LE(SkyShare(rig), kMostSky) << "after the race the god view shows sky over so much of the screen";
    rig::ExpectNoTallBareBand(rig.Pixels(), "the god view by the far fence");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RideAfterRace, testing::Values(Vec2{2340, 1080}, Vec2{1080, 2340}, Vec2{2048, 1536}),
                         rig::SizeName);

// Held upright on a phone the race is driven in the view behind the car: the road ahead reaches up most of the screen
// under a band of sky, and the car stands clear above the stick that drives it, on a long phone too.
TEST_F(Ride, HeldUprightOnAPhoneTheChaseViewShowsTheRoadAheadAndTheCarClearOfTheStick) {
    constexpr float kMostSky = 0.25f;  // Of the screen's height.
    constexpr float kLook = 0.5f;      // Seconds between looks, while the car drives on.
    rig.host.landscape = false;
    Screen::Resize(1080, 2340);
    ToTheDrive();
    const std::string car = rig.Find<VehicleController>().object().name();
    rig.Press("SingleStick");
    rig.MoveTo(rig.PositionOf("SingleStick") + Vec2{0, 100}, 0.2f);
    for (const Vec2 shape : {Vec2{1080, 2340}, Vec2{1080, 2400}}) {
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        for (int look = 0; look < 3; ++look) {
            rig.RunFor(kLook);
            SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y << ", " << (look + 1) * kLook << " s on");
            EXPECT_LE(SkyShare(rig), kMostSky) << "the view behind the car shows sky over so much of the screen";
            const Rect seen = ScreenRectOf(car), stick = rig::InkedArea(rig.Find("SingleStick"));
            EXPECT_FALSE(seen.Overlaps(stick))
                << "the car at " << seen.x << "," << seen.y << " " << seen.width << "x" << seen.height
                << " under the stick at " << stick.x << "," << stick.y << " " << stick.width << "x" << stick.height;
        }
        rig.Screenshot(fmt::format("ride-chase-upright-{}x{}", shape.x, shape.y));
    }
    rig.Release();
}

// However the phone or tablet is held, the race's sky is drawn from a picture fine enough for its screen: the clouds
// above the meadow show sharp, not soft as a picture spread thin round the whole sky.
TEST_F(Ride, TheRacesSkyIsDrawnSharpAtEveryShape) {
    ToTheDrive();
    rig.Press("SingleStick");
    rig.MoveTo(rig.PositionOf("SingleStick") + Vec2{0, 100}, 0.2f);
    for (const Vec2 shape :
         {Vec2{2340, 1080}, Vec2{2400, 1080}, Vec2{1080, 2340}, Vec2{2048, 1536}, Vec2{1536, 2048}, Vec2{2732, 2048}}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        rig.host.landscape = shape.x > shape.y;
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        rig.RunFor(0.5f);
        rig.Screenshot(fmt::format("ride-race-sky-{}x{}", shape.x, shape.y));
        rig::ExpectDrawnSharp(*rig.Find("ExploreCamera").GetComponent<Camera>(), "the race's sky");
    }
    rig.Release();
}

}  // namespace
}  // namespace QBTrundleLine
