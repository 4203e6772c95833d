/*
 * Weights the three points by the quadratic Bernstein polynomials and takes headings from the
 * difference between two nearby samples. Both rotation methods go through `Position`, so with a
 * point absent the difference is zero and the target keeps the rotation it had.
 */
#include "games/towerdefence/core/QuadraticBezierCurve.h"

#include <algorithm>

#include "platform/core/Type.h"
#include "platform/render/LineRenderer.h"

namespace Kz9Tower {
namespace {
constexpr float kLookAhead = 0.001f;
constexpr float kLastLook = 0.999f;
}  // namespace

void QuadraticBezierCurve::Describe(engine::Type<QuadraticBezierCurve>& type) {
    type.Field("point1", &QuadraticBezierCurve::point1)
        .Field("point2", &QuadraticBezierCurve::point2)
        .Field("bezier", &QuadraticBezierCurve::bezier);
}

void QuadraticBezierCurve::OnCreate() {
    if (const auto line = GetComponent<engine::LineRenderer>()) line->SetEnabled(false);
}

engine::Vec3 QuadraticBezierCurve::Position(float t) const {
    if (!point1 || !point2 || !bezier) return {};
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25.
    return point1->position() * (u * u) + bezier->position() * (2 * u * t) + point2->position() * (t * t);
}

void QuadraticBezierCurve::Rotation(engine::Transform& target, float t, bool forward) const {
    // Capped so that the second sample does not pass the end: at t = 1 the two are taken at 0.999
    // and 1.
    const float at = std::min(t, kLastLook);
    const engine::Vec3 from = Position(at), to = Position(at + kLookAhead);
    const engine::Vec3 direction = forward ? to - from : from - to;
    if (direction.Length() > 0) target.SetRotation(engine::Quat::LookRotation(direction));
}

void QuadraticBezierCurve::RotationStanding(engine::Transform& target) const {
    const engine::Vec3 from = Position(kLastLook), end = Position(1);
    const engine::Vec3 direction{end.x - from.x, 0, end.z - from.z};
    if (direction.Length() > 0) target.SetRotation(engine::Quat::LookRotation(direction));
}

}  // namespace Kz9Tower
