/*
 * Plays back and ranks a recorded time trial. GetFrame finds the two samples around a moment and
 * lets GhostFrame::Interpolate blend them into one pose. Lap times are summed in seconds, and
 * GetScore turns the sum into whole milliseconds, the unit CompareTo expects for the rival time.
 */
#include "games/kart/race/timetrial/GhostData.h"

#include <cmath>
#include <numeric>

#include "platform/core/math/Math.h"

namespace Korvane::Zipwick::Game::TimeTrial {
namespace {

constexpr float kHundredthsPerSecond = 100;
constexpr int kMillisecondsPerHundredth = 10;

float Towards(float from, float to, float t) { return from + t * (to - from); }

}  // namespace

void StoredRotation::Describe(engine::Type<StoredRotation>& type) {
    type.Field("x", &StoredRotation::x)
        .Field("y", &StoredRotation::y)
        .Field("z", &StoredRotation::z)
        .Field("w", &StoredRotation::w);
}

void GhostFrame::Describe(engine::Type<GhostFrame>& type) {
    type.Field("totalDist", &GhostFrame::totalDist)
        .Field("splinePos", &GhostFrame::splinePos)
        .Field("height", &GhostFrame::height)
        .Field("horizontal", &GhostFrame::horizontal)
        .Field("rotation", &GhostFrame::rotation);
}

void GhostData::Describe(engine::Type<GhostData>& type) {
    type.Field("coins", &GhostData::coins)
        .Field("postedOnline", &GhostData::postedOnline)
        .Field("racerId", &GhostData::racerId)
        .Field("lapTimes", &GhostData::lapTimes)
        .Field("frames", &GhostData::frames)
        .Field("samplingRate", &GhostData::samplingRate);
}

GhostFrame GhostFrame::Interpolate(const GhostFrame& next, float perc) const {
    const float c = engine::Math::Clamp01(perc);
    // A pair that straddles the finish line goes forward across it.
    const float nextPos = splinePos > next.splinePos ? next.splinePos + 1 : next.splinePos;
    // From 0.98 to 0.02 the target becomes 1.02, so three quarters of the way gives 1.01, which
    // fmod brings back to 0.01. As fmod keeps the sign, subtracting the floor below lifts a
    // negative result: -0.25 becomes 0.75.
    const float blended = std::fmod(Towards(splinePos, nextPos, c), 1.0f);
    return {
        .totalDist = Towards(totalDist, next.totalDist, c),
        .splinePos = blended - std::floor(blended),
        .height = Towards(height, next.height, c),
        .horizontal = Towards(horizontal, next.horizontal, c),
        .rotation = StoredRotation::From(engine::Lerp(rotation.ToQuat(), next.rotation.ToQuat(), perc)),
    };
}

std::optional<GhostFrame> GhostData::GetFrame(float time) const {
    // samplingRate is the time between samples, not a frequency: at 0.5, time 1.25 gives 2.5,
    // halfway between frames 2 and 3.
    const float a = time / samplingRate;
    const int i0 = engine::Math::FloorToInt(a);
    const int i1 = engine::Math::CeilToInt(a);
    // Times before the first sample or past the last give no frame, as does an empty recording. A
    // time exactly on the last sample still works, since both indices then meet there.
    if (i1 >= static_cast<int>(frames.size()) || i0 < 0) return std::nullopt;
    return frames[static_cast<std::size_t>(i0)].Interpolate(frames[static_cast<std::size_t>(i1)],
                                                            a - static_cast<float>(i0));
}

float GhostData::GetRecordTime(int lap) const {
    // Laps count from 0 and the given one is included: lap 1 of 30, 31 and 29 seconds gives 61.
    // Negative laps are raised to zero before the cast, which would otherwise make them huge.
    const std::size_t laps = std::min(lapTimes.size(), static_cast<std::size_t>(std::max(lap + 1, 0)));
    return std::accumulate(lapTimes.begin(), lapTimes.begin() + static_cast<std::ptrdiff_t>(laps), 0.0f);
}

float GhostData::GetRecordTime() const { return std::accumulate(lapTimes.begin(), lapTimes.end(), 0.0f); }

int GhostData::GetScore() const {
    // Rounds to hundredths first, so the result is a multiple of ten: 83.456 seconds becomes 8346
    // hundredths, then 83460.
    return engine::Math::RoundToInt(GetRecordTime() * kHundredthsPerSecond) * kMillisecondsPerHundredth;
}

// Negative means this ghost ranks ahead: the shorter time wins, and on equal times the larger
// number of coins does.
int GhostData::CompareTo(int time, int gems) const {
    const int score = GetScore();
    if (score != time) return score < time ? -1 : 1;
    if (coins != gems) return coins > gems ? -1 : 1;
    return 0;
}

}  // namespace Korvane::Zipwick::Game::TimeTrial
