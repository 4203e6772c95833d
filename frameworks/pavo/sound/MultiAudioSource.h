#pragma once

#include <map>

#include "frameworks/pavo/sound/AudioSourceItem.h"
#include "frameworks/pavo/sound/SAudioSource.h"
#include "frameworks/pavo/sound/SoundEmitter.h"
#include "frameworks/pavo/util/TimerComponent.h"

namespace Pavo {

/// Plays sounds from its object's place in the world, keyed by their handle (the index in the game's sound list).
/// Unlike `SAudioSource` a stopped sound restarts as it last played, the volume that the sound manager hands on
/// replaces every source's volume, and a paused pool goes on ageing its idle sources, unless the game's
/// `UtilityTraits` say otherwise. Scenes carry it; an unknown handle, or one that has no source, is ignored.
class MultiAudioSource final : public engine::Component, public SoundEmitter {
public:
    static void Describe(engine::Type<MultiAudioSource>& type);

    /// A sound that is still playing is overlapped, unless the new one loops.
    void PlaySound(int audioIndex, bool loops = false, float volume = 1);
    void PlaySound(std::string_view audioId, bool loops = false, float volume = 1);
    void PlayRandomSound(const std::vector<std::string>& audioIds, bool loops = false);
    void PlayPreplaySounds() override;
    void StopSound(int audioIndex);
    void StopSound(std::string_view audioId);
    void StopAllSounds();
    bool IsPlaying(int audioIndex) const;
    bool IsPlaying(std::string_view audioId) const;

    /// In place of the entry's own volume, times the volume factor.
    void SetSoundVolume(int audioIndex, float volume);
    void SetSoundVolume(std::string_view audioId, float volume);
    /// A negative value changes nothing.
    void SetSoundProperties(std::string_view id, float volume = -1, float pitch = -1);

    void SetAllSoundsVolume(float volume) override;
    /// Scales what plays from now on, and each playing source to its sound's own volume times `factor`.
    void SetVolumeFactor(float factor) override;
    void SetMute(bool mute) override;
    void Pause() override;
    void UnPause() override;

    DataSpatialSound data;  ///< The roll-off of every source that the pool sets up.
    std::vector<PreplayData> preplaySounds;

private:
    /// By the handle last played; a sound that was overlapped plays out under a negative key.
    using Pool = std::map<int, AudioSourceItem>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    engine::Ref<engine::AudioSource> SourceOf(int key) const;
    void AddItem(int audioIndex, bool loops, float volume);
    void UpdatePool();

    static inline int idAutoGen = -1;  ///< Shared by every pool.

    Pool m_sources;
    TimerComponent m_timerComp;
    bool m_mute = false;
    bool paused = false;
    float volumeFactor = 1;
};

}  // namespace Pavo
