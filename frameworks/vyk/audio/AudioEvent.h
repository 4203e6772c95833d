#pragma once

#include <map>
#include <string>
#include <vector>

#include "frameworks/vyk/audio/Speaker.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace VYK {

class AudioFX;

/// The smallest playable piece of a sound bank: one audio source, the settings given to it at every play, and a state
/// that tells its sequence whether it still sounds. Sequences prepare, schedule and stop their events.
///
/// The source template lies on a child object (or on the event's own object, which then plays it itself); each event
/// plays its own copy. Pausing keeps the state that an event had, which resuming gives back: a finished event stays
/// finished, and the finish of a paused one waits for as long as the pause lasts.
class AudioEvent : public engine::Component {
public:
    enum class State { Stopped = 0, Playing = 1, Paused = 2, Stopping = 3 };

    static void Describe(engine::Type<AudioEvent>& type);

    engine::Ref<engine::AudioSource> Source() const { return mSource; }
    /// Applies the settings to the source, and arms the effects.
    void Init();
    /// Sets up the source for a play, and counts as playing.
    virtual void Prepare(engine::Ref<engine::Transform> position, Speaker speaker);
    /// Ends it, unless an effect takes the stop over (a fade-out).
    virtual void Stop();
    /// Ends it now: no fade, no finish.
    void ForceStop();
    void Pause();
    void Resume();
    /// Anything but `Stopped`: paused and stopping events count as playing.
    bool IsPlaying() const { return m_CurrentState != State::Stopped; }
    State CurrentState() const { return m_CurrentState; }
    void SetState(State state) { m_CurrentState = state; }
    /// What a play arranges for when the clip has run out: stop, then tell `OnFinish`.
    void CallFinishEvent();
    /// Calls `CallFinishEvent` after that many seconds of game time.
    void SetFinishEvent(float seconds);
    /// Every source that the event may play.
    virtual std::vector<engine::Ref<engine::AudioSource>> GetAllAudioSources() const;
    /// Takes `source` in place of its own when both play the same clip.
    virtual void SetNewAudioSource(engine::Ref<engine::AudioSource> source);
    bool HasBeenConfigured = false;  ///< Bookkeeping of the bank's editor.

    /// The effects say here which states they take over.
    void OverrideState(State state, bool overridden) { m_OverrideState[state] = overridden; }
    bool isPaused() const { return paused; }

    engine::Ref<engine::AudioSource> mSource;  ///< The template, and from the first frame on the event's own copy.
    bool Loop = false;
    float Volume = 1;
    float Delay = 0;  ///< Seconds of silence before this event within its sequence.
    float Pitch = 1;
    float Pan = 0;
    std::string Name;
    bool IgnorePause = false;
    bool BypassMixerFX = false;
    std::string mixerName;  ///< "Mixer/Group", found by the mixer manager.
    std::vector<engine::Ref<AudioFX>> mFXList;
    std::function<void(engine::Ref<engine::Transform>, Speaker)> OnFinish;

protected:
    void OnStart() override;
    void OnDestroy() override;
    /// A copy of the template, under this object, sent to that mixer group.
    engine::Ref<engine::AudioSource> CopyOf(engine::AudioSource& original, const std::string& mixer);
    void MarkPlaying();

private:
    void ArmFinish(float seconds);

    State m_CurrentState = State::Stopped;
    State stateBeforePause = State::Stopped;
    std::map<State, bool> m_OverrideState;
    bool paused = false;
    std::optional<float> finishAt;           ///< Game time of the pending finish.
    std::optional<float> finishLeftInPause;  ///< Seconds that the finish still had when the pause began.
};

/// An event whose set-up waits for its delay, in game time, which holds while it is paused.
class DelayedAudioEvent final : public AudioEvent {
public:
    static void Describe(engine::Type<DelayedAudioEvent>& type);

    void Prepare(engine::Ref<engine::Transform> position, Speaker speaker) override;
    void Stop() override;

    float mDelay = 0;

private:
    void OnUpdate() override;

    std::optional<float> remaining;
};

/// One of several sources, drawn by weight, with or without repeats.
class RandomAudioEvent : public AudioEvent {
public:
    struct RandomSound {
        static void Describe(engine::Type<RandomSound>& type);

        engine::Ref<engine::AudioSource> source;
        float weight = 1;
        bool mixer = false;  ///< Whether the candidate has a group of its own.
        std::string mixerName;
    };

    static void Describe(engine::Type<RandomAudioEvent>& type);

    void Prepare(engine::Ref<engine::Transform> position, Speaker speaker) override;
    /// The index of the next candidate. Weights change as the rules say.
    int Pick();
    std::vector<engine::Ref<engine::AudioSource>> GetAllAudioSources() const override;
    void SetNewAudioSource(engine::Ref<engine::AudioSource> source) override;

    std::vector<RandomSound> m_SoundList;
    bool m_ExhaustBeforeRestarting = false;
    bool m_CanPlayTwoTime = true;

protected:
    void OnStart() override;
    /// `mSource` := the pick, or the first candidate with an error when there is none.
    void TakePick();

private:
    std::vector<float> m_OriginalWeight;
    int m_LastPlayed = -1;
};

/// The settings that the spatial kinds give their source at every play.
struct SpacialSettings {
    static void Describe(engine::Type<SpacialSettings>& type);
    void ApplyTo(engine::AudioSource& source) const;

    float m_SpacialBlend = 1;
    engine::AudioRolloff m_VolumeRollOff = engine::AudioRolloff::Logarithmic;
    float m_ReverbZoneMix = 1;  ///< Kept for the bank; the mixer has no reverb zones.
    float m_DopplerLevel = 1;
    float m_Spread = 0;  ///< Degrees; kept for the bank, as sources are mixed in stereo.
    int m_MinDistance = 1;
    int m_MaxDistance = 500;
};

/// An event that follows a transform in the world while it plays.
class SpacialAudioEvent final : public AudioEvent {
public:
    static void Describe(engine::Type<SpacialAudioEvent>& type);

    void Prepare(engine::Ref<engine::Transform> position, Speaker speaker) override;

    SpacialSettings m_Spacial;

private:
    void OnUpdate() override;

    engine::Ref<engine::Transform> Parent;
};

/// A random event that follows a transform; it moves there from the frame after the play.
class RandomSpacialAudioEvent final : public RandomAudioEvent {
public:
    static void Describe(engine::Type<RandomSpacialAudioEvent>& type);

    void Prepare(engine::Ref<engine::Transform> position, Speaker speaker) override;

    SpacialSettings m_Spacial;

private:
    void OnUpdate() override;

    engine::Ref<engine::Transform> Parent;
};

/// An event with a clip per speaker: entries 0 to 5, and a seventh for no speaker.
class SpeakerSpecificAudioEvent final : public AudioEvent {
public:
    static void Describe(engine::Type<SpeakerSpecificAudioEvent>& type);

    void Prepare(engine::Ref<engine::Transform> position, Speaker speaker) override;

    std::vector<engine::Ref<engine::AudioClip>> m_AudioClipList;
    int m_DefaultChannel = -1;
    int DefaultSpeaker() const { return m_DefaultChannel; }
};

/// A random event whose candidates take their clip by speaker: the clip named after the candidate's own clip and the
/// speaker's name ("DrumCenter", "DrumNull").
class RandomSpeakerSpecificAudioEvent final : public RandomAudioEvent {
public:
    static constexpr int BaseClipIndex = -1;

    static void Describe(engine::Type<RandomSpeakerSpecificAudioEvent>& type);

    void Prepare(engine::Ref<engine::Transform> position, Speaker speaker) override;

    std::map<std::string, engine::Ref<engine::AudioClip>, std::less<>> m_AudioClipList;
    int m_DefaultChannel = -1;
    int DefaultSpeaker() const { return m_DefaultChannel; }

private:
    void OnStart() override;

    engine::Ref<engine::AudioClip> m_baseClip;
    std::vector<std::string> m_baseClipName;
};

}  // namespace VYK
