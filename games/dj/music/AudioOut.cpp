#include "games/dj/music/AudioOut.h"

#include <algorithm>
#include <cmath>

#include "games/dj/music/BeatTracker.h"
#include "platform/core/PerLaunch.h"

namespace Dj {
namespace {

engine::PerLaunch<engine::Ref<AudioOut>> instance;

/// Height of a bar per unit of sample value, for each of the four rows.
constexpr std::array<float, 4> kPinScales{256, 192, 128, 64};

}  // namespace

engine::Ref<AudioOut> AudioOut::Instance() { return *instance; }

void AudioOut::OnCreate() { *instance = *this; }

void AudioOut::Describe(engine::Type<AudioOut>& type) {
    type.Field("m_numberOfSamples", &AudioOut::sampleCount)
        .Field("m_hypePins1", &AudioOut::m_hypePins1)
        .Field("m_hypePins2", &AudioOut::m_hypePins2)
        .Field("m_hypePins3", &AudioOut::m_hypePins3)
        .Field("m_hypePins4", &AudioOut::m_hypePins4);
}

float AudioOut::Pick(std::span<const float> buffer, std::span<float> picked) {
    if (picked.empty()) return 0;
    const double step = static_cast<double>(buffer.size()) / static_cast<double>(picked.size() + 1);
    float sum = 0;
    for (std::size_t i = 0; i < picked.size(); ++i) {
        const auto at = static_cast<std::size_t>(std::floor(step * static_cast<double>(i + 1)));
        picked[i] = at < buffer.size() ? buffer[at] : 0;
        sum += picked[i];
    }
    return sum / static_cast<float>(picked.size());
}

// The rows are scene objects, so their scales are set here on the main thread, never from the audio thread.
void AudioOut::SetPinScales() {
    const engine::Ref<AudioPins>* rows[] = {&m_hypePins1, &m_hypePins2, &m_hypePins3, &m_hypePins4};
    for (std::size_t i = 0; i < kPinScales.size(); ++i)
        if (*rows[i]) (*rows[i])->PinScale = kPinScales[i];
}

void AudioOut::OnEnable() {
    SetPinScales();
    tap =
        std::make_unique<engine::AudioThreadTap>([this](std::span<const float> mix, int /*channels*/) { Listen(mix); });
}

void AudioOut::OnDisable() { tap.reset(); }  // waits for a call under way

void AudioOut::Listen(std::span<const float> mix) {
    // On the audio thread: a fixed buffer on the stack, and atomics for the hand-over.
    std::array<float, kMaxSamples> picked{};
    const int count = std::clamp(sampleCount, 0, kMaxSamples);
    const float mean = Pick(mix, std::span(picked).first(count));
    for (int i = 0; i < count; ++i) samples[i].store(picked[i], std::memory_order_relaxed);
    pickedCount.store(count, std::memory_order_relaxed);
    level.store(mean, std::memory_order_relaxed);
}

std::vector<float> AudioOut::Samples() const {
    std::vector<float> values(pickedCount.load(std::memory_order_relaxed));
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = samples[i].load(std::memory_order_relaxed);
    return values;
}

}  // namespace Dj
