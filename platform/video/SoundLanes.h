#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Sums the streams of a recording, which arrive in bursts and at their own pace, into one sound on its clock.
/// Times are in frames from the recording's start.
class SoundLanes {
public:
    enum Lane { kEngine, kOutside, kLaneCount };

    /// With 0 channels it keeps nothing.
    explicit SoundLanes(int channels) : channels(channels) {}

    /// Samples follow on from the last of their lane. A lane that has paused, or drifted, is put back on the clock.
    void Add(Lane lane, std::span<const float> samples, int sampleChannels, std::int64_t now);
    /// The sum from the last take up to `end`, with silence where nothing arrived.
    std::vector<float> TakeUntil(std::int64_t end);

private:
    int channels;
    std::array<std::int64_t, kLaneCount> laneEnds{};
    std::int64_t taken = 0;
    std::vector<float> sum;  ///< From `taken` on.
};

}  // namespace engine
