#pragma once

#include <optional>
#include <vector>

#include "games/playset/objects/Interfaces.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/scene/Component.h"

namespace Playset {

/// A held object and the scale it had before a container shrank it.
struct AttachedFerritObject {
    engine::Ref<FerritObject> Object;
    engine::Vec3 ObjectOriginalScale;
};

/// One slot of a multi-object container.
struct SnappingPoint {
    static void Describe(engine::Type<SnappingPoint>& type);

    bool CanAcceptObject(const FerritObject* object) const;
    void AcceptObject(FerritObject& object, engine::Vec3 originalScale);
    std::optional<AttachedFerritObject> RemoveAttachedObject(const FerritObject& object);
    bool HasAttatchedObject(const FerritObject& object) const;
    int AmountBeingHeld() const { return static_cast<int>(m_heldFerritObjects.size()); }
    bool CanAcceptInfiniteObjects() const { return AmountThatCanBeHeld < 0; }

    int AmountThatCanBeHeld = -1;  ///< Negative: unlimited.
    engine::Ref<engine::Transform> SnappingPointTransform;
    engine::Ref<FerritObject> ObjectToHoldOnStartup;
    std::vector<AttachedFerritObject> m_heldFerritObjects;  ///< In arrival order.
};

/// A basket, a tray: it keeps several dropped props in its slots, each shrunk to fit and drawn above it. A prop goes
/// to the open slot nearest to the finger that dropped it.
class MultiObjectContainer final : public engine::Component, public IDropTarget {
public:
    static void Describe(engine::Type<MultiObjectContainer>& type);

    int Priority() const override { return m_priority; }
    void SetPriority(int priority) override { m_priority = priority; }
    bool CanAcceptObject(FerritObject& object) override;
    bool HasAttachedObject(FerritObject* object) const override;
    void AcceptObject(FerritObject& object) override;
    engine::Ref<FerritObject> RemoveObject(FerritObject* object) override;
    engine::Ref<FerritObject> GetAttachedObject() const override { return nullptr; }
    engine::Ref<FerritObject> GetAttachedOwner() const override { return m_owner; }
    engine::Transform& GetTransform() const override;
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;

    void SetVisualStateOfAttachedObjects(bool visible);
    /// One slot of capacity 1 for each active transform below the container.
    void AutoFillSnappingPointChildren();
    int MaximumItems() const;
    bool IsInfinite() const { return m_isInfinite; }
    int AmountStored() const { return m_amountStored; }
    bool HasSnappingPoints() const { return !m_snappingPoints.empty(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    int m_priority = 0;
    bool m_disableOnStart = true;
    FilterFlags m_filter;
    std::vector<SnappingPoint> m_snappingPoints;
    engine::Ref<FerritObject> m_owner;
    int m_amountStored = 0;
    bool m_isInfinite = false;
};

}  // namespace Playset
