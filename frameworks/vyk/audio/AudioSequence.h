#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "frameworks/vyk/audio/AudioEvent.h"

namespace VYK {

class AudioSequence;

/// One copy of a sequence that can sound: its events, played back to back on the audio clock.
class AudioSequenceInstance {
public:
    AudioSequenceInstance(std::vector<engine::Ref<AudioEvent>> events, AudioSequence& parent);

    void Play(engine::Ref<engine::Transform> position, Speaker speaker, float percentage);
    /// Schedules at an absolute time of the audio clock.
    void PlayScheduled(engine::Ref<engine::Transform> position, Speaker speaker, double clockTime);
    void StopScheduled(double clockTime);
    void Pause();
    void Resume();
    /// Stops or fades every event, and plays the last one as an outro when the sequence asks for it.
    void Stop();
    void ForceStop();
    /// Whether any event sounds; the first that does becomes the current one.
    bool IsPlaying();

    engine::Ref<AudioEvent> Current() const { return mCurrent; }
    const std::vector<engine::Ref<AudioEvent>>& Events() const { return mEventList; }

private:
    void Schedule(AudioEvent& event, double clockTime, double offset);

    std::vector<engine::Ref<AudioEvent>> mEventList;
    engine::Ref<AudioEvent> mCurrent;
    engine::Ref<AudioSequence> m_Parent;
    engine::Ref<engine::Transform> m_Position;
    Speaker m_SpecificSpeaker = Speaker::Null;
};

/// What the game names and plays: events in order, with a pool of instances that may sound at once. A play hands back
/// the index of the instance that it took, or -1.
class AudioSequence final : public engine::Component {
public:
    enum class MaxInstanceExceedActions { DontPlay = 0, StopOldest = 1, StopNewest = 2 };
    enum class OnStopAction { StopSequence = 0, PlayLastEvent = 1 };

    static void Describe(engine::Type<AudioSequence>& type);

    int Play(engine::Ref<engine::Transform> position = nullptr, Speaker speaker = Speaker::Null, float percentage = 0);
    int PlayScheduled(engine::Ref<engine::Transform> position, Speaker speaker, double clockTime);
    void StopScheduled(double clockTime);
    /// One instance, or with -1 every one that plays.
    void Stop(int id = -1);
    void Pause(int id = -1);
    void Resume(int id = -1);
    bool IsPlaying(int id = -1);
    engine::Ref<engine::AudioSource> GetAudioSourceInstance(int id);
    /// The pool, built on first use. Throws `std::out_of_range` for an id outside it.
    AudioSequenceInstance& Instance(int id);
    int PoolSize();
    /// Takes an instance out of the pool; later ids shift down.
    void RemoveSequence(const AudioSequenceInstance& instance);

    std::vector<engine::Ref<AudioEvent>> mEventList;  ///< On child objects: instances copy their objects.
    std::string mName;
    int m_MaxSequence = 1;
    MaxInstanceExceedActions m_ToDoWhenMaxInstanceExceeded = MaxInstanceExceedActions::StopOldest;
    OnStopAction m_ToDoOnStop = OnStopAction::StopSequence;
    float m_ProbabilityToBePlayed = 1;

private:
    void OnStart() override;
    void BuildPool();
    template <class Start>
    int PlayWith(Start start);
    bool RollToPlay() const;

    std::vector<std::unique_ptr<AudioSequenceInstance>> m_SequencePool;
    bool poolBuilt = false;
};

/// A channel that plays one sequence at a time, and decides what a request does while it plays.
class AudioGroup {
public:
    enum class AudioGroupBehaviour { Queue = 0, Ignore = 1, Bypass = 2, BypassAndClear = 3 };

    explicit AudioGroup(std::string name) : m_GroupName(std::move(name)) {}

    void Play(AudioSequence& sequence, engine::Ref<engine::Transform> position, Speaker speaker,
              AudioGroupBehaviour behaviour);
    /// Starts the oldest waiting request once the current sequence has ended; at most one a frame.
    void Update();
    void ClearQueue() { m_Queue.clear(); }
    void Stop();
    void StopAndClear();

    const std::string& Name() const { return m_GroupName; }
    engine::Ref<AudioSequence> CurrentlyPlaying() const { return m_CurrentlyPlaying; }
    std::size_t Waiting() const { return m_Queue.size(); }

private:
    struct SequenceInfo {
        engine::Ref<AudioSequence> Sequence;
        Speaker speaker = Speaker::Null;
        engine::Ref<engine::Transform> Position;
    };

    bool CurrentPlays() const;
    void Start(const SequenceInfo& request);

    std::string m_GroupName;
    std::deque<SequenceInfo> m_Queue;
    engine::Ref<AudioSequence> m_CurrentlyPlaying;
};

}  // namespace VYK
