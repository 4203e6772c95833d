#pragma once

#include <vector>

#include "frameworks/common/BezierCurves.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine

namespace QEL::Utils {

/// One cubic curve of a path, from the object `start` to the object `end`, with two control points in the world.
class BezierSplineStep;

class CubicBezierCurve final : public engine::Component {
public:
    static void Describe(engine::Type<CubicBezierCurve>& type);
    static constexpr int SEGMENTS_FOR_APPROX_LENGTH = 50;

    /// Zero for a curve that lacks an end.
    engine::Vec3 Position(float t) const;
    engine::Vec3 Velocity(float t) const;
    /// Looking along the curve, upright.
    engine::Quat Rotation(float t) const;
    float CalcApproxLength() const;
    bool Valid() const { return start && end; }

    engine::Ref<engine::SceneObject> start, end;
    engine::Vec3 controlStart, controlEnd;
    float weight = 1;  ///< The curve's share of the path's time.

private:
    Common::Bezier::Cubic Points() const;
    void OnCreate() override;
};

/// The curves of a path in order, each with its share of the time.
class BezierSpline2 final : public engine::Component {
public:
    static void Describe(engine::Type<BezierSpline2>& type);

    float WeightTotal() const { return m_weightTotal; }

    bool loop = false;
    std::vector<engine::Ref<BezierSplineStep>> steps;  ///< For the editor.
    std::vector<engine::Ref<CubicBezierCurve>> curves;
    engine::Ref<engine::Transform> stepsParent, curvesParent;  ///< For the editor.

private:
    void OnCreate() override;

    float m_weightTotal = 0;
};

/// A clock over a spline: one way or there and back, eased, with waits.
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

    /// The pose at `time` seconds of the path's clock.
    Pose Set(float time) const;
    Pose SetInPath(float t) const;
    float GetInterpolation(float t) const;

    float WaitAtEnd() const { return Clock().WaitAtEnd(); }
    float BackwardsPath() const { return Clock().BackwardsPath(); }

    float pathTime = 1;
    Interpolation interpolation = Interpolation::Linear;
    Trajectory trajectory = Trajectory::OneWay;
    bool interpBackwards = false;
    float waitTime = 0;
    bool waitAtEnd = false;
    bool showDuringWait = false;
    engine::Ref<BezierSpline2> spline;

private:
    Common::Bezier::Clock Clock() const;
    void OnCreate() override;
};

/// Moves its object along a path by the engine's clock while a minigame runs; its clock starts after `delay`.
class BezierPathObject : public engine::Component {
public:
    static void Describe(engine::Type<BezierPathObject>& type);

    engine::Ref<BezierPath> bezierPath;
    float delay = 0;
    bool rotate = false;
    float previewT = 0;  ///< For the editor.
    float timer = 0;

protected:
    virtual void AddTime();
    virtual void AddPos(engine::Vec3 position);
    virtual void AddRot(engine::Quat rotation);

    void OnCreate() override;
    void OnUpdate() override;

    engine::Quat m_curRotation = engine::Quat::Identity;
    engine::Ref<engine::Renderer> objRenderer;
};

/// A point of a spline as its author lays it out, with its two control offsets in its own space. Only the editor
/// reads the steps.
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

/// Draws a curve for its author; nothing at run time.
class BezierLineController final : public engine::Component {
public:
    static void Describe(engine::Type<BezierLineController>& type);
    engine::Ref<CubicBezierCurve> bezierCurve;
};

}  // namespace QEL::Utils
