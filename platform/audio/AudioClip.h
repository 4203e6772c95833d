#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/scene/Asset.h"

namespace engine {

class MemorySound;
class Sound;

/// A sound that sources play. Bundles offer their WAV, Ogg and MP3 files as clips, ready as soon as they are found;
/// a long one stays encoded and is decoded while it plays. Positions "in samples" count one channel.
///
///     Ref<AudioClip> beep = AudioClip::Create("beep", 4800, 1, 48000);
///     beep->SetData(wave, 0);
class AudioClip final : public Asset {
public:
    explicit AudioClip(std::shared_ptr<const Sound> sound);
    static void Describe(Type<AudioClip>& type);

    /// A silent clip for `SetData` to fill. Throws `std::invalid_argument` unless it is mono or stereo, has a usual
    /// rate, and lasts an hour at most.
    static Ref<AudioClip> Create(std::string name, int samples, int channels, int frequency);

    float length() const;  ///< In seconds.
    int samples() const;
    int channels() const;
    int frequency() const;  ///< Samples a second.

    /// Reads interleaved values from sample `offset` on, going round to the start at the clip's end.
    void GetData(std::span<float> data, int offset) const;
    /// Writes them likewise, also while the clip plays. Throws `std::logic_error` for a clip that came from a file.
    void SetData(std::span<const float> data, int offset);

    const std::shared_ptr<const Sound>& sound() const { return content; }

private:
    std::shared_ptr<const Sound> content;
    std::shared_ptr<MemorySound> writable;  ///< The same, if the clip was made in code.
};

}  // namespace engine
