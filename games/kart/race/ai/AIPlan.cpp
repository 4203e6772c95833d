/*
 * Fills plan steps, either from an interest or from another step, so that each starts out
 * unconsumed.
 */
#include "games/kart/race/ai/AIPlan.h"

namespace Zipwick {

// Assigns a whole new node, so `Ignore` falls back to false and nothing of an earlier use of the
// node survives.
void AIPathNode::Reset(const AIInterest& interest, float minHorizontal, float maxHorizontal, float minDistance,
                       float maxDistance, float curvePushSpeed) {
    *this = {.Behavior = interest.Behavior,
             .Interactable = interest.Interactable,
             .MinHorizontal = minHorizontal,
             .MaxHorizontal = maxHorizontal,
             .MinDistance = minDistance,
             .MaxDistance = maxDistance,
             .CurvePushSpeed = curvePushSpeed,
             .OnlyOnce = interest.OnlyOnce,
             .Id = interest.Id,
             .DebugColor = interest.DebugColor,
             .DebugHeight = interest.DebugHeight};
}

void AIPathNode::AdjustHorizontal(const AIPathNode& other, float minHorizontal, float maxHorizontal) {
    *this = other;
    MinHorizontal = minHorizontal;
    MaxHorizontal = maxHorizontal;
    // The copy brings the other step's `Ignore` along; left set, the steering would pass over this
    // one.
    Ignore = false;
}

}  // namespace Zipwick
