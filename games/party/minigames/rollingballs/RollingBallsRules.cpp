/*
 * Turns configuration tables into ball sequences and deals them out phase by phase, taking each
 * drawn sequence out of its list and refilling only the last phase.
 */
#include "games/party/minigames/rollingballs/RollingBallsRules.h"

#include <algorithm>

#include "frameworks/pavo/util/Common.h"

namespace QEL::RollingBalls {

BallSequenceParams BallSequenceParams::From(const engine::Json& table) {
    BallSequenceParams sequence;
    if (const engine::Json& balls = table["ball"]; balls.IsArray()) {
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const int kind = static_cast<int>(balls[i].AsFloat());
            // Only the five kinds have templates.
            if (kind >= 0 && kind < BALLS_COUNT) sequence.balls.push_back(static_cast<BallType>(kind));
        }
    }
    sequence.spawnPoint = GetSpawnPoint(static_cast<int>(Pavo::Common::GetFloat(table, "spawn")));
    sequence.timeBetweenSpawn = Pavo::Common::GetFloat(table, "rate");
    sequence.timeBetweenThisSequence = Pavo::Common::GetFloat(table, "timer");
    return sequence;
}

// m_final copies m_left[3], so m_left must stay declared before it. Next draws the first sequence
// here, which makes current() valid at once.
SequenceChooser::SequenceChooser(std::array<std::vector<BallSequenceParams>, 4> phases, Draw draw)
    : m_left(std::move(phases)), m_final(m_left[3]), m_draw(std::move(draw)) {
    Next();
}

const BallSequenceParams& SequenceChooser::Next() {
    const auto phase = std::ranges::find_if(m_left, [](const auto& list) { return !list.empty(); });
    // With finals A and B the order may run A, B, B, A: the call that refills the list repeats the
    // current sequence without drawing.
    if (phase == m_left.end()) {
        m_left[3] = m_final;
        return m_current;
    }
    const int at = std::clamp(m_draw(0, static_cast<int>(phase->size()) - 1), 0, static_cast<int>(phase->size()) - 1);
    m_current = (*phase)[static_cast<std::size_t>(at)];
    phase->erase(phase->begin() + at);
    return m_current;
}

}  // namespace QEL::RollingBalls
