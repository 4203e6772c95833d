#pragma once

#include "platform/core/FunctionRef.h"
#include "platform/core/math/Quat.h"
#include "platform/core/math/Vec.h"

/// The arithmetic of paths along chains of cubic Bezier curves, under the components of `BezierPath.h`.
namespace Common::Bezier {

/// A cubic curve from `p0` to `p3`, drawn towards the control points `p1` and `p2`. Every parameter is clamped to
/// [0, 1].
struct Cubic {
    engine::Vec3 Position(float t) const;
    engine::Vec3 Velocity(float t) const;
    /// Looking along the curve, with the world's up as up; the identity where the curve stands still.
    engine::Quat Rotation(float t) const;
    /// The length of as many straight pieces between points of the curve.
    float ApproxLength(int segments) const;

    engine::Vec3 p0, p1, p2, p3;
};

enum class Interpolation : int { Linear = 0, Smooth, QuadraticInOut, QuadraticIn, QuadraticOut };
enum class Trajectory : int { OneWay = 0, RoundTrip };

/// The eased progress. `QuadraticInOut` eases nothing: it moves exactly like `Linear`.
float Eased(Interpolation interpolation, float t);

/// A curve of a spline, by its index, and a parameter along it.
struct CurvePlace {
    int curve = 0;
    float t = 0;
};

/// Where a parameter of a spline of `count` curves falls, each curve taking an equal share, whatever its length:
/// curve ⌊n·t⌋, at (t mod 1/n)·n. 1 and above are the end of the last curve.
CurvePlace EqualShares(int count, float t);

/// The same where each curve takes a share by its weight out of `total`. A parameter of exactly a curve's share
/// stays at that curve's end.
CurvePlace ByWeight(int count, engine::FunctionRef<float(int)> weightOf, float total, float t);

/// Where a path's clock puts its object: a parameter along the whole spline, and whether the object shows.
struct Place {
    float t = 0;
    bool show = true;
};

/// A path's clock. One pass over the spline takes `pathTime` seconds; a round trip comes back the same way, waiting
/// `waitTime` at the far end first when `waitAtEnd`. Every cycle ends with `waitTime` at the start.
struct Clock {
    float WaitAtEnd() const { return waitAtEnd ? waitTime : 0; }
    /// The seconds of the way back, with its wait at the far end; 0 for a one-way path.
    float BackwardsPath() const { return trajectory == Trajectory::RoundTrip ? pathTime + WaitAtEnd() : 0; }

    /// The place at `time` seconds; the clock repeats its cycle. A clock before 0 waits at the start.
    Place At(float time) const;

    float pathTime = 1;
    Interpolation interpolation = Interpolation::Linear;
    Trajectory trajectory = Trajectory::OneWay;
    bool interpBackwards = false;  ///< Ease the way back as its own pass, rather than retrace the way out.
    float waitTime = 0;
    bool waitAtEnd = false;
    bool showDuringWait = false;
};

}  // namespace Common::Bezier
