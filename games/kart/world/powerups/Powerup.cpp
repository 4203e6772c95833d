/*
 * Turns power-up numbers into names and back through one table; None sits outside the searched
 * range, so an empty name finds nothing.
 */
#include "games/kart/world/powerups/Powerup.h"

namespace Zipwick {

std::string_view PowerupName(int value) {
    return value >= kFirstPowerup && value <= kLastPowerup ? kPowerupNames[static_cast<std::size_t>(value)] : "";
}

std::optional<Powerup> PowerupNamed(std::string_view name) {
    for (int value = kFirstPowerup; value <= kLastPowerup; ++value) {
        if (kPowerupNames[static_cast<std::size_t>(value)] == name) return static_cast<Powerup>(value);
    }
    return std::nullopt;
}

}  // namespace Zipwick
