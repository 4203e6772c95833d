/*
 * Files fixed objects by stretch of the lap and answers which of them lie near a range, and sums
 * how hard bends push. The constructor sizes the segments and works out each section's push once;
 * File hands out indices in filing order, and StaticNearby reads them back. Both walk forwards
 * from the back segment, wrapping at the lap's end.
 */
#include "games/kart/race/track/TrackSections.h"

#include <cmath>

#include "games/kart/world/utils/TrackValues.h"

namespace Zipwick {
namespace {

constexpr float kRightAngle = 90;

}  // namespace

TrackSections::TrackSections(const Spline& rail, float lapLength) : rail(rail), lapLength(lapLength) {
    // The extra segment takes the remainder: a lap of 100 gets 0-40, 40-80 and 80-100.
    segments.resize(static_cast<std::size_t>(std::floor(lapLength / STATIC_SEGMENT_LENGTH)) + 1);
    for (int i = 0; i < rail.ControlPointCount(); ++i) {
        // A 45 degree bend with a push factor of 2 gives 45 / 90 * 2 = 1.
        pushWithoutFactor.push_back(rail.AngleWithNext(i) / kRightAngle * rail.GetControlNode(i).pushFactor);
    }
}

int TrackSections::SegmentOf(float lapDistance) const {
    return static_cast<int>(std::floor(CircularFloat::Modded(lapDistance, lapLength) / STATIC_SEGMENT_LENGTH));
}

std::vector<int>& TrackSections::SegmentAt(int index) {
    return segments.at(static_cast<std::size_t>(CircularFloat::Modded(index, SegmentCount())));
}

int TrackSections::File(float lapBack, float lapFront) {
    const int b = SegmentOf(lapBack);
    const int f = SegmentOf(lapFront);
    int n = f - b;
    // An object as long as the lap, whose back lies just past its front in one segment, covers all of them.
    if (CircularFloat::Modded(lapFront, lapLength) < CircularFloat::Modded(lapBack, lapLength) && b == f) --n;
    // On a lap of 100 with 3 segments, an object from 90 to 110 has b = 2 and f = 0; -2 wraps to
    // 1, so it is filed in segments 2 and 0.
    n = CircularFloat::Modded(n, SegmentCount());
    const int index = filed++;
    for (int j = 0; j <= n; ++j) SegmentAt(b + j).push_back(index);
    seen.resize(static_cast<std::size_t>(filed));
    return index;
}

const std::vector<int>& TrackSections::StaticNearby(float back, float front) {
    // Only the flags that the last call set are cleared, so the cost follows the length of that
    // answer, not the number of filed objects.
    for (int index : nearby) seen[static_cast<std::size_t>(index)] = false;
    nearby.clear();
    const int b = SegmentOf(back);
    const int n = CircularFloat::Modded(SegmentOf(front) - b, SegmentCount());
    for (int j = 0; j <= n; ++j) {
        for (int index : SegmentAt(b + j)) {
            if (seen[static_cast<std::size_t>(index)]) continue;
            seen[static_cast<std::size_t>(index)] = true;
            nearby.push_back(index);
        }
    }
    return nearby;
}

float TrackSections::CurvePush(int nodeId, float factor) const {
    if (pushWithoutFactor.empty()) return 0;
    const int count = static_cast<int>(pushWithoutFactor.size());
    return factor * pushWithoutFactor[static_cast<std::size_t>(CircularFloat::Modded(nodeId, count))];
}

float TrackSections::SectionLength(int nodeId) const {
    return lapLength * rail.GetControlNodePosDistance(nodeId, nodeId + 1);
}

TrackSections::Stretch TrackSections::PushUntilStraight(int nodeId, float factor) const {
    Stretch stretch{CurvePush(nodeId, factor), SectionLength(nodeId)};
    // A lap of bends with no straight between them ends where it began.
    const int last = nodeId + static_cast<int>(pushWithoutFactor.size());
    // The first section counts even when it is straight. A factor of 0 makes every push 0, so the
    // stretch then ends after that section.
    for (int k = nodeId + 1; k < last; ++k) {
        const float push = CurvePush(k, factor);
        if (push == 0) break;
        stretch.curvePush += push;
        stretch.totalDistance += SectionLength(k);
    }
    return stretch;
}

}  // namespace Zipwick
