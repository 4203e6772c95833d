#pragma once

#include "frameworks/common/BezierPath.h"

namespace QEL::Utils {

/// The party's paths: each curve takes a share of the time by its weight, and followers move while a minigame plays
/// and is not paused, waiting at the start through their delay.
struct PartyPaths {
    static constexpr bool weighted = true;
    static constexpr bool stillThroughDelay = false;
    static bool Moving();
};

using CubicBezierCurve = Common::CubicBezierCurve<PartyPaths>;
using BezierSplineStep = Common::BezierSplineStep<PartyPaths>;
using BezierSpline2 = Common::BezierSpline2<PartyPaths>;
using BezierLineController = Common::BezierLineController<PartyPaths>;
using BezierPath = Common::BezierPath<PartyPaths>;
/// The minigames' own followers derive from it.
using BezierPathObject = Common::BezierPathObject<PartyPaths>;

}  // namespace QEL::Utils
