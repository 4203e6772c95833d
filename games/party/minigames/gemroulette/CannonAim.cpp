#include "games/party/minigames/gemroulette/CannonAim.h"

#include <cmath>

namespace QEL::GemRoulette {
namespace {

constexpr float kAcross = 120;  ///< Degrees from the swing to the far side of the ring.

/// `x` to the nearest multiple of `step`, halves to even.
float RoundTo(float x, float step) { return step * std::nearbyint(x / step); }

}  // namespace

int TargetAngle(float rotation, float eulerRotation) {
    const float angle = RoundTo(std::fmod(RoundTo(rotation, 15) + kAcross + eulerRotation, 360.0f), 30);
    // Rounding after the modulo can reach a full turn, which is the resting direction 0.
    return static_cast<int>(angle) % 360;
}

int CannonAtAngle(std::span<const int> initAngles, float rotation, float eulerRotation) {
    const int target = TargetAngle(rotation, eulerRotation);
    for (std::size_t cannon = 0; cannon < initAngles.size(); ++cannon)
        if (initAngles[cannon] == target) return static_cast<int>(cannon);
    return -1;
}

}  // namespace QEL::GemRoulette
