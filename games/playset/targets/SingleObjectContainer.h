#pragma once

#include "games/playset/objects/Interfaces.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/scene/Component.h"

namespace Playset {

/// A box, a cupboard: it keeps one dropped prop, shrunk to fit and drawn just above it, and tells the scene when the
/// prop arrives and leaves. It starts hidden, with what it holds, until the scene shows it. It takes no character
/// unless its filter is set to override that.
class SingleObjectContainer final : public engine::Component, public IDropTarget {
public:
    static void Describe(engine::Type<SingleObjectContainer>& type);

    int Priority() const override { return m_priority; }
    void SetPriority(int priority) override { m_priority = priority; }
    bool CanAcceptObject(FerritObject& object) override;
    /// Whether anything is held, whatever is asked about.
    bool HasAttachedObject(FerritObject*) const override { return static_cast<bool>(m_attachedObject); }
    void AcceptObject(FerritObject& object) override;
    engine::Ref<FerritObject> RemoveObject(FerritObject* objectToRemove) override;
    engine::Ref<FerritObject> GetAttachedObject() const override { return m_attachedObject; }
    engine::Ref<FerritObject> GetAttachedOwner() const override { return m_owner; }
    engine::Transform& GetTransform() const override { return transform(); }
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;

    /// Shows or hides what it holds.
    void SetVisualStateOfAttachedObject(bool visible);

    int m_priority = 0;
    bool m_shouldSnapObjectToPoint = false;
    engine::Ref<engine::Transform> m_snappingPoint;  ///< Its own transform when snapping without one.
    engine::Ref<FerritObject> m_initiallyHeldObject;
    bool m_disableOnStart = true;
    FerritObjectEventWrapper m_onReceivedEvent;
    FerritObjectEventWrapper m_onRemovedEvent;  ///< Carries the object named in the removal.
    bool m_scaleObjectOnReceive = true;
    bool m_overrideDefaultFilter = false;
    FilterFlags m_filter;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    engine::Ref<FerritObject> m_owner;
    engine::Ref<FerritObject> m_attachedObject;
    engine::Vec3 m_attachedObjectOriginalScale;
};

}  // namespace Playset
