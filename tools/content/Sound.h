#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/storage/Bytes.h"

namespace content {

/// A mono sound, made from nothing. Notes are semitones above middle C.
///
///     bundle.Add("win", Melody({0, 4, 7, 12}));
///     bundle.Add("intro", Voice("Find the red apple"));
struct Sound {
    static constexpr int kRate = 22050;

    float seconds() const { return static_cast<float>(samples.size()) / kRate; }
    /// This sound, followed by another.
    Sound Then(const Sound& next) const;
    /// 16 bits a sample.
    engine::Bytes ToWav() const;

    std::vector<float> samples;  ///< From -1 to 1.
};

Sound Silence(float seconds);
/// A soft, bell-like note.
Sound Tone(float hertz, float seconds = 0.2f);
/// A slide from one pitch to another: up for a jump, down for a miss.
Sound Sweep(float fromHertz, float toHertz, float seconds = 0.25f);
/// A fading hiss: a crash, a splash, a puff.
Sound Noise(float seconds = 0.3f);
Sound Melody(std::initializer_list<int> notes, float noteSeconds = 0.14f);
/// A quiet tune that loops cleanly. Each seed gives another.
Sound Music(float seconds = 4, int seed = 0);
/// Babble with the rhythm of `words`. Without `seconds` it lasts about as long as saying them.
Sound Voice(std::string_view words, float seconds = 0);

}  // namespace content
