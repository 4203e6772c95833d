/*
 * Plays music, effects and voice lines that callers ask for by name. A request first looks the
 * name up in one of three lists, then sets volume, pitch and looping on an audio source and starts
 * it. Music has two sources so that one track can fade out under another, while effects share one
 * source and voice lines have another. Fades are routines that advance once a frame on unscaled
 * time, so they keep moving when game time is slowed or stopped. OnCreate must have added the
 * sources before anything is played.
 */
#include "games/airracer/audio/AudioManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "container/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

// Returns the first entry with this name, so a later duplicate is never reached. The pointer leads
// into the vector itself: it lets PlayClipInstantiated write to the entry, and it is valid only
// until the list is resized.
Sound* Find(std::vector<Sound>& list, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(list, name, &Sound::name);
    if (found != list.end()) return &*found;
    Debug::LogWarning(fmt::format("{}: {} not found!", kind, name));
    return nullptr;
}

// The variance is the full width of the spread, centred on the value. For 0.8 with a variance of
// 0.5 the factor lies between 0.75 and 1.25, giving 0.6 to 1.0; a variance of 0 returns the value
// unchanged.
float Vary(float value, float variance) { return value * (1 + Random::Range(-variance / 2, variance / 2)); }

// An override counts only when it is above kOwnVolume, and is then used exactly, without variance.
float VolumeOf(const Sound& sound, float volumeOverride) {
    return volumeOverride > AudioManager::kOwnVolume ? volumeOverride : Vary(sound.volume, sound.volumeVariance);
}

// Leaves looping alone and does not start the source; both are up to the caller.
void Prepare(AudioSource& source, const Sound& sound, float volumeOverride) {
    source.SetClip(sound.clip);
    source.volume = VolumeOf(sound, volumeOverride);
    source.pitch = Vary(sound.pitch, sound.pitchVariance);
}

// Stops first so that the new clip starts from its beginning. Volume is not touched: PlayMusic
// sets it beforehand, and the fading callers leave it to Fade.
void Restart(AudioSource& source, const Sound& sound) {
    source.Stop();
    source.loop = sound.loop;
    source.SetClip(sound.clip);
    source.Play();
}

/// How far a fade has come. One that takes no time is complete.
float Share(float elapsed, float seconds) { return seconds > 0 ? elapsed / seconds : 1; }

/// Fades one source out, and stops it, while another fades in. Either may be absent.
Routine Fade(Ref<AudioSource> out, Ref<AudioSource> in, float seconds) {
    // Levels run between 0 and 1, whatever volume the sound itself has. With a length of 2
    // seconds, at 0.5 seconds the outgoing source is at 0.75 and the incoming one at 0.25. With a
    // length of 0 the first pass already sets 0 and 1, because Share returns 1.
    for (float t = 0; t <= seconds; t += Time::UnscaledDelta()) {
        if (out) out->volume = 1 - Share(t, seconds);
        if (in) in->volume = Share(t, seconds);
        co_await NextFrame();
    }
    if (out) out->Stop();
}

}  // namespace

void AudioManager::Describe(engine::Type<AudioManager>& type) {
    type.Field("sounds", &AudioManager::sounds)
        .Field("voices", &AudioManager::voices)
        .Field("music", &AudioManager::music)
        .Method("PlayMusic", &AudioManager::PlayMusic)
        .Method("StopMusic", &AudioManager::StopMusic)
        .Method("SetMusicVolume", &AudioManager::SetMusicVolume)
        .Method("StopSFX", &AudioManager::StopSFX)
        .Method("SetSFXVolume", &AudioManager::SetSFXVolume)
        .Method("StopVO", &AudioManager::StopVO)
        .Method("StopAllAudio", &AudioManager::StopAllAudio);
}

AudioManager& AudioManager::Instance() {
    // A manager that is already in the scene but has not registered itself is adopted first, so
    // that a second one is not created beside it.
    if (const Ref<AudioManager> found = instance() ? nullptr : FindComponent<AudioManager>()) found->BecomeInstance();
    if (!instance()) SceneObject::Create("Spawned Manager : AudioManager").AddComponent<AudioManager>();
    // The dereference relies on one of the two steps above having set the instance.
    return *instance();
}

// Neither searches nor creates, so the result can be null.
Ref<AudioManager> AudioManager::Existing() { return instance(); }

void AudioManager::OnCreate() {
    KeepIfFirst();
    // Two music sources are needed for a cross-fade, in which the old and new tracks sound
    // together.
    musicSource = AddSource();
    musicSource2 = AddSource();
    sfxSource = AddSource();
    voSource = AddSource();
}

AudioSource& AudioManager::AddSource() { return object().AddComponent<AudioSource>(); }

Sound* AudioManager::GetSFXSound(std::string_view soundName) { return Find(sounds, soundName, "Sound"); }

Sound* AudioManager::GetVOSound(std::string_view soundName) { return Find(voices, soundName, "VO Sound"); }

Sound* AudioManager::GetMusicSound(std::string_view soundName) { return Find(music, soundName, "Music Sound"); }

void AudioManager::PlayMusic(std::string_view musicName) {
    const Sound* sound = GetMusicSound(musicName);
    if (!sound) return;
    musicSource->volume = sound->volume;
    Restart(*musicSource, *sound);
}

void AudioManager::PlayMusicWithFade(std::string_view musicName, float transitionTime) {
    if (const Sound* sound = GetMusicSound(musicName))
        StartRoutine(SwapMusic(activeMusicSource(), *sound, transitionTime));
}

// Takes the sound by value because the routine outlives the call that started it, and a pointer
// into the music list might not last as long. The two fades run one after the other on the same
// source: all the way out, change of clip, then back in.
Routine AudioManager::SwapMusic(Ref<AudioSource> source, Sound next, float seconds) {
    if (!source->IsPlaying()) source->Play();
    co_await Fade(source, nullptr, seconds);
    Restart(*source, next);
    co_await Fade(nullptr, source, seconds);
}

void AudioManager::PlayMusicWithCrossFade(std::string_view musicName, float transitionTime) {
    const Sound* sound = GetMusicSound(musicName);
    if (!sound) return;
    // The old source must be taken before the flag is flipped, since activeMusicSource() refers to
    // the other one afterwards.
    const Ref<AudioSource> old = activeMusicSource();
    firstMusicSourceIsActive = !firstMusicSourceIsActive;
    if (!old->IsPlaying()) old->Play();
    Restart(*activeMusicSource(), *sound);
    StartRoutine(Fade(old, activeMusicSource(), transitionTime));
}

void AudioManager::StopMusic(float transitionTime) {
    // Zero means stop now. FadeOutMusic ends by calling this with 0, which takes the direct path
    // and so does not start another fade.
    if (transitionTime != 0) {
        StartRoutine(FadeOutMusic(transitionTime));
        return;
    }
    musicSource->Stop();
    musicSource2->Stop();
}

Routine AudioManager::FadeOutMusic(float seconds) {
    for (float t = 0; t <= seconds; t += Time::UnscaledDelta()) {
        // Both sources are set to the same level, so the fade works whichever of them is playing.
        // Dividing by seconds is fine here because StopMusic does not start this routine for 0.
        SetMusicVolume(1 - t / seconds);
        co_await NextFrame();
    }
    StopMusic(0);
    SetMusicVolume(0);
}

void AudioManager::SetMusicVolume(float volume) { musicSource->volume = musicSource2->volume = volume; }

void AudioManager::PlaySFX(std::string_view soundName) {
    const Sound* sound = GetSFXSound(soundName);
    if (!sound) return;
    sfxSource->volume = sound->volume;
    PlayOneShot(*sound);
}

void AudioManager::PlaySFX(std::string_view soundName, float volumeOverride) {
    const Sound* sound = GetSFXSound(soundName);
    if (!sound) return;
    sfxSource->volume = VolumeOf(*sound, volumeOverride);
    PlayOneShot(*sound);
}

// A call that passes a bool picks this overload, and one that passes a float picks the volume one.
// This one leaves the source's volume as it stands.
void AudioManager::PlaySFX(std::string_view soundName, bool ignoreListenerPause) {
    const Sound* sound = GetSFXSound(soundName);
    if (!sound) return;
    sfxSource->ignoreListenerPause = ignoreListenerPause;
    PlayOneShot(*sound);
}

void AudioManager::PlayOneShot(const Sound& sound) {
    sfxSource->pitch = Vary(sound.pitch, sound.pitchVariance);
    sfxSource->loop = sound.loop;
    sfxSource->PlayOneShot(sound.clip);
}

// Each call adds a new source, so the clip can be controlled apart from the shared effects source.
// The list entry remembers only the latest one; the caller should keep the returned reference.
// With autoPlay false the source is set up but silent until the caller plays it.
Ref<AudioSource> AudioManager::PlayClipInstantiated(std::string_view soundName, float volumeOverride, bool autoPlay) {
    Sound* sound = GetSFXSound(soundName);
    if (!sound) return nullptr;
    sound->source = AddSource();
    Prepare(*sound->source, *sound, volumeOverride);
    sound->source->loop = sound->loop;
    if (autoPlay) sound->source->Play();
    return sound->source;
}

void AudioManager::PlayVO(std::string_view soundName, float volumeOverride) {
    const Sound* sound = GetVOSound(soundName);
    if (!sound) return;
    Prepare(*voSource, *sound, volumeOverride);
    voSource->Play();
}

// Goes through Fade even for 0, so the source is silenced at once but stopped only after the next
// frame.
void AudioManager::StopVO(float transitionTime) { StartRoutine(Fade(voSource, nullptr, transitionTime)); }

// Covers every audio source the search finds, including those that do not belong to this manager.
void AudioManager::StopAllAudio() {
    for (const Ref<AudioSource>& source : FindComponents<AudioSource>()) source->Stop();
}

void Sound::Describe(engine::Type<Sound>& type) {
    type.Field("name", &Sound::name)
        .Field("clip", &Sound::clip)
        .Field("volume", &Sound::volume)
        .Field("volumeVariance", &Sound::volumeVariance)
        .Field("pitch", &Sound::pitch)
        .Field("pitchVariance", &Sound::pitchVariance)
        .Field("loop", &Sound::loop);
}

}  // namespace TQVarlowRacer
