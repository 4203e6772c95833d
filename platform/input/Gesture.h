#pragma once

#include <map>
#include <span>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/FunctionRef.h"
#include "platform/core/Owned.h"
#include "platform/input/Touch.h"

namespace engine {

/// A pan, pinch or twist reports `Began`, then `Executing` for each step, then `Ended`. A tap or swipe reports only
/// `Ended`. Between gestures the state is `Possible`.
enum class GestureState { Possible, Began, Executing, Ended };

/// A recogniser watches the fingers, before any update and at any time scale, for as long as it exists and is enabled.
/// While one is under way no other can happen, unless they were allowed to run together. Distances are in inches.
///
///     Owned<PanGesture> pan = MakeOwned<PanGesture>();
///     pan->stateChanged.Add(this, [this] { if (pan->IsExecuting()) Scroll(pan->delta()); });
class Gesture : public Object {
public:
    Gesture();

    GestureState state() const { return current; }
    bool IsExecuting() const { return current == GestureState::Executing; }
    bool HasEnded() const { return current == GestureState::Ended; }

    /// The middle of its fingers, in screen pixels: now, when the last of them landed or left, and this frame's step.
    Vec2 focus() const { return middle; }
    Vec2 startFocus() const { return start; }
    Vec2 delta() const { return step; }
    Vec2 velocity() const { return speed; }  ///< Of the focus, in pixels a second, smoothed.
    int fingerCount() const { return static_cast<int>(fingers.size()); }

    bool enabled() const { return isEnabled; }
    /// Disabling drops what is under way without a report.
    void SetEnabled(bool on);
    void AllowTogetherWith(Gesture& other);

    int minFingers = 1;
    /// With more than this down, it is not this gesture. Once it is under way, it leaves out the fingers that land
    /// beyond this, unless with them they make a gesture that this one would hold back.
    int maxFingers = 1;
    bool ignoresControls = true;  ///< Leaves alone the fingers that land on buttons, sliders and the like.
    bool exclusive = true;        ///< If not, it runs together with every other.
    Event<Gesture&> stateChanged;

protected:
    /// The fingers have changed: measuring starts again.
    virtual void OnRegroup() {}
    /// A gesture that happens at once belongs to the fingers that landed last. The ones that were down before, when
    /// they are spent or too many with the new ones, are resting (a hand laid on the screen), and are left out.
    /// Any gesture leaves out the fingers that had lain still for a while when others landed.
    virtual bool HappensAtOnce() const { return false; }
    /// A frame with the right number of fingers down; `lifting` if one of them leaves in it.
    virtual void OnFingers(bool lifting) = 0;

    /// For gestures that last: reports a step, once `crossedThreshold` has been true and no rival is under way.
    void Continue(bool crossedThreshold);
    /// For gestures that happen at once. Its fingers cannot make it again until they have left.
    void Complete();
    void Fail() { isSpent = true; }

    bool IsUnderWay() const { return current == GestureState::Began || current == GestureState::Executing; }
    std::span<const Touch> tracked() const { return fingers; }
    static float Inches(float pixels);

private:
    friend class InputService;

    void Feed(std::span<const Touch> touches, std::span<const int> onControls);
    bool Track(std::span<const Touch> touches, std::span<const int> onControls);
    bool LetGo(FunctionRef<bool(const Touch&)> leaves);
    bool IsResting(const Touch& finger) const;
    bool LeaveOutRestingFingers();
    bool StartOverWithNewFingers();
    bool KeepsItsFingers(int withLanded) const;
    void Measure(bool regrouped);
    bool IsRival(const Ref<Gesture>& other) const;
    bool HasRival() const;
    void Report(GestureState state);

    GestureState current = GestureState::Possible;
    std::vector<Touch> fingers;
    std::map<int, float> landings;  ///< When each finger that it follows landed, by its id.
    std::vector<Ref<Gesture>> partners;
    Vec2 middle, start, step, speed;
    bool isEnabled = true;
    bool isSpent = false;
};

/// A short touch that stays in place.
class TapGesture final : public Gesture {
public:
    float threshold = 0.3f;   ///< How far the finger may stray.
    float maxSeconds = 0.4f;  ///< How long it may stay.

private:
    void OnRegroup() override;
    void OnFingers(bool lifting) override;
    bool HappensAtOnce() const override { return true; }

    float landedAt = 0;
};

/// Fingers that move together.
class PanGesture final : public Gesture {
public:
    float threshold = 0.2f;

private:
    void OnFingers(bool lifting) override;
};

/// Fingers that move apart or together.
class PinchGesture final : public Gesture {
public:
    PinchGesture();

    /// What this step multiplies a scale by: above 1 as the fingers part.
    float scaleMultiplier() const { return multiplier; }

    float threshold = 0.15f;
    float zoomSpeed = 1;  ///< At 1 the scale follows the fingers exactly.

private:
    void OnRegroup() override;
    void OnFingers(bool lifting) override;
    float Spread() const;

    float firstSpread = 0;
    float lastSpread = 0;
    float multiplier = 1;
};

/// Two fingers that turn about each other.
class TwistGesture final : public Gesture {
public:
    TwistGesture();

    float deltaDegrees() const { return turned; }  ///< Of this step; anticlockwise is positive.

    float thresholdDegrees = 3;

private:
    void OnRegroup() override;
    void OnFingers(bool lifting) override;
    Vec2 Line() const;

    Vec2 firstLine;
    Vec2 lastLine;
    float turned = 0;
};

enum class SwipeDirection { Any, Left, Right, Down, Up };

/// A quick stroke. It is reported as soon as it is long enough, while the finger may still be down.
class SwipeGesture final : public Gesture {
public:
    SwipeDirection endDirection() const { return found; }

    SwipeDirection direction = SwipeDirection::Any;
    float minDistance = 0.5f;
    float minSpeed = 1;               ///< Inches a second.
    float directionThreshold = 1.5f;  ///< How many times longer it must be along its axis than across.

private:
    void OnFingers(bool lifting) override;
    bool HappensAtOnce() const override { return true; }

    SwipeDirection found = SwipeDirection::Any;
};

}  // namespace engine
