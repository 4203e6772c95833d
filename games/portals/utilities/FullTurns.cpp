/*
 * Builds a looping tween in which each loop adds another 360 degrees to the item's starting y
 * angle.
 */
#include "games/portals/utilities/FullTurns.h"

namespace Portals {

using namespace engine;

Tween TurnRound(Transform& item, float secondsATurn, int turns) {
    const Vec3 from = item.localEulerAngles();
    return Tween::LocalRotate(item, from + Vec3{0, 360, 0}, secondsATurn, Turn::Literal)
        .SetLoops(turns, LoopType::Incremental);
}

}  // namespace Portals
