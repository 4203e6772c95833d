/*
 * Holds at most one object at a place and tells listeners when it comes and goes. The scene
 * querier gets the point as both hover and drop target; the overlap test and the filter then
 * decide what it reacts to. Accepting releases the earlier object first, and `RemoveObject` is
 * where a held object is let go. `AttachedObject` is the shared state that attaching, removal,
 * position updates and the accept switch work on.
 */
#include "games/playset/targets/ObjectAttachPoint.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider2D.h"

namespace Playset {
namespace {

constexpr std::string_view kClass = "ObjectAttachPoint";

}  // namespace

void FilterFlags::Describe(engine::Type<FilterFlags>& type) {
    type.Field("m_strictFiltering", &FilterFlags::m_strictFiltering)
        .Field("m_acceptCharacter", &FilterFlags::m_acceptCharacter)
        .Field("m_acceptToy", &FilterFlags::m_acceptToy)
        .Field("m_acceptPet", &FilterFlags::m_acceptPet)
        .Field("m_acceptTool", &FilterFlags::m_acceptTool)
        .Field("m_acceptEdible", &FilterFlags::m_acceptEdible)
        .Field("m_acceptHoldable", &FilterFlags::m_acceptHoldable)
        .Field("m_acceptHats", &FilterFlags::m_acceptHats)
        .Field("m_acceptSmall", &FilterFlags::m_acceptSmall)
        .Field("m_acceptMedium", &FilterFlags::m_acceptMedium)
        .Field("m_acceptLarge", &FilterFlags::m_acceptLarge)
        .Field("m_acceptClothing", &FilterFlags::m_acceptClothing)
        .Field("m_acceptFaceItems", &FilterFlags::m_acceptFaceItems);
}

ContainerFilter FilterFlags::ToFilter() const {
    // Pairs each serialized flag with its kind; a new kind needs a flag, a `Describe` entry and a
    // row here. Strictness is no kind and is copied separately below.
    const std::pair<bool, Kind> flags[] = {
        {m_acceptCharacter, Kind::Character},
        {m_acceptToy, Kind::Toy},
        {m_acceptPet, Kind::Pet},
        {m_acceptTool, Kind::Tool},
        {m_acceptEdible, Kind::Edible},
        {m_acceptHoldable, Kind::Holdable},
        {m_acceptHats, Kind::Hat},
        {m_acceptSmall, Kind::Small},
        {m_acceptMedium, Kind::Medium},
        {m_acceptLarge, Kind::Large},
        {m_acceptClothing, Kind::Clothing},
        {m_acceptFaceItems, Kind::FaceItem},
    };
    ContainerFilter filter;
    filter.strictFiltering = m_strictFiltering;
    for (const auto& [accepts, kind] : flags) filter.SetAccepts(kind, accepts);
    return filter;
}

void ObjectAttachPoint::Describe(engine::Type<ObjectAttachPoint>& type) {
    type.Field("m_overlappingCheckType", &ObjectAttachPoint::m_overlappingCheckType)
        .Field("m_priority", &ObjectAttachPoint::m_priority)
        .Field("m_objectAttachedOnStart", &ObjectAttachPoint::m_objectAttachedOnStart)
        .Field("PopOffAttachedFromParent", &ObjectAttachPoint::PopOffAttachedFromParent)
        .Field("m_attachThresholdMin", &ObjectAttachPoint::m_attachThresholdMin)
        .Field("m_attachThresholdMax", &ObjectAttachPoint::m_attachThresholdMax)
        .Field("m_snappingPoint", &ObjectAttachPoint::m_snappingPoint)
        .Field("m_xAxisLimit", &ObjectAttachPoint::m_xAxisLimit)
        .Field("m_attachEvent", &ObjectAttachPoint::m_attachEvent)
        .Field("m_detachEvent", &ObjectAttachPoint::m_detachEvent)
        .Field("m_filter", &ObjectAttachPoint::m_filter)
        .Field("m_canAttachAndRemoveObject", &ObjectAttachPoint::m_canAttachAndRemoveObject)
        .Field("m_attachCollider", &ObjectAttachPoint::m_attachCollider)
        .Field("m_useObjectHoldPoint", &ObjectAttachPoint::m_useObjectHoldPoint)
        .Method("SetCanAcceptAndRemoveObject", &ObjectAttachPoint::SetCanAcceptAndRemoveObject)
        .Method("ToggleCanAcceptAndRemoveObject", &ObjectAttachPoint::ToggleCanAcceptAndRemoveObject);
}

void ObjectAttachPoint::OnCreate() {
    if (!m_snappingPoint) {
        Diagnostics::NullVariable(*this, kClass, "Awake", "m_snappingPoint", "is null! Defaulting to self transform!",
                                  true);
        m_snappingPoint = transform();
    }
    // The owner initialises before its attach points: it is on the same object or above.
    if (m_overlappingCheckType == BoundsCheckType::COLLIDER_CHECK && !m_attachCollider) {
        if (const engine::Ref<FerritObject> owner = object().GetComponentInParent<FerritObject>()) {
            owner->Initialize(false);
            m_attachCollider = owner->TriggerCollider();
        }
    }
}

void ObjectAttachPoint::OnStart() {
    if (const engine::Ref<FerritObject> onStart = m_objectAttachedOnStart) {
        if (!onStart->MovableScript()) {
            Diagnostics::NullVariable(
                *this, kClass, "Start", "m_objectAttachedOnStart",
                fmt::format("is not a movable {}! Cannot auto select it!", FullTypeName("FerritObject")), true);
        } else {
            // The object is initialised before it selects this point, because its own start may
            // not have run yet.
            onStart->Initialize(false);
            onStart->MovableScript()->SelectDropTarget(this);
        }
    }
    // The point is registered after the startup object has been handled. `OnDestroy` undoes both
    // registrations, and both places allow for a querier that does not exist.
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance()) {
        querier->RegisterHoverTarget(*this);
        querier->RegisterDropTarget(*this);
    }
}

void ObjectAttachPoint::OnDestroy() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance()) {
        querier->UnRegisterHoverTarget(*this);
        querier->UnRegisterDropTarget(*this);
    }
}

bool ObjectAttachPoint::CanAcceptObject(FerritObject& object) {
    // The switch overrules the filter: while it is off, the point takes no object of any kind.
    if (!m_canAttachAndRemoveObject) return false;
    const ObjectKinds kinds = object.Kinds();
    return m_filter.ToFilter().AcceptFilter(&kinds);
}

bool ObjectAttachPoint::HasAttachedObject(FerritObject* object) const {
    // Null asks whether anything is held at all; an object asks whether it is the one held.
    return object ? AttachedObject.Get() == object : static_cast<bool>(AttachedObject);
}

void ObjectAttachPoint::AcceptObject(FerritObject& object) {
    // The movable of the object held now calls back `RemoveObject`, which lets it go with its detach event.
    if (const engine::Ref<FerritObject> previous = AttachedObject) {
        if (previous->MovableScript()) {
            previous->MovableScript()->DetachFromAttachedPoint();
        } else {
            RemoveObject(previous.Get());
        }
    }
    // Set only after the old object has gone. `RemoveObject` ignores its argument and clears
    // whatever is held, so assigning earlier would make the old object's release throw out the new
    // one.
    AttachedObject = object;
    m_attachEvent.Raise();
    // Tested again because listeners of the attach event run first and may have emptied the point.
    if (AttachedObject) AttachedObject->ObjectAccepted(*this);
}

engine::Ref<FerritObject> ObjectAttachPoint::RemoveObject(FerritObject* /*object*/) {
    // The field is cleared before any callback, so listeners see an empty point, and a nested call
    // finds nothing and raises no second detach event.
    const engine::Ref<FerritObject> previous = std::exchange(AttachedObject, nullptr);
    if (previous) {
        // Undoes the lock that `SetCanAcceptAndRemoveObject(false)` may have put on the object;
        // otherwise it would stay unselectable after leaving.
        previous->SetCanSelect(true);
        m_detachEvent.Raise();
        previous->ObjectRemoved(*this);
        previous->transform().SetParent(nullptr);
    }
    return previous;
}

bool ObjectAttachPoint::IsPointOverlappingCollider(engine::Vec2 pos) {
    // Each check type has its own source: the owner's attachment points, the collider found in
    // `OnCreate`, or a circle around this transform with `m_attachThresholdMin` as its radius.
    // Without an owner the sprite check is false.
    switch (m_overlappingCheckType) {
        case BoundsCheckType::SPRITE_CHECK:
            return AttachPointOwner && AttachPointOwner->IsAttachmentPointOverlappingPosition(pos);
        case BoundsCheckType::COLLIDER_CHECK: return ObjectHelper::IsInBounds(m_attachCollider.Get(), pos);
        case BoundsCheckType::RADIAL_CHECK:
            return IsWithinRadius({transform().position().xy(), m_attachThresholdMin}, pos);
    }
    // The three cases above return, so only a value outside them gets here; it is logged and
    // counts as no overlap.
    engine::Log::Error("Corrupted or incorrect data passed through the overlap check in {}!",
                       engine::Strings::Excerpt(object().name()));
    return false;
}

void ObjectAttachPoint::OnHoverEnter(FerritObject* object) {
    // Characters get no pulse; subclasses may give them a reaction of their own, as the seat does.
    if (object && CanAcceptObject(*object) && !object->IsCharacter) m_hoverPulse.Start(*object);
}

void ObjectAttachPoint::OnHoverStay(FerritObject* /*object*/) {}

void ObjectAttachPoint::OnHoverExit(FerritObject* object) {
    // The same test as on entering. `Stop` does nothing for an object that has no pulse.
    if (object && CanAcceptObject(*object) && !object->IsCharacter) m_hoverPulse.Stop(*object);
}

void ObjectAttachPoint::UpdateHeldObject(engine::Vec2 offset) {
    if (!AttachedObject) return;
    const engine::Vec2 snap = SnappingPointPosition();
    AttachedObject->transform().SetPosition(AttachedPosition(snap, -offset));
    // Done after the move, so that the held object's own attach points are updated from its new
    // position.
    AttachedObject->UpdateAttachPoints();
}

void ObjectAttachPoint::SetCanAcceptAndRemoveObject(bool can) {
    m_canAttachAndRemoveObject = can;
    // What is held follows the switch: turning it off also makes the held object unselectable, and
    // turning it on frees it again. `RemoveObject` does not look at the switch, so code can still
    // detach the object.
    if (AttachedObject) AttachedObject->SetCanSelect(can);
}

void ObjectAttachPoint::ToggleCanAcceptAndRemoveObject() { SetCanAcceptAndRemoveObject(!m_canAttachAndRemoveObject); }

engine::Vec2 ObjectAttachPoint::SnappingPointPosition() const {
    // The fallback serves calls made before `OnCreate` has filled in the snapping point.
    return m_snappingPoint ? m_snappingPoint->position().xy() : transform().position().xy();
}

}  // namespace Playset
