/*
 * Plays a game with random touches, all drawn from one seeded stream, until a budget of frames is
 * spent. Play picks habits by weight; they choose points through Aim or Anywhere and send them
 * through Stroke and Touch. Frames pass only in Wait, which spends the budget, and once it is gone
 * Touch sends nothing more. A gesture cut short this way leaves its fingers down until LiftFingers
 * raises them.
 */
#include "testing/checks/Monkey.h"

#include "platform/core/Screen.h"

namespace checks {

using engine::Vec2;
using enum orvant::TouchAction;

namespace {
constexpr float kShareOfAimedTouches = 0.75f;
constexpr float kSwipeShareOfScreen = 0.35f;
}  // namespace

void Monkey::Play(int frames) {
    targets.reset();  // Others may have played since.
    for (framesLeft = frames; framesLeft > 0;) {
        ActOnce();
        Wait(0, 25);
    }
}

// Goes to the module directly, as Touch drops everything once the frames are spent. Emptying each
// slot makes a second call send nothing.
void Monkey::LiftFingers() {
    for (int finger = 0; finger < kFingers; ++finger) {
        if (const auto point = std::exchange(fingers[finger], std::nullopt))
            rig.module().Touch(finger, Up, point->x, point->y);
    }
}

void Monkey::ActOnce() {
    static constexpr struct {
        int percent;
        void (Monkey::*act)();
    } kHabits[] = {{46, &Monkey::Tap},   {8, &Monkey::TapTwice},      {5, &Monkey::Hold},        {14, &Monkey::Drag},
                   {12, &Monkey::Swipe}, {8, &Monkey::UseTwoFingers}, {2, &Monkey::LeaveTheApp}, {5, &Monkey::Watch}};
    int roll = random.Range(0, 100);
    for (const auto& [percent, act] : kHabits) {
        // The weights add up to 100, so a roll of 0 to 99 finds a habit: 50 less 46 leaves 4, and
        // 4 less 8 is below zero, so it taps twice.
        if ((roll -= percent) < 0) return (this->*act)();
    }
}

void Monkey::Tap() {
    const Vec2 point = Aim();
    Stroke(point, point, random.Range(1, 5));
}

void Monkey::TapTwice() {
    const Vec2 point = Aim();
    Stroke(point, point, 1);
    Wait(0, 6);
    Stroke(point, point, 1);
}

void Monkey::Hold() {
    const Vec2 point = Aim();
    Stroke(point, point + random.InsideCircle() * 60, random.Range(30, 240));
}

void Monkey::Drag() {
    const Vec2 from = Aim();
    const Vec2 to = Aim();
    Stroke(from, to, random.Range(5, 40));
}

void Monkey::Swipe() {
    constexpr Vec2 kDirections[] = {Vec2::Left, Vec2::Right, Vec2::Up, Vec2::Down};
    const Vec2 from = Anywhere();
    Stroke(from, from + kDirections[random.Range(0, 4)] * engine::Screen::Size() * kSwipeShareOfScreen, 6);
}

void Monkey::UseTwoFingers() {
    const Vec2 second = Aim();
    Touch(1, Down, second);
    Wait(0, 3);
    const bool liftsTogether = random.Unit() < 0.5f;
    // Both use finger 0, so finger 1 stays down through the whole stroke.
    liftsTogether ? Tap() : Drag();
    Touch(1, random.Unit() < 0.9f ? Up : Cancel, second);
    Wait(1, 1);
}

void Monkey::LeaveTheApp() {
    targets.reset();  // The game hears of the pause at once, and may change its screen.
    rig.module().Pause();
    Wait(0, 10);
    rig.module().Resume();
}

void Monkey::Watch() { Wait(60, 300); }

Vec2 Monkey::Aim() {
    if (!targets) targets = engine::Locate::Touchables();
    if (targets->empty() || random.Unit() >= kShareOfAimedTouches) return Anywhere();
    return (*targets)[random.Range(0, static_cast<int>(targets->size()))].point;
}

Vec2 Monkey::Anywhere() { return Vec2{random.Unit(), random.Unit()} * engine::Screen::Size(); }

void Monkey::Touch(int finger, orvant::TouchAction action, Vec2 point) {
    if (framesLeft <= 0) return;
    // A lifted or cancelled finger keeps no point, so LiftFingers passes it by.
    fingers[finger] = action == Down || action == Move ? std::optional(point) : std::nullopt;
    rig.module().Touch(finger, action, point.x, point.y);
}

void Monkey::Stroke(Vec2 from, Vec2 to, int frames) {
    Touch(0, Down, from);
    for (int frame = 1; frame <= frames; ++frame) {
        Wait(1, 1);
        if (from != to) Touch(0, Move, Lerp(from, to, static_cast<float>(frame) / frames));
    }
    Touch(0, Up, to);
    Wait(0, 1);
}

void Monkey::Wait(int fewestFrames, int mostFrames) {
    // With 3 frames left, a draw of 20 waits only 3, so Play never overruns.
    const int frames = std::min(framesLeft, random.Range(fewestFrames, mostFrames + 1));
    framesLeft -= frames;
    if (frames > 0) targets.reset();
    rig.Step(frames);
}

}  // namespace checks
