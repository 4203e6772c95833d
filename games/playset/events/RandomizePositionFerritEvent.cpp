/*
 * Moves a transform to a position drawn from a shuffle bag and, if asked, keeps this component's
 * own prop pinned in the draw order. OnCreate fills the bag and finds the prop, so it must run
 * before Invoke can do anything. OnStart may make a first move, and starts a routine that pins the
 * prop one frame later. Each later Invoke unpins, sorts and pins again through the shared
 * LevelObjectSorter.
 */
#include "games/playset/events/RandomizePositionFerritEvent.h"

#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Playset {

void RandomizePositionFerritEvent::Describe(engine::Type<RandomizePositionFerritEvent>& type) {
    type.Field("positions", &RandomizePositionFerritEvent::positions)
        .Field("m_randomizeOnStart", &RandomizePositionFerritEvent::m_randomizeOnStart)
        .Field("m_removeFromRenderSpriteAfterPositionChange",
               &RandomizePositionFerritEvent::m_removeFromRenderSpriteAfterPositionChange)
        .Method("Invoke", [](RandomizePositionFerritEvent& self, engine::Ref<engine::Transform> position) {
            // A null transform is dropped here, since Invoke takes a reference.
            if (position) self.Invoke(*position);
        });
}

void RandomizePositionFerritEvent::OnCreate() {
    if (!positions.empty()) {
        positionBag.SetData(positions);
    } else {
        engine::Log::Error("No list defined for RandomizePositionFerritEvent");
    }
    m_storedFerritObj = GetComponent<FerritObject>();
    if (m_removeFromRenderSpriteAfterPositionChange && !m_storedFerritObj)
        engine::Log::Error("No ferritObject on {} in the RandomizePositionFerritEvent component!",
                           engine::Strings::Excerpt(object().name()));
}

void RandomizePositionFerritEvent::OnStart() {
    if (m_randomizeOnStart) Invoke(transform());
    if (m_removeFromRenderSpriteAfterPositionChange) StartRoutine(PinAfterAFrame());
}

engine::Routine RandomizePositionFerritEvent::PinAfterAFrame() {
    co_await engine::NextFrame();
    // Looked up after the wait, so a sorter that appears during the first frame is still found.
    const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance();
    if (!sorter || !m_storedFerritObj) co_return;
    // The explicit sort runs only if registering returns false. Pinning comes last in both cases,
    // so that it follows the sort.
    if (!sorter->TryRegisterUnHeldObject(*m_storedFerritObj, true)) sorter->SortSceneObjects();
    sorter->TryRegisterDontSortObject(*m_storedFerritObj);
}

void RandomizePositionFerritEvent::Invoke(engine::Transform& position) {
    // With no positions this leaves before the sorter is touched, so the draw order stays as it is
    // too.
    if (positionBag.Array().empty()) return;
    position.SetPosition(positionBag.GetNext());
    // The transform moved may belong to another object, but the pinning below always concerns the
    // prop beside this component.
    if (!m_removeFromRenderSpriteAfterPositionChange || !m_storedFerritObj) return;
    const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance();
    if (!sorter) return;
    // Unpinned for one sort, so that the object takes its place at the new position, and then keeps it.
    sorter->TryDeregisterDontSortObject(*m_storedFerritObj);
    sorter->SortSceneObjects();
    sorter->TryRegisterDontSortObject(*m_storedFerritObj);
}

}  // namespace Playset
