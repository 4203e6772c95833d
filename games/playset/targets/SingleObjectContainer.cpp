/*
 * Keeps a single prop, fitted to its owner's size, and raises events as the prop comes and goes.
 * The scene's querier learns of the container at its start, then a prop set in the scene is sent
 * to it through `SelectDropTarget`. `m_attachedObject` is the state all the rest depends on: it
 * closes the container to other props, and it is what gets hidden, sorted and given back.
 */
#include "games/playset/targets/SingleObjectContainer.h"

#include "games/playset/movement/SortingOrderUtility.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "platform/scene/Transform.h"

namespace Playset {
namespace {
constexpr std::string_view kClass = "SingleObjectContainer";
}

void SingleObjectContainer::Describe(engine::Type<SingleObjectContainer>& type) {
    type.Field("m_priority", &SingleObjectContainer::m_priority)
        .Field("m_shouldSnapObjectToPoint", &SingleObjectContainer::m_shouldSnapObjectToPoint)
        .Field("m_snappingPoint", &SingleObjectContainer::m_snappingPoint)
        .Field("m_initiallyHeldObject", &SingleObjectContainer::m_initiallyHeldObject)
        .Field("m_disableOnStart", &SingleObjectContainer::m_disableOnStart)
        .Field("m_onReceivedEvent", &SingleObjectContainer::m_onReceivedEvent)
        .Field("m_onRemovedEvent", &SingleObjectContainer::m_onRemovedEvent)
        .Field("m_scaleObjectOnReceive", &SingleObjectContainer::m_scaleObjectOnReceive)
        .Field("m_overrideDefaultFilter", &SingleObjectContainer::m_overrideDefaultFilter)
        .Field("m_filter", &SingleObjectContainer::m_filter)
        .Method("SetVisualStateOfAttachedObject", &SingleObjectContainer::SetVisualStateOfAttachedObject);
}

void SingleObjectContainer::OnCreate() {
    m_owner = GetComponent<FerritObject>();
    if (!m_owner) Diagnostics::RequiredComponent(*this, kClass, "Awake", FullTypeName("FerritObject"));
    if (m_shouldSnapObjectToPoint && !m_snappingPoint) {
        Diagnostics::NullVariable(*this, kClass, "Awake", "m_snappingPoint", "is null! Defaulting to self transform!",
                                  true);
        // After this fallback `m_snappingPoint` is set whenever snapping is on, and props snap to
        // the container itself.
        m_snappingPoint = transform();
    }
    if (m_initiallyHeldObject && !m_initiallyHeldObject->MovableScript())
        Diagnostics::NullVariable(*this, kClass, "Awake", "m_initiallyHeldObject",
                                  "is not a movable " + FullTypeName(kClass) + "! Cannot auto select it!", true);
    // The override is read once, here, so setting it later does not let characters in again.
    if (!m_overrideDefaultFilter) m_filter.m_acceptCharacter = false;
}

void SingleObjectContainer::OnStart() {
    SceneObjectQuerier::Instance()->RegisterDropTarget(*this);
    if (m_initiallyHeldObject && m_initiallyHeldObject->MovableScript()) {
        m_initiallyHeldObject->Initialize(false);
        // Comes before the hiding below, because `SetVisualStateOfAttachedObject` reaches only a
        // prop that is already in `m_attachedObject`.
        m_initiallyHeldObject->MovableScript()->SelectDropTarget(this);
    }
    if (!m_disableOnStart) return;
    SetVisualStateOfAttachedObject(false);
    object().SetActive(false);
}

void SingleObjectContainer::OnDestroy() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        querier->UnRegisterDropTarget(*this);
}

// A full container refuses, where an `ObjectAttachPoint` would swap. `AcceptObject` does not check
// this itself, so ask here first: a second prop would overwrite the first one and its stored
// scale.
bool SingleObjectContainer::CanAcceptObject(FerritObject& object) {
    const ObjectKinds kinds = object.Kinds();
    return !m_attachedObject && m_filter.ToFilter().AcceptFilter(&kinds);
}

void SingleObjectContainer::AcceptObject(FerritObject& object) {
    m_attachedObject = object;
    if (m_shouldSnapObjectToPoint && m_snappingPoint) object.transform().SetPosition(m_snappingPoint->position());
    if (m_scaleObjectOnReceive) {
        // Stored even without an owner to fit to, so that the `Rescale` in `RemoveObject` has a
        // valid size to return to.
        m_attachedObjectOriginalScale = object.CurrentNonAnimatingScale();
        if (m_owner) ObjectHelper::Rescale(*m_owner, object, m_attachedObjectOriginalScale, false);
    }
    // Raised last, so listeners find the prop already held, placed and scaled.
    m_onReceivedEvent.Raise(object);
}

engine::Ref<FerritObject> SingleObjectContainer::RemoveObject(FerritObject* objectToRemove) {
    const engine::Ref<FerritObject> held = m_attachedObject;
    if (held) {
        if (m_scaleObjectOnReceive) held->Rescale(m_attachedObjectOriginalScale);
        // The argument decides only whether the event is raised: with null the prop is still let
        // go, but silently. Listeners run before `m_attachedObject` is cleared and so still see
        // the prop as held.
        if (objectToRemove) m_onRemovedEvent.Raise(*objectToRemove);
    }
    m_attachedObject = nullptr;
    return held;
}

bool SingleObjectContainer::IsPointOverlappingCollider(engine::Vec2 pos) {
    return ObjectHelper::IsInTriggerOf(m_owner, pos);
}

void SingleObjectContainer::SetVisualStateOfAttachedObject(bool visible) {
    if (m_attachedObject) m_attachedObject->object().SetActive(visible);
}

// Repeated every frame so that the prop follows changes in its owner's order and layer: an owner
// at order 5 puts it at 6.
void SingleObjectContainer::OnLateUpdate() {
    if (!m_attachedObject || !m_owner) return;
    SortingOrderUtility::SetOrder(*m_attachedObject, m_owner->SortOrder() + 1, true, m_owner->SortingLayer());
}

}  // namespace Playset
