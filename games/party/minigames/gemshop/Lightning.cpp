/*
 * Paces the random strikes by the time left and hands out lightning indices, which move between
 * the idle and in-use lists so that an index sits in one of them at a time.
 */
#include "games/party/minigames/gemshop/Lightning.h"

#include <algorithm>

namespace QEL::GemsHop {

float StrikeInterval(const StrikeTimes& times, float remaining, float total) {
    // With 90 seconds in total, 60 or more left gives first, 30 or more second, and less last; a
    // time outside the range gives first.
    if (remaining >= total || remaining < 0) return times.first;
    if (remaining >= total / 1.5f) return times.first;
    if (remaining >= total / 3) return times.second;
    return times.last;
}

bool StrikeTimer::Step(const StrikeTimes& times, float s, float remaining, float total) {
    if (m_timer > 0) {
        m_timer -= s;
        return false;
    }
    m_timer = StrikeInterval(times, remaining, total);
    return true;
}

LightningPool::LightningPool(int count) {
    for (int i = 0; i < count; ++i) m_pool.push_back(i);
}

std::optional<int> LightningPool::Take() {
    if (m_pool.empty()) return std::nullopt;
    const int lightning = m_pool.back();
    m_pool.pop_back();
    m_inUse.push_back(lightning);
    return lightning;
}

void LightningPool::Recycle(int lightning) {
    const auto found = std::ranges::find(m_inUse, lightning);
    if (found == m_inUse.end()) return;
    m_inUse.erase(found);
    m_pool.push_back(lightning);
}

}  // namespace QEL::GemsHop
