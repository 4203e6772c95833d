/*
 * Plays voice through one source, music through another and effects through a pool of channels,
 * all created in OnCreate. The static calls look the player up and pass on to its methods. A voice
 * is followed by a coroutine held in voCoroutine, which waits for the end, lifts the duck and then
 * calls back. Music changes by fading the present clip to silence and starting whatever musicNext
 * holds by then. Mute works through the volume, so a voice goes on silently and its callback still
 * comes.
 */
#include "games/herosar/audio/AudioPlayer.h"

#include <algorithm>
#include <string_view>

#include "container/Debug.h"
#include "games/herosar/session/OnePerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {

Ref<AudioPlayer> PlayerOrWarn(std::string_view warning) {
    const Ref<AudioPlayer> player = AudioPlayer::GetSceneAudioPlayer();
    if (!player) Debug::LogWarning(warning);
    return player;
}

void Restart(AudioSource& source, Ref<AudioClip> clip) {
    source.Stop();
    source.SetClip(clip);
    source.Play();
}

}  // namespace

Ref<AudioPlayer> AudioPlayer::GetSceneAudioPlayer(Ref<SceneObject> playerPrefab) {
    return OnePerLaunch::FindOrCreate<AudioPlayer>(playerPrefab);
}

void AudioPlayer::PlayVOFromSceneAudioPlayer(Clip clip, Callback<> callback, float delay) {
    const auto player = PlayerOrWarn("AudioPlayer not found in scene to play VO");
    if (!player) return callback();
    delay > 0 ? player->DelayPlayVO(clip, delay, callback) : player->PlayVO(clip, callback);
}

void AudioPlayer::StopVOFromSceneAudioPlayer() {
    if (const auto player = PlayerOrWarn("AudioPlayer not found in scene to stop VO")) player->StopVO();
}

void AudioPlayer::PlaySFXFromSceneAudioPlayer(Clip clip, bool loop, bool oneshot) {
    const auto player = PlayerOrWarn("AudioPlayer not found in scene to play SFX");
    if (!player) return;
    if (loop) return player->PlaySFXLoop(clip);
    oneshot ? player->PlaySFXOneShot(clip) : player->PlaySFX(clip);
}

void AudioPlayer::StopSFXLoopFromSceneAudioPlayer() {
    if (const auto player = PlayerOrWarn("AudioPlayer not found in scene to stop SFX loop")) player->StopSFXLoop();
}

void AudioPlayer::PlayMusicFromSceneAudioPlayer(Clip clip, float fadeTime) {
    if (const auto player = PlayerOrWarn("AudioPlayer not found in scene to play music"))
        player->PlayMusic(clip, fadeTime);
}

void AudioPlayer::StopMusicFromSceneAudioPlayer(float fadeTime) {
    if (const auto player = PlayerOrWarn("AudioPlayer not found in scene to stop music")) player->StopMusic(fadeTime);
}

bool AudioPlayer::GetMuteFromSceneAudioPlayer() {
    const auto player = PlayerOrWarn("AudioPlayer not found in scene to get mute");
    return player && player->GetMute();
}

void AudioPlayer::SetMuteFromSceneAudioPlayer(bool state) {
    if (const auto player = PlayerOrWarn("AudioPlayer not found in scene to set mute")) player->SetMute(state);
}

void AudioPlayer::ToggleMuteFromSceneAudioPlayer() {
    if (const auto player = PlayerOrWarn("AudioPlayer not found in scene to toggle mute"))
        player->SetMute(!player->GetMute());
}

void AudioPlayer::OnCreate() {
    const auto addSource = [this]() -> AudioSource& {
        return object().AddComponent<AudioSource>([](AudioSource& source) { source.playOnAwake = false; });
    };
    voSource = addSource();
    musicSource = addSource();
    musicSource->loop = true;
    for (int i = 0; i < kDefaultSFXChannels; ++i) sfxSources.emplace_back(addSource());
}

void AudioPlayer::OnStart() { KeepIfFirst(engine::Leaving::AtOnce); }

void AudioPlayer::PlayVO(Clip clip, Callback<> callback) {
    if (!voSource) {
        Debug::LogWarning("AudioPlayer not ready: voSource not created");
        return callback();
    }
    // Comes before the clip check, so a null clip also silences the line before it.
    StopVO();
    if (!clip) {
        Debug::LogWarning("AudioPlayer not given VO clip to play");
        return callback();
    }
    Restart(*voSource, clip);
    SetNonVODuck(true);
    // The handle is kept so that StopVO can cancel the wait, and with it this callback.
    voCoroutine = StartRoutine(AwaitVOEnd(std::move(callback)));
}

Routine AudioPlayer::AwaitVOEnd(Callback<> callback) {
    co_await Until([this] { return IsVOStopped(); });
    // Cleared before the callback, which may itself call PlayVO: that stops voCoroutine, and would
    // otherwise stop the very routine it is called from. The duck is lifted first too, or this
    // would undo the one set for the next line.
    voCoroutine = {};
    SetNonVODuck(false);
    callback();
}

void AudioPlayer::DelayPlayVO(Clip clip, float delay, Callback<> callback) {
    // Ends only the wait: a line that is sounding goes on until PlayVO cuts it off after the
    // delay.
    voCoroutine.Stop();
    voCoroutine = StartRoutine(PlayVOAfter(clip, delay, std::move(callback)));
}

Routine AudioPlayer::PlayVOAfter(Clip clip, float delay, Callback<> callback) {
    co_await Seconds(delay);
    // PlayVO stops whatever voCoroutine holds, so this routine lets go of itself first.
    voCoroutine = {};
    PlayVO(clip, callback);
}

void AudioPlayer::StopVO() {
    voCoroutine.Stop();
    if (IsVOStopped()) return;
    voSource->Resume();
    voSource->Stop();
    // Moves the position to the end, so that GetVOProgress counts a line that was cut off as
    // finished: 4 of 4 seconds is 1.
    if (const Clip clip = voSource->clip()) voSource->SetTime(clip->length());
}

void AudioPlayer::PlayVOOneShot(Clip clip) {
    if (!globalMute) voSource->PlayOneShot(clip);
}

bool AudioPlayer::IsVOStopped() const { return !voSource->IsPlaying() && !voSource->IsPaused(); }

float AudioPlayer::GetVOProgress() const {
    const Clip clip = voSource->clip();
    return clip && clip->length() > 0 ? voSource->time() / clip->length() : 0;
}

// With the factor 0.5 the music and the unmarked channels go to 0.5, or stay at 0 when muted.
// Channels whose clip is in ignoreDuckClips keep their volume. Lifting the duck skips that list,
// so each channel returns to the base volume.
void AudioPlayer::SetNonVODuck(bool state, float duckFactor) {
    const float volume = BaseVolume() * (state ? duckFactor : 1);
    musicSource->volume = volume;
    for (const Ref<AudioSource>& channel : sfxSources) {
        if (!state || std::ranges::count(ignoreDuckClips, channel->clip()) == 0) channel->volume = volume;
    }
}

void AudioPlayer::PlayMusic(Clip clip, float fadeTime) {
    if (!musicSource->IsPlaying()) return StartMusic(clip);
    if (musicSource->clip() == clip) return;
    // The fade reads musicNext only when it ends. If B and then C are asked for while A plays, the
    // first call starts the fade, the second just replaces B, and C follows.
    musicNext = clip;
    if (!musicFadeTween) FadeToNextMusic(fadeTime);
}

void AudioPlayer::StopMusic(float fadeTime) {
    musicFadeTween.Kill();
    // Music that is asked for during this fade still starts after it.
    musicNext = nullptr;
    FadeToNextMusic(fadeTime);
}

void AudioPlayer::StartMusic(Clip clip) {
    musicSource->volume = BaseVolume();
    Restart(*musicSource, clip);
}

void AudioPlayer::FadeToNextMusic(float fadeTime) {
    musicFadeTween =
        Tween::Volume(*musicSource, 0, fadeTime).SetEase(Ease::Linear).OnComplete({this, [this] {
                                                                                       StartMusic(musicNext);
                                                                                   }});
}

Ref<AudioSource> AudioPlayer::FreeChannel() const {
    const auto found = std::ranges::find_if(sfxSources, [](const auto& channel) { return !channel->IsPlaying(); });
    return found == sfxSources.end() ? nullptr : *found;
}

void AudioPlayer::PlaySFX(Clip clip, bool ignoreDucking) {
    if (!clip) return;
    if (ignoreDucking) {
        // Marks are counted: two calls with ignoreDucking and then one without leave one mark, and
        // the clip is still spared.
        ignoreDuckClips.push_back(clip);
    } else if (const auto mark = std::ranges::find(ignoreDuckClips, clip); mark != ignoreDuckClips.end()) {
        ignoreDuckClips.erase(mark);
    }
    const Ref<AudioSource> channel = FreeChannel();
    if (!channel) {
        Debug::Log("no free channel for SFX " + engine::Strings::Excerpt(clip->name()) + ", fallback oneshot mode");
        return PlaySFXOneShot(clip);
    }
    channel->loop = false;
    // The channel may still carry the ducked volume of an earlier effect.
    channel->volume = BaseVolume();
    Restart(*channel, clip);
}

void AudioPlayer::PlaySFXOneShot(Clip clip) {
    // A one-shot is dropped while muted, whereas PlaySFX starts a free channel at volume 0, which
    // can be heard if the mute ends in time.
    if (!globalMute) sfxSources.at(0)->PlayOneShot(clip);
}

void AudioPlayer::PlaySFXLoop(Clip clip) {
    const Ref<AudioSource> channel = FreeChannel();
    if (!clip || !channel) return;
    channel->loop = true;
    Restart(*channel, clip);
}

void AudioPlayer::StopChannels(std::optional<Clip> only, bool loopsOnly) {
    for (const Ref<AudioSource>& channel : sfxSources) {
        // An empty optional matches every channel, while one that holds a null clip matches none.
        if (only && (!*only || channel->clip() != *only)) continue;
        if (loopsOnly && !channel->loop) continue;
        channel->loop = false;
        channel->Stop();
    }
}

bool AudioPlayer::IsSFXPlaying(Clip clip) const {
    return clip && std::ranges::any_of(sfxSources, [&](const auto& channel) {
               return channel->clip() == clip && channel->IsPlaying();
           });
}

bool AudioPlayer::IsSFXLooping(Clip clip) const {
    return clip && std::ranges::any_of(sfxSources, [&](const auto& channel) {
               return channel->clip() == clip && channel->IsPlaying() && channel->loop;
           });
}

void AudioPlayer::PauseSFXChannel() {
    for (const Ref<AudioSource>& channel : sfxSources) channel->Pause();
}

void AudioPlayer::UnpauseSFXChannel() {
    for (const Ref<AudioSource>& channel : sfxSources) channel->Resume();
}

void AudioPlayer::SetMute(bool state) {
    globalMute = state;
    // The volume sits on each source, so all are rewritten when the mute changes. Passing false
    // reaches the marked channels too.
    voSource->volume = BaseVolume();
    SetNonVODuck(false);
    // A fade writes the music volume as it runs, and would sound through the mute.
    if (state) musicFadeTween.Kill();
}

}  // namespace com::lantermoss::kestroar
