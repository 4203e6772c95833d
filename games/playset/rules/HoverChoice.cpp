/*
 * Chooses the hover target for a frame, turns the change since the last frame into a call, and
 * tests for the panning bands.
 */
#include "games/playset/rules/HoverChoice.h"

#include <limits>

namespace Playset {

std::optional<std::size_t> ChooseHoverTarget(std::span<const HoverCandidate> candidates) {
    std::optional<std::size_t> chosen;
    int bestPriority = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const HoverCandidate& c = candidates[i];
        if (c.partOfHeldObject || !c.accepts || c.priority < bestPriority) continue;
        if (c.priority > bestPriority) {
            chosen = i;
            bestPriority = c.priority;
            // Forgets the distance of the lower priority, so that the test below records this
            // candidate's own. Otherwise an old 1 would stay beside a new 5 and turn away a later
            // peer at 3.
            bestDistance = std::numeric_limits<float>::infinity();
        }
        if (c.fingerDistance < bestDistance) {
            chosen = i;
            bestDistance = c.fingerDistance;
        }
    }
    return chosen;
}

HoverCall NextHoverCall(bool hadPrevious, bool hasCurrent, bool sameTarget) {
    if (!hadPrevious) return hasCurrent ? HoverCall::Enter : HoverCall::None;
    if (hasCurrent && sameTarget) return HoverCall::Stay;
    return hasCurrent ? HoverCall::ExitThenEnter : HoverCall::Exit;
}

bool IsInPanningArea(engine::Vec2 screen, engine::Vec2 screenSize, float xEdge, float yEdge) {
    // The edges are fractions of the screen: 0.1 of a 1000 pixel width pans below 100 and above
    // 900.
    const float x = screen.x / screenSize.x, y = screen.y / screenSize.y;
    return x < xEdge || x > 1 - xEdge || y < yEdge || y > 1 - yEdge;
}

}  // namespace Playset
