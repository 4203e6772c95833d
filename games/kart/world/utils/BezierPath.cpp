/*
 * Moves objects along splines made of cubic curves. A follower keeps a timer and passes it to its
 * path; the path's clock turns that time into a parameter and a visibility, the parameter picks a
 * curve and a point on it, and the follower applies the resulting pose. Curves and paths hold no
 * progress of their own, so several followers can share one path, each with its own timer.
 */
#include "games/kart/world/utils/BezierPath.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Zipwick {
namespace {

engine::Vec3 WorldOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->transform().position() : engine::Vec3();
}

// Fills in position and rotation only; `BezierPath::Set` adds the visibility.
BezierPath::Pose PoseOn(const CubicBezierCurve& curve, float t) { return {curve.Position(t), curve.Rotation(t)}; }

}  // namespace

void CubicBezierCurve::Describe(engine::Type<CubicBezierCurve>& type) {
    type.Field("start", &CubicBezierCurve::start)
        .Field("controlStart", &CubicBezierCurve::controlStart)
        .Field("controlEnd", &CubicBezierCurve::controlEnd)
        .Field("end", &CubicBezierCurve::end);
}

void CubicBezierCurve::OnCreate() {
    // The line that draws the curve is for its author.
    if (const engine::Ref<engine::Renderer> line = object().GetComponent<engine::Renderer>()) line->SetEnabled(false);
    if (const engine::Ref<BezierLineController> drawer = object().GetComponent<BezierLineController>()) {
        drawer->SetEnabled(false);
    }
}

// The ends are read from their objects at each call, so the curve follows them when they move. The
// control points go in as stored, beside world positions, and so count as world coordinates too.
Common::Bezier::Cubic CubicBezierCurve::Points() const {
    return {WorldOf(start), controlStart, controlEnd, WorldOf(end)};
}

// A curve that is not `Valid()` gives a default vector, here and for the velocity, and the
// identity for the rotation.
engine::Vec3 CubicBezierCurve::Position(float t) const { return Valid() ? Points().Position(t) : engine::Vec3(); }

engine::Vec3 CubicBezierCurve::Velocity(float t) const { return Valid() ? Points().Velocity(t) : engine::Vec3(); }

engine::Quat CubicBezierCurve::Rotation(float t) const {
    return Valid() ? Points().Rotation(t) : engine::Quat::Identity;
}

void BezierSplineStep::Describe(engine::Type<BezierSplineStep>& type) {
    type.Field("point", &BezierSplineStep::point)
        .Field("controlBefore", &BezierSplineStep::controlBefore)
        .Field("controlAfter", &BezierSplineStep::controlAfter)
        .Field("mode", &BezierSplineStep::mode)
        .Field("spline", &BezierSplineStep::spline);
}

engine::Vec3 BezierSplineStep::PointPosition() const { return WorldOf(point); }

// Unlike those of a curve, the control points of a step are stored relative to the step's own
// transform and need converting.
engine::Vec3 BezierSplineStep::GlobalControlBefore() const { return transform().TransformPoint(controlBefore); }

engine::Vec3 BezierSplineStep::GlobalControlAfter() const { return transform().TransformPoint(controlAfter); }

void BezierSpline2::Describe(engine::Type<BezierSpline2>& type) {
    type.Field("loop", &BezierSpline2::loop)
        .Field("steps", &BezierSpline2::steps)
        .Field("curves", &BezierSpline2::curves)
        .Field("stepsParent", &BezierSpline2::stepsParent)
        .Field("curvesParent", &BezierSpline2::curvesParent);
}

void BezierLineController::Describe(engine::Type<BezierLineController>& type) {
    type.Field("bezierCurve", &BezierLineController::bezierCurve);
}

void BezierPath::Describe(engine::Type<BezierPath>& type) {
    type.Field("pathTime", &BezierPath::pathTime)
        .Field("interpolation", &BezierPath::interpolation)
        .Field("trajectory", &BezierPath::trajectory)
        .Field("interpBackwards", &BezierPath::interpBackwards)
        .Field("waitTime", &BezierPath::waitTime)
        .Field("waitAtEnd", &BezierPath::waitAtEnd)
        .Field("showDuringWait", &BezierPath::showDuringWait);
}

// The spline has to sit on the same object as the path; without it `Set` returns a default pose.
void BezierPath::OnCreate() { spline = object().GetComponent<BezierSpline2>(); }

// Built anew for each `Set`, so a field changed while the game runs takes effect at the next call.
Common::Bezier::Clock BezierPath::Clock() const {
    return {.pathTime = pathTime,
            .interpolation = interpolation,
            .trajectory = trajectory,
            .interpBackwards = interpBackwards,
            .waitTime = waitTime,
            .waitAtEnd = waitAtEnd,
            .showDuringWait = showDuringWait};
}

BezierPath::Pose BezierPath::SetInPath(float t) const {
    const std::vector<engine::Ref<CubicBezierCurve>>& curves = spline->curves;
    if (curves.empty()) return {};
    const int count = static_cast<int>(curves.size());
    // Holds the end of the last curve for anything from 1 up; going on would give that curve a
    // parameter beyond 1.
    if (t >= 1) return PoseOn(*curves.back(), 1);
    // Curve ⌊n·t⌋ at its own part of that share; what is left of n·t is (t mod 1/n)·n, and agrees with the index
    // where a rounding would not. A parameter below 0 stays at the start of the first curve.
    const float scaled = static_cast<float>(count) * t;
    // With four curves and `t` 0.6, `scaled` is 2.4: curve 2 at 0.4 of its length in time.
    const int index = std::clamp(static_cast<int>(std::floor(scaled)), 0, count - 1);
    return PoseOn(*curves[index], scaled - static_cast<float>(index));
}

BezierPath::Pose BezierPath::Set(float time) const {
    if (!spline) return {};
    const Common::Bezier::Place place = Clock().At(time);
    Pose pose = SetInPath(place.t);
    pose.show = place.show;
    return pose;
}

void BezierPathObject::Describe(engine::Type<BezierPathObject>& type) {
    type.Field("bezierPath", &BezierPathObject::bezierPath)
        .Field("delay", &BezierPathObject::delay)
        .Field("rotate", &BezierPathObject::rotate);
}

void BezierPathObject::OnCreate() {
    // The delay is a negative start. With a delay of 1 and frames of 0.25, three updates leave the
    // timer below 0 and the fourth brings it to 0, the start of the clock. A negative delay starts
    // the follower that much further on.
    timer = -delay;
    objRenderer = object().GetComponent<engine::Renderer>();
}

void BezierPathObject::OnUpdate() {
    if (!bezierPath) return;
    timer += engine::Time::Delta();
    if (timer < 0) return;
    const BezierPath::Pose pose = bezierPath->Set(timer);
    transform().SetPosition(pose.position);
    if (rotate) transform().SetRotation(pose.rotation);
    // Only the renderer is switched, not the object, and the timer goes on counting while the
    // follower is hidden.
    if (objRenderer) objRenderer->SetEnabled(pose.show);
}

}  // namespace Zipwick
