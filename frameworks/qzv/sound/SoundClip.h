#pragma once

#include "frameworks/qzv/sound/VolumeControl.h"
#include "platform/audio/AudioSource.h"

namespace QZV {

/// One play of one audio clip, on an audio source of its own. A channel makes, advances and disposes it.
/// If somebody else destroys the source, or unloads the audio clip, it counts as having ended.
class SoundClip {
public:
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        float delay = 0;
    };

    /// Adds the audio source to `source`, and does not start it.
    SoundClip(engine::Ref<engine::SceneObject> source, engine::Ref<engine::AudioClip> audioClip, Settings settings,
              engine::Ref<VolumeControl> channel = nullptr);

    void Play();
    /// Counts the delay down in scaled time, and notices the end.
    void Update();
    /// Stops it for good, without the completion.
    void Dispose();
    bool IsDisposed() const { return state == SoundClipState::Disposed; }
    /// Replaces what is called when the clip ends by itself.
    SoundClip& OnComplete(engine::Callback<> handler);
    /// Lets a loop end with its present pass.
    void StopLooping();

    engine::Ref<engine::AudioSource> audioSource() const { return output; }
    float delay() const { return remainingDelay; }
    void SetDelay(float seconds) { remainingDelay = seconds; }
    float pitch() const { return output ? output->pitch : 0; }
    void SetPitch(float value);

    /// Multiplies the volume that it was made with, its channel's and the manager's. It starts at 1.
    float volume() const { return multiplier; }
    void SetVolume(float value);
    void UpdateVolume();

private:
    enum class SoundClipState { Delayed, Playing, Disposed };

    float InheritedVolume() const;
    bool HasEnded() const;

    SoundClipState state = SoundClipState::Delayed;
    engine::Ref<engine::AudioSource> output;
    engine::Ref<VolumeControl> channel;
    engine::Callback<> onComplete;
    float initialVolume;
    float multiplier = 1;
    float remainingDelay;
};

}  // namespace QZV
