/*
 * Collects the components beside an interactive object into references, then answers taps, holds,
 * hit tests, sorting and removal through them. Initialize fills the references that the other
 * methods read, so it has to run before them; OnCreate calls it unless another component already
 * has. OnStart then makes the object known to the scene's querier and sorter, and OnDestroy
 * withdraws it from both. In between, OnLateUpdate moves whatever the attach points hold. The list
 * of attach points drives the registration, the overlap queries, the per-frame placement and the
 * removal of held objects.
 */
#include "games/playset/objects/FerritObject.h"

#include <algorithm>

#include "games/playset/characters/CharacterClothingSwapper.h"
#include "games/playset/characters/HeldEvents.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/SortingOrderUtility.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/objects/SimplePropData.h"
#include "games/playset/rules/AttachGeometry.h"
#include "games/playset/targets/Eating.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Playset {
namespace {

constexpr std::string_view kClass = "FerritObject";
/// A rotation nearer than about 0.16 degrees to the half turn about y counts as flipped.
constexpr float kFlippedDot = 0.999999f;

// Compares identity across types: the cast to void gives the address of the complete object, so an
// IDropTarget reference and an ObjectAttachPoint pointer can match although the two base addresses
// may differ. `entry` must be the complete object's address too. Empty references never match.
template <class T>
bool Lists(const std::vector<engine::Ref<T>>& list, const void* entry) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Ref<T>& e) { return e && dynamic_cast<const void*>(e.Get()) == entry; });
}

}  // namespace

void FerritObject::Describe(engine::Type<FerritObject>& type) {
    type.Field("SortingOverideIncrement", &FerritObject::SortingOverideIncrement)
        .Field("m_returnToOriginalPositionOnDestroy", &FerritObject::m_returnToOriginalPositionOnDestroy)
        .Field("m_canSelect", &FerritObject::m_canSelect)
        .Field("m_isUIProp", &FerritObject::m_isUIProp)
        .Field("ClothingData", &FerritObject::ClothingData)
        .Method("Tap", &FerritObject::Tap)
        .Method("ReturnToOriginalPositionIfFlagged", &FerritObject::ReturnToOriginalPositionIfFlagged);
}

void FerritObject::OnCreate() { Initialize(false); }

void FerritObject::Initialize(bool force) {
    if (Initialized && !force) return;
    // Set before the gathering, so an unforced call that comes back in from SetOwner or the like
    // returns at once instead of gathering twice. Such a caller may still find some references
    // empty.
    Initialized = true;

    m_triggerCollider = GetComponent<engine::Collider2D>();
    if (m_triggerCollider) {
        m_triggerCollider->isTrigger = true;
    } else {
        Diagnostics::RequiredComponent(*this, kClass, "Awake", "Collider2D");
    }
    // A forced run turns tapping on again, even if something else had switched it off.
    CanTap = true;

    m_iMovableScript = GetComponent<IMovable>();
    if (m_iMovableScript) m_iMovableScript->SetOwner(*this);
    m_iTappableScriptList = object().GetComponents<ITappable>();
    m_simplePropData = GetComponent<SimplePropData>();
    // The answer comes from a virtual method, which reaches a derived kind because this runs after
    // construction. It has to be known before the sprite renderer check below, which leaves
    // characters out.
    IsCharacter = IsCharacterKind();
    HoverCallbacks = object().GetComponentsInChildren<IHoverCallBacks>();
    m_heldEvents = object().GetComponentsInChildren<Playset::HeldEvents>();

    if (!m_isUIProp && !IsCharacter) {
        m_spriteRenderer = GetComponent<engine::SpriteRenderer>();
        if (!m_spriteRenderer) Diagnostics::RequiredComponentOnObject(*this, kClass, "Awake", "SpriteRenderer");
    }
    m_sortingGroup = GetComponent<engine::SortingGroup>();
    if (m_simplePropData && m_simplePropData->m_isEdible) {
        m_edibleObject = GetComponent<EdibleObject>();
        if (!m_edibleObject)
            engine::Log::Error(
                "m_edibleObject not set to this FerritObject, may need to Populate Props or add {} to {}",
                FullTypeName("EdibleObject"), engine::Strings::Excerpt(name()));
    }

    // Both values are taken anew on a forced run, so the place to return to becomes wherever the
    // object stands at that moment.
    m_currentNonAnimatingScale = transform().localScale();
    m_cachedPosition = transform().position();
    GatherDropTargets();
}

void FerritObject::GatherDropTargets() {
    // Not cleared first: a forced run lists the drop targets again, but never an attach point twice.
    for (const engine::Ref<IDropTarget>& target : object().GetComponentsInChildren<IDropTarget>())
        m_dropTargetScripts.push_back(target);
    // Each loop appends only to the list it is not walking, which keeps the iteration valid. With
    // one attach point and one other target among the children, the first run lists two drop
    // targets and one attach point; a forced second run leaves four drop targets and still one
    // attach point.
    for (const engine::Ref<IDropTarget>& target : m_dropTargetScripts) {
        const engine::Ref<ObjectAttachPoint> point = target.As<ObjectAttachPoint>();
        if (point && !Lists(m_attachPoints, point.Get())) m_attachPoints.push_back(point);
    }
    for (const engine::Ref<ObjectAttachPoint>& point : m_attachPoints) {
        if (!Lists(m_dropTargetScripts, point.Get())) m_dropTargetScripts.push_back(point);
    }
    if (HasAttachPoints()) SetAttachPointsOwner();
}

// The owner stored here is what ObjectAccepted and ObjectRemoved later put into the HoldingInfo of
// the object being held.
void FerritObject::SetAttachPointsOwner() {
    for (const engine::Ref<ObjectAttachPoint>& point : m_attachPoints) {
        if (point) point->AttachPointOwner = *this;
    }
}

void FerritObject::OnStart() {
    if (HasAttachPoints()) SceneObjectQuerier::Instance()->RegisterObjectHolder(*this);
    if (!m_isUIProp) {
        if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance())
            sorter->TryRegisterUnHeldObject(*this, true);
        // An ordinary object is finished once it is registered as not held; the rest is for
        // interface props, which leave the sorter's lists and give up physics.
        return;
    }
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance()) {
        sorter->TryDeregisterDontSortObject(*this);
        sorter->TryDeregisterHeldObject(*this, false);
    }
    if (m_iMovableScript) m_iMovableScript->DisablePhysics();
}

void FerritObject::OnDestroy() {
    // Runs for objects without attach points too, although OnStart registers only those that have
    // some.
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        querier->UnregisterObjectHolder(*this);
    // Also forgets a pin: a pinned object that is gone must not come back into the list with the next sort.
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance()) sorter->Forget(*this);
}

void FerritObject::OnLateUpdate() { UpdateAttachPoints(); }

void FerritObject::Tap() {
    if (!CanTap) return;
    // Walks a copy, so a tap that changes the list cannot invalidate the loop. `CanTap` is read
    // once, before it: a component that turns it off does not stop the ones after it.
    for (const engine::Ref<ITappable>& tappable : std::vector(m_iTappableScriptList)) {
        if (tappable) tappable->Tap();
    }
}

void FerritObject::SetSpriteRenderer(engine::SpriteRenderer& sprite) { m_spriteRenderer = sprite; }

bool HoldingInfo::Validate(const HoldingInfo* info) {
    if (!info) {
        engine::Log::Error("Corrupted data passed through the HeldEvents, something isn't right...");
        return false;
    }
    if (!info->m_owner || !info->m_target) {
        engine::Log::Error("No Info passed through the HeldEvents, something isn't right...");
        return false;
    }
    return true;
}

void FerritObject::ObjectAccepted(ObjectAttachPoint& attachPoint) {
    // One record serves all listeners and describes the holder, not this object. If the point has
    // no owner, `m_owner` is empty and HoldingInfo::Validate rejects the record. The listeners run
    // before the sorter is told.
    for (const HoldingInfo info{attachPoint.AttachPointOwner, attachPoint};
         const engine::Ref<Playset::HeldEvents>& held : std::vector(m_heldEvents)) {
        if (held) held->OnHold(info);
    }
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance())
        sorter->TryDeregisterHeldObject(*this, false);
}

void FerritObject::ObjectRemoved(ObjectAttachPoint& attachPoint) {
    for (const HoldingInfo info{attachPoint.AttachPointOwner, attachPoint};
         const engine::Ref<Playset::HeldEvents>& held : std::vector(m_heldEvents)) {
        if (held) held->OnDetach(info);
    }
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance())
        sorter->TryRegisterUnHeldObject(*this, true);
}

int FerritObject::SortOrder() const { return SortingOrderUtility::GetObjectSortOrder(*this); }

int FerritObject::SortingLayer() const { return SortingOrderUtility::GetObjectSortingLayer(*this); }

// The flag is read again on each call, so clearing it in the prop data takes effect at once.
// Setting it later does not, until a forced Initialize fetches the edible component.
bool FerritObject::IsEdible() const { return m_edibleObject && m_simplePropData && m_simplePropData->m_isEdible; }

bool FerritObject::IsThisObjectAttachedToObject() const { return m_iMovableScript && m_iMovableScript->IsAttached(); }

// Without a collider the result is still usable: a box placed at the object's own position.
engine::Bounds FerritObject::ObjectBounds() const {
    return m_triggerCollider ? m_triggerCollider->bounds() : engine::Bounds{transform().position(), {}};
}

bool FerritObject::Flipped() const {
    static const engine::Quat positive = engine::Quat::Euler(0, 180, 0);
    static const engine::Quat negative = engine::Quat::Euler(0, -180, 0);
    const engine::Quat turn = transform().rotation();
    // A rotation and its negated quaternion are the same turn, but their dot products have
    // opposite signs, hence the two references. The dot is the cosine of half the angle between
    // them: 0.1 degrees off gives about 0.9999996 and passes, 0.2 degrees off gives about
    // 0.9999985 and fails.
    return engine::Dot(turn, positive) > kFlippedDot || engine::Dot(turn, negative) > kFlippedDot;
}

engine::Vec2 FerritObject::HoldOffset() const {
    return m_iMovableScript ? m_iMovableScript->GetHoldOffset() : engine::Vec2{};
}

void FerritObject::SetHoldOffset(engine::Vec2 offset) {
    if (m_iMovableScript) m_iMovableScript->SetHoldOffset(offset);
}

engine::Vec2 FerritObject::BottomPoint() const {
    // Only a TransformMovable supplies a bottom point; an object with another kind of movable is
    // treated like one with none.
    if (const engine::Ref<TransformMovable> movable = m_iMovableScript.As<TransformMovable>())
        return movable->BottomPoint();
    return transform().position().xy();
}

ObjectKinds FerritObject::Kinds() const {
    ObjectKinds kinds;
    if (IsCharacter) kinds.With(Kind::Character);
    // Comes before the prop data test, so an object without data still reports being a character
    // and whatever its class adds.
    AddKinds(kinds);
    if (!m_simplePropData) return kinds;
    const SimplePropData& data = *m_simplePropData;
    kinds.hasPropData = true;
    if (IsEdible()) kinds.With(Kind::Edible);
    // The tests are independent, except that one wearable type and one size allow at most one kind
    // each. Holdable data with HAT and SMALL yields Holdable, Hat and Small; Clothing needs its
    // own flag.
    if (data.m_isHoldable) kinds.With(Kind::Holdable);
    if (data.m_isClothing) kinds.With(Kind::Clothing);
    if (data.m_wearableType == WearablePropEnum::HAT) kinds.With(Kind::Hat);
    if (data.m_wearableType == WearablePropEnum::FACE) kinds.With(Kind::FaceItem);
    if (data.m_propSize == PropSize::SMALL) kinds.With(Kind::Small);
    if (data.m_propSize == PropSize::MEDIUM) kinds.With(Kind::Medium);
    if (data.m_propSize == PropSize::LARGE) kinds.With(Kind::Large);
    return kinds;
}

void FerritObject::GetAttachmentPointsOverlappingPosition(engine::Vec2 pos,
                                                          std::vector<engine::Ref<IDropTarget>>& dropTargets) {
    for (const engine::Ref<ObjectAttachPoint>& point : std::vector(m_attachPoints)) {
        if (point && point->IsPointOverlappingCollider(pos)) dropTargets.emplace_back(point);
    }
}

// Tests distance and axis limit, not the point's collider, so it can disagree with
// GetAttachmentPointsOverlappingPosition for the same `pos`.
bool FerritObject::IsAttachmentPointOverlappingPosition(engine::Vec2 pos) const {
    return std::any_of(m_attachPoints.begin(), m_attachPoints.end(), [&](const engine::Ref<ObjectAttachPoint>& point) {
        return point && IsPositionNearby(pos, *point);
    });
}

bool FerritObject::IsPositionNearby(engine::Vec2 pos, const ObjectAttachPoint& attachPoint) const {
    const AttachSpot spot{attachPoint.transform().position().xy(), attachPoint.ThresholdMin(),
                          attachPoint.AxisLimitX()};
    // The radius is measured from the attach point, but the axis limit from this object's own x.
    return PassesAxisLimit(spot.limit, transform().position().x, pos) && IsWithinRadius(spot, pos);
}

bool FerritObject::IsPositionOverlappingWithCollider(engine::Vec2 pos) const {
    return ObjectHelper::IsInBounds(m_triggerCollider.Get(), pos);
}

void FerritObject::Rescale(engine::Vec3 newScale) {
    // Kept apart from the transform, so an animation that changes the transform's scale directly
    // leaves this value to go back to.
    m_currentNonAnimatingScale = newScale;
    transform().SetLocalScale(newScale);
}

void FerritObject::UpdateAttachPoints() {
    for (const engine::Ref<ObjectAttachPoint>& point : std::vector(m_attachPoints)) {
        if (point) UpdateAttachPoint(*point);
    }
}

// Offsets are negated because they run from the held object's position to its grip or standing
// point. A standing point of (0, -1.5) passes on (0, 1.5), which lifts the object until that point
// meets the target. The hold position takes precedence over the standing point.
void FerritObject::UpdateAttachPoint(ObjectAttachPoint& attachPoint) {
    engine::Vec2 offset;
    if (const engine::Ref<FerritObject> held = attachPoint.AttachedObject) {
        if (attachPoint.UsingObjectHoldPosition()) {
            offset = -held->HoldOffset();
        } else if (held->MovableScript()) {
            offset = -held->MovableScript()->GetStandingPoint();
        }
    }
    attachPoint.UpdateHeldObject(offset);
}

// False means nothing was touched and the caller has to dispose of the object. On true only the
// position is restored; rotation and scale stay as they are.
bool FerritObject::ReturnToOriginalPositionIfFlagged() {
    if (!m_returnToOriginalPositionOnDestroy) return false;
    transform().SetPosition(m_cachedPosition);
    if (m_iMovableScript) m_iMovableScript->DetachFromAttachedPoint();
    // A sorting group takes precedence: when there is one, the sprite renderer's own enabled state
    // is left alone.
    if (m_sortingGroup) {
        m_sortingGroup->SetEnabled(true);
    } else if (m_spriteRenderer) {
        m_spriteRenderer->SetEnabled(true);
    }
    SetEnabled(true);
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance())
        sorter->HandleSpriteSorting(*this, 1);
    if (m_triggerCollider) m_triggerCollider->SetEnabled(true);
    object().SetActive(true);
    return true;
}

void FerritObject::DestroyFerritObject(FerritObject& doomed) {
    // What is held is dealt with first, while the attach points still exist. If an unflagged table
    // holds a character, a flagged cup and an unflagged apple, the character is detached, the cup
    // returns, the apple is destroyed, and the table goes last. The held objects are treated the
    // same way when `doomed` itself only returns to its place.
    for (const engine::Ref<ObjectAttachPoint>& point : std::vector(doomed.m_attachPoints)) {
        if (!point || !point->AttachedObject) continue;
        FerritObject& held = *point->AttachedObject;
        if (held.IsCharacter) {
            if (held.m_iMovableScript) held.m_iMovableScript->DetachFromAttachedPoint();
        } else if (!held.ReturnToOriginalPositionIfFlagged()) {
            engine::Destroy(held.object());
        }
    }
    if (!doomed.ReturnToOriginalPositionIfFlagged()) engine::Destroy(doomed.object());
}

}  // namespace Playset
