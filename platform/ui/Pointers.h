#pragma once

#include "platform/ui/PointerEvent.h"

namespace engine {

/// The sender of pointer events. It is always there, and runs before the updates at any time scale: a scene needs
/// only a ray caster. PointerEvent.h says who gets what.
struct Pointers {
    /// For the queries: the mouse, that is, whichever finger is the oldest.
    static constexpr int kPrimary = -1;

    /// Everything that the enabled ray casters find at a screen point, front to back.
    static std::vector<PointerHit> HitsAt(Vec2 screen);
    /// The front one. May be absent.
    static Ref<SceneObject> ObjectAt(Vec2 screen);

    /// What is under a finger that is down or has lifted in this frame. May be absent.
    static Ref<SceneObject> ObjectUnder(int pointerId = kPrimary);
    static bool IsOverObject(int pointerId = kPrimary) { return static_cast<bool>(ObjectUnder(pointerId)); }

    /// The object that takes the keys: an input field that was tapped, until a finger lands elsewhere. May be absent.
    static Ref<SceneObject> Selected();
    static void SetSelected(Ref<SceneObject> object);

    // Settings, which the clean-up restores.
    static int DragThreshold();  ///< In pixels; 10 at first.
    static void SetDragThreshold(int pixels);
    static bool Enabled();
    /// Turning it off ends what the fingers are doing without a click, and ignores new ones.
    static void SetEnabled(bool on);
};

}  // namespace engine
