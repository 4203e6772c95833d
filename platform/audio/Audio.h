#pragma once

#include <span>

namespace engine {

/// The audio clock, and the settings of all sound together. Sound runs on with or without a sound card, and the time
/// scale does not touch it.
///
///     intro->PlayScheduled(Audio::Clock() + 0.2);
struct Audio {
    /// Of the mixed output, which is always stereo.
    static int OutputSampleRate();
    static int OutputChannels();

    /// Seconds of output so far. It holds still through a frame's updates, and while the listener is paused.
    static double Clock();

    /// The listener's volume, which may exceed 1. The clean-up restores it.
    static float Volume();
    static void SetVolume(float volume);

    /// Holds every source that does not set `ignoreListenerPause`; they still count as playing. The clean-up ends it.
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// How strong each band of the latest output of one channel (0 is left) is, through a Hamming window. The bands
    /// are `OutputSampleRate() / (2 * bands.size())` hertz wide, from 0, and a sine of amplitude A reads about A in
    /// its own. Their number is a power of two from 64 to 8192; another, or another channel, throws
    /// `std::invalid_argument`. It runs on the engine's clock with or without a sound card. The first call begins to
    /// keep the output, and so reads silence; later ones read it as of this frame. The clean-up stops keeping it.
    ///
    ///     std::array<float, 128> bands;
    ///     Audio::GetSpectrum(bands, 0);
    static void GetSpectrum(std::span<float> bands, int channel);
};

}  // namespace engine
