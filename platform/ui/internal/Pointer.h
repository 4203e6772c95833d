#pragma once

#include "platform/input/Touch.h"
#include "platform/ui/PointerEvent.h"

namespace engine {

/// Follows one finger from landing to lifting, and tells the handlers what it does. Any of them may destroy anything.
class Pointer final : public Object {
public:
    void Follow(const Touch& touch);

    const PointerEvent& event() const { return state; }
    bool HasEnded() const { return hasEnded; }
    /// Whether the finger is over the object or a child of it, and came there in the object's present activation.
    /// A component enabled since has heard no enter.
    bool Hovers(const SceneObject& object) const;

private:
    /// An object under the finger, with its activations when the finger came over it.
    struct Hovered {
        Ref<SceneObject> object;
        std::uint64_t activations = 0;

        /// Going inactive ends a hover, and tells the handlers nothing, as they are inactive then: the finger leaving
        /// later is no exit, and coming back under the finger is an enter.
        bool HasLasted() const { return object && object->IsActive() && object->activations() == activations; }
        bool operator==(const Hovered&) const = default;
    };

    void Hover(Ref<SceneObject> target);
    void Press();
    /// A finger that pressed nothing presses what has come under it, if that takes fingers already down.
    void PressLate();
    void Drag();
    void Release(bool completes);
    /// Fingers that press a control together tap it once: the first to lift over it clicks, the others do not.
    void ForgetClicksOn(Ref<SceneObject> control);

    PointerEvent state;
    std::vector<Hovered> hovered;  ///< The object under the finger, then its ancestors.
    Ref<SceneObject> clickTarget;
    bool usesThreshold = true;
    bool hasEnded = false;
};

/// The first object at or above this one that would take a press, a click or a drag. May be absent.
Ref<SceneObject> ResponderFor(Ref<SceneObject> object);

}  // namespace engine
