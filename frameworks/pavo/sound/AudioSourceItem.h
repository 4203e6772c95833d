#pragma once

#include <memory>
#include <optional>

#include "frameworks/pavo/app/DataSound.h"
#include "platform/audio/AudioSource.h"

namespace Pavo {

/// One pooled audio source of an emitter, with the sound that it last played.
class AudioSourceItem {
public:
    /// Adds the source to `parent`, with which it dies unless it is destroyed before.
    explicit AudioSourceItem(engine::SceneObject& parent);

    /// Sets the roll-off, and the pitch to 1. Without settings the sound is not placed in the world.
    void Init(const std::optional<DataSpatialSound>& spatial);
    void Play(std::string_view soundId, bool loops, float volume);
    void Play(int soundIndex, bool loops, float volume);
    /// Plays the last sound again as it stood: its loop flag and volume are kept.
    void Replay();
    void Update(float dt);  ///< Counts idle seconds.

    bool IsBusy() const { return m_source->IsPlaying(); }
    engine::Ref<engine::AudioSource> Source() const { return m_source; }
    float IdleTime() const { return m_idleTime; }

    std::shared_ptr<const DataSound> data;  ///< Null before the first sound.

private:
    void Play(std::shared_ptr<const DataSound> sound, engine::Ref<engine::AudioClip> clip, bool loops, float volume);

    engine::Ref<engine::AudioSource> m_source;
    float m_idleTime = 0;
};

}  // namespace Pavo
