/*
 * Gives clips access to their samples through a shared `Sound`. `Create` makes one in memory and
 * keeps a second, writable pointer to it, which `SetData` needs; `GetData` reads any clip through
 * a reader. Both go through `ForEachLap`, which splits a request wherever it passes the clip's
 * end.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/sound/MemorySound.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"

namespace engine {
namespace {
constexpr double kLongestSeconds = 3600;

/// Calls `visit(frame, part)` for each part of `data` that lies between two ends of the clip.
template <class Sample, class Visit>
void ForEachLap(const SoundFormat& format, std::span<Sample> data, int offset, Visit visit) {
    // An empty clip has no lap to go round, and the modulo below would divide by zero.
    if (format.frames == 0) return;
    // Negative offsets count as 0. A mono clip of 100 frames, asked for 120 values from offset
    // 250, gets two visits: 50 values at frame 50, then 70 at frame 0.
    for (std::int64_t frame = std::max(offset, 0) % format.frames; !data.empty(); frame = 0) {
        const auto size = std::min(data.size(), static_cast<std::size_t>((format.frames - frame) * format.channels));
        visit(frame, data.first(size));
        data = data.subspan(size);
    }
}
}  // namespace

// Leaves `writable` null, which is what marks the clip as read-only; `Create` sets it afterwards.
AudioClip::AudioClip(std::shared_ptr<const Sound> sound) : content(std::move(sound)) {}

void AudioClip::Describe(Type<AudioClip>&) {}

Ref<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    const SoundFormat format{.sampleRate = frequency, .channels = channels, .frames = samples};
    // Checked before the `MemorySound` is made, so a refused size never reaches it.
    if (!format.IsValid() || format.seconds() > kLongestSeconds) {
        throw std::invalid_argument("Audio clip " + Strings::Excerpt(name) + " has no valid size or rate");
    }
    const auto sound = std::make_shared<MemorySound>(format);
    AudioClip& clip = MakeAsset<AudioClip>(sound);
    clip.SetName(std::move(name));
    // The same object as `content`, so what `SetData` writes is what `GetData` reads back.
    clip.writable = sound;
    return clip;
}

float AudioClip::length() const { return static_cast<float>(content->format.seconds()); }
int AudioClip::samples() const { return static_cast<int>(content->format.frames); }
int AudioClip::channels() const { return content->format.channels; }
int AudioClip::frequency() const { return content->format.sampleRate; }

void AudioClip::GetData(std::span<float> data, int offset) const {
    const auto reader = content->OpenReader();
    ForEachLap(content->format, data, offset, [&](auto frame, auto part) { reader->Read(frame, part); });
}

void AudioClip::SetData(std::span<const float> data, int offset) {
    if (!writable)
        throw std::logic_error("Audio clip " + Strings::Excerpt(name()) + " came from a file, and cannot be written");
    ForEachLap(content->format, data, offset, [&](auto frame, auto part) { writable->Write(frame, part); });
}

}  // namespace engine
