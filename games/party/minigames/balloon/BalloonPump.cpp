/*
 * Keeps the rules and the score of one player's pump, with no tie to the scene. Press opens a
 * hold, Step lengthens it or runs down the wait, and OnRelease closes it. A burst goes from Step
 * through OnRelease too, so hold, warnings, wait and score change in one place.
 */
#include "games/party/minigames/balloon/BalloonPump.h"

namespace QEL::Balloon {

int BalloonPoints(const BalloonTuning& tuning, float held) {
    // With the defaults 98 points over 2.9 s make 33.8 a second, so 1.5 s gives 50.7, cut to 50.
    const float perSecond = static_cast<float>(tuning.scoreMax - tuning.scoreMin) / (tuning.timeMax - tuning.timeMin);
    return static_cast<int>(held * perSecond);
}

bool BalloonPump::Press() {
    if (Waiting()) return false;
    m_hold = true;
    if (m_timeHolding > m_tuning.timeMin) m_timeHolding = 0;
    return true;
}

BalloonPump::Release BalloonPump::OnRelease() {
    // A release always ends the hold: one that comes in the same frame as its press must not leave the pump
    // inflating on its own.
    m_hold = false;
    if (Waiting() || m_timeHolding <= 0) return Release::Ignored;
    m_warn = m_warn2 = false;
    m_balloonWait = kBalloonWait;
    if (m_timeHolding >= m_tuning.timeMax) {
        m_score += m_scoreToAdd = m_tuning.scoreExploded;
        m_timeHolding = 0;
        return Release::Burst;
    }
    // The held time is kept, so the next press inflates on from it.
    if (m_timeHolding < m_tuning.timeMin) return Release::Short;
    m_score += m_scoreToAdd = BalloonPoints(m_tuning, m_timeHolding);
    m_timeHolding = 0;
    return Release::Scored;
}

BalloonPump::Warning BalloonPump::Step(float s, bool& burst) {
    burst = false;
    if (Waiting()) {
        m_balloonWait -= s;
        if (m_balloonWait <= 0) m_balloonWait = 0;
        return Warning::None;
    }
    if (!m_hold) return Warning::None;
    m_timeHolding += s;
    if (m_timeHolding >= m_tuning.timeMax) {
        burst = OnRelease() == Release::Burst;
        return Warning::None;
    }
    // Tested before the first warning, so a long frame that passes both times reports just the
    // second.
    if (!m_warn2 && m_timeHolding >= m_tuning.warnTime2) {
        m_warn = false;
        m_warn2 = true;
        return Warning::Second;
    }
    if (!m_warn && !m_warn2 && m_timeHolding >= m_tuning.warnTime) {
        m_warn = true;
        return Warning::First;
    }
    return Warning::None;
}

}  // namespace QEL::Balloon
