/*
 * Turns touches into a steering vector and, for a stick that is not fixed, into pausing and
 * resuming the game. A press sets the centre from which drags are measured and restores time and
 * sound; a lift pauses both and puts the stick at rest. The pausedRace flag carries the pause from
 * the lift to the next press or to OnDisable, whichever comes first and has to undo it.
 */
#include "games/airracer/race/hud/Joystick.h"

#include <algorithm>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kHeldAlpha = 0.3f;
// Taken off the time scale once per frame, whatever the frame rate: from 1 to 0 takes 34 frames.
constexpr float kSlowDownPerFrame = 0.03f;

}  // namespace

void VariableJoystick::Describe(engine::Type<VariableJoystick>& type) {
    type.Base<Joystick>()
        .Field("isFixed", &VariableJoystick::isFixed)
        .Field("fixedScreenPosition", &VariableJoystick::fixedScreenPosition)
        .Field("pauseOverlay", &VariableJoystick::pauseOverlay)
        .Field("directions", &VariableJoystick::directions)
        .Field("useRampDownPause", &VariableJoystick::useRampDownPause)
        .Field("pauseCanvas", &VariableJoystick::pauseCanvas)
        .Method("ChangeFixed", &VariableJoystick::ChangeFixed);
}

void VariableJoystick::OnStart() {
    pauseOverlay->SetActive(false);
    ChangeFixed(isFixed);
}

void VariableJoystick::ChangeFixed(bool joystickFixed) {
    isFixed = joystickFixed;
    knob->SetAnchoredPosition({});
    if (!isFixed) return SetAlpha(1);
    // Drags on a fixed stick are measured from here, since OnPointerDown returns before it sets a
    // centre.
    joystickCenter = fixedScreenPosition;
    background->object().SetActive(true);
    background->SetAnchoredPosition(fixedScreenPosition);
}

void VariableJoystick::OnPointerDown(const PointerEvent& event) {
    if (isFixed || isDown) return;
    // The slowdown must end before the scale goes back to 1, or it would go on lowering it. A
    // stopped routine does not reach its last line, so its flag is cleared here.
    slowing.Stop();
    isSlowingDown = false;
    pausedRace = false;
    directions->SetActive(false);
    pauseOverlay->SetActive(false);
    Audio::SetPaused(false);
    Time::SetScale(1);

    SetAlpha(kHeldAlpha);
    background->transform().SetPosition(event.position.WithZ());
    knob->SetAnchoredPosition({});
    joystickCenter = event.position;
    isDown = true;
}

void VariableJoystick::OnDrag(const PointerEvent& event) {
    const Vec2 offset = event.position - joystickCenter;
    const float radius = background->size().x / 2;
    // Inside the pad the vector grows with distance; from the rim outward its length stays 1. On a
    // pad 200 wide, an offset of (50, 0) gives (0.5, 0) and (300, 400) gives (0.6, 0.8). The axis
    // limits come afterwards, so Horizontal keeps 0.6 there, not 1.
    inputVector = offset.Length() >= radius ? offset.Normalized() : offset / radius;
    if (joystickMode == JoystickMode::Horizontal) inputVector.y = 0;
    if (joystickMode == JoystickMode::Vertical) inputVector.x = 0;
    knob->SetAnchoredPosition(inputVector * radius * handleLimit);
}

void VariableJoystick::OnPointerUp(const PointerEvent&) {
    if (isFixed || !isDown) return;
    pauseOverlay->SetActive(true);
    Audio::SetPaused(true);
    pausedRace = true;
    if (useRampDownPause) {
        slowing = StartRoutine(SlowDown());
    } else {
        Time::SetScale(0);
    }

    LetGo();
}

void VariableJoystick::LetGo() {
    SetAlpha(0);
    inputVector = {};
    knob->SetAnchoredPosition({});
    isDown = false;
}

void VariableJoystick::OnDisable() {
    // A hidden stick is told of no lift, so it lets go by itself; it is not a pause.
    if (isDown) LetGo();
    // The race hides the stick when it ends, and the end screens must not stand still, nor be silent, whether the
    // thumb lifted just before the finish or long before.
    isSlowingDown = false;
    // Time and sound are restored only if this stick paused them, so a pause made elsewhere stays.
    if (!std::exchange(pausedRace, false)) return;
    Time::SetScale(1);
    Audio::SetPaused(false);
}

void VariableJoystick::SetAlpha(float alpha) { RequireComponent<CanvasGroup>().alpha = alpha; }

Routine VariableJoystick::SlowDown() {
    isSlowingDown = true;
    while (Time::Scale() > 0) {
        Time::SetScale(std::max(0.f, Time::Scale() - kSlowDownPerFrame));
        co_await NextFrame();
    }
    isSlowingDown = false;
}

void Joystick::Describe(engine::Type<Joystick>& type) {
    type.Field("handleLimit", &Joystick::handleLimit)
        .Field("joystickMode", &Joystick::joystickMode)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::knob);
}

}  // namespace TQVarlowRacer
