/*
 * Folds a layer and an order inside it into one number for the drawable. The pair is stored first,
 * so a later sort by order alone keeps the last layer.
 */
#include "games/lanedefence/effects/SortingLayers.h"

namespace Wobbletons {

void BaseCustomSortingLayer::Sort(int orderInLayer) { Sort(_layer, orderInLayer); }

void BaseCustomSortingLayer::Sort(CustomSortingLayers layer, int orderInLayer) {
    _layer = layer;
    _orderInLayer = orderInLayer;
    SortLayer(LayeredOrder(_layer, _orderInLayer));
}

void BaseCustomSortingLayer::SortLayer(int sortOrder) {
    const engine::Ref<engine::Drawable> drawn = Target();
    if (!drawn) return;
    // The engine's own layer is held at 0, which leaves the combined order to decide.
    drawn->sortingLayer = 0;
    drawn->sortingOrder = sortOrder;
}

}  // namespace Wobbletons
