/*
 * Builds functions that turn a start value and a progress into a position: swings that die away,
 * or a path through points. Punch and shake differ only in the offsets they hand to DyingSwings,
 * which works them all out in advance. A path is built at the first call, when its start is known,
 * and kept until the start changes.
 */
#include "platform/tween/Courses.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr int kMostSwings = 1000;
constexpr int kPiecesPerSmoothLeg = 12;

/// Eases from rest through ever smaller offsets back to rest.
Course DyingSwings(float seconds, Swing swing, FunctionRef<Vec3(int)> fullOffset) {
    // At least two legs, one out and one back. Five legs scale their four offsets by 1, 0.8, 0.6
    // and 0.4, and the last leg returns to zero.
    const int legs = Math::Clamp(Math::ToInt(float(swing.perSecond) * seconds), 2, kMostSwings);
    std::vector<Vec3> offsets(legs + 1);
    for (int i = 0; i < legs - 1; ++i) offsets[i + 1] = fullOffset(i) * (1 - float(i) / float(legs));

    return [offsets, legs](Vec3 start, float progress) {
        const float along = Math::Clamp01(progress) * float(legs);
        // At progress 1 `along` equals `legs`; the cap keeps `leg + 1` inside the offsets.
        const int leg = std::min(Math::ToInt(along), legs - 1);
        return start + Lerp(offsets[leg], offsets[leg + 1], Eased(Ease::OutQuad, along - float(leg)));
    };
}

/// A Catmull-Rom spline through the points, as short straight pieces.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    const int last = int(points.size()) - 1;
    std::vector<Vec3> pieces;
    for (int leg = 0; leg < last; ++leg) {
        const Vec3 a = points[std::max(leg - 1, 0)], b = points[leg];
        const Vec3 c = points[leg + 1], d = points[std::min(leg + 2, last)];
        for (int piece = 0; piece < kPiecesPerSmoothLeg; ++piece) {
            const float t = float(piece) / kPiecesPerSmoothLeg;
            // Gives b at t = 0 and would give c at t = 1, where the next leg takes over.
            pieces.push_back(b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
        }
    }
    pieces.push_back(points.back());
    return pieces;
}

Vec3 PointAlong(const std::vector<Vec3>& line, float share) {
    if (share >= 1) return line.back();
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);

    float left = std::max(share, 0.f) * length;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float leg = Distance(line[i - 1], line[i]);
        // The strict comparison passes over legs of no length, so the division is never by zero.
        if (left < leg) return Lerp(line[i - 1], line[i], left / leg);
        left -= leg;
    }
    return line.back();
}

}  // namespace

Course PunchCourse(Vec3 amount, float seconds, Swing swing) {
    return DyingSwings(seconds, swing, [&](int i) { return i % 2 == 0 ? amount : amount * -swing.elasticity; });
}

Course ShakeCourse(Vec3 strength, float seconds, Swing swing, RandomStream& random) {
    // Each offset lies on the other side from the one before, so that the shake never drifts one way.
    Vec3 direction;
    return DyingSwings(seconds, swing, [&](int) {
        const Vec3 next = (random.OnSphere() * strength).Normalized();
        // With next (0.6, 0.8, 0) and direction (1, 0, 0) the dot product is 0.6, so next is
        // negated.
        direction = Dot(next, direction) > 0 ? -next : next;
        return direction * strength;
    });
}

Course PathCourse(std::span<const Vec3> points, PathShape shape) {
    return [stops = std::vector(points.begin(), points.end()), shape, line = std::vector<Vec3>()](
               Vec3 start, float progress) mutable {
        if (line.empty() || line.front() != start) {
            line = stops;
            // Also gives an empty path one point, which the functions above need.
            if (line.empty() || line.front() != start) line.insert(line.begin(), start);
            if (shape == PathShape::Smooth) line = Smoothed(line);
        }
        return PointAlong(line, progress);
    };
}

}  // namespace engine
