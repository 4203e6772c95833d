#pragma once

#include <array>
#include <vector>

#include "platform/core/Type.h"
#include "platform/core/math/Color.h"

namespace Dj {

/// A part of a request's lifetime, and what a request fulfilled in it earns. A level's zones are ordered by start,
/// and the first starts at 0.
struct RequestScoreZone {
    static void Describe(engine::Type<RequestScoreZone>& type);

    float start = 0;      ///< Fraction of the lifetime, 0 to 1.
    engine::Color color;  ///< Of the slot's timer fill while the zone applies.
    int score = 0;
};

namespace RequestTiming {

/// A story request is issued in the frame whose song position first reaches its start sample.
inline bool IsDue(int previousSampleTime, int startSample, int sampleTime) {
    return previousSampleTime < startSample && startSample <= sampleTime;
}
/// Seconds from the song position at which a request is issued to its end sample.
float Lifetime(int endSample, int sampleTime, int songFrequency);
/// The last zone, in list order, whose start the elapsed fraction has reached; zone 0 before any. -1 without zones.
int ActiveZone(const std::vector<RequestScoreZone>& zones, float elapsedFraction);
/// The points that a request fulfilled now earns.
int ScoreAt(const std::vector<RequestScoreZone>& zones, float elapsedSeconds, float lifetimeSeconds);

}  // namespace RequestTiming
}  // namespace Dj
