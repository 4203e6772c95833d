/*
 * Measures straight track pieces from copied end poses, finds points along them and computes the
 * turn into the next piece.
 */
#include "games/kart/race/track/Section.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace Zipwick {
namespace {

constexpr double kDegreesPerRadian = 57.29578;
constexpr double kParallel = 1e-15;  ///< Below this product of lengths, one of the pieces has none.

}  // namespace

Section::Section(int idx, const engine::Transform& start, const engine::Transform& end, float immediateFall,
                 bool straightLine, bool useSpline)
    : length(engine::Distance(start.position(), end.position())),
      immediateFall(immediateFall),
      isStraight(straightLine),
      useSpline(useSpline),
      index(idx),
      fromPos(start.position()),
      toPos(end.position()),
      fromRot(start.rotation()),
      toRot(end.rotation()) {}

void Section::PrevSection(const Section* previous) {
    prevSection = previous;
    // Read once, at the call, so pieces are linked from the first onwards: after lengths of 10 and
    // 15 the third begins at 25.
    if (previous) distFromStart = previous->DistFromStart() + previous->Length();
}

void Section::Locate(float distance, engine::Vec3& position, engine::Quat& rotation) const {
    // On a piece 20 long, 5 gives 0.25 and 30 is held at 1. A piece without length gives its end.
    const float t = length > 0 ? std::clamp(distance / length, 0.f, 1.f) : 1;
    position = useSpline ? engine::Vec3::Zero : engine::Lerp(fromPos, toPos, t);
    rotation = engine::Lerp(fromRot, toRot, t);
}

float Section::AngleWithNext() const {
    if (!nextSection) return 0;
    const engine::Vec3 up = toRot * engine::Vec3::Up;
    const engine::Vec3 a = engine::ProjectOnPlane(toPos - fromPos, up);
    // Flattened onto the plane of the end's up axis, so a change of slope does not count as a
    // turn. The next piece is taken to begin at `toPos`.
    const engine::Vec3 b = engine::ProjectOnPlane(nextSection->toPos - toPos, up);
    const double lengths = std::sqrt(static_cast<double>(a.SqrLength()) * b.SqrLength());
    if (lengths < kParallel) return 0;
    const double cosine = std::clamp(engine::Dot(a, b) / lengths, -1.0, 1.0);
    const auto angle = static_cast<float>(std::acos(cosine) * kDegreesPerRadian);
    // The cross product points along `up` for a turn to the right.
    return engine::Dot(up, engine::Cross(a, b)) >= 0 ? angle : -angle;
}

}  // namespace Zipwick
