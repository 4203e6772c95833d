#pragma once

#include <deque>
#include <memory>

#include "frameworks/qzv/sound/SoundClip.h"

namespace QZV {

/// A channel that plays its clips one after another. Each starts in the update that finds the channel free: its
/// delay is kept, but not waited for.
class QueuedChannel : public VolumeControl {
public:
    /// Silences the current clip at once. The next update goes on with the queue.
    void Stop();
    void StopAll();
    /// After a stop, it stays true until the next update.
    bool IsPlaying() const { return playing || !waiting.empty(); }
    void Update();

    std::shared_ptr<SoundClip> current() const { return playing; }  ///< May be null.
    int QueueLength() const { return static_cast<int>(waiting.size()); }

protected:
    /// `onStart` is called right after the clip has started.
    std::shared_ptr<SoundClip> Append(engine::Ref<engine::AudioClip> audioClip, engine::Ref<engine::SceneObject> source,
                                      SoundClip::Settings settings, engine::Callback<> onStart = {});

private:
    struct Entry {
        std::shared_ptr<SoundClip> clip;
        engine::Callback<> onStart;
    };

    /// The current clip has ended or was stopped, and none is waiting.
    virtual void OnRunDry() {}
    void OnVolumeChanged() override;

    std::shared_ptr<SoundClip> playing;
    std::deque<Entry> waiting;
};

}  // namespace QZV
