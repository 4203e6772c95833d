/*
 * Reads the touches of each frame and raises swipes, taps and drags on the hub. A touch that
 * begins resets the stroke and its timer, every later position feeds the drag, and the touch that
 * ends fixes the stroke's end, from which CheckSwipe picks a swipe, a tap or nothing. Since all
 * fingers share these fields, a second finger that begins restarts the stroke of the first.
 */
#include "frameworks/stagekit/input/QZVInputLite.h"

#include "frameworks/stagekit/Profile.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace StageKit {
namespace {
constexpr float kPixelsPerDragUnit = 10;
}

void QZVInputLite::Describe(engine::Type<QZVInputLite>& type) {
    type.Field("TIME_THRESHOLD", &QZVInputLite::TIME_THRESHOLD)
        .Field("DISTANCE_THRESHOLD", &QZVInputLite::DISTANCE_THRESHOLD)
        .Method("OnSwipeUp", [](QZVInputLite&) { Hub().eventSwipe.Raise(SWIPE::UP); })
        .Method("OnSwipeDown", [](QZVInputLite&) { Hub().eventSwipe.Raise(SWIPE::DOWN); })
        .Method("OnSwipeLeft", [](QZVInputLite&) { Hub().eventSwipe.Raise(SWIPE::LEFT); })
        .Method("OnSwipeRight", [](QZVInputLite&) { Hub().eventSwipe.Raise(SWIPE::RIGHT); })
        .Method("OnTap", [](QZVInputLite&, engine::Vec2 position) { Hub().eventTap.Raise(position); });
}

void QZVInputLite::OnUpdate() {
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase == engine::TouchPhase::Began) BeginStroke(touch.position);
        if (touch.phase == engine::TouchPhase::Ended) {
            // A finger can make its last move in the frame that lifts it: the drag takes that step before it ends.
            if (isDragging && touch.position != lastDragged) Drag(touch.position);
            // The end is set only here and at the start, so a swipe is judged by the straight line
            // between the two, not by the path.
            strokeEnd = touch.position;
            CheckSwipe();
        }
        // Dragging ends after the last step above and before the line below, so a lifted touch is
        // not dragged twice.
        if (touch.IsLifted()) SetDragging(false);
        if (isDragging) Drag(touch.position);
    }
    swipeTimer += engine::Time::Delta();
}

void QZVInputLite::BeginStroke(engine::Vec2 position) {
    strokeStart = strokeEnd = lastDragged = position;
    swipeTimer = 0;
    SetDragging(CurrentProfile().reportsTapsAndDrags);
}

void QZVInputLite::CheckSwipe() {
    if (swipeTimer > TIME_THRESHOLD) return;
    const bool isShort = VerticalMove() < DISTANCE_THRESHOLD && HorizontalMove() < DISTANCE_THRESHOLD;
    if (const SWIPE direction = Direction(); direction != SWIPE::NONE) {
        Hub().eventSwipe.Raise(direction);
    } else if (isShort && CurrentProfile().reportsTapsAndDrags) {
        Hub().eventTap.Raise(strokeEnd);
    } else {
        return;
    }
    // Using up the stroke keeps its length from counting again if another finger is lifted before
    // a new stroke begins.
    strokeStart = strokeEnd;
}

SWIPE QZVInputLite::Direction() const {
    const engine::Vec2 stroke = strokeEnd - strokeStart;
    // One axis must beat both the threshold and the other axis. With a threshold of 20, a move of
    // (30, 10) is RIGHT, while (30, 30) and (20, 0) are NONE.
    if (VerticalMove() > std::max(DISTANCE_THRESHOLD, HorizontalMove())) return stroke.y > 0 ? SWIPE::UP : SWIPE::DOWN;
    if (HorizontalMove() > std::max(DISTANCE_THRESHOLD, VerticalMove()))
        return stroke.x > 0 ? SWIPE::RIGHT : SWIPE::LEFT;
    return SWIPE::NONE;
}

void QZVInputLite::Drag(engine::Vec2 position) {
    // The exchange stores the new position and yields the old one, so each event carries only the
    // step since the last: 30 pixels become 3 units.
    const engine::Vec2 moved = (position - std::exchange(lastDragged, position)) / kPixelsPerDragUnit;
    Hub().eventDoDrag.Raise(moved.x, moved.y);
}

void QZVInputLite::SetDragging(bool dragging) {
    // Events are raised only on a change, so a second finger that begins during a drag causes no
    // second start.
    if (std::exchange(isDragging, dragging) == dragging) return;
    (dragging ? Hub().eventDragStart : Hub().eventDragEnd).Raise();
}

}  // namespace StageKit
