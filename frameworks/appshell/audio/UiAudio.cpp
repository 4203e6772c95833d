#include "frameworks/appshell/audio/UiAudio.h"

#include "container/Debug.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"
#include "platform/devices/Microphone.h"
#include "platform/scene/Scenes.h"

namespace Quillstep {

using namespace engine;

namespace {

/// The app-wide players, by app.
struct Players {
    std::map<std::string, Ref<UIMusicPersistance>> music;
    std::map<std::string, Ref<UIPersistantSFX>> effects;
};
PerLaunch<Players> players;

}  // namespace

void UIMusicPersistance::Describe(Type<UIMusicPersistance>& type) {
    type.Base<ShellComponent>().Method("StopMusic", &UIMusicPersistance::StopMusic);
}

Ref<UIMusicPersistance> UIMusicPersistance::Instance(App& app) { return players->music[app.profile().name]; }

void UIMusicPersistance::OnCreate() {
    Ref<UIMusicPersistance>& instance = players->music[app];
    if (instance) return DestroyNow(object());
    instance = this;
    Scenes::KeepAcrossLoads(object());
}

void UIMusicPersistance::StopMusic() {
    players->music[app] = {};
    Destroy(object());
}

void UIPersistantSFX::Describe(Type<UIPersistantSFX>& type) {
    type.Base<ShellComponent>().Method("PlayOneShot", &UIPersistantSFX::PlayOneShot);
}

Ref<UIPersistantSFX> UIPersistantSFX::Instance(App& app) { return players->effects[app.profile().name]; }

void UIPersistantSFX::OnCreate() {
    m_canFunction = false;
    Ref<UIPersistantSFX>& instance = players->effects[app];
    if (instance && instance.Get() != this) {
        const std::string type = Shell().profile().TypeName("UIPersistantSFX");
        Debug::LogError(fmt::format("[{0}][Awake]: Detected multiple instance of {0}. Removing extra instance. Please "
                                    "make sure to remove ALL duplicate instances in editor!",
                                    type));
        return DestroyNow(object());
    }
    instance = this;
    m_sfxPlayer = GetComponent<AudioSource>();
    if (!m_sfxPlayer) {
        return Debug::LogError("No AudioSource on " + object().name() + ".UIPersistantSFX: it cannot play", *this);
    }
    m_canFunction = true;
}

void UIPersistantSFX::OnDestroy() {
    if (players.Exists() && players->effects[app].Get() == this) players->effects[app] = {};
}

void UIPersistantSFX::PlayOneShot(Ref<AudioClip> audioClip) {
    if (!m_canFunction || !m_sfxPlayer) return;
    if (audioClip) m_sfxPlayer->SetClip(audioClip);
    if (!m_sfxPlayer->clip()) return;
    m_sfxPlayer->Stop();
    m_sfxPlayer->Play();
}

void PlayUISFX::Describe(Type<PlayUISFX>& type) {
    type.Base<ShellComponent>()
        .Field("defaultClip", &PlayUISFX::defaultClip)
        .Method("PlaySfx", &PlayUISFX::PlaySfx)
        .Method("PlaySfx", &PlayUISFX::PlayDefault);
}

void PlayUISFX::PlaySfx(Ref<AudioClip> clip) {
    const Ref<UIPersistantSFX> player = UIPersistantSFX::Instance(Shell());
    if (player) player->PlayOneShot(clip ? clip : defaultClip);
}

void AnimatorHelper::Describe(Type<AnimatorHelper>& type) {
    type.Base<ShellComponent>()
        .Field("m_animator", &AnimatorHelper::m_animator)
        .Method("SetBoolTrue", &AnimatorHelper::SetBoolTrue)
        .Method("SetBoolFalse", &AnimatorHelper::SetBoolFalse);
}

void AnimatorHelper::SetBoolTrue(const std::string& name) {
    if (m_animator) m_animator->SetBool(name, true);
}

void AnimatorHelper::SetBoolFalse(const std::string& name) {
    if (m_animator) m_animator->SetBool(name, false);
}

void AudioMixerManager::Describe(Type<AudioMixerManager>& type) {
    type.Base<ShellComponent>()
        .Field("m_audioSource", &AudioMixerManager::m_audioSource)
        .Field("m_recordButtonText", &AudioMixerManager::m_recordButtonText)
        .Field("m_playButton", &AudioMixerManager::m_playButton)
        .Field("m_audioMixer", &AudioMixerManager::m_audioMixer)
        .Field("m_audioEffectText", &AudioMixerManager::m_audioEffectText)
        .Method("ToggleRecording", &AudioMixerManager::ToggleRecording)
        .Method("ChangeAudioGroup", &AudioMixerManager::ChangeAudioGroup);
}

void AudioMixerManager::OnEnable() {
    if (std::exchange(wasEnabled, true)) return;
    if (m_audioSource) m_audioClip = m_audioSource->clip();
    if (m_audioMixer) m_audioMixerGroups = m_audioMixer->FindGroups("Master");
    ShowGroup();
}

void AudioMixerManager::ShowGroup() {
    if (m_audioMixerGroups.empty()) return;
    const AudioMixerGroup& group = m_audioMixerGroups.at(m_audioMixerIndex);
    if (m_audioEffectText) m_audioEffectText->text = group.name;
    if (m_audioSource) m_audioSource->output = group;
}

void AudioMixerManager::ChangeAudioGroup(bool nextGroup) {
    const int count = static_cast<int>(m_audioMixerGroups.size());
    if (count == 0) return;
    m_audioMixerIndex = (m_audioMixerIndex + (nextGroup ? 1 : count - 1)) % count;
    ShowGroup();
}

void AudioMixerManager::ToggleRecording() {
    if (m_isRecording) {
        m_isRecording = false;  // The routine ends on its next frame.
        return;
    }
    if (Microphone::Devices().empty()) return Debug::LogWarning("No microphone to record with");
    m_isRecording = true;
    StartRoutine(Record());
}

void AudioMixerManager::SetRecordingLook(bool recording) {
    if (m_recordButtonText) m_recordButtonText->text = recording ? STOP_RECORDING : START_RECORDING;
    if (m_playButton) m_playButton->SetInteractable(!recording);
}

Routine AudioMixerManager::Record() {
    SetRecordingLook(true);
    m_audioClip = Microphone::Start(false, static_cast<int>(MAX_RECORD_TIME), kAnyRate);
    if (!m_audioClip) {
        Debug::LogWarning("The microphone did not start");
    } else {
        for (float recorded = 0; m_isRecording && recorded < MAX_RECORD_TIME; recorded += Time::Delta()) {
            co_await NextFrame();
        }
        Microphone::End();
    }
    m_isRecording = false;
    if (m_audioSource && m_audioClip) m_audioSource->SetClip(m_audioClip);
    SetRecordingLook(false);
}

}  // namespace Quillstep
