/*
 * Gives audio events volume fades and a random delay, pan or pitch. Each effect is armed through
 * Init, which first stores the event through the base class and then reads or writes the event's
 * settings. The random effects finish their work there, while the two fades go on in OnUpdate,
 * moving the source's volume frame by frame as long as the event's state allows. A fade-out also
 * ends the event, by setting it to Stopped.
 */
#include "frameworks/vyk/audio/AudioFX.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace VYK {
namespace {

float FrameTime(bool scaled) { return scaled ? engine::Time::Delta() : engine::Time::UnscaledDelta(); }

}  // namespace

void AudioFX::Describe(engine::Type<AudioFX>&) {}

void FadeOut::Describe(engine::Type<FadeOut>& type) {
    type.Base<AudioFX>()
        .Field("mDuration", &FadeOut::mDuration)
        .Field("mAffectedByTimescale", &FadeOut::mAffectedByTimescale);
}

void FadeOut::Init(AudioEvent& event) {
    AudioFX::Init(event);
    mElapsed = 0;
    m_MaxVolume = event.Volume;
    event.OverrideState(AudioEvent::State::Stopping, true);
}

void FadeOut::OnUpdate() {
    if (!mEvent || mEvent->CurrentState() != AudioEvent::State::Stopping) return;
    // The flag is false on the first frame of a stop, so the elapsed time restarts there once; the
    // end of the fade clears it again for the next stop.
    if (!std::exchange(m_ResetElapsed, true)) mElapsed = 0;
    if (mElapsed > mDuration) return;
    const engine::Ref<engine::AudioSource> source = mEvent->Source();
    // With a full volume of 0.8 and a duration of 2, 0.5 seconds in gives 0.8 - 0.8 * 0.5 / 2 =
    // 0.6.
    if (source) source->volume = m_MaxVolume - m_MaxVolume * mElapsed / mDuration;
    mElapsed += FrameTime(mAffectedByTimescale);
    if (mElapsed <= mDuration) return;
    if (source) source->volume = 0;
    mEvent->SetState(AudioEvent::State::Stopped);
    m_ResetElapsed = false;
}

void FadeIn::Describe(engine::Type<FadeIn>& type) {
    type.Base<AudioFX>()
        .Field("mDuration", &FadeIn::mDuration)
        .Field("mAffectedByTimescale", &FadeIn::mAffectedByTimescale);
}

void FadeIn::Init(AudioEvent& event) {
    AudioFX::Init(event);
    mElapsed = 0;
    m_MaxVolume = event.Volume;
    if (event.Source()) event.Source()->volume = 0;
}

void FadeIn::OnUpdate() {
    if (!mEvent || !mEvent->IsPlaying() || mElapsed > mDuration) return;
    const engine::Ref<engine::AudioSource> source = mEvent->Source();
    if (source) source->volume = mElapsed / mDuration * m_MaxVolume;
    mElapsed += FrameTime(mAffectedByTimescale);
    // The volume above used the time before this frame, so without this step the fade would end
    // short of the full volume.
    if (mElapsed > mDuration && source) source->volume = m_MaxVolume;
}

void RandomDelay::Describe(engine::Type<RandomDelay>& type) {
    type.Base<AudioFX>().Field("m_minDelay", &RandomDelay::m_minDelay).Field("m_maxDelay", &RandomDelay::m_maxDelay);
}

void RandomDelay::Init(AudioEvent& event) {
    AudioFX::Init(event);
    // AudioSequenceInstance adds this to its running offset, so the draw also moves the sequence's
    // later events.
    event.Delay = engine::Random::Range(m_minDelay, m_maxDelay);
}

void RandomPan::Describe(engine::Type<RandomPan>& type) {
    type.Base<AudioFX>().Field("m_minPan", &RandomPan::m_minPan).Field("m_maxPan", &RandomPan::m_maxPan);
}

void RandomPan::Init(AudioEvent& event) {
    AudioFX::Init(event);
    event.Pan = engine::Random::Range(m_minPan, m_maxPan);
    if (event.Source()) event.Source()->pan = event.Pan;
}

void RandomPitch::Describe(engine::Type<RandomPitch>& type) {
    type.Base<AudioFX>().Field("m_minPitch", &RandomPitch::m_minPitch).Field("m_maxPitch", &RandomPitch::m_maxPitch);
}

void RandomPitch::Init(AudioEvent& event) {
    AudioFX::Init(event);
    event.Pitch = engine::Random::Range(m_minPitch, m_maxPitch);
    if (event.Source()) event.Source()->pitch = event.Pitch;
}

}  // namespace VYK
