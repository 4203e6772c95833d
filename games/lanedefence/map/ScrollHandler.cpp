/*
 * Moves the scroll target by finger drags, by the glide after them and by direct jumps. Frame
 * updates only watch for lifted or new touches; the movement happens on the fixed step, which
 * samples the pointer, turns its travel into a speed and shifts the target within the bounds. The
 * speed outlives the drag, feeds the glide and is what isMoving reports.
 */
#include "games/lanedefence/map/ScrollHandler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace Wobbletons {

void ScrollHandler::Describe(engine::Type<ScrollHandler>& type) {
    type.Field("_scrollDirection", &ScrollHandler::_scrollDirection)
        .Field("_scrollTarget", &ScrollHandler::_scrollTarget)
        .Field("_speedMultiplier", &ScrollHandler::_speedMultiplier)
        .Field("_speedCap", &ScrollHandler::_speedCap)
        .Field("_deccelerationRate", &ScrollHandler::_deccelerationRate)
        .Field("top1", &ScrollHandler::top1)
        .Field("bottom1", &ScrollHandler::bottom1)
        .Field("top2", &ScrollHandler::top2)
        .Field("bottom2", &ScrollHandler::bottom2)
        .Method("GoTo", &ScrollHandler::GoTo);
}

namespace {

bool IsLifted(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}

}  // namespace

void ScrollHandler::OnCreate() { _initialPointer = true; }

// The platform is a phone: the first finger drags the map.
void ScrollHandler::SamplePointer() {
    ForgetALiftedPointer();
    // Every lift or lack of touches has just set the flag, so past this line a first touch exists
    // and can be read.
    if (_initialPointer && (engine::Input::TouchCount() == 0 || IsLifted(engine::Input::GetTouch(0)))) return;
    const engine::Vec2 touch = engine::Input::GetTouch(0).position;
    _isPointerActive = true;
    // A new drag starts with both positions equal, so its first step is zero. Otherwise the map
    // would jump by the distance between the old touch and the new one. That zero step also stops
    // a running glide.
    if (std::exchange(_initialPointer, false)) _previousPointerPosition = {touch.x, touch.y, 0};
    _pointerPosition = {touch.x, touch.y, 0};
}

void ScrollHandler::OnUpdate() { ForgetALiftedPointer(); }

void ScrollHandler::ForgetALiftedPointer() {
    if (engine::Input::TouchCount() == 0) {
        _initialPointer = true;
        return;
    }
    const engine::Touch& touch = engine::Input::GetTouch(0);
    // A touch in its first phase counts as new even if the lift before it went unseen.
    if (IsLifted(touch) || touch.phase == engine::TouchPhase::Began) _initialPointer = true;
}

void ScrollHandler::OnFixedUpdate() {
    SamplePointer();
    float speed = _currentScrollSpeed;
    if (_isPointerActive) {
        // The target moves against the finger, as a camera must for the map to follow it. From
        // pixel 100 to 120 the step is -20 and the direction 1, so at the default multiplier the
        // target sinks by 0.2; 80 pixels would give 0.8 and are capped at 0.5.
        const float step = _previousPointerPosition.y - _pointerPosition.y;
        _previousPointerPosition = _pointerPosition;
        _direction = step > 0 ? -1.f : 1.f;
        speed = std::min(std::abs(step * _speedMultiplier), _speedCap);
    }
    if (speed <= 0) {
        _currentScrollSpeed = 0;
        return;
    }
    _currentScrollSpeed = speed;
    // Only a glide slows down: at a rate of 2 and a fixed step of 0.02 seconds it loses 0.04 a
    // step.
    if (!_isPointerActive) _currentScrollSpeed -= engine::Time::FixedStep() * _deccelerationRate;
    engine::Transform& target = Target();
    engine::Vec3 at = target.position();
    // BOTH acts like VERTICAL here, and a horizontal handler keeps its height.
    if (_scrollDirection != ScrollDirection::HORIZONTAL) {
        const auto [bottom, top] = Bounds();
        at.y = KeepDragWithin(at.y - _currentScrollSpeed * _direction, bottom, top);
    }
    target.SetPosition(at);
    _isPointerActive = false;
}

std::pair<std::optional<float>, std::optional<float>> ScrollHandler::Bounds() const {
    // 1920 by 1080 is about 1.78 and uses the first pair; exactly 1.5 uses the second.
    const bool wide =
        UsesWidePair(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    const engine::Ref<engine::Transform>& bottom = wide ? bottom1 : bottom2;
    const engine::Ref<engine::Transform>& top = wide ? top1 : top2;
    return {bottom ? std::optional(bottom->position().y) : std::nullopt,
            top ? std::optional(top->position().y) : std::nullopt};
}

float ScrollHandler::KeepDragWithin(float y, std::optional<float> bottom, std::optional<float> top) {
    if (bottom && y < *bottom) return *bottom;
    if (top && y > *top) return *top;
    return y;
}

// With a bottom of 5 and a top of 3, a height of 6 ends at 5 here, but at 3 in KeepDragWithin.
float ScrollHandler::KeepJumpWithin(float y, std::optional<float> bottom, std::optional<float> top) {
    if (top) y = std::min(y, *top);
    if (bottom) y = std::max(y, *bottom);
    return y;
}

// A jump to a height ignores the scroll's direction and leaves its speed alone.
void ScrollHandler::GoTo(float position) {
    engine::Transform& target = Target();
    engine::Vec3 at = target.position();
    const auto [bottom, top] = Bounds();
    at.y = KeepJumpWithin(position, bottom, top);
    target.SetPosition(at);
}

}  // namespace Wobbletons
