/*
 * Decides whether a bot stops at a hazard and when it runs on. Check compares a draw with the
 * chance for that hazard and starts the wait; Step ends it once the hazard is passable and returns
 * true when the restart delay runs out.
 */
#include "games/party/minigames/obstacle/ObstacleBot.h"

namespace QEL::ObstacleCourse {

float ChanceToWait(const ObstacleBotTuning& tuning, HazardType type) {
    switch (type) {
        case HazardType::Door: return tuning.chanceAgainstDoor;
        case HazardType::Fall: return tuning.chanceAgainstFall;
        case HazardType::Spikes: return tuning.chanceAgainstSpikes;
        case HazardType::None: break;
    }
    return 0;
}

bool ObstacleBotWait::Check(const ObstacleBotTuning& tuning, HazardType type, float r) {
    if (r > ChanceToWait(tuning, type)) return false;
    m_waiting = true;
    return true;
}

bool ObstacleBotWait::Step(float t, bool passable) {
    if (m_waiting && passable) {
        m_waiting = false;
        // This same step already counts towards the delay, so with 50 ms steps the runner goes on
        // the second.
        m_restartTimer = kBotRestartDelay;
    }
    if (m_restartTimer <= 0) return false;
    m_restartTimer -= t;
    // Steps of 50 or 20 ms land exactly on 0: that is the end of the delay too.
    return m_restartTimer <= 0;
}

}  // namespace QEL::ObstacleCourse
