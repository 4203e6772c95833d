#pragma once

#include <vector>

#include "games/playset/objects/Interfaces.h"
#include "games/playset/rules/ContainerFilter.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
class SortingGroup;
class SpriteRenderer;
struct Bounds;
}  // namespace engine

namespace Playset {

class ClothingData;
class EdibleObject;
class HeldEvents;
class ObjectAttachPoint;
class SimplePropData;
struct FerritTouchData;

/// The interactive thing of a playset: a prop, a character, a toy. It gathers, once, the components beside it that
/// give it its behaviours (how it moves, what a tap does, where others can be dropped on it), registers with the
/// scene's querier and sorter, and keeps what its attach points hold in place every frame.
///
/// The components it lists belong to its object or its children. `SelectedFinger` borrows the input handler's touch
/// record while a finger holds the object; the handler clears it on release.
class FerritObject : public engine::Component {
public:
    static void Describe(engine::Type<FerritObject>& type);

    /// Gathers the references. Runs from `OnCreate`; a component that needs the object ready earlier calls it first,
    /// and a forced run gathers again (the drop targets are appended once more; attach points are never listed twice).
    void Initialize(bool force = false);
    /// Calls every tap component, in component order, while `CanTap` is on.
    void Tap();

    /// An attach point has just taken the object, or let it go.
    virtual void ObjectAccepted(ObjectAttachPoint& attachPoint);
    virtual void ObjectRemoved(ObjectAttachPoint& attachPoint);
    /// Sort order and sorting layer id of the sorting group when there is one, else of the sprite renderer.
    virtual int SortOrder() const;
    virtual int SortingLayer() const;

    /// Puts the object back where it was at initialization, enabled and active, when it is flagged to return there.
    bool ReturnToOriginalPositionIfFlagged();
    /// The playset's way to remove an object: held characters drop and survive, held objects flagged to return go
    /// back, others go with it.
    static void DestroyFerritObject(FerritObject& object);

    /// Appends, in attach-point order, the attach points whose own hit test contains `pos`.
    void GetAttachmentPointsOverlappingPosition(engine::Vec2 pos, std::vector<engine::Ref<IDropTarget>>& dropTargets);
    bool IsAttachmentPointOverlappingPosition(engine::Vec2 pos) const;
    bool IsPositionNearby(engine::Vec2 pos, const ObjectAttachPoint& attachPoint) const;
    bool IsPositionOverlappingWithCollider(engine::Vec2 pos) const;
    void Rescale(engine::Vec3 newScale);
    /// Places what each attach point holds on its snapping point. Runs every frame after the updates.
    void UpdateAttachPoints();

    bool IsMovable() const { return static_cast<bool>(m_iMovableScript); }
    bool IsTappable() const { return !m_iTappableScriptList.empty(); }
    bool IsEdible() const;
    bool IsUIProp() const { return m_isUIProp; }
    bool CanSelect() const { return m_canSelect; }
    void SetCanSelect(bool canSelect) { m_canSelect = canSelect; }
    bool HasClothingData() const { return static_cast<bool>(ClothingData); }
    bool HasAttachPoints() const { return !m_attachPoints.empty(); }
    bool UsingSortingGroup() const { return static_cast<bool>(m_sortingGroup); }
    bool IsThisObjectSelected() const { return SelectedFinger != nullptr; }
    /// False without a movable.
    bool IsThisObjectAttachedToObject() const;
    engine::Bounds ObjectBounds() const;
    /// Turned half round about the vertical axis, within about 0.16 degrees.
    bool Flipped() const;
    /// (0, 0) without a movable.
    engine::Vec2 HoldOffset() const;
    void SetHoldOffset(engine::Vec2 offset);
    /// The movable's bottom point, or else the object's own position.
    engine::Vec2 BottomPoint() const;
    /// What the container filters test.
    ObjectKinds Kinds() const;

    engine::Ref<IMovable> MovableScript() const { return m_iMovableScript; }
    engine::Ref<SimplePropData> PropData() const { return m_simplePropData; }
    engine::Ref<EdibleObject> EdibleObjectScript() const { return m_edibleObject; }
    engine::Ref<engine::Collider2D> TriggerCollider() const { return m_triggerCollider; }
    engine::Ref<engine::SpriteRenderer> SpriteRenderer() const { return m_spriteRenderer; }
    engine::Ref<engine::SortingGroup> SortingGroup() const { return m_sortingGroup; }
    engine::Vec3 CurrentNonAnimatingScale() const { return m_currentNonAnimatingScale; }
    const std::vector<engine::Ref<ObjectAttachPoint>>& AttachPoints() const { return m_attachPoints; }
    const std::vector<engine::Ref<ITappable>>& TappableScriptList() const { return m_iTappableScriptList; }
    const std::vector<engine::Ref<IDropTarget>>& DropTargetScripts() const { return m_dropTargetScripts; }
    /// What the object does while an attach point holds it.
    const std::vector<engine::Ref<Playset::HeldEvents>>& HeldEvents() const { return m_heldEvents; }

    int SortingOverideIncrement = 0;  ///< Added to its order when it is sorted as a free object.
    bool IsCharacter = false;         ///< Written only here.
    bool Initialized = false;         ///< Written only here.
    bool CanTap = false;              ///< Events, the oven and the doors turn it off and on.
    std::vector<engine::Ref<IHoverCallBacks>> HoverCallbacks;
    FerritTouchData* SelectedFinger = nullptr;  ///< Borrowed from the input handler; null while no finger holds it.
    engine::Ref<Playset::ClothingData> ClothingData;  ///< Of a clothing prop: the costume it dresses in.

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// A character's kind answers true.
    virtual bool IsCharacterKind() const { return false; }
    /// What a kind of object adds to the kinds that the filters test: a tool, a pet, a toy.
    virtual void AddKinds(ObjectKinds& /*kinds*/) const {}
    void SetAttachPointsOwner();
    void SetSpriteRenderer(engine::SpriteRenderer& sprite);
    /// After the updates: what the attach points hold follows them.
    void OnLateUpdate() override;

    bool m_returnToOriginalPositionOnDestroy = false;
    bool m_canSelect = true;
    bool m_isUIProp = false;  ///< Shown in the interface: not sorted, no physics.

private:
    void UpdateAttachPoint(ObjectAttachPoint& attachPoint);
    void GatherDropTargets();

    std::vector<engine::Ref<ObjectAttachPoint>> m_attachPoints;
    engine::Ref<engine::Collider2D> m_triggerCollider;
    engine::Ref<IMovable> m_iMovableScript;
    std::vector<engine::Ref<ITappable>> m_iTappableScriptList;
    std::vector<engine::Ref<IDropTarget>> m_dropTargetScripts;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Ref<SimplePropData> m_simplePropData;
    engine::Ref<engine::SortingGroup> m_sortingGroup;
    engine::Ref<EdibleObject> m_edibleObject;  ///< Only for a prop whose data says it is edible.
    std::vector<engine::Ref<Playset::HeldEvents>> m_heldEvents;
    engine::Vec3 m_currentNonAnimatingScale{1, 1, 1};
    engine::Vec3 m_cachedPosition;
};

}  // namespace Playset
