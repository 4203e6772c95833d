/*
 * Plays sounds by id from one object, with a pool of audio sources keyed by the id each last
 * played. PlaySound picks between restarting, reusing and adding a source, while the other calls
 * look a source up by id or go through the whole pool. OnCreate takes the roll-off from the sound
 * manager, registers the emitter and starts the upkeep timer; OnDestroy takes it off the manager
 * again. Pausing stops that timer along with the sounds.
 */
#include "frameworks/pavo/sound/SAudioSource.h"

#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "frameworks/pavo/sound/SourcePool.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Time.h"

namespace Pavo {
void PreplayData::Describe(engine::Type<PreplayData>& type) {
    type.Field("config", &PreplayData::config).Field("sound", &PreplayData::sound).Field("loop", &PreplayData::loop);
}

void SAudioSource::Describe(engine::Type<SAudioSource>& type) {
    type.Field("preplaySounds", &SAudioSource::preplaySounds);
}

void SAudioSource::OnCreate() {
    if (const engine::Ref<SoundManager> manager = AppSounds::soundManager()) {
        // Replaces whatever data held, so a roll-off of the emitter's own has to be set after
        // this. Without a manager data stays as it was, and if empty, sounds are not placed in the
        // world.
        data = manager->SpatialData;
        manager->RegisterSAudioSource(*this);
    }
    m_timerComp.AddTimer("tm_update", SourcePool::kUpkeepSeconds, {this, &SAudioSource::UpdatePool}, {},
                         /*active*/ true,
                         /*loop*/ true);
}

void SAudioSource::OnUpdate() {
    // While paused, the upkeep timer stands still, so idle sources do not age towards removal.
    if (!paused) m_timerComp.Update(engine::Time::Delta());
}

void SAudioSource::OnDestroy() {
    if (const engine::Ref<SoundManager> manager = AppSounds::soundManager()) manager->RemoveSAudioSource(*this);
}

void SAudioSource::PlaySound(std::string_view audioId, bool loops, float volume) {
    if (!AppSounds::AudioClipExists(audioId)) return;
    const float gain = AppSounds::GetSoundData(audioId)->volume * volume * volumeFactor;

    const auto own = m_sources.find(audioId);
    if (own == m_sources.end()) return ReuseOrAddItem(audioId).Play(audioId, loops, gain);
    // A sound of its own that has ended starts again as it was, whatever is asked now.
    if (!own->second.IsBusy()) return own->second.Replay();
    // A looping request for a sound that is already playing changes nothing, whether or not that
    // sound loops.
    if (loops) return;

    // The playing source gives up its id and ends under a key such as "AUTO-GEN--1", then
    // "AUTO-GEN--2". The counter can be per emitter because keys need to be unique only within one
    // pool.
    SourcePool::Rekey(m_sources, own, "AUTO-GEN-" + std::to_string(idAutoGen--));
    AddItem(audioId).Play(audioId, loops, gain);
}

void SAudioSource::PlayRandomSound(const std::vector<std::string>& audioIds, bool loops) {
    // An empty list is not allowed, since the result indexes it directly.
    PlaySound(audioIds[Common::GetRandomArrayIndex(static_cast<int>(audioIds.size()))], loops);
}

void SAudioSource::PlayPreplaySounds() {
    const std::optional<DataSpatialSound> own = data;
    for (const PreplayData& entry : preplaySounds) {
        // An entry without a reach leaves data alone, so it takes the roll-off of the entry before
        // it: with reaches 30, 0 and 50, the second sound also uses 30.
        if (entry.config.maxDistance > 0) data = entry.config;
        PlaySound(entry.sound, entry.loop);
    }
    // Puts the emitter's own roll-off back for sounds played afterwards.
    data = own;
}

void SAudioSource::StopSound(std::string_view audioId) {
    if (const auto source = SourceOf(audioId)) source->Stop();
}

void SAudioSource::StopAllSounds() {
    for (const auto& [key, item] : m_sources) item.Source()->Stop();
}

bool SAudioSource::IsPlaying(std::string_view audioId) const {
    const auto source = SourceOf(audioId);
    return source && source->IsPlaying();
}

void SAudioSource::SetSoundVolume(std::string_view audioId, float volume) {
    if (const auto source = SourceOf(audioId)) source->volume = volumeFactor * volume;
}

void SAudioSource::SetSoundProperties(std::string_view id, float volume, float pitch) {
    // The volume passes through SetSoundVolume and is scaled by the factor, whereas the pitch
    // below is set as given.
    if (volume >= 0) SetSoundVolume(id, volume);
    if (const auto source = SourceOf(id); source && pitch >= 0) source->pitch = pitch;
}

void SAudioSource::SetVolumeFactor(float factor) {
    volumeFactor = factor;
    for (const auto& [key, item] : m_sources) {
        // Idle sources are skipped. A playing one returns to its entry's volume times the factor,
        // without the volume that PlaySound was given.
        if (item.IsBusy()) item.Source()->volume = item.data->volume * factor;
    }
}

void SAudioSource::SetMute(bool mute) {
    m_mute = mute;
    for (const auto& [key, item] : m_sources) item.Source()->mute = mute;
}

void SAudioSource::Pause() {
    paused = true;
    for (const auto& [key, item] : m_sources) {
        if (item.IsBusy()) item.Source()->Pause();
    }
}

void SAudioSource::UnPause() {
    paused = false;
    // Pause touched only busy sources, but which ones is not recorded, so Resume goes to all of
    // them.
    for (const auto& [key, item] : m_sources) item.Source()->Resume();
}

engine::Ref<engine::AudioSource> SAudioSource::SourceOf(std::string_view key) const {
    const auto found = m_sources.find(key);
    return found != m_sources.end() ? found->second.Source() : nullptr;
}

AudioSourceItem& SAudioSource::AddItem(std::string_view audioId) {
    // The id must be free: emplace keeps an existing item, which would then be returned and set up
    // anew. PlaySound ensures this by finding no entry or by rekeying the old one first.
    AudioSourceItem& item = m_sources.emplace(audioId, AudioSourceItem(object())).first->second;
    item.Source()->mute = m_mute;
    item.Init(data);
    return item;
}

// The result is set up but silent until the caller plays it. The reference points into the map and
// holds only while the item stays in the pool.
AudioSourceItem& SAudioSource::ReuseOrAddItem(std::string_view audioId) {
    const auto freshest = SourcePool::FreshestIdle(m_sources);
    if (freshest == m_sources.end()) return AddItem(audioId);

    AudioSourceItem& item = SourcePool::Rekey(m_sources, freshest, audioId);
    // Applies the current data, as the source may have been set up with another roll-off. Mute is
    // already right, since SetMute reaches idle sources.
    item.Init(data);
    return item;
}

void SAudioSource::UpdatePool() { SourcePool::Upkeep(m_sources); }

}  // namespace Pavo
