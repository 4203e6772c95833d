#pragma once

#include "platform/geometry/Spline.h"
#include "platform/scene/Component.h"

namespace engine {

/// A path laid in a scene, in its object's space: markers along a map, a rail for a camera.
///
///     const Vec3 at = path.GetPoint(progress);
///     marker.transform().SetRotation(Quat::LookRotation(path.GetDirection(progress)));
///
/// It is measured again, once, after its points change.
class BezierSpline final : public Component {
public:
    static void Describe(Type<BezierSpline>& type);

    int ControlPointCount() const { return int(points.size()); }
    /// In the world, for `t` from 0 to 1.
    Vec3 GetPoint(float t) const;
    Vec3 GetDirection(float t) const;
    /// In world units, as its object is scaled now.
    float length() const;
    Vec3 GetPointAtDistance(float distance) const;

    /// As those of a `Spline`, in the object's space.
    std::vector<Vec3> points;
    std::vector<Vec3> tangents;
    bool loop = false;

private:
    Spline shape() const { return {points, tangents, loop}; }
    const BakedSpline& Measured() const;

    mutable BakedSpline measured;
};

}  // namespace engine
