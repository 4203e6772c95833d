/*
 * Plays sequences of audio events, several copies at once if wanted, and queues whole sequences in
 * groups. An AudioSequence owns a pool of instances, and a play takes the first idle one and
 * returns its place in the pool as the id. The instance prepares its events and schedules them one
 * after another on the audio clock, up front, each with a call that marks its end. Which event is
 * current is worked out when IsPlaying is asked, and stopping relies on that. AudioGroup sits
 * above this and starts its next sequence once the current one no longer plays.
 */
#include "frameworks/vyk/audio/AudioSequence.h"

#include "frameworks/vyk/audio/AudioFX.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Timer.h"
#include "platform/scene/SceneObject.h"

namespace VYK {
namespace {

/// Copies of a sequence that play at once: each is a copy of all its events, made up front.
constexpr int kMostInstances = 32;

// In seconds. An event without a source or clip counts as 0, so it takes up no time in the
// sequence beyond its delay.
float LengthOf(const AudioEvent& event) {
    const engine::Ref<engine::AudioSource> source = event.Source();
    return source && source->clip() ? source->clip()->length() : 0.0f;
}

}  // namespace

AudioSequenceInstance::AudioSequenceInstance(std::vector<engine::Ref<AudioEvent>> events, AudioSequence& parent)
    : mEventList(std::move(events)), m_Parent(parent) {}

void AudioSequenceInstance::Schedule(AudioEvent& event, double clockTime, double offset) {
    if (const engine::Ref<engine::AudioSource> source = event.Source()) source->PlayScheduled(clockTime + offset);
}

// Each event starts where the one before it ends, plus its own delay. With a delay of 0.5 and a
// length of 2, then a delay of 1 and a length of 3, the starts are at 0.5 and 3.5 seconds and the
// ends at 2.5 and 6.5.
void AudioSequenceInstance::Play(engine::Ref<engine::Transform> position, Speaker speaker, float percentage) {
    // The fraction would be applied to every event's clip while the offsets still count full
    // lengths, so it is taken only for a single event.
    if (percentage != 0 && mEventList.size() >= 2) {
        engine::Log::Error("You should always start from the begining when playing a sound with multiple events");
        return;
    }
    m_Position = position;
    m_SpecificSpeaker = speaker;
    mCurrent = mEventList.empty() ? nullptr : mEventList.front();
    // Read once, so that all events are placed from the same moment even if preparing them takes
    // time.
    const double now = engine::Audio::Clock();
    double offset = 0;
    for (const engine::Ref<AudioEvent>& event : mEventList) {
        if (!event) continue;
        event->Prepare(position, speaker);
        // Read after Prepare, so that a delay which an effect writes while the event is armed
        // counts in this play.
        offset += event->Delay;
        const float length = LengthOf(*event);
        if (const engine::Ref<engine::AudioSource> source = event->Source()) source->SetTime(length * percentage);
        Schedule(*event, now, offset);
        // A looping event has no end, so it gets no finish call and the events after it are not
        // scheduled.
        if (event->Loop) return;
        event->SetFinishEvent(static_cast<float>(offset + length));
        offset += length;
    }
}

// The sources take the clock time itself, while the finish calls take the wait until then. At
// clock 100, a 2 second clip set for 103 without a delay starts at 103 and finishes 5 seconds from
// now. A time already past gives a wait of 0.
void AudioSequenceInstance::PlayScheduled(engine::Ref<engine::Transform> position, Speaker speaker, double clockTime) {
    m_Position = position;
    m_SpecificSpeaker = speaker;
    mCurrent = mEventList.empty() ? nullptr : mEventList.front();
    // The finish calls count from now, in game time, to the clock time at which each clip runs out.
    const double wait = std::max(0.0, clockTime - engine::Audio::Clock());
    double offset = 0;
    for (const engine::Ref<AudioEvent>& event : mEventList) {
        if (!event) continue;
        event->Prepare(position, speaker);
        offset += event->Delay;
        Schedule(*event, clockTime, offset);
        if (event->Loop) return;
        const float length = LengthOf(*event);
        event->SetFinishEvent(static_cast<float>(wait + offset + length));
        offset += length;
    }
}

// Acts on the current event alone; the instance's other events keep their schedule.
void AudioSequenceInstance::StopScheduled(double clockTime) {
    if (!mCurrent) return;
    const engine::Ref<FadeOut> fade = mCurrent->GetComponent<FadeOut>();
    if (const engine::Ref<engine::AudioSource> source = mCurrent->Source()) source->SetScheduledEnd(clockTime);
    engine::Log::Info("Stopped at {} and its {}", clockTime, engine::Audio::Clock());
    if (!fade) return;
    // The clock time is compared with the fade in milliseconds, as the bank data expects.
    const double fadeMs = fade->mDuration * 1000.0;
    if (clockTime < fadeMs) return mCurrent->Stop();
    const float wait = static_cast<float>((clockTime - fadeMs) / 1000.0);
    engine::Log::Info("WAIT FOR FADE OUT {}", wait);
    engine::Timer::After(wait, {mCurrent.Get(), &AudioEvent::Stop}, "scheduled stop");
}

void AudioSequenceInstance::Pause() {
    for (const engine::Ref<AudioEvent>& event : mEventList) {
        if (event) event->Pause();
    }
}

void AudioSequenceInstance::Resume() {
    for (const engine::Ref<AudioEvent>& event : mEventList) {
        if (event) event->Resume();
    }
}

// With PlayLastEvent, a stop ends the running events and then plays the last one as a closing
// sound. That needs at least two events, as a single one would only start itself again.
void AudioSequenceInstance::Stop() {
    for (const engine::Ref<AudioEvent>& event : mEventList) {
        if (event) event->Stop();
    }
    if (mEventList.size() < 2 || !m_Parent || m_Parent->m_ToDoOnStop != AudioSequence::OnStopAction::PlayLastEvent) {
        return;
    }
    const engine::Ref<AudioEvent> last = mEventList.back();
    // When the closing event is already the current one, a further stop ends it and does not start
    // it again.
    if (!last || mCurrent == last) return;
    mCurrent = last;
    // Uses the position and speaker kept from the play. The event's delay is left out here, so the
    // closing sound follows the stop at once.
    last->Prepare(m_Position, m_SpecificSpeaker);
    Schedule(*last, engine::Audio::Clock(), 0);
    if (!last->Loop) last->SetFinishEvent(LengthOf(*last));
}

// Unlike Stop, this does not start the last event, so PlayWith can use the instance again straight
// away.
void AudioSequenceInstance::ForceStop() {
    for (const engine::Ref<AudioEvent>& event : mEventList) {
        if (event) event->ForceStop();
    }
}

// Also moves mCurrent to the first event that plays. Stop, StopScheduled and Current work with
// what the last call left there, so this is more than a query.
bool AudioSequenceInstance::IsPlaying() {
    for (const engine::Ref<AudioEvent>& event : mEventList) {
        if (event && event->IsPlaying()) {
            mCurrent = event;
            return true;
        }
    }
    return false;
}

void AudioSequence::Describe(engine::Type<AudioSequence>& type) {
    type.Field("mEventList", &AudioSequence::mEventList)
        .Field("mName", &AudioSequence::mName)
        .Field("m_MaxSequence", &AudioSequence::m_MaxSequence)
        .Field("m_ToDoWhenMaxInstanceExceeded", &AudioSequence::m_ToDoWhenMaxInstanceExceeded)
        .Field("m_ToDoOnStop", &AudioSequence::m_ToDoOnStop)
        .Field("m_ProbabilityToBePlayed", &AudioSequence::m_ProbabilityToBePlayed);
}

void AudioSequence::OnStart() { BuildPool(); }

// Runs once, from OnStart or from the first use if that comes earlier, so a later change of
// m_MaxSequence has no effect. The first instance uses the sequence's own events and the others
// use copies under new child objects: a maximum of 3 makes two sets of copies, while 1 or less
// makes none.
void AudioSequence::BuildPool() {
    if (std::exchange(poolBuilt, true)) return;
    m_SequencePool.push_back(std::make_unique<AudioSequenceInstance>(mEventList, *this));
    // Too high a maximum falls back to one instance and is not cut to the limit: 33 gives 1, not
    // 32.
    if (m_MaxSequence > kMostInstances) {
        engine::Log::Error("The sequence {} keeps at most {} instances, not {}, so it has one",
                           engine::Strings::Excerpt(mName), kMostInstances, m_MaxSequence);
        return;
    }
    for (int i = 1; i < m_MaxSequence; ++i) {
        engine::SceneObject& holder = object().AddChild(mName);
        std::vector<engine::Ref<AudioEvent>> copies;
        for (const engine::Ref<AudioEvent>& event : mEventList) {
            if (!event) continue;
            if (&event->object() == &object()) {
                engine::Log::Error("The sequence {} holds its events on its own object, so it has one instance",
                                   engine::Strings::Excerpt(mName));
                return;
            }
            copies.push_back(engine::Clone(*event, holder.transform()));
        }
        m_SequencePool.push_back(std::make_unique<AudioSequenceInstance>(std::move(copies), *this));
    }
}

// The id must be from 0 to PoolSize() - 1; at() throws std::out_of_range for others, -1 included.
// Stop, Pause, Resume and IsPlaying handle -1 before they come here.
AudioSequenceInstance& AudioSequence::Instance(int id) {
    BuildPool();
    return *m_SequencePool.at(id);
}

int AudioSequence::PoolSize() {
    BuildPool();
    return static_cast<int>(m_SequencePool.size());
}

// Ids are places in the pool, so removing instance 0 turns id 1 into id 0, and ids handed out
// earlier may then mean another instance. The pool is not filled up again.
void AudioSequence::RemoveSequence(const AudioSequenceInstance& instance) {
    std::erase_if(m_SequencePool,
                  [&](const std::unique_ptr<AudioSequenceInstance>& each) { return each.get() == &instance; });
}

// At 0 nothing plays, since no draw is below 0; 0.25 lets about one play in four through.
bool AudioSequence::RollToPlay() const { return engine::Random::Range(0.0f, 1.0f) < m_ProbabilityToBePlayed; }

// The roll comes first, so a play that loses it does not cut off a running instance. Then the
// first idle instance is taken: with 0 and 2 busy out of three, the id is 1. Only a full pool
// leads to the exceed action.
template <class Start>
int AudioSequence::PlayWith(Start start) {
    BuildPool();
    if (!RollToPlay()) return -1;
    for (int id = 0; id < PoolSize(); ++id) {
        if (m_SequencePool[id]->IsPlaying()) continue;
        start(*m_SequencePool[id]);
        return id;
    }
    int id = -1;
    // The instance to replace is chosen by its place in the pool, as start times are not kept: of
    // three, StopOldest takes 0 and StopNewest takes 2.
    switch (m_ToDoWhenMaxInstanceExceeded) {
        case MaxInstanceExceedActions::DontPlay: return -1;
        case MaxInstanceExceedActions::StopOldest: id = 0; break;
        case MaxInstanceExceedActions::StopNewest: id = PoolSize() - 1; break;
    }
    m_SequencePool[id]->ForceStop();
    start(*m_SequencePool[id]);
    return id;
}

int AudioSequence::Play(engine::Ref<engine::Transform> position, Speaker speaker, float percentage) {
    return PlayWith([&](AudioSequenceInstance& instance) { instance.Play(position, speaker, percentage); });
}

int AudioSequence::PlayScheduled(engine::Ref<engine::Transform> position, Speaker speaker, double clockTime) {
    return PlayWith([&](AudioSequenceInstance& instance) { instance.PlayScheduled(position, speaker, clockTime); });
}

void AudioSequence::StopScheduled(double clockTime) {
    if (PoolSize() != 1) {
        engine::Log::Error("Watch out! There is more than 1 instance of " + engine::Strings::Excerpt(mName) +
                           " , StopScheduled wont work! if you really need this please ask someone to develop this "
                           "functionality");
    }
    engine::Log::Info("Scheduled stop of " + engine::Strings::Excerpt(mName));
    Instance(0).StopScheduled(clockTime);
}

void AudioSequence::Stop(int id) {
    // RemoveSequence can empty the pool, and then no id would be valid.
    if (PoolSize() == 0) return;
    if (id != -1) return Instance(id).Stop();
    for (const auto& instance : m_SequencePool) {
        // The check keeps idle instances from starting their last event under PlayLastEvent, and
        // it refreshes mCurrent, which Stop compares.
        if (instance->IsPlaying()) instance->Stop();
    }
}

void AudioSequence::Pause(int id) {
    if (id != -1) return Instance(id).Pause();
    for (const auto& instance : m_SequencePool) {
        if (instance->IsPlaying()) instance->Pause();
    }
}

void AudioSequence::Resume(int id) {
    if (id != -1) return Instance(id).Resume();
    // A paused instance counts as playing; a finished one is resumed too, and stays finished.
    for (const auto& instance : m_SequencePool) instance->Resume();
}

bool AudioSequence::IsPlaying(int id) {
    if (id != -1) return Instance(id).IsPlaying();
    for (int i = 0; i < PoolSize(); ++i) {
        if (m_SequencePool[i]->IsPlaying()) return true;
    }
    return false;
}

engine::Ref<engine::AudioSource> AudioSequence::GetAudioSourceInstance(int id) {
    const engine::Ref<AudioEvent> current = Instance(id).Current();
    return current ? current->Source() : nullptr;
}

// Asks about all instances of the sequence, so one that was started outside the group also keeps
// the group busy.
bool AudioGroup::CurrentPlays() const { return m_CurrentlyPlaying && m_CurrentlyPlaying->IsPlaying(-1); }

// The sequence becomes the current one even if its roll decides against playing; the next Update
// then finds it silent and moves on.
void AudioGroup::Start(const SequenceInfo& request) {
    m_CurrentlyPlaying = request.Sequence;
    if (request.Sequence) request.Sequence->Play(request.Position, request.speaker, 0);
}

void AudioGroup::Play(AudioSequence& sequence, engine::Ref<engine::Transform> position, Speaker speaker,
                      AudioGroupBehaviour behaviour) {
    const SequenceInfo request{sequence, speaker, position};
    switch (behaviour) {
        case AudioGroupBehaviour::Queue:
            if (CurrentPlays()) return m_Queue.push_back(request);
            return Start(request);
        case AudioGroupBehaviour::Ignore:
            // Tests the reference and not CurrentPlays, so after a sequence ends, requests are
            // still ignored until Update has cleared it.
            if (!m_CurrentlyPlaying) Start(request);
            return;
        case AudioGroupBehaviour::Bypass:
        case AudioGroupBehaviour::BypassAndClear:
            // Bypass leaves the queue in place, and its requests follow once the new sequence
            // ends; BypassAndClear drops them.
            if (CurrentPlays()) m_CurrentlyPlaying->Stop(-1);
            Start(request);
            if (behaviour == AudioGroupBehaviour::BypassAndClear) ClearQueue();
            return;
    }
}

// Starts at most one request per call, and only when the current sequence no longer plays. A
// paused sequence counts as playing and so holds the queue back. The current reference is cleared
// only once the queue is empty.
void AudioGroup::Update() {
    if (!m_Queue.empty()) {
        if (CurrentPlays()) return;
        const SequenceInfo next = m_Queue.front();
        m_Queue.pop_front();
        return Start(next);
    }
    if (m_CurrentlyPlaying && !CurrentPlays()) m_CurrentlyPlaying = nullptr;
}

// The queue stays, so a later Update goes on with the next request; StopAndClear prevents that.
void AudioGroup::Stop() {
    if (CurrentPlays()) m_CurrentlyPlaying->Stop(-1);
}

void AudioGroup::StopAndClear() {
    Stop();
    ClearQueue();
}

}  // namespace VYK
