/*
 * Evaluates a smooth path through points and measures it by length. A time is turned into a piece
 * and a place in it, whose four Bezier controls come from the points and tangents. The baked form
 * samples that curve into a table of running distances and searches it to turn a distance back
 * into a time.
 */
#include "platform/geometry/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kLeast = 1e-6f;

Vec3 Bezier(const std::array<Vec3, 4>& c, float s) {
    const float r = 1 - s;
    return c[0] * (r * r * r) + c[1] * (3 * r * r * s) + c[2] * (3 * r * s * s) + c[3] * (s * s * s);
}

Vec3 BezierSlope(const std::array<Vec3, 4>& c, float s) {
    const float r = 1 - s;
    return (c[1] - c[0]) * (3 * r * r) + (c[2] - c[1]) * (6 * r * s) + (c[3] - c[2]) * (3 * s * s);
}

}  // namespace

int Spline::pieceCount() const {
    const int count = int(points.size());
    return count < 2 ? 0 : loop ? count : count - 1;
}

std::pair<int, float> Spline::PieceAt(float t) const {
    const int pieces = pieceCount();
    t = loop ? t - std::floor(t) : std::clamp(t, 0.f, 1.f);
    // A time that is not a number, or a loop's wrap of an infinity, would pick no piece: take the start.
    if (std::isnan(t)) t = 0;
    const float along = t * float(pieces);
    // On an open path t = 1 gives `along` equal to `pieces`, and the min keeps it at the end of
    // the last piece. With three pieces t = 0.5 is 1.5 along: piece 1, half way.
    const int piece = std::min(int(along), pieces - 1);
    return {piece, along - float(piece)};
}

Vec3 Spline::TangentAt(int index) const {
    if (tangents.size() == points.size()) return tangents[index];
    const int count = int(points.size());
    const auto at = [&](int i) { return points[loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // At an open end the clamp makes the point its own neighbour: for points at 0, 2 and 6 the
    // tangents are 1, 3 and 2.
    return (at(index + 1) - at(index - 1)) * 0.5f;
}

std::array<Vec3, 4> Spline::Controls(int piece) const {
    const int next = (piece + 1) % int(points.size());
    return {points[piece], points[piece] + TangentAt(piece) / 3, points[next] - TangentAt(next) / 3, points[next]};
}

Vec3 Spline::Point(float t) const {
    if (points.empty()) return {};
    if (pieceCount() == 0) return points.front();
    const auto [piece, s] = PieceAt(t);
    return Bezier(Controls(piece), s);
}

Vec3 Spline::Direction(float t) const {
    if (pieceCount() == 0) return Vec3::Forward;
    const auto [piece, s] = PieceAt(t);
    const auto controls = Controls(piece);
    Vec3 slope = BezierSlope(controls, s);
    // The slope vanishes at an end whose tangent is zero; the line from the piece's start to its
    // end still gives a way.
    if (slope.Length() < kLeast) slope = controls[3] - controls[0];
    return slope.Length() < kLeast ? Vec3::Forward : slope / slope.Length();
}

BakedSpline::BakedSpline(Spline spline) : shape(std::move(spline)) {
    const int samples = shape.pieceCount() * kSamplesPerPiece;
    if (samples == 0) return;
    distances.reserve(samples + 1);
    distances.push_back(0);
    Vec3 last = shape.Point(0);
    for (int i = 1; i <= samples; ++i) {
        // For a loop the last sample, at time 1, wraps to the start, so the closing piece is
        // measured too.
        const Vec3 next = shape.Point(float(i) / float(samples));
        distances.push_back(distances.back() + Distance(last, next));
        last = next;
    }
}

float BakedSpline::TimeAtDistance(float distance) const {
    if (distances.size() < 2 || length() <= 0) return 0;
    distance = shape.loop ? distance - std::floor(distance / length()) * length() : std::clamp(distance, 0.f, length());
    const auto above = std::ranges::lower_bound(distances, distance);
    if (above == distances.begin()) return 0;
    const std::size_t index = std::size_t(above - distances.begin());
    const float from = distances[index - 1], to = distances[index];
    // With distances 0, 2 and 6, a distance of 5 falls between entries 1 and 2: the share is 0.75
    // and the time (1 + 0.75) / 2 = 0.875.
    const float share = to > from ? (distance - from) / (to - from) : 0;
    return (float(index - 1) + share) / float(distances.size() - 1);
}

}  // namespace engine
