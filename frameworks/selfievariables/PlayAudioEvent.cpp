/*
 * Offers sound playback as a method that can be called by name.
 */
#include "frameworks/selfievariables/PlayAudioEvent.h"

namespace Variables {

void PlayAudioEvent::Describe(engine::Type<PlayAudioEvent>& type) {
    type.Field("m_audioSource", &PlayAudioEvent::m_audioSource).Method("PlayAudio", &PlayAudioEvent::PlayAudio);
}

void PlayAudioEvent::PlayAudio(engine::Ref<engine::AudioClip> clip) {
    if (!m_audioSource) return;
    // The clip stays on the source, so a later call without one plays it again.
    if (clip) m_audioSource->SetClip(clip);
    m_audioSource->Play();
}

}  // namespace Variables
