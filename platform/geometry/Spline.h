#pragma once

#include <array>
#include <vector>

#include "platform/core/math/Vec.h"

namespace engine {

/// A smooth path through its points: between each two, a cubic Bezier curve whose handles are the points' tangents,
/// a third of the way along. Without tangents, each point's is worked out from its neighbours, so that the path is
/// smooth through them. `t` runs from 0 at the first point to 1 at the last, or back at the first on a loop, each
/// piece taking an equal share.
struct Spline {
    std::vector<Vec3> points;
    std::vector<Vec3> tangents;  ///< One for each point, or none.
    bool loop = false;

    int pieceCount() const;
    Vec3 Point(float t) const;
    /// Of length 1, the way the path goes; forward along the first piece where the path has no length.
    Vec3 Direction(float t) const;
    bool operator==(const Spline&) const = default;

private:
    /// The piece that `t` falls in, and how far along it.
    std::pair<int, float> PieceAt(float t) const;
    /// The four control points of a piece.
    std::array<Vec3, 4> Controls(int piece) const;
    Vec3 TangentAt(int index) const;
};

/// A spline measured along its length, once, so that points can be found by distance.
///
///     const BakedSpline road(spline);
///     for (float d = 0; d < road.length(); d += 2) PlaceMarker(road.PointAtDistance(d));
class BakedSpline {
public:
    static constexpr int kSamplesPerPiece = 64;

    BakedSpline() = default;
    explicit BakedSpline(Spline spline);

    const Spline& spline() const { return shape; }
    float length() const { return distances.empty() ? 0 : distances.back(); }
    /// The `t` that lies `distance` along, clamped to the ends, or wrapped round on a loop.
    float TimeAtDistance(float distance) const;
    Vec3 PointAtDistance(float distance) const { return shape.Point(TimeAtDistance(distance)); }
    Vec3 DirectionAtDistance(float distance) const { return shape.Direction(TimeAtDistance(distance)); }

private:
    Spline shape;
    std::vector<float> distances;  ///< At evenly spaced `t`, from 0.
};

}  // namespace engine
