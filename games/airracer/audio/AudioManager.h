#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace TQVarlowRacer {

/// A variance v multiplies its value by a random factor within v / 2 of 1.
struct Sound {
    static void Describe(engine::Type<Sound>& type);

    std::string name;
    engine::Ref<engine::AudioClip> clip;
    float volume = 1, volumeVariance = 0, pitch = 1, pitchVariance = 0;
    bool loop = false;
    engine::Ref<engine::AudioSource> source;  ///< The one last made by `PlayClipInstantiated`.
};

/// Plays all of the game's sounds by name, and lasts through its scenes. An unknown name is a warning, and changes
/// nothing. Fades run in unscaled time, and none cancels another.
class AudioManager final : public engine::Component, public engine::Single<AudioManager> {
public:
    static void Describe(engine::Type<AudioManager>& type);

    static constexpr float kOwnVolume = -1;  ///< As an override: the sound's own volume, with its variance.

    /// Makes one, without any sounds, if there is none.
    static AudioManager& Instance();
    /// For teardown, which must not make one. May be absent.
    static engine::Ref<AudioManager> Existing();

    // Null for an unknown name. For use at once.
    Sound* GetSFXSound(std::string_view soundName);
    Sound* GetVOSound(std::string_view soundName);
    Sound* GetMusicSound(std::string_view soundName);

    void PlayMusic(std::string_view musicName);
    void PlayMusicWithFade(std::string_view musicName, float transitionTime = 1);
    void PlayMusicWithCrossFade(std::string_view musicName, float transitionTime = 1);
    /// A fade leaves both volumes at 0; a time of 0 leaves them as they are.
    void StopMusic(float transitionTime = 1);
    void SetMusicVolume(float volume);

    void PlaySFX(std::string_view soundName);
    void PlaySFX(std::string_view soundName, float volumeOverride);
    /// At the volume of the effect before it.
    void PlaySFX(std::string_view soundName, bool ignoreListenerPause);
    /// An effect on a source of its own, which the caller may keep. Absent for an unknown name.
    engine::Ref<engine::AudioSource> PlayClipInstantiated(std::string_view soundName, float volumeOverride = kOwnVolume,
                                                          bool autoPlay = true);
    void StopSFX() { sfxSource->Stop(); }
    void SetSFXVolume(float volume) { sfxSource->volume = volume; }

    /// Cuts off the line that is playing.
    void PlayVO(std::string_view soundName, float volumeOverride = kOwnVolume);
    void StopVO(float transitionTime = 0.5f);

    void StopAllAudio();

    engine::Ref<engine::AudioSource> musicSource, musicSource2, sfxSource, voSource;
    std::vector<Sound> sounds, voices, music;

private:
    void OnCreate() override;

    engine::AudioSource& AddSource();
    engine::Ref<engine::AudioSource> activeMusicSource() const {
        return firstMusicSourceIsActive ? musicSource : musicSource2;
    }
    void PlayOneShot(const Sound& sound);
    engine::Routine SwapMusic(engine::Ref<engine::AudioSource> source, Sound next, float seconds);
    engine::Routine FadeOutMusic(float seconds);

    bool firstMusicSourceIsActive = false;
};

}  // namespace TQVarlowRacer
