#pragma once

#include "games/playset/objects/Interfaces.h"

namespace Playset {

struct FerritTouchData;

/// The one hover target a held object is over, and the enter, stay and exit calls of each frame; the edge bands of
/// the screen where holding an object pans the view. All state lives in the touch records.
class InputHandlerHelper {
public:
    void CheckForHoverTargets(FerritTouchData& data);
    /// The highest priority under the held object's bottom point, then the nearest to the finger, then the first
    /// registered. Never the object itself or anything below it. Absent when nothing movable is held.
    engine::Ref<IHoverTarget> GetClosestPriorityHoverTarget(const FerritTouchData& data) const;
    void RunHoverMethods(engine::Ref<IHoverTarget> current, FerritTouchData& data) const;
    bool IsObjectInPanningArea(const FerritTouchData& data, float xEdgePercentage, float yEdgePercentage) const;
};

}  // namespace Playset
