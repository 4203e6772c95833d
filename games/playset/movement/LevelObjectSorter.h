#pragma once

#include "games/playset/objects/SceneService.h"
#include "games/playset/rules/SortList.h"
#include "platform/scene/Component.h"

namespace Playset {

class FerritObject;

/// The draw order of a playset: every free object in one list by layer and by the bottom of its collider, rewritten
/// to the sorting groups and sprites after every frame. What an object holds is drawn just in front of it; what a
/// finger holds is drawn in front of everything.
class LevelObjectSorter final : public engine::Component, public SceneService<LevelObjectSorter> {
public:
    static void Describe(engine::Type<LevelObjectSorter>& type);

    /// False when listed already or attached. Unpins it.
    bool TryRegisterUnHeldObject(FerritObject& object, bool sortAfterAdd);
    /// False when absent. Keeps its pin.
    bool TryDeregisterHeldObject(FerritObject& object, bool sortAfterRemove);
    /// Pins a listed object at its place in the order.
    bool TryRegisterDontSortObject(FerritObject& object);
    bool TryDeregisterDontSortObject(FerritObject& object);
    /// A destroyed object leaves the list and its pin.
    void Forget(FerritObject& object);

    void SortSceneObjects();
    /// Orders a free object at the next free order, or after its holder; then what it holds after it. Nothing while
    /// a finger holds it.
    void HandleSpriteSorting(FerritObject& object, int increment);
    /// Brings an object and what it holds to the foreground.
    void HandleSortingPickup(FerritObject& object, int increment);

    /// The next free order, which is then taken.
    int TakeDepth() { return m_sortingDepth++; }
    void HandleAttachedObjectsSpriteSorting(FerritObject& holder);

    const std::vector<engine::Ref<FerritObject>>& SceneObjects() const { return m_sceneObjects.objects(); }
    bool IsPinned(FerritObject& object) const;

private:
    void OnCreate() override { Claim(*this, "LevelObjectSorter"); }
    void OnDestroy() override { Release(*this); }
    void OnLateUpdate() override;
    void HandleAttachedObjectsSortingPickup(FerritObject& holder);
    /// The holder of an attached object, when the holder has an owner.
    static engine::Ref<FerritObject> AttachedOwner(FerritObject& object);

    SortList<engine::Ref<FerritObject>> m_sceneObjects;
    int m_sortingDepth = 0;  ///< The next free order; every write of an order takes one.
};

}  // namespace Playset
