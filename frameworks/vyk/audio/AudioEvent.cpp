/*
 * Prepares, pauses, stops and finishes the single sounds of a bank, in plain, delayed, random,
 * spatial and per-speaker kinds. A play chooses or adjusts `mSource` first, then `Init` writes the
 * settings to it and lets the effects claim states, and `MarkPlaying` sets the state last;
 * starting the source is left to the caller. The finish is a named timer call that pausing turns
 * into remaining seconds and resuming arms again. The kinds that wait or follow a transform do so
 * in their own `OnUpdate`.
 */
#include "frameworks/vyk/audio/AudioEvent.h"

#include <algorithm>

#include "frameworks/vyk/audio/AudioFX.h"
#include "frameworks/vyk/audio/MixerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/Timer.h"
#include "platform/scene/SceneObject.h"

namespace VYK {
namespace {

// Arming, cancelling and asking after the timer call must all use this same name.
constexpr std::string_view kFinishCall = "finish";

/// A playing spatial event sits where its place is; without one it stops.
void FollowPlace(AudioEvent& event, const engine::Ref<engine::Transform>& place) {
    // An idle event is left where it is, so a missing place is reported only for one that counts
    // as playing.
    if (!event.IsPlaying()) return;
    if (!place) {
        engine::Log::Warning("The 3D sound " + engine::Strings::Excerpt(event.Name) +
                             " is not attached to a gameobject");
        return event.Stop();
    }
    event.transform().SetPosition(place->position());
    event.transform().SetRotation(place->rotation());
}
constexpr int kNoSpeakerClip = 6;

}  // namespace

std::string_view NameOf(Speaker speaker) {
    // The table is shifted by one: value -1 gives "Null" and 0 gives "FrontLeft". Its order must
    // follow the enum.
    static constexpr std::string_view names[] = {"Null", "FrontLeft", "FrontRight", "Center",
                                                 "Bass", "RearLeft",  "RearRight"};
    return names[static_cast<int>(speaker) + 1];
}

void AudioEvent::Describe(engine::Type<AudioEvent>& type) {
    // Some registered names differ from their members, such as "loop" for `Loop`, so the strings
    // are not simply the member names.
    type.Field("mSource", &AudioEvent::mSource)
        .Field("loop", &AudioEvent::Loop)
        .Field("volume", &AudioEvent::Volume)
        .Field("delay", &AudioEvent::Delay)
        .Field("pitch", &AudioEvent::Pitch)
        .Field("pan", &AudioEvent::Pan)
        .Field("name", &AudioEvent::Name)
        .Field("ignorePause", &AudioEvent::IgnorePause)
        .Field("BypassMixerFX", &AudioEvent::BypassMixerFX)
        .Field("mFXList", &AudioEvent::mFXList)
        .Field("mixerName", &AudioEvent::mixerName)
        .Field("HasBeenConfigured", &AudioEvent::HasBeenConfigured)
        .Method("CallFinishEvent", &AudioEvent::CallFinishEvent);
}

void AudioEvent::OnStart() {
    if (mSource) mSource = CopyOf(*mSource, mixerName);
}

void AudioEvent::OnDestroy() { engine::Timer::Cancel(*this, kFinishCall); }

engine::Ref<engine::AudioSource> AudioEvent::CopyOf(engine::AudioSource& original, const std::string& mixer) {
    engine::Ref<engine::AudioSource> copy = original;
    // A template on this object plays itself: copying the object would copy the event too.
    if (&original.object() != &object()) {
        copy = engine::Clone(original, transform());
        copy->Stop();
    }
    // No name means no group: the sound goes straight to the listener.
    if (mixer.empty()) return copy;
    // A name that the manager does not find leaves the copy's output as it was.
    if (const std::optional<engine::AudioMixerGroup> group = MixerManager::GroupNamed(mixer)) copy->output = *group;
    return copy;
}

std::vector<engine::Ref<engine::AudioSource>> AudioEvent::GetAllAudioSources() const { return {mSource}; }

void AudioEvent::SetNewAudioSource(engine::Ref<engine::AudioSource> source) {
    // The clip is what identifies a source here; a null on either side changes nothing.
    if (source && mSource && source->clip() == mSource->clip()) mSource = source;
}

void AudioEvent::Init() {
    if (mSource) {
        mSource->loop = Loop;
        mSource->volume = Volume;
        mSource->pan = Pan;
        mSource->pitch = Pitch;
        mSource->ignoreListenerPause = IgnorePause;
    }
    // Claims from the previous play are dropped before the effects run, because their `Init` may
    // set new ones through `OverrideState`.
    m_OverrideState.clear();
    for (State state : {State::Stopped, State::Playing, State::Paused, State::Stopping}) m_OverrideState[state] = false;
    for (const engine::Ref<AudioFX>& effect : mFXList) {
        if (effect) effect->Init(*this);
    }
}

void AudioEvent::MarkPlaying() {
    m_CurrentState = State::Playing;
    // A new play starts unpaused, and seconds saved by an earlier pause must not arm a finish for
    // it.
    paused = false;
    finishLeftInPause.reset();
}

void AudioEvent::Prepare(engine::Ref<engine::Transform>, Speaker) {
    Init();
    MarkPlaying();
}

void AudioEvent::Stop() {
    m_CurrentState = State::Stopping;
    // Before the first `Init` the map is empty and the lookup yields false, so the stop is
    // immediate.
    if (m_OverrideState[State::Stopping]) return;  // The fade-out ends it.
    ForceStop();
}

void AudioEvent::ForceStop() {
    m_CurrentState = State::Stopped;
    // Cancelling the call means `OnFinish` is not told about a forced stop.
    engine::Timer::Cancel(*this, kFinishCall);
    finishAt.reset();
    finishLeftInPause.reset();
    if (mSource) mSource->Stop();
}

void AudioEvent::Pause() {
    // A second pause does nothing; otherwise it could overwrite what the first one saved.
    if (std::exchange(paused, true)) return;
    // A stopped event only gets the flag, so `Resume` has no state to give back and it remains
    // stopped.
    if (m_CurrentState == State::Playing || m_CurrentState == State::Stopping) {
        stateBeforePause = m_CurrentState;
        m_CurrentState = State::Paused;
    }
    if (finishAt && engine::Timer::IsPending(*this, kFinishCall)) {
        // A finish armed for 3 seconds at time 10 is due at 13; a pause at 11.5 saves 1.5, and a
        // resume at 20 makes it due at 21.5. The lower bound of 0 covers a call that is overdue
        // but has not run yet.
        finishLeftInPause = std::max(0.0f, *finishAt - engine::Time::Now());
        engine::Timer::Cancel(*this, kFinishCall);
    }
    if (mSource) mSource->Pause();
}

void AudioEvent::Resume() {
    if (!std::exchange(paused, false)) return;
    if (m_CurrentState == State::Paused) m_CurrentState = stateBeforePause;
    if (const std::optional<float> left = std::exchange(finishLeftInPause, std::nullopt)) ArmFinish(*left);
    if (mSource) mSource->Resume();
}

void AudioEvent::CallFinishEvent() {
    finishAt.reset();
    // The stop comes first, so `OnFinish` finds the event Stopped, or still Stopping if an effect
    // has claimed the stop.
    Stop();
    if (OnFinish) OnFinish(nullptr, Speaker::Null);
}

void AudioEvent::SetFinishEvent(float seconds) { ArmFinish(seconds); }

void AudioEvent::ArmFinish(float seconds) {
    // The due time is kept beside the timer because `Pause` works out the remaining seconds from
    // it.
    finishAt = engine::Time::Now() + seconds;
    engine::Timer::After(seconds, {this, &AudioEvent::CallFinishEvent}, kFinishCall);
}

void DelayedAudioEvent::Describe(engine::Type<DelayedAudioEvent>& type) {
    type.Base<AudioEvent>().Field("mDelay", &DelayedAudioEvent::mDelay);
}

void DelayedAudioEvent::Prepare(engine::Ref<engine::Transform> position, Speaker speaker) {
    // A new play replaces a wait that is still running.
    remaining.reset();
    if (mDelay <= 0) return AudioEvent::Prepare(position, speaker);
    // This frame counts towards the delay. With 0.05 and frames of 0.02, 0.03 is left; two updates
    // bring it to 0.01 and -0.01, and the third does the set-up. Until then the event's state is
    // not touched.
    remaining = mDelay - engine::Time::Delta();
}

void DelayedAudioEvent::OnUpdate() {
    if (!remaining) return;
    if (*remaining > 0) {
        if (!isPaused()) *remaining -= engine::Time::Delta();
        return;
    }
    remaining.reset();
    // The place and speaker of the play were not kept, which loses nothing, as the base set-up
    // reads neither.
    AudioEvent::Prepare(nullptr, Speaker::Null);
}

void DelayedAudioEvent::Stop() {
    // Without this a later update would still set up the event after it was stopped.
    remaining.reset();
    AudioEvent::Stop();
}

void RandomAudioEvent::RandomSound::Describe(engine::Type<RandomSound>& type) {
    type.Field("source", &RandomSound::source)
        .Field("weight", &RandomSound::weight)
        .Field("mixer", &RandomSound::mixer)
        .Field("mixerName", &RandomSound::mixerName);
}

void RandomAudioEvent::Describe(engine::Type<RandomAudioEvent>& type) {
    type.Base<AudioEvent>()
        .Field("m_SoundList", &RandomAudioEvent::m_SoundList)
        .Field("m_ExhaustBeforeRestarting", &RandomAudioEvent::m_ExhaustBeforeRestarting)
        .Field("m_CanPlayTwoTime", &RandomAudioEvent::m_CanPlayTwoTime);
}

void RandomAudioEvent::OnStart() {
    m_OriginalWeight.clear();
    for (RandomSound& sound : m_SoundList) {
        // The weight is stored even for a candidate without a source, so that both lists keep the
        // same indices.
        m_OriginalWeight.push_back(sound.weight);
        if (!sound.source) continue;
        // The base `OnStart` is not called: the candidates are copied here, and `mSource` becomes
        // one of them at the first pick. A candidate without its own mixer passes an empty name
        // and gets no group.
        sound.source = CopyOf(*sound.source, sound.mixer ? sound.mixerName : std::string());
        if (mSource) sound.source->ignoreListenerPause = mSource->ignoreListenerPause;
    }
}

int RandomAudioEvent::Pick() {
    if (m_SoundList.empty()) return -1;
    // Covers a pick before `OnStart` and a list whose length has changed; the weights of that
    // moment then become the originals.
    if (m_OriginalWeight.size() != m_SoundList.size()) {
        m_OriginalWeight.clear();
        for (const RandomSound& sound : m_SoundList) m_OriginalWeight.push_back(sound.weight);
    }
    float total = 0;
    for (const RandomSound& sound : m_SoundList) total += sound.weight;
    // Normally each draw starts from the original weights. In exhaust mode the zeros of played
    // candidates stay until no weight is left.
    if (!m_ExhaustBeforeRestarting || total == 0) {
        for (std::size_t i = 0; i < m_SoundList.size(); ++i) m_SoundList[i].weight = m_OriginalWeight[i];
    }
    if ((!m_CanPlayTwoTime || m_ExhaustBeforeRestarting) && m_LastPlayed >= 0) m_SoundList[m_LastPlayed].weight = 0;

    total = 0;
    for (const RandomSound& sound : m_SoundList) total += sound.weight;
    // The draw falls on the weights laid end to end. With 1, 2 and 1, a draw of 2.5 is beyond the
    // first sum, 1, but within the second, 3, and gives index 1. A weight of 0 takes up no room.
    const float drawn = engine::Random::Range(0.0f, total);
    float sum = 0;
    for (std::size_t i = 0; i < m_SoundList.size(); ++i) {
        sum += m_SoundList[i].weight;
        if (sum >= drawn) return m_LastPlayed = static_cast<int>(i);
    }
    // Reached when no sum gets up to the drawn number: the previous pick stands, or -1 if there
    // was none, which `TakePick` reports.
    return m_LastPlayed;
}

void RandomAudioEvent::TakePick() {
    const int picked = Pick();
    if (picked >= 0) {
        // The candidate may have no source; `mSource` is then null, which is why the set-up code
        // tests it.
        mSource = m_SoundList[picked].source;
        return;
    }
    engine::Log::Error("Problem generating random sound for " + engine::Strings::Excerpt(Name));
    if (!m_SoundList.empty()) mSource = m_SoundList.front().source;
}

void RandomAudioEvent::Prepare(engine::Ref<engine::Transform>, Speaker) {
    // The pick must come before `Init`, which writes the settings to whatever `mSource` is at that
    // time.
    TakePick();
    Init();
    MarkPlaying();
}

std::vector<engine::Ref<engine::AudioSource>> RandomAudioEvent::GetAllAudioSources() const {
    std::vector<engine::Ref<engine::AudioSource>> all = AudioEvent::GetAllAudioSources();
    for (const RandomSound& sound : m_SoundList) {
        // After a pick `mSource` is itself one of the candidates, so it would otherwise be listed
        // twice.
        if (std::ranges::find(all, sound.source) == all.end()) all.push_back(sound.source);
    }
    return all;
}

void RandomAudioEvent::SetNewAudioSource(engine::Ref<engine::AudioSource> source) {
    AudioEvent::SetNewAudioSource(source);
    // The candidates are replaced as well, or the next pick would bring the old source back.
    for (RandomSound& sound : m_SoundList) {
        if (source && sound.source && sound.source->clip() == source->clip()) sound.source = source;
    }
}

void SpacialSettings::Describe(engine::Type<SpacialSettings>& type) {
    type.Field("m_SpacialBlend", &SpacialSettings::m_SpacialBlend)
        .Field("m_VolumeRollOff", &SpacialSettings::m_VolumeRollOff)
        .Field("m_ReverbZoneMix", &SpacialSettings::m_ReverbZoneMix)
        .Field("m_DopplerLevel", &SpacialSettings::m_DopplerLevel)
        .Field("m_Spread", &SpacialSettings::m_Spread)
        .Field("m_MinDistance", &SpacialSettings::m_MinDistance)
        .Field("m_MaxDistance", &SpacialSettings::m_MaxDistance);
}

void SpacialSettings::ApplyTo(engine::AudioSource& source) const {
    source.spatialBlend = m_SpacialBlend;
    source.rolloff = m_VolumeRollOff;
    source.dopplerLevel = m_DopplerLevel;
    source.minDistance = static_cast<float>(m_MinDistance);
    source.maxDistance = static_cast<float>(m_MaxDistance);
}

void RandomSpacialAudioEvent::Describe(engine::Type<RandomSpacialAudioEvent>& type) {
    type.Base<RandomAudioEvent>().Field("m_Spacial", &RandomSpacialAudioEvent::m_Spacial);
}

void RandomSpacialAudioEvent::Prepare(engine::Ref<engine::Transform> position, Speaker) {
    // Thrown before anything is changed, so a failed play leaves the event as it was.
    if (!position) throw std::invalid_argument("A 3D sound is played without a place");
    Parent = position;
    TakePick();
    // The spatial settings go to the picked source, so they have to follow the pick.
    if (mSource) m_Spacial.ApplyTo(*mSource);
    Init();
    MarkPlaying();
}

void RandomSpacialAudioEvent::OnUpdate() { FollowPlace(*this, Parent); }

void RandomSpeakerSpecificAudioEvent::Describe(engine::Type<RandomSpeakerSpecificAudioEvent>& type) {
    type.Base<RandomAudioEvent>()
        .Field("m_AudioClipList", &RandomSpeakerSpecificAudioEvent::m_AudioClipList)
        .Field("m_DefaultChannel", &RandomSpeakerSpecificAudioEvent::m_DefaultChannel);
}

void RandomSpeakerSpecificAudioEvent::OnStart() {
    RandomAudioEvent::OnStart();
    m_baseClip = mSource ? mSource->clip() : nullptr;
    m_baseClipName.clear();
    for (const RandomSound& sound : m_SoundList) {
        // The names are taken before a play swaps the clips; read later, "DrumCenter" would grow
        // into "DrumCenterCenter". An empty name holds the place of a candidate without a clip.
        m_baseClipName.push_back(sound.source && sound.source->clip() ? sound.source->clip()->name() : "");
    }
}

void RandomSpeakerSpecificAudioEvent::Prepare(engine::Ref<engine::Transform>, Speaker speaker) {
    for (std::size_t i = 0; i < m_SoundList.size() && i < m_baseClipName.size(); ++i) {
        if (m_SoundList[i].source) {
            // Every candidate gets its speaker's clip before the pick, so the draw need not know
            // about speakers. A name that is not in the map makes `at` throw `std::out_of_range`.
            m_SoundList[i].source->SetClip(m_AudioClipList.at(m_baseClipName[i] + std::string(NameOf(speaker))));
        }
    }
    TakePick();
    Init();
    MarkPlaying();
}

void SpacialAudioEvent::Describe(engine::Type<SpacialAudioEvent>& type) {
    type.Base<AudioEvent>().Field("m_Spacial", &SpacialAudioEvent::m_Spacial);
}

void SpacialAudioEvent::Prepare(engine::Ref<engine::Transform> position, Speaker speaker) {
    if (!position) throw std::invalid_argument("A 3D sound is played without a place");
    Parent = position;
    // The event is moved at once, so it does not spend its first frame at the old place;
    // `OnUpdate` follows from there.
    transform().SetPosition(Parent->position());
    transform().SetRotation(Parent->rotation());
    if (mSource) m_Spacial.ApplyTo(*mSource);
    AudioEvent::Prepare(position, speaker);
}

void SpacialAudioEvent::OnUpdate() { FollowPlace(*this, Parent); }

void SpeakerSpecificAudioEvent::Describe(engine::Type<SpeakerSpecificAudioEvent>& type) {
    type.Base<AudioEvent>()
        .Field("m_AudioClipList", &SpeakerSpecificAudioEvent::m_AudioClipList)
        .Field("m_DefaultChannel", &SpeakerSpecificAudioEvent::m_DefaultChannel);
}

void SpeakerSpecificAudioEvent::Prepare(engine::Ref<engine::Transform> position, Speaker speaker) {
    int index = static_cast<int>(speaker);
    // The default channel counts only when no speaker is given: 2 selects entry 2, and -1 selects
    // the entry for no speaker. A list too short for the index makes `at` throw.
    if (speaker == Speaker::Null) index = m_DefaultChannel == -1 ? kNoSpeakerClip : m_DefaultChannel;
    if (mSource) mSource->SetClip(m_AudioClipList.at(index));
    AudioEvent::Prepare(position, speaker);
}

}  // namespace VYK
