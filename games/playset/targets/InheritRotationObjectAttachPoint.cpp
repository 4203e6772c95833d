/*
 * Specialises the attach point for seats by running the base behaviour first and then adding to
 * it. Accepting an object also turns it, and position updates pick a separate point for
 * characters. Hovering drives the sit and idle reactions, which depend on whether the base's
 * `AttachedObject` is set.
 */
#include "games/playset/targets/InheritRotationObjectAttachPoint.h"

#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/rules/AttachGeometry.h"
#include "platform/scene/Transform.h"

namespace Playset {

void InheritRotationObjectAttachPoint::Describe(engine::Type<InheritRotationObjectAttachPoint>& type) {
    type.Base<ObjectAttachPoint>().Field("m_characterSnappingPoint",
                                         &InheritRotationObjectAttachPoint::m_characterSnappingPoint);
}

void InheritRotationObjectAttachPoint::OnStart() {
    ObjectAttachPoint::OnStart();
    // Falls back in two steps: the base snapping point, then the seat's own transform.
    if (!m_characterSnappingPoint)
        m_characterSnappingPoint = m_snappingPoint ? m_snappingPoint : engine::Ref(transform());
}

engine::Vec2 InheritRotationObjectAttachPoint::CharacterSnappingPointPosition() const {
    return m_characterSnappingPoint ? m_characterSnappingPoint->position().xy() : SnappingPointPosition();
}

void InheritRotationObjectAttachPoint::AcceptObject(FerritObject& object) {
    ObjectAttachPoint::AcceptObject(object);
    // The local rotation is copied, after the base has attached the object and raised its events.
    object.transform().SetLocalRotation(transform().localRotation());
}

void InheritRotationObjectAttachPoint::UpdateHeldObject(engine::Vec2 offset) {
    if (!AttachedObject) return;
    // The base version knows one snapping point only, so the choice between the two is made here
    // for each update.
    const engine::Vec2 snap = AttachedObject->IsCharacter ? CharacterSnappingPointPosition() : SnappingPointPosition();
    AttachedObject->transform().SetPosition(AttachedPosition(snap, -offset));
    AttachedObject->UpdateAttachPoints();
}

void InheritRotationObjectAttachPoint::OnHoverEnter(FerritObject* object) {
    ObjectAttachPoint::OnHoverEnter(object);
    const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance();
    // An occupied seat triggers no sitting, so a second character carried over it keeps its pose.
    if (!object || !object->IsCharacter || AttachedObject || !reactions) return;
    reactions->CharacterSit(dynamic_cast<Character*>(object));
}

void InheritRotationObjectAttachPoint::OnHoverExit(FerritObject* object) {
    ObjectAttachPoint::OnHoverExit(object);
    const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance();
    // A character that was just attached here also stops hovering; it must stay seated, so idle is
    // only for one that left without being held.
    if (!object || !object->IsCharacter || AttachedObject.Get() == object || !reactions) return;
    reactions->CharacterIdle(dynamic_cast<Character*>(object));
}

}  // namespace Playset
