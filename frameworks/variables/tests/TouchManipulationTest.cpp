// Stickers handled by one and two fingers, as both copies of the kit do it.
#include <gmock/gmock.h>

#include "frameworks/variables/input/FingerGestures.h"
#include "frameworks/variables/input/TouchManipulation.h"
#include "frameworks/variables/tests/Shelf.h"
#include "platform/input/Input.h"
#include "platform/physics/Register.h"
#include "platform/render/SpriteRenderer.h"

namespace Variables {
namespace {

using engine::InputEvent;
using engine::Json;
using engine::Vec2;
using engine::Vec3;

// Positions pass from pixels through the camera to world units in floats, so they are compared
// axis by axis with a small tolerance.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(FingerGesture, PinchesByTheDistanceAndTwistsByTheTurnOfTheLineBetweenTheFingers) {
    FingerGesture gesture;
    gesture.Begin({0, 0}, {100, 0});
    EXPECT_TRUE(gesture.IsUnderWay());
    // The fingers start 100 apart, so 200 gives 2 and 50 gives a half.
    EXPECT_FLOAT_EQ(gesture.PinchRatio({0, 0}, {200, 0}), 2);
    EXPECT_FLOAT_EQ(gesture.PinchRatio({0, 0}, {50, 0}), 0.5f);

    // The start's line points from the second finger to the first: (-100, 0).
    const float c = std::cos(30 * 3.14159265f / 180) * 100;
    const float s = std::sin(30 * 3.14159265f / 180) * 100;
    // The second finger is still 100 from the first, at 30 degrees, so only the direction of the
    // line has changed. Counter-clockwise is positive.
    EXPECT_NEAR(gesture.TwistDegrees({0, 0}, {c, s}), 30, 1e-3f) << "counter-clockwise";
    EXPECT_NEAR(gesture.TwistDegrees({0, 0}, {c, -s}), -30, 1e-3f) << "clockwise";
    EXPECT_NEAR(gesture.TwistDegrees({0, 0}, {100, 0}), 0, 1e-3f);
    // Exactly half a turn could be read either way; it comes out as 180, not -180.
    EXPECT_NEAR(gesture.TwistDegrees({0, 0}, {-100, 0}), 180, 1e-3f);
    EXPECT_EQ(gesture.TwistDegrees({5, 5}, {5, 5}), 0) << "fingers on one point have no line";

    FingerGesture together;
    together.Begin({5, 5}, {5, 5});
    EXPECT_FALSE(together.IsUnderWay()) << "it begins again on the next frame";
    // A ratio of 1 leaves a scale as it is, so a frame with such a start does no harm to the
    // sticker.
    EXPECT_EQ(together.PinchRatio({0, 0}, {100, 0}), 1) << "no distance to divide by";

    // Each axis is limited by itself: (1, 2, 3) doubled is (2, 4, 6), and only the 6 is cut to 4.
    // The proportions can therefore change at a limit.
    EXPECT_EQ(PinchedScale({1, 2, 3}, 2, Vec3{0.25f, 0.25f, 0.25f}, Vec3{4, 4, 4}), (Vec3{2, 4, 4}));
    EXPECT_EQ(PinchedScale({1, 1, 1}, 0.1f, Vec3{0.25f, 0.25f, 0.25f}, Vec3{4, 4, 4}), (Vec3{0.25f, 0.25f, 0.25f}));
    // The smallest is 2 and the largest 0.5: the 1 ends at 0.5, not at 2.
    EXPECT_EQ(PinchedScale({1, 1, 1}, 1, Vec3{2, 2, 2}, Vec3{0.5f, 0.5f, 0.5f}), (Vec3{0.5f, 0.5f, 0.5f}))
        << "the largest wins where they cross";
}

/// A screen 1280 by 720 seen by a camera 100 pixels a unit, centred on the world's origin: a star at the origin and a
/// heart to its left, a decoration tray along the bottom whose top edge is at y -2.5 (110 pixels up), and a delete
/// button around (5, 2) whose drop zone reaches a unit out on every side.
struct Stickers : KitTest {
    Stickers() {
        engine::RegisterPhysics(engine::Use<engine::TypeRegistry>());
        // The count is static and shared by all tests, so it is set to 0 before each one; the
        // drawing order checked below depends on it.
        TouchManipulationController::stickersMoved() = 0;
    }

    void LoadDesk(const std::string& copy) {
        // Put on the shelf before the load, because the controller's "@Selected" is looked up
        // there while the scene is read.
        shelf.Put("Selected", {{"type", copy + "GameObjectVariable"}});
        const std::string sticker = R"({"type": "SpriteRenderer"}, {"type": "PolygonCollider2D",
            "points": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]]}, {"type": "BoxCollider2D", "size": [1, 1]})";
        // Half the camera's height is 3.6 units, so 7.2 units fill 720 pixels. Pixel (640, 360) is
        // the world's origin, and pixel (x, y) lies at ((x - 640) / 100, (y - 360) / 100). One
        // camera serves both the stickers and the buttons.
        Load(Json::Parse(R"([{"name": "Cam", "position": [0, 0, -10],
                "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 3.6}]},
            {"name": "Tray", "position": [0, -3, 0], "components": [{"type": "RectTransform", "sizeDelta": [12.8, 1]}]},
            {"name": "Delete", "position": [5, 2, 0], "components": [{"type": "RectTransform", "sizeDelta": [1, 1]}]},
            {"name": "StickerTray"}, {"name": "TrayButtons"},
            {"name": "Star", "components": [)" +
                         sticker + R"(]},
            {"name": "Heart", "position": [-3, 0, 0], "components": [)" +
                         sticker + R"(]},
            {"name": "Hands", "components": [{"type": ")" +
                         copy + R"(TouchManipulationController",
                "m_selectedStickerPrefabVariable": "@Selected", "m_camera": "Cam", "m_decorationTray": "Tray",
                "m_deleteButton": "Delete", "m_deleteButtonPadding": 0.5, "m_hudCamera": "Cam",
                "m_trayStickers": "StickerTray", "m_trayButtons": "TrayButtons"}]}])"));
        test.Step();
    }

    GameObjectVariable& Selected() { return shelf.Get<GameObjectVariable>("Selected"); }
    // Selecting is just a write to the shared variable; the controller learns of it from there.
    void Select(const char* name) { Selected().SetValue(engine::Ref<engine::SceneObject>(Root(name))); }
    Vec3 At(const char* name) { return Root(name).transform().position(); }

    // Posting only queues the event, and the next Step handles it. Two fingers posted before one
    // Step therefore come down in the same frame, and the id keeps them apart.
    void Finger(InputEvent::Kind kind, Vec2 at, int id = 0) {
        engine::Input::Post({.kind = kind, .id = id, .x = at.x, .y = at.y});
    }
    /// Puts a finger down, moves it through the points in steps, and lifts it.
    void Drag(std::initializer_list<Vec2> points) {
        // Needs at least one point. The loop starts with the first point again, so the first move
        // goes nowhere, and the finger is lifted at the last point.
        Finger(InputEvent::Kind::FingerDown, *points.begin());
        test.Step();
        for (Vec2 point : points) {
            Finger(InputEvent::Kind::FingerMove, point);
            test.Step();
        }
        Finger(InputEvent::Kind::FingerUp, *(points.end() - 1));
        test.Step();
    }
};

TEST_F(Stickers, TheSelectedStickerFollowsItsFingerFromWhereItWasTouchedAndStaysOutOfTheTray) {
    LoadDesk("Com.Quillstep.ARSelfieApp.");
    Drag({{650, 370}, {750, 470}});
    EXPECT_EQ(At("Star"), Vec3{}) << "nothing is selected";

    Select("Star");
    // Pixel 50 is below the tray's top edge at 110. Where a touch begins decides, so moving out to
    // 150 does not turn it into a drag.
    Drag({{640, 50}, {740, 150}});
    EXPECT_EQ(At("Star"), Vec3{}) << "a touch that begins on the tray";
    // 260 pixels right of the star's centre, while its box reaches 50.
    Drag({{900, 360}, {1000, 360}});
    EXPECT_EQ(At("Star"), Vec3{}) << "a touch that begins beside the sticker";

    // Touches the star at (0.1, 0.1) and not at its centre, so a controller that snapped the
    // centre to the finger would fail the check below.
    Finger(InputEvent::Kind::FingerDown, {650, 370});
    test.Step();
    // For as long as the drag lasts, the delete button takes the place of the tray's stickers and
    // buttons; letting go swaps them back.
    EXPECT_TRUE(Root("Delete").activeSelf());
    EXPECT_FALSE(Root("StickerTray").activeSelf());
    EXPECT_FALSE(Root("TrayButtons").activeSelf());
    Finger(InputEvent::Kind::FingerMove, {750, 470});
    test.Step();
    ExpectNear(At("Star"), {1, 1, 0}, "the point touched stays under the finger");
    // The finger is at world (2.1, -3). Less the offset of 0.1, x becomes 2; y would be below the
    // tray's edge at -2.5, so the star keeps its 1.
    Finger(InputEvent::Kind::FingerMove, {850, 60});
    test.Step();
    ExpectNear(At("Star"), {2, 1, 0}, "into the tray the x follows, and the y stays");
    Finger(InputEvent::Kind::FingerUp, {850, 60});
    test.Step();
    EXPECT_FALSE(Root("Delete").activeSelf());
    EXPECT_TRUE(Root("StickerTray").activeSelf());
    EXPECT_TRUE(Root("TrayButtons").activeSelf());
    EXPECT_EQ(Selected().Value(), &Root("Star")) << "let go outside the drop zone";
}

TEST_F(Stickers, ADragLetGoOnTheDeleteButtonsZoneDestroysTheSticker) {
    LoadDesk("Com.Quillstep.ARSelfieApp.");
    Select("Star");
    // Taken beforehand, because Root throws once the star is gone, whereas this reference then
    // reads as empty.
    const engine::Ref<engine::SceneObject> star = Root("Star");
    // World (5.9, 2.8), with the button centred on (5, 2).
    Drag({{640, 360}, {1230, 640}});  // 0.9 units right of the button's edge and 0.8 above it: inside the zone.
    test.Step();
    EXPECT_FALSE(star);
    EXPECT_FALSE(Selected().Value());
}

TEST_F(Stickers, TwoFingersPinchWithinTheLimitsAndTwistAndEachPinchStartsFromTheLastOne) {
    LoadDesk("Com.Quillstep.ARSelfieApp.");
    Select("Star");
    using Kind = InputEvent::Kind;
    // Both fingers are well away from the star: a pinch acts on the selected sticker and need not
    // touch it.
    Finger(Kind::FingerDown, {100, 600}, 0);
    Finger(Kind::FingerDown, {200, 600}, 1);
    test.Step();
    Finger(Kind::FingerMove, {100, 600}, 0);
    // The distance goes from 100 to 200, a ratio of 2, and the line turns from pointing right to
    // pointing up, 90 degrees.
    Finger(Kind::FingerMove, {100, 800}, 1);  // Twice as far apart, the second now above the first.
    test.Step();
    engine::Transform& star = Root("Star").transform();
    EXPECT_EQ(star.localScale(), (Vec3{2, 2, 2}));
    EXPECT_NEAR(star.localEulerAngles().z, 90, 1e-2f) << "the line between them turned a quarter counter-clockwise";
    EXPECT_EQ(At("Star"), Vec3{}) << "a pinch does not move the sticker";
    // Lifting both fingers ends the gesture, so the next pair records a new starting distance and
    // a new starting scale.
    Finger(Kind::FingerUp, {100, 600}, 0);
    Finger(Kind::FingerUp, {100, 800}, 1);
    test.Step();

    Finger(Kind::FingerDown, {100, 600}, 0);
    Finger(Kind::FingerDown, {200, 600}, 1);
    test.Step();
    // From 100 to 400 apart is a ratio of 4. Applied to the 2 left by the first pinch it gives 8,
    // which the limit cuts to 4.
    Finger(Kind::FingerMove, {500, 600}, 1);
    test.Step();
    EXPECT_EQ(star.localScale(), (Vec3{4, 4, 4})) << "twice again from 2 would be 8; the largest is 4";
}

TEST_F(Stickers, TheStickerSelectedLastIsDrawnOnTop) {
    LoadDesk("Com.Quillstep.ARSelfieApp.");
    const auto order = [&](const char* name) {
        return Root(name).RequireComponent<engine::SpriteRenderer>().sortingOrder;
    };
    // Each selection takes the next number of one running count, also for a sticker selected
    // before, so the star goes from 1 to 3, above the heart's 2.
    Select("Star");
    Select("Heart");
    EXPECT_EQ(order("Star"), 1);
    EXPECT_EQ(order("Heart"), 2);
    Select("Star");
    EXPECT_EQ(order("Star"), 3);

    // Set so that the check after the clean-up has something to see; both values are static and
    // would otherwise last into the next launch.
    TouchManipulationController::MovingFaceInCharacter() = true;
    test.CleanUp();
    EXPECT_EQ(TouchManipulationController::stickersMoved(), 0) << "the next launch counts from 0 again";
    EXPECT_FALSE(TouchManipulationController::MovingFaceInCharacter());
}

TEST_F(Stickers, WhileAFaceIsMovedInACharacterTwoFingersEndADragAndDoNothingElse) {
    LoadDesk("Com.Quillstep.ARSelfieApp.");
    Select("Star");
    TouchManipulationController::MovingFaceInCharacter() = true;
    // One finger still begins a drag while the flag is set, as the delete button's appearance
    // shows; what differs is the second finger.
    Finger(InputEvent::Kind::FingerDown, {640, 360}, 0);
    test.Step();
    EXPECT_TRUE(Root("Delete").activeSelf());
    Finger(InputEvent::Kind::FingerDown, {900, 360}, 1);
    test.Step();
    EXPECT_FALSE(Root("Delete").activeSelf()) << "the drag ended";
    EXPECT_EQ(Root("Star").transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(Stickers, TheMatchThreeCopyPinchesWithoutTwistingAndDeletesAStickerLetGoNearTheEdge) {
    LoadDesk("Com.Quillstep.Varnel.");
    Select("Star");
    using Kind = InputEvent::Kind;
    Finger(Kind::FingerDown, {100, 600}, 0);
    Finger(Kind::FingerDown, {200, 600}, 1);
    test.Step();
    // The line turns a quarter here just as in the selfie copy's test, so the unchanged angle
    // comes from this copy and not from the movement.
    Finger(Kind::FingerMove, {100, 800}, 1);
    test.Step();
    EXPECT_EQ(Root("Star").transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(Root("Star").transform().localEulerAngles(), Vec3{}) << "no twist";
    // Both fingers have to be up before the next touch, which is meant as a drag with one finger.
    Finger(Kind::FingerUp, {100, 600}, 0);
    Finger(Kind::FingerUp, {100, 800}, 1);
    test.Step();

    // The bottom margin is 5% of 1280 five times over: 320 pixels. Dragged to 300 pixels up, the star goes.
    const engine::Ref<engine::SceneObject> star = Root("Star");
    // Begins above the margin of 320 pixels and ends below it, at world y -0.6: clear of the tray
    // and far from the delete button, so nearness to the edge is what removes the star.
    Drag({{640, 360}, {640, 330}, {640, 300}});
    test.Step();
    EXPECT_FALSE(star);
    EXPECT_FALSE(Selected().Value());
}

}  // namespace
}  // namespace Variables
