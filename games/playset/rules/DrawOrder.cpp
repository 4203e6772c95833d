/*
 * Ranks layers, maps heights to integer orders and sorts keys into a draw order. The sort works on
 * indexes, so the keys stay where they are and each nudge can refer back to its input position.
 */
#include "games/playset/rules/DrawOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Playset {

int LayerRank(std::int32_t layerId) {
    switch (layerId) {
        case kBackgroundLayerId: return -1;
        case kMidgroundLayerId: return 0;
        case kForegroundLayerId: return 1;
        // Unlisted layers share one rank, so two different ones compare as equal and only their
        // bottoms order them.
        default: return -2;
    }
}

int CompareLayer(std::int32_t a, std::int32_t b) {
    const int ra = LayerRank(a), rb = LayerRank(b);
    return (ra > rb) - (ra < rb);
}

int OrderBasedOnY(float y) {
    if (y >= kMiddleY) return 0;
    // For y = 3.25 this is floor(0.75 * 10) = 7.
    return static_cast<int>(std::floor((kMiddleY - y) * static_cast<float>(kOrderScale)));
}

bool DrawsBehind(const SortKey& a, const SortKey& b) {
    if (const int layer = CompareLayer(a.layerId, b.layerId)) return layer < 0;
    return a.bottom > b.bottom;
}

YSortResult YSort(std::span<const SortKey> keys) {
    YSortResult result;
    result.order.resize(keys.size());
    std::iota(result.order.begin(), result.order.end(), std::size_t{0});
    std::ranges::stable_sort(result.order, [&](std::size_t a, std::size_t b) { return DrawsBehind(keys[a], keys[b]); });

    int run = 0;
    for (std::size_t i = 1; i < result.order.size(); ++i) {
        const SortKey& behind = keys[result.order[i - 1]];
        const SortKey& here = keys[result.order[i]];
        const bool tie = CompareLayer(behind.layerId, here.layerId) == 0 && behind.bottom == here.bottom;
        // Three equal keys in a row get runs 0, 1 and 2, so the second and third move by different
        // amounts.
        run = tie ? run + 1 : 0;
        if (tie) result.nudges.emplace_back(result.order[i], run);
    }
    return result;
}

}  // namespace Playset
