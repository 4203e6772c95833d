/*
 * Keeps the free objects of a scene in a sorted list and turns that list into draw orders once per
 * late update. Each pass sorts, sets the depth counter back to zero and walks the list, and every
 * free object is followed at once by what hangs on its drop targets. Picking an object up takes a
 * second path, which moves it and its attachments to the foreground layer. Both paths write a
 * holder before its attachments, because an attachment's order is computed from the order its
 * holder has by then.
 */
#include "games/playset/movement/LevelObjectSorter.h"

#include "games/playset/movement/SortingOrderUtility.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/SimplePropData.h"
#include "games/playset/stations/VehicleObject.h"
#include "platform/physics/Collider2D.h"

namespace Playset {

void LevelObjectSorter::Describe(engine::Type<LevelObjectSorter>& type) {
    type.Method("SortSceneObjects", &LevelObjectSorter::SortSceneObjects);
}

bool LevelObjectSorter::TryRegisterUnHeldObject(FerritObject& object, bool sortAfterAdd) {
    if (!m_sceneObjects.RegisterFree(object, object.IsThisObjectAttachedToObject())) return false;
    if (sortAfterAdd) SortSceneObjects();
    return true;
}

bool LevelObjectSorter::TryDeregisterHeldObject(FerritObject& object, bool sortAfterRemove) {
    if (!m_sceneObjects.DeregisterHeld(object)) return false;
    if (sortAfterRemove) SortSceneObjects();
    return true;
}

bool LevelObjectSorter::TryRegisterDontSortObject(FerritObject& object) { return m_sceneObjects.Pin(object); }

bool LevelObjectSorter::TryDeregisterDontSortObject(FerritObject& object) { return m_sceneObjects.Unpin(object); }

bool LevelObjectSorter::IsPinned(FerritObject& object) const { return m_sceneObjects.IsPinned(object); }

void LevelObjectSorter::Forget(FerritObject& object) { m_sceneObjects.Forget(object); }

void LevelObjectSorter::OnLateUpdate() {
    SortSceneObjects();
    // Orders are handed out afresh in each pass, so they don't grow from frame to frame.
    m_sortingDepth = 0;
    // The walk goes over a copy, so a change to the list during the pass can't invalidate the
    // iteration.
    for (const engine::Ref<FerritObject>& object : std::vector(m_sceneObjects.objects())) {
        if (object) HandleSpriteSorting(*object, 1);
    }
}

void LevelObjectSorter::SortSceneObjects() {
    // Objects destroyed without a word from them would otherwise stay in the list for good.
    for (const engine::Ref<FerritObject>& object : std::vector(m_sceneObjects.objects())) {
        // This has to come before the sort, whose key function dereferences every entry without a
        // check. The loop runs over a copy because Forget changes the list.
        if (!object) m_sceneObjects.Forget(object);
    }
    const auto nudges = m_sceneObjects.Sort([](const engine::Ref<FerritObject>& object) {
        // The key starts from the layer and the height of the transform; the lower edge of the
        // trigger collider is added when there is one.
        SortKey key{object->SortingLayer(), object->transform().position().y};
        if (const engine::Ref<engine::Collider2D> collider = object->TriggerCollider())
            key.bottom = collider->bounds().min().y;
        return key;
    });
    // Objects that the sort reports are moved down by a multiple of kTieNudge: one with 2 steps
    // ends 2 * kTieNudge lower. This changes the real position, not just the draw order.
    for (const auto& [object, steps] : nudges) {
        engine::Transform& moved = object->transform();
        moved.SetPosition(moved.position() - engine::Vec3{0, kTieNudge * static_cast<float>(steps), 0});
    }
}

engine::Ref<FerritObject> LevelObjectSorter::AttachedOwner(FerritObject& object) {
    // The attachment test comes first because the next step uses the movable script without a
    // check. The result is null both for a free object and for a target without an owner, and
    // callers then treat the object as free.
    if (!object.IsThisObjectAttachedToObject()) return nullptr;
    const engine::Ref<IDropTarget> target = object.MovableScript()->AttachPoint();
    return target ? target->GetAttachedOwner() : nullptr;
}

void LevelObjectSorter::HandleSpriteSorting(FerritObject& object, int increment) {
    // A vehicle orders itself and its parts, and gets the sorter so that it can draw from the same
    // depth counter.
    if (auto* vehicle = dynamic_cast<VehicleObject*>(&object)) return vehicle->HandleSpriteSorting(*this);
    // Returning here also skips the attachments, so what a held object carries keeps its pickup
    // order.
    if (object.IsThisObjectSelected()) return;
    const engine::Ref<SimplePropData> data = object.PropData();
    const std::int32_t freeLayer = data && data->m_isBackground ? kBackgroundLayerId : kMidgroundLayerId;
    if (const engine::Ref<FerritObject> owner = AttachedOwner(object)) {
        // An attachment takes its holder's layer whatever its own data says; the background flag
        // counts only for free objects.
        SortingOrderUtility::SetOrder(object, owner->SortOrder() + increment, true, owner->SortingLayer());
    } else {
        SortingOrderUtility::SetOrder(object, object.SortingOverideIncrement + m_sortingDepth, true, freeLayer);
    }
    // Attachments use up depth too. With no override increments, a free object at 0 holding two
    // plain props gives them 1 and 2, and the next free object gets 3.
    ++m_sortingDepth;
    HandleAttachedObjectsSpriteSorting(object);
}

void LevelObjectSorter::HandleSortingPickup(FerritObject& object, int increment) {
    if (auto* vehicle = dynamic_cast<VehicleObject*>(&object)) return vehicle->HandleSortingPickup(*this);
    if (const engine::Ref<FerritObject> owner = AttachedOwner(object)) {
        SortingOrderUtility::SetOrder(object, owner->SortOrder() + increment, true, kForegroundLayerId);
        ++m_sortingDepth;
    } else {
        // An object without an owner goes to a fixed order, and its attachments then count up from
        // there.
        SortingOrderUtility::BringToFront(object, kForegroundPropOrder);
    }
    HandleAttachedObjectsSortingPickup(object);
}

void LevelObjectSorter::HandleAttachedObjectsSpriteSorting(FerritObject& holder) {
    int rank = 1;
    for (const engine::Ref<IDropTarget>& target : std::vector(holder.DropTargetScripts())) {
        if (!target) continue;
        // The rank rises only for occupied targets: with three targets and the middle one empty,
        // the held objects get 1 and 2.
        if (const engine::Ref<FerritObject> held = target->GetAttachedObject()) HandleSpriteSorting(*held, rank++);
    }
}

void LevelObjectSorter::HandleAttachedObjectsSortingPickup(FerritObject& holder) {
    int rank = 1;
    for (const engine::Ref<IDropTarget>& target : std::vector(holder.DropTargetScripts())) {
        if (!target) continue;
        if (const engine::Ref<FerritObject> held = target->GetAttachedObject()) HandleSortingPickup(*held, rank++);
    }
}

}  // namespace Playset
