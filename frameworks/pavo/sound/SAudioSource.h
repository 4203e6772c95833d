#pragma once

#include <map>

#include "frameworks/pavo/sound/AudioSourceItem.h"
#include "frameworks/pavo/sound/SoundEmitter.h"
#include "frameworks/pavo/util/TimerComponent.h"

namespace Pavo {

/// A sound that an emitter plays when `PlayPreplaySounds` is called.
struct PreplayData {
    static void Describe(engine::Type<PreplayData>& type);

    DataSpatialSound config;  ///< If it has a `maxDistance`, the roll-off of this sound and of those after it.
    std::string sound;
    bool loop = false;
};

/// Plays the game's sounds from its object's place in the world, each on a source of its own. Idle sources are used
/// again, and dropped after four seconds. An id that cannot be played, or is not in the pool, is ignored.
class SAudioSource final : public engine::Component, public SoundEmitter {
public:
    static void Describe(engine::Type<SAudioSource>& type);

    /// A sound that is still playing is overlapped, unless the new one loops.
    void PlaySound(std::string_view audioId, bool loops = false, float volume = 1);
    void PlayRandomSound(const std::vector<std::string>& audioIds, bool loops = false);
    void PlayPreplaySounds() override;
    void StopSound(std::string_view audioId);
    void StopAllSounds();
    bool IsPlaying(std::string_view audioId) const;

    /// In place of the entry's own volume.
    void SetSoundVolume(std::string_view audioId, float volume);
    /// A negative value changes nothing.
    void SetSoundProperties(std::string_view id, float volume = -1, float pitch = -1);

    void SetVolumeFactor(float factor) override;
    void SetMute(bool mute) override;
    void Pause() override;
    void UnPause() override;

    std::vector<PreplayData> preplaySounds;
    std::optional<DataSpatialSound> data;  ///< The roll-off; at first the sound manager's.

private:
    /// By the id last played; a sound that was overlapped plays out under a generated key.
    using Pool = std::map<std::string, AudioSourceItem, std::less<>>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    engine::Ref<engine::AudioSource> SourceOf(std::string_view key) const;
    AudioSourceItem& AddItem(std::string_view audioId);
    AudioSourceItem& ReuseOrAddItem(std::string_view audioId);
    void UpdatePool();

    Pool m_sources;
    TimerComponent m_timerComp;
    int idAutoGen = -1;
    bool m_mute = false;
    bool paused = false;
    float volumeFactor = 1;
};

}  // namespace Pavo
