#include "platform/audio/mixing/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/mixing/Voice.h"

namespace engine {
namespace {
constexpr float kLongestEchoSeconds = 2;
/// How far back a scratch can reach into what was just heard.
constexpr float kScratchMemorySeconds = 4;
/// A scratch that is let go comes back to the live sound over this long, so it does not click.
constexpr int kScratchReturnFrames = kOutputRate / 100;
/// An echo whose every repeat lies below -80 dB has ended.
constexpr float kQuiet = 1e-4f;
/// Filter memory below this is a denormal in the making.
constexpr float kTiny = 1e-20f;

constexpr EffectSetting kFilterSettings[] = {{"cutoff", 1000, 10, 0.45f * kOutputRate},
                                             {"resonance", std::numbers::sqrt2_v<float> / 2, 0.1f, 20}};
constexpr EffectSetting kEchoSettings[] = {
    {"delay", 0.5f, 1.0f / kOutputRate, kLongestEchoSeconds}, {"feedback", 0.5f, 0, 0.95f}, {"wet", 0.5f, 0, 1}};
constexpr EffectSetting kScratchSettings[] = {{"speed", 1, -16, 16}};

/// A two-pole filter in transposed direct form, one memory per channel.
class Filter final : public BusEffect {
public:
    explicit Filter(bool isHighpass) : isHighpass(isHighpass) {}

    void Process(std::span<float> stereo, std::span<const float> settings) override {
        if (settings[0] != cutoff || settings[1] != resonance) Design(settings[0], settings[1]);
        for (std::size_t i = 0; i < stereo.size(); ++i) {
            Memory& memory = memories[i % 2];
            const float in = stereo[i];
            const float out = b0 * in + memory.z1;
            memory.z1 = b1 * in - a1 * out + memory.z2;
            memory.z2 = b2 * in - a2 * out;
            stereo[i] = out;
        }
        for (Memory& memory : memories) {
            if (std::abs(memory.z1) < kTiny && std::abs(memory.z2) < kTiny) memory = {};
        }
    }

    void Reset() override { memories = {}; }

private:
    struct Memory {
        float z1 = 0, z2 = 0;
    };

    void Design(float hertz, float q) {
        cutoff = hertz;
        resonance = q;
        const double w0 = 2 * std::numbers::pi * hertz / kOutputRate;
        const double cosine = std::cos(w0);
        const double alpha = std::sin(w0) / (2 * q);
        const double a0 = 1 + alpha;
        const double edge = isHighpass ? (1 + cosine) / 2 : (1 - cosine) / 2;
        b0 = static_cast<float>(edge / a0);
        b1 = static_cast<float>((isHighpass ? -2 * edge : 2 * edge) / a0);
        b2 = b0;
        a1 = static_cast<float>(-2 * cosine / a0);
        a2 = static_cast<float>((1 - alpha) / a0);
    }

    bool isHighpass;
    float cutoff = -1, resonance = -1;
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    std::array<Memory, 2> memories;
};

class Echo final : public BusEffect {
public:
    Echo() : line(static_cast<std::size_t>(kLongestEchoSeconds * kOutputRate) * kOutputChannels) {}

    void Process(std::span<float> stereo, std::span<const float> settings) override {
        const std::size_t size = line.size();
        const auto delay = std::clamp<std::size_t>(std::lround(settings[0] * kOutputRate), 1, size / kOutputChannels);
        const float feedback = settings[1];
        const float wet = settings[2];
        for (std::size_t i = 0; i < stereo.size(); ++i) {
            const float in = stereo[i];
            const float repeat = line[(at + size - delay * kOutputChannels) % size];
            const float kept = in + feedback * repeat;
            line[at] = kept;
            at = (at + 1) % size;
            stereo[i] = in + wet * repeat;
            quietSamples = std::abs(kept) < kQuiet ? quietSamples + 1 : 0;
        }
        // Once all it holds is below silence, it holds nothing, and the sound passes as it came.
        if (quietSamples >= size) {
            std::ranges::fill(line, 0.0f);
            quietSamples = 0;
        }
    }

    void Reset() override {
        std::ranges::fill(line, 0.0f);
        quietSamples = 0;
    }

private:
    std::vector<float> line;  ///< Interleaved, the newest just before `at`.
    std::size_t at = 0;
    std::size_t quietSamples = 0;
};

/// Keeps what was heard, and plays it back from a read head that moves at `speed`: a hand on a record.
class Scratch final : public BusEffect {
public:
    Scratch() : memory(static_cast<std::size_t>(kScratchMemorySeconds * kOutputRate) * kOutputChannels) {}

    void Process(std::span<float> stereo, std::span<const float> settings) override {
        const float speed = settings[0];
        const std::int64_t frames = std::ssize(memory) / kOutputChannels;
        for (std::size_t i = 0; i < stereo.size(); i += kOutputChannels) {
            std::copy_n(&stereo[i], kOutputChannels, &memory[static_cast<std::size_t>(newest * kOutputChannels)]);
            filled = std::min(filled + 1, frames - 1);
            if (speed == 1 && lag == 0) {
                Advance(frames);
                continue;  // Live: the sound passes exactly as it came.
            }
            if (speed == 1) {
                // Let go: fade from the record to the live sound.
                const float share = static_cast<float>(returnLeft) / kScratchReturnFrames;
                for (int channel = 0; channel < kOutputChannels; ++channel) {
                    float& sample = stereo[i + static_cast<std::size_t>(channel)];
                    sample += share * (Read(channel, frames) - sample);
                }
                if (--returnLeft <= 0) lag = 0;
            } else {
                lag = std::clamp(lag + 1 - double{speed}, 0.0, static_cast<double>(filled - 1));
                returnLeft = kScratchReturnFrames;
                for (int channel = 0; channel < kOutputChannels; ++channel) {
                    stereo[i + static_cast<std::size_t>(channel)] = Read(channel, frames);
                }
            }
            Advance(frames);
        }
    }

    void Reset() override {
        std::ranges::fill(memory, 0.0f);
        lag = 0;
        filled = 0;
        returnLeft = 0;
    }

private:
    void Advance(std::int64_t frames) { newest = (newest + 1) % frames; }

    /// The sound `lag` frames before the newest, between samples by a straight line.
    float Read(int channel, std::int64_t frames) const {
        const auto whole = static_cast<std::int64_t>(lag);
        const auto blend = static_cast<float>(lag - static_cast<double>(whole));
        const auto at = [&](std::int64_t back) {
            return memory[static_cast<std::size_t>(((newest - back) % frames + frames) % frames * kOutputChannels +
                                                   channel)];
        };
        const float later = at(whole);
        return later + (at(whole + 1) - later) * blend;
    }

    std::vector<float> memory;
    std::int64_t newest = 0;  ///< The frame that was just heard.
    std::int64_t filled = 0;  ///< How much of the memory holds sound.
    double lag = 0;           ///< How many frames the read head is behind the live sound.
    int returnLeft = 0;
};
}  // namespace

std::span<const EffectSetting> SettingsOf(AudioEffectKind kind) {
    switch (kind) {
        case AudioEffectKind::Lowpass:
        case AudioEffectKind::Highpass: return kFilterSettings;
        case AudioEffectKind::Echo: return kEchoSettings;
        case AudioEffectKind::Scratch: return kScratchSettings;
    }
    return {};
}

std::string_view NameOf(AudioEffectKind kind) {
    constexpr std::string_view kNames[] = {"Lowpass", "Highpass", "Echo", "Scratch"};
    return kNames[static_cast<std::size_t>(kind)];
}

std::unique_ptr<BusEffect> MakeEffect(AudioEffectKind kind) {
    switch (kind) {
        case AudioEffectKind::Lowpass: return std::make_unique<Filter>(false);
        case AudioEffectKind::Highpass: return std::make_unique<Filter>(true);
        case AudioEffectKind::Echo: return std::make_unique<Echo>();
        case AudioEffectKind::Scratch: return std::make_unique<Scratch>();
    }
    return nullptr;
}

}  // namespace engine
