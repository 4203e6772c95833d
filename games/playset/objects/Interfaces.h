#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vec.h"

namespace engine {
class Transform;
}

namespace Playset {

class FerritObject;
class ObjectAttachPoint;
class StandableArea;
class IDropTarget;

/// A bound event that hands its listeners a playset object.
using FerritObjectEventWrapper = engine::Event<FerritObject&>;

/// Who holds a prop, and by which of its points: what a held prop's held events are told.
struct HoldingInfo {
    engine::Ref<FerritObject> m_owner;  ///< The owner of the attach point, such as a character.
    engine::Ref<ObjectAttachPoint> m_target;

    /// True for a complete record; otherwise logs why and answers false.
    static bool Validate(const HoldingInfo* info);
};

/// The movement of a draggable object. The input handler selects it, moves it under the finger every frame, throws it
/// on release and tells it that it was dropped; it then decides where the object ends up.
class IMovable {
public:
    virtual ~IMovable() = default;

    /// The world point that the held object follows this frame.
    virtual void MoveTo(engine::Vec2 pos) = 0;
    /// Once, when the holding touch ends. With false nothing under the object receives it.
    virtual void OnDropped(bool lookForReceivers) = 0;
    /// A touch, or a spawner handing the object to a finger, has taken hold of it.
    virtual void OnSelected() = 0;
    virtual void DetachFromAttachedPoint() = 0;
    virtual void SetOwner(FerritObject& owner) = 0;
    /// Hands the object back to physics, moving at `velocity` world units a second.
    virtual void EnablePhysics(engine::Vec2 velocity) = 0;
    virtual void DisablePhysics() = 0;
    /// Attaches at once to `target`. An absent target is an error that changes nothing.
    virtual void SelectDropTarget(IDropTarget* target) = 0;
    virtual bool IsAttached() const = 0;
    virtual engine::Ref<IDropTarget> AttachPoint() const = 0;  ///< May be absent.
    /// True: the object keeps the offset to the finger taken at pickup. False: it rides above the fingertip.
    virtual bool MoveBasedOnTouch() const = 0;
    virtual void SetMoveBasedOnTouch(bool on) = 0;
    /// True: the input handler does not keep the object on the screen.
    virtual bool ClampToScreenOverride() const = 0;
    /// Where a holder grips the object, from its position.
    virtual engine::Vec2 GetHoldOffset() const = 0;
    virtual engine::Vec2 SetHoldOffset(engine::Vec2 offset) = 0;
    /// Where the object stands, from its position.
    virtual engine::Vec2 GetStandingPoint() const = 0;
    virtual engine::Ref<StandableArea> GetStandableArea() const = 0;  ///< May be absent.
    virtual engine::Ref<FerritObject> GetOwner() const = 0;
    virtual bool ReturnToStartPositionOnDrop() const = 0;
    virtual void SetReturnToStartPositionOnDrop(bool on) = 0;
};

/// The answers of a movable that a finger moves directly: it never attaches, hands nothing to physics, grips and
/// stands at its own position, and keeps the two drag choices that the input handler sets.
class StillMovable : public IMovable {
public:
    void DetachFromAttachedPoint() override {}
    void EnablePhysics(engine::Vec2) override {}
    void DisablePhysics() override {}
    void SelectDropTarget(IDropTarget*) override {}
    bool IsAttached() const override { return false; }
    engine::Ref<IDropTarget> AttachPoint() const override { return nullptr; }
    bool MoveBasedOnTouch() const override { return m_moveBasedOnTouch; }
    void SetMoveBasedOnTouch(bool on) override { m_moveBasedOnTouch = on; }
    engine::Vec2 GetHoldOffset() const override { return {}; }
    engine::Vec2 SetHoldOffset(engine::Vec2) override { return {}; }
    engine::Vec2 GetStandingPoint() const override { return {}; }
    engine::Ref<StandableArea> GetStandableArea() const override { return nullptr; }
    bool ReturnToStartPositionOnDrop() const override { return m_returnToStartPositionOnDrop; }
    void SetReturnToStartPositionOnDrop(bool on) override { m_returnToStartPositionOnDrop = on; }

private:
    bool m_moveBasedOnTouch = false;
    bool m_returnToStartPositionOnDrop = false;
};

/// What happens when an object is tapped.
class ITappable {
public:
    virtual ~ITappable() = default;
    virtual void Tap() = 0;
};

/// A place where a released object can be put.
class IDropTarget {
public:
    virtual ~IDropTarget() = default;

    /// Of several targets under a dropped object, the higher priority wins.
    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;
    virtual bool CanAcceptObject(FerritObject& object) = 0;
    /// Whether it holds `object`, or anything when `object` is absent.
    virtual bool HasAttachedObject(FerritObject* object) const = 0;
    /// Takes the object. The movable has marked itself attached first.
    virtual void AcceptObject(FerritObject& object) = 0;
    /// Lets go of the object, and returns what was let go (may be absent).
    virtual engine::Ref<FerritObject> RemoveObject(FerritObject* object) = 0;
    virtual engine::Ref<FerritObject> GetAttachedObject() const = 0;
    /// The object that owns the target, such as the character whose hand it is. Absent for a free-standing target.
    virtual engine::Ref<FerritObject> GetAttachedOwner() const = 0;
    virtual engine::Transform& GetTransform() const = 0;
    virtual bool IsPointOverlappingCollider(engine::Vec2 pos) = 0;
};

/// Something that reacts while a held object is carried over it. The argument is the held object; right after a
/// release a second exit comes without one.
class IHoverTarget {
public:
    virtual ~IHoverTarget() = default;

    virtual void OnHoverEnter(FerritObject* object) = 0;
    virtual void OnHoverStay(FerritObject* object) = 0;
    virtual void OnHoverExit(FerritObject* object) = 0;
    /// The hit test at the held object's bottom point.
    virtual bool IsPointOverlappingCollider(engine::Vec2 pos) = 0;
    virtual bool CanAcceptObject(FerritObject& object) = 0;
    virtual engine::Transform& GetTransform() const = 0;
    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;
};

/// A component of a held object that a hover target hands its phases on to, such as a drink that tilts.
class IHoverCallBacks {
public:
    virtual ~IHoverCallBacks() = default;

    virtual void OnHoverEnter(FerritObject& object) = 0;
    virtual void OnHoverStay(FerritObject& object) = 0;
    virtual void OnHoverExit(FerritObject& object) = 0;
    virtual engine::Transform& GetTransform() const = 0;
    /// True when the stay event waits for a hover time, which it writes to `time`.
    virtual bool HasHoverTime(float& time) const = 0;
    virtual bool HasPlayedStayEvent() const = 0;
    virtual void SetHasPlayedStayEvent(bool played) = 0;
    virtual float GetInternalTimer() const = 0;  ///< How long the present hover has lasted, in seconds.
};

}  // namespace Playset
