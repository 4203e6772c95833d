/*
 * Translates between the playset's layer ids and the renderer's layer values, and reads or writes
 * an object's order on whichever component carries it. Reading and writing both try the sorting
 * group first and the sprite second, so a value written is read back from the same place.
 */
#include "games/playset/movement/SortingOrderUtility.h"

#include "games/playset/objects/FerritObject.h"
#include "games/playset/rules/DrawOrder.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Playset::SortingOrderUtility {
namespace {

// The rank that LayerRank gives to an id outside the three named layers.
constexpr int kOtherLayerRank = -2;

}  // namespace

// An id without a rank of its own is drawn in the midground, as 0.
int EngineLayerOf(std::int32_t layerId) {
    const int rank = LayerRank(layerId);
    return rank == kOtherLayerRank ? 0 : rank;
}

std::int32_t LayerIdOf(int engineLayer) {
    switch (engineLayer) {
        case -1: return kBackgroundLayerId;
        case 0: return kMidgroundLayerId;
        case 1: return kForegroundLayerId;
        // Other values pass through unchanged: engine layer 5 is reported as id 5.
        default: return engineLayer;
    }
}

int GetObjectSortOrder(const FerritObject& object) {
    if (const engine::Ref<engine::SortingGroup> group = object.SortingGroup()) return group->sortingOrder;
    if (const engine::Ref<engine::SpriteRenderer> sprite = object.SpriteRenderer()) return sprite->sortingOrder;
    return 0;
}

std::int32_t GetObjectSortingLayer(const FerritObject& object) {
    if (const engine::Ref<engine::SortingGroup> group = object.SortingGroup()) return LayerIdOf(group->sortingLayer);
    if (const engine::Ref<engine::SpriteRenderer> sprite = object.SpriteRenderer())
        return LayerIdOf(sprite->sortingLayer);
    return LayerIdOf(0);
}

int CompareLayer(const FerritObject& a, const FerritObject& b) {
    // The qualified name is needed, because inside this namespace the two-object function hides
    // the one that takes ids.
    return Playset::CompareLayer(a.SortingLayer(), b.SortingLayer());
}

void SetOrder(FerritObject& object, int order, bool changeLayer, std::int32_t layerId) {
    // The lambda is generic because the group and the sprite are separate types with the same two
    // fields. With a group present the sprite's own values stay untouched, and with neither
    // nothing is written.
    auto write = [&](auto& target) {
        if (changeLayer) target.sortingLayer = EngineLayerOf(layerId);
        target.sortingOrder = order;
    };
    if (const engine::Ref<engine::SortingGroup> group = object.SortingGroup()) {
        write(*group);
    } else if (const engine::Ref<engine::SpriteRenderer> sprite = object.SpriteRenderer()) {
        write(*sprite);
    }
}

void BringToFront(FerritObject& object, int order) { SetOrder(object, order, true, kForegroundLayerId); }

}  // namespace Playset::SortingOrderUtility
