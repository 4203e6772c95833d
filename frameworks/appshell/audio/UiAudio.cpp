/*
 * Plays the shell's menu music and interface sounds, sets animator flags from event lists, and
 * runs a microphone recorder with selectable mixer groups. PlayUISFX passes a button's clip to the
 * single UIPersistantSFX, which owns the audio source. In AudioMixerManager, ToggleRecording and
 * the Record routine share m_isRecording: the button sets or clears it, and the routine watches it
 * each frame.
 */
#include "frameworks/appshell/audio/UiAudio.h"

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/devices/Microphone.h"
#include "platform/scene/Scenes.h"

namespace Quillstep {

using namespace engine;

void UIMusicPersistance::Describe(Type<UIMusicPersistance>& type) {
    type.Base<ShellComponent>().Method("StopMusic", &UIMusicPersistance::StopMusic);
}

// A copy that a new scene brings goes at once, so that the music already playing is not started again.
void UIMusicPersistance::OnCreate() { KeepIfFirst(Leaving::AtOnce); }

// Gives up the instance by hand, since this class, unlike UIPersistantSFX, has no OnDestroy that
// does it.
void UIMusicPersistance::StopMusic() {
    ClearInstance();
    Destroy(object());
}

void UIPersistantSFX::Describe(Type<UIPersistantSFX>& type) {
    type.Base<ShellComponent>().Method("PlayOneShot", &UIPersistantSFX::PlayOneShot);
}

void UIPersistantSFX::OnCreate() {
    // Stays false on both early exits below, so a duplicate or a player without an AudioSource
    // ignores PlayOneShot.
    m_canFunction = false;
    if (instance() && instance() != this) {
        const std::string type = Shell().profile().TypeName("UIPersistantSFX");
        Debug::LogError(
            fmt::format("[{0}][Awake]: Detected multiple instance of {0}. Removing extra instance. Please "
                        "make sure to remove ALL duplicate instances in editor!",
                        type));
        return DestroyNow(object());
    }
    // Comes before the search for the source, so a player without one still holds the place and
    // later copies are removed as duplicates.
    BecomeInstance();
    m_sfxPlayer = GetComponent<AudioSource>();
    if (!m_sfxPlayer) {
        return Debug::LogError(
            "No AudioSource on " + engine::Strings::Excerpt(object().name()) + ".UIPersistantSFX: it cannot play",
            *this);
    }
    m_canFunction = true;
}

void UIPersistantSFX::OnDestroy() { ClearInstance(); }

void UIPersistantSFX::PlayOneShot(Ref<AudioClip> audioClip) {
    if (!m_canFunction || !m_sfxPlayer) return;
    // A null clip leaves the source's clip in place, which is how the last sound is repeated.
    if (audioClip) m_sfxPlayer->SetClip(audioClip);
    if (!m_sfxPlayer->clip()) return;
    // There is one source, so a new sound cuts off the one still playing.
    m_sfxPlayer->Stop();
    m_sfxPlayer->Play();
}

void PlayUISFX::Describe(Type<PlayUISFX>& type) {
    // PlaySfx is registered twice, once taking a clip and once without, so a binding can use
    // either form.
    type.Base<ShellComponent>()
        .Field("defaultClip", &PlayUISFX::defaultClip)
        .Method("PlaySfx", &PlayUISFX::PlaySfx)
        .Method("PlaySfx", &PlayUISFX::PlayDefault);
}

void PlayUISFX::PlaySfx(Ref<AudioClip> clip) {
    const Ref<UIPersistantSFX> player = UIPersistantSFX::Instance();
    // If both the clip and the default are null, the player repeats its last clip. Without a
    // player the press is silent.
    if (player) player->PlayOneShot(clip ? clip : defaultClip);
}

void AnimatorHelper::Describe(Type<AnimatorHelper>& type) {
    type.Base<ShellComponent>()
        .Field("m_animator", &AnimatorHelper::m_animator)
        .Method("SetBoolTrue", &AnimatorHelper::SetBoolTrue)
        .Method("SetBoolFalse", &AnimatorHelper::SetBoolFalse);
}

// The value is built into the method, so a binding supplies only the parameter's name.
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
    // The exchange returns the old value, so the setup runs on the first enable only and a later
    // one keeps the chosen group.
    if (std::exchange(wasEnabled, true)) return;
    if (m_audioSource) m_audioClip = m_audioSource->clip();
    if (m_audioMixer) m_audioMixerGroups = m_audioMixer->FindGroups("Master");
    ShowGroup();
}

void AudioMixerManager::ShowGroup() {
    if (m_audioMixerGroups.empty()) return;
    // The index is always in range: the groups are read once, it starts at 0, and ChangeAudioGroup
    // wraps it.
    const AudioMixerGroup& group = m_audioMixerGroups.at(m_audioMixerIndex);
    Common::SetText(m_audioEffectText, group.name);
    if (m_audioSource) m_audioSource->output = group;
}

void AudioMixerManager::ChangeAudioGroup(bool nextGroup) {
    const int count = static_cast<int>(m_audioMixerGroups.size());
    if (count == 0) return;
    // Stepping back adds count - 1, because % of a negative number is not positive in C++. With
    // three groups, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 3 % 3 = 0.
    m_audioMixerIndex = (m_audioMixerIndex + (nextGroup ? 1 : count - 1)) % count;
    ShowGroup();
}

void AudioMixerManager::ToggleRecording() {
    if (m_isRecording) {
        m_isRecording = false;  // The routine ends on its next frame.
        return;
    }
    if (Microphone::Devices().empty()) return Debug::LogWarning("No microphone to record with");
    // Must be set before the routine starts, as its loop ends once it finds the flag false.
    m_isRecording = true;
    StartRoutine(Record());
}

void AudioMixerManager::SetRecordingLook(bool recording) {
    Common::SetText(m_recordButtonText, recording ? STOP_RECORDING : START_RECORDING);
    if (m_playButton) m_playButton->SetInteractable(!recording);
}

Routine AudioMixerManager::Record() {
    SetRecordingLook(true);
    m_audioClip = Microphone::Start(false, static_cast<int>(MAX_RECORD_TIME), kAnyRate);
    if (!m_audioClip) {
        Debug::LogWarning("The microphone did not start");
    } else {
        // Ends at the button or at the time limit, whichever comes first. The frame time is added
        // after each wait, so steady frames of 0.25 seconds give 40 passes.
        for (float recorded = 0; m_isRecording && recorded < MAX_RECORD_TIME; recorded += Time::Delta()) {
            co_await NextFrame();
        }
        Microphone::End();
    }
    // Needed when the time ran out or the microphone did not start: the flag is then still true,
    // and the next press would count as a stop.
    m_isRecording = false;
    // After a failed start m_audioClip is null, so the source keeps the clip it had.
    if (m_audioSource && m_audioClip) m_audioSource->SetClip(m_audioClip);
    SetRecordingLook(false);
}

}  // namespace Quillstep
