#include "platform/input/Gesture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/InputService.h"

namespace engine {
namespace {

constexpr float kVelocitySmoothing = 0.5f;
constexpr float kMinSpreadPixels = 1;
constexpr float kRestingSeconds = 0.5f;  // Longer than the fingers of one hand take to land together.
constexpr float kRestingInches = 0.2f;   // How far a finger held by the other hand may creep.

}  // namespace

Gesture::Gesture() { Use<InputService>().gestures.emplace_back(this); }

void Gesture::SetEnabled(bool on) {
    isEnabled = on;
    if (on) return;
    fingers.clear();
    landings.clear();
    current = GestureState::Possible;
    isSpent = false;
}

void Gesture::AllowTogetherWith(Gesture& other) {
    partners.emplace_back(other);
    other.partners.emplace_back(this);
}

float Gesture::Inches(float pixels) { return pixels / Screen::Dpi(); }

void Gesture::Feed(std::span<const Touch> touches, std::span<const int> onControls) {
    if (!isEnabled) return;
    bool regrouped = Track(touches, onControls);
    if (fingers.empty()) return;
    regrouped = LeaveOutRestingFingers() || regrouped;
    if (HappensAtOnce()) regrouped = StartOverWithNewFingers() || regrouped;
    Measure(regrouped);

    if (fingerCount() > maxFingers || std::ranges::count(fingers, TouchPhase::Canceled, &Touch::phase) > 0) Fail();
    const auto staying = std::ranges::count(fingers, false, &Touch::IsLifted);
    if (!isSpent && fingerCount() >= minFingers) {
        if (regrouped) OnRegroup();
        OnFingers(staying < fingerCount());
    }
    if (IsUnderWay() && (isSpent || staying < minFingers)) Report(GestureState::Ended);
    if (staying == 0) {
        fingers.clear();
        landings.clear();
        isSpent = false;
    }
}

// Stops following the fingers that `leaves` picks, and forgets when they landed.
bool Gesture::LetGo(FunctionRef<bool(const Touch&)> leaves) {
    return std::erase_if(fingers, [&](const Touch& finger) {
               if (!leaves(finger)) return false;
               landings.erase(finger.fingerId);
               return true;
           }) > 0;
}

bool Gesture::Track(std::span<const Touch> touches, std::span<const int> onControls) {
    const bool lifted = LetGo([](const Touch& finger) { return finger.IsLifted(); });
    std::vector<Touch> landed;
    for (const Touch& touch : touches) {
        if (const auto known = std::ranges::find(fingers, touch.fingerId, &Touch::fingerId); known != fingers.end()) {
            *known = touch;
        } else if (touch.phase == TouchPhase::Began &&
                   !(ignoresControls && std::ranges::count(onControls, touch.fingerId) > 0)) {
            landed.push_back(touch);
        }
    }
    if (landed.empty() || KeepsItsFingers(fingerCount() + static_cast<int>(landed.size()))) return lifted;
    for (const Touch& touch : landed) {
        fingers.push_back(touch);
        landings[touch.fingerId] = Time::UnscaledNow();
    }
    return true;
}

// Fingers that land beside a gesture under way, too many for it, are a palm or the other hand, and it goes on with its
// own. Unless all of them together would make a gesture that this one keeps from happening: a pan of one finger gives
// way to the pinch that a second finger begins.
bool Gesture::KeepsItsFingers(int withLanded) const {
    if (!IsUnderWay() || withLanded <= maxFingers) return false;
    return std::ranges::none_of(Use<InputService>().gestures, [&](const Ref<Gesture>& other) {
        return IsRival(other) && other->enabled() && other->minFingers <= withLanded && withLanded <= other->maxFingers;
    });
}

bool Gesture::IsResting(const Touch& finger) const {
    return finger.phase != TouchPhase::Began && Time::UnscaledNow() - landings.at(finger.fingerId) >= kRestingSeconds &&
           Inches(Distance(finger.position, finger.startPosition)) <= kRestingInches;
}

// A hand laid on the screen, or one that holds the phone, keeps its fingers still while the other makes the gesture;
// the fingers of one gesture land close together. So when new fingers land, a gesture that has not begun leaves out
// the ones that have lain still for a while, and starts over with the rest.
bool Gesture::LeaveOutRestingFingers() {
    if (IsUnderWay() || std::ranges::count(fingers, TouchPhase::Began, &Touch::phase) == 0) return false;
    if (!LetGo([&](const Touch& finger) { return IsResting(finger); })) return false;
    isSpent = false;
    return true;
}

bool Gesture::StartOverWithNewFingers() {
    const auto landed = std::ranges::count(fingers, TouchPhase::Began, &Touch::phase);
    if (landed == 0 || landed == fingerCount() || landed > maxFingers) return false;
    if (!isSpent && fingerCount() <= maxFingers) return false;
    LetGo([](const Touch& finger) { return finger.phase != TouchPhase::Began; });
    isSpent = false;
    return true;
}

void Gesture::Measure(bool regrouped) {
    middle = step = {};
    for (const Touch& finger : fingers) {
        middle += finger.position / static_cast<float>(fingers.size());
        step += finger.delta / static_cast<float>(fingers.size());
    }
    if (regrouped) {
        start = middle - step;
        speed = {};
    }
    if (Time::UnscaledDelta() > 0) speed = Lerp(speed, step / Time::UnscaledDelta(), kVelocitySmoothing);
}

void Gesture::Continue(bool crossedThreshold) {
    if (!IsUnderWay()) {
        if (!crossedThreshold || HasRival()) return;
        Report(GestureState::Began);
    }
    // A handler may have disabled it.
    if (IsUnderWay()) Report(GestureState::Executing);
}

void Gesture::Complete() {
    isSpent = true;
    if (!HasRival()) Report(GestureState::Ended);
}

bool Gesture::IsRival(const Ref<Gesture>& other) const {
    return other && other != this && exclusive && other->exclusive && std::ranges::count(partners, other) == 0;
}

bool Gesture::HasRival() const {
    return std::ranges::any_of(Use<InputService>().gestures,
                               [&](const Ref<Gesture>& other) { return IsRival(other) && other->IsUnderWay(); });
}

void Gesture::Report(GestureState state) {
    current = state;
    stateChanged.Raise(*this);
    if (current == GestureState::Ended) current = GestureState::Possible;
}

void TapGesture::OnRegroup() { landedAt = Time::UnscaledNow(); }

void TapGesture::OnFingers(bool lifting) {
    if (Inches(Distance(focus(), startFocus())) > threshold || Time::UnscaledNow() - landedAt > maxSeconds) {
        Fail();
    } else if (lifting) {
        Complete();
    }
}

void PanGesture::OnFingers(bool) {
    if (delta() != Vec2::Zero) Continue(Inches(Distance(focus(), startFocus())) >= threshold);
}

PinchGesture::PinchGesture() { minFingers = maxFingers = 2; }

float PinchGesture::Spread() const {
    float sum = 0;
    for (const Touch& finger : tracked()) sum += Distance(finger.position, focus());
    return std::max(2 * sum / static_cast<float>(fingerCount()), kMinSpreadPixels);
}

void PinchGesture::OnRegroup() { firstSpread = lastSpread = Spread(); }

void PinchGesture::OnFingers(bool) {
    const float spread = Spread();
    const float ratio = spread / std::exchange(lastSpread, spread);
    multiplier = std::pow(ratio, zoomSpeed);
    if (ratio != 1) Continue(Inches(std::abs(spread - firstSpread)) >= threshold);
}

TwistGesture::TwistGesture() { minFingers = maxFingers = 2; }

Vec2 TwistGesture::Line() const { return tracked().back().position - tracked().front().position; }

void TwistGesture::OnRegroup() { firstLine = lastLine = Line(); }

void TwistGesture::OnFingers(bool) {
    if (Line() == lastLine) return;
    turned = SignedAngle(std::exchange(lastLine, Line()), Line());
    Continue(Angle(firstLine, lastLine) >= thresholdDegrees);
}

void SwipeGesture::OnFingers(bool) {
    const Vec2 stroke = focus() - startFocus();
    if (Inches(stroke.Length()) < minDistance || Inches(velocity().Length()) < minSpeed) return;

    const float across = std::abs(stroke.x);
    const float along = std::abs(stroke.y);
    if (std::max(across, along) < std::min(across, along) * directionThreshold) return;
    if (across > along) {
        found = stroke.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    } else {
        found = stroke.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }
    if (direction == SwipeDirection::Any || direction == found) Complete();
}

}  // namespace engine
