#pragma once

#include <vector>

#include "frameworks/common/BezierCurves.h"
#include "platform/scene/Component.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine

namespace Zipwick {

class BezierSpline2;

/// One cubic curve of a decoration's path, from the object `start` to the object `end`, with two control points
/// in the world. A curve that lacks an end lies at the origin, looking nowhere.
class CubicBezierCurve final : public engine::Component {
public:
    static void Describe(engine::Type<CubicBezierCurve>& type);

    engine::Vec3 Position(float t) const;
    engine::Vec3 Velocity(float t) const;
    engine::Quat Rotation(float t) const;
    bool Valid() const { return start && end; }

    engine::Ref<engine::SceneObject> start, end;
    engine::Vec3 controlStart, controlEnd;

private:
    Common::Bezier::Cubic Points() const;
    void OnCreate() override;
};

/// A point of a spline as its author lays it out, with two control offsets in its own space. Nothing in the race
/// reads the steps: the spline's curves are what moves.
class BezierSplineStep final : public engine::Component {
public:
    static void Describe(engine::Type<BezierSplineStep>& type);
    enum class Mode : int { Continuous = 0, Broken };

    bool Valid() const { return static_cast<bool>(point); }
    engine::Vec3 PointPosition() const;
    engine::Vec3 GlobalControlBefore() const;
    engine::Vec3 GlobalControlAfter() const;

    engine::Ref<engine::SceneObject> point;
    engine::Vec3 controlBefore{2, 0, 2};
    engine::Vec3 controlAfter{-2, 0, -2};
    Mode mode = Mode::Continuous;
    engine::Ref<BezierSpline2> spline;
};

/// The curves of a path in order. Each takes an equal share of the path's time, whatever its length.
class BezierSpline2 final : public engine::Component {
public:
    static void Describe(engine::Type<BezierSpline2>& type);

    bool loop = false;                                 ///< For the author.
    std::vector<engine::Ref<BezierSplineStep>> steps;  ///< For the author.
    std::vector<engine::Ref<CubicBezierCurve>> curves;
    engine::Ref<engine::Transform> stepsParent, curvesParent;  ///< For the author.
};

/// Draws a curve for its author; nothing in the race.
class BezierLineController final : public engine::Component {
public:
    static void Describe(engine::Type<BezierLineController>& type);

    engine::Ref<CubicBezierCurve> bezierCurve;
};

/// A clock over the spline beside it: one way or there and back, eased, with waits.
///
///     const BezierPath::Pose pose = path.Set(seconds);  // where a decoration is, and whether it shows
class BezierPath final : public engine::Component {
public:
    static void Describe(engine::Type<BezierPath>& type);

    using Interpolation = Common::Bezier::Interpolation;
    using Trajectory = Common::Bezier::Trajectory;

    struct Pose {
        engine::Vec3 position;
        engine::Quat rotation = engine::Quat::Identity;
        bool show = true;
    };

    /// The pose at `time` seconds of the path's clock; the origin when there is no spline beside it.
    Pose Set(float time) const;
    /// The pose at a parameter of the whole spline, which must have curves: 1 is the end of its last curve.
    Pose SetInPath(float t) const;
    float GetInterpolation(float t) const { return Common::Bezier::Eased(interpolation, t); }

    float WaitAtEnd() const { return Clock().WaitAtEnd(); }
    float BackwardsPath() const { return Clock().BackwardsPath(); }

    float pathTime = 1;  ///< Seconds for one pass over the spline.
    Interpolation interpolation = Interpolation::Linear;
    Trajectory trajectory = Trajectory::OneWay;
    bool interpBackwards = false;
    float waitTime = 0;
    bool waitAtEnd = false;
    bool showDuringWait = false;
    engine::Ref<BezierSpline2> spline;  ///< The one on this object.

private:
    Common::Bezier::Clock Clock() const;
    void OnCreate() override;
};

/// Moves its decoration along a path, every frame of the game, once `delay` seconds have passed; it shows it only
/// where the path says.
class BezierPathObject final : public engine::Component {
public:
    static void Describe(engine::Type<BezierPathObject>& type);

    engine::Ref<BezierPath> bezierPath;
    float delay = 0;
    bool rotate = false;
    float timer = 0;  ///< Seconds of the path's clock; below 0 through the delay.

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::Renderer> objRenderer;
};

}  // namespace Zipwick
