#include "games/party/utils/BezierPath.h"

#include "games/party/core/BaseMinigame.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::Utils {
namespace {

engine::Vec3 WorldOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->transform().position() : engine::Vec3();
}

}  // namespace

void CubicBezierCurve::Describe(engine::Type<CubicBezierCurve>& type) {
    type.Field("start", &CubicBezierCurve::start)
        .Field("end", &CubicBezierCurve::end)
        .Field("controlStart", &CubicBezierCurve::controlStart)
        .Field("controlEnd", &CubicBezierCurve::controlEnd)
        .Field("weight", &CubicBezierCurve::weight);
}

void CubicBezierCurve::OnCreate() {
    // The line that draws the curve is for its author.
    if (const engine::Ref<engine::Renderer> line = object().GetComponent<engine::Renderer>()) line->SetEnabled(false);
    if (const engine::Ref<BezierLineController> drawer = object().GetComponent<BezierLineController>()) {
        drawer->SetEnabled(false);
    }
}

Common::Bezier::Cubic CubicBezierCurve::Points() const {
    return {WorldOf(start), controlStart, controlEnd, WorldOf(end)};
}

engine::Vec3 CubicBezierCurve::Position(float t) const { return Valid() ? Points().Position(t) : engine::Vec3(); }

engine::Vec3 CubicBezierCurve::Velocity(float t) const { return Valid() ? Points().Velocity(t) : engine::Vec3(); }

engine::Quat CubicBezierCurve::Rotation(float t) const {
    return Valid() ? Points().Rotation(t) : engine::Quat::Identity;
}

float CubicBezierCurve::CalcApproxLength() const {
    float length = 0;
    engine::Vec3 previous = Position(0);
    for (int i = 1; i <= SEGMENTS_FOR_APPROX_LENGTH; ++i) {
        const engine::Vec3 next = Position(static_cast<float>(i) / SEGMENTS_FOR_APPROX_LENGTH);
        length += (next - previous).Length();
        previous = next;
    }
    return length;
}

void BezierSpline2::Describe(engine::Type<BezierSpline2>& type) {
    type.Field("loop", &BezierSpline2::loop)
        .Field("steps", &BezierSpline2::steps)
        .Field("curves", &BezierSpline2::curves)
        .Field("stepsParent", &BezierSpline2::stepsParent)
        .Field("curvesParent", &BezierSpline2::curvesParent);
}

void BezierSpline2::OnCreate() {
    m_weightTotal = 0;
    for (const engine::Ref<CubicBezierCurve>& curve : curves) {
        if (curve) m_weightTotal += curve->weight;
    }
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

void BezierPath::OnCreate() { spline = object().GetComponent<BezierSpline2>(); }

float BezierPath::GetInterpolation(float t) const { return Common::Bezier::Eased(interpolation, t); }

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
    Pose pose;
    if (!spline || spline->curves.empty()) return pose;
    const std::vector<engine::Ref<CubicBezierCurve>>& curves = spline->curves;
    const float total = spline->WeightTotal();
    if (t >= 1 || total <= 0) {
        const CubicBezierCurve& last = *curves.back();
        return {last.Position(1), last.Rotation(1), true};
    }
    std::size_t i = 0;
    while (i + 1 < curves.size() && t > curves[i]->weight / total) {
        t -= curves[i]->weight / total;
        ++i;
    }
    const CubicBezierCurve& curve = *curves[i];
    const float local = curve.weight > 0 ? t * total / curve.weight : 0;
    return {curve.Position(local), curve.Rotation(local), true};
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
        .Field("rotate", &BezierPathObject::rotate)
        .Field("previewT", &BezierPathObject::previewT);
}

void BezierPathObject::OnCreate() {
    timer = -delay;
    objRenderer = object().GetComponent<engine::Renderer>();
}

void BezierPathObject::OnUpdate() {
    const BaseMinigame* game = BaseMinigame::instance();
    if (!game || game->IsPaused() || !bezierPath) return;
    AddTime();
    const BezierPath::Pose pose = bezierPath->Set(timer);
    m_curRotation = pose.rotation;
    AddPos(pose.position);
    AddRot(pose.rotation);
    if (objRenderer) objRenderer->SetEnabled(pose.show);
}

void BezierPathObject::AddTime() { timer += engine::Time::Delta(); }

void BezierPathObject::AddPos(engine::Vec3 position) { transform().SetPosition(position); }

void BezierPathObject::AddRot(engine::Quat rotation) {
    if (rotate) transform().SetRotation(rotation);
}

void BezierSplineStep::Describe(engine::Type<BezierSplineStep>& type) {
    type.Field("point", &BezierSplineStep::point)
        .Field("controlBefore", &BezierSplineStep::controlBefore)
        .Field("controlAfter", &BezierSplineStep::controlAfter)
        .Field("mode", &BezierSplineStep::mode)
        .Field("spline", &BezierSplineStep::spline);
}

engine::Vec3 BezierSplineStep::PointPosition() const { return WorldOf(point); }

engine::Vec3 BezierSplineStep::GlobalControlBefore() const { return transform().TransformPoint(controlBefore); }

engine::Vec3 BezierSplineStep::GlobalControlAfter() const { return transform().TransformPoint(controlAfter); }

void BezierLineController::Describe(engine::Type<BezierLineController>& type) {
    type.Field("bezierCurve", &BezierLineController::bezierCurve);
}

}  // namespace QEL::Utils
