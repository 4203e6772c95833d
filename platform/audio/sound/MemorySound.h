#pragma once

#include <mutex>
#include <vector>

#include "platform/audio/sound/Sound.h"

namespace engine {

/// Plain samples, which may be rewritten while they play. Starts silent.
class MemorySound final : public Sound {
public:
    explicit MemorySound(SoundFormat format);

    /// A copy of all of `sound`.
    static std::shared_ptr<MemorySound> CopyOf(const Sound& sound);

    std::unique_ptr<SoundReader> OpenReader() const override;
    std::size_t HeldBytes() const override { return samples.size() * sizeof(float); }
    /// What does not fit is dropped.
    void Write(std::int64_t first, std::span<const float> source);

private:
    class Reader;

    mutable std::mutex mutex;
    std::vector<float> samples;
};

}  // namespace engine
