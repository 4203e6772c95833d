#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>

namespace engine {

/// A frame is one sample of every channel.
struct SoundFormat {
    /// Clips count their samples in `int`, and the mixer keeps a position in fractions of a frame.
    static constexpr std::int64_t kMostFrames = std::numeric_limits<std::int32_t>::max();

    int sampleRate = 0;
    int channels = 0;  ///< 1 or 2.
    std::int64_t frames = 0;

    double seconds() const { return static_cast<double>(frames) / sampleRate; }
    bool IsValid() const {
        return sampleRate > 0 && sampleRate <= 384'000 && channels >= 1 && channels <= 2 && frames >= 0 &&
               frames <= kMostFrames;
    }
};

/// One listener's way through a sound. Reading on from the last read is the fast path.
class SoundReader {
public:
    virtual ~SoundReader() = default;

    /// Fills `samples`, interleaved, from frame `first`. What lies past the end or cannot be decoded is silence.
    virtual void Read(std::int64_t first, std::span<float> samples) = 0;
    /// For the sound card's thread, which must never wait: what is not ready yet reads as silence.
    virtual void ReadWithoutWaiting(std::int64_t first, std::span<float> samples) { Read(first, samples); }
    /// Says where the sound card's reads will begin next, so that a reader that decodes ahead can begin there now.
    virtual void ReadSoon(std::int64_t /*first*/) {}
    /// Asks a reader that decodes on a thread of its own to end it after the step under way, without waiting.
    virtual void StopSoon() {}
    /// Whether nothing decodes for it any more, so that destroying it waits for nothing.
    virtual bool HasStopped() const { return true; }
    /// Waits until a reader that decodes ahead has all that its last read or `ReadSoon` asked for, and the start of the
    /// sound for loops, or has failed or stopped. Safe on any thread.
    virtual void WaitUntilCaughtUp() const {}
};

/// The samples behind a clip or a video's sound track. Shared with the audio thread, which may outlast the asset.
class Sound {
public:
    explicit Sound(SoundFormat format) : format(format) {}
    virtual ~Sound() = default;

    /// The reader must not outlive the sound.
    virtual std::unique_ptr<SoundReader> OpenReader() const = 0;
    /// True if reading decodes, which may take longer than the sound card can wait.
    virtual bool IsDecodedAsItPlays() const { return false; }
    /// What it holds in memory apart from its file's bytes.
    virtual std::size_t HeldBytes() const { return 0; }

    const SoundFormat format;
};

}  // namespace engine
