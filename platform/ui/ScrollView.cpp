#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/ui/ScreenSpace.h"

namespace engine {
namespace {

constexpr float kRestSpeed = 1;
constexpr float kMovingSpeed = 60;  // About a unit a frame: slower, a list looks at rest.
constexpr float kRestDistance = 0.01f;
constexpr float kVelocityFollowRate = 10;  // Per second: a drag's speed is that of its last tenth of a second.
constexpr float kRubberStiffness = 0.55f;

/// How far content follows a pull beyond its edge: ever less, and never the whole view.
float Rubber(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    return std::copysign(viewSize - viewSize / (std::abs(pull) * kRubberStiffness / viewSize + 1), pull);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movement", &ScrollView::movement)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("onValueChanged", &ScrollView::onValueChanged)
        .DerivedProperty("normalizedPosition", &ScrollView::normalizedPosition, &ScrollView::SetNormalizedPosition)
        .Method("StopMovement", &ScrollView::StopMovement);
}

Rect ScrollView::Limits() const {
    const auto corners = content->WorldCorners();
    const Vec2 first = view().transform().InverseTransformPoint(corners[0]).xy();
    const Vec2 second = view().transform().InverseTransformPoint(corners[2]).xy();
    const Rect window = view().rect();

    // Content that is smaller than the window rests where its pivot says.
    const Vec2 spare = Max(window.size() - (Max(first, second) - Min(first, second)), Vec2::Zero);
    const Vec2 low = Min(first, second) - spare * content->pivot();
    const Vec2 high = Max(first, second) + spare * (Vec2::One - content->pivot());
    const Vec2 here = content->anchoredPosition();
    return Rect::MinMax(here + window.max() - high, here + window.min() - low);
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (movement == ScrollMovement::Unrestricted) return {};
    const Rect limits = Limits();
    const Vec2 back = Min(Max(position, limits.min()), limits.max()) - position;
    return {horizontal && std::abs(back.x) > kRestDistance ? back.x : 0,
            vertical && std::abs(back.y) > kRestDistance ? back.y : 0};
}

Vec2 ScrollView::normalizedPosition() const {
    if (!content) return {};
    const Rect limits = Limits();
    const Vec2 moved = limits.max() - content->anchoredPosition();
    return {limits.width > kRestDistance ? moved.x / limits.width : 0,
            limits.height > kRestDistance ? moved.y / limits.height : 0};
}

bool ScrollView::ScrollsAcross() const { return content && Limits().width > kRestDistance; }

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Vec2 wanted = Limits().PointAt(Vec2::One - position);
    if (Distance(wanted, content->anchoredPosition()) <= kRestDistance) return;
    MoveContentTo(wanted);
    StopMovement();
}

void ScrollView::MoveContentTo(Vec2 position) {
    const Vec2 here = content->anchoredPosition();
    position = {horizontal ? position.x : here.x, vertical ? position.y : here.y};
    if (position != here) content->SetAnchoredPosition(position);
}

bool ScrollView::IsMoving() const { return !finger && velocity.Length() > kMovingSpeed; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The content is grabbed where the finger was when the frame began, so that the drag that this frame brings moves
    // it: in a slow frame that can be the whole of a flick.
    const std::optional<Vec2> local =
        ScreenSpace::ToLocal(view().transform(), event.position - event.delta, event.pressHit.camera);
    if (finger || !content || !local) return;
    finger = event.pointerId;
    grabbedAt = *local;
    contentAtGrab = content->anchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> local = ScreenSpace::ToLocal(view().transform(), event.position, event.pressHit.camera);
    if (finger != event.pointerId || !content || !local) return;
    Vec2 position = contentAtGrab + *local - grabbedAt;
    const Vec2 back = Overshoot(position);
    position += back;
    if (movement == ScrollMovement::Elastic)
        position -= {Rubber(back.x, view().size().x), Rubber(back.y, view().size().y)};
    MoveContentTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger == event.pointerId) finger.reset();
}

void ScrollView::OnDisable() {
    finger.reset();
    StopMovement();
}

void ScrollView::Advance(float seconds) {
    if (!content || seconds <= 0) return;
    if (!finger) {
        Coast(seconds);
    } else if (inertia && lastPosition) {
        const Vec2 step = content->anchoredPosition() - *lastPosition;
        // Each frame weighs by its length, so a long still frame slows the fling as much as the same time of short
        // ones, and no single frame decides it.
        velocity = Lerp(velocity, step / seconds, 1 - std::exp(-seconds * kVelocityFollowRate));
    }
    const Vec2 position = content->anchoredPosition();
    if (std::exchange(lastPosition, position) != position) onValueChanged.Raise(normalizedPosition());
}

void ScrollView::Coast(float seconds) {
    Vec2 position = content->anchoredPosition();
    const Vec2 back = Overshoot(position);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        if (movement == ScrollMovement::Elastic && back[axis] != 0) {
            position[axis] = Math::SmoothDamp(position[axis], position[axis] + back[axis], speed, elasticity, seconds);
            continue;
        }
        speed *= inertia ? std::pow(decelerationRate, seconds) : 0;
        if (std::abs(speed) < kRestSpeed) speed = 0;
        position[axis] += speed * seconds;
    }
    if (movement == ScrollMovement::Clamped) {
        const Vec2 stop = Overshoot(position);
        position += stop;
        velocity = {stop.x != 0 ? 0 : velocity.x, stop.y != 0 ? 0 : velocity.y};
    }
    MoveContentTo(position);
}

}  // namespace engine
