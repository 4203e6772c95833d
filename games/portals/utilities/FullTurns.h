#pragma once

#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Portals {

/// Turns `item` round its own y axis `turns` times, `secondsATurn` each, one full circle after another.
engine::Tween TurnRound(engine::Transform& item, float secondsATurn, int turns);

}  // namespace Portals
