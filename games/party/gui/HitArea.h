#pragma once

#include <functional>
#include <string_view>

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

}  // namespace QEL::Gui
