/*
 * Adapts an attach point to worn items: it swaps the character's default sprite for the item and
 * keeps the item turned with the head. Accepting hides the sprite and stores a rotation, each
 * update turns the item, and removal shows the sprite again. Attaching, placing and letting go are
 * left to `ObjectAttachPoint`.
 */
#include "games/playset/targets/WearablePropDropTarget.h"

#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Playset {

void WearablePropDropTarget::Describe(engine::Type<WearablePropDropTarget>& type) {
    type.Base<ObjectAttachPoint>()
        .Field("m_defaultSpriteToTurnOff", &WearablePropDropTarget::m_defaultSpriteToTurnOff)
        .Field("m_rotationalOffset", &WearablePropDropTarget::m_rotationalOffset);
}

void WearablePropDropTarget::OnCreate() {
    m_thisCollider = GetComponent<engine::CircleCollider2D>();
    if (!m_thisCollider)
        engine::Log::Error("Missing CircleCollider2D on {}!", engine::Strings::Excerpt(object().name()));
    // Only a warning, since the place can work without such a sprite: `AcceptObject` and
    // `RemoveObject` both test the pointer.
    if (!m_defaultSpriteToTurnOff)
        engine::Log::Warning(
            "There is no default sprite to disable when given a wearable! The field m_defaultSpriteToTurnOff should be "
            "whatever the character has on the location of this drop target. Example: Morwens Hat and Tansys Glasses");
    ObjectAttachPoint::OnCreate();
}

void WearablePropDropTarget::OnStart() {
    // Nothing is worn from the start: a saved wearable is put on by the character's saved-prop swapper.
    m_objectAttachedOnStart = nullptr;
    ObjectAttachPoint::OnStart();
}

// Tests this place's own circle collider in every case, so `m_overlappingCheckType` has no effect
// on a wearable place.
bool WearablePropDropTarget::IsPointOverlappingCollider(engine::Vec2 pos) {
    return ObjectHelper::IsInBounds(m_thisCollider.Get(), pos);
}

void WearablePropDropTarget::AcceptObject(FerritObject& object) {
    ObjectAttachPoint::AcceptObject(object);
    if (m_defaultSpriteToTurnOff) m_defaultSpriteToTurnOff->SetEnabled(false);
    m_rotationOnAttach = object.transform().rotation();
}

void WearablePropDropTarget::UpdateHeldObject(engine::Vec2 offset) {
    ObjectAttachPoint::UpdateHeldObject(offset);
    // The offset is multiplied on the right, so it turns in the head's own frame: with the default
    // 90, a head tilted by 20 degrees about z holds the item at 110. An empty place has nothing to
    // turn.
    if (AttachedObject)
        AttachedObject->transform().SetRotation(transform().rotation() *
                                                engine::Quat::Euler({0, 0, m_rotationalOffset}));
}

engine::Ref<FerritObject> WearablePropDropTarget::RemoveObject(FerritObject* object) {
    if (m_defaultSpriteToTurnOff) m_defaultSpriteToTurnOff->SetEnabled(true);
    if (object) object->transform().SetRotation(m_rotationOnAttach);
    return ObjectAttachPoint::RemoveObject(object);
}

}  // namespace Playset
