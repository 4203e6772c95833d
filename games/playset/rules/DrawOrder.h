#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Playset {

/// The engine's sorting layers of a playset, and the orders written to objects brought to the front.
inline constexpr std::int32_t kBackgroundLayerId = 916431657;
inline constexpr std::int32_t kMidgroundLayerId = -208991935;
inline constexpr std::int32_t kForegroundLayerId = -1010840779;
inline constexpr int kForegroundCharacterOrder = 1;
inline constexpr int kForegroundPropOrder = 2;

/// The height-based order: rises by `kOrderScale` for each unit below `kMiddleY`.
inline constexpr float kMiddleY = 4.0f;
inline constexpr int kOrderScale = 10;

/// How far down a tie is moved so that the next sort finds the two unequal.
inline constexpr float kTieNudge = 0.000001f;

/// Background -1, midground 0, foreground 1, any other layer -2.
int LayerRank(std::int32_t layerId);
/// -1, 0 or 1: the comparison of the two layers' ranks.
int CompareLayer(std::int32_t a, std::int32_t b);
/// floor((kMiddleY - y) * kOrderScale) below the middle, else 0.
int OrderBasedOnY(float y);

/// What the sort compares of a free object, read once before sorting.
struct SortKey {
    std::int32_t layerId = kMidgroundLayerId;
    float bottom = 0;  ///< The lowest y of its trigger collider.
};

/// Drawn first: the lower layer, then within a layer the higher bottom (further back).
bool DrawsBehind(const SortKey& a, const SortKey& b);

/// The draw order of `keys` as indexes into them, and the ties found: an object whose key equals the one drawn just
/// behind it is moved down by `nudges` times `kTieNudge` (the k-th of a run of equals by k), so that it stays in front
/// from then on. The sort is stable, and nothing moves while it compares.
struct YSortResult {
    std::vector<std::size_t> order;
    std::vector<std::pair<std::size_t, int>> nudges;  ///< (index into keys, steps down).
};
YSortResult YSort(std::span<const SortKey> keys);

/// Puts each pinned object back at the index where it was pinned (appended when the list has grown shorter), in the
/// order of `pins`. A pin whose object has left the list is passed over.
template <class T>
void RestorePins(std::vector<T>& list, std::span<const std::pair<T, std::size_t>> pins) {
    for (const auto& [object, index] : pins) {
        auto it = std::find(list.begin(), list.end(), object);
        if (it == list.end()) continue;
        list.erase(it);
        list.insert(index < list.size() ? list.begin() + static_cast<std::ptrdiff_t>(index) : list.end(), object);
    }
}

/// The orders handed out in one ordering pass. A free object takes its override increment plus the next free order;
/// what it holds takes its order plus 1, 2, 3... counting only the targets that hold something; every write uses one
/// order, so the next free object is drawn after them.
class OrderPass {
public:
    int OrderFree(int overrideIncrement) { return Write(overrideIncrement + m_depth); }
    int OrderHeld(int holderOrder, int heldRank) { return Write(holderOrder + heldRank); }
    int depth() const { return m_depth; }

private:
    int Write(int order) {
        ++m_depth;
        return order;
    }

    int m_depth = 0;
};

}  // namespace Playset
