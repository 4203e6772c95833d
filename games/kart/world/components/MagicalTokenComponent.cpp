/*
 * Caps a kart's token count and tells whether the set is full.
 */
#include "games/kart/world/components/MagicalTokenComponent.h"

#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {

namespace {
constexpr int kPlayersTokens = 3;
}

int MagicalTokenComponent::GetMaxTokens() const { return vehicle.isPlayer ? kPlayersTokens : -1; }

bool MagicalTokenComponent::IsFull() {
    const int most = GetMaxTokens();
    // A player's 5 becomes 3; a computer's 0 is above its cap of -1 and becomes -1.
    if (currMagicalTokens >= most) currMagicalTokens = most;
    return currMagicalTokens >= most;
}

}  // namespace Zipwick
