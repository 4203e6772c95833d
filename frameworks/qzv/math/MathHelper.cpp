/*
 * Free functions that measure angles, distances and positions from their arguments alone, with no
 * shared state. Both forms of `NormalizeAngle` reduce to within one turn and then fold, and the
 * two point-to-line measures project the point's offset from `p0` onto the line's unit direction.
 */
#include "frameworks/qzv/math/MathHelper.h"

namespace QZV::MathHelper {
namespace {

constexpr int kFullTurn = 360;
constexpr int kHalfTurn = 180;

/// For an angle within a full turn of 0.
template <class Angle>
Angle Fold(Angle angle) {
    // One correction is enough after the remainder: 190 becomes -170 and -190 becomes 170. Both
    // 180 and -180 stay as they are.
    return angle > kHalfTurn ? angle - kFullTurn : angle < -kHalfTurn ? angle + kFullTurn : angle;
}

Point DirectionOf(const Line& line) { return (line.p1() - line.p0()).NormalizeCopy(); }

}  // namespace

float DistBetweenPoints(const Point& p0, const Point& p1) { return Distance(p0.vector3().xy(), p1.vector3().xy()); }

float AngleBetweenPoints(const Point& p0, const Point& p1) { return (p0 - p1).angle(); }

float GetAngleFromVector(engine::Vec2 vector) { return std::atan2(vector.y, vector.x) * kHalfTurn / engine::Math::kPi; }

float NormalizeAngle(float angle) { return Fold(std::fmod(angle, float{kFullTurn})); }

int NormalizeAngle(int angle) { return Fold(angle % kFullTurn); }

int AngleToFaceMapping(float angle, int faces) {
    const float fromDown = engine::Math::Repeat(angle + 90, kFullTurn);
    const int step = kFullTurn / std::max(faces, 1);  // What does not divide evenly falls to face 1.
    for (int face = 1; face <= faces; ++face) {
        // The limits lie half a step past each centre. With four faces, angle 0 is 90 from down,
        // past 45 but below 135, so it is face 2.
        if (fromDown < static_cast<float>(step) * (static_cast<float>(face) - 0.5f)) return face;
    }
    // The last half sector before a full turn belongs to face 1 again: with four faces, everything
    // from 315 on.
    return 1;
}

engine::Vec3 RotateAround(engine::Vec3 point, engine::Vec3 pivot, engine::Quat rotation) {
    return pivot + rotation * (point - pivot);
}

float CleanFloat(float number, float decimals) { return std::floor(number * decimals) / decimals; }

float PointProgress(const Point& point, const Line& line) {
    const float length = line.vector().length();
    // Not clamped: from (0, 0) to (10, 0), the point (5, 3) gives 0.5 and (-5, 0) gives -0.5.
    return length == 0 ? 0 : (point - line.p0()).Dot(DirectionOf(line)) / length;
}

float PointToLineDistance(const Point& point, const Line& line) {
    const Point offset = point - line.p0();
    const float along = offset.Dot(DirectionOf(line));
    // Taking away the part along the line leaves the perpendicular part.
    return along < 0 ? engine::Math::kInfinity : (offset - DirectionOf(line) * along).length();
}

int ManhattanDistance(int x0, int y0, int x1, int y1) { return std::abs(x0 - x1) + std::abs(y0 - y1); }

int ManhattanDistance(float x0, float y0, float x1, float y1) {
    // The sum is rounded, not its parts: 0.6 and 0.6 give 1.
    return engine::Math::FloorToInt(std::abs(x0 - x1) + std::abs(y0 - y1));
}

int ManhattanDistance(IntPoint p0, IntPoint p1) { return ManhattanDistance(p0.x, p0.y, p1.x, p1.y); }

float ManhattanDistance(const Point& p0, const Point& p1) { return std::abs(p0.x - p1.x) + std::abs(p0.y - p1.y); }

}  // namespace QZV::MathHelper
