#pragma once

#include "frameworks/qzv/sound/QueuedChannel.h"

namespace QZV {

/// The channel for music. To play a track at once, `Stop` and then `Enqueue`.
class MusicController final : public QueuedChannel {
public:
    /// Without a `source` it plays on the manager's object.
    std::shared_ptr<SoundClip> Enqueue(engine::Ref<engine::AudioClip> audioClip,
                                       engine::Ref<engine::SceneObject> source = nullptr, float volume = 1,
                                       float pitch = 1, float delay = 0, bool loop = false);

    /// Both move the current clip's value by its starting value in each `time` seconds of scaled time, so a fade to 0
    /// takes `time`, and so does one from 0. They call back at the target, or as soon as no clip is playing.
    void FadeVolume(float toVolume, float time, engine::Callback<> onComplete = {});
    void ShiftPitch(float toPitch, float time, engine::Callback<> onComplete = {});

private:
    struct Dial;

    void StartGlide(Dial dial, float to, float time, engine::Callback<> onComplete);
    engine::Routine Glide(Dial dial, float to, float time, engine::Callback<> onComplete);
    bool HasLiveClip() const { return current() && !current()->IsDisposed(); }
};

}  // namespace QZV
