#pragma once

#include "games/playset/rules/PinList.h"
#include "platform/core/Ref.h"

namespace Playset {

class FerritObject;

/// Objects that a behaviour keeps at their place in the draw order for a while, as a trampoline keeps what bounces on
/// it. An entry ends when a finger takes its object (which is then brought to the front as picked up), or when its
/// lifetime has passed. The owner calls `Update` each frame.
class StopSortList {
public:
    static constexpr float kNoLifetime = PinList<engine::Ref<FerritObject>>::kNoLifetime;

    /// A new object is ordered once, listed as free and pinned; one already here only has its time reset.
    void AddElement(FerritObject& object, float lifetime = kNoLifetime);
    void RemoveElement(FerritObject& object);
    /// The index of the object's entry, or -1.
    int Contains(FerritObject& object) const;
    void Update();

private:
    static void Unpin(FerritObject& object, bool dueToSelected);

    PinList<engine::Ref<FerritObject>> m_stopSortOverTimes;
};

}  // namespace Playset
