/*
 * Reads the loop manager once per update: the cue count is taken afresh and can fall again, while
 * effect time adds up across pauses.
 */
#include "games/dj/requests/AudienceRequest.h"

#include <algorithm>

#include "games/dj/music/LoopManager.h"

namespace Dj {

void Request_CueLoops::Update(const LoopManager& manager, float) {
    cueCount = static_cast<int>(
        std::ranges::count_if(manager.LoopSets(), [](const auto& set) { return set.next.has_value(); }));
}

void Request_AudioEffect::Update(const LoopManager& manager, float frameSeconds) {
    if (manager.effectInUse) effectTime += frameSeconds;
}

}  // namespace Dj
