#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioTap.h"
#include "platform/scene/Component.h"

namespace Dj {

class AudioPins;

/// Watches the game's mixed output on the audio thread: a few values picked evenly from each buffer, for the level
/// bars and the replay's hype. The main thread reads the latest buffer's values, or an earlier one's.
class AudioOut final : public engine::Component {
public:
    static constexpr int kMaxSamples = 64;

    static void Describe(engine::Type<AudioOut>& type);
    /// The one of the scene, which the level bars and the replay's hype read; may be absent.
    static engine::Ref<AudioOut> Instance();

    /// Picks `picked.size()` values at floor(step × (i + 1)), step = length / (count + 1), so that neither end of
    /// the buffer is taken; returns their mean, a signed average rather than a loudness.
    static float Pick(std::span<const float> buffer, std::span<float> picked);

    int SampleCount() const { return sampleCount; }
    std::vector<float> Samples() const;
    float OverallLevel() const { return level.load(std::memory_order_relaxed); }

    int sampleCount = 10;  ///< Values picked per buffer, up to `kMaxSamples`.
    /// The four rows of level bars, tallest first; any may be absent. Each row's bars stand at its own scale.
    engine::Ref<AudioPins> m_hypePins1, m_hypePins2, m_hypePins3, m_hypePins4;

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetPinScales();
    void OnDisable() override;
    void Listen(std::span<const float> mix);

    std::array<std::atomic<float>, kMaxSamples> samples{};
    std::atomic<int> pickedCount{0};
    std::atomic<float> level{0};
    std::unique_ptr<engine::AudioThreadTap> tap;
};

}  // namespace Dj
