/*
 * Checks buttons and a scroll view against fingers, a mouse and a wheel. A test queues events with
 * `Input::Post`, runs frames with `Step`, and reads what a component's `OnGui` has counted. A
 * posted event has no effect until a frame runs, so the steps between posts decide which events
 * share a frame. The extra frames before an expectation give a late or doubled click time to show
 * itself.
 */
#include "platform/gui/Gui.h"

#include <gmock/gmock.h>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

/// One button, 200 by 50 pixels, whose top left corner lies 100 pixels from the screen's top and left.
struct Panel final : Component {
    void OnGui() override {
        if (!shown) return;
        // This rectangle counts from the top of the screen, while touches count from the bottom.
        // The button fills the upper half of the area, 100 to 150 pixels from the top, so a finger
        // 125 from the top is at its middle.
        Gui::Area("panel", {100, 100, 200, 100}, Gui::Background::None, [&] {
            if (Gui::Button("Go", {.boxed = true, .height = 50})) ++clicks;
        });
    }
    int clicks = 0;
    bool shown = true;
};

struct GuiTest : testing::Test, rig::TestEngine {
    // The engine is a base class, so it is constructed before this initialiser creates a scene
    // object in it.
    GuiTest() : panel(SceneObject::Create("Panel").AddComponent<Panel>()) {}

    static void Post(Kind kind, int id, Vec2 at) { Input::Post({.kind = kind, .id = id, .x = at.x, .y = at.y}); }

    /// In the engine's pixels, from the bottom left.
    static Vec2 OnTheButton() { return {200, Screen::Size().y - 125}; }
    // The area ends at x = 100 + 200 = 300, so 600 is well clear of it at the same height.
    static Vec2 BesideIt() { return {600, Screen::Size().y - 125}; }

    Panel& panel;
};

TEST_F(GuiTest, AButtonIsClickedByTheFingerThatPressedItAndLiftedOverIt) {
    struct Finger {
        Kind kind;
        int id;
        Vec2 at;
    };
    const Vec2 on = OnTheButton(), off = BesideIt();
    const struct {
        const char* name;
        std::vector<Finger> fingers;  // One a frame.
        int clicks;
    } cases[] = {
        {"pressed and released", {{Kind::FingerDown, 1, on}, {Kind::FingerUp, 1, on}}, 1},
        {"held a while",
         {{Kind::FingerDown, 1, on}, {Kind::FingerMove, 1, on + Vec2{5, 0}}, {Kind::FingerUp, 1, on}},
         1},
        {"slid off", {{Kind::FingerDown, 1, on}, {Kind::FingerMove, 1, off}, {Kind::FingerUp, 1, off}}, 0},
        {"slid on", {{Kind::FingerDown, 1, off}, {Kind::FingerMove, 1, on}, {Kind::FingerUp, 1, on}}, 0},
        {"taken away by the system", {{Kind::FingerDown, 1, on}, {Kind::FingerCancel, 1, on}}, 0},
        {"pressed while another finger rests beside it",
         {{Kind::FingerDown, 1, off}, {Kind::FingerDown, 2, on}, {Kind::FingerUp, 2, on}, {Kind::FingerUp, 1, off}},
         1},
        {"the resting finger leaves first",
         {{Kind::FingerDown, 1, off}, {Kind::FingerDown, 2, on}, {Kind::FingerUp, 1, off}, {Kind::FingerUp, 2, on}},
         1},
        {"a second finger lands beside it while it is held",
         {{Kind::FingerDown, 1, on}, {Kind::FingerDown, 2, off}, {Kind::FingerUp, 1, on}, {Kind::FingerUp, 2, off}},
         1},
        {"a second finger comes and goes while it is held",
         {{Kind::FingerDown, 1, on}, {Kind::FingerDown, 2, off}, {Kind::FingerUp, 2, off}, {Kind::FingerUp, 1, on}},
         1},
        {"a second finger taps it while it is held",
         {{Kind::FingerDown, 1, on}, {Kind::FingerDown, 2, on}, {Kind::FingerUp, 2, on}, {Kind::FingerUp, 1, on}},
         1},
    };
    // The panel has been through a frame before the first finger lands. A press in the very first
    // frame has its own test.
    Step();
    for (const auto& [name, fingers, clicks] : cases) {
        SCOPED_TRACE(name);
        // All cases share one panel. Each case also lifts or cancels every finger it puts down, so
        // none is left over for the next.
        panel.clicks = 0;
        for (const Finger& finger : fingers) {
            Post(finger.kind, finger.id, finger.at);
            Step();
        }
        Step(3);
        EXPECT_EQ(panel.clicks, clicks);
    }
}

TEST_F(GuiTest, TakesAPressMadeInTheFirstFrameThatItRuns) {
    // No step comes before this post, unlike in the other tests, so the landing is already queued
    // when the frame runs.
    Post(Kind::FingerDown, 1, OnTheButton());
    Step();
    Post(Kind::FingerUp, 1, OnTheButton());
    Step(3);
    EXPECT_EQ(panel.clicks, 1);
}

TEST_F(GuiTest, OfFingersThatLandTogetherTheOneOnAnAreaPresses) {
    Step();
    for (const bool isFirst : {true, false}) {
        SCOPED_TRACE(isFirst);
        panel.clicks = 0;
        // Finger 1 is the one on the button in both rounds; only the order of the posts changes.
        // In the second round the finger beside the button lands first, so mouse button 0 follows
        // that one, and the button still has to answer to the other.
        Post(Kind::FingerDown, isFirst ? 1 : 2, isFirst ? OnTheButton() : BesideIt());
        Post(Kind::FingerDown, isFirst ? 2 : 1, isFirst ? BesideIt() : OnTheButton());
        Step();
        Post(Kind::FingerUp, 1, OnTheButton());
        Step();
        Post(Kind::FingerUp, 2, BesideIt());
        Step(3);
        EXPECT_EQ(panel.clicks, 1);
    }
}

TEST_F(GuiTest, APressLeftHeldWhenTheInterfaceWentAwayClicksNothingWhenItComesBack) {
    Step();
    Post(Kind::FingerDown, 1, OnTheButton());
    Step();
    // From here `OnGui` returns before it declares the area, so the button is absent both while
    // the finger is held and when it lifts.
    panel.shown = false;
    Step();
    Post(Kind::FingerUp, 1, OnTheButton());
    Step(3);
    panel.shown = true;
    // A press still remembered from before would now find its finger gone, which must not pass for
    // a release over the button.
    Step(3);
    EXPECT_EQ(panel.clicks, 0);
}

// The panel outlives the game, as the container's own tools do. The game's clean-up takes the finger away.
TEST_F(GuiTest, APressHeldAsAGameEndsClicksNothing) {
    Step();
    Post(Kind::FingerDown, 1, OnTheButton());
    Step(2);
    const auto cleaning = Engine::CleanUpAfterGame();
    RunUntil([&] { return cleaning->IsDone(); });
    // These frames run with the finger forgotten but never lifted, and that alone must not click.
    Step(3);
    // The clean-up dropped the finger's id, so this release matches no finger and is ignored.
    Post(Kind::FingerUp, 1, OnTheButton());
    Step(3);
    EXPECT_EQ(panel.clicks, 0);
}

/// Twenty buttons of 50 pixels, one under another, in a view 100 pixels high at the same place as the panel's.
struct List final : Component {
    void OnGui() override {
        Gui::Area("list", {100, 100, 200, 100}, Gui::Background::None, [&] {
            Gui::ScrollView("rows", 10, [&] {
                for (int row = 0; row < 20; ++row)
                    if (Gui::Button(std::to_string(row), {.boxed = true, .height = 50})) clicked.push_back(row);
            });
        });
    }
    // Rows in the order they were clicked. The same point on the screen is tapped each time, so
    // the row number tells how far the view has scrolled.
    std::vector<int> clicked;
};

TEST_F(GuiTest, AScrollViewScrollsByTheWheelAndByADragThatClicksNothing) {
    // The list takes the same place on the screen, so the panel must not be there to receive the
    // taps.
    panel.shown = false;
    List& list = SceneObject::Create("List").AddComponent<List>();
    const Vec2 at = OnTheButton();  // Over the first row, unscrolled.
    const auto tap = [&] {
        Post(Kind::FingerDown, 1, at);
        Step();
        Post(Kind::FingerUp, 1, at);
        Step(3);
    };
    // The mouse hovers over the view, as it does on a desktop before anything is pressed.
    Step();
    // With no button held, this moves only the pointer position. The wheel event below carries
    // notches and no place, so the view has to be found from the pointer.
    Input::Post({.kind = Kind::MouseMove, .x = at.x, .y = at.y});
    Step();
    Input::Post({.kind = Kind::Wheel, .y = -1});
    Step(2);
    tap();

    // The finger goes up 10 pixels a frame for 12 frames. It starts 25 pixels below the top of the
    // view and so leaves it by the third, yet the drag has to go on to 120.
    Post(Kind::FingerDown, 1, at);
    Step();
    for (int pixels = 10; pixels <= 120; pixels += 10) {
        Post(Kind::FingerMove, 1, at + Vec2{0, float(pixels)});
        Step();
    }
    Post(Kind::FingerUp, 1, at + Vec2{0, 120});
    Step(3);
    tap();

    // One entry comes from each tap; a third would come from the drag. The assertion stops the
    // test here because the next lines index both entries.
    ASSERT_EQ(list.clicked.size(), 2u) << "the drag clicked nothing";
    EXPECT_GT(list.clicked[0], 0) << "the wheel scrolled the view that the mouse points at";
    // Two rows take 108 of the 120 pixels, and the remaining 12 may bring a third under the
    // finger, hence at least 2.
    EXPECT_GE(list.clicked[1] - list.clicked[0], 2) << "a drag of 120 pixels scrolls past two rows of 54";
}

}  // namespace
}  // namespace engine
