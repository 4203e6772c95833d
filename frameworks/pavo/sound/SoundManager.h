#pragma once

#include <optional>
#include <vector>

#include "frameworks/pavo/app/DataSound.h"
#include "frameworks/pavo/sound/SoundEmitter.h"
#include "platform/core/FunctionRef.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace Pavo {

/// Plays effects over one another, and music on a few looping channels. Its sources sit on a scene object named
/// "SoundManager"; once that is gone, nothing sounds. Channels count from 1, and one that does not exist is ignored.
class SoundManager final : public engine::Object {
public:
    static constexpr int kAllChannels = -1;

    /// The one manager, made now if there is none. It lasts until `Free`, or the end of the launch.
    static SoundManager& Create(int channels = 1);
    /// Lets the next `Create` make a new one. The scene object stays.
    void Free();
    /// Drops the sources of intros that have ended.
    void Update(float dt);

    /// Music that is already on its channel goes on as it is. `scheduledTime` is one of `engine::Audio::Clock()`.
    void PlaySound(const DataSound& dtSound, float volume = 1, double scheduledTime = 0);
    /// Plays the intro once, and the loop from the sample on which it ends.
    void PlayBgWithIntro(const DataSound& intro, const DataSound& loop, float volume = 1);

    // These two act only on music that is on its channel.
    void SetSoundVolume(const DataSound& dtSound, float volume);
    void StopSound(DataSound& dtSound);

    void StopMusic(int channel = kAllChannels);
    void PauseMusic(int channel = kAllChannels);
    void UnPauseMusic(int channel = kAllChannels);
    void SetMuteMusic(bool mute, int channel = kAllChannels);
    /// See `UtilityTraits::musicBase`.
    void SetMusicVolumeFactor(float factor, int channel = kAllChannels);
    engine::Ref<engine::AudioSource> GetMusicChannel(int channel) const;  ///< May be absent.

    /// Reaches the manager's own effects and the emitters.
    void SetMuteEffects(bool mute);
    /// Reaches the emitters; see also `UtilityTraits::effectsUseSharedVolume`.
    void SetEffectsVolume(float volume);
    // These reach the emitters only.
    void SetEffectsVolumeFactor(float factor);
    void PauseEffects();
    void UnPauseEffects();

    /// The emitter takes over the effects' mute.
    void RegisterSAudioSource(SoundEmitter& source);
    void RemoveSAudioSource(SoundEmitter& source);
    /// Has every emitter play its opening sounds.
    void InitSAudioSources();
    // The same, for a game's own emitters.
    void RegisterMultiAudioSource(SoundEmitter& source) { RegisterSAudioSource(source); }
    void RemoveMultiAudioSource(SoundEmitter& source) { RemoveSAudioSource(source); }
    void InitMultiAudioSources() { InitSAudioSources(); }

    /// The roll-off of each new `SAudioSource`.
    std::optional<DataSpatialSound> SpatialData;

private:
    struct AudioItem {
        engine::Ref<engine::AudioSource> source;
        std::optional<float> baseVolume;  ///< What volume factors apply to; none before the first music.
    };

    struct Intro {
        engine::Ref<engine::AudioSource> source;
        int channel;  ///< That of its loop.
    };

    explicit SoundManager(int channels);

    engine::AudioSource& AddSource();
    bool HasChannel(int channel) const;
    void PlayMusic(const DataSound& music, float volume, double scheduledTime);
    engine::Ref<engine::AudioSource> SourcePlaying(const DataSound& music) const;
    void ForChannels(int channel, engine::FunctionRef<void(AudioItem&)> act);
    void ForEmitters(engine::FunctionRef<void(SoundEmitter&)> act);

    bool m_muteFx = false;
    bool m_muteBg = false;
    float m_fxVolume = 1;
    engine::Ref<engine::SceneObject> m_gameObject;
    std::vector<AudioItem> m_audioItems;
    std::vector<Intro> m_tempSources;
    engine::Ref<engine::AudioSource> m_soundAudioSource;
    std::vector<engine::Ref<SoundEmitter>> m_sAudioSources;
};

}  // namespace Pavo
