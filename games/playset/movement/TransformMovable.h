#pragma once

#include <array>
#include <vector>

#include "games/playset/objects/Interfaces.h"
#include "games/playset/rules/HeldFacing.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace Playset {

class Character;
class ObjectAttachPoint;

enum class PropStandingState {
    NONE = 0,
    ON_FLOOR = 1,
    ON_SHELF = 2,
    HELD_BY_CHARACTER = 3,
    ATTACHED_TO_DROP_TARGET = 4
};

/// What makes a prop or a character draggable. Released, it goes to a drop target under its bottom point, or (when
/// it can be held or worn) to an attach point of another object, or to a standable area under its standing point;
/// failing all of these it falls under physics, is pushed by repulsors, and lands on the first area it reaches.
///
/// Needs a 2D collider and a 2D rigid body on its object. The owner, the area and the drop target are borrowed.
class TransformMovable final : public engine::Component, public IMovable {
public:
    TransformMovable();
    static void Describe(engine::Type<TransformMovable>& type);

    void MoveTo(engine::Vec2 pos) override;
    void OnDropped(bool lookForReceivers) override;
    void OnSelected() override;
    void DetachFromAttachedPoint() override;
    void SetOwner(FerritObject& owner) override;
    void EnablePhysics(engine::Vec2 velocity) override;
    void DisablePhysics() override;
    void SelectDropTarget(IDropTarget* target) override;
    bool IsAttached() const override { return static_cast<bool>(m_attachedPoint); }
    engine::Ref<IDropTarget> AttachPoint() const override { return m_attachedPoint; }
    bool MoveBasedOnTouch() const override { return m_moveBasedOnTouchPosition; }
    void SetMoveBasedOnTouch(bool on) override { m_moveBasedOnTouchPosition = on; }
    bool ClampToScreenOverride() const override { return m_clampToScreenOverride; }
    engine::Vec2 GetHoldOffset() const override;
    engine::Vec2 SetHoldOffset(engine::Vec2 offset) override { return m_holdOffset = offset; }
    engine::Vec2 GetStandingPoint() const override { return m_standingPoint; }
    engine::Ref<StandableArea> GetStandableArea() const override { return m_selectedStandableArea; }
    engine::Ref<FerritObject> GetOwner() const override { return m_owner; }
    bool ReturnToStartPositionOnDrop() const override { return m_returnToStartPositionOnStart; }
    void SetReturnToStartPositionOnDrop(bool on) override { m_returnToStartPositionOnStart = on; }

    /// Recomputes the edge points from the collider; after a rescale too.
    void UpdateExtents();
    void DetachFromStandableArea();
    /// Restores gravity and, when it is not off, adds `velocity`.
    void EnablePhysicsAdditive(engine::Vec2 velocity);
    void UpdateStandingPositionOffset();

    engine::Vec2 BottomPoint() const;
    engine::Vec2 TopPoint() const;
    engine::Vec2 LeftPoint() const;
    engine::Vec2 RightPoint() const;
    PropStandingState StandingState() const { return m_standingState; }
    bool Repulsing() const { return m_repulsing; }

    /// Whether `compare` owns one of the points, or is held by one, at any depth of what they hold.
    static bool CompareObjectInAttachPoints(const std::vector<engine::Ref<ObjectAttachPoint>>& attachPoints,
                                            const FerritObject* compare);

    bool OverrideRepulsor = false;             ///< Push at 0.1 along the summed direction.
    bool OverrideStandableAreaSearch = false;  ///< No area search while falling.
    bool UseExtentsForRepulsors = false;       ///< Test repulsors at the edge facing them.

    engine::Event<PropStandingState> OnPropStandingStateChanged;
    engine::Event<> m_droppedEvent;
    engine::Event<> m_selectedEvent;
    engine::Event<> m_landEvent;  ///< Not for the first landing or attaching after creation.
    engine::Event<> m_onStandingStateChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    /// A prop or character that goes leaves the area it stood on, which would otherwise count it as standing there.
    void OnDestroy() override { DetachFromStandableArea(); }
    void OnFixedUpdate() override;
    void OnUpdate() override;

    engine::Vec2 Position() const;
    void SetPosition(engine::Vec2 position);
    void SetStandingState(PropStandingState state);
    void PlayLandEvent();
    /// Whether a character stands in front of the object's standing point, which keeps it from landing there.
    bool CheckIfOverCharacters(bool returnFalseIfWeAreCharacter);
    void HandleLookingForRepulsors();
    std::vector<engine::Vec2> GenerateRepulsorPoints() const;
    /// Whether it came to stand on an area.
    bool HandleLookingForStandableAreas();
    bool TryDropOnDropTarget(engine::Vec2 bottom);
    bool HandleNearbyObjectAttachPoints(const std::vector<engine::Ref<IDropTarget>>& attachPoints);
    void AttachTo(IDropTarget& target);
    PropStandingState StateWhenAttachedTo(const IDropTarget& target) const;
    bool WearsOrHolds() const;
    void FaceWhileHeld();
    /// The hand of the character that holds it, if one does.
    Hand HandHolding() const;

    engine::Vec2 m_moveToOffset;
    engine::Vec2 m_holdOffset;
    engine::Vec2 m_standingPoint;
    bool m_disableYMotion = false;
    bool m_moveBasedOnTouchPosition = false;
    bool m_clampToScreenOverride = false;
    bool m_returnToStartPositionOnStart = false;
    bool m_overrideLookForStandable = false;
    float m_minY = 0;
    bool m_cartesianPointsOffset = false;

    bool m_selected = false;
    float m_objectGravityScale = 1;
    bool m_repulsing = false;
    engine::Ref<StandableArea> m_selectedStandableArea;
    engine::Ref<IDropTarget> m_attachedPoint;
    engine::Ref<FerritObject> m_owner;
    engine::Ref<engine::Rigidbody2D> m_rigidBody2D;
    engine::Ref<engine::Collider2D> m_collider2D;
    engine::Vec2 m_standingPointOffset;
    engine::Vec2 m_bottomPointOffset, m_topPointOffset, m_leftPointOffset, m_rightPointOffset;
    engine::Vec2 m_startPosition;
    bool m_dontPlayLandEventsOnStart = true;
    PropStandingState m_standingState = PropStandingState::NONE;
    std::array<engine::Ref<Character>, 1> m_overlappedCharactersBuffer;  ///< Reused every physics step.
};

}  // namespace Playset
