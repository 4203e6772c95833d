#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Wobbletons {

/// Takes of one sound, of which each play picks one.
class AudioClipVariation final : public engine::DataAsset {
public:
    static void Describe(engine::Type<AudioClipVariation>& type);

    /// None when there are no takes. The draw is the game's, unless a stream of its own is given.
    engine::Ref<engine::AudioClip> GetRandomClipVariation() const;
    engine::Ref<engine::AudioClip> GetRandomClipVariation(engine::RandomStream& draws) const;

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

/// Sounds a take of its sound as the particle system on its object starts each run, so that a looping effect is
/// heard once a cycle.
class ParticleAudioPlayer final : public engine::Component {
public:
    static constexpr float kRunStartSeconds = 0.05f;  ///< A run whose first frame falls later is silent.

    static void Describe(engine::Type<ParticleAudioPlayer>& type);

    /// A random take, or none.
    engine::Ref<engine::AudioClip> _audioClip();

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<AudioClipVariation> _audioCipVariation;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _isPlayed = false;  ///< The present run has sounded.
    /// Its takes are drawn apart from the game's stream, so that a sound never changes the course of a level.
    engine::RandomStream takeDraws{kTakeSeed};
    static constexpr std::uint64_t kTakeSeed = 11;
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
