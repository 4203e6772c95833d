/*
 * Registers the sequences of loaded banks by name and sends each request for a sound to the
 * sequence found under that name. Load fills the name table from a copy of the bank's template and
 * Unload takes the same names out again, so a sound can be played only between the two. Requests
 * by text pass through the audio table first and then join the path of those by value. Groups are
 * created by name and move their queues on in OnUpdate. Volumes are turned from linear gains into
 * decibels before they reach a mixer, and MixerManager keeps an index of the mixer groups, built
 * from the manager's mixer list.
 */
#include "frameworks/vyk/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "frameworks/vyk/audio/MixerManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"

namespace VYK {
namespace {

// Both the floor of ToDecibels and the level at which IsMasterMuted reports silence, so a gain of
// 0 written by SetVolume reads back as muted.
constexpr float kSilentDecibels = -80;
constexpr std::string_view kVolume = "Volume";

}  // namespace

void AudioManager::Describe(engine::Type<AudioManager>& type) {
    type.Field("mAudioBanks", &AudioManager::mAudioBanks)
        .Field("m_AmbianceMixer", &AudioManager::m_AmbianceMixer)
        .Field("m_ObjectsMixer", &AudioManager::m_ObjectsMixer)
        .Field("m_MasterMixer", &AudioManager::m_MasterMixer)
        .Field("m_MusicMixer", &AudioManager::m_MusicMixer)
        .Field("m_VoiceMixer", &AudioManager::m_VoiceMixer)
        .Field("m_AllMixer", &AudioManager::m_AllMixer)
        .Method("Mute", &AudioManager::Mute)
        .Method("PauseAll", &AudioManager::PauseAll)
        .Method("StopMusic", &AudioManager::StopMusic);
}

void SoundBank::Describe(engine::Type<SoundBank>& type) {
    type.Field("mName", &SoundBank::mName).Field("m_DestroyDelay", &SoundBank::m_DestroyDelay);
}

void AudioManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate leaves the mixer index alone.
    if (IsDuplicate()) return;
    // MixerManager::Init comes back to AudioManager for m_AllMixer and leaves its index empty when
    // there is no manager.
    if (const engine::Ref<MixerManager> mixers = MixerManager::Instance()) mixers->Init();
}

void AudioManager::OnUpdate() {
    // Queued requests of a group start only from here.
    for (auto& [name, group] : m_AudioGroups) group.Update();
}

// A gain of 0.5 gives about -6 dB and 0.1 gives -20 dB, while 2 would give +6 dB and is cut to 0.
float AudioManager::ToDecibels(float gain) {
    const float decibels = 20 * std::log10(gain);
    // The negated comparison also catches NaN, which log10 returns for a negative gain; a gain of
    // 0 gives minus infinity and ends at the floor too.
    if (!(decibels >= kSilentDecibels)) return kSilentDecibels;
    return std::min(decibels, 0.0f);
}

void AudioManager::SetDecibels(engine::Ref<engine::AudioMixer> mixer, std::string_view name, float decibels) {
    if (mixer) mixer->SetValue(name, decibels);
}

// A bank that is already loaded, or whose name is not in mAudioBanks, is left out without a log.
void AudioManager::Load(const SoundbankValue& bank, const engine::SceneObject& soundbank) {
    if (m_LoadedBank.contains(bank.Name())) return;
    if (std::ranges::find(mAudioBanks, bank.Name()) == mAudioBanks.end()) return;
    AudioBankInfo& info = m_LoadedBank[bank.Name()];
    engine::SceneObject& copy = engine::Clone(soundbank, transform());
    copy.SetActive(true);
    info.m_BankInstance = copy;
    for (const engine::Ref<AudioSequence>& sequence : copy.GetComponentsInChildren<AudioSequence>()) {
        // The first sequence to take a name keeps it. The later one is not put in this bank's list
        // either, so unloading this bank cannot remove a name that belongs to another.
        if (mSequenceDict.contains(sequence->mName)) {
            engine::Log::Warning("AudioManager: An item with the same key has already been added: " +
                                 engine::Strings::Excerpt(sequence->mName));
            continue;
        }
        info.m_AudioList.push_back(sequence->mName);
        mSequenceDict[sequence->mName] = sequence;
    }
}

// The bank's record goes at once even when its copy stays for a delay, so the same bank can be
// loaded again while the old copy is still waiting to be destroyed. A copy without a SoundBank on
// its root gets a delay of 0.
void AudioManager::Unload(const SoundbankValue& bank) {
    const auto found = m_LoadedBank.find(bank.Name());
    if (found == m_LoadedBank.end()) return;
    for (const std::string& name : found->second.m_AudioList) mSequenceDict.erase(name);
    if (const engine::Ref<engine::SceneObject> copy = found->second.m_BankInstance) {
        const engine::Ref<SoundBank> settings = copy->GetComponent<SoundBank>();
        engine::Destroy(copy, settings ? static_cast<float>(settings->m_DestroyDelay) : 0.0f);
    }
    m_LoadedBank.erase(found);
}

// Returns null for a name that is not loaded, which the callers take as nothing to do. The map's
// transparent comparison lets a string_view be looked up without building a string.
engine::Ref<AudioSequence> AudioManager::Sequence(std::string_view name) const {
    const auto found = mSequenceDict.find(name);
    return found == mSequenceDict.end() ? nullptr : found->second;
}

// The percentage is a fraction of the clip's length: 0.25 starts an 8 second clip at 2 seconds. An
// unloaded name gives -1 without a log.
int AudioManager::Play(const AudioValue& sequence, engine::Ref<engine::Transform> position, Speaker speaker,
                       float percentage) {
    const engine::Ref<AudioSequence> found = Sequence(sequence.Name());
    return found ? found->Play(position, speaker, percentage) : -1;
}

// The text must be in the audio table, even if a loaded bank has a sequence of that name. A name
// that is in the table but not loaded passes this check and gives -1 silently from the overload
// below.
int AudioManager::Play(std::string_view sequence, engine::Ref<engine::Transform> position, Speaker speaker) {
    const AudioValue* value = AudioEnumTemplate::GetValue(sequence);
    if (!value || value->IsNone()) {
        engine::Log::Error("You are trying to play a sequence that is not defined : " +
                           engine::Strings::Excerpt(sequence));
        return -1;
    }
    return Play(*value, position, speaker, 0);
}

int AudioManager::PlayScheduled(const AudioValue& sequence, engine::Ref<engine::Transform> position, Speaker speaker,
                                double clockTime) {
    const engine::Ref<AudioSequence> found = Sequence(sequence.Name());
    return found ? found->PlayScheduled(position, speaker, clockTime) : -1;
}

int AudioManager::PlayScheduled(std::string_view sequence, engine::Ref<engine::Transform> position, Speaker speaker,
                                double clockTime) {
    const AudioValue* value = AudioEnumTemplate::GetValue(sequence);
    if (!value || value->IsNone()) {
        engine::Log::Error("You are trying to play a sequence that is not defined : " +
                           engine::Strings::Excerpt(sequence));
        return -1;
    }
    return PlayScheduled(*value, position, speaker, clockTime);
}

void AudioManager::StopScheduled(const AudioValue& sequence, double clockTime) {
    const engine::Ref<AudioSequence> found = Sequence(sequence.Name());
    if (!found) return;
    engine::Log::Info("oui");
    found->StopScheduled(clockTime);
}

// The group has to exist already, through CreateAudioGroup; a missing one is reported and not
// created. A sequence that is not loaded is skipped silently and leaves the group as it was.
void AudioManager::PlayInGroup(const AudioValue& sequence, const std::string& groupName,
                               AudioGroup::AudioGroupBehaviour behaviour, engine::Ref<engine::Transform> position,
                               Speaker speaker) {
    AudioGroup* group = GetAudioGroup(groupName);
    if (!group) {
        engine::Log::Warning("The specified audiogroup " + engine::Strings::Excerpt(groupName) + " does not exist");
        return;
    }
    if (const engine::Ref<AudioSequence> found = Sequence(sequence.Name())) {
        group->Play(*found, position, speaker, behaviour);
    }
}

void AudioManager::Stop(const AudioValue& sequence, int id) {
    if (const engine::Ref<AudioSequence> found = Sequence(sequence.Name())) found->Stop(id);
}

// The ignore list holds sequence names, compared exactly. Each other sequence gets -1, which stops
// all of its playing instances.
void AudioManager::StopAll(const std::vector<std::string>& ignore) {
    for (const auto& [name, sequence] : mSequenceDict) {
        if (sequence && std::ranges::find(ignore, name) == ignore.end()) sequence->Stop(-1);
    }
}

void AudioManager::Pause(const AudioValue& sequence, int id) {
    if (const engine::Ref<AudioSequence> found = Sequence(sequence.Name())) found->Pause(id);
}

void AudioManager::Resume(const AudioValue& sequence, int id) {
    if (const engine::Ref<AudioSequence> found = Sequence(sequence.Name())) found->Resume(id);
}

bool AudioManager::IsPlaying(const AudioValue& sequence, int id) {
    const engine::Ref<AudioSequence> found = Sequence(sequence.Name());
    return found && found->IsPlaying(id);
}

// Every entry is checked before the old music is stopped, so a list with one sound that is not
// loaded leaves the current music running. Sounds are compared by value, not by address. The
// pointers are kept in m_PlayingMusic, so they must not be null and their values must live until
// StopMusic has run.
void AudioManager::PlayMusic(const std::vector<const AudioValue*>& music) {
    for (const AudioValue* entry : music) {
        const bool playing = std::ranges::any_of(m_PlayingMusic, [&](const AudioValue* now) { return *now == *entry; });
        if (playing || !Sequence(entry->Name())) {
            engine::Log::Warning("The music is either already playing or is not loaded");
            return;
        }
    }
    StopMusic();
    for (const AudioValue* entry : music) {
        Sequence(entry->Name())->Play(nullptr, Speaker::Null, 0);
        m_PlayingMusic.push_back(entry);
    }
}

// Each sequence is looked up again, as its bank may have been unloaded since the music began.
// Music that ends by itself stays in the list, since the list is emptied only here.
void AudioManager::StopMusic() {
    for (const AudioValue* entry : m_PlayingMusic) {
        if (const engine::Ref<AudioSequence> found = Sequence(entry->Name())) found->Stop(-1);
    }
    m_PlayingMusic.clear();
}

void AudioManager::PauseAll(bool pause) { engine::Audio::SetPaused(pause); }

// Works on the engine's overall volume and not on a mixer, so m_MasterVolume and IsMasterMuted do
// not change. Unmuting sets the volume to 1, whatever it was before.
void AudioManager::Mute(bool mute) { engine::Audio::SetVolume(mute ? 0.0f : 1.0f); }

void AudioManager::SetVolume(float volume) {
    m_MasterVolume = ToDecibels(volume);
    SetDecibels(m_MasterMixer, kVolume, m_MasterVolume);
}

void AudioManager::SetVOVolume(float volume) { SetDecibels(m_VoiceMixer, kVolume, ToDecibels(volume)); }

// Without a master mixer this is false, and a mixer that has no such value counts as 0 dB, which
// is audible.
bool AudioManager::IsMasterMuted() const {
    // The game writes -80 dB for music off; anything at or below it is silence.
    return m_MasterMixer && m_MasterMixer->GetValue(kVolume).value_or(0) <= kSilentDecibels;
}

// Only the first mixer that has the state changes, and if neither has it nothing happens.
void AudioManager::TransitionToSnapshot(const std::string& snapshot, float seconds) {
    for (const engine::Ref<engine::AudioMixer>& mixer : {m_MusicMixer, m_MasterMixer}) {
        if (mixer && mixer->HasState(snapshot)) {
            mixer->TransitionTo(snapshot, seconds);
            return;
        }
    }
}

// A group that already exists is kept with its queue and its current sequence.
void AudioManager::CreateAudioGroup(const std::string& groupName) {
    if (m_AudioGroups.contains(groupName)) {
        engine::Log::Warning("The group '" + engine::Strings::Excerpt(groupName) +
                             "' you are trying to create already exist");
        return;
    }
    m_AudioGroups.emplace(groupName, AudioGroup(groupName));
}

// The pointer stays valid while other groups are added, because a std::map does not move its
// elements.
AudioGroup* AudioManager::GetAudioGroup(const std::string& groupName) {
    const auto found = m_AudioGroups.find(groupName);
    return found == m_AudioGroups.end() ? nullptr : &found->second;
}

// Gives the first event of the sequence's own list, which the sequence's pool also uses for its
// first instance.
engine::Ref<AudioEvent> AudioManager::GetAudioEvent(const AudioValue& sound) {
    const engine::Ref<AudioSequence> found = Sequence(sound.Name());
    if (!found || found->mEventList.empty()) return nullptr;
    return found->mEventList.front();
}

engine::Ref<engine::AudioSource> AudioManager::GetAudioSource(const AudioValue& sound) {
    const engine::Ref<AudioEvent> event = GetAudioEvent(sound);
    if (!event) return nullptr;
    event->Init();
    return event->Source();
}

// Gives the source of the instance's current event, while GetAudioSource goes to the sequence's
// first event.
engine::Ref<engine::AudioSource> AudioManager::GetAudioSourceInstance(const AudioValue& sound, int id) {
    const engine::Ref<AudioSequence> found = Sequence(sound.Name());
    return found ? found->GetAudioSourceInstance(id) : nullptr;
}

// The levels are kept in decibels as the mixers hold them. A missing mixer or value reads as 0 dB,
// so 0 here does not mean silence.
void AudioManager::MixerBundleLoaded() {
    const auto read = [](engine::Ref<engine::AudioMixer> mixer, std::string_view name) {
        return mixer ? mixer->GetValue(name).value_or(0) : 0.0f;
    };
    m_AmbianceVolume = read(m_AmbianceMixer, kVolume);
    m_ObjectVolume = read(m_ObjectsMixer, "ObjectVolume");
    m_CharactersVolume = read(m_ObjectsMixer, "CharactersVolume");
}

void MixerManager::Describe(engine::Type<MixerManager>&) {}

void MixerManager::OnCreate() {
    SetDontDestroyOnLoad(true);
    Singleton::OnCreate();
}

// Builds the index anew, so it can be called again when the mixer list has changed. Keys join both
// names: group "Voice" of mixer "Main" is found as "Main/Voice". If two groups give the same key,
// the first one stays.
void MixerManager::Init() {
    m_mixerList.clear();
    const engine::Ref<AudioManager> audio = AudioManager::Exists() ? AudioManager::Instance() : nullptr;
    if (!audio) return;
    for (const engine::Ref<engine::AudioMixer>& mixer : audio->m_AllMixer) {
        if (!mixer) continue;
        for (const engine::AudioMixer::Group& group : mixer->groups) {
            const std::string key = mixer->name() + "/" + group.name;
            if (!m_mixerList.contains(key)) m_mixerList[key] = engine::AudioMixerGroup{mixer, group.name};
        }
    }
}

// Expects the full "mixer/group" key. On a miss it logs the keys that do exist, to help with a
// misspelt name in the data, and returns nullopt.
std::optional<engine::AudioMixerGroup> MixerManager::GetMixerByName(const std::string& mixerName) const {
    const auto found = m_mixerList.find(mixerName);
    if (found != m_mixerList.end()) return found->second;
    engine::Log::Error("Could not find mixer " + engine::Strings::Excerpt(mixerName));
    std::string keys;
    for (const auto& [key, group] : m_mixerList) keys += key + "\n";
    engine::Log::Error("Available mixer : " + engine::Strings::Excerpt(keys));
    return std::nullopt;
}

// Gives nullopt without a log when there is no MixerManager.
std::optional<engine::AudioMixerGroup> MixerManager::GroupNamed(const std::string& mixerName) {
    const engine::Ref<MixerManager> mixers = Instance();
    return mixers ? mixers->GetMixerByName(mixerName) : std::nullopt;
}

}  // namespace VYK
