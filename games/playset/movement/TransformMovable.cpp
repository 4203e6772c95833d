/*
 * Moves a prop or character through being dragged, falling, standing on an area and being attached
 * to a drop target. A drop tries targets first and then areas; after that the physics step carries
 * on, testing repulsors before rest and searching for an area while the object falls. The selected
 * flag, the attached point and the selected area decide which of these applies, and each change of
 * place raises the standing state events. `OnCreate` must have saved the gravity scale and
 * `UpdateExtents` the edge offsets before moves and physics give useful results.
 */
#include "games/playset/movement/TransformMovable.h"

#include <fmt/format.h>

#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/RepulsorArea.h"
#include "games/playset/movement/SortingOrderUtility.h"
#include "games/playset/movement/StandableArea.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/objects/SimplePropData.h"
#include "games/playset/rules/DrawOrder.h"
#include "games/playset/rules/DropChoice.h"
#include "games/playset/rules/HeldFacing.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Playset {
namespace {

constexpr std::string_view kClass = "TransformMovable";
/// A repulsor's direction counts as along an axis when their dot product is above this.
constexpr float kAxisAlignment = 0.9f;
constexpr float kOverriddenRepulseSpeed = 0.1f;
// Opposing repulsors can cancel out, as (1, 0) and (-1, 0) do. A sum no longer than this counts as
// no push, so that a vector of almost no length is not normalised.
constexpr float kShortestPush = 0.00001f;

const engine::Vec3 kRightFacing{0, 0, 0};
// A half turn about y mirrors the object left to right without touching its scale, which the edge
// offsets are computed from.
const engine::Vec3 kLeftFacing{0, -180, 0};

}  // namespace

TransformMovable::TransformMovable() = default;

void TransformMovable::Describe(engine::Type<TransformMovable>& type) {
    type.Field("m_moveToOffset", &TransformMovable::m_moveToOffset)
        .Field("m_holdOffset", &TransformMovable::m_holdOffset)
        .Field("m_standingPoint", &TransformMovable::m_standingPoint)
        .Field("m_droppedEvent", &TransformMovable::m_droppedEvent)
        .Field("m_selectedEvent", &TransformMovable::m_selectedEvent)
        .Field("m_landEvent", &TransformMovable::m_landEvent)
        .Field("m_onStandingStateChanged", &TransformMovable::m_onStandingStateChanged)
        .Field("m_disableYMotion", &TransformMovable::m_disableYMotion)
        .Field("m_moveBasedOnTouchPosition", &TransformMovable::m_moveBasedOnTouchPosition)
        .Field("m_clampToScreenOverride", &TransformMovable::m_clampToScreenOverride)
        .Field("m_returnToStartPositionOnStart", &TransformMovable::m_returnToStartPositionOnStart)
        .Field("m_overrideLookForStandable", &TransformMovable::m_overrideLookForStandable)
        .Field("m_minY", &TransformMovable::m_minY)
        .Field("m_cartesianPointsOffset", &TransformMovable::m_cartesianPointsOffset)
        .Method("UpdateStandingPositionOffset", &TransformMovable::UpdateStandingPositionOffset)
        .Method("DetachFromStandableArea", &TransformMovable::DetachFromStandableArea);
}

void TransformMovable::OnCreate() {
    m_collider2D = GetComponent<engine::Collider2D>();
    m_rigidBody2D = GetComponent<engine::Rigidbody2D>();
    if (!m_collider2D) Diagnostics::RequiredComponent(*this, kClass, "Awake", "Collider2D");
    if (!m_rigidBody2D) Diagnostics::RequiredComponent(*this, kClass, "Awake", "Rigidbody2D");
    // Saved before anything calls `DisablePhysics`, which overwrites the body's own value with 0;
    // the enabling methods restore gravity from this copy.
    if (m_rigidBody2D) m_objectGravityScale = m_rigidBody2D->gravityScale;
    m_startPosition = Position();
}

void TransformMovable::OnStart() {
    if (m_collider2D) UpdateExtents();
}

engine::Vec2 TransformMovable::Position() const { return transform().position().xy(); }

void TransformMovable::SetPosition(engine::Vec2 position) { transform().SetPosition(position.WithZ(0)); }

// Stores the edges relative to the position, so moving needs no update but rescaling does. The
// bounds are already in world size, while the collider's offset is local and must be scaled.
// Without `m_cartesianPointsOffset`, an offset of (0, 0.5), a scale of 2 and extents of (1, 1.5)
// give a centre of (0, 1), a bottom of (0, -0.5), a top of (0, 2.5) and sides at (-1, 1) and (1,
// 1).
void TransformMovable::UpdateExtents() {
    if (!m_collider2D) return;
    const engine::Bounds box = m_collider2D->bounds();
    const engine::Vec2 e = box.extents().xy();
    engine::Vec2 o = m_collider2D->offset;
    if (m_cartesianPointsOffset) o = o - (Position() - box.center.xy());
    const engine::Vec3 scale = transform().localScale();
    const engine::Vec2 c{scale.x * o.x, scale.y * o.y};
    m_bottomPointOffset = c - engine::Vec2{0, e.y};
    m_topPointOffset = c + engine::Vec2{0, e.y};
    m_leftPointOffset = c - engine::Vec2{e.x, 0};
    m_rightPointOffset = c + engine::Vec2{e.x, 0};
}

engine::Vec2 TransformMovable::BottomPoint() const { return Position() + m_bottomPointOffset; }
engine::Vec2 TransformMovable::TopPoint() const { return Position() + m_topPointOffset; }
engine::Vec2 TransformMovable::LeftPoint() const { return Position() + m_leftPointOffset; }
engine::Vec2 TransformMovable::RightPoint() const { return Position() + m_rightPointOffset; }

// Despite its name the field holds a world point, not an offset. It does not follow the object
// between calls, so code that moves the object and then queries by this point must call this
// first.
void TransformMovable::UpdateStandingPositionOffset() { m_standingPointOffset = Position() + m_standingPoint; }

void TransformMovable::SetOwner(FerritObject& owner) { m_owner = owner; }

// Puts the bottom edge, not the transform, at the wanted height. With no move offset, a `pos.y` of
// 2 and a bottom offset of -0.5 set y to 2.5, which leaves the bottom at 2. With y motion disabled
// the height stays as it is.
void TransformMovable::MoveTo(engine::Vec2 pos) {
    const float y = m_disableYMotion ? Position().y : pos.y + m_moveToOffset.y - m_bottomPointOffset.y;
    SetPosition({pos.x + m_moveToOffset.x, y});
}

// Replaces the velocity, where the additive form keeps what the body already has. An object whose
// saved gravity scale is 0 gets no velocity at all, so repulsors do not move it either.
void TransformMovable::EnablePhysics(engine::Vec2 velocity) {
    if (!m_rigidBody2D) return;
    m_rigidBody2D->gravityScale = m_objectGravityScale;
    if (m_objectGravityScale != 0) m_rigidBody2D->SetVelocity(velocity);
}

void TransformMovable::EnablePhysicsAdditive(engine::Vec2 velocity) {
    if (!m_rigidBody2D) return;
    m_rigidBody2D->gravityScale = m_objectGravityScale;
    if (m_objectGravityScale != 0) m_rigidBody2D->SetVelocity(m_rigidBody2D->velocity() + velocity);
}

void TransformMovable::DisablePhysics() {
    if (!m_rigidBody2D) return;
    // Both are needed: without gravity alone the body would keep drifting at its last speed.
    m_rigidBody2D->gravityScale = 0;
    m_rigidBody2D->SetVelocity({});
}

// Raises both events even when the state is unchanged, so listeners must bear repeats. The field
// is set first, so a listener that reads `StandingState` sees the new value.
void TransformMovable::SetStandingState(PropStandingState state) {
    m_standingState = state;
    OnPropStandingStateChanged.Raise(state);
    m_onStandingStateChanged.Raise();
}

void TransformMovable::PlayLandEvent() {
    if (std::exchange(m_dontPlayLandEventsOnStart, false)) return;
    m_landEvent.Raise();
}

// Leaves both the drop target and the area, so that neither goes on counting the object while it
// is dragged. The body itself is stopped by the next physics step, which sees `m_selected`.
void TransformMovable::OnSelected() {
    m_selected = true;
    DetachFromAttachedPoint();
    // The exchange clears the field before the area is called, so a handler that asks for the
    // standing area already gets none.
    if (const engine::Ref<StandableArea> area = std::exchange(m_selectedStandableArea, nullptr))
        area->DeselectStandableArea(*this);
    m_selectedEvent.Raise();
    SetStandingState(PropStandingState::NONE);
}

// Also runs its course when nothing is attached: the owner still goes back to the midground layer
// with its sort order kept, and the state still becomes `NONE`. The target is told before the
// reference to it is cleared.
void TransformMovable::DetachFromAttachedPoint() {
    if (const engine::Ref<IDropTarget> target = m_attachedPoint) target->RemoveObject(m_owner.Get());
    if (m_owner) SortingOrderUtility::SetOrder(*m_owner, m_owner->SortOrder(), true, kMidgroundLayerId);
    m_attachedPoint = nullptr;
    SetStandingState(PropStandingState::NONE);
}

void TransformMovable::DetachFromStandableArea() {
    const engine::Ref<StandableArea> area = std::exchange(m_selectedStandableArea, nullptr);
    if (!area) return;
    area->DeselectStandableArea(*this);
    SetStandingState(PropStandingState::NONE);
}

// The order matters. The standing point is refreshed first because the queries below use it, and
// repulsors are tested before rest so that they can push an object off the area it stands on.
void TransformMovable::OnFixedUpdate() {
    UpdateStandingPositionOffset();
    // Reset here as well as in the search, because the early return below would otherwise leave an
    // old value for `Repulsing`.
    m_repulsing = false;
    if (m_selected || m_attachedPoint) {
        DisablePhysics();
        return;
    }
    HandleLookingForRepulsors();
    if (!m_repulsing && m_selectedStandableArea) {
        DisablePhysics();
        return;
    }
    if (m_returnToStartPositionOnStart) SetPosition(m_startPosition);
    // Objects that do not look for areas stop at a lowest local height instead. With `m_minY` at
    // -3, a local y of -3.4 is set back to -3 and the body is halted.
    if (m_overrideLookForStandable && transform().localPosition().y < m_minY) {
        const engine::Vec3 local = transform().localPosition();
        transform().SetLocalPosition({local.x, m_minY, local.z});
        DisablePhysics();
        if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance(); sorter && m_owner)
            sorter->TryRegisterUnHeldObject(*m_owner, false);
        return;
    }
    // Only objects with positive gravity go on to fall and look for areas; the others keep
    // whatever velocity they have.
    if (!(m_objectGravityScale > 0)) return;
    // Adding nothing restores gravity after a halt and keeps the falling speed gathered so far,
    // which `EnablePhysics` would overwrite.
    EnablePhysicsAdditive({});
    if (OverrideStandableAreaSearch || CheckIfOverCharacters(true) || m_repulsing) return;
    HandleLookingForStandableAreas();
}

bool TransformMovable::CheckIfOverCharacters(bool returnFalseIfWeAreCharacter) {
    const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance();
    if (!querier || !m_owner || (returnFalseIfWeAreCharacter && m_owner->IsCharacter)) return false;
    // The buffer has one slot, so a single character is judged even if several overlap the point.
    // If that one is the object itself, the answer is false.
    if (querier->GetCharactersOverlappingPositionNoAlloc(m_standingPointOffset, m_overlappedCharactersBuffer) == 0)
        return false;
    const engine::Ref<Character> character = m_overlappedCharactersBuffer[0];
    if (!character || character.Get() == m_owner.Get()) return false;
    // A character on a lower layer, or drawn behind on the same one, stands in front of a falling prop.
    if (const int layers = SortingOrderUtility::CompareLayer(*character, *m_owner); layers != 0) return layers == -1;
    // On the same layer a character at order 3 blocks a prop at 7; equal orders do not block.
    return character->SortOrder() < m_owner->SortOrder();
}

// Picks for each repulsor the side of the object it would meet first: one that pushes left, (-1,
// 0), is met by the right edge. An upward push uses the standing point rather than the bottom
// edge. A diagonal unit direction such as (0.71, 0.71) reaches only 0.71 on either axis, below the
// threshold, and adds no point.
std::vector<engine::Vec2> TransformMovable::GenerateRepulsorPoints() const {
    std::vector<engine::Vec2> points;
    for (const engine::Ref<RepulsorArea>& area : SceneObjectQuerier::Instance()->RepulsorAreas()) {
        if (!area) continue;
        const engine::Vec2 d = area->RepulseDirection();
        if (engine::Dot(d, engine::Vec2{-1, 0}) > kAxisAlignment) {
            points.push_back(RightPoint());
        } else if (engine::Dot(d, engine::Vec2{1, 0}) > kAxisAlignment) {
            points.push_back(LeftPoint());
        } else if (engine::Dot(d, engine::Vec2{0, 1}) > kAxisAlignment) {
            points.push_back(m_standingPointOffset);
        } else if (engine::Dot(d, engine::Vec2{0, -1}) > kAxisAlignment) {
            points.push_back(TopPoint());
        }
    }
    return points;
}

void TransformMovable::HandleLookingForRepulsors() {
    m_repulsing = false;
    const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance();
    if (!querier) return;
    std::vector<engine::Ref<RepulsorArea>> areas;
    if (UseExtentsForRepulsors) areas = querier->GetRepulsorAreasOverlappingExtents(GenerateRepulsorPoints());
    // The standing point is the fallback too: it is tested when the edge points are not in use or
    // meet no repulsor.
    if (areas.empty()) areas = querier->GetRepulsorAreasOverlappingPosition(m_standingPointOffset);
    if (areas.empty()) return;

    SetStandingState(PropStandingState::NONE);
    m_repulsing = true;
    if (const engine::Ref<StandableArea> area = std::exchange(m_selectedStandableArea, nullptr))
        area->DeselectStandableArea(*this);
    engine::Vec2 push;
    for (const engine::Ref<RepulsorArea>& area : areas) {
        if (!area) continue;
        push += area->RepulseDirection();
        area->InvokeRepulseEvents(*this);
    }
    // With the override, the number and strength of the repulsors no longer matter. A sum of (3,
    // 4) has length 5 and becomes (0.06, 0.08); without the override (3, 4) itself is the
    // velocity.
    if (OverrideRepulsor)
        push = (push.Length() > kShortestPush ? push.Normalized() : engine::Vec2{}) * kOverriddenRepulseSpeed;
    EnablePhysics(push);
}

bool TransformMovable::HandleLookingForStandableAreas() {
    const engine::Ref<SimplePropData> data = m_owner ? m_owner->PropData() : nullptr;
    if ((data && data->m_floats) || m_overrideLookForStandable) return false;
    const std::vector<engine::Ref<StandableArea>> candidates =
        SceneObjectQuerier::Instance()->GetStandableAreas(m_standingPointOffset);
    // The old area is released before the choice, so standing again on the same one gives it a
    // deselect and then a select, and a count of props stays balanced.
    if (const engine::Ref<StandableArea> area = std::exchange(m_selectedStandableArea, nullptr))
        area->DeselectStandableArea(*this);

    engine::Ref<StandableArea> chosen;
    // Starting at 0 rules out areas of negative weight.
    int bestWeight = 0;
    float bestDistance = engine::Math::kInfinity;
    // Suppose A has weight 1 and no snapping point, while B and C have weight 1 and points at
    // distances 2 and 3. A is chosen first, B replaces it because a snapping point beats none, and
    // C is too far. A later D of weight 2 wins whatever its distance, as the best distance starts
    // afresh. Among equals the later candidate wins.
    for (const engine::Ref<StandableArea>& area : candidates) {
        if (!area || area->Weight() < bestWeight || !area->CanAcceptObjectToStand(*this)) continue;
        if (!chosen) chosen = area;
        if (area->Weight() > bestWeight) {
            bestWeight = area->Weight();
            bestDistance = engine::Math::kInfinity;
            chosen = area;
        }
        if (area->HasSnappingPoint()) {
            const float d = engine::Distance(Position(), area->SnappingPointPosition());
            if (d <= bestDistance) {
                chosen = area;
                bestDistance = d;
            }
        } else if (!chosen->HasSnappingPoint()) {
            chosen = area;
        }
    }
    if (!chosen) {
        engine::Log::Info("{}: No standable area chosen", engine::Strings::Excerpt(name()));
        return false;
    }

    // Stored before the area and the state listeners are called, so that they can already read it
    // from `GetStandableArea`.
    m_selectedStandableArea = chosen;
    chosen->SelectStandableArea(*this);
    SetStandingState(chosen->Type() == StandableAreaType::SHELF ? PropStandingState::ON_SHELF
                                                                : PropStandingState::ON_FLOOR);
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance(); sorter && m_owner) {
        sorter->HandleSpriteSorting(*m_owner, 1);
        sorter->TryRegisterUnHeldObject(*m_owner, true);
    }
    PlayLandEvent();
    engine::Log::Info("{}: Chosen standable area: {}", engine::Strings::Excerpt(name()),
                      engine::Strings::Excerpt(chosen->name()));
    // The guard is essential: without a snapping point the position is infinite.
    if (chosen->HasSnappingPoint()) MoveTo(chosen->SnappingPointPosition());
    return true;
}

// Tells whether the prop can itself be held or worn, not whether it is holding something. Without
// prop data the answer is false.
bool TransformMovable::WearsOrHolds() const {
    const engine::Ref<SimplePropData> data = m_owner ? m_owner->PropData() : nullptr;
    return data && (data->m_isHoldable || data->m_wearableType != WearablePropEnum::INVALID || data->m_isClothing);
}

// Tries the places in order of preference and stops at the first target or attach point that takes
// the object. The dropped event comes before the outcome is known, so its handlers cannot rely on
// the new state.
void TransformMovable::OnDropped(bool lookForReceivers) {
    m_selected = false;
    m_droppedEvent.Raise();
    if (lookForReceivers && m_owner) {
        const engine::Vec2 bottom = BottomPoint();
        if (TryDropOnDropTarget(bottom)) return;
        if (WearsOrHolds() &&
            HandleNearbyObjectAttachPoints(SceneObjectQuerier::Instance()->GetObjectAttachmentPoints(bottom)))
            return;
    }
    const bool landed = HandleLookingForStandableAreas();
    if (const engine::Ref<Character> character = m_owner.As<Character>()) {
        if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance())
            reactions->CharacterIdle(character.Get());
    }
    // Returning to the start wins over the place just found, even a snapping point. Otherwise an
    // object that found no area is tested against repulsors at once instead of at the next physics
    // step.
    if (m_returnToStartPositionOnStart) {
        SetPosition(m_startPosition);
    } else if (!landed) {
        HandleLookingForRepulsors();
    }
}

// Searches depth first through what the points hold. If a bag holds a box and the box holds a cup,
// asking the bag's points about the cup finds it on the second level. The drop code uses this to
// recognise targets that belong to something the object carries, since attaching there would form
// a loop.
bool TransformMovable::CompareObjectInAttachPoints(const std::vector<engine::Ref<ObjectAttachPoint>>& attachPoints,
                                                   const FerritObject* compare) {
    if (!compare) return false;
    for (const engine::Ref<ObjectAttachPoint>& point : attachPoints) {
        if (!point) continue;
        if (point->AttachPointOwner.Get() == compare) return true;
        const engine::Ref<FerritObject> held = point->AttachedObject;
        if (held && (held.Get() == compare || CompareObjectInAttachPoints(held->AttachPoints(), compare))) return true;
    }
    return false;
}

bool TransformMovable::TryDropOnDropTarget(engine::Vec2 bottom) {
    FerritObject& owner = *m_owner;
    const std::vector<engine::Ref<IDropTarget>> targets =
        SceneObjectQuerier::Instance()->GetDropTargetsOverlappingPosition(bottom);
    std::vector<DropCandidate> candidates;
    const engine::Vec2 ownerBottom = owner.BottomPoint();
    for (const engine::Ref<IDropTarget>& target : targets) {
        const engine::Ref<FerritObject> targetOwner = target ? target->GetAttachedOwner() : nullptr;
        // One candidate is added for every target, even a null one, because the chosen index is
        // used to look up `targets` below.
        candidates.push_back({
            .accepts = target && target->CanAcceptObject(owner),
            .overlapsBottom = target && target->IsPointOverlappingCollider(ownerBottom),
            .carriedByObject = CompareObjectInAttachPoints(owner.AttachPoints(), targetOwner.Get()),
            .ownedByCharacter = targetOwner && targetOwner->IsCharacter,
            .priority = target ? target->Priority() : 0,
            .distance = target ? engine::Distance(ownerBottom, target->GetTransform().position().xy()) : 0,
        });
    }
    const std::optional<std::size_t> chosen = ChooseDropTarget(candidates, true);
    if (!chosen) return false;
    const engine::Ref<IDropTarget> target = targets[*chosen];
    engine::Log::Info("Selected IDropTarget: {}", engine::Strings::Excerpt(target->GetTransform().name()));
    SelectDropTarget(target.Get());
    return true;
}

bool TransformMovable::HandleNearbyObjectAttachPoints(const std::vector<engine::Ref<IDropTarget>>& attachPoints) {
    if (attachPoints.empty() || !m_owner) return false;
    FerritObject& owner = *m_owner;
    std::vector<DropCandidate> candidates;
    for (const engine::Ref<IDropTarget>& point : attachPoints) {
        const engine::Ref<FerritObject> pointOwner = point ? point->GetAttachedOwner() : nullptr;
        // Compares the scene objects rather than the components, so a point on the object's own
        // scene object is marked as carried.
        const bool ownPoint = pointOwner && &pointOwner->object() == &object();
        candidates.push_back({
            .accepts = point && point->CanAcceptObject(owner),
            .carriedByObject = ownPoint || CompareObjectInAttachPoints(owner.AttachPoints(), pointOwner.Get()),
            .ownedByCharacter = pointOwner && pointOwner->IsCharacter,
            .distance = point ? engine::Distance(Position(), point->GetTransform().position().xy()) : 0,
        });
    }
    const std::optional<std::size_t> chosen = ChooseAttachPoint(candidates);
    if (!chosen) return false;
    IDropTarget& point = *attachPoints[*chosen];
    // Set before the call, so that the target already sees the object as attached while accepting
    // it.
    m_attachedPoint = point;
    point.AcceptObject(owner);
    PlayLandEvent();
    SetStandingState(StateWhenAttachedTo(point));
    return true;
}

PropStandingState TransformMovable::StateWhenAttachedTo(const IDropTarget& target) const {
    const engine::Ref<FerritObject> holder = target.GetAttachedOwner();
    return holder && holder->IsCharacter ? PropStandingState::HELD_BY_CHARACTER
                                         : PropStandingState::ATTACHED_TO_DROP_TARGET;
}

// Attaches without asking `CanAcceptObject`, so a caller that needs that answer must ask first, as
// the drop search does.
void TransformMovable::SelectDropTarget(IDropTarget* target) {
    if (!target) {
        Diagnostics::NullArgument(*this, kClass, "SelectDropTarget", "target");
        return;
    }
    m_attachedPoint = *target;
    if (m_owner) target->AcceptObject(*m_owner);
    PlayLandEvent();
    SetStandingState(StateWhenAttachedTo(*target));
    FaceWhileHeld();
}

void TransformMovable::OnUpdate() { FaceWhileHeld(); }

Hand TransformMovable::HandHolding() const {
    const engine::Ref<FerritObject> holder = m_attachedPoint ? m_attachedPoint->GetAttachedOwner() : nullptr;
    const engine::Ref<Character> character = holder.As<Character>();
    if (!character || !m_owner) return Hand::None;
    if (character->IsObjectInRightHand(*m_owner)) return Hand::Right;
    if (character->IsObjectInLeftHand(*m_owner)) return Hand::Left;
    return Hand::None;
}

// Repeated each frame because the holder may flip while holding. Characters keep their own facing,
// and an object whose target has no owner keeps its rotation.
void TransformMovable::FaceWhileHeld() {
    if (!m_attachedPoint || !m_owner || m_owner->IsCharacter) return;
    const engine::Ref<FerritObject> holder = m_attachedPoint->GetAttachedOwner();
    if (!holder) return;
    switch (FacingWhileHeld(holder->IsCharacter, holder->Flipped(), HandHolding())) {
        case HeldFacing::Right: transform().SetEulerAngles(kRightFacing); break;
        case HeldFacing::Left: transform().SetEulerAngles(kLeftFacing); break;
        case HeldFacing::Holder: transform().SetRotation(holder->transform().rotation()); break;
    }
}

// The stored offset is returned unchanged while nobody holds the object; once held, it is adjusted
// for the holder's flip and the hand in use.
engine::Vec2 TransformMovable::GetHoldOffset() const {
    const engine::Ref<FerritObject> holder = m_attachedPoint ? m_attachedPoint->GetAttachedOwner() : nullptr;
    if (!holder) return m_holdOffset;
    return HoldOffsetWhileHeld(m_holdOffset, holder->IsCharacter, holder->Flipped(), HandHolding());
}

}  // namespace Playset
