/*
 * Mixes lanes of sound into one buffer whose first frame is `taken` on the recording's clock. Add
 * puts each burst at the end of its lane and sums it with the others; TakeUntil cuts off the front
 * and moves `taken` on, so sound for earlier times is dropped.
 */
#include "platform/video/SoundLanes.h"

#include <algorithm>
#include <numeric>

#include "platform/audio/mixing/Voice.h"

namespace engine {
namespace {
constexpr std::int64_t kMostDrift = kOutputRate / 5;

float SampleFor(std::span<const float> frame, int channel, int channels) {
    // If the channel counts differ, every output channel gets the average: 0.2 and 0.6 become 0.4.
    if (std::ssize(frame) == channels) return frame[static_cast<std::size_t>(channel)];
    return std::reduce(frame.begin(), frame.end()) / static_cast<float>(frame.size());
}
}  // namespace

void SoundLanes::Add(Lane lane, std::span<const float> samples, int sampleChannels, std::int64_t now) {
    if (sampleChannels < 1) return;
    const std::int64_t frames = std::ssize(samples) / sampleChannels;
    std::int64_t& end = laneEnds.at(lane);
    // A burst should end at about `now`. With a limit of 9600, 480 frames at 20000 on a lane that
    // ended at 5000 are 14520 off, so they start at 19520.
    if (std::abs(end + frames - now) > kMostDrift) end = now - frames;
    const std::int64_t start = end;
    end += frames;
    if (end <= taken) return;

    sum.resize(std::max(sum.size(), static_cast<std::size_t>((end - taken) * channels)));
    for (std::int64_t at = std::max(start, taken); at < end; ++at) {
        const auto frame = samples.subspan((at - start) * sampleChannels, sampleChannels);
        for (int channel = 0; channel < channels; ++channel) {
            sum[(at - taken) * channels + channel] += SampleFor(frame, channel, channels);
        }
    }
}

std::vector<float> SoundLanes::TakeUntil(std::int64_t end) {
    if (end <= taken) return {};
    const std::int64_t count = (end - taken) * channels;
    sum.resize(std::max(sum.size(), static_cast<std::size_t>(count)));
    std::vector<float> samples(sum.begin(), sum.begin() + count);
    sum.erase(sum.begin(), sum.begin() + count);
    taken = end;
    return samples;
}

}  // namespace engine
