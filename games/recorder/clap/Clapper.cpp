/*
 * Turns loud samples into claps and claps into groups. OnUpdate fetches new sound at intervals and
 * passes it to AnalyzeAudio, which raises OnClap and grows the open group; a long enough silence
 * then closes the group through GroupingTimeout.
 */
#include "games/recorder/clap/Clapper.h"

#include <cmath>
#include <utility>

#include "games/recorder/flow/Prefs.h"
#include "platform/core/Time.h"

namespace SigilIDCreator {

using namespace engine;

void Clapper::Describe(Type<Clapper>& type) {
    type.Field("clapVolumeThreshold", &Clapper::clapVolumeThreshold)
        .Field("analyzeInterval", &Clapper::analyzeInterval)
        .Field("clapMinInterval", &Clapper::clapMinInterval)
        .Field("clapGroupingTimeout", &Clapper::clapGroupingTimeout)
        .Method("GroupingTimeout", &Clapper::GroupingTimeout);
}

void Clapper::OnCreate() { micListener = GetComponent<ClapperMicrophoneListener>(); }

void Clapper::OnUpdate() {
    analyzeTimer += Time::Delta();
    if (Time::HasReached(analyzeTimer, analyzeInterval)) {
        analyzeTimer = 0;
        AnalyzeAudio(micListener->GetNewClipData(), micListener->Frequency());
    }
    if (Time::HasReached(Time::PreciseNow(), lastClap + clapGroupingTimeout)) GroupingTimeout();
}

void Clapper::AnalyzeAudio(std::span<const float> samples, int sampleRate) {
    const double now = Time::PreciseNow();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < clapVolumeThreshold) continue;
        // Offsets the sample within its block: at 44100 samples a second, sample 4410 lies 0.1 s
        // after the first.
        const double time = now + static_cast<double>(i) / sampleRate;
        // Keeps one clap's many loud samples from counting again. With the default times, a clap
        // at 10.0 s masks samples until 10.2; another at 10.3 joins the group, which closes at
        // 10.8.
        if (!Time::HasReached(time, lastClap + clapMinInterval)) continue;
        OnClap.Raise(1);
        lastClap = time;
        ++clapGroupSize;
    }
}

void Clapper::GroupingTimeout() {
    // Runs on every frame of a long silence, so an empty group must raise nothing.
    if (clapGroupSize > 0) OnClapGroup.Raise(std::exchange(clapGroupSize, 0));
}

void Clapper::UseStoredThreshold() {
    if (const std::optional<float> stored = Prefs::StoredClapThreshold()) clapVolumeThreshold = *stored;
}

}  // namespace SigilIDCreator
