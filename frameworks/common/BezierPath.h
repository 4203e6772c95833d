#pragma once

#include <vector>

#include "frameworks/common/BezierCurves.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

// Paths along chains of cubic curves that a scene's author lays out, and the followers that ride them. A game
// names its instance of each class by a record of what its paths do their own way, and registers the instances
// under its own namespace:
//
//     struct OrchardPaths {
//         static constexpr bool weighted = false;         // each curve takes an equal share of the time
//         static constexpr bool stillThroughDelay = true;  // a follower stays where it was laid until its delay ends
//         static bool Moving() { return true; }            // followers move on every frame
//     };
//     using BezierPath = Common::BezierPath<OrchardPaths>;
//     types.Alias<BezierPath>("Orchard.BezierPath");
//
// The curves and splines are scene data; only the curves of a spline take part in a path, and its steps, parents
// and drawn lines are for the author.

namespace Common {

template <class Paths>
class BezierSpline2;
template <class Paths>
class CubicBezierCurve;

/// Draws a curve for its author; nothing while the game runs.
template <class Paths>
class BezierLineController final : public engine::Component {
public:
    static void Describe(engine::Type<BezierLineController>& type) {
        type.Field("bezierCurve", &BezierLineController::bezierCurve);
    }

    engine::Ref<CubicBezierCurve<Paths>> bezierCurve;
};

/// One cubic curve, from the object `start` to the object `end`, with two control points in the world. A curve that
/// lacks an end lies at the origin, looking nowhere.
template <class Paths>
class CubicBezierCurve final : public engine::Component {
public:
    static constexpr int SEGMENTS_FOR_APPROX_LENGTH = 50;

    static void Describe(engine::Type<CubicBezierCurve>& type) {
        type.Field("start", &CubicBezierCurve::start)
            .Field("end", &CubicBezierCurve::end)
            .Field("controlStart", &CubicBezierCurve::controlStart)
            .Field("controlEnd", &CubicBezierCurve::controlEnd);
        if constexpr (Paths::weighted) type.Field("weight", &CubicBezierCurve::weight);
    }

    engine::Vec3 Position(float t) const { return Valid() ? Points().Position(t) : engine::Vec3(); }
    engine::Vec3 Velocity(float t) const { return Valid() ? Points().Velocity(t) : engine::Vec3(); }
    /// Looking along the curve, upright.
    engine::Quat Rotation(float t) const { return Valid() ? Points().Rotation(t) : engine::Quat::Identity; }
    float CalcApproxLength() const { return Valid() ? Points().ApproxLength(SEGMENTS_FOR_APPROX_LENGTH) : 0; }
    bool Valid() const { return start && end; }

    engine::Ref<engine::SceneObject> start, end;
    engine::Vec3 controlStart, controlEnd;
    float weight = 1;  ///< The curve's share of the path's time, where shares go by weight.

private:
    Bezier::Cubic Points() const {
        return {start->transform().position(), controlStart, controlEnd, end->transform().position()};
    }

    void OnCreate() override {
        // The line that draws the curve is for its author.
        if (const engine::Ref<engine::Renderer> line = GetComponent<engine::Renderer>()) line->SetEnabled(false);
        if (const auto drawer = GetComponent<BezierLineController<Paths>>()) drawer->SetEnabled(false);
    }
};

/// A point of a spline as its author lays it out, with its two control offsets in its own space.
template <class Paths>
class BezierSplineStep final : public engine::Component {
public:
    static void Describe(engine::Type<BezierSplineStep>& type) {
        type.Field("point", &BezierSplineStep::point)
            .Field("controlBefore", &BezierSplineStep::controlBefore)
            .Field("controlAfter", &BezierSplineStep::controlAfter)
            .Field("mode", &BezierSplineStep::mode)
            .Field("spline", &BezierSplineStep::spline);
    }
    enum class Mode : int { Continuous = 0, Broken };

    bool Valid() const { return static_cast<bool>(point); }
    engine::Vec3 PointPosition() const { return point ? point->transform().position() : engine::Vec3(); }
    engine::Vec3 GlobalControlBefore() const { return transform().TransformPoint(controlBefore); }
    engine::Vec3 GlobalControlAfter() const { return transform().TransformPoint(controlAfter); }

    engine::Ref<engine::SceneObject> point;
    engine::Vec3 controlBefore{2, 0, 2};
    engine::Vec3 controlAfter{-2, 0, -2};
    Mode mode = Mode::Continuous;
    engine::Ref<BezierSpline2<Paths>> spline;
};

/// The curves of a path in order.
template <class Paths>
class BezierSpline2 final : public engine::Component {
public:
    static void Describe(engine::Type<BezierSpline2>& type) {
        type.Field("loop", &BezierSpline2::loop)
            .Field("steps", &BezierSpline2::steps)
            .Field("curves", &BezierSpline2::curves)
            .Field("stepsParent", &BezierSpline2::stepsParent)
            .Field("curvesParent", &BezierSpline2::curvesParent);
    }

    /// The sum of the curves' weights, as they were when the spline was made.
    float WeightTotal() const { return m_weightTotal; }

    bool loop = false;
    std::vector<engine::Ref<BezierSplineStep<Paths>>> steps;
    std::vector<engine::Ref<CubicBezierCurve<Paths>>> curves;
    engine::Ref<engine::Transform> stepsParent, curvesParent;

private:
    void OnCreate() override {
        m_weightTotal = 0;
        for (const auto& curve : curves) {
            if (curve) m_weightTotal += curve->weight;
        }
    }

    float m_weightTotal = 0;
};

/// A clock over the spline beside it: one way or there and back, eased, with waits.
///
///     const auto pose = path.Set(seconds);  // where a follower is, and whether it shows
template <class Paths>
class BezierPath final : public engine::Component {
public:
    static void Describe(engine::Type<BezierPath>& type) {
        type.Field("pathTime", &BezierPath::pathTime)
            .Field("interpolation", &BezierPath::interpolation)
            .Field("trajectory", &BezierPath::trajectory)
            .Field("interpBackwards", &BezierPath::interpBackwards)
            .Field("waitTime", &BezierPath::waitTime)
            .Field("waitAtEnd", &BezierPath::waitAtEnd)
            .Field("showDuringWait", &BezierPath::showDuringWait);
    }

    using Interpolation = Bezier::Interpolation;
    using Trajectory = Bezier::Trajectory;

    struct Pose {
        engine::Vec3 position;
        engine::Quat rotation = engine::Quat::Identity;
        bool show = true;
    };

    /// The pose at `time` seconds of the path's clock; the origin when there is no spline beside it.
    Pose Set(float time) const {
        if (!spline) return {};
        const Bezier::Place place = Clock().At(time);
        Pose pose = SetInPath(place.t);
        pose.show = place.show;
        return pose;
    }

    /// The pose at a parameter of the whole spline: 1 is the end of its last curve. A spline without curves gives
    /// the origin.
    Pose SetInPath(float t) const {
        if (!spline || spline->curves.empty()) return {};
        const std::vector<engine::Ref<CubicBezierCurve<Paths>>>& curves = spline->curves;
        const int count = static_cast<int>(curves.size());
        const Bezier::CurvePlace place =
            Paths::weighted ? Bezier::ByWeight(
                                  count, [&](int i) { return curves[i]->weight; }, spline->WeightTotal(), t)
                            : Bezier::EqualShares(count, t);
        const CubicBezierCurve<Paths>& curve = *curves.at(place.curve);
        return {curve.Position(place.t), curve.Rotation(place.t)};
    }

    float GetInterpolation(float t) const { return Bezier::Eased(interpolation, t); }
    float WaitAtEnd() const { return Clock().WaitAtEnd(); }
    float BackwardsPath() const { return Clock().BackwardsPath(); }

    float pathTime = 1;  ///< Seconds for one pass over the spline.
    Interpolation interpolation = Interpolation::Linear;
    Trajectory trajectory = Trajectory::OneWay;
    bool interpBackwards = false;
    float waitTime = 0;
    bool waitAtEnd = false;
    bool showDuringWait = false;
    engine::Ref<BezierSpline2<Paths>> spline;  ///< The one on this object.

private:
    Bezier::Clock Clock() const {
        return {.pathTime = pathTime,
                .interpolation = interpolation,
                .trajectory = trajectory,
                .interpBackwards = interpBackwards,
                .waitTime = waitTime,
                .waitAtEnd = waitAtEnd,
                .showDuringWait = showDuringWait};
    }

    void OnCreate() override { spline = GetComponent<BezierSpline2<Paths>>(); }
};

/// Moves its object along a path by the engine's clock whenever `Paths::Moving()`; its clock starts `delay` seconds
/// before 0. Shown only where the path says. A game's own followers change how the clock runs and how the object
/// takes its place.
template <class Paths>
class BezierPathObject : public engine::Component {
public:
    static void Describe(engine::Type<BezierPathObject>& type) {
        type.Field("bezierPath", &BezierPathObject::bezierPath)
            .Field("delay", &BezierPathObject::delay)
            .Field("rotate", &BezierPathObject::rotate)
            .Field("previewT", &BezierPathObject::previewT);
    }

    engine::Ref<BezierPath<Paths>> bezierPath;
    float delay = 0;
    bool rotate = false;
    float previewT = 0;  ///< For the author.
    float timer = 0;     ///< Seconds of the path's clock; below 0 through the delay.

protected:
    virtual void AddTime() { timer += engine::Time::Delta(); }
    virtual void AddPos(engine::Vec3 position) { transform().SetPosition(position); }
    virtual void AddRot(engine::Quat rotation) {
        if (rotate) transform().SetRotation(rotation);
    }

    void OnCreate() override {
        timer = -delay;
        objRenderer = GetComponent<engine::Renderer>();
    }

    void OnUpdate() override {
        if (!Paths::Moving() || !bezierPath) return;
        AddTime();
        if (Paths::stillThroughDelay && timer < 0) return;
        const typename BezierPath<Paths>::Pose pose = bezierPath->Set(timer);
        m_curRotation = pose.rotation;
        AddPos(pose.position);
        AddRot(pose.rotation);
        if (objRenderer) objRenderer->SetEnabled(pose.show);
    }

    engine::Quat m_curRotation = engine::Quat::Identity;
    engine::Ref<engine::Renderer> objRenderer;
};

}  // namespace Common
