#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/app/App.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Single.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillstep {

/// Menu music that plays on across scene changes: a copy that a later scene brings destroys itself, so the music does
/// not start again. Gameplay ends it with `StopMusic`.
class UIMusicPersistance final : public ShellComponent, public engine::Single<UIMusicPersistance> {
public:
    static void Describe(engine::Type<UIMusicPersistance>& type);

    /// May be absent.
    static engine::Ref<UIMusicPersistance> Instance() { return instance(); }
    void StopMusic();

private:
    void OnCreate() override;
};

/// The one player of the app's interface sounds.
class UIPersistantSFX final : public ShellComponent, public engine::Single<UIPersistantSFX> {
public:
    static void Describe(engine::Type<UIPersistantSFX>& type);

    static engine::Ref<UIPersistantSFX> Instance() { return instance(); }
    /// Plays the clip, or without one the clip that played last, from its beginning.
    void PlayOneShot(engine::Ref<engine::AudioClip> audioClip);

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Ref<engine::AudioSource> m_sfxPlayer;
    bool m_canFunction = false;
};

/// What a button binds to for its sound.
class PlayUISFX final : public ShellComponent {
public:
    static void Describe(engine::Type<PlayUISFX>& type);

    /// Without a clip, the default clip.
    void PlaySfx(engine::Ref<engine::AudioClip> clip);
    void PlayDefault() { PlaySfx({}); }

    engine::Ref<engine::AudioClip> defaultClip;
};

/// Sets bool parameters of a state machine from event lists.
class AnimatorHelper final : public ShellComponent {
public:
    static void Describe(engine::Type<AnimatorHelper>& type);

    void SetBoolTrue(const std::string& name);
    void SetBoolFalse(const std::string& name);

    engine::Ref<engine::Animator> m_animator;
};

/// Records up to ten seconds from the microphone, and plays the recording back through a chosen group of a mixer.
class AudioMixerManager final : public ShellComponent {
public:
    static constexpr float MAX_RECORD_TIME = 10;
    static constexpr int kAnyRate = 44100;  ///< The rate when the microphone takes any.
    static constexpr const char* START_RECORDING = "Start Recording";
    static constexpr const char* STOP_RECORDING = "Stop Recording";

    static void Describe(engine::Type<AudioMixerManager>& type);

    void ToggleRecording();
    /// Forward or back through the groups, round from the last to the first.
    void ChangeAudioGroup(bool nextGroup);
    bool IsRecording() const { return m_isRecording; }
    int groupIndex() const { return m_audioMixerIndex; }

    engine::Ref<engine::AudioSource> m_audioSource;
    engine::Ref<engine::Text> m_recordButtonText;
    engine::Ref<engine::Button> m_playButton;
    engine::Ref<engine::AudioMixer> m_audioMixer;
    engine::Ref<engine::Text> m_audioEffectText;

private:
    void OnEnable() override;
    engine::Routine Record();
    void ShowGroup();
    void SetRecordingLook(bool recording);

    engine::Ref<engine::AudioClip> m_audioClip;
    std::vector<engine::AudioMixerGroup> m_audioMixerGroups;
    int m_audioMixerIndex = 0;
    bool m_isRecording = false;
    bool wasEnabled = false;
};

}  // namespace Quillstep
