#pragma once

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
};

}  // namespace engine
