#pragma once

#include <cstdint>

namespace Playset {

class FerritObject;

/// Reads and writes the draw order of a playset object: on its sorting group when it has one, else on its sprite.
///
/// The playset names its three sorting layers by fixed ids (rules/DrawOrder.h); the renderer draws a higher layer
/// value in front. The ids are written as their ranks (background -1, midground 0, foreground 1) and read back as ids.
namespace SortingOrderUtility {

int EngineLayerOf(std::int32_t layerId);
std::int32_t LayerIdOf(int engineLayer);

/// 0 for an object with neither.
int GetObjectSortOrder(const FerritObject& object);
std::int32_t GetObjectSortingLayer(const FerritObject& object);
/// -1, 0 or 1 by the ranks of the two objects' layers.
int CompareLayer(const FerritObject& a, const FerritObject& b);
/// Writes the order, and the layer when `changeLayer`.
void SetOrder(FerritObject& object, int order, bool changeLayer, std::int32_t layerId);
/// Foreground layer at `order`.
void BringToFront(FerritObject& object, int order);

}  // namespace SortingOrderUtility
}  // namespace Playset
