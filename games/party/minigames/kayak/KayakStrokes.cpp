/*
 * Keeps one kayak's rhythm: a wait with a number countdown, a short tapping window, then a hit or
 * miss that sets the streak and speed and arms the next wait. Step drives the clock and turns an
 * untapped window into a miss through CountTap, which ends in StartTapTimer. A recovery freezes
 * Step and CountTap until EndRecovery is called.
 */
#include "games/party/minigames/kayak/KayakStrokes.h"

#include <algorithm>

namespace QEL::Kayak {

bool BotStrokeSucceeds(const KayakTuning& tuning, int streak, float r) {
    const auto index = static_cast<std::size_t>(std::clamp(streak, 0, static_cast<int>(tuning.tapChance.size()) - 1));
    return r <= tuning.tapChance[index];
}

void KayakStrokes::CountTap(bool forceFail, bool bonus) {
    if (m_recovery) return;
    bool handicap = false;
    if (!m_canTap || forceFail) {
        const int streak = m_tapCount;
        m_tapCount = 0;
        // A miss early in a streak slows the kayak less than the fall from a long one.
        handicap = m_tuning.maxTaps * 0.5f >= static_cast<float>(streak);
        if (!bonus && onMiss) onMiss();
        if (bonus) {
            UpdateSpeed(true, handicap);
            // Armed before m_tapCount takes the bonus, so the wait is drawn for a streak of zero.
            StartTapTimer(m_nextDraw);
            m_recovery = true;
            m_tapCount = m_tuning.bonusTaps;
            return;
        }
    } else {
        m_tapCount = std::min(m_tapCount + 1, m_tuning.maxTaps);
        if (onStroke) onStroke(m_tapCount >= m_tuning.maxTaps);
    }
    UpdateSpeed(false, handicap);
    StartTapTimer(m_nextDraw);
}

void KayakStrokes::EndRecovery() {
    if (!m_recovery) return;
    // The next window opens tapThreshold seconds later, and the speed is that of a streak of
    // bonusTaps: three would give minSpeed plus two steps, within the limits.
    m_tapTimer = m_tuning.tapThreshold;
    UpdateSpeed(false, false);
    m_recovery = false;
}

void KayakStrokes::StartTapTimer(float r) {
    constexpr float kShortest = 0.5f;  // A countdown number stays at least this long.
    m_canTap = false;
    if (onIcon) onIcon("", false);
    const auto share =
        static_cast<std::size_t>(std::clamp(m_tapCount, 0, static_cast<int>(m_tuning.tapVarFreq.size()) - 1));
    const float wait = m_tuning.tapMinFreq + r * m_tuning.tapVarFreq[share];
    m_tapTimer = wait;
    // As many numbers as fit in the wait, each at least half a second: four, three or two.
    int n = kNumbers + 1;
    // A wait of 1.8 cannot hold four parts over 0.5, so it takes three of 0.6: "2" shows at 1.2
    // left and "1" at 0.6.
    float b = wait / static_cast<float>(n);
    while (b <= kShortest && n > 3) b = wait / static_cast<float>(--n);
    const int last = n - 1;
    for (int k = 0; k < kNumbers; ++k) {
        m_waitTimeShow[static_cast<std::size_t>(k)] = (b > kShortest ? b : kShortest) * static_cast<float>(k + 1);
        m_shown[static_cast<std::size_t>(k)] = k > last;
    }
    m_phases = last - 1;
}

void KayakStrokes::Step(float s, float r) {
    // Kept for the StartTapTimer calls in CountTap, which has no draw of its own.
    m_nextDraw = r;
    if (m_recovery) return;
    if (m_tapTimer > 0) m_tapTimer -= s;
    if (!m_canTap && m_phases >= 0) {
        const auto next = static_cast<std::size_t>(m_phases);
        if (!m_shown[next] && m_tapTimer <= m_waitTimeShow[next]) {
            if (onIcon) onIcon(std::to_string(m_phases + 1), true);
            m_shown[next] = true;
            --m_phases;
        }
    }
    if (m_tapTimer > 0) return;
    if (m_canTap) {
        // Cleared first, since CountTap takes a closed window as a miss.
        m_canTap = false;
        CountTap(false, false);  // the window closed untapped: a miss
    } else {
        m_canTap = true;
        m_tapTimer = m_tuning.tapThreshold;
        if (onIcon) onIcon("Star", true);
    }
}

void KayakStrokes::UpdateSpeed(bool bonus, bool handicap) {
    const float v = handicap ? m_tuning.minSpeed * 0.75f
                             : m_tuning.minSpeed + m_tuning.speedStep * static_cast<float>(m_tapCount - 1);
    m_speed = v > m_tuning.maxSpeed ? m_tuning.maxSpeed : std::max(v, m_tuning.idleSpeed);
    if (bonus) m_speed = m_tuning.recoverySpeed;
}

}  // namespace QEL::Kayak
