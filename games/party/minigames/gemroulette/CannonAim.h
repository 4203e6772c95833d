#pragma once

#include <span>

namespace QEL::GemRoulette {

/// The resting direction, in whole degrees [0, 360), that a swing at `rotation` degrees from a cannon whose
/// direction is `eulerRotation` points across the ring to.
int TargetAngle(float rotation, float eulerRotation);

/// The first cannon in ring order whose resting direction is the target of that swing; -1 for none.
int CannonAtAngle(std::span<const int> initAngles, float rotation, float eulerRotation);

}  // namespace QEL::GemRoulette
