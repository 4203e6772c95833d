#pragma once

#include <span>

#include "games/recorder/clap/ClapperMicrophoneListener.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

/// Finds claps in the sound of the `ClapperMicrophoneListener` beside it, and counts those that follow one another.
class Clapper final : public engine::Component {
public:
    static void Describe(engine::Type<Clapper>& type);

    /// The size of the group that starts something.
    static constexpr int kDoubleClap = 2;

    /// The block's first sample counts as heard now, so a clap's time may lie a little ahead of the clock.
    void AnalyzeAudio(std::span<const float> samples, int sampleRate);
    /// Closes the open group.
    void GroupingTimeout();
    /// Takes the threshold that was last chosen in the settings, if one was and it is a loudness.
    void UseStoredThreshold();

    engine::Event<int> OnClap;       ///< Always passes 1.
    engine::Event<int> OnClapGroup;  ///< Passes the number of claps.

    float clapVolumeThreshold = 0.1f;  ///< The smallest amplitude that counts.
    // In seconds.
    float analyzeInterval = 0.1f;
    float clapMinInterval = 0.2f;
    float clapGroupingTimeout = 0.5f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<ClapperMicrophoneListener> micListener;
    double lastClap = 0;
    int clapGroupSize = 0;
    float analyzeTimer = 0;
};

}  // namespace SigilIDCreator
