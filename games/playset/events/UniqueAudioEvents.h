#pragma once

#include <vector>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Playset {

/// Plays the clips of its list on the audio source beside it, in order or from a shuffle bag. A new clip replaces
/// the one that is playing.
class UniqueAudioEvents final : public engine::Component {
public:
    /// A clip, and whether it loops.
    struct AudioPlayEvent {
        static void Describe(engine::Type<AudioPlayEvent>& type);
        bool operator==(const AudioPlayEvent&) const = default;
        engine::Ref<engine::AudioClip> m_clip;
        bool m_looping = false;
    };

    static void Describe(engine::Type<UniqueAudioEvents>& type);

    /// The clip at the current index, which then moves on, wrapping. Nothing without clips.
    void PlayNextAudio();
    /// The same, from `overrideIndex` when it lies in the list; otherwise from the current index.
    void OverrideAndPlayNextAudio(int overrideIndex);
    /// Nothing without clips.
    void PlayRandomAudio();

    int CurrentIndex() const { return m_currentIndex; }

    std::vector<AudioPlayEvent> m_clipsToPlay;

private:
    void OnCreate() override;
    void Play(const AudioPlayEvent& audio);
    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(m_clipsToPlay.size()); }

    int m_currentIndex = 0;
    Quillstep::ShuffleBag<AudioPlayEvent> m_randomClips;
    engine::Ref<engine::AudioSource> m_thisAudioSource;
};

}  // namespace Playset
