/*
 * Keeps one time stamp per frame, drops those over a second old and counts the rest.
 */
#include "frameworks/pavo/util/FPSCounter.h"

#include "platform/core/math/Math.h"

namespace Pavo {

void FPSCounter::Update(float dt) {
    m_currentTime += dt * 0.001f;
    m_times.push_back(m_currentTime);
    std::erase_if(m_times, [this](float stamp) { return stamp < m_currentTime - 1; });

    currentCount = static_cast<int>(m_times.size());
    // Dividing by 2.0 keeps the half: 59 and 60 give 59.5 before rounding.
    currentFPS = engine::Math::RoundToInt((cacheCount + currentCount) / 2.0);
    cacheCount = currentCount;
}

}  // namespace Pavo
