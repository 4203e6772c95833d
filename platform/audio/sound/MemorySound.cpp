/*
 * Keeps a whole sound as interleaved floats. Readers and `Write` take the same mutex, so a read
 * sees a write entirely or not at all.
 */
#include "platform/audio/sound/MemorySound.h"

#include <algorithm>

namespace engine {

class MemorySound::Reader final : public SoundReader {
public:
    explicit Reader(const MemorySound& sound) : sound(sound) {}

    void Read(std::int64_t first, std::span<float> samples) override {
        const std::scoped_lock lock(sound.mutex);
        // A start past the end is clamped to it, which leaves nothing to copy, and the remainder
        // becomes silence. With 10 mono frames, a read of 4 from frame 8 gets 2 samples and 2
        // zeros.
        const auto from = sound.samples.begin() + std::min(first, sound.format.frames) * sound.format.channels;
        const auto count = std::min(std::ssize(samples), sound.samples.end() - from);
        std::fill(std::copy_n(from, count, samples.begin()), samples.end(), 0.0f);
    }

private:
    const MemorySound& sound;
};

MemorySound::MemorySound(SoundFormat format)
    : Sound(format), samples(static_cast<std::size_t>(format.frames * format.channels)) {}

std::shared_ptr<MemorySound> MemorySound::CopyOf(const Sound& sound) {
    auto copy = std::make_shared<MemorySound>(sound.format);
    // Needs no lock, since nobody else has the copy yet.
    sound.OpenReader()->Read(0, copy->samples);
    return copy;
}

std::unique_ptr<SoundReader> MemorySound::OpenReader() const { return std::make_unique<Reader>(*this); }

void MemorySound::Write(std::int64_t first, std::span<const float> source) {
    const std::scoped_lock lock(mutex);
    const auto to = samples.begin() + std::min(first, format.frames) * format.channels;
    std::copy_n(source.begin(), std::min(std::ssize(source), samples.end() - to), to);
}

}  // namespace engine
