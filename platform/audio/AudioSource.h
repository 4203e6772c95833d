#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/Component.h"

namespace engine {

class Voice;
struct VoiceControls;

/// How a 3D sound fades between a source's two distances.
enum class AudioRolloff { Logarithmic, Linear, Custom };

/// Plays one clip, and any number of one-shots over it. The fields may be changed at any time, and apply to all of
/// them. A silent source keeps advancing; disabling a source stops it.
///
///     music->SetClip(theme);
///     music->Play();
///     effects->PlayOneShot(pop, 0.5f);
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Plays a clip once at a place in the world, from an object that then destroys itself.
    static void PlayClipAtPoint(Ref<AudioClip> clip, Vec3 position, float volume = 1);

    Ref<AudioClip> clip() const { return currentClip; }
    /// Another clip stops the one that plays, though not the one-shots.
    void SetClip(Ref<AudioClip> clip);

    /// Resumes a paused clip. Otherwise starts it anew: from the beginning, or from the time that was just set.
    /// Does nothing without a clip, or while the source is disabled.
    void Play();
    void PlayDelayed(float seconds);
    /// Starts the clip anew on the sample at that time of `Audio::Clock()`, or at once if that has passed.
    void PlayScheduled(double clockTime);
    /// Ends the clip that is playing on the sample at that time.
    void SetScheduledEnd(double clockTime);
    /// An absent clip plays nothing.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);

    void Pause();
    void Resume();
    /// Ends the one-shots too.
    void Stop();

    /// Whether the clip or a one-shot is sounding or scheduled, and the source is not paused.
    bool IsPlaying() const { return HasSounds() && !paused; }
    bool IsPaused() const { return HasSounds() && paused; }

    /// The position in the clip. It returns to 0 when the clip ends or is stopped.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    /// What the fields and the listener's place come to, for other sounds that are sent through this source.
    VoiceControls Controls() const;

    float volume = 1;  ///< From 0 to 1.
    float pitch = 1;   ///< The speed; at 0 or less the sound stands still.
    float pan = 0;     ///< From -1 (left) to 1.
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  ///< Plays its clip whenever it is enabled.
    bool ignoreListenerPause = false;
    AudioMixerGroup output;

    float spatialBlend = 0;  ///< From 0 (2D) to 1 (3D).
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    Curve customRolloff;  ///< Volume by distance, in world units.
    float dopplerLevel = 1;

private:
    friend class AudioSystem;

    struct Playing {
        Ref<AudioClip> clip;
        std::shared_ptr<Voice> voice;
        float volume = 1;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Also before its own `OnEnable`, when another component of a new scene is the first to run.
    bool CanPlay() const { return enabled() && object().IsActive(); }
    bool HasSounds() const { return main || !oneShots.empty(); }
    Playing Begin(AudioClip& clip, float volumeScale);
    void SendControls();
    void DropEnded();
    void TrackListener(float seconds);
    std::optional<Vec3> OffsetFromListener() const;
    float RolloffAt(float distance) const;

    Ref<AudioClip> currentClip;
    std::optional<Playing> main;
    std::vector<Playing> oneShots;
    int startSample = 0;  ///< Where the next `Play` begins.
    bool paused = false;
    std::optional<float> lastDistance;
    float dopplerPitch = 1;
};

}  // namespace engine
