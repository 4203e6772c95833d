#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/sound/Sound.h"

namespace engine {

class MixerBuses;

/// The mixed output is always stereo at this rate.
inline constexpr int kOutputRate = 48'000;
inline constexpr int kOutputChannels = 2;

struct StereoGain {
    float left = 1;
    float right = 1;

    bool operator==(const StereoGain&) const = default;
    StereoGain operator*(float factor) const { return {left * factor, right * factor}; }
};

/// How a voice is to be played.
struct VoiceControls {
    StereoGain gain;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool ignoresListenerPause = false;
    bool ignoresListenerVolume = false;
    std::int64_t startAt = 0;  ///< On the audio clock, in output frames.
    std::int64_t endAt = std::numeric_limits<std::int64_t>::max();
    std::uint64_t source = 0;           ///< Who plays it, for taps that listen to one source.
    std::shared_ptr<MixerBuses> buses;  ///< The mixer it goes through, if any, and which of its groups.
    int group = -1;
};

/// One play of one sound. Its owner works on the main thread's half, and the mixer on the other; the two meet in
/// `Exchange`. So all that a frame does takes effect on one sample, and what it reads holds still meanwhile.
/// A voice ends when its owner drops it.
class Voice {
public:
    Voice(std::shared_ptr<const Sound> sound, std::string name);

    VoiceControls controls;

    /// In frames of the sound.
    std::int64_t position() const { return requestedPosition; }
    void Seek(std::int64_t frame);
    bool HasEnded() const { return reportedEnd; }
    /// Waits until a sound that is decoded as it plays has been decoded as far ahead as the last exchange asked.
    void WaitUntilDecodedAhead() const { reader->WaitUntilCaughtUp(); }

private:
    friend class Mixer;

    /// Hands the controls over and takes the progress back. Returns why the sound failed, once, if it did.
    /// Where a sound card plays, a sound that starts or jumps is decoded for it from now on.
    std::string Exchange(bool isCardPlaying);
    /// Moves on by `frames` of output, adding them to `output` unless that is empty. Costs nothing when it is.
    /// `mayWait` is false on the sound card's thread: a sound that is decoded as it plays is then silent where
    /// its decoding lags.
    void Play(std::int64_t frames, std::span<float> output, bool mayWait);
    void Mix(std::int64_t step, std::span<float> output, bool mayWait);

    std::shared_ptr<const Sound> sound;
    std::string name;

    std::int64_t requestedPosition = 0;
    bool hasSought = false;
    bool reportedEnd = false;
    bool isHandedOver = false;

    VoiceControls live;
    std::int64_t cursor = 0;  ///< In fractions of a frame, so fine that a step at any sample rate is exact.
    StereoGain gain;          ///< Follows `live.gain` over a few samples, since a jump would click.
    bool hasStarted = false;
    bool hasEnded = false;
    std::string failure;
    std::unique_ptr<SoundReader> reader;  ///< Opened by the main thread, so that the card's thread need not.
    std::vector<float> input;
};

}  // namespace engine
