/*
 * Makes mono sounds by arithmetic and packs them as WAV. `Synthesise` supplies the length,
 * loudness and end fades, while tones, sweeps, noise and syllables supply only a wave function.
 * Melodies, music and babble join such pieces with `Then`. Random numbers come from fixed or given
 * seeds, so the same arguments make the same sound.
 */
#include "tools/content/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace content {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kMiddleC = 261.63f;
constexpr float kLoudness = 0.4f;
constexpr float kEdgeSeconds = 0.008f;  ///< Of the fade at each end, which keeps a sound from clicking.

// Twelve semitones double the pitch: 0 gives 261.63 Hz, 12 gives 523.26, and negative notes go
// below middle C.
float HertzOf(int note) { return kMiddleC * std::exp2(note / 12.0f); }

/// Calls `wave` for each sample, with how far the sound has got from 0 to 1.
template <class Wave>
Sound Synthesise(float seconds, Wave wave) {
    Sound sound = Silence(seconds);
    const auto count = static_cast<float>(sound.samples.size());
    float at = 0;
    for (float& sample : sound.samples) {
        // The fade spans 0.008 * 22050 = 176.4 samples, so sample 0 is silent and sample 88 is at
        // about half. A sound under about 353 samples never reaches full loudness.
        const float edge = std::min(1.0f, std::min(at, count - at) / (kEdgeSeconds * Sound::kRate));
        // Called once a sample and in order, as the waves carry their phase or noise level from
        // one call to the next.
        sample = kLoudness * edge * wave(at / count);
        ++at;
    }
    return sound;
}

// Adds to the phase rather than working it out from the time, so that a changing pitch bends
// without a jump. Wrapping at a whole turn is unheard only while waves use whole multiples of the
// phase.
void Advance(float& phase, float hertz) { phase = std::fmod(phase + kTurn * hertz / Sound::kRate, kTurn); }

/// A buzz whose pitch and vowel colour follow from the letter.
Sound Syllable(char vowel, float seconds) {
    // The letter's code picks a note from -2 to 4 and a harmonic from 3 to 6: 'a' is 97, giving
    // note 4 and harmonic 4.
    const float pitch = HertzOf(vowel % 7 - 2);
    const auto formant = static_cast<float>(3 + vowel % 4);
    return Synthesise(seconds, [&, phase = 0.0f](float progress) mutable {
        Advance(phase, pitch * (1.08f - 0.16f * progress));
        const float buzz = 0.6f * std::sin(phase) + 0.25f * std::sin(2 * phase) + 0.2f * std::sin(formant * phase);
        return buzz * std::sin(progress * kTurn / 2);
    });
}

// Lowest byte first, as WAV wants: 22050 is 0x5622 and goes out as 22 56.
void Append(engine::Bytes& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

void Append(engine::Bytes& bytes, std::string_view tag) { bytes.insert(bytes.end(), tag.begin(), tag.end()); }

}  // namespace

Sound Sound::Then(const Sound& next) const {
    Sound both = *this;
    both.samples.insert(both.samples.end(), next.samples.begin(), next.samples.end());
    return both;
}

engine::Bytes Sound::ToWav() const {
    constexpr int kSampleSize = 2, kHeaderRest = 36, kFormatSize = 16, kPcm = 1, kChannels = 1;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kSampleSize);
    engine::Bytes wav;
    Append(wav, "RIFF");
    // The RIFF size leaves out its own eight bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make the 36.
    Append(wav, kHeaderRest + dataSize, 4);
    Append(wav, "WAVEfmt ");
    Append(wav, kFormatSize, 4);
    Append(wav, kPcm, 2);
    Append(wav, kChannels, 2);
    Append(wav, kRate, 4);
    Append(wav, kRate * kSampleSize, 4);
    Append(wav, kSampleSize, 2);
    Append(wav, kSampleSize * 8, 2);
    Append(wav, "data");
    Append(wav, dataSize, 4);
    for (float sample : samples) {
        // Clamped first, as a sample beyond 1 would not fit 16 bits. A negative value widens with
        // its sign, so its low two bytes are still right.
        Append(wav, static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), kSampleSize);
    }
    return wav;
}

Sound Silence(float seconds) { return {std::vector<float>(std::lround(seconds * Sound::kRate))}; }

Sound Tone(float hertz, float seconds) { return Sweep(hertz, hertz, seconds); }

Sound Sweep(float fromHertz, float toHertz, float seconds) {
    return Synthesise(seconds, [&, phase = 0.0f](float progress) mutable {
        Advance(phase, std::lerp(fromHertz, toHertz, progress));
        return (0.8f * std::sin(phase) + 0.2f * std::sin(2 * phase)) * (1 - 0.8f * progress);
    });
}

Sound Noise(float seconds) {
    return Synthesise(seconds, [random = std::minstd_rand(), level = 0.0f](float progress) mutable {
        // Moves only 0.4 of the way to each random value from -1 to 1, which dulls the hiss.
        level = std::lerp(level, static_cast<float>(random() % 2001) / 1000 - 1, 0.4f);
        return level * (1 - progress);
    });
}

Sound Melody(std::initializer_list<int> notes, float noteSeconds) {
    Sound melody;
    for (int note : notes) melody = melody.Then(Tone(HertzOf(note), noteSeconds));
    return melody;
}

Sound Music(float seconds, int seed) {
    constexpr int kPentatonic[] = {0, 2, 4, 7, 9, 12};
    constexpr float kNotesPerSecond = 3, kQuietness = 0.35f;
    const int notes = std::max(1, static_cast<int>(seconds * kNotesPerSecond));
    // This generator turns a seed of 0 into 1, so without the added 1 seeds 0 and 1 would play the
    // same tune.
    std::minstd_rand random(seed + 1);
    Sound music;
    for (int i = 0; i < notes; ++i) {
        music = music.Then(Tone(HertzOf(kPentatonic[random() % std::size(kPentatonic)]), seconds / notes));
    }
    // Each note rounds to whole samples, so the sum can miss the length asked for: 1.5 seconds
    // makes 4 notes of 8269, one sample over 33075.
    music.samples.resize(Silence(seconds).samples.size());
    for (float& sample : music.samples) sample *= kQuietness;
    return music;
}

Sound Voice(std::string_view words, float seconds) {
    constexpr std::string_view kVowels = "aeiouyAEIOUY";
    constexpr float kSyllableSeconds = 0.15f;
    std::string syllables;
    std::ranges::copy_if(words, std::back_inserter(syllables),
                         [&](char letter) { return kVowels.find(letter) != kVowels.npos; });
    // Words without vowels still get one syllable, which also keeps the division by `count` below
    // from being by zero.
    if (syllables.empty()) syllables = "a";
    const auto count = static_cast<float>(syllables.size());
    // "Find the red apple" has five vowels, so it lasts 0.75 seconds.
    if (seconds <= 0) seconds = count * kSyllableSeconds;

    Sound voice;
    for (char vowel : syllables) voice = voice.Then(Syllable(vowel, seconds / count));
    voice.samples.resize(Silence(seconds).samples.size());
    return voice;
}

}  // namespace content
