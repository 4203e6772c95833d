#pragma once

#include "games/playset/events/FerritEvent.h"
#include "platform/core/Event.h"
#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace Playset {

class TransformMovable;

enum class StandableAreaType { FLOOR = 0, SHELF = 1 };

/// A floor or shelf on which a dropped or falling prop comes to rest. Of several under a prop, the highest weight
/// wins, then the nearest snapping point. Listed with the scene's querier for its life.
class StandableArea : public engine::Component {
public:
    static void Describe(engine::Type<StandableArea>& type);

    virtual bool CanAcceptObjectToStand(TransformMovable& movable);
    virtual void SelectStandableArea(TransformMovable& movable);
    virtual void DeselectStandableArea(TransformMovable& movable);
    bool InBounds(engine::Vec2 pos) const;

    bool HasSnappingPoint() const { return static_cast<bool>(m_snappingPoint); }
    /// Its world (x, y); infinite without one.
    engine::Vec2 SnappingPointPosition() const;
    int Weight() const { return m_weight; }
    StandableAreaType Type() const { return m_type; }
    void SetType(StandableAreaType type) { m_type = type; }

    bool CanAcceptCharacters = true;

protected:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::Transform> m_snappingPoint;
    int m_weight = 1;
    StandableAreaType m_type = StandableAreaType::FLOOR;
    bool m_drawGizmos = false;  ///< The editor outlines the area in this colour; play never reads them.
    engine::Color m_gizmoColor{1, 0, 0, 1};
    engine::Ref<engine::Collider2D> m_triggerCollider;
};

/// A standable area that also tells when its first prop arrives, when any prop arrives, and when its last one leaves.
class InvokeEventStandableArea final : public StandableArea {
public:
    static void Describe(engine::Type<InvokeEventStandableArea>& type);

    void SelectStandableArea(TransformMovable& movable) override;
    void DeselectStandableArea(TransformMovable& movable) override;

    FerritEvent m_onNewObjectStand;
    FerritEvent m_onFirstOnArea;
    FerritEvent m_onEmptiedArea;
    int objectCount = 0;  ///< Props standing on it now.
};

}  // namespace Playset
