#pragma once

#include <functional>

#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/tween/TweenEasing.h"
#include "platform/core/Owned.h"

namespace Pavo {
class DisplayObject;
}

namespace QEL::Gui {

/// Eases one value from a start to an end, handing every step to `apply`, and then runs `done`. Its owner steps it
/// in milliseconds; a new `Start` or `Free` drops the glide under way without its `done`.
class Glide {
public:
    void Start(float from, float to, int ms, Pavo::TweenEasing::FunctionTween easing, std::function<void(float)> apply,
               std::function<void()> done = {});
    void Update(float dt);
    void Free();
    bool running() const { return static_cast<bool>(tween); }

private:
    void OnCompleted(Pavo::Interpolate& interpolate);

    engine::Owned<Pavo::Interpolate> tween;
    std::function<void(float)> onStep;
    std::function<void()> onDone;
};

/// The dip of a pressed slot or picture: its scale goes down to 0.7 in 100 ms, then back to 1 in 300 ms with a little
/// overshoot.
class PressBounce {
public:
    void Start(Pavo::DisplayObject& display);
    void Update(float dt) { glide.Update(dt); }
    void Free();
    /// The way back up is under way; a press then starts no new dip.
    bool returning() const { return m_animationTween; }

private:
    Glide glide;
    bool m_animationTween = false;
};

}  // namespace QEL::Gui
