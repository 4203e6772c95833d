/*
 * Turns song samples into seconds, and elapsed time into a score zone and its points.
 */
#include "games/dj/requests/RequestTiming.h"

namespace Dj::RequestTiming {

float Lifetime(int endSample, int sampleTime, int songFrequency) {
    if (songFrequency <= 0) return 0;
    // Subtracts in 64 bits, so extreme positions can't overflow. The result is negative once the
    // song is past the end sample.
    return static_cast<float>(static_cast<double>(endSample - static_cast<long long>(sampleTime)) / songFrequency);
}

int ActiveZone(const std::vector<RequestScoreZone>& zones, float elapsedFraction) {
    if (zones.empty()) return -1;
    int active = 0;
    // Goes through the whole list: with starts 0, 0.5 and 0.8, a fraction of 0.6 gives 1.
    for (int i = 0; i < static_cast<int>(zones.size()); ++i)
        if (zones[i].start <= elapsedFraction) active = i;
    return active;
}

int ScoreAt(const std::vector<RequestScoreZone>& zones, float elapsedSeconds, float lifetimeSeconds) {
    const float fraction = lifetimeSeconds > 0 ? elapsedSeconds / lifetimeSeconds : 0;
    const int zone = ActiveZone(zones, fraction);
    return zone < 0 ? 0 : zones[zone].score;
}

}  // namespace Dj::RequestTiming
