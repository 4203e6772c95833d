/*
 * Checks what happens while a prop hovers over a place, in a small room with a cup, a sink and a
 * hook. The first test carries the cup with posted touches, so picking up, finding targets and
 * raising events run together. The others call the hover callbacks, the rotation or the delay
 * helper directly and step the engine to let time pass. The shared fixture loads the room and
 * turns world positions into touches.
 */
#include <gmock/gmock.h>

#include <deque>

#include "games/playset/Register.h"
#include "games/playset/movement/GenericHoverCallbacks.h"
#include "games/playset/movement/GenericPlayHoverEvents.h"
#include "games/playset/movement/HoverDelayHelper.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

/// A cup that turns and plays its own events while carried, a sink that plays events for whatever comes over it, and
/// a hook that plays only for what it would hold (hats), on a screen 1000 pixels square showing 10 units.
constexpr std::string_view kRoom = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Com.Quillstep.Ferrit.InputHandler"}]},
  {"name": "Floor", "position": [0, -3, 0],
   "components": [{"type": "BoxCollider2D", "size": [20, 1]}, {"type": "Playset.StandableArea"}]},
  {"name": "Cup", "position": [-3, -3, 0], "rotation": [0, 0, 30],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Rigidbody2D"},
                  {"type": "Playset.TransformMovable"}, {"type": "Playset.FerritObject"},
                  {"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1},
                  {"type": "Playset.GenericHoverCallbacks", "m_callBackTime": 1}]},
  {"name": "Sink", "position": [0, 1, 0],
   "components": [{"type": "BoxCollider2D", "size": [3, 3]},
                  {"type": "Playset.GenericPlayHoverEvents",
                   "m_playOnHoverEnter": [{"m_eventLength": 0}], "m_playOnHoverStay": [{"m_eventLength": 0}],
                   "m_playOnHoverExit": [{"m_eventLength": 0}]}]},
  {"name": "Hook", "position": [3.5, 1, 0],
   "components": [{"type": "BoxCollider2D", "size": [2, 3]},
                  {"type": "Playset.ObjectAttachPoint", "m_filter": {"m_acceptHats": true}},
                  {"type": "Playset.GenericPlayHoverEvents", "m_playOnHoverEnter": [{"m_eventLength": 0}]}]}
]})";

// Loads the room for each test and steps it once. Touch positions rely on the screen size set
// here: 1000 pixels for 10 units is 100 pixels a unit, with the world's origin at pixel (500,
// 500).
struct Hovering : testing::Test {
    Hovering() {
        engine::Screen::Resize(1000, 1000);
        engine::Input::SetTouchAsMouse(false);
        test.Load(engine::Json::Parse(kRoom));
        test.Step();
    }

    // Posts a touch without stepping, so the caller must step before anything responds. The cup's
    // place (-3, -3) becomes pixel (200, 200). The fixed id makes the down, move and up events one
    // finger.
    void Finger(Kind kind, Vec2 world) {
        engine::Input::Post({.kind = kind, .id = 1, .x = 500 + 100 * world.x, .y = 500 + 100 * world.y});
    }
    /// Picks the cup up and carries it in `frames` steps until the finger is at `to`.
    void Carry(Vec2 to, int frames) {
        Finger(Kind::FingerDown, {-3, -3});
        test.Step();
        // The finger is still down at the end, so the test goes on holding the cup and has to lift
        // the finger itself. To (0, 0.5) in 6 steps, the finger moves 0.5 across in each.
        for (int i = 1; i <= frames; ++i) {
            Finger(Kind::FingerMove, Vec2{-3, -3} + (to - Vec2{-3, -3}) * (float(i) / frames));
            test.Step();
        }
    }
    /// Counts how often each event list of a place has been raised.
    struct Counts {
        int enter = 0, stay = 0, exit = 0;
    };
    // Adds a counting listener to the first event of each list that the place has. An empty list
    // gets none and its count stays 0, as for the hook's stay and exit lists.
    Counts& Count(std::string_view place) {
        auto& events = test.Find<GenericPlayHoverEvents>(place);
        // The listeners keep references into this entry. A deque leaves its entries where they are
        // when another is added at the end, whereas a growing vector would move them and leave the
        // listeners with dangling references.
        Counts& counts = counted.emplace_back();
        auto count = [&](std::vector<FerritEvent>& list, int& into) {
            if (!list.empty()) list[0].m_events.Add(events, [&into] { ++into; });
        };
        count(events.m_playOnHoverEnter, counts.enter);
        count(events.m_playOnHoverStay, counts.stay);
        count(events.m_playOnHoverExit, counts.exit);
        return counts;
    }

    rig::TestEngine test{
        {engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi, Register}};
    std::deque<Counts> counted;
};

TEST_F(Hovering, APlacePlaysItsListsForWhatIsCarriedOverItAndAHookOnlyForWhatItWouldHold) {
    Counts& sink = Count("Sink");
    Counts& hook = Count("Hook");
    Carry({0, 0.5f}, 6);
    EXPECT_EQ(sink.enter, 1);
    const int staysSoFar = sink.stay;
    test.RunFor(0.5f);
    // Half a second is 30 steps at 60 a second; one is allowed for rounding.
    EXPECT_GE(sink.stay, staysSoFar + 29) << "the stay list plays anew on every stay step";
    EXPECT_EQ(sink.exit, 0);

    // On over the hook, which takes hats only: the sink is left, and the hook plays nothing for a cup.
    for (int i = 1; i <= 6; ++i) {
        // The sink spans x from -1.5 to 1.5 and the hook from 2.5 to 4.5, so the finger crosses a
        // gap and ends at 3.5, over the hook.
        Finger(Kind::FingerMove, Vec2{0, 0.5f} + Vec2{3.5f, 0} * (i / 6.f));
        test.Step();
    }
    EXPECT_EQ(sink.exit, 1);
    EXPECT_EQ(hook.enter, 0);
    Finger(Kind::FingerUp, {3.5f, 0.5f});
    test.RunFor(1);
    EXPECT_EQ(sink.enter, 1);
}

// Drives the cup's callbacks by hand, in the order enter, stay on each frame, then exit, with no
// finger involved.
TEST_F(Hovering, AHeldPropPlaysItsStayEventOnceAHoverAfterItsHoverTime) {
    auto& cup = test.Find<GenericHoverCallbacks>("Cup");
    FerritObject& over = test.Find<FerritObject>("Cup");
    ASSERT_EQ(over.HoverCallbacks.size(), 1u);
    int stays = 0;
    cup.m_stayHoverCallback.m_events.Add(cup, [&stays] { ++stays; });
    // Leaves the hover open, so the caller decides when to end it with OnHoverExit.
    const auto hoverFor = [&](float seconds) {
        cup.OnHoverEnter(over);
        for (float t = 0; t < seconds; t += 1 / 60.f) {
            cup.OnHoverStay(over);
            test.Step();
        }
    };

    hoverFor(0.9f);
    // Leaving must discard the 0.9 seconds gathered so far; the next hover has to last its full
    // second anew.
    cup.OnHoverExit(over);
    EXPECT_EQ(stays, 0) << "left before its hover time";
    hoverFor(1.2f);
    EXPECT_EQ(stays, 1) << "once the hover has lasted a second, and only once";
    cup.OnHoverExit(over);
    EXPECT_FALSE(cup.HasPlayedStayEvent());

    // From here the stay event is due at once, yet the six or so stay steps of the next hover
    // raise it a single time.
    cup.m_callBackTime = 0;
    hoverFor(0.1f);
    EXPECT_EQ(stays, 2) << "without a hover time, at the first stay step";
    // Switched off in the middle of a hover: the exit and the whole next hover then raise nothing,
    // and the timer stays at 0.
    cup.ToggleFunctionality();
    cup.OnHoverExit(over);
    hoverFor(0.1f);
    EXPECT_EQ(stays, 2) << "switched off";
    EXPECT_EQ(cup.GetInternalTimer(), 0);
}

// The cup's hover time is 1 second, so turning from 30 to 90 degrees passes 60 at half a second.
// The way back takes a quarter of that time: still under way after 0.15 seconds, done by 0.3.
TEST_F(Hovering, APropTurnsOverItsHoverTimeAndBackFourTimesFaster) {
    auto& cup = test.Find<GenericHoverCallbacks>("Cup");
    engine::Transform& turn = test.Find("Cup").transform();
    cup.RotateOverTime(90);
    test.RunFor(0.5f);
    EXPECT_NEAR(turn.eulerAngles().z, 60, 1) << "halfway from 30 to 90";
    test.RunFor(0.6f);
    EXPECT_NEAR(turn.eulerAngles().z, 90, 0.01f);

    cup.ResetRotate();
    test.RunFor(0.15f);
    EXPECT_GT(turn.eulerAngles().z, 30.5f);
    test.RunFor(0.15f);
    EXPECT_NEAR(turn.eulerAngles().z, 30, 0.01f) << "back to its angle when it was made, in a quarter second";
}

// The cup starts on the sink, and its place when the 0.5 seconds are up decides the outcome. With
// distance 2, a cup at x 1 is too near and the wait goes on; at x 2 it is exactly far enough and
// the action fires.
TEST_F(Hovering, ADelayWaitsItsTimeAndUntilTheOtherObjectHasMovedAway) {
    auto& sink = test.Find<GenericPlayHoverEvents>("Sink");
    engine::Transform& cup = test.Find("Cup").transform();
    const struct {
        float distance;
        float cupAt;  ///< The cup's x once the time has passed; the sink stands at (0, 1).
        bool fired;
    } cases[] = {{0, 0, true}, {2, 1, false}, {2, 2, true}};
    for (const auto& c : cases) {
        HoverDelayHelper delay(sink, 0.5f, c.distance);
        cup.SetPosition({0, 1, 0});
        int fired = 0;
        EXPECT_TRUE(delay.CheckAndStartDelay(cup, [&fired] { ++fired; }));
        // The refused call's action must be dropped as well; had it run, `fired` would have gone
        // up by 10.
        EXPECT_FALSE(delay.CheckAndStartDelay(cup, [&fired] { fired += 10; })) << "one wait at a time";
        test.RunFor(0.45f);
        EXPECT_EQ(fired, 0);
        cup.SetPosition({c.cupAt, 1, 0});
        test.RunFor(0.2f);
        EXPECT_EQ(fired, c.fired ? 1 : 0) << "distance " << c.distance << ", cup at " << c.cupAt;
        EXPECT_EQ(delay.CheckDelayPlay(), !c.fired);
        // Ends a wait that is still pending and tells whether there was one. The pending action
        // refers to this round's `fired`, so the wait must not outlive the round.
        EXPECT_EQ(delay.CheckAndInterrupt(), !c.fired);
        EXPECT_FALSE(delay.CheckDelayPlay());
    }
}

}  // namespace
}  // namespace Playset
