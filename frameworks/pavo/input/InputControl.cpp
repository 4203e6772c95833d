/*
 * Turns mouse and touch state, polled once a frame, into calls on a handler. While nothing is
 * touching, Update looks for a press that the UI does not block; after that it passes the position
 * to Move, or to Release once the pointer is up. Swipe steps shift initialPosition and are
 * remembered in lastMoves, from which Release gets the momentum. A touch ends in a tap only if it
 * became neither a swipe nor a hold.
 */
#include "frameworks/pavo/input/InputControl.h"

#include "frameworks/pavo/app/AppScreen.h"
#include "frameworks/pavo/input/PointerInputModuleV2.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace Pavo {
namespace {

using engine::Input;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

bool IsInsideAny(Ref<SceneObject> object, const std::vector<Ref<SceneObject>>& tops) {
    return object && std::ranges::any_of(
                         tops, [&](const auto& top) { return top && object->transform().IsInside(top->transform()); });
}

}  // namespace

InputControl::InputControl(InputHandler& inputManager, Fingers fingers)
    : inputManager(inputManager), virtualFactor(engine::Screen::Size().x / AppScreen::relativeWidth()) {
    if (fingers == Fingers::FirstOnly) Input::SetMultiTouch(false);
}

void InputControl::AddUIBlocker(SceneObject& blocker) { uiBlockers.emplace_back(blocker); }

void InputControl::AddUIAllower(SceneObject& allower) { uiAllowers.emplace_back(allower); }

void InputControl::Update(float dt) {
    if (!inputManager) return;
    if (!touching) return LookForPress();

    timeTouching += dt;
    const Vec2 position = ReadPosition();
    if (usingMouse ? Input::MouseHeld() : Input::TouchCount() > 0) {
        Move(position);
    } else {
        // A window draws fewer frames than a quick finger moves through: the last move often comes with the lift, and
        // a slide that would have been a swipe a frame earlier stays one.
        if (engine::Distance(initialPosition, position) >= (swipe ? MIN_DIST_FOR_ANY_SWIPE : firstSwipeDistance))
            Swipe(position);
        Release(position);
    }
}

void InputControl::LookForPress() {
    if (Input::MouseDown()) {
        if (!BlockedByUI(engine::Pointers::kPrimary)) Press(Input::MousePosition(), true);
        // A mouse press settles the frame even when it is refused, so touches are not looked at.
        return;
    }
    const auto touches = Input::Touches();
    const auto began = std::ranges::find(touches, engine::TouchPhase::Began, &engine::Touch::phase);
    if (began == touches.end() || BlockedByUI(began->fingerId)) return;
    fingerID = static_cast<int>(began - touches.begin());
    Press(began->position, false);
}

void InputControl::Press(Vec2 position, bool withMouse) {
    touching = true;
    usingMouse = withMouse;
    initialPosition = lastTouchPos = position;
    swipe = held = false;
    timeTouching = 0;
    inputManager->OnPress(position, TouchId());
}

bool InputControl::BlockedByUI(int pointerId) const {
    const Ref<SceneObject> under = PointerInputModuleV2::ObjectUnderPointer(pointerId);
    // Allowers also refuse empty space, since nothing there lies inside one. A list whose objects
    // are all gone still counts as a list, and refuses everything.
    if (!uiAllowers.empty() && !IsInsideAny(under, uiAllowers)) return true;
    if (ignoreUI || !under) return false;
    return uiBlockers.empty() || IsInsideAny(under, uiBlockers);
}

Vec2 InputControl::ReadPosition() {
    if (usingMouse) return Input::MousePosition();
    // On the frame of the lift the touch may be missing already; the last known position then
    // stands in.
    if (fingerID < Input::TouchCount()) lastTouchPos = Input::GetTouch(fingerID).position;
    return lastTouchPos;
}

void InputControl::Move(Vec2 position) {
    const float distance = engine::Distance(initialPosition, position);
    if (distance >= MIN_DIST_FOR_ANY_SWIPE) inputManager->OnMove(position, TouchId());
    if (distance >= (swipe ? MIN_DIST_FOR_ANY_SWIPE : firstSwipeDistance)) Swipe(position);

    // A hold is told once, and not during a swipe; a swipe can still follow it.
    if (swipe || held || timeTouching <= TIME_FOR_HOLD) return;
    held = true;
    if (inputManager) inputManager->OnHold(position);
}

void InputControl::Swipe(Vec2 position) {
    if (!std::exchange(swipe, true)) {
        // The start moves along the drag by firstSwipeDistance, so the first step does not jump.
        // With 30 and a pointer 50 pixels to the right, the start moves 30 and the step is 20
        // pixels.
        initialPosition += (position - initialPosition).Normalized() * firstSwipeDistance;
        // The moves of an earlier swipe must not count towards this one's momentum.
        lastMoves.Clear();
    }
    // In the canvas's units, so that what the finger drags keeps under it.
    const Vec2 step = (position - initialPosition) / AppScreen::PixelsPerUnit();
    initialPosition = position;
    const float now = engine::Time::Now();
    lastMoves.Add({lastMoves.Count() >= 2 ? lastMoves[1].timeStamp : now - timeTouching, now, step});
    if (inputManager) inputManager->OnSwipe(step, position);
}

void InputControl::Release(Vec2 position) {
    touching = false;
    if (swipe) {
        inputManager->OnSwipeFinish(Momentum());
    } else if (!held) {
        inputManager->OnTap(position);
    }
    // The handler may have gone during the call above, so it is tested again.
    if (inputManager) inputManager->OnRelease(position, TouchId());
}

/// The mean velocity of the last moves, fading to nothing while the pointer rests.
Vec2 InputControl::Momentum() const {
    Vec2 sum;
    for (int i = 0; i < lastMoves.Count(); ++i) {
        const TouchMove& move = lastMoves[i];
        const float seconds = move.timeStamp - move.prevTimeStamp;
        if (seconds > 0) sum += move.offset / virtualFactor / seconds;  // Game time may stand still.
    }
    // Release asks for this only after a swipe, so at least one move is there. After a rest of
    // 0.05 seconds the factor is 1 - 0.05 / 0.125 = 0.6; from 0.125 seconds on it is 0.
    const float rested = engine::Time::Now() - lastMoves[0].timeStamp;
    return sum / static_cast<float>(lastMoves.Count()) * std::max(0.f, 1 - rested / TIME_FOR_MOMENTUM_STOP);
}

}  // namespace Pavo
