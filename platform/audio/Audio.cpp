/*
 * Thin static access to the one mixer that `AudioSystem` owns; nothing is stored here, so each
 * call sees the mixer's current state. `GetSpectrum` does the most work: it checks its arguments,
 * makes sure that enough output is kept, then copies one channel's newest frames for
 * `HammingSpectrum`.
 */
#include "platform/audio/Audio.h"

#include <fmt/format.h>

#include <bit>
#include <stdexcept>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/mixing/Spectrum.h"

namespace engine {

int Audio::OutputSampleRate() { return kOutputRate; }
int Audio::OutputChannels() { return kOutputChannels; }

double Audio::Clock() { return static_cast<double>(Use<AudioSystem>().mixer.clock()) / kOutputRate; }

float Audio::Volume() { return Use<AudioSystem>().mixer.volume; }
// The comparison is false for NaN as well as for negative volumes, so both become 0. There is no
// upper limit.
void Audio::SetVolume(float volume) { Use<AudioSystem>().mixer.volume = volume > 0 ? volume : 0; }

bool Audio::IsPaused() { return Use<AudioSystem>().mixer.paused; }
void Audio::SetPaused(bool paused) { Use<AudioSystem>().mixer.paused = paused; }

void Audio::GetSpectrum(std::span<float> bands, int channel) {
    constexpr std::size_t kFewestBands = 64, kMostBands = 8192;
    // Zero is not a single bit, so an empty span is refused here too.
    if (!std::has_single_bit(bands.size()) || bands.size() < kFewestBands || bands.size() > kMostBands) {
        throw std::invalid_argument(fmt::format("A spectrum cannot have {} bands", bands.size()));
    }
    if (channel < 0 || channel >= kOutputChannels) {
        throw std::invalid_argument(fmt::format("The output has no channel {}", channel));
    }
    Mixer& mixer = Use<AudioSystem>().mixer;
    const std::size_t frames = 2 * bands.size();
    // This has to come before `first` is computed: that subtraction is unsigned and would wrap if
    // fewer than `frames` were kept.
    if (mixer.recentOutput().size() < frames * kOutputChannels) mixer.KeepRecentOutput(frames);
    const std::vector<float>& recent = mixer.recentOutput();
    // The newest frames lie at the end: with 1024 frames kept and 64 bands asked for, 128 frames
    // are read from frame 896 on.
    const std::size_t first = recent.size() / kOutputChannels - frames;
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] = recent[(first + i) * kOutputChannels + static_cast<std::size_t>(channel)];
    }
    HammingSpectrum(samples, bands);
}

}  // namespace engine
