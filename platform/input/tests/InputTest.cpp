/*
 * Posts host events, steps the engine frame by frame, and checks what `Input` and the gesture
 * recognisers report. Posted events show their effect only after a step, so the number of steps
 * between posts and checks is part of each case. Gesture tests subscribe to `stateChanged` before
 * the first finger lands and collect what the handlers see. The last test needs no engine: it
 * hands SDL events straight to `SdlInput`.
 */
#include "platform/input/Input.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "platform/input/Gesture.h"
#include "platform/input/SdlInput.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

struct Fingers : testing::Test, rig::TestEngine {
    static void Post(Kind kind, Vec2 at, int id = 0) { Input::Post({.kind = kind, .id = id, .x = at.x, .y = at.y}); }

    /// Lands the fingers, moves each along its line in even steps, and lifts them.
    void Stroke(const std::vector<std::pair<Vec2, Vec2>>& lines, int frames) {
        // With 3 frames, the fingers land in frame 0, move to 1/3, 2/3 and 3/3 of their lines, and
        // lift in frame 4. `frames` divides, so it must be above zero.
        for (int frame = 0; frame <= frames + 1; ++frame) {
            const Kind kind = frame == 0 ? Kind::FingerDown : frame > frames ? Kind::FingerUp : Kind::FingerMove;
            int id = 0;
            // Fingers are numbered from 0 in the order of the lines. A finger that a test holds
            // down during a stroke needs another number, such as 9.
            for (const auto& [from, to] : lines) Post(kind, Lerp(from, to, float(frame) / float(frames)), id++);
            Step();
        }
        // Lifted touches are still listed in the frame of their lift; one more step removes them
        // before the next stroke.
        Step();
    }

    /// Every state that the gesture reports, without repeats.
    static void Record(Gesture& gesture, std::vector<GestureState>& states) {
        // Only neighbouring repeats are dropped: ten frames of `Executing` give one entry, but a
        // second stroke adds its own `Began`. The handler keeps a reference to `states`, which
        // must outlive its calls.
        gesture.stateChanged.Add(&gesture, [&] {
            if (states.empty() || states.back() != gesture.state()) states.push_back(gesture.state());
        });
    }
};

// All four events are posted before the first step, yet they take four frames: down and up at 10,
// then down and up at 90. A release applied together with its press would hide `Began`, so it
// waits, and the second click waits behind it.
TEST_F(Fingers, TwoClicksWithinOneFrameAreBothSeen) {
    for (const float x : {10.f, 90.f}) {
        Post(Kind::MouseDown, {x, 5});
        Post(Kind::MouseUp, {x, 5});
    }
    for (const float x : {10.f, 90.f}) {
        Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_TRUE(Input::MouseDown() && Input::ButtonHeld("Fire1"));
        EXPECT_EQ(Input::MousePosition().x, x);
        // The pointer jumps from 10 to 90 between the clicks, but a landing is not a movement.
        EXPECT_EQ(Input::Axis("Mouse X"), 0);
        Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_TRUE(Input::MouseUp() && !Input::MouseHeld());
    }
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);

    // The right button is spread over two frames in the same way.
    Input::Post({.kind = Kind::MouseDown, .id = 1});
    Input::Post({.kind = Kind::MouseUp, .id = 1});
    Step();
    EXPECT_TRUE(Input::MouseDown(1) && Input::ButtonHeld("Fire2"));
    Step();
    EXPECT_TRUE(Input::MouseUp(1) && !Input::MouseHeld(1));
}

// A desktop's mouse, like some touch screens, can move and lift within one frame. The finger ends in that frame with
// the move in its last step, as a throw needs, and a pan reports that step before it ends.
TEST_F(Fingers, ALiftInTheFrameOfTheLastMoveEndsWithTheMoveInItsStep) {
    const Owned<PanGesture> pan = MakeOwned<PanGesture>();
    Vec2 panned;
    std::vector<GestureState> states;
    Record(*pan, states);
    // A second handler beside the recorder sums the steps, but only while the pan is executing, so
    // a step reported with another state would be missed.
    pan->stateChanged.Add(pan.Get(), [&] {
        if (pan->IsExecuting()) panned += pan->delta();
    });
    const struct {
        Kind down, move, up;
    } pointers[] = {{Kind::FingerDown, Kind::FingerMove, Kind::FingerUp},
                    {Kind::MouseDown, Kind::MouseMove, Kind::MouseUp}};
    for (const auto& [down, move, up] : pointers) {
        panned = {};
        states.clear();
        Post(down, {10, 50});
        Step();
        // Unlike a press and its release, a move and a lift share one frame, because the ended
        // touch can carry the last step: 130 - 10 = 120.
        Post(move, {130, 50});
        Post(up, {130, 50});
        Step();
        ASSERT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_EQ(Input::GetTouch(0).delta, (Vec2{120, 0}));
        EXPECT_EQ(Input::GetTouch(0).position, (Vec2{130, 50}));
        EXPECT_TRUE(Input::MouseUp());
        EXPECT_EQ(Input::MouseDelta(), (Vec2{120, 0}));
        EXPECT_EQ(panned, (Vec2{120, 0}));
        // Three states come out of only two steps of the engine, so at least two of them are
        // reported within one frame, and still in order.
        EXPECT_THAT(states, ElementsAre(GestureState::Began, GestureState::Executing, GestureState::Ended));
        Step();
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(Fingers, KeepTheirIdsAndOnlyTheFirstIsTheMouse) {
    // The host's numbers 70 and 71 become the finger ids 0 and 1, the lowest that are free.
    Post(Kind::FingerDown, {10, 10}, 70);
    Post(Kind::FingerDown, {50, 50}, 71);
    Step();
    Post(Kind::FingerUp, {10, 10}, 70);
    Post(Kind::FingerMove, {60, 55}, 71);
    Step();
    // The lifted finger is still listed in this frame, so the other one keeps index 1.
    EXPECT_EQ(Input::GetTouch(1).delta, (Vec2{10, 5}));
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 10}));
    Step();
    // Index and id now differ: the remaining finger moves up to index 0 but keeps its id of 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // The mouse doesn't pass to the finger that is left, although that one is still down.
    EXPECT_FALSE(Input::MouseHeld());

    Post(Kind::FocusLost, {});
    Step();
    // Losing focus cancels a touch instead of ending it, so that a game can tell it from a real
    // lift.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(Fingers, SettingsHoldUntilTheCleanUp) {
    Input::SetMultiTouch(false);
    Input::SetTouchAsMouse(false);
    Post(Kind::FingerDown, {10, 10}, 1);
    Post(Kind::FingerDown, {50, 50}, 2);
    // The release of the ignored finger must be ignored too, and not end the first one.
    Post(Kind::FingerUp, {50, 50}, 2);
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::MouseHeld());

    // Both settings were switched off above, and the clean-up turns them on again for the next
    // game.
    CleanUp();
    EXPECT_TRUE(Input::MultiTouch() && Input::TouchAsMouse());
}

// The host keeps reporting what was down when a game ended: moves, repeats and releases. The next game sees none of it.
TEST_F(Fingers, WhatIsDownAtTheCleanUpIsNeverSeenAgain) {
    // Sends the same finger, two mouse buttons and key each time, so one helper can press, keep
    // reporting and release the same set.
    const auto postAll = [](Kind finger, Kind mouse, Kind key) {
        Post(finger, {10, 10}, 4);
        Post(mouse, {20, 20}, 0);
        Post(mouse, {20, 20}, 1);
        Input::Post({.kind = key, .key = Key::Backspace});
    };
    postAll(Kind::FingerDown, Kind::MouseDown, Kind::KeyDown);
    Step();
    Step();
    // The two touches are the finger and the left button; the right button makes none.
    ASSERT_EQ(Input::TouchCount(), 2);

    CleanUp();
    postAll(Kind::FingerMove, Kind::MouseMove, Kind::KeyDown);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::MouseHeld(0) || Input::MouseHeld(1) || Input::KeyHeld(Key::Backspace) || Input::AnyKeyDown());
    // A repeating Backspace would type "\b" here if the clean-up had not marked the key as held
    // over.
    EXPECT_EQ(Input::TypedText(), "");
    postAll(Kind::FingerUp, Kind::MouseUp, Kind::KeyUp);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::MouseUp(0) || Input::MouseUp(1) || Input::KeyUp(Key::Backspace));

    // Once everything has been released, the same numbers and the same key count as fresh presses.
    postAll(Kind::FingerDown, Kind::MouseDown, Kind::KeyDown);
    Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::MouseDown(1) && Input::KeyDown(Key::Backspace));
}

// A tap and the next press in the game's last frame: the press waits for the tap's release, and is the game's too.
TEST_F(Fingers, WhatWaitsInTheQueueAtTheCleanUpIsTheLastGames) {
    Post(Kind::FingerDown, {10, 10}, 1);
    Post(Kind::FingerUp, {10, 10}, 1);
    Post(Kind::FingerDown, {50, 50}, 2);
    Input::Post({.kind = Kind::KeyDown, .key = Key::Space});
    Step();
    // Space stands in the queue behind the tap's release, which has to wait a frame. This check
    // makes sure that the clean-up really finds events waiting.
    ASSERT_FALSE(Input::KeyHeld(Key::Space));

    CleanUp();
    Post(Kind::FingerUp, {50, 50}, 2);
    Input::Post({.kind = Kind::KeyDown, .key = Key::Space});
    // Two steps, so that an event that was put off by a frame would show up as well.
    Step();
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::MouseUp() || Input::KeyHeld(Key::Space));
}

TEST_F(Fingers, ARepeatingKeyGoesDownOnceButTypesEachTime) {
    Input::Post({.kind = Kind::KeyDown, .key = Key::Left});
    Input::Post({.kind = Kind::KeyDown, .key = Key::Backspace});
    Step();
    EXPECT_TRUE(Input::KeyDown(Key::Backspace) && Input::AnyKeyDown());
    // A second `KeyDown` with no `KeyUp` between them is how the host reports a repeat.
    Input::Post({.kind = Kind::KeyDown, .key = Key::Backspace});
    Step();
    EXPECT_FALSE(Input::AnyKeyDown());
    // The text is that of this frame alone: one "\b", not one for each frame so far.
    EXPECT_EQ(Input::TypedText(), "\b");
    // Left was pressed in the first frame and is still held, so it goes on driving the axis.
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
}

TEST_F(Fingers, EachStrokeIsItsOwnGesture) {
    const Owned<TapGesture> tap = MakeOwned<TapGesture>();
    const Owned<PanGesture> pan = MakeOwned<PanGesture>();
    std::vector<GestureState> taps, pans;
    Record(*tap, taps);
    Record(*pan, pans);

    // Neither of these is a tap: the first rests for 60 frames, and the second has two fingers.
    Stroke({{{100, 100}, {100, 100}}}, 60);
    Stroke({{{100, 100}, {100, 100}}, {{200, 100}, {200, 100}}}, 3);
    EXPECT_THAT(taps, ElementsAre());
    // Moving 200 pixels makes this a pan. The next stroke moves only 5, which still counts as a
    // tap and is too little for a pan, so `pans` holds a single run.
    Stroke({{{100, 100}, {300, 100}}}, 10);
    EXPECT_THAT(taps, ElementsAre());
    Stroke({{{100, 100}, {105, 100}}}, 3);
    EXPECT_THAT(taps, ElementsAre(GestureState::Ended));
    EXPECT_THAT(pans, ElementsAre(GestureState::Began, GestureState::Executing, GestureState::Ended));
}

TEST_F(Fingers, PinchAndTwistRunTogetherOnlyWhenAllowed) {
    const Owned<PinchGesture> pinch = MakeOwned<PinchGesture>();
    const Owned<TwistGesture> twist = MakeOwned<TwistGesture>();
    // Without thresholds, both gestures could start at the first change, so only the rule about
    // running together keeps the twist back.
    pinch->threshold = twist->thresholdDegrees = 0;
    float scale = 1;
    float degrees = 0;
    // The multipliers are per step, so their product is the scale of the whole stroke. States
    // other than executing count as 1.
    pinch->stateChanged.Add(pinch.Get(), [&] { scale *= pinch->IsExecuting() ? pinch->scaleMultiplier() : 1; });
    twist->stateChanged.Add(twist.Get(), [&] { degrees += twist->IsExecuting() ? twist->deltaDegrees() : 0; });

    // The second finger goes from 100 pixels right of the first to 200 above it: twice the
    // distance and a quarter turn.
    Stroke({{{300, 300}, {300, 300}}, {{400, 300}, {300, 500}}}, 10);
    EXPECT_NEAR(scale, 2, 0.001);
    EXPECT_EQ(degrees, 0);

    pinch->AllowTogetherWith(*twist);
    Stroke({{{300, 300}, {300, 300}}, {{400, 300}, {300, 500}}}, 10);
    // Only the angle is checked here, since `scale` still holds the product from the first stroke.
    EXPECT_NEAR(degrees, 90, 0.01);
}

TEST_F(Fingers, ASwipeIsQuickAndStraightAndReportedOnce) {
    const Owned<SwipeGesture> swipe = MakeOwned<SwipeGesture>();
    std::vector<SwipeDirection> found;
    // Every change of state adds an entry, so two entries for two swipes also show that each is
    // reported once.
    swipe->stateChanged.Add(swipe.Get(), [&] { found.push_back(swipe->endDirection()); });

    // A slant of 10 pixels over 300 still counts as left. The next stroke is too slow at 300
    // frames, and the one after it runs diagonally, so neither is reported.
    Stroke({{{400, 300}, {100, 310}}}, 10);
    Stroke({{{400, 300}, {400, 500}}}, 300);
    Stroke({{{400, 300}, {600, 500}}}, 10);
    Stroke({{{400, 300}, {400, 500}}}, 10);
    EXPECT_THAT(found, ElementsAre(SwipeDirection::Left, SwipeDirection::Up));
}

TEST_F(Fingers, AHandRestingOnTheScreenLeavesTapsAndSwipesToTheOtherFingers) {
    const Owned<TapGesture> tap = MakeOwned<TapGesture>();
    const Owned<SwipeGesture> swipe = MakeOwned<SwipeGesture>();
    std::vector<Vec2> taps;
    std::vector<SwipeDirection> swipes;
    tap->stateChanged.Add(tap.Get(), [&] { taps.push_back(tap->focus()); });
    swipe->stateChanged.Add(swipe.Get(), [&] { swipes.push_back(swipe->endDirection()); });

    // Resting for less and for more than a tap may last.
    for (const int restingFrames : {3, 60}) {
        SCOPED_TRACE(restingFrames);
        taps.clear();
        swipes.clear();
        Post(Kind::FingerDown, {50, 50}, 9);
        for (int frame = 0; frame < restingFrames; ++frame) Step();
        Stroke({{{300, 300}, {302, 300}}}, 3);
        Stroke({{{400, 300}, {100, 310}}}, 10);
        Stroke({{{500, 300}, {500, 302}}}, 3);
        Post(Kind::FingerUp, {50, 50}, 9);
        Step();
        // The resting finger has no part in the focus: averaged with (50, 50), the first tap would
        // be at (176, 175). The swipe between the taps adds none.
        EXPECT_THAT(taps, ElementsAre(Vec2{302, 300}, Vec2{500, 302}));
        EXPECT_THAT(swipes, ElementsAre(SwipeDirection::Left));
    }
}

TEST_F(Fingers, AHandRestingOnTheScreenLeavesPansPinchesAndTwistsToTheOtherFingers) {
    const Owned<PanGesture> pan = MakeOwned<PanGesture>();
    const Owned<PanGesture> drag = MakeOwned<PanGesture>();  // Of any number of fingers.
    const Owned<PinchGesture> pinch = MakeOwned<PinchGesture>();
    const Owned<TwistGesture> twist = MakeOwned<TwistGesture>();
    // This pan would accept the resting finger by number, so its focus shows whether that finger
    // is left out for having rested.
    drag->maxFingers = 10;
    pinch->threshold = twist->thresholdDegrees = 0;
    pinch->AllowTogetherWith(*twist);
    pan->exclusive = drag->exclusive = false;
    Vec2 panned, dragged;
    float scale = 1;
    float degrees = 0;
    // Keeps the focus of the last executing step, because later states must not overwrite it.
    pan->stateChanged.Add(pan.Get(), [&] { panned = pan->IsExecuting() ? pan->focus() : panned; });
    drag->stateChanged.Add(drag.Get(), [&] { dragged = drag->IsExecuting() ? drag->focus() : dragged; });
    pinch->stateChanged.Add(pinch.Get(), [&] { scale *= pinch->IsExecuting() ? pinch->scaleMultiplier() : 1; });
    twist->stateChanged.Add(twist.Get(), [&] { degrees += twist->IsExecuting() ? twist->deltaDegrees() : 0; });

    // Held still, or by a hand that creeps a little.
    for (const Vec2 creep : {Vec2{}, Vec2{6, 4}}) {
        SCOPED_TRACE(creep.x);
        panned = dragged = {};
        scale = 1;
        degrees = 0;
        Post(Kind::FingerDown, {50, 50}, 9);
        Step();
        for (int frame = 0; frame < 60; ++frame) {
            // The creeping hand alternates between (50, 50) and (56, 54), so it moves in each
            // frame without getting anywhere.
            Post(Kind::FingerMove, Vec2{50, 50} + creep * float(frame % 2), 9);
            Step();
        }
        Stroke({{{300, 300}, {500, 300}}}, 10);
        EXPECT_EQ(panned, (Vec2{500, 300}));
        // Counting the resting finger would give the average, (275, 175).
        EXPECT_EQ(dragged, (Vec2{500, 300}));
        Stroke({{{300, 300}, {300, 300}}, {{400, 300}, {300, 500}}}, 10);
        EXPECT_NEAR(scale, 2, 0.001);
        EXPECT_NEAR(degrees, 90, 0.01);
        Post(Kind::FingerUp, {50, 50}, 9);
        Step();
    }
}

TEST_F(Fingers, APinchIsMadeByFingersThatLandTogetherAndNotWithOneThatRested) {
    const Owned<PanGesture> pan = MakeOwned<PanGesture>();
    const Owned<PinchGesture> pinch = MakeOwned<PinchGesture>();
    pan->exclusive = false;
    pinch->threshold = 0;
    int pans = 0;
    float scale = 1;
    pan->stateChanged.Add(pan.Get(), [&] { pans += pan->IsExecuting(); });
    pinch->stateChanged.Add(pinch.Get(), [&] { scale *= pinch->IsExecuting() ? pinch->scaleMultiplier() : 1; });

    // One finger stays where it landed, and the other lands some frames after it and moves away.
    const struct {
        // A gap of 1 or 3 frames still counts as landing together and makes a pinch. After 60
        // frames the first finger has rested, and the second one pans alone.
        int framesApart;
        float scale;
        bool pans;
    } cases[] = {{1, 4, false}, {3, 4, false}, {60, 1, true}};
    for (const auto& [framesApart, expectedScale, expectedPans] : cases) {
        SCOPED_TRACE(framesApart);
        pans = 0;
        scale = 1;
        Post(Kind::FingerDown, {300, 300}, 9);
        for (int frame = 0; frame < framesApart; ++frame) Step();
        // The distance grows from 50 to 200 pixels, which is the scale of 4 expected of a pinch.
        Stroke({{{350, 300}, {500, 300}}}, 10);
        Post(Kind::FingerUp, {300, 300}, 9);
        Step();
        EXPECT_NEAR(scale, expectedScale, 0.001);
        EXPECT_EQ(pans > 0, expectedPans);
    }
}

TEST_F(Fingers, AFingerThatLandsDuringAPinchIsLeftOutUnlessItMakesAnotherGesture) {
    const Owned<PanGesture> pan = MakeOwned<PanGesture>();
    const Owned<PinchGesture> pinch = MakeOwned<PinchGesture>();
    pinch->threshold = 0;
    std::vector<GestureState> pans, pinches;
    Record(*pan, pans);
    Record(*pinch, pinches);
    float scale = 1;
    Vec2 focus;
    pinch->stateChanged.Add(pinch.Get(), [&] {
        scale *= pinch->IsExecuting() ? pinch->scaleMultiplier() : 1;
        focus = pinch->focus();
    });
    const auto spread = [&](Vec2 to, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            // The share of the remaining way grows from 1/5 through 1/4, 1/3 and 1/2 to 1, which
            // gives even steps: 420, 440 and so on up to 500. The finger is read by index but
            // posted by host number, so it must be second in the list.
            Post(Kind::FingerMove, Lerp(Input::GetTouch(1).position, to, 1.f / float(frames - frame + 1)), 1);
            Step();
        }
    };

    // A third finger lands and rests while two pinch: the pinch goes on with its own two, and ends when they lift.
    Post(Kind::FingerDown, {300, 300}, 0);
    Post(Kind::FingerDown, {400, 300}, 1);
    Step();
    spread({500, 300}, 5);
    Post(Kind::FingerDown, {100, 100}, 2);
    Step();
    spread({700, 300}, 5);
    // The distance goes from 100 to 200 before the third finger lands and to 400 after it, so the
    // scale runs on across the landing.
    EXPECT_NEAR(scale, 4, 0.001);
    // This is the midpoint of 300 and 700; the third finger at (100, 100) would have pulled it
    // away.
    EXPECT_EQ(focus, (Vec2{500, 300}));
    EXPECT_THAT(pinches, ElementsAre(GestureState::Began, GestureState::Executing));
    Post(Kind::FingerUp, {300, 300}, 0);
    Post(Kind::FingerUp, {700, 300}, 1);
    Step();
    // The third finger lifts a frame after the pinch's own two and must not add a state.
    Post(Kind::FingerUp, {100, 100}, 2);
    Step();
    EXPECT_THAT(pinches, ElementsAre(GestureState::Began, GestureState::Executing, GestureState::Ended));

    // A second finger that lands during a pan of one makes a pinch, which the pan gives way to.
    pans.clear();
    pinches.clear();
    scale = 1;
    Post(Kind::FingerDown, {300, 300}, 0);
    Step();
    for (const float x : {320.f, 340.f, 360.f}) {
        Post(Kind::FingerMove, {x, 300}, 0);
        Step();
    }
    // The first finger has panned to 360, so the pinch starts at a distance of 100 and ends at
    // 200.
    Post(Kind::FingerDown, {460, 300}, 1);
    Step();
    spread({560, 300}, 5);
    // The pan that gives way still reports `Ended`, so its listeners see it finish.
    EXPECT_THAT(pans, ElementsAre(GestureState::Began, GestureState::Executing, GestureState::Ended));
    EXPECT_NEAR(scale, 2, 0.001);
    Post(Kind::FingerUp, {360, 300}, 0);
    Post(Kind::FingerUp, {560, 300}, 1);
    Step();
}

TEST(SdlInput, GivesPixelsFromTheBottomAndDropsTheEchoOfAFinger) {
    SdlInput input;
    // The mouse units are half as fine as the pixels: 100 of 400 across becomes 200 of 800, and 75
    // of 300 down becomes 450 of 600 from the bottom.
    const SdlInput::Window window{400, 300, 800, 600};
    SDL_Event event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 75}};

    const InputEvent press = input.Translate(event, window).at(0);
    EXPECT_EQ(press.kind, Kind::MouseDown);
    EXPECT_EQ((Vec2{press.x, press.y}), (Vec2{200, 450}));

    // The same press is dropped once it is marked as coming from a touch.
    event.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(input.Translate(event, window).empty());
}

}  // namespace
}  // namespace engine
