#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Kz9Tower {

/// A quadratic curve between two points of the scene, bent towards a third. The hero flies along these, and the
/// camera's curves are of this kind. Points may be absent: the curve then lies at the origin.
class QuadraticBezierCurve final : public engine::Component {
public:
    static void Describe(engine::Type<QuadraticBezierCurve>& type);

    engine::Vec3 Start() const { return point1 ? point1->position() : engine::Vec3{}; }
    /// Not clamped: t beyond 1 goes on past the end.
    engine::Vec3 Position(float t) const;
    /// Turns `target` to look along the curve at t, or back along it.
    void Rotation(engine::Transform& target, float t, bool forward) const;
    /// Turns `target` to look level towards the curve's end.
    void RotationStanding(engine::Transform& target) const;

    engine::Ref<engine::Transform> point1;
    engine::Ref<engine::Transform> point2;
    engine::Ref<engine::Transform> bezier;  ///< The control point.

private:
    void OnCreate() override;
};

}  // namespace Kz9Tower
