/*
 * Unlocks levels in bulk and runs the countdown that returns one heart at a time, paused at
 * `MAX_HEART`.
 */
#include "games/blocks/shell/data/DataManager.h"

namespace Plinkett {

void DataManager::UnlockAllLevels() {
    for (LevelStatus& status : Level) status.unlocked = true;
}

void DataManager::SetTime(float dt) {
    if (heart >= MAX_HEART) return;
    currentTime -= dt;
    if (currentTime > 0) return;
    currentTime = MAX_TIME;
    AddHeart(1);
}

}  // namespace Plinkett
