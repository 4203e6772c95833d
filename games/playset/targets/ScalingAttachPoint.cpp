/*
 * Fits a held object into a box and undoes that on removal, on top of what `ObjectAttachPoint`
 * does. Accepting stores the object's scale and hold offset, and removing writes them back, so the
 * two calls work as a pair around one held object.
 */
#include "games/playset/targets/ScalingAttachPoint.h"

#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Playset {
namespace {
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 0.5f;
}  // namespace

void ScalingAttachPoint::Describe(engine::Type<ScalingAttachPoint>& type) {
    type.Base<ObjectAttachPoint>().Field("m_boundingBoxToScaleIn", &ScalingAttachPoint::m_boundingBoxToScaleIn);
}

void ScalingAttachPoint::AcceptObject(FerritObject& object) {
    ObjectAttachPoint::AcceptObject(object);
    const engine::Ref<IMovable> movable = object.MovableScript();
    if (!m_boundingBoxToScaleIn || !movable) return;
    // Both values are read before `Rescale` and `SetHoldOffset` change them, as they are all that
    // `RemoveObject` has to restore from.
    m_oldHoldOffset = movable->GetHoldOffset();
    m_attachedObjectOriginalScale = object.CurrentNonAnimatingScale();
    if (AttachedObject.Get() != &object) return;
    ObjectHelper::Rescale(*m_boundingBoxToScaleIn, object, object.CurrentNonAnimatingScale(), false);
    // Only the x part of the grip is kept: a hold offset of (0.3, -0.1) becomes (0.3, 0).
    movable->SetHoldOffset({m_oldHoldOffset.x, 0});
}

engine::Ref<FerritObject> ScalingAttachPoint::RemoveObject(FerritObject* object) {
    const engine::Ref<FerritObject> removed = ObjectAttachPoint::RemoveObject(object);
    if (!removed || !m_boundingBoxToScaleIn) return removed;
    // Restores the object that was really let go, which need not be the argument.
    removed->Rescale(m_attachedObjectOriginalScale);
    if (const engine::Ref<IMovable> movable = removed->MovableScript()) movable->SetHoldOffset(m_oldHoldOffset);
    return removed;
}

void ScalingAttachPoint::OnHoverEnter(FerritObject* object) {
    if (!object || !CanAcceptObject(*object) || object->IsCharacter) return;
    const engine::Vec3 turn = object->transform().eulerAngles();
    // The x and y angles are passed on unchanged so that only z swings, half a second each way.
    m_hoverPulse.Add(*object,
                     engine::Tween::Rotate(object->transform(), {turn.x, turn.y, kWobbleDegrees}, kWobbleSeconds)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo));
}

}  // namespace Playset
