#pragma once

#include <vector>

#include "games/playset/objects/Interfaces.h"
#include "games/playset/rules/AttachGeometry.h"
#include "games/playset/rules/ContainerFilter.h"
#include "games/playset/targets/HoverPulse.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace Playset {

/// The flags of a `ContainerFilter` as a scene sets them.
struct FilterFlags {
    static void Describe(engine::Type<FilterFlags>& type);
    ContainerFilter ToFilter() const;

    bool m_strictFiltering = false;
    bool m_acceptCharacter = false, m_acceptToy = false, m_acceptPet = false, m_acceptTool = false;
    bool m_acceptEdible = false, m_acceptHoldable = false, m_acceptHats = false;
    bool m_acceptSmall = false, m_acceptMedium = false, m_acceptLarge = false;
    bool m_acceptClothing = false, m_acceptFaceItems = false;
};

/// One place on a playset object where one other object can be put: a seat, a hand, a spot on a shelf. Its owner
/// keeps what it holds on its snapping point every frame, so held objects follow, and their own held objects follow
/// them. An acceptable prop carried over it pulses in size.
class ObjectAttachPoint : public engine::Component, public IDropTarget, public IHoverTarget {
public:
    enum class BoundsCheckType { SPRITE_CHECK = 0, COLLIDER_CHECK = 1, RADIAL_CHECK = 2 };

    static void Describe(engine::Type<ObjectAttachPoint>& type);

    int Priority() const override { return m_priority; }
    void SetPriority(int priority) override { m_priority = priority; }
    /// An occupied point still accepts: the new object replaces the old one.
    bool CanAcceptObject(FerritObject& object) override;
    bool HasAttachedObject(FerritObject* object) const override;
    void AcceptObject(FerritObject& object) override;
    /// Lets go of whatever it holds, whatever the argument.
    engine::Ref<FerritObject> RemoveObject(FerritObject* object) override;
    engine::Ref<FerritObject> GetAttachedObject() const override { return AttachedObject; }
    engine::Ref<FerritObject> GetAttachedOwner() const override { return AttachPointOwner; }
    engine::Transform& GetTransform() const override { return transform(); }
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;
    void OnHoverEnter(FerritObject* object) override;
    void OnHoverStay(FerritObject* object) override;
    void OnHoverExit(FerritObject* object) override;

    /// Puts the held object's point at the snapping point plus `offset`, with z 0, then places what it holds.
    virtual void UpdateHeldObject(engine::Vec2 offset);
    void SetCanAcceptAndRemoveObject(bool can);
    void ToggleCanAcceptAndRemoveObject();
    void SetAxisLimit(AxisLimit limit) { m_xAxisLimit = limit; }

    bool UsingObjectHoldPosition() const { return m_useObjectHoldPoint; }
    float ThresholdMin() const { return m_attachThresholdMin; }
    AxisLimit AxisLimitX() const { return m_xAxisLimit; }
    engine::Vec2 SnappingPointPosition() const;

    engine::Event<> m_attachEvent;
    engine::Event<> m_detachEvent;
    bool PopOffAttachedFromParent = false;  ///< Kept for the scene data; nothing reads it.
    engine::Ref<FerritObject> AttachedObject;
    engine::Ref<FerritObject> AttachPointOwner;
    /// How far a character's hand has reached for a prop, from 0 to 1, and the point it reaches for.
    float attachTargetLerpT = 0;
    engine::Vec3 attachTargetPt;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    BoundsCheckType m_overlappingCheckType = BoundsCheckType::SPRITE_CHECK;
    int m_priority = 0;
    engine::Ref<FerritObject> m_objectAttachedOnStart;
    float m_attachThresholdMin = 0.9f;
    float m_attachThresholdMax = 1;  ///< Kept for the scene data; nothing reads it.
    engine::Ref<engine::Transform> m_snappingPoint;
    AxisLimit m_xAxisLimit = AxisLimit::None;
    FilterFlags m_filter;
    bool m_canAttachAndRemoveObject = true;
    engine::Ref<engine::Collider2D> m_attachCollider;
    bool m_useObjectHoldPoint = true;
    HoverPulse m_hoverPulse;
};

}  // namespace Playset
