/*
 * Places a spline kept in its object's space into the world, by time or by distance, with
 * distances read from a cached measurement that is rebuilt once the shape differs from it.
 */
#include "platform/geometry/BezierSpline.h"

namespace engine {

void BezierSpline::Describe(Type<BezierSpline>& type) {
    type.Field("points", &BezierSpline::points)
        .Field("tangents", &BezierSpline::tangents)
        .Field("loop", &BezierSpline::loop);
}

const BakedSpline& BezierSpline::Measured() const {
    if (!(measured.spline() == shape())) measured = BakedSpline(shape());
    return measured;
}

Vec3 BezierSpline::GetPoint(float t) const { return transform().TransformPoint(shape().Point(t)); }

Vec3 BezierSpline::GetDirection(float t) const {
    const Vec3 way = transform().localToWorld().TransformVector(shape().Direction(t));
    return way.Length() > 0 ? way / way.Length() : Vec3::Forward;
}

float BezierSpline::length() const {
    const float scale = transform().localToWorld().TransformVector(Vec3::Right).Length();
    return Measured().length() * scale;
}

Vec3 BezierSpline::GetPointAtDistance(float distance) const {
    const float scale = transform().localToWorld().TransformVector(Vec3::Right).Length();
    // The world distance becomes a local one: at scale 2, 6 turns into 3. A scale of zero asks for
    // distance 0 instead of dividing by it.
    return transform().TransformPoint(Measured().PointAtDistance(scale > 0 ? distance / scale : 0));
}

}  // namespace engine
