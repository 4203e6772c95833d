#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace engine {

class RawImage;
class Raycaster;

/// Something under a screen point.
struct PointerHit {
    Ref<SceneObject> object;  ///< Absent: nothing.
    Ref<Raycaster> raycaster;
    Ref<Camera> camera;  ///< Absent for an overlay.
    Vec3 worldPosition;
    float distance = 0;  ///< From the camera.
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// The raw image through which the camera's world was hit, if the camera draws into a texture. The hit is drawn
    /// where the image is.
    Ref<const RawImage> shownBy;
};

/// One finger, as handlers see it; it lasts while the finger is down. Scene bindings can pass it on to a method.
class PointerEvent final : public Object {
public:
    int pointerId = 0;  ///< The touch's finger id.
    Vec2 position;      ///< Screen pixels.
    Vec2 delta;         ///< Since the last frame.
    Vec2 pressPosition;
    PointerHit hit;       ///< What is under it now.
    PointerHit pressHit;  ///< What was under it when it landed.

    Ref<SceneObject> pressed;  ///< Who gets the up.
    Ref<SceneObject> dragged;  ///< Who gets the drag; set from the press on.
    bool dragging = false;
};

// A component takes pointer events by implementing these, and gets them while it is enabled. An event starts at the
// object that was hit, and goes to the first object at or above it that has a handler: to every handler there.
// Lifting a finger sends up, click, drop, end of drag and exit, in that order.

/// Unlike the others, enter and exit also go to every ancestor. An object that goes inactive under the finger hears no
/// exit, and is entered again if it comes back under it. A control enabled under the finger is entered too; other
/// components are not.
class PointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;

protected:
    ~PointerEnterHandler() = default;
};

class PointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~PointerExitHandler() = default;
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// A handler that says so is pressed by a finger that landed on nothing that takes a press, when the handler comes
    /// under it, as a stick shown under a thumb already down; the press then starts from there. A button is not: it
    /// would be clicked by a finger that never meant it.
    virtual bool TakesFingersAlreadyDown() const { return false; }

protected:
    ~PointerDownHandler() = default;
};

/// Goes to the pressed object, wherever the finger is: as it lifts, or as it begins to drag another object.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// The finger landed and lifted on the object, and dragged no other in between. Fingers that press a control together
/// tap it once: only the first of them to lift over it clicks.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// A drag begins once the finger has moved `Pointers::DragThreshold` from where it landed.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

    /// The finger has landed, and a drag would come here.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    /// Moving by itself as the finger lands: then the finger only stops it, and clicks nothing.
    virtual bool IsMoving() const { return false; }
    virtual bool UsesDragThreshold() const { return true; }
    /// False lets drags pass on to the ancestors.
    virtual bool TakesDrags() const { return true; }

protected:
    ~DragHandler() = default;
};

/// A drag has ended over the object; `PointerEvent::dragged` is what it carried.
class DropHandler {
public:
    virtual void OnDrop(const PointerEvent& event) = 0;
    /// False lets drops pass on to the ancestors.
    virtual bool TakesDrops() const { return true; }

protected:
    ~DropHandler() = default;
};

}  // namespace engine
