/*
 * Picks a target for a released object in one pass over the candidates, keeping the best so far
 * and replacing it when a later one wins. Both functions return an index into the span they were
 * given, or none when no candidate qualifies.
 */
#include "games/playset/rules/DropChoice.h"

#include <limits>

namespace Playset {

namespace {

constexpr int kLowestChosenPriority = -1;

}  // namespace

std::optional<std::size_t> ChooseDropTarget(std::span<const DropCandidate> candidates, bool charactersFirst) {
    std::optional<std::size_t> chosen;
    bool chosenIsCharacter = false;
    int bestPriority = kLowestChosenPriority;
    float bestDistance = std::numeric_limits<float>::infinity();

    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const DropCandidate& c = candidates[i];
        if (!c.accepts || !c.overlapsBottom || c.carriedByObject) continue;
        const bool isCharacter = charactersFirst && c.ownedByCharacter;
        if (chosenIsCharacter && !isCharacter) continue;

        // The first character's target restarts the priority contest: after a prop target of
        // priority 5, one of priority 0 still passes the floor of -1 and replaces it.
        const bool outranksChosen = isCharacter && !chosenIsCharacter;
        const int floor = outranksChosen ? kLowestChosenPriority : bestPriority;
        if (c.priority < floor) continue;
        // Equal distances fail the strict comparison, which keeps the earlier candidate.
        if (!outranksChosen && c.priority == bestPriority && chosen && !(c.distance < bestDistance)) continue;

        chosen = i;
        chosenIsCharacter = isCharacter;
        bestPriority = c.priority;
        bestDistance = c.distance;
    }
    return chosen;
}

std::optional<std::size_t> ChooseAttachPoint(std::span<const DropCandidate> points) {
    std::optional<std::size_t> chosen;
    bool chosenIsCharacter = false;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const DropCandidate& p = points[i];
        if (p.carriedByObject || !p.accepts) continue;
        const bool nearer = p.distance < bestDistance;
        // With a prop's point at distance 1 chosen, a character's point at 5 replaces it, and a
        // later prop's point at 0 no longer can.
        const bool takes = p.ownedByCharacter ? (!chosenIsCharacter || nearer) : (!chosenIsCharacter && nearer);
        if (!takes) continue;
        chosen = i;
        chosenIsCharacter = p.ownedByCharacter;
        bestDistance = p.distance;
    }
    return chosen;
}

}  // namespace Playset
