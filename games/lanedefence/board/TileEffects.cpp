#include "games/lanedefence/board/TileEffects.h"

#include <algorithm>

namespace Wobbletons {
namespace {
bool Permanent(const TileEffect& effect) {
    return !effect.SpentBy(TileEvent::Reserve) && !effect.SpentBy(TileEvent::Enter) &&
           !effect.SpentBy(TileEvent::Leave);
}
}  // namespace

void IceMine::Apply(TileEvent event, Occupant who) {
    if (event == TileEvent::Enter && who != kNobody && freeze) freeze(who, seconds);
}

void TileEffects::Add(std::unique_ptr<TileEffect> effect) {
    if (effect) effects.push_back(std::move(effect));
}

void TileEffects::Raise(TileEvent event, Occupant who) {
    // A snapshot: an effect may lay or lift effects on this tile while it is told.
    const auto told = effects;
    for (bool permanent : {true, false})
        for (const auto& effect : told)
            if (Permanent(*effect) == permanent) effect->Apply(event, who);
    std::erase_if(effects, [event](const auto& effect) { return effect->SpentBy(event); });
}

}  // namespace Wobbletons
