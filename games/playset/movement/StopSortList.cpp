/*
 * Drives the sorter from a timed pin list: the list decides which entries begin and end, and the
 * sorter is told only about those changes. Adding orders the object before it is pinned, because
 * the pin is meant to hold the place just given. Removal by hand and by `Update` both end in
 * `Unpin`.
 */
#include "games/playset/movement/StopSortList.h"

#include "games/playset/input/InputHandler.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/core/Time.h"

namespace Playset {

void StopSortList::AddElement(FerritObject& object, float lifetime) {
    // False means the object already had an entry, so the sorter is not asked to order or register
    // it again.
    if (!m_stopSortOverTimes.Add(engine::Ref<FerritObject>(object), lifetime)) return;
    const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance();
    if (!sorter) return;
    sorter->HandleSpriteSorting(object, 1);
    sorter->TryRegisterUnHeldObject(object, true);
    sorter->TryRegisterDontSortObject(object);
}

void StopSortList::RemoveElement(FerritObject& object) {
    if (m_stopSortOverTimes.Remove(engine::Ref<FerritObject>(object))) Unpin(object, false);
}

int StopSortList::Contains(FerritObject& object) const {
    return m_stopSortOverTimes.Contains(engine::Ref<FerritObject>(object));
}

void StopSortList::Update() {
    const engine::Ref<InputHandler> input = InputHandler::Instance();
    // An object that is gone ends its entry; the sorter has already forgotten it.
    const auto taken = [&](const engine::Ref<FerritObject>& object) {
        return !object || (input && input->IsObjectSelected(object.Get()));
    };
    // Entries have already left the list here, so each is unpinned once.
    for (const auto& removal : m_stopSortOverTimes.Update(engine::Time::Delta(), taken))
        if (removal.object) Unpin(*removal.object, removal.dueToSelected);
}

void StopSortList::Unpin(FerritObject& object, bool dueToSelected) {
    const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance();
    if (!sorter) return;
    sorter->TryDeregisterDontSortObject(object);
    if (dueToSelected) sorter->HandleSortingPickup(object, 1);
}

}  // namespace Playset
