#pragma once

#include <memory>
#include <vector>

#include "frameworks/qzv/sound/SoundClip.h"

namespace QZV {

/// The channel for effects, which overlap freely.
class SFXController final : public VolumeControl {
public:
    /// With a delay of exactly 0 it sounds within the call. Without a `source` it plays on the manager's object.
    std::shared_ptr<SoundClip> Play(engine::Ref<engine::AudioClip> audioClip,
                                    engine::Ref<engine::SceneObject> source = nullptr, float volume = 1,
                                    float pitch = 1, bool loop = false, float delay = 0);
    /// Delayed plays count too.
    bool IsPlaying(const engine::AudioClip& audioClip) const;
    void Stop(const engine::AudioClip& audioClip);
    void StopAll();
    void Update();

    /// Stopped clips stay until the next update.
    const std::vector<std::shared_ptr<SoundClip>>& currentClips() const { return clips; }

private:
    void OnVolumeChanged() override;

    std::vector<std::shared_ptr<SoundClip>> clips;
};

}  // namespace QZV
