#pragma once

#include <vector>

namespace Pavo {

/// Counts the frames of the last second.
class FPSCounter {
public:
    void Update(float dt);  ///< In milliseconds.

    int cacheCount = 0;
    int currentCount = 0;
    int currentFPS = 0;  ///< The mean of the last two counts.

private:
    std::vector<float> m_times;  ///< In seconds, oldest first.
    float m_currentTime = 0;
};

}  // namespace Pavo
