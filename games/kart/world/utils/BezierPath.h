#pragma once

#include "frameworks/common/BezierPath.h"

namespace Zipwick {

/// The kart's decorations on curved paths: each curve of a spline takes an equal share of the time, whatever its
/// length, and a follower rides on every frame of the game, staying where it was laid through its delay.
struct KartPaths {
    static constexpr bool weighted = false;
    static constexpr bool stillThroughDelay = true;
    static bool Moving() { return true; }
};

using CubicBezierCurve = Common::CubicBezierCurve<KartPaths>;
using BezierSplineStep = Common::BezierSplineStep<KartPaths>;
using BezierSpline2 = Common::BezierSpline2<KartPaths>;
using BezierLineController = Common::BezierLineController<KartPaths>;
using BezierPath = Common::BezierPath<KartPaths>;
using BezierPathObject = Common::BezierPathObject<KartPaths>;

}  // namespace Zipwick
