/*
 * Plays the game's sounds by name from three lists: effects, voices and music. `OnCreate` adds the
 * shared players to the manager's own object, and the play methods look up a `Sound`, copy its
 * settings to a player and start it. Effects can also get a player of their own on another object,
 * through `PlayClipInstantiated`. An unknown name never throws: music and voices log a warning,
 * while effects are passed over silently.
 */
#include "games/ride/audio/AudioManager.h"

#include "container/Debug.h"
#include "frameworks/studio/audio/MasterMute.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"

namespace QBTrundleLine {

using namespace engine;

void Sound::Describe(Type<Sound>& type) {
    type.Field("name", &Sound::name)
        .Field("clip", &Sound::clip)
        .Field("volume", &Sound::volume)
        .Field("volumeVariance", &Sound::volumeVariance)
        .Field("pitch", &Sound::pitch)
        .Field("pitchVariance", &Sound::pitchVariance)
        .Field("loop", &Sound::loop);
}

// The pause menu calls `ToggleMute` from code: scenes bind methods of one argument only.
void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("sounds", &AudioManager::sounds)
        .Field("voices", &AudioManager::voices)
        .Field("music", &AudioManager::music)
        .Method("PlayMusic", &AudioManager::PlayMusic)
        .Method("SetMusicVolume", &AudioManager::SetMusicVolume)
        .Method("PlaySFX", &AudioManager::PlaySFX)
        .Method("StopSFX", &AudioManager::StopSFX)
        .Method("SetSFXVolume", &AudioManager::SetSFXVolume)
        .Method("StopAllAudio", &AudioManager::StopAllAudio);
}

// Tries the kept instance first, then one in the scene, and creates a new one only if both fail,
// so callers always get a manager.
AudioManager& AudioManager::Instance() {
    if (const Ref<AudioManager> kept = instance()) return *kept;
    if (const Ref<AudioManager> found = FindComponent<AudioManager>()) return *found;
    return SceneObject::Create("Spawned Manager : AudioManager").AddComponent<AudioManager>();
}

void AudioManager::OnCreate() {
    // Goes over the addresses of the members, so that each new source is stored in its own field.
    // The play methods use these fields without a test, so this must run before them.
    for (Ref<AudioSource>* player : {&musicSource, &musicSource2, &sfxSource, &voSource}) {
        AudioSource& added = object().AddComponent<AudioSource>();
        added.playOnAwake = false;
        *player = added;
    }
    KeepIfFirst();
}

// Returns the first match when names repeat. The pointer leads into the list itself, so it holds
// only until the list is reallocated.
Sound* AudioManager::Find(std::vector<Sound>& list, std::string_view name) {
    for (Sound& sound : list) {
        if (sound.name == name) return &sound;
    }
    return nullptr;
}

// The variance is the full width of the spread, as a share of the value: 0.5 with a variance of
// 0.2 gives 0.45 to 0.55.
float AudioManager::Spread(float value, float variance) {
    return value * (1 + Random::Range(-variance / 2, variance / 2));
}

void AudioManager::PlayMusic(std::string_view musicName) {
    const Sound* const sound = Find(music, musicName);
    if (!sound) {
        // Returns before the player is touched, so music that is already playing goes on.
        Debug::LogWarning(fmt::format("Music Sound: {} not found!", musicName));
        return;
    }
    musicSource->volume = sound->volume;
    musicSource->loop = sound->loop;
    musicSource->SetClip(sound->clip);
    musicSource->Play();
}

void AudioManager::SetMusicVolume(float volume) {
    musicSource->volume = volume;
    musicSource2->volume = volume;
}

void AudioManager::PlaySFX(std::string_view soundName) {
    Sound* const sound = Find(sounds, soundName);
    if (!sound) return;
    sound->source = sfxSource;
    sfxSource->loop = sound->loop;
    sfxSource->volume = sound->volume;
    sfxSource->pitch = Spread(sound->pitch, sound->pitchVariance);
    sfxSource->PlayOneShot(sound->clip);
}

// Reaches the shared effects player only; those made by `PlayClipInstantiated` play on.
void AudioManager::StopSFX() { sfxSource->Stop(); }

// Lasts until the next `PlaySFX`, which sets the volume from its own sound.
void AudioManager::SetSFXVolume(float volume) { sfxSource->volume = volume; }

Ref<AudioSource> AudioManager::PlayClipInstantiated(std::string_view soundName, float volumeOverride, bool autoPlay,
                                                    SceneObject& host) {
    Sound* const sound = Find(sounds, soundName);
    if (!sound) return nullptr;
    AudioSource& player = host.AddComponent<AudioSource>();
    player.playOnAwake = false;
    // Holds the latest player only: a second call for the same sound replaces the reference, and
    // the earlier player stays on its host.
    sound->source = player;
    player.SetClip(sound->clip);
    player.loop = sound->loop;
    // A volume above `kNoOverride` is used exactly as given; otherwise the sound's own volume is
    // varied. The pitch is varied in both cases.
    player.volume = volumeOverride > kNoOverride ? volumeOverride : Spread(sound->volume, sound->volumeVariance);
    player.pitch = Spread(sound->pitch, sound->pitchVariance);
    if (autoPlay) player.Play();
    return player;
}

void AudioManager::PlayVO(std::string_view soundName, float volumeOverride) {
    const Sound* const sound = Find(voices, soundName);
    if (!sound) {
        Debug::LogWarning(fmt::format("VO Sound: {} not found!", soundName));
        return;
    }
    voSource->volume = volumeOverride > kNoOverride ? volumeOverride : Spread(sound->volume, sound->volumeVariance);
    voSource->pitch = Spread(sound->pitch, sound->pitchVariance);
    voSource->loop = sound->loop;
    // All voices share one player, so a new line takes the place of the one before.
    voSource->SetClip(sound->clip);
    voSource->Play();
}

void AudioManager::ToggleMute(bool val, float ease) { Studio::MasterMute::Toggle(*this, val, ease); }

void AudioManager::StopAllAudio() {
    // Searches for the players instead of using the manager's fields, so it also reaches sources
    // that sit on other objects.
    for (const Ref<AudioSource>& player : FindComponents<AudioSource>()) player->Stop();
}

}  // namespace QBTrundleLine
