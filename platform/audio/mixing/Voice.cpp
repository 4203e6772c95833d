/*
 * Resamples one sound to the output rate and adds it to a stereo mix. `Exchange` copies the
 * owner's controls to `live` and applies a seek to `cursor`; `Play` then moves the cursor in runs
 * that stop at the sound's end, and `Mix` blends each audible run from the reader's frames.
 */
#include "platform/audio/mixing/Voice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/sound/ReadAhead.h"

namespace engine {
namespace {
constexpr std::int64_t kPitchSteps = 1 << 16;
// A step is the sound's rate times the scaled pitch, a whole number, so no rounding builds up
// along the cursor. The longest valid sound, 2^31 - 1 frames, still stays below 2^63 ticks.
constexpr std::int64_t kTicksPerFrame = kOutputRate * kPitchSteps;
constexpr float kHighestPitch = 16;
// A full fade from 0 to 1 takes 256 frames, about 5 ms.
constexpr float kGainChangePerFrame = 1.0f / 256;
constexpr StereoGain kSilence{0, 0};

/// Ticks of the sound for each frame of output.
std::int64_t StepFor(int sampleRate, float pitch) {
    // Negated so that NaN gives 0 as well, which holds the cursor still.
    if (!(pitch > 0)) return 0;
    return sampleRate * std::llround(std::min(pitch, kHighestPitch) * kPitchSteps);
}

void Approach(float& gain, float target) {
    gain = std::clamp(target, gain - kGainChangePerFrame, gain + kGainChangePerFrame);
}

std::unique_ptr<SoundReader> ReaderFor(const Sound& sound) {
    if (sound.IsDecodedAsItPlays()) return std::make_unique<ReadAhead>(sound);
    return sound.OpenReader();
}
}  // namespace

Voice::Voice(std::shared_ptr<const Sound> sound, std::string name)
    : sound(std::move(sound)), name(std::move(name)), reader(ReaderFor(*this->sound)) {}

void Voice::Seek(std::int64_t frame) {
    requestedPosition = std::clamp<std::int64_t>(frame, 0, sound->format.frames);
    hasSought = true;
}

std::string Voice::Exchange(bool isCardPlaying) {
    live = controls;
    bool hasMoved = !std::exchange(isHandedOver, true);
    // A seek is dropped once the end has been reported, so a voice that its owner saw end stays
    // ended.
    if (std::exchange(hasSought, false) && !reportedEnd) {
        cursor = requestedPosition * kTicksPerFrame;
        hasEnded = false;
        hasMoved = true;
    }
    // The card's next buffer may come at any moment, and would otherwise be the first to ask.
    if (hasMoved && isCardPlaying && !hasEnded) reader->ReadSoon(cursor / kTicksPerFrame);
    requestedPosition = cursor / kTicksPerFrame;
    reportedEnd = hasEnded;
    return failure.empty() ? "" : name + ": " + std::exchange(failure, "");
}

void Voice::Play(std::int64_t frames, std::span<float> output, bool mayWait) {
    // Nothing was heard just before, so there is no level to glide from.
    if (!std::exchange(hasStarted, true) || output.empty()) gain = live.gain;
    if (gain == kSilence && live.gain == kSilence) output = {};

    const std::int64_t length = sound->format.frames * kTicksPerFrame;
    const std::int64_t step = StepFor(sound->format.sampleRate, live.pitch);
    // An empty sound ends at once, which also keeps `cursor %= length` from dividing by 0.
    hasEnded = length == 0;
    while (step > 0 && frames > 0 && !hasEnded) {
        // Rounds up to count the output frames that begin before the end. With 10 ticks left and a
        // step of 4 these are 3, at 0, 4 and 8; the cursor lands 2 past the end, and a loop
        // carries those 2 into its next round.
        const std::int64_t run = std::min(frames, (length - cursor + step - 1) / step);
        if (run > 0 && !output.empty()) {
            const auto samples = static_cast<std::size_t>(run * kOutputChannels);
            Mix(step, output.first(samples), mayWait);
            output = output.subspan(samples);
        }
        frames -= run;
        cursor += run * step;
        if (cursor < length) continue;
        cursor %= length;
        hasEnded = !live.loop;
    }
}

void Voice::Mix(std::int64_t step, std::span<float> output, bool mayWait) {
    const int channels = sound->format.channels;
    const std::int64_t first = cursor / kTicksPerFrame;
    std::int64_t at = cursor % kTicksPerFrame;
    // Each output frame blends two neighbours, so one frame beyond the last position is needed.
    // Four outputs at half a frame each sit at 0, 0.5, 1 and 1.5 and need 3 frames.
    const std::int64_t frames = (at + step * (std::ssize(output) / kOutputChannels - 1)) / kTicksPerFrame + 2;
    input.resize(static_cast<std::size_t>(frames * channels));
    if (mayWait) {
        reader->Read(first, input);
    } else {
        reader->ReadWithoutWaiting(first, input);
    }
    // The last frame has no successor to blend with, and blending with silence would click in every loop.
    if (first + frames > sound->format.frames) {
        std::copy_n(input.end() - 2 * channels, channels, input.end() - channels);
    }

    for (std::size_t i = 0; i < output.size(); i += kOutputChannels, at += step) {
        const float* left = input.data() + at / kTicksPerFrame * channels;
        // In mono this is the left sample again.
        const float* right = left + channels - 1;
        const float blend = static_cast<float>(at % kTicksPerFrame) / static_cast<float>(kTicksPerFrame);
        Approach(gain.left, live.gain.left);
        Approach(gain.right, live.gain.right);
        output[i] += gain.left * (*left + (left[channels] - *left) * blend);
        output[i + 1] += gain.right * (*right + (right[channels] - *right) * blend);
    }
}

}  // namespace engine
