#pragma once

#include <memory>
#include <vector>

namespace engine {

class AudioSource;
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
    /// One source alone, before the listener's volume.
    explicit AudioTap(const AudioSource& source);

    /// Interleaved stereo at `Audio::OutputSampleRate()`: all since the last call, up to half a minute.
    std::vector<float> Take();

private:
    std::shared_ptr<MixerTap> tap;
};

}  // namespace engine
