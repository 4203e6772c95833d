/*
 * Stores dropped objects in a list of slots, each with its own capacity and records of what it
 * holds. `CanAcceptObject` answers whether the filter and some slot allow an object;
 * `AcceptObject` then chooses the slot, shrinks the object and files it with its earlier scale,
 * which `RemoveObject` gives back. The slots' records are the source for lookups, visibility and
 * the drawing order set in late update, while `m_amountStored` is counted alongside them.
 */
#include "games/playset/targets/MultiObjectContainer.h"

#include <fmt/format.h>

#include <algorithm>

#include "games/playset/input/FerritTouchData.h"
#include "games/playset/movement/SortingOrderUtility.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/rules/Slots.h"
#include "platform/physics/Collider2D.h"

namespace Playset {
namespace {

constexpr std::string_view kClass = "MultiObjectContainer";

}  // namespace

void SnappingPoint::Describe(engine::Type<SnappingPoint>& type) {
    type.Field("AmountThatCanBeHeld", &SnappingPoint::AmountThatCanBeHeld)
        .Field("SnappingPointTransform", &SnappingPoint::SnappingPointTransform)
        .Field("ObjectToHoldOnStartup", &SnappingPoint::ObjectToHoldOnStartup);
}

bool SnappingPoint::CanAcceptObject(const FerritObject* object) const {
    // A negative capacity passes without counting. With capacity 2, one held object leaves room (1
    // < 2) and two do not (2 < 2 fails); capacity 0 takes nothing.
    return object && (CanAcceptInfiniteObjects() || AmountBeingHeld() < AmountThatCanBeHeld);
}

void SnappingPoint::AcceptObject(FerritObject& object, engine::Vec3 originalScale) {
    // The scale comes from the caller because the object may already have been shrunk by now. A
    // slot without a transform still records the object but leaves it where it is.
    m_heldFerritObjects.push_back({object, originalScale});
    if (SnappingPointTransform) object.transform().SetPosition(SnappingPointTransform->position());
}

std::optional<AttachedFerritObject> SnappingPoint::RemoveAttachedObject(const FerritObject& object) {
    auto it = std::find_if(m_heldFerritObjects.begin(), m_heldFerritObjects.end(),
                           [&](const AttachedFerritObject& held) { return held.Object.Get() == &object; });
    // An empty result lets the container go on to its next slot; a found record carries the scale
    // to restore.
    if (it == m_heldFerritObjects.end()) return std::nullopt;
    AttachedFerritObject record = *it;
    m_heldFerritObjects.erase(it);
    return record;
}

bool SnappingPoint::HasAttatchedObject(const FerritObject& object) const {
    return std::any_of(m_heldFerritObjects.begin(), m_heldFerritObjects.end(),
                       [&](const AttachedFerritObject& held) { return held.Object.Get() == &object; });
}

void MultiObjectContainer::Describe(engine::Type<MultiObjectContainer>& type) {
    type.Field("m_priority", &MultiObjectContainer::m_priority)
        .Field("m_disableOnStart", &MultiObjectContainer::m_disableOnStart)
        .Field("m_filter", &MultiObjectContainer::m_filter)
        .Field("m_snappingPoints", &MultiObjectContainer::m_snappingPoints)
        .Method("SetVisualStateOfAttachedObjects", &MultiObjectContainer::SetVisualStateOfAttachedObjects)
        .Method("AutoFillSnappingPointChildren", &MultiObjectContainer::AutoFillSnappingPointChildren);
}

void MultiObjectContainer::OnCreate() {
    m_owner = GetComponent<FerritObject>();
    if (!m_owner) Diagnostics::RequiredComponent(*this, kClass, "Awake", FullTypeName("FerritObject"));
    // With no slots this is false, and it stays right after the recovery in `OnStart`, which adds
    // only slots of capacity 1.
    m_isInfinite = std::any_of(m_snappingPoints.begin(), m_snappingPoints.end(),
                               [](const SnappingPoint& slot) { return slot.CanAcceptInfiniteObjects(); });
}

void MultiObjectContainer::OnStart() {
    SceneObjectQuerier::Instance()->RegisterDropTarget(*this);
    if (m_snappingPoints.empty()) {
        Diagnostics::SetUp(*this, kClass, "Awake",
                           fmt::format("ERROR: This {} does not have any snapping points! Attempting to recover...",
                                       FullTypeName(kClass)));
        AutoFillSnappingPointChildren();
    }
    for (SnappingPoint& slot : m_snappingPoints) {
        const engine::Ref<FerritObject> onStart = slot.ObjectToHoldOnStartup;
        // An object without a movable part cannot select a target, so it is passed over and not
        // counted.
        if (!onStart || !onStart->MovableScript()) continue;
        onStart->Initialize(false);
        // Filed before the target is selected: should the selection call `AcceptObject`, that
        // finds the object already held and returns, so it is neither stored nor counted twice.
        // This path does not shrink the object, and the scale recorded is the one it has now.
        slot.AcceptObject(*onStart, onStart->transform().localScale());
        onStart->MovableScript()->SelectDropTarget(this);
        ++m_amountStored;
    }
    if (!m_disableOnStart) return;
    // Hiding comes last, once the startup objects are in their slots, so that they are hidden
    // together with the container.
    SetVisualStateOfAttachedObjects(false);
    object().SetActive(false);
}

void MultiObjectContainer::OnDestroy() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        querier->UnRegisterDropTarget(*this);
}

void MultiObjectContainer::AutoFillSnappingPointChildren() {
    m_snappingPoints.clear();
    for (const engine::Ref<engine::SceneObject>& below : engine::Descendants(object(), engine::Inactive::Skip)) {
        // The container's own transform is not a slot.
        if (below.Get() == &object()) continue;
        m_snappingPoints.push_back({.AmountThatCanBeHeld = 1, .SnappingPointTransform = below->transform()});
    }
}

int MultiObjectContainer::MaximumItems() const {
    std::vector<Slot> slots;
    // Only the capacity matters for this sum, so the position stays at its default. The call below
    // is qualified because this method's name hides the free function.
    for (const SnappingPoint& slot : m_snappingPoints) slots.push_back({{}, slot.AmountThatCanBeHeld});
    return Playset::MaximumItems(slots);
}

engine::Transform& MultiObjectContainer::GetTransform() const { return m_owner ? m_owner->transform() : transform(); }

bool MultiObjectContainer::IsPointOverlappingCollider(engine::Vec2 pos) {
    return ObjectHelper::IsInTriggerOf(m_owner, pos);
}

bool MultiObjectContainer::CanAcceptObject(FerritObject& object) {
    const ObjectKinds kinds = object.Kinds();
    // The filter is asked first; an object that passes it still needs one slot with room.
    return m_filter.ToFilter().AcceptFilter(&kinds) &&
           std::any_of(m_snappingPoints.begin(), m_snappingPoints.end(),
                       [&](const SnappingPoint& slot) { return slot.CanAcceptObject(&object); });
}

bool MultiObjectContainer::HasAttachedObject(FerritObject* object) const {
    return object && std::any_of(m_snappingPoints.begin(), m_snappingPoints.end(),
                                 [&](const SnappingPoint& slot) { return slot.HasAttatchedObject(*object); });
}

void MultiObjectContainer::AcceptObject(FerritObject& object) {
    // A repeated accept must not file the object in a second slot or raise the count again.
    if (HasAttachedObject(&object)) return;
    // The finger that drops it picks the slot; an object put in without a finger goes by its own place.
    const engine::Vec2 from =
        object.SelectedFinger ? object.SelectedFinger->TouchPositionWorldSpace : object.transform().position().xy();
    // Built in the same order as `m_snappingPoints`, so the index that comes back is valid for
    // both lists. A slot without a transform is measured from the world origin.
    std::vector<Slot> slots;
    for (const SnappingPoint& slot : m_snappingPoints) {
        const engine::Vec2 at =
            slot.SnappingPointTransform ? slot.SnappingPointTransform->position().xy() : engine::Vec2{};
        slots.push_back({at, slot.AmountThatCanBeHeld, slot.AmountBeingHeld()});
    }
    const std::optional<std::size_t> chosen = NearestOpenSlot(slots, from);
    // With no open slot nothing is stored, and a movable object is told to let go of its attach
    // point.
    if (!chosen) {
        if (object.MovableScript()) object.MovableScript()->DetachFromAttachedPoint();
        return;
    }
    // Read before `Rescale` changes the object; this is the value that `RemoveObject` later puts
    // back.
    const engine::Vec3 scale = object.CurrentNonAnimatingScale();
    if (m_owner) ObjectHelper::Rescale(*m_owner, object, scale, false);
    m_snappingPoints.at(*chosen).AcceptObject(object, scale);
    ++m_amountStored;
}

engine::Ref<FerritObject> MultiObjectContainer::RemoveObject(FerritObject* object) {
    if (!object) return nullptr;
    for (SnappingPoint& slot : m_snappingPoints) {
        // The first slot that yields a record ends the search. The count drops only then, so
        // asking for an object that is not held changes nothing and returns null.
        if (const std::optional<AttachedFerritObject> record = slot.RemoveAttachedObject(*object)) {
            --m_amountStored;
            object->Rescale(record->ObjectOriginalScale);
            return *object;
        }
    }
    return nullptr;
}

void MultiObjectContainer::SetVisualStateOfAttachedObjects(bool visible) {
    for (const SnappingPoint& slot : m_snappingPoints) {
        for (const AttachedFerritObject& held : slot.m_heldFerritObjects) {
            if (held.Object) held.Object->object().SetActive(visible);
        }
    }
}

void MultiObjectContainer::OnLateUpdate() {
    if (!m_owner) return;
    for (const SnappingPoint& slot : m_snappingPoints) {
        // Ranks start at 1 to lie above the owner and begin again in each slot: with the owner at
        // 10, a slot's objects get 11, 12, 13, and the first object of the next slot gets 11 too.
        // Setting them in late update lets them follow changes to the owner's order or layer.
        int rank = 1;
        for (const AttachedFerritObject& held : slot.m_heldFerritObjects) {
            if (held.Object)
                SortingOrderUtility::SetOrder(*held.Object, m_owner->SortOrder() + rank, true, m_owner->SortingLayer());
            // Counted even for a record whose object is gone, so the later ones keep their order
            // numbers.
            ++rank;
        }
    }
}

}  // namespace Playset
