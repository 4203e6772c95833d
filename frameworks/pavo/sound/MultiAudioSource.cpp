/*
 * Keeps a pool of audio sources on one object, keyed by sound handle, and plays each request on a
 * source that fits. PlaySound restarts the handle's own idle source, else takes over an idle
 * source of another sound, else adds a new one. A timer started in OnCreate runs the pool's
 * upkeep, and the sound manager knows the emitter from OnCreate to OnDestroy. Volume factor, mute
 * and roll-off are kept in the emitter, so sources set up later get them too.
 */
#include "frameworks/pavo/sound/MultiAudioSource.h"

#include <algorithm>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "frameworks/pavo/sound/SourcePool.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Time.h"

namespace Pavo {
namespace {

const UtilityTraits& Traits() { return CurrentProfile().utilities; }

/// The handle of a sound that is only stopped or asked about.
int QuietHandle(std::string_view audioId) {
    return AppSounds::GetSoundHandle(audioId, /*errorHandled*/ Traits().emitterQuietLookups);
}

}  // namespace

void MultiAudioSource::Describe(engine::Type<MultiAudioSource>& type) {
    type.Field("data", &MultiAudioSource::data).Field("preplaySounds", &MultiAudioSource::preplaySounds);
}

void MultiAudioSource::OnCreate() {
    // Without a manager the emitter still plays; it is just not registered.
    if (const engine::Ref<SoundManager> manager = AppSounds::soundManager()) manager->RegisterMultiAudioSource(*this);
    m_timerComp.AddTimer("tm_update", SourcePool::kUpkeepSeconds, {this, &MultiAudioSource::UpdatePool}, {},
                         /*active*/ true,
                         /*loop*/ true);
}

void MultiAudioSource::OnUpdate() {
    if (!paused || !Traits().emitterPauseHoldsUpkeep) m_timerComp.Update(engine::Time::Delta());
}

void MultiAudioSource::OnDestroy() {
    if (const engine::Ref<SoundManager> manager = AppSounds::soundManager()) manager->RemoveMultiAudioSource(*this);
}

void MultiAudioSource::PlaySound(int audioIndex, bool loops, float volume) {
    if (!AppSounds::AudioClipExists(audioIndex)) return;
    // The three volumes multiply: an entry at 0.5, a request at 0.8 and a factor of 0.5 give 0.2.
    const float gain = AppSounds::GetSoundData(audioIndex)->volume * volume * volumeFactor;

    if (const auto own = m_sources.find(audioIndex); own != m_sources.end()) {
        // The restart ignores both loops and gain, since Replay changes neither.
        if (!own->second.IsBusy()) return own->second.Replay();
        if (loops) return;
        // The playing source moves to a fresh negative key, first -1 and then -2, which frees the
        // handle for the new source. From then on StopSound with this handle reaches only the new
        // one, while StopAllSounds still reaches both.
        SourcePool::Rekey(m_sources, own, idAutoGen--);
        return AddItem(audioIndex, false, gain);
    }
    // Only idle sources qualify, so no playing sound is cut off. The source's former handle is
    // then no longer found in the pool.
    if (const auto spare = SourcePool::FreshestIdle(m_sources); spare != m_sources.end()) {
        AudioSourceItem& item = SourcePool::Rekey(m_sources, spare, audioIndex);
        // The source still has the roll-off of its previous sound. Its mute flag needs no update,
        // because SetMute writes to idle sources as well.
        item.Init(data);
        return item.Play(audioIndex, loops, gain);
    }
    AddItem(audioIndex, loops, gain);
}

void MultiAudioSource::PlaySound(std::string_view audioId, bool loops, float volume) {
    PlaySound(AppSounds::GetSoundHandle(audioId), loops, volume);
}

void MultiAudioSource::PlayRandomSound(const std::vector<std::string>& audioIds, bool loops) {
    // The list must not be empty, as no index into it would be valid.
    PlaySound(audioIds[Common::GetRandomArrayIndex(static_cast<int>(audioIds.size()))], loops);
}

void MultiAudioSource::PlayPreplaySounds() {
    const DataSpatialSound own = data;
    for (const PreplayData& entry : preplaySounds) {
        // PlaySound reads the roll-off from data, so it is swapped for each entry. With
        // preplayNeedsOwnReach, an entry whose maxDistance is 0 uses the emitter's own settings,
        // even after an entry that had its own; without it, the entry's settings are used as they
        // are.
        data = entry.config.maxDistance > 0 || !Traits().preplayNeedsOwnReach ? entry.config : own;
        PlaySound(entry.sound, entry.loop);
    }
    // Later sounds must not inherit the last entry's roll-off.
    data = own;
}

void MultiAudioSource::StopSound(int audioIndex) {
    if (const auto source = SourceOf(audioIndex)) source->Stop();
}

void MultiAudioSource::StopSound(std::string_view audioId) { StopSound(QuietHandle(audioId)); }

void MultiAudioSource::StopAllSounds() {
    for (const auto& [key, item] : m_sources) item.Source()->Stop();
}

bool MultiAudioSource::IsPlaying(int audioIndex) const {
    const auto source = SourceOf(audioIndex);
    return source && source->IsPlaying();
}

bool MultiAudioSource::IsPlaying(std::string_view audioId) const { return IsPlaying(QuietHandle(audioId)); }

void MultiAudioSource::SetSoundVolume(int audioIndex, float volume) {
    if (const auto source = SourceOf(audioIndex)) source->volume = volumeFactor * volume;
}

void MultiAudioSource::SetSoundVolume(std::string_view audioId, float volume) {
    SetSoundVolume(AppSounds::GetSoundHandle(audioId), volume);
}

void MultiAudioSource::SetSoundProperties(std::string_view id, float volume, float pitch) {
    const auto source = SourceOf(AppSounds::GetSoundHandle(id));
    if (!source) return;
    if (volume >= 0) source->volume = volumeFactor * volume;
    if (pitch >= 0) source->pitch = pitch;
}

void MultiAudioSource::SetAllSoundsVolume(float volume) {
    // The volume factor is not applied here, and idle sources are changed too, so a later Replay
    // uses this volume.
    for (const auto& [key, item] : m_sources) item.Source()->volume = volume;
}

void MultiAudioSource::SetVolumeFactor(float factor) {
    volumeFactor = factor;
    for (const auto& [key, item] : m_sources) {
        // The volume once passed to PlaySound is not remembered: an entry at 0.8 goes to 0.4 with
        // a factor of 0.5, even if it was started at half volume.
        if (item.IsBusy() && item.data) item.Source()->volume = item.data->volume * factor;
    }
}

void MultiAudioSource::SetMute(bool mute) {
    m_mute = mute;
    for (const auto& [key, item] : m_sources) item.Source()->mute = mute;
}

void MultiAudioSource::Pause() {
    paused = true;
    for (const auto& [key, item] : m_sources) {
        if (item.IsBusy()) item.Source()->Pause();
    }
}

void MultiAudioSource::UnPause() {
    paused = false;
    for (const auto& [key, item] : m_sources) item.Source()->Resume();
}

// Gives a null reference for a key that is not in the pool, which callers must test. An overlapped
// sound is not found by its handle.
engine::Ref<engine::AudioSource> MultiAudioSource::SourceOf(int key) const {
    const auto found = m_sources.find(key);
    return found != m_sources.end() ? found->second.Source() : nullptr;
}

void MultiAudioSource::AddItem(int audioIndex, bool loops, float volume) {
    AudioSourceItem& item = m_sources.insert_or_assign(audioIndex, AudioSourceItem(object())).first->second;
    // A new source knows nothing of an earlier SetMute, so the flag is copied before it can be
    // heard.
    item.Source()->mute = m_mute;
    item.Init(data);
    item.Play(audioIndex, loops, volume);
}

void MultiAudioSource::UpdatePool() { SourcePool::Upkeep(m_sources); }

}  // namespace Pavo
