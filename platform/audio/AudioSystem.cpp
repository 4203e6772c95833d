/*
 * Keeps the mixer in step with the frame loop: the sources' settings go out, and news of what has
 * ended or failed comes back. A voice goes straight to the mixer; the list of sources only tells
 * whose settings to refresh, and `Exchange` strikes off those with no sounds left. While no
 * speaker is connected, `BeginFrame` itself moves the mixer on by the time that has passed.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/codec/Ffmpeg.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

std::shared_ptr<Voice> AudioSystem::Play(std::shared_ptr<const Sound> sound, std::string name) {
    const EngineSettings& settings = Application::Settings();
    // A speaker opened while the app is suspended must start out paused, as `SetSuspended` had
    // none to tell.
    if (!speaker && settings.usesRealDevices && !settings.hasVirtualClock)
        speaker.emplace(mixer).SetPaused(isSuspended);
    auto voice = std::make_shared<Voice>(std::move(sound), std::move(name));
    mixer.Add(voice);
    return voice;
}

void AudioSystem::Watch(AudioSource& source) {
    if (std::ranges::count(sources, Ref(source)) == 0) sources.push_back(source);
}

void AudioSystem::SetSuspended(bool suspended) {
    isSuspended = suspended;
    if (speaker) speaker->SetPaused(suspended);
}

void AudioSystem::OnPhase(Phase phase) {
    if (phase == Phase::Audio) BeginFrame();
    // The sound card should not wait for the drawing, nor for the next frame.
    if (phase == Phase::Layout && speaker) SendControls();
}

void AudioSystem::BeginFrame() {
    SendControls();
    if (!speaker || !speaker->IsConnected()) {
        // Rounding to the nearest sample may leave a debt below zero: 800.4 owed plays 800 and
        // keeps 0.4, then 800.8 plays 801 and keeps -0.2. So the error never adds up over the
        // frames.
        framesOwed += double{Time::UnscaledDelta()} * kOutputRate;
        const std::int64_t frames = std::llround(framesOwed);
        framesOwed -= static_cast<double>(frames);
        mixer.Advance(frames);
        Exchange();
    }
    for (const Ref<AudioSource>& source : sources) {
        if (source) source->TrackListener(Time::UnscaledDelta());
    }
}

void AudioSystem::SendControls() {
    for (const Ref<AudioSource>& source : sources) {
        if (source) source->SendControls();
    }
    Exchange();
}

void AudioSystem::Exchange() {
    const std::vector<std::string> failures = mixer.Exchange();
    for (const Ref<AudioSource>& source : sources) {
        if (source) source->DropEnded();
    }
    // Must follow `DropEnded`, which settles what `HasSounds` answers. A paused source still has
    // sounds, so it stays listed.
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->HasSounds(); });
    for (const std::string& failure : failures) Log::Error("Cannot play {}", failure);
}

void AudioSystem::CleanUp() {
    // The list is taken out first, so nothing that `Stop` sets off can change it during the loop.
    for (const Ref<AudioSource>& source : std::exchange(sources, {})) {
        if (source) source->Stop();
    }
    for (const Ref<AudioMixer>& changed : std::exchange(changedMixers, {})) {
        if (changed) changed->RestoreValues();
    }
    speaker.reset();
    mixer.KeepRecentOutput(0);
    mixer.volume = 1;
    mixer.paused = false;
    Exchange();
    // A video's sound tracks, say, go only as their player drops them, in its own clean-up if that comes later. They
    // may decode until then, and that clean-up gives FFmpeg's log back again.
    mixer.DropVoices();
    GiveBackAvLog();
}

void AudioSystem::Count(Census& census) const {
    census["sounds"] += static_cast<long>(mixer.voiceCount());
    census["mixer group sets"] += static_cast<long>(mixer.busesCount());
    census["audio taps"] += static_cast<long>(mixer.tapCount());
    census["audio thread taps"] += static_cast<long>(mixer.listenerCount());
}

}  // namespace engine
