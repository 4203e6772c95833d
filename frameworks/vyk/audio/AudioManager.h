#pragma once

#include <map>
#include <string>
#include <vector>

#include "frameworks/vyk/audio/AudioSequence.h"
#include "frameworks/vyk/audio/AudioValue.h"
#include "frameworks/vyk/core/Singleton.h"
#include "platform/audio/AudioMixer.h"

namespace VYK {

/// The kit's audio front end. Sounds come in banks: templates whose sequences `Load` registers by name. The game
/// names a sound by an `AudioValue`, or by its text, and the manager plays one instance of the sequence. It also
/// keeps the music list, the audio groups, the mixers' levels in decibels and their named states.
///
///     AudioManager::Instance()->Load(Soundbanks::General, bank);
///     const int id = AudioManager::Instance()->Play(Sounds::Coin);
class AudioManager final : public Singleton<AudioManager> {
public:
    static void Describe(engine::Type<AudioManager>& type);

    /// A bank loads once, and only when its name is one of `mAudioBanks`. `soundbank` is the root of the bank's
    /// template, which is copied under the manager.
    void Load(const SoundbankValue& bank, const engine::SceneObject& soundbank);
    /// Its names go at once, its copy after the bank's delay.
    void Unload(const SoundbankValue& bank);

    /// The instance id, or -1 when the name is not loaded or nothing was played.
    int Play(const AudioValue& sequence, engine::Ref<engine::Transform> position = nullptr,
             Speaker speaker = Speaker::Null, float percentage = 0);
    /// By a name of the audio table; an unknown name logs an error.
    int Play(std::string_view sequence, engine::Ref<engine::Transform> position = nullptr,
             Speaker speaker = Speaker::Null);
    int PlayScheduled(const AudioValue& sequence, engine::Ref<engine::Transform> position, Speaker speaker,
                      double clockTime);
    int PlayScheduled(std::string_view sequence, engine::Ref<engine::Transform> position, Speaker speaker,
                      double clockTime);
    void StopScheduled(const AudioValue& sequence, double clockTime);
    void PlayInGroup(const AudioValue& sequence, const std::string& groupName,
                     AudioGroup::AudioGroupBehaviour behaviour, engine::Ref<engine::Transform> position = nullptr,
                     Speaker speaker = Speaker::Null);
    void Stop(const AudioValue& sequence, int id = -1);
    void StopAll(const std::vector<std::string>& ignore = {});
    void Pause(const AudioValue& sequence, int id = -1);
    void Resume(const AudioValue& sequence, int id = -1);
    bool IsPlaying(const AudioValue& sequence, int id = -1);

    /// Replaces the music as a whole; a list that shares a sound with the one playing changes nothing.
    void PlayMusic(const std::vector<const AudioValue*>& music);
    void StopMusic();

    void PauseAll(bool pause);
    void Mute(bool mute);
    /// Linear gains, written to the master and the voice mixers' "Volume" in decibels.
    void SetVolume(float volume);
    void SetVOVolume(float volume);
    bool IsMasterMuted() const;
    /// A named state of the music mixer, else of the master mixer.
    void TransitionToSnapshot(const std::string& snapshot, float seconds);

    void CreateAudioGroup(const std::string& groupName);
    AudioGroup* GetAudioGroup(const std::string& groupName);
    engine::Ref<AudioEvent> GetAudioEvent(const AudioValue& sound);
    engine::Ref<engine::AudioSource> GetAudioSource(const AudioValue& sound);
    engine::Ref<engine::AudioSource> GetAudioSourceInstance(const AudioValue& sound, int id);
    void MixerBundleLoaded();
    engine::Ref<AudioSequence> Sequence(std::string_view name) const;

    /// A linear gain in decibels, from -80 to 0.
    static float ToDecibels(float gain);

    std::vector<std::string> mAudioBanks;
    engine::Ref<engine::AudioMixer> m_AmbianceMixer, m_ObjectsMixer, m_MasterMixer, m_MusicMixer, m_VoiceMixer;
    std::vector<engine::Ref<engine::AudioMixer>> m_AllMixer;

    float m_MasterVolume = 0;
    float m_AmbianceVolume = 0, m_ObjectVolume = 0, m_CharactersVolume = 0;

private:
    struct AudioBankInfo {
        engine::Ref<engine::SceneObject> m_BankInstance;
        std::vector<std::string> m_AudioList;
    };

    void OnCreate() override;
    void OnUpdate() override;
    static void SetDecibels(engine::Ref<engine::AudioMixer> mixer, std::string_view name, float decibels);

    std::map<std::string, engine::Ref<AudioSequence>, std::less<>> mSequenceDict;
    std::map<std::string, AudioBankInfo, std::less<>> m_LoadedBank;
    std::map<std::string, AudioGroup, std::less<>> m_AudioGroups;
    std::vector<const AudioValue*> m_PlayingMusic;
};

/// What the kit's bank template carries on its root.
class SoundBank final : public engine::Component {
public:
    static void Describe(engine::Type<SoundBank>& type);

    std::string mName;
    int m_DestroyDelay = 0;  ///< Seconds that an unloaded bank's copy stays.
};

}  // namespace VYK
