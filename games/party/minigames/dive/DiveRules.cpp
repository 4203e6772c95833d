#include "games/party/minigames/dive/DiveRules.h"

namespace QEL::Dive {

HazardKind SpawnKind(float waveChance, float movingHazardChance, float r) {
    if (r <= waveChance) return HazardKind::Wave;
    if (r <= waveChance + movingHazardChance) return HazardKind::Moving;
    return HazardKind::EveryLane;
}

bool DiveBot::OnWarning(const DiveBotTuning& tuning, double r, float r2) {
    if (tuning.failChance >= r) {
        // The late dive waits the minimum plus a share of the maximum, not of the range between them.
        m_timer = tuning.randomWaitMin + r2 * tuning.randomWaitMax;
        return false;
    }
    return true;
}

bool DiveBot::Step(float s) {
    if (m_timer <= 0) return false;
    m_timer -= s;
    return m_timer <= 0;
}

bool DiveLives::Hit(bool diving) {
    if (diving || Out()) return false;
    --m_lives;
    return true;
}

}  // namespace QEL::Dive
