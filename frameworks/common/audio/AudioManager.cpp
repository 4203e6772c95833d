/*
 * Looks a sound up by name in one of three lists and copies its settings onto a player, usually
 * one of the four that `OnCreate` adds, so that must run before anything plays or stops. A missing
 * entry ends a play call before any player is touched, except that a music fade may go on without
 * one. Timed changes run as named routines that write player volumes through the shared `Fade`
 * helper. Cross-fades alone flip the flag for the active music player, which both kinds of music
 * fade read.
 */
#include "frameworks/common/audio/AudioManager.h"

#include <utility>

#include "container/Debug.h"
#include "frameworks/common/audio/MasterMute.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace Common {

using namespace engine;

void Sound::Describe(Type<Sound>& type) {
    // `source` is not described, since the effect methods fill it in at run time.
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
        .Method("PlayMusic", [](AudioManager& audio, const std::string& name) { audio.PlayMusic(name); })
        .Method("SetMusicVolume", &AudioManager::SetMusicVolume)
        .Method("PlaySFX", [](AudioManager& audio, const std::string& name) { audio.PlaySFX(name); })
        .Method("StopMusic", &AudioManager::StopMusic)
        .Method("StopVO", &AudioManager::StopVO)
        .Method("StopSFX", &AudioManager::StopSFX)
        .Method("SetSFXVolume", &AudioManager::SetSFXVolume)
        .Method("StopAllAudio", &AudioManager::StopAllAudio);
}

// `InstanceOf` casts the result to the game's own type, so a manager of another type counts as
// none and a new one is spawned.
AudioManager* AudioManager::Live() {
    if (const Ref<AudioManager> kept = instance()) return kept.Get();
    if (const Ref<AudioManager> found = FindComponent<AudioManager>()) return found.Get();
    return nullptr;
}

SceneObject& AudioManager::Spawn() { return SceneObject::Create("Spawned Manager : AudioManager"); }

Sound* AudioManager::GetSFXSound(std::string_view soundName) {
    Sound* const sound = Find(sounds, soundName);
    // The setting silences only the warning; the caller gets null either way.
    if (!sound && missing.effectWarns)
        Debug::LogWarning(fmt::format("Sound: {} not found!", engine::Strings::Excerpt(soundName)));
    return sound;
}

Sound* AudioManager::GetVOSound(std::string_view soundName) {
    Sound* const sound = Find(voices, soundName);
    if (!sound) Debug::LogWarning(fmt::format("VO Sound: {} not found!", engine::Strings::Excerpt(soundName)));
    return sound;
}

Sound* AudioManager::GetMusicSound(std::string_view soundName) {
    Sound* const sound = Find(music, soundName);
    if (!sound) Debug::LogWarning(fmt::format("Music Sound: {} not found!", engine::Strings::Excerpt(soundName)));
    return sound;
}

void AudioManager::OnCreate() {
    // The array holds the addresses of the four fields, so each pass stores its new player in the
    // manager. This comes before `KeepIfFirst`, so the fields are set even in a manager that is
    // not the first.
    for (Ref<AudioSource>* player : {&musicSource, &musicSource2, &sfxSource, &voSource}) {
        AudioSource& added = object().AddComponent<AudioSource>();
        added.playOnAwake = false;
        *player = added;
    }
    KeepIfFirst();
}

// The pointer leads into the vector itself, which lets effects record their `source` in the entry.
// Adding or removing entries can leave it dangling.
Sound* AudioManager::Find(std::vector<Sound>& list, std::string_view name) {
    for (Sound& sound : list) {
        if (sound.name == name) return &sound;
    }
    return nullptr;
}

float AudioManager::Spread(float value, float variance) {
    // The variance is a fraction of the value, half of it to each side: 0.8 with a variance of 0.5
    // gives 0.6 to 1.0.
    return value * (1 + Random::Range(-variance / 2, variance / 2));
}

void AudioManager::PlayMusic(std::string_view musicName) {
    const Sound* const sound = GetMusicSound(musicName);
    if (!sound) return;
    // Music takes its listed volume exactly, without the random spread that voice lines get.
    musicSource->volume = sound->volume;
    musicSource->loop = sound->loop;
    musicSource->SetClip(sound->clip);
    musicSource->Play();
}

float AudioManager::VolumeOf(const Sound& sound, float volumeOverride) {
    // An override of 0 counts and silences the sound; -1 or less falls back to the entry's volume,
    // spread anew on each call.
    return volumeOverride > kNoOverride ? volumeOverride : Spread(sound.volume, sound.volumeVariance);
}

namespace {

/// Each frame while `elapsed` stays within `seconds`, hands on the share of the way; `elapsed` counts unscaled time.
/// A fade of no time goes the whole way at once, rather than dividing by zero into a volume that is not a number.
template <class Step>
Routine Fade(float seconds, Step step) {
    // Written as a negation so that a time that is not a number also ends here.
    if (!(seconds > 0)) {
        step(1.f);
        co_return;
    }
    // With frames of 0.4 seconds, a fade of 1 second hands on 0, 0.4 and 0.8, then ends at 1.2
    // without a step of 1. Fades to silence therefore stop their player themselves.
    for (float elapsed = 0; elapsed <= seconds; elapsed += Time::UnscaledDelta()) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
}

}  // namespace

void AudioManager::PlayMusicWithFade(std::string_view musicName, float transitionTime) {
    const Sound* const sound = GetMusicSound(musicName);
    if (!sound && !missing.musicFadeStillFades) return;
    // The routine outlives this call, so it gets a copy of the entry rather than a pointer into
    // the list.
    StartRoutine(FadeMusic(sound ? std::optional<Sound>(*sound) : std::nullopt, transitionTime), "MusicFade");
}

// Without music to come, the player fades out and stops, and nothing new comes in.
Routine AudioManager::FadeMusic(std::optional<Sound> coming, float seconds) {
    // Chosen once, so a cross-fade that flips the flag midway does not change which player this
    // fade drives.
    const Ref<AudioSource> player = ActiveMusic();
    if (!player->IsPlaying()) player->Play();
    co_await Fade(seconds, [player](float share) { player->volume = 1 - share; });
    player->Stop();
    if (!coming) co_return;
    const Sound& sound = *coming;
    // Loop and clip change only now, after the old music has faded and stopped.
    player->loop = sound.loop;
    player->SetClip(sound.clip);
    player->Play();
    co_await Fade(seconds, [player](float share) { player->volume = share; });
}

void AudioManager::PlayMusicWithCrossFade(std::string_view musicName, float transitionTime) {
    const Sound* const sound = GetMusicSound(musicName);
    if (!sound) return;
    const Ref<AudioSource> from = ActiveMusic();
    // `ActiveMusic` reads this flag, so the calls before and after the flip give the old and the
    // new player. It flips at once, so a later fade picks the incoming player even while this one
    // runs.
    firstMusicSourceIsActive = !firstMusicSourceIsActive;
    const Ref<AudioSource> to = ActiveMusic();
    to->loop = sound->loop;
    to->SetClip(sound->clip);
    to->Play();
    StartRoutine(CrossFade(from, to, *sound, transitionTime), "MusicCrossFade");
}

Routine AudioManager::CrossFade(Ref<AudioSource> from, Ref<AudioSource> to, Sound sound, float seconds) {
    if (!from->IsPlaying()) from->Play();
    to->Stop();
    to->loop = sound.loop;
    to->SetClip(sound.clip);
    to->Play();
    // The two volumes add up to 1: a quarter of the way, the old player is at 0.75 and the new one
    // at 0.25.
    co_await Fade(seconds, [from, to](float share) {
        from->volume = 1 - share;
        to->volume = share;
    });
    from->Stop();
}

void AudioManager::StopMusic(float transitionTime) {
    // Only exactly 0 comes here, and the volumes stay as they were. A negative time goes to the
    // routine, which skips the fade but still sets both volumes to 0.
    if (transitionTime == 0) {
        musicSource->Stop();
        musicSource2->Stop();
        return;
    }
    StartRoutine(FadeOutMusic(transitionTime), "MusicStop");
}

Routine AudioManager::FadeOutMusic(float seconds) {
    if (seconds > 0) {
        // Both players fade, since either may be sounding after a cross-fade.
        co_await Fade(seconds, [this](float share) {
            musicSource->volume = 1 - share;
            musicSource2->volume = 1 - share;
        });
    }
    for (const Ref<AudioSource>& player : {musicSource, musicSource2}) {
        player->Stop();
        player->volume = 0;
    }
    co_await NextFrame();
}

void AudioManager::StopVO(float transitionTime) { StartRoutine(FadeOutVoice(transitionTime), "VoiceStop"); }

Routine AudioManager::FadeOutVoice(float seconds) {
    co_await Fade(seconds, [this](float share) { voSource->volume = 1 - share; });
    // The volume is left lowered; `PlayVO` sets it again for the next line.
    voSource->Stop();
}

// A running music fade overwrites this at its next step on the player it drives.
void AudioManager::SetMusicVolume(float volume) {
    musicSource->volume = volume;
    musicSource2->volume = volume;
}

void AudioManager::PlaySFX(std::string_view soundName) {
    Sound* const sound = GetSFXSound(soundName);
    if (!sound) return;
    sound->source = sfxSource;
    // Loop, volume and pitch belong to the shared player, so the next effect's settings replace
    // them.
    sfxSource->loop = sound->loop;
    sfxSource->volume = sound->volume;
    sfxSource->pitch = Spread(sound->pitch, sound->pitchVariance);
    sfxSource->PlayOneShot(sound->clip);
}

void AudioManager::PlaySFX(std::string_view soundName, bool ignoreListenerPause) {
    Sound* const sound = GetSFXSound(soundName);
    if (!sound) return;
    sound->source = sfxSource;
    // This stays set on the shared player until this overload is called again. No volume is set
    // here, so the effect plays at the level the player already has.
    sfxSource->ignoreListenerPause = ignoreListenerPause;
    sfxSource->loop = sound->loop;
    sfxSource->pitch = Spread(sound->pitch, sound->pitchVariance);
    sfxSource->PlayOneShot(sound->clip);
}

void AudioManager::PlaySFX(std::string_view soundName, float volumeOverride) {
    Sound* const sound = GetSFXSound(soundName);
    if (!sound) return;
    sound->source = sfxSource;
    sfxSource->loop = sound->loop;
    // With `kNoOverride` the volume still gets its random spread, unlike in the overload that
    // takes only a name.
    sfxSource->volume = VolumeOf(*sound, volumeOverride);
    sfxSource->pitch = Spread(sound->pitch, sound->pitchVariance);
    sfxSource->PlayOneShot(sound->clip);
}

void AudioManager::StopSFX() { sfxSource->Stop(); }

void AudioManager::SetSFXVolume(float volume) { sfxSource->volume = volume; }

Ref<AudioSource> AudioManager::PlayClipInstantiated(std::string_view soundName, float volumeOverride, bool autoPlay,
                                                    SceneObject& host) {
    Sound* const sound = GetSFXSound(soundName);
    if (!sound) return nullptr;
    AudioSource& player = host.AddComponent<AudioSource>();
    player.playOnAwake = false;
    sound->source = player;
    player.SetClip(sound->clip);
    player.loop = sound->loop;
    player.volume = VolumeOf(*sound, volumeOverride);
    player.pitch = Spread(sound->pitch, sound->pitchVariance);
    // Without `autoPlay` the player comes back fully set up, for the caller to start.
    if (autoPlay) player.Play();
    return player;
}

void AudioManager::PlayVO(std::string_view soundName, float volumeOverride) {
    const Sound* const sound = GetVOSound(soundName);
    if (!sound) return;
    voSource->volume = VolumeOf(*sound, volumeOverride);
    voSource->pitch = Spread(sound->pitch, sound->pitchVariance);
    // The line becomes the player's clip instead of a one-shot, so one line plays at a time and
    // `voice()` can show which.
    voSource->SetClip(sound->clip);
    voSource->Play();
}

void AudioManager::ToggleMute(bool val, float ease) { MasterMute::Toggle(*this, val, ease); }

void AudioManager::StopAllAudio() {
    // This also reaches players outside the manager's four, such as those of
    // `PlayClipInstantiated`. Routines are not stopped, so a music fade under way can still start
    // its new clip.
    for (const Ref<AudioSource>& player : FindComponents<AudioSource>()) player->Stop();
}

}  // namespace Common
