/*
 * Plays clips from one list through the audio source on the same object, in list order or in the
 * order of a shuffle bag. The index belongs to the ordered calls; random plays leave it where it
 * is.
 */
#include "games/playset/events/UniqueAudioEvents.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"

namespace Playset {

void UniqueAudioEvents::AudioPlayEvent::Describe(engine::Type<AudioPlayEvent>& type) {
    type.Field("m_clip", &AudioPlayEvent::m_clip).Field("m_looping", &AudioPlayEvent::m_looping);
}

void UniqueAudioEvents::Describe(engine::Type<UniqueAudioEvents>& type) {
    type.Field("m_clipsToPlay", &UniqueAudioEvents::m_clipsToPlay)
        .Method("PlayNextAudio", &UniqueAudioEvents::PlayNextAudio)
        .Method("OverrideAndPlayNextAudio", &UniqueAudioEvents::OverrideAndPlayNextAudio)
        .Method("PlayRandomAudio", &UniqueAudioEvents::PlayRandomAudio);
}

void UniqueAudioEvents::OnCreate() {
    m_thisAudioSource = GetComponent<engine::AudioSource>();
    if (!m_thisAudioSource)
        engine::Log::Error("UniqueAudioEvents on gameobject {} but there is no AudioSourcecomponent attached!",
                           engine::Strings::Excerpt(object().name()));
    m_currentIndex = 0;
    if (!m_clipsToPlay.empty()) m_randomClips.SetData(m_clipsToPlay);
}

void UniqueAudioEvents::Play(const AudioPlayEvent& audio) {
    if (!m_thisAudioSource) return;
    m_thisAudioSource->SetClip(audio.m_clip);
    // The clips share one source, so the flag is set on each play; otherwise a looping clip would
    // make the next one loop too.
    m_thisAudioSource->loop = audio.m_looping;
    m_thisAudioSource->Play();
}

void UniqueAudioEvents::PlayNextAudio() {
    if (!InRange(m_currentIndex)) return;
    Play(m_clipsToPlay.at(static_cast<std::size_t>(m_currentIndex)));
    // With three clips the index runs 0, 1, 2, 0. The range check above also keeps an empty list
    // from reaching this division by its size.
    m_currentIndex = (m_currentIndex + 1) % static_cast<int>(m_clipsToPlay.size());
}

void UniqueAudioEvents::OverrideAndPlayNextAudio(int overrideIndex) {
    if (InRange(overrideIndex)) m_currentIndex = overrideIndex;
    PlayNextAudio();
}

void UniqueAudioEvents::PlayRandomAudio() {
    if (m_randomClips.Array().empty()) return;
    Play(m_randomClips.GetNext());
}

}  // namespace Playset
