/*
 * Turns touches, on-screen buttons and keys into the player's steering, drift, trick and turbo.
 * Button callbacks change the stack of held sides and the turbo count, while Update advances the
 * timers that the queries then read. Blocked steering, drift and tricks are filtered out in the
 * queries.
 */
#include "games/kart/race/input/VehicleInput.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace Zipwick {
namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;

constexpr int kDriftFingers = 2;

/// The newest finger that landed this frame, or -1.
int LastBeganTouch() {
    const auto touches = Input::Touches();
    for (int i = static_cast<int>(touches.size()) - 1; i >= 0; --i) {
        if (touches[static_cast<std::size_t>(i)].phase == TouchPhase::Began) return i;
    }
    return -1;
}

bool TwoFingers() { return Input::TouchCount() >= kDriftFingers; }

}  // namespace

void PlayerInput::Release(int side) {
    // Only the oldest entry of this side goes, and a release without a press changes nothing.
    if (const auto held = std::ranges::find(inputStack, side); held != inputStack.end()) inputStack.erase(held);
}

float PlayerInput::GetHorizontalInput() {
    // The control pressed first wins while both are held.
    const int touch = inputStack.empty() ? 0 : inputStack.front();
    const bool left = Input::KeyHeld(Key::Left) || Input::KeyHeld(Key::A) || touch == -1;
    const bool right = Input::KeyHeld(Key::Right) || Input::KeyHeld(Key::D) || touch == +1;
    // Left and right add up, so holding both arrow keys gives 0; if one side is blocked, the other
    // still steers.
    return (left && !Blocks(BlockedInputs, Inputs::LeftSteer) ? -1.0f : 0.0f) +
           (right && !Blocks(BlockedInputs, Inputs::RightSteer) ? 1.0f : 0.0f);
}

int PlayerInput::SteeringSign() {
    const float steering = GetHorizontalInput();
    return steering > 0 ? 1 : steering < 0 ? -1 : 0;
}

int PlayerInput::GetDriftInput() {
    if (Blocks(BlockedInputs, Inputs::Drift)) return 0;
    return Input::KeyHeld(Key::LeftControl) || TwoFingers() ? SteeringSign() : 0;
}

int PlayerInput::GetDriftInputDown() {
    if (Blocks(BlockedInputs, Inputs::Drift)) return 0;
    // For touches the start is reported only while the timer is exactly 0, which lasts from one
    // Update to the next.
    return Input::KeyDown(Key::LeftControl) || (TwoFingers() && driftTimer == 0) ? SteeringSign() : 0;
}

// A blocked trick is not asked for at all, so that the tutorial hears of a trick only once it allows one.
bool PlayerInput::GetAirTrickInput() {
    if (Blocks(BlockedInputs, Inputs::AirTrick)) return false;
    const int count = Input::TouchCount();
    const bool asked =
        (count > 0 && Input::GetTouch(count - 1).phase == TouchPhase::Began) || Input::KeyDown(Key::LeftControl);
    if (asked) onUserInput(UserInput::AirTrick);
    return asked;
}

bool PlayerInput::GetPowerupInput() { return Input::KeyDown(Key::Space); }

bool PlayerInput::GetTurboInput() { return Input::KeyDown(Key::F) || turbo > 0; }

void PlayerInput::OnPressTurbo() {
    // Update lowers the count before the kart reads it, so a press just before Update leaves 1 and
    // is still seen.
    turbo = 2;
    onUserInput(UserInput::Turbo);
}

void PlayerInput::Update(float dt) {
    if (driftTimer < 0) {
        // The wait begins only when a finger lands and at least two are down. With updates of 0.05
        // s the timer goes 0.075, 0.025, 0 and then -1; dropping below two fingers during the wait
        // sets it to -1 at once.
        if (LastBeganTouch() >= 0 && TwoFingers()) driftTimer = DRIFT_DELAY;
    } else if (driftTimer > 0) {
        driftTimer = TwoFingers() ? std::max(driftTimer - dt, 0.0f) : -1;
    } else {
        driftTimer = -1;
    }
    turbo = std::max(turbo - 1, 0);
}

}  // namespace Zipwick
