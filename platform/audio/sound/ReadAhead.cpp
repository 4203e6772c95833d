/*
 * Moves decoding to a background thread, so that reads on the sound card's thread just copy. A
 * read stores its span in `asked` and wakes the thread, which extends `window` to half a second
 * past that span and then fills `head`; reads copy from both buffers. One condition variable
 * serves both directions, readers waiting for samples and the thread waiting for work. The thread
 * releases the mutex for each decode and appends the result after taking it again.
 */
#include "platform/audio/sound/ReadAhead.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {
/// Ahead of the last read: more than the card asks for at once, even at a high pitch.
constexpr double kAheadSeconds = 0.5;
/// Kept from the start, so that a loop goes round while the thread decodes on from there.
constexpr double kHeadSeconds = 0.25;
/// The thread decodes in steps of this many frames, so that it soon hears of a seek.
constexpr std::int64_t kStepFrames = 4096;
}  // namespace

ReadAhead::ReadAhead(const Sound& sound)
    : sound(sound),
      headFrames(std::min<std::int64_t>(std::llround(kHeadSeconds * sound.format.sampleRate), sound.format.frames)),
      reader(sound.OpenReader()) {}

ReadAhead::~ReadAhead() {
    // The join lasts as long as the decode under way. An owner that cannot wait calls `StopSoon`
    // early and destroys this once `HasStopped` is true.
    StopSoon();
    if (thread.joinable()) thread.join();
}

void ReadAhead::StopSoon() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
}

bool ReadAhead::HasStopped() const {
    const std::scoped_lock lock(mutex);
    return !thread.joinable() || hasStopped;
}

void ReadAhead::Read(std::int64_t first, std::span<float> samples) {
    // Without a thread, `reader` is the caller's to use. Afterwards the thread may be inside it at
    // any moment, so reads must go through the buffers.
    if (!thread.joinable()) return reader->Read(first, samples);
    const Span span = SpanOf(first, samples);
    std::unique_lock lock(mutex);
    Ask(span);
    changed.wait(lock, [&] { return IsReady(span) || !failure.empty(); });
    if (!failure.empty()) throw std::runtime_error(failure);
    CopyReady(first, samples);
}

void ReadAhead::ReadWithoutWaiting(std::int64_t first, std::span<float> samples) {
    StartThread();
    const std::scoped_lock lock(mutex);
    if (!failure.empty()) throw std::runtime_error(failure);
    Ask(SpanOf(first, samples));
    CopyReady(first, samples);
}

void ReadAhead::ReadSoon(std::int64_t first) {
    try {
        StartThread();
    } catch (const std::system_error&) {
        return;  // The card's own read starts it again, and reports why it cannot.
    }
    const std::scoped_lock lock(mutex);
    // The empty span needs nothing itself, but `NextForWindow` still looks half a second ahead of
    // it.
    Ask(SpanOf(first, {}));
}

void ReadAhead::StartThread() {
    if (thread.joinable()) return;
    const std::scoped_lock lock(mutex);  // So that a wait on another thread sees it start; `Run` takes it first.
    thread = std::thread(&ReadAhead::Run, this);
}

void ReadAhead::WaitUntilCaughtUp() const {
    std::unique_lock lock(mutex);
    // Besides success, this lists the states in which the thread decodes no more, as waiting for
    // progress would then not end.
    changed.wait(lock,
                 [&] { return !thread.joinable() || hasStopped || stopping || !failure.empty() || IsCaughtUp(); });
}

bool ReadAhead::IsCaughtUp() const { return !NextForWindow() && headFilled() >= headFrames; }

ReadAhead::Span ReadAhead::SpanOf(std::int64_t first, std::span<const float> samples) const {
    const std::int64_t frames = sound.format.frames;
    // Frames past the end are never decoded, so a wait must not include them. In a sound of
    // 100,000 frames, a read of 1000 from 99,500 asks for 99,500 to 100,000.
    const std::int64_t from = std::clamp<std::int64_t>(first, 0, frames);
    return {from, std::clamp<std::int64_t>(first + std::ssize(samples) / sound.format.channels, from, frames)};
}

void ReadAhead::Ask(Span span) {
    asked = span;
    changed.notify_all();
}

bool ReadAhead::IsReady(Span span) const {
    // What the head covers need not be in the window. With 4096 frames in the head, a read of 4000
    // to 5000 needs just 4096 to 5000 from there.
    const std::int64_t from = span.from < headFilled() ? headFilled() : span.from;
    return from >= span.to || (windowStart <= from && span.to <= windowEnd());
}

void ReadAhead::CopyReady(std::int64_t first, std::span<float> samples) const {
    // Silence goes first and the buffers are laid over it, so gaps stay silent. Where both hold a
    // frame, either copy will do.
    std::ranges::fill(samples, 0.0f);
    const int channels = sound.format.channels;
    const auto copy = [&](const std::vector<float>& part, std::int64_t start) {
        const std::int64_t from = std::max(first, start);
        const std::int64_t to = std::min(first + std::ssize(samples) / channels, start + std::ssize(part) / channels);
        if (from >= to) return;
        std::copy_n(part.begin() + (from - start) * channels, (to - from) * channels,
                    samples.begin() + (from - first) * channels);
    };
    copy(head, 0);
    copy(window, windowStart);
}

std::optional<ReadAhead::Span> ReadAhead::NextForWindow() const {
    // At 48 kHz, a read of frames 0 to 1024 sets the goal to 25,024, which is reached in six steps
    // of 4096 and one of 448.
    const std::int64_t end =
        std::min<std::int64_t>(asked.to + std::llround(kAheadSeconds * sound.format.sampleRate), sound.format.frames);
    std::int64_t from = std::max(asked.from, headFilled());
    // A start inside the window, or right at its end, continues it. Any other start is a jump, and
    // `DecodeWindow` begins a new window there.
    if (windowStart <= from && from <= windowEnd()) from = windowEnd();
    if (from >= end) return std::nullopt;
    return Span{from, std::min(end, from + kStepFrames)};
}

void ReadAhead::Run() {
    std::unique_lock lock(mutex);
    DecodeUntilStopped(lock);
    // Closing a decoder may take a while, and the card's thread may want the mutex meanwhile.
    lock.unlock();
    // The decoders close here, rather than on the thread that lets the sound go.
    reader.reset();
    headReader.reset();
    lock.lock();
    hasStopped = true;
    changed.notify_all();
}

void ReadAhead::DecodeUntilStopped(std::unique_lock<std::mutex>& lock) {
    while (!stopping) {
        try {
            // The window goes first because the next read depends on it; the head matters later,
            // when a loop comes round. `asked` is looked at again after each step, so a seek waits
            // for one step at most.
            if (const std::optional<Span> next = NextForWindow()) {
                DecodeWindow(*next, lock);
            } else if (headFilled() < headFrames) {
                DecodeHead(lock);
            } else {
                // Needs no condition of its own: the loop checks everything again under the lock,
                // so a needless wake-up does no harm.
                changed.wait(lock);
                continue;
            }
        } catch (const std::exception& error) {
            // A reader throws while the lock is released, but an error before that point arrives
            // with it still held.
            if (!lock.owns_lock()) lock.lock();
            failure = error.what();
            changed.notify_all();
            return;
        }
        changed.notify_all();
    }
}

void ReadAhead::DecodeWindow(Span span, std::unique_lock<std::mutex>& lock) {
    // Appending after a jump would leave a gap, so the window starts afresh. This happens before
    // unlocking, so that reads during the decode find `windowStart` and the samples in agreement.
    if (span.from != windowEnd()) {
        window.clear();
        windowStart = span.from;
    }
    lock.unlock();
    decoded.resize(static_cast<std::size_t>((span.to - span.from) * sound.format.channels));
    reader->Read(span.from, decoded);
    lock.lock();

    // What the reads have left behind goes, a step at a time, so that little is moved.
    const std::int64_t passed = std::clamp(asked.from, windowStart, windowEnd());
    if (passed - windowStart >= kStepFrames) {
        window.erase(window.begin(), window.begin() + (passed - windowStart) * sound.format.channels);
        windowStart = passed;
    }
    window.insert(window.end(), decoded.begin(), decoded.end());
}

void ReadAhead::DecodeHead(std::unique_lock<std::mutex>& lock) {
    const std::int64_t from = headFilled();
    const std::int64_t to = std::min(headFrames, from + kStepFrames);
    lock.unlock();
    // A separate reader, since sharing one would make it jump between the start and the window.
    if (!headReader) headReader = sound.OpenReader();
    decoded.resize(static_cast<std::size_t>((to - from) * sound.format.channels));
    headReader->Read(from, decoded);
    if (to == headFrames) headReader.reset();
    lock.lock();
    head.insert(head.end(), decoded.begin(), decoded.end());
}

std::int64_t ReadAhead::headFilled() const { return std::ssize(head) / sound.format.channels; }
std::int64_t ReadAhead::windowEnd() const { return windowStart + std::ssize(window) / sound.format.channels; }

}  // namespace engine
