#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace Variables {

/// A target for responses: plays a sound on its audio source.
class PlayAudioEvent final : public engine::Component {
public:
    static void Describe(engine::Type<PlayAudioEvent>& type);

    /// Plays `clip`, or the source's own clip when none is given.
    void PlayAudio(engine::Ref<engine::AudioClip> clip);

    engine::Ref<engine::AudioSource> m_audioSource;
};

}  // namespace Variables
