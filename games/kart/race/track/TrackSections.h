#pragma once

#include <vector>

#include "games/kart/race/track/Spline.h"

namespace Zipwick {

/// What a track knows of its stretches: the fixed objects filed by 40-unit segments of the lap, so that a
/// collision test reads only the segments that it asks for, and how hard each section of the rail pushes karts
/// outwards in its bend.
///
///     TrackSections sections(rail, lapLength);
///     const int index = sections.File(object.LapBack(), object.LapFront());
///     for (int nearby : sections.StaticNearby(kart.LapBack(), kart.LapFront())) Test(GetStatic(nearby));
class TrackSections {
public:
    static constexpr float STATIC_SEGMENT_LENGTH = 40;

    /// `rail` must be baked, and must outlive this.
    TrackSections(const Spline& rail, float lapLength);

    /// Files the next fixed object, from its back to its front (neither wrapped), and answers its static index.
    int File(float lapBack, float lapFront);
    /// The fixed objects filed in the segments from `back` to `front`, each once, in the order first met. The same
    /// list serves every call: it holds until the next one.
    const std::vector<int>& StaticNearby(float back, float front);

    /// The sideways push of control section `nodeId` (wrapping), before the difficulty's `factor`; its sign is the
    /// bend's direction. A right angle with a push factor of 1 gives 1.
    float CurvePush(int nodeId, float factor) const;
    /// The lap distance from control node `nodeId` to the next.
    float SectionLength(int nodeId) const;

    struct Stretch {
        float curvePush = 0;
        float totalDistance = 0;
    };
    /// The push and length of the bend that starts with section `nodeId`, up to the next straight section, or once
    /// round the lap on a track that has none.
    Stretch PushUntilStraight(int nodeId, float factor) const;

    int SegmentCount() const { return static_cast<int>(segments.size()); }
    const std::vector<int>& Segment(int index) const { return segments.at(static_cast<std::size_t>(index)); }

private:
    int SegmentOf(float lapDistance) const;
    std::vector<int>& SegmentAt(int index);

    const Spline& rail;
    float lapLength;
    std::vector<float> pushWithoutFactor;  ///< By control section.
    std::vector<std::vector<int>> segments;
    int filed = 0;
    std::vector<int> nearby;
    std::vector<bool> seen;
};

}  // namespace Zipwick
