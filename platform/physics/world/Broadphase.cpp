/*
 * Finds overlapping pairs of boxes by sorting them along one axis and comparing each only with
 * those that start before it ends. The axis is chosen anew on each call, since a wide spread
 * leaves fewer boxes to compare.
 */
#include "platform/physics/world/Broadphase.h"

#include <algorithm>

namespace engine::physics {
namespace {

using Axis = float Vec3::*;

/// The axis along which the boxes lie furthest apart: a track's length, most often.
Axis WidestAxis(const std::vector<Extent>& extents) {
    Vec3 mean;
    for (const Extent& extent : extents) mean += extent.min / static_cast<float>(extents.size());
    Vec3 spread;
    // Left as a sum of squares, since the axes are only compared with each other.
    for (const Extent& extent : extents) spread += (extent.min - mean) * (extent.min - mean);
    if (spread.z > std::max(spread.x, spread.y)) return &Vec3::z;
    return spread.y > spread.x ? &Vec3::y : &Vec3::x;
}

bool Overlap(const Extent& a, const Extent& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> FindTriggerCandidates(std::vector<Extent> extents) {
    // Also returns on an empty list, so WidestAxis has at least one box to average.
    if (std::ranges::none_of(extents, &Extent::isTrigger)) return {};
    const Axis axis = WidestAxis(extents);
    std::sort(extents.begin(), extents.end(),
              [axis](const Extent& a, const Extent& b) { return a.min.*axis < b.min.*axis; });

    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (auto a = extents.begin(); a != extents.end(); ++a) {
        for (auto b = a + 1; b != extents.end() && b->min.*axis <= a->max.*axis; ++b) {
            // The lower index leads, whichever box the sort put first.
            if ((a->isTrigger || b->isTrigger) && Overlap(*a, *b)) pairs.emplace_back(std::minmax(a->index, b->index));
        }
    }
    return pairs;
}

}  // namespace engine::physics
