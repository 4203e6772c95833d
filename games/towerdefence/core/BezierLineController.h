#pragma once

#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

/// Names the curve that a line drawn in the scene follows. It only holds the reference: the scene sets it, and the
/// curve itself hides the line when it is made.
class BezierLineController final : public engine::Component {
public:
    static void Describe(engine::Type<BezierLineController>& type);

    engine::Ref<QuadraticBezierCurve> bezierCurve;  ///< May be absent.
};

}  // namespace Kz9Tower
