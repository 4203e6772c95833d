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
/// It is pressed only when the press may count, so a release with no press held before it is nothing.
///
/// A screen's own strokes count only while it stands at rest in its main frame: a finger that comes down as the screen
/// moves in, or once it has begun to leave, starts nothing. `Listen` holds that guard for the screen.
///
///     m_swipe.Listen(*this, "mcGuiCollisionScroll", [this](const Stroke& stroke) {
///         if (stroke.IsSwipe()) Scroll(stroke.kind == Stroke::SwipeRight);
///     });
class SwipeTest {
public:
    /// Whether a stroke's release is held to the screen's guard too: one that fails it then reads as nothing.
    enum class Guarded { Press, PressAndRelease };

    /// Hears strokes on the screen's hit area `control`, which may be one of several that share this test. A press
    /// there starts one while the screen is in its main frame and `mayStart`, if given, agrees; each release of a
    /// press that started goes to `onStroke`.
    void Listen(Pavo::SScreen& screen, std::string_view control, std::function<void(const Stroke&)> onStroke,
                std::function<bool()> mayStart = {}, Guarded guarded = Guarded::Press) {
        const auto takes = [&screen, mayStart] { return screen.IsStopped() && (!mayStart || mayStart()); };
        ListenToHitArea(
            screen, control,
            [this, takes](engine::Vec2 at) {
                if (takes()) Press(at);
            },
            [this, takes, guarded, onStroke = std::move(onStroke)](engine::Vec2 at) {
                const Stroke stroke = Release(at);
                if (stroke.kind == Stroke::None || (guarded == Guarded::PressAndRelease && !takes())) return;
                onStroke(stroke);
            });
    }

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
