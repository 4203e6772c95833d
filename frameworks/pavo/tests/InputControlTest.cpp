/*
 * Posts finger events to a test engine and checks which gestures an InputControl makes of them.
 * The listener writes its calls into one string as they come, so a single comparison covers both
 * the calls and their order. A frame steps the engine first and updates the control after it. The
 * string outlives a control that is built anew, so a test with several rounds has to empty it
 * between them.
 */
#include "frameworks/pavo/input/InputControl.h"

#include <gmock/gmock.h>

#include "frameworks/pavo/app/AppScreen.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Widgets.h"

namespace Pavo {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

// Each word but "release" ends in a space, so a finished press can be told by the end of the
// string.
struct Listener final : engine::Object, InputHandler {
    void OnPress(Vec2, int touchId) override { calls += fmt::format("press{} ", touchId); }
    void OnMove(Vec2, int) override { calls += "move "; }
    void OnRelease(Vec2, int) override { calls += "release"; }
    void OnTap(Vec2) override { calls += "tap "; }
    void OnHold(Vec2) override { calls += "hold "; }
    void OnSwipe(Vec2 direction, Vec2) override {
        calls += fmt::format("swipe{:.0f} ", direction.x);
        step = direction;
    }
    void OnSwipeFinish(Vec2 momentum) override { fling = momentum.x; }

    std::string calls;
    Vec2 step;
    float fling = -1;
};

struct Gestures : testing::Test, rig::TestEngine {
    static constexpr float kFrame = 1.f / 60;

    /// The screen has two pixels to a virtual unit.
    Gestures() : TestEngine({engine::RegisterRender, engine::RegisterUi}) {
        UseProfile(test::QEL());  // A landscape screen of 1080 by 720 units.
        // 1080 by 720 units become 2160 by 1440 pixels. The profile has to be in use before this
        // and the measuring has to follow it, or the two pixels to a unit would not hold.
        engine::Screen::Resize(int(2 * AppScreen::width()), int(2 * AppScreen::height()));
        AppScreen::MeasureScreen();
        control.emplace(listener);
    }

    void Wait(int frames) {
        for (; frames > 0; --frames) {
            Step();
            control->Update(kFrame);
        }
    }
    void Finger(Kind kind, Vec2 at) {
        engine::Input::Post({.kind = kind, .x = at.x, .y = at.y});
        Wait(1);
    }
    // The finger stays down for one frame more than `frames`, since Finger runs one itself: 20
    // gives 21 frames or 0.35 s, a tap, and 30 gives 31 or about 0.52 s, a hold.
    std::string Touch(Vec2 at, int frames = 1) {
        Finger(Kind::FingerDown, at);
        Wait(frames);
        Finger(Kind::FingerUp, at);
        Wait(1);
        return std::exchange(listener.calls, "");
    }

    Listener listener;
    std::optional<InputControl> control;
};

TEST_F(Gestures, TellsATapFromAHold) {
    EXPECT_EQ(Touch({50, 50}, 20), "press-1 tap release");
    EXPECT_EQ(Touch({50, 50}, 30), "press-1 hold release");
    engine::Input::SetTouchAsMouse(false);
    EXPECT_EQ(Touch({50, 50}), "press0 tap release");
}

// The moves lie 29, 30 and 50 pixels from the press: the first is too short, the second begins the
// swipe with a step of 0, and the third adds 20 pixels, or 10 units. The mean speed is (0 + 5 /
// 0.05) / 2 = 50, which fades to 43.3 after one frame of rest, 23.3 after four and 0 after eight.
TEST_F(Gestures, SwipeBeginsAt30PixelsAndItsMomentumFades) {
    // Steps of 0 and 10 units, the second timed from the press three frames before; then halved again as pixels.
    constexpr float kMeanSpeed = (0 + 10 / 2.f / (3 * kFrame)) / 2;
    for (int restFrames : {1, 4, 8}) {
        Finger(Kind::FingerDown, {100, 50});
        for (float x : {129, 130, 150}) Finger(Kind::FingerMove, {x, 50});
        // The last move has already had its own frame, so the lift is seen exactly restFrames
        // frames after it.
        Wait(restFrames - 1);
        Finger(Kind::FingerUp, {150, 50});
        EXPECT_EQ(std::exchange(listener.calls, ""), "press-1 move move swipe0 move swipe10 release");
        EXPECT_NEAR(listener.fling, kMeanSpeed * std::max(0.f, 1 - restFrames * kFrame * 8), 0.01f);
    }
}

// A swipe's steps are in the canvas's units, so that what the finger drags keeps under it: the canvas scales with the
// height where the screen is wider than the reference, and with the width where it is narrower, as upright.
TEST_F(Gestures, SwipeStepsInTheUnitsOfTheCanvasAtEveryShape) {
    constexpr float kDrag = 60;  // pixels, after the swipe has begun
    const struct {
        const char* shape;
        Vec2 pixels;
        float pixelsPerUnit;
    } shapes[] = {
        {"a wider screen", {3240, 1440}, 2},
        {"an upright screen", {1440, 3240}, 1440 / 1080.f},
        {"a squarer screen", {2160, 1800}, 2},
    };
    for (const auto& [shape, pixels, pixelsPerUnit] : shapes) {
        engine::Screen::Resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        AppScreen::MeasureScreen();
        control.emplace(listener);
        Finger(Kind::FingerDown, {100, 200});
        // The first move uses up just the 30 pixels before a swipe, so all of kDrag falls in the
        // last step: 30, 45 and 30 units for the three shapes.
        for (const Vec2 at : {Vec2{130, 200}, Vec2{130 + kDrag, 200 - kDrag}}) Finger(Kind::FingerMove, at);
        Finger(Kind::FingerUp, {130 + kDrag, 200 - kDrag});
        EXPECT_NEAR(listener.step.x, kDrag / pixelsPerUnit, 0.01f) << shape;
        EXPECT_NEAR(listener.step.y, -kDrag / pixelsPerUnit, 0.01f) << shape;
        listener.calls.clear();
    }
}

TEST_F(Gestures, AControlCanNarrowTheStretchBeforeTheFirstSwipe) {
    control->firstSwipeDistance = 3;
    Finger(Kind::FingerDown, {100, 50});
    // 2 pixels fall short of the 3. At 9 the swipe begins, and the part beyond the 3 counts in its
    // first step.
    for (float x : {102, 109}) Finger(Kind::FingerMove, {x, 50});
    Finger(Kind::FingerUp, {109, 50});
    EXPECT_EQ(listener.calls, "press-1 move move swipe3 release") << "6 of the 9 pixels, as units";
}

// A control for the first finger only turns the engine's multi-touch off: a second finger never lands, so lifting
// the first ends the press. Otherwise the press goes on under the second finger.
TEST_F(Gestures, AControlForTheFirstFingerOnlyEndsWithIt) {
    engine::Input::SetTouchAsMouse(false);
    const struct {
        InputControl::Fingers fingers;
        bool multiTouch, endsWithTheFirst;
    } cases[] = {{InputControl::Fingers::AsTheEngineHas, true, false}, {InputControl::Fingers::FirstOnly, false, true}};
    for (const auto& [fingers, multiTouch, endsWithTheFirst] : cases) {
        engine::Input::SetMultiTouch(true);
        control.emplace(listener, fingers);
        EXPECT_EQ(engine::Input::MultiTouch(), multiTouch);
        engine::Input::Post({.kind = Kind::FingerDown, .id = 1, .x = 50, .y = 50});
        Wait(1);
        engine::Input::Post({.kind = Kind::FingerDown, .id = 2, .x = 300, .y = 50});
        Wait(1);
        engine::Input::Post({.kind = Kind::FingerUp, .id = 1, .x = 50, .y = 50});
        Wait(2);
        const std::string calls = std::exchange(listener.calls, "");
        EXPECT_TRUE(calls.starts_with("press0 ")) << calls;
        EXPECT_EQ(calls.ends_with("release"), endsWithTheFirst) << calls;
        // Lifts the second finger and drops what that reports, so that the next row starts without
        // a press under way.
        engine::Input::Post({.kind = Kind::FingerUp, .id = 2, .x = 300, .y = 50});
        Wait(2);
        listener.calls.clear();
    }
}

TEST_F(Gestures, ListsDecideWhichPressesTheUiRefuses) {
    namespace ui = content::ui;
    content::Scene scene;
    content::Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Box("Left", 100, 100, engine::Color::Red).At(-200, 0));
    canvas.Add(ui::Box("Right", 100, 100, engine::Color::Red).At(200, 0));
    Load(scene.ToJson());
    Step();
    // Touches the middle of each box and a bare spot near the corner, and notes the places where a
    // press reached the listener.
    const auto accepted = [&] {
        std::string places;
        if (!Touch(Find("Left").transform().position().xy()).empty()) places += "L";
        if (!Touch(Find("Right").transform().position().xy()).empty()) places += "R";
        if (!Touch({5, 5}).empty()) places += "-";
        return places;
    };

    EXPECT_EQ(accepted(), "-");
    // With a blocker listed, Right no longer refuses the press, though it is UI as much as Left
    // is.
    control->AddUIBlocker(Find("Left"));
    EXPECT_EQ(accepted(), "R-");
    // The parent is the canvas. With an allower listed, the bare spot is refused, and the blocker
    // still holds for Left.
    control->AddUIAllower(*Find("Left").parent());
    EXPECT_EQ(accepted(), "R");
    // This opens Left again but not the bare spot, which the allower list still closes.
    control->ignoreUI = true;
    EXPECT_EQ(accepted(), "LR");
}

}  // namespace
}  // namespace Pavo
