/*
 * Registers the line's curve reference as a field under the name "bezierCurve".
 */
#include "games/towerdefence/core/BezierLineController.h"

#include "platform/core/Type.h"

namespace Kz9Tower {

void BezierLineController::Describe(engine::Type<BezierLineController>& type) {
    type.Field("bezierCurve", &BezierLineController::bezierCurve);
}

}  // namespace Kz9Tower
