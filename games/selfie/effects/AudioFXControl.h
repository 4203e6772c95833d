#pragma once

#include <vector>

#include "frameworks/variables/values/Types.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Selfie {

class TextureToVideo;

/// The voice effect of a video: the next and previous buttons cycle through the mixer's effect groups, and closing
/// the choice goes back to the plain voice. On a playback screen the effect stored with the video is chosen first, and
/// the choice is stored back into the video's record.
class AudioFXControl final : public engine::Component {
public:
    static void Describe(engine::Type<AudioFXControl>& type);

    void nextEffect();
    void previousEffect();
    void SaveEffect();
    void enableSelection();
    void disableSelection();
    /// The group that the source now sends its sound through; absent for the plain voice.
    const engine::AudioMixerGroup& effect() const { return m_audioMixerGroups.at(m_audioMixerIndex); }
    int effectIndex() const { return m_audioMixerIndex; }

    std::vector<engine::Ref<engine::SceneObject>> onObjects;   ///< Shown while an effect is chosen.
    std::vector<engine::Ref<engine::SceneObject>> offObjects;  ///< Shown while none is.
    std::vector<engine::Ref<engine::SceneObject>> m_nextObjects;
    engine::Ref<engine::AudioMixer> m_audioMixer;
    engine::Ref<engine::AudioSource> m_audioSource;
    Variables::StringField m_metadataPath;        ///< The path of the video's record.
    engine::Ref<TextureToVideo> m_videoRecorder;  ///< Absent on a playback screen.

private:
    void OnCreate() override;
    void OnEnable() override;
    void Select(int index);
    void Route();
    void ShowSelection(bool on);
    void SelectStoredEffect();
    void StoreEffect();

    std::vector<engine::AudioMixerGroup> m_audioMixerGroups;  ///< The master group, then its effects.
    int m_audioMixerIndex = 0;
    int m_noEffectIndex = 0;
};

}  // namespace Selfie
