#pragma once

#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/SScreen.h"
#include "platform/ui/PointerEvent.h"

namespace QEL::Gui {

/// Makes the clip of a screen's control take presses, and reports presses and releases with the pointer's screen
/// position. A screen without that control hears nothing.
inline void ListenToHitArea(Pavo::SScreen& screen, std::string_view control, std::function<void(engine::Vec2)> press,
                            std::function<void(engine::Vec2)> release = {}) {
    if (!screen.ExistsControl(control)) return;
    const engine::Ref<Pavo::SAnimation> clip = screen.GetControl(control)->clip();
    if (!clip) return;
    clip->SetInteractive(true);
    if (press) {
        clip->onPointerPress.Add(
            screen, [press](Pavo::SAnimation&, const engine::PointerEvent& event) { press(event.position); });
    }
    if (release) {
        clip->onPointerRelease.Add(
            screen, [release](Pavo::SAnimation&, const engine::PointerEvent& event) { release(event.position); });
    }
}

/// A release this far from its press, in screen pixels, or nearer, is a tap; farther, a swipe.
inline constexpr float kSwipeDistance = 50;

/// What a finger's lifting makes of its press on a hit area.
struct Stroke {
    enum Kind { None, Tap, SwipeLeft, SwipeRight };

    Kind kind = None;  ///< None when no press was held.
    float across = 0;  ///< From the press to the release, in screen pixels; to the right is positive.

    bool IsSwipe() const { return kind == SwipeLeft || kind == SwipeRight; }
};

/// Remembers where a finger came down on a hit area, and reads its release against that as a tap or a swipe across.
/// A screen presses it only when the press may count, so a release with no press held before it is nothing.
///
///     void OnRelease(engine::Vec2 at) {
///         if (const Stroke stroke = m_swipe.Release(at); stroke.IsSwipe()) Scroll(stroke.kind == Stroke::SwipeRight);
///     }
class SwipeTest {
public:
    void Press(engine::Vec2 at) {
        m_pressX = at.x;
        m_held = true;
    }

    /// Reads the release at `at`, and lets the press go.
    Stroke Release(engine::Vec2 at) {
        if (!std::exchange(m_held, false)) return {};
        const float across = at.x - m_pressX;
        if (std::abs(across) <= kSwipeDistance) return {Stroke::Tap, across};
        return {across > 0 ? Stroke::SwipeRight : Stroke::SwipeLeft, across};
    }

    /// A press is down, and its release not yet read.
    bool held() const { return m_held; }

private:
    float m_pressX = 0;
    bool m_held = false;
};

}  // namespace QEL::Gui
