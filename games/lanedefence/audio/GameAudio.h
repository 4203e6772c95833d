#pragma once

#include <vector>

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Wobbletons {

/// Takes of one sound, of which each play picks one.
class AudioClipVariation final : public engine::DataAsset {
public:
    static void Describe(engine::Type<AudioClipVariation>& type);

    /// None when there are no takes.
    engine::Ref<engine::AudioClip> GetRandomClipVariation() const;

    std::vector<engine::Ref<engine::AudioClip>> _audioClips;
};

/// Plays a random take of its sound once, over whatever already plays.
class AudioClipVariationPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<AudioClipVariationPlayer>& type);

    void PlayVariation();
    void PlayVariation(const AudioClipVariation& variation);

    engine::Ref<engine::AudioSource> _audioSource;  ///< The one on the same object when unset.
    engine::Ref<AudioClipVariation> _audioVariation;

private:
    void OnCreate() override;
};

/// A scene's music, looping once started.
class SceneAudioPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<SceneAudioPlayer>& type);

    void PlayBGM();
    void StopBGM();
    bool isPlaying() const { return playing; }

    engine::Ref<engine::AudioSource> _audioSource;

private:
    bool playing = false;
};

/// Mutes or unmutes the whole game, and remembers the choice.
class UIAudioButton final : public engine::Component {
public:
    static void Describe(engine::Type<UIAudioButton>& type);

    void Mute();
    void EnableAudio();
    void Toggle();
    bool isAudioMuted() const { return _isAudioMuted; }

    engine::Ref<engine::SceneObject> _offImage;  ///< Shown while muted.

private:
    void OnStart() override;
    void Apply(bool muted);

    bool _isAudioMuted = false;
};

}  // namespace Wobbletons
