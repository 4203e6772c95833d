#pragma once

#include "games/detective/mystery/MysteryScript.h"
#include "platform/render/SpriteRenderer.h"

namespace NivraOstrell {

using Spot = engine::Ref<engine::SpriteRenderer>;

/// The spots of a stage, each with a `ViewObject`, and the ways of filling them. Too few spots or sprites throw.
struct Hideouts {
    void HideAll() const;
    /// Puts that many different things on free spots, as "item1", "item2" and so on, and gives them in that order.
    Sprites PlaceRandomItems(Sprites candidates, int count) const;
    engine::Ref<engine::Sprite> PlaceRandomSnack(const Sprites& candidates) const;
    void PlaceLevel(const LevelScript& level) const;

    const std::vector<Spot>& spawnLocations;
    const std::vector<Spot>& specialLocations;
    const std::vector<Spot>& pathLocations;
};

}  // namespace NivraOstrell
