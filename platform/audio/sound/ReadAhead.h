#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/sound/Sound.h"

namespace engine {

/// Reads a sound whose decoding may be slow for the sound card's thread, which must never wait for it. Once the card
/// reads, or is about to (`ReadSoon`), a thread of its own decodes a little ahead of the last read, and keeps the start
/// of the sound for loops; `ReadWithoutWaiting` only copies, with silence for what is not yet there. Until then, reads
/// decode in the caller.
class ReadAhead final : public SoundReader {
public:
    explicit ReadAhead(const Sound& sound);
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead() override;

    /// Exact: waits for what is missing. Throws what the decoding threw.
    void Read(std::int64_t first, std::span<float> samples) override;
    void ReadWithoutWaiting(std::int64_t first, std::span<float> samples) override;
    void ReadSoon(std::int64_t first) override;
    void StopSoon() override;
    bool HasStopped() const override;
    void WaitUntilCaughtUp() const override;

private:
    struct Span {
        std::int64_t from = 0;
        std::int64_t to = 0;
    };

    /// The frames of the sound that a read covers.
    Span SpanOf(std::int64_t first, std::span<const float> samples) const;
    /// Whichever read comes first starts the thread. Reads never overlap: the mixer's lock keeps them apart.
    void StartThread();

    // Under the lock.
    void Ask(Span span);
    bool IsReady(Span span) const;
    bool IsCaughtUp() const;
    void CopyReady(std::int64_t first, std::span<float> samples) const;
    /// The next frames that the thread should decode into the window, if any.
    std::optional<Span> NextForWindow() const;
    std::int64_t headFilled() const;
    std::int64_t windowEnd() const;

    // The thread's. The decoding steps hold the lock on entry and on return, but not in between.
    void Run();
    void DecodeUntilStopped(std::unique_lock<std::mutex>& lock);
    void DecodeWindow(Span span, std::unique_lock<std::mutex>& lock);
    void DecodeHead(std::unique_lock<std::mutex>& lock);

    const Sound& sound;
    const std::int64_t headFrames;
    std::unique_ptr<SoundReader> reader;      ///< The caller's until the thread starts, then the thread's to close.
    std::unique_ptr<SoundReader> headReader;  ///< The thread's, until the head is whole.
    std::vector<float> decoded;               ///< The thread's.

    mutable std::mutex mutex;  ///< Guards what follows, and is never held while decoding.
    mutable std::condition_variable changed;
    Span asked;                 ///< The last read, which the window keeps, then some more ahead.
    std::vector<float> head;    ///< From frame 0.
    std::vector<float> window;  ///< From frame `windowStart`.
    std::int64_t windowStart = 0;
    std::string failure;
    bool stopping = false;
    bool hasStopped = false;  ///< Once the thread touches nothing more.
    std::thread thread;
};

}  // namespace engine
