/*
 * Keeps the latest pointer state in public fields for others to poll, and marks a press as recent
 * until a routine clears the mark.
 */
#include "games/hosttests/bricks/InputSensor.h"

namespace com::ostrin::achievementstest {
namespace {
constexpr float kFreshPressSeconds = 0.2f;
}

void InputSensor::OnPointerDown(const engine::PointerEvent& event) {
    IsPointerDown = IsPoinerDownRecently = true;
    PointerPosition = event.position;
    StartRoutine(ForgetPress());
}

void InputSensor::OnPointerUp(const engine::PointerEvent& event) {
    IsPointerDown = false;
    PointerPosition = event.position;
}

engine::Routine InputSensor::ForgetPress() {
    // Real time, since presses are awaited while the game's time is stopped.
    co_await engine::RealSeconds(kFreshPressSeconds);
    IsPoinerDownRecently = false;
}

}  // namespace com::ostrin::achievementstest
