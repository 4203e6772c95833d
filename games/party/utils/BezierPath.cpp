/*
 * Halts path followers whenever no minigame instance exists or it is paused.
 */
#include "games/party/utils/BezierPath.h"

#include "games/party/core/BaseMinigame.h"

namespace QEL::Utils {

bool PartyPaths::Moving() {
    const BaseMinigame* game = BaseMinigame::instance();
    return game && !game->IsPaused();
}

}  // namespace QEL::Utils
