#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioSource;
struct MixerListener;
struct MixerTap;

/// Collects what is played for as long as it exists, for meters, recordings and tests. It is read on the main thread.
/// With no sound card, samples are computed only while there is a tap.
///
///     AudioTap tap;
///     ...
///     for (float sample : tap.Take()) peak = std::max(peak, sample);
class AudioTap {
public:
    /// The mixed output, as the speaker gets it.
    AudioTap();
    /// One source alone, before its mixer group and the listener's volume.
    explicit AudioTap(const AudioSource& source);

    /// Interleaved stereo at `Audio::OutputSampleRate()`: all since the last call, up to half a minute.
    std::vector<float> Take();

private:
    std::shared_ptr<MixerTap> tap;
};

}  // namespace engine

namespace engine {

/// Hands each buffer of the mixed output, interleaved, to a function on the audio thread, as the sound card asks for
/// it; with no card, on the frame loop's. The function must not touch the engine, allocate or wait: hand what it
/// finds over through atomics. It is called from the next buffer on, and not once the tap is destroyed; one that
/// throws is called no more, and the error is logged on the main thread.
///
///     AudioThreadTap meter([this](std::span<const float> mix, int channels) { level.store(mix[0]); });
class AudioThreadTap {
public:
    using Listener = std::function<void(std::span<const float> interleaved, int channels)>;

    explicit AudioThreadTap(Listener listener);
    AudioThreadTap(const AudioThreadTap&) = delete;
    AudioThreadTap& operator=(const AudioThreadTap&) = delete;
    /// Waits for a call under way.
    ~AudioThreadTap();

private:
    std::shared_ptr<MixerListener> listener;
};

}  // namespace engine
