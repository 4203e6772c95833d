#pragma once

#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

/// The one sound player of all scenes: a voice that ducks the rest, music, sixteen effect channels, and a mute.
///
/// Any clip may be absent. A voice that cannot be played calls back at once, so that a chain of lines goes on.
class AudioPlayer final : public engine::Component, public engine::Single<AudioPlayer> {
public:
    using Clip = engine::Ref<engine::AudioClip>;

    static constexpr float kDefaultVOGap = 0.5f;  ///< What callers leave between two lines.
    static constexpr float kDefaultMusicFade = 0.5f;
    static constexpr float kDefaultDuckFactor = 0.5f;
    static constexpr int kDefaultSFXChannels = 16;

    /// The player that exists, or else a copy of the template. Absent if there is neither.
    static engine::Ref<AudioPlayer> GetSceneAudioPlayer(engine::Ref<engine::SceneObject> playerPrefab = nullptr);

    // For code that holds no player. Each warns if there is none.
    static void PlayVOFromSceneAudioPlayer(Clip clip, engine::Callback<> callback = {}, float delay = 0);
    static void StopVOFromSceneAudioPlayer();
    static void PlaySFXFromSceneAudioPlayer(Clip clip, bool loop = false, bool oneshot = false);
    static void StopSFXLoopFromSceneAudioPlayer();
    static void PlayMusicFromSceneAudioPlayer(Clip clip, float fadeTime = kDefaultMusicFade);
    static void StopMusicFromSceneAudioPlayer(float fadeTime = kDefaultMusicFade);
    static bool GetMuteFromSceneAudioPlayer();
    static void SetMuteFromSceneAudioPlayer(bool state);
    static void ToggleMuteFromSceneAudioPlayer();

    // Starting, delaying or stopping a voice drops the callback of the one before.
    void PlayVO(Clip clip, engine::Callback<> callback = {});
    void DelayPlayVO(Clip clip, float delay, engine::Callback<> callback = {});
    /// Leaves the duck as it is: that ends with the next voice that completes.
    void StopVO();
    /// Over the present voice, without ducking.
    void PlayVOOneShot(Clip clip);
    void PauseVO() { voSource->Pause(); }
    void UnpauseVO() { voSource->Resume(); }
    Clip GetLastVOPlayed() const { return voSource->clip(); }
    bool IsVOPlaying() const { return voSource->IsPlaying(); }
    bool IsVOPlaying(Clip clip) const { return GetLastVOPlayed() == clip && IsVOPlaying(); }
    bool IsVOStopped() const;  ///< False for one that is paused.
    float GetVOProgress() const;
    void SetNonVODuck(bool state, float duckFactor = kDefaultDuckFactor);

    /// Other music fades out first. Of several clips asked for during one fade, the last one plays.
    void PlayMusic(Clip clip, float fadeTime = kDefaultMusicFade);
    void StopMusic(float fadeTime = kDefaultMusicFade);

    void PlaySFX(Clip clip, bool ignoreDucking = false);
    void PlaySFXOneShot(Clip clip);
    void PlaySFXLoop(Clip clip);
    void PlaySFXDelay(Clip clip, float /*delay*/) { PlaySFX(clip); }  ///< Plays at once.
    // Without a clip these stop every channel.
    void StopSFX() { StopChannels(std::nullopt, false); }
    void StopSFX(Clip clip) { StopChannels(clip, false); }
    void StopSFXLoop() { StopChannels(std::nullopt, true); }
    void StopSFXLoop(Clip clip) { StopChannels(clip, true); }
    bool IsSFXPlaying(Clip clip) const;
    bool IsSFXLooping(Clip clip) const;
    void PauseSFXChannel();
    void UnpauseSFXChannel();

    bool GetMute() const { return globalMute; }
    void SetMute(bool state);
    float GetDefaultVOVolumeGlobal() const { return BaseVolume(); }
    float GetDefaultMusicVolumeGlobal() const { return BaseVolume(); }
    float GetDefaultSFXVolumeGlobal() const { return BaseVolume(); }

private:
    void OnCreate() override;
    void OnStart() override;

    float BaseVolume() const { return globalMute ? 0.f : 1.f; }
    engine::Routine AwaitVOEnd(engine::Callback<> callback);
    engine::Routine PlayVOAfter(Clip clip, float delay, engine::Callback<> callback);
    void StartMusic(Clip clip);
    void FadeToNextMusic(float fadeTime);
    engine::Ref<engine::AudioSource> FreeChannel() const;
    void StopChannels(std::optional<Clip> only, bool loopsOnly);

    engine::Ref<engine::AudioSource> voSource;
    engine::RoutineHandle voCoroutine;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Tween musicFadeTween;
    Clip musicNext;
    std::vector<engine::Ref<engine::AudioSource>> sfxSources;
    std::vector<Clip> ignoreDuckClips;  ///< Once for each time that it was asked.
    bool globalMute = false;
};

}  // namespace com::lantermoss::kestroar
