/*
 * Routes a sound by its isBg flag: an effect goes as a one-shot to a single shared source, music
 * to the source of its channel, where it loops. An intro gets a temporary source, which Update
 * destroys once it no longer plays. Changes to existing channels mostly pass through ForChannels,
 * and calls to emitters through ForEmitters; both skip entries whose object is gone. The volume
 * and clip rules come from the current profile and are read at each use, not stored.
 */
#include "frameworks/pavo/sound/SoundManager.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppLog.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/PerLaunch.h"

namespace Pavo {
namespace {

using engine::AudioSource;
using engine::Ref;
using MusicBase = UtilityTraits::MusicBase;

/// Time for both an intro and its loop to be scheduled before either begins.
constexpr double kIntroLeadSeconds = 0.2;

engine::PerLaunch<engine::Owned<SoundManager>> m_instance;

const UtilityTraits& Traits() { return CurrentProfile().utilities; }

bool Holds(const AudioSource& source, const DataSound& music) {
    return source.clip() && source.clip()->name() == music.name;
}

// Clearing the clip matters as much as stopping: Holds would otherwise still find the music on its
// channel, and PlayMusic would return without starting it again.
void Silence(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

}  // namespace

SoundManager& SoundManager::Create(int channels) {
    // The channel count matters only to the call that makes the manager. A count of 0 becomes 1,
    // and one above the profile's maximum becomes that maximum.
    if (!*m_instance) {
        *m_instance = engine::Owned<SoundManager>(new SoundManager(std::clamp(channels, 1, Traits().maxMusicChannels)));
    }
    return **m_instance;
}

SoundManager::SoundManager(int channels) : m_gameObject(engine::SceneObject::Create("SoundManager")) {
    for (int i = 0; i < channels; ++i) m_audioItems.push_back({AddSource(), std::nullopt});
    m_soundAudioSource = AddSource();
}

void SoundManager::Free() {
    if (*m_instance == this) m_instance->Reset();
}

void SoundManager::Update(float) {
    std::erase_if(m_tempSources, [](const Intro& intro) {
        if (intro.source && intro.source->IsPlaying()) return false;
        engine::Destroy(intro.source);
        return true;
    });
}

void SoundManager::PlaySound(const DataSound& dtSound, float volume, double scheduledTime) {
    if (dtSound.isBg) return PlayMusic(dtSound, volume, scheduledTime);
    // With a shared volume the caller's volume is ignored: an entry of 0.5 under an effects volume
    // of 0.8 plays at 0.4, whatever was asked. An effect starts at once, as scheduledTime serves
    // music only.
    const float gain = Traits().effectsUseSharedVolume ? m_fxVolume : volume;
    if (m_soundAudioSource) m_soundAudioSource->PlayOneShot(dtSound.audioClip, dtSound.volume * gain);
}

void SoundManager::PlayMusic(const DataSound& music, float volume, double scheduledTime) {
    if (!HasChannel(music.channel)) {
        AppLog::Error("SoundManager::PlaySound() - Sound file with invalid channel: " + std::to_string(music.channel));
        return;
    }
    auto& [source, baseVolume] = m_audioItems[music.channel - 1];
    if (!source || Holds(*source, music)) return;

    Silence(*source);
    source->SetClip(music.audioClip);
    source->volume = music.volume * volume;
    source->loop = true;
    // An entry of 0.5 played at 0.5 sounds at 0.25. Under EntryVolume the base is 0.5, so a later
    // factor of 0.4 gives 0.2; a base of 0.25 would give 0.1.
    baseVolume = Traits().musicBase == MusicBase::EntryVolume ? music.volume : source->volume;
    if (scheduledTime > 0) {
        source->PlayScheduled(scheduledTime);
    } else {
        source->Play();
    }
}

void SoundManager::PlayBgWithIntro(const DataSound& intro, const DataSound& loop, float volume) {
    if (!m_gameObject || !intro.audioClip) return PlaySound(loop, volume);

    const Ref<AudioSource> channel = GetMusicChannel(loop.channel);
    AudioSource& source = AddSource();
    source.SetClip(intro.audioClip);
    source.volume = intro.volume * volume;
    // The channel's own mute comes first, because SetMuteMusic can mute a single channel, while
    // m_muteBg holds the last value set for any of them.
    source.mute = channel ? channel->mute : m_muteBg;
    m_tempSources.push_back({source, loop.channel});

    const double start = engine::Audio::Clock() + kIntroLeadSeconds;
    source.PlayScheduled(start);
    // The loop starts where the intro's samples run out: with the clock at 10, an intro of 66150
    // samples at 44100 Hz starts at 10.2 and its loop at 11.7. The cast keeps the division in
    // floating point.
    PlaySound(loop, volume, start + static_cast<double>(intro.audioClip->samples()) / intro.audioClip->frequency());
}

void SoundManager::SetSoundVolume(const DataSound& dtSound, float volume) {
    if (const Ref<AudioSource> source = SourcePlaying(dtSound)) source->volume = dtSound.volume * volume;
}

void SoundManager::StopSound(DataSound& dtSound) {
    const Ref<AudioSource> source = SourcePlaying(dtSound);
    if (!source) return;
    Silence(*source);
    if (Traits().stopSoundDropsClip) dtSound.audioClip = nullptr;
}

void SoundManager::StopMusic(int channel) {
    ForChannels(channel, [](AudioItem& item) { Silence(*item.source); });
}

void SoundManager::PauseMusic(int channel) {
    ForChannels(channel, [](AudioItem& item) { item.source->Pause(); });
}

void SoundManager::UnPauseMusic(int channel) {
    ForChannels(channel, [](AudioItem& item) { item.source->Resume(); });
}

void SoundManager::SetMuteMusic(bool mute, int channel) {
    m_muteBg = mute;
    ForChannels(channel, [&](AudioItem& item) { item.source->mute = mute; });
    // Intros play on sources outside m_audioItems, so ForChannels does not reach them.
    for (const Intro& intro : m_tempSources) {
        if (intro.source && (channel == kAllChannels || channel == intro.channel)) intro.source->mute = mute;
    }
}

void SoundManager::SetMusicVolumeFactor(float factor, int channel) {
    ForChannels(channel, [&](AudioItem& item) {
        // Here factors build on one another: 0.5 given twice takes a volume of 0.8 to 0.2. With a
        // base volume, the second 0.5 gives the same result as the first.
        if (Traits().musicBase == MusicBase::CurrentVolume) {
            item.source->volume *= factor;
        } else if (item.baseVolume) {
            item.source->volume = *item.baseVolume * factor;
        }
    });
}

Ref<AudioSource> SoundManager::GetMusicChannel(int channel) const {
    return HasChannel(channel) ? m_audioItems[channel - 1].source : nullptr;
}

void SoundManager::SetMuteEffects(bool mute) {
    m_muteFx = mute;
    if (m_soundAudioSource) m_soundAudioSource->mute = mute;
    ForEmitters([&](SoundEmitter& emitter) { emitter.SetMute(mute); });
}

void SoundManager::SetEffectsVolume(float volume) {
    // Kept for later calls of PlaySound, which read it if the profile shares the volume.
    m_fxVolume = volume;
    ForEmitters([&](SoundEmitter& emitter) { emitter.SetAllSoundsVolume(volume); });
}

void SoundManager::SetEffectsVolumeFactor(float factor) {
    ForEmitters([&](SoundEmitter& emitter) { emitter.SetVolumeFactor(factor); });
}

void SoundManager::PauseEffects() {
    ForEmitters([](SoundEmitter& emitter) { emitter.Pause(); });
}

void SoundManager::UnPauseEffects() {
    ForEmitters([](SoundEmitter& emitter) { emitter.UnPause(); });
}

void SoundManager::RegisterSAudioSource(SoundEmitter& source) {
    m_sAudioSources.emplace_back(source);
    source.SetMute(m_muteFx);
}

void SoundManager::RemoveSAudioSource(SoundEmitter& source) {
    const auto place = std::ranges::find(m_sAudioSources, &source, &Ref<SoundEmitter>::Get);
    if (place != m_sAudioSources.end()) m_sAudioSources.erase(place);
}

void SoundManager::InitSAudioSources() {
    ForEmitters([](SoundEmitter& emitter) { emitter.PlayPreplaySounds(); });
}

AudioSource& SoundManager::AddSource() {
    return m_gameObject->AddComponent<AudioSource>([](AudioSource& source) { source.playOnAwake = false; });
}

bool SoundManager::HasChannel(int channel) const { return channel >= 1 && channel <= std::ssize(m_audioItems); }

Ref<AudioSource> SoundManager::SourcePlaying(const DataSound& music) const {
    const Ref<AudioSource> source = GetMusicChannel(music.channel);
    return music.isBg && source && Holds(*source, music) ? source : nullptr;
}

void SoundManager::ForChannels(int channel, engine::FunctionRef<void(AudioItem&)> act) {
    // A number that is neither kAllChannels nor an existing channel matches no item, so the call
    // does nothing.
    for (int number = 1; HasChannel(number); ++number) {
        AudioItem& item = m_audioItems[number - 1];
        if (item.source && (channel == kAllChannels || channel == number)) act(item);
    }
}

void SoundManager::ForEmitters(engine::FunctionRef<void(SoundEmitter&)> act) {
    // The pass runs over a copy, since an emitter may register or remove emitters while it is
    // called, which would invalidate iterators into m_sAudioSources. One added during the pass is
    // first reached by the next call.
    for (const Ref<SoundEmitter>& emitter : std::vector(m_sAudioSources)) {
        if (emitter) act(*emitter);
    }
}

}  // namespace Pavo
