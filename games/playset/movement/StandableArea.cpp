/*
 * Provides areas that a prop can stand on, with a test for the bounds, a test for who may stand
 * there and an optional point to snap to. Each area registers with the scene's querier when it
 * starts. Selecting and deselecting do nothing in the base; the derived type uses them to count
 * occupants and play events as they come and go.
 */
#include "games/playset/movement/StandableArea.h"

#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Collider2D.h"

namespace Playset {

void StandableArea::Describe(engine::Type<StandableArea>& type) {
    type.Field("CanAcceptCharacters", &StandableArea::CanAcceptCharacters)
        .Field("m_snappingPoint", &StandableArea::m_snappingPoint)
        .Field("m_weight", &StandableArea::m_weight)
        .Field("m_type", &StandableArea::m_type)
        .Field("m_drawGizmos", &StandableArea::m_drawGizmos)
        .Field("m_gizmoColor", &StandableArea::m_gizmoColor);
}

void StandableArea::OnCreate() {
    m_triggerCollider = GetComponent<engine::Collider2D>();
    if (m_triggerCollider) {
        m_triggerCollider->isTrigger = true;
    } else {
        Diagnostics::RequiredComponent(*this, "StandableArea", "Awake", "Collider2D");
    }
}

void StandableArea::OnStart() { SceneObjectQuerier::Instance()->RegisterStandableArea(*this); }

bool StandableArea::CanAcceptObjectToStand(TransformMovable& movable) {
    const engine::Ref<FerritObject> owner = movable.GetOwner();
    // Only a known character is ever refused: a movable without an owner is accepted even when
    // characters aren't.
    return CanAcceptCharacters || !owner || !owner->IsCharacter;
}

void StandableArea::SelectStandableArea(TransformMovable& /*movable*/) {}

void StandableArea::DeselectStandableArea(TransformMovable& /*movable*/) {}

bool StandableArea::InBounds(engine::Vec2 pos) const { return ObjectHelper::IsInBounds(m_triggerCollider.Get(), pos); }

engine::Vec2 StandableArea::SnappingPointPosition() const {
    // Infinite coordinates stand for having no snapping point, so a caller must expect them before
    // using the result as a position.
    if (!m_snappingPoint) return {engine::Math::kInfinity, engine::Math::kInfinity};
    return m_snappingPoint->position().xy();
}

void InvokeEventStandableArea::Describe(engine::Type<InvokeEventStandableArea>& type) {
    type.Base<StandableArea>()
        .Field("m_onNewObjectStand", &InvokeEventStandableArea::m_onNewObjectStand)
        .Field("m_onFirstOnArea", &InvokeEventStandableArea::m_onFirstOnArea)
        .Field("m_onEmptiedArea", &InvokeEventStandableArea::m_onEmptiedArea);
}

void InvokeEventStandableArea::SelectStandableArea(TransformMovable& /*movable*/) {
    // The count is tested before it rises, so the first arrival starts both event lists and a
    // second one only m_onNewObjectStand.
    if (objectCount == 0) StartRoutine(m_onFirstOnArea.Invoke());
    ++objectCount;
    StartRoutine(m_onNewObjectStand.Invoke());
}

// Each call has to match an earlier select, as the count is the only record of who stands here.
// With two occupants, the first to leave plays nothing and the second, finding the count at 1,
// starts m_onEmptiedArea.
void InvokeEventStandableArea::DeselectStandableArea(TransformMovable& /*movable*/) {
    if (objectCount == 1) StartRoutine(m_onEmptiedArea.Invoke());
    --objectCount;
}

}  // namespace Playset
