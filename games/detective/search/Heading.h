#pragma once

#include "platform/core/math/Vec.h"

namespace NivraOstrell {

/// The degrees that a look along `from` must turn to the left to face `to`, seen from above. Negative to the right.
inline float LeftTurn(engine::Vec3 from, engine::Vec3 to) {
    return engine::SignedAngle(engine::Vec2{from.x, from.z}, engine::Vec2{to.x, to.z});
}

}  // namespace NivraOstrell
