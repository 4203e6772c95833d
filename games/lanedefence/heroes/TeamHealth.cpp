/*
 * Wears down the shared health hit by hit, a blow at a time.
 */
#include "games/lanedefence/heroes/TeamHealth.h"

namespace Wobbletons {

bool TeamHealth::Hurt(int damage) {
    // A refused hit changes nothing, and zero health refuses too, so false can also mean the team
    // is already down.
    if (Protected() || health <= 0) return false;
    health -= damage;
    hitInvulnerable = true;
    return true;
}

}  // namespace Wobbletons
