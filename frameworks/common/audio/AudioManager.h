#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace Common {

/// One entry of the manager's lists, found by its exact name.
struct Sound {
    static void Describe(engine::Type<Sound>& type);

    std::string name;
    engine::Ref<engine::AudioClip> clip;
    float volume = 1;
    float volumeVariance = 0;  ///< The width of the random spread about `volume`.
    float pitch = 1;
    float pitchVariance = 0;
    bool loop = false;
    engine::Ref<engine::AudioSource> source;  ///< The player that last played it.
};

/// How a game's manager answers a name that its lists lack.
struct MissingSounds {
    bool effectWarns = true;          ///< A missing effect is warned of; music and voice always are.
    bool musicFadeStillFades = true;  ///< A fade to missing music still fades the player out and stops it.
};

/// The sound service of the games that name their sounds in three lists, kept across scenes: effects overlap on one
/// player, voice has its own, and music plays on the first of two music players. A name that is not in its list plays
/// nothing. Its fades run on unscaled time, and none cancels another. Each game derives its own manager, which scenes
/// name, and says how it answers missing names.
class AudioManager : public engine::Component, public engine::Single<AudioManager> {
public:
    static void Describe(engine::Type<AudioManager>& type);

    /// The scene's manager, or a silent one of the game's kind made on first use.
    template <class Game>
    static Game& InstanceOf() {
        if (Game* found = dynamic_cast<Game*>(Live())) return *found;
        return Spawn().AddComponent<Game>();
    }
    /// The kept manager, else the first in the open scenes; none when no scene has one.
    static AudioManager* Live();

    static constexpr float kNoOverride = -1;

    /// The first entry of that name in `sounds`, `voices` or `music`, for use at once. Absent for a name that the list
    /// lacks, which is warned of as the game's `MissingSounds` say.
    Sound* GetSFXSound(std::string_view soundName);
    Sound* GetVOSound(std::string_view soundName);
    Sound* GetMusicSound(std::string_view soundName);

    void PlayMusic(std::string_view musicName);
    /// Fades the active music player out, then in with the new music. Music of an unknown name is warned of; then the
    /// player only fades out and stops, or nothing more happens, as the game's `MissingSounds` say.
    void PlayMusicWithFade(std::string_view musicName, float transitionTime = 1);
    /// Fades the new music in on the other player while the old one fades out.
    void PlayMusicWithCrossFade(std::string_view musicName, float transitionTime = 1);
    /// At once with 0; otherwise both players fade out, stop and stay at volume 0.
    void StopMusic(float transitionTime = 1);
    void SetMusicVolume(float volume);
    void PlaySFX(std::string_view soundName);
    void PlaySFX(std::string_view soundName, bool ignoreListenerPause);
    void PlaySFX(std::string_view soundName, float volumeOverride);
    void StopSFX();
    void SetSFXVolume(float volume);
    /// A player of its own for the sound, on `host`, which owns it and takes it along when it goes. Absent for a name
    /// that is not in the list.
    engine::Ref<engine::AudioSource> PlayClipInstantiated(std::string_view soundName, float volumeOverride,
                                                          bool autoPlay, engine::SceneObject& host);
    /// Cuts off the line that is playing.
    void PlayVO(std::string_view soundName, float volumeOverride = kNoOverride);
    void StopVO(float transitionTime = 0.5f);
    /// Fades the master volume out (true) or in (false) over `ease` seconds, through the shared `MasterMute`. A new
    /// call replaces a fade that still runs; the fades of music and voice are left alone. The clean-up puts the master
    /// volume back on exit.
    void ToggleMute(bool val, float ease);
    void StopAllAudio();

    /// The player of voice lines, whose clip is the last line started.
    engine::AudioSource& voice() const { return *voSource; }

    std::vector<Sound> sounds, voices, music;
    engine::Ref<engine::AudioSource> musicSource, musicSource2, sfxSource, voSource;

protected:
    explicit AudioManager(MissingSounds missing = {}) : missing(missing) {}

private:
    void OnCreate() override;
    static engine::SceneObject& Spawn();
    static Sound* Find(std::vector<Sound>& list, std::string_view name);
    static float Spread(float value, float variance);
    static float VolumeOf(const Sound& sound, float volumeOverride);
    engine::AudioSource& ActiveMusic() const { return firstMusicSourceIsActive ? *musicSource : *musicSource2; }
    engine::Routine FadeMusic(std::optional<Sound> coming, float seconds);
    engine::Routine CrossFade(engine::Ref<engine::AudioSource> from, engine::Ref<engine::AudioSource> to, Sound sound,
                              float seconds);
    engine::Routine FadeOutMusic(float seconds);
    engine::Routine FadeOutVoice(float seconds);

    bool firstMusicSourceIsActive = false;
    MissingSounds missing;
};

}  // namespace Common
