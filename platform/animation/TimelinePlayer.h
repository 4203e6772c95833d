#pragma once

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/PoseMixer.h"
#include "platform/animation/Timeline.h"

namespace engine {

/// Plays a timeline on objects of the scene. When it stops, they stay as they are. Disabling it stops it.
///
///     cutscene->stopped.Add(this, &Level::Begin);
///     cutscene->Play();
class TimelinePlayer final : public AnimationPlayer {
public:
    /// What happens at the end. Holding counts as playing. Content stores these by number.
    enum class Wrap { Stop, Hold, Loop };

    static void Describe(Type<TimelinePlayer>& type);

    Ref<Timeline> timeline() const { return asset; }
    /// Another timeline begins at time 0.
    void SetTimeline(Ref<Timeline> timeline);

    /// From the present time; the first frame is shown in the next update.
    void Play();
    void Pause();
    /// Plays again if it was paused.
    void Resume();
    /// Also returns the time to 0.
    void Stop();
    /// Shows the present time now, without sounds, signals or behaviours.
    void Evaluate();

    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    double duration() const { return asset ? asset->duration() : 0; }
    double time() const { return playhead; }
    /// Jumps: signals on the way are not sent.
    void SetTime(double seconds);

    /// The object that the track acts on. Absent if there is none, and then the track does nothing.
    Ref<SceneObject> TargetOf(const Timeline::Track& track) const;

    std::map<std::string, Ref<SceneObject>> bindings;  ///< By track name.
    Wrap wrap = Wrap::Stop;
    bool playOnEnable = false;
    /// Stopping also switches off what the activation tracks show, as after their clips: a hint cut short goes.
    bool hidesShownOnStop = false;
    Event<> played, paused, stopped;

private:
    enum class State { Stopped, Playing, Paused };

    /// The time after `from`, up to and including `to`.
    struct Span {
        bool Contains(double time) const { return from < time && time <= to; }

        double from, to;
    };

    /// A sound or a behaviour that has begun.
    struct Running {
        bool IsSameAs(const Running& other) const;

        Ref<SceneObject> target;
        Timeline::Clip clip;
    };

    /// A call into game code. They are gathered first and made afterwards, as any of them may edit the timeline.
    struct Call {
        double time;
        Callback<> run;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds) override;
    bool PlaysLast() const override { return true; }

    /// Both return false if game code has since stopped, paused or moved the player.
    bool PlayTo(double time);
    bool Make(std::vector<Call> calls);

    void ForEachTrack(FunctionRef<void(const Timeline::Track&, SceneObject&)> visit) const;
    bool IsOn(const Timeline::Clip& clip, Span span) const;
    bool Show(Span span);
    void PoseTrack(const Timeline::Track& track, SceneObject& target, double time);
    std::vector<Call> MessagesIn(Span span);
    bool RunClips(Span span);
    void Begin(const Running& item);
    void End(const Running& item);
    /// Ends the running clips, and overtakes the update that may be under way.
    void Interrupt();
    void HideShown();

    Ref<Timeline> asset;
    State state = State::Stopped;
    double playhead = 0;
    bool hasPlayedPlayhead = false;  ///< What lies exactly at the playhead has been sent.
    unsigned interruptions = 0;
    std::vector<Running> running;
    PoseMixer mixer;
};

}  // namespace engine
