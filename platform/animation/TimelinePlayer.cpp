/*
 * Moves a playhead over a timeline and makes its tracks act on their objects. Advance cuts a frame
 * into passes, and PlayTo takes each through poses and activation, then sound and behaviour clips,
 * then messages. Hooks and messages may pause, stop or move the player in the middle of this, so
 * Interrupt raises a counter, and code that calls out compares it with the value seen before. The
 * list of running clips links one step to the next: a wanted clip missing from it is begun, and
 * one no longer wanted is ended.
 */
#include "platform/animation/TimelinePlayer.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Guard.h"

namespace engine {
namespace {

using TrackKind = Timeline::TrackKind;

/// How far before the playhead a first step begins, in seconds, so that it takes in what lies exactly there.
constexpr double kInstant = 1e-6;
/// In passes. It keeps a cue at the very end of a clip from being lost.
constexpr double kRounding = 1e-12;
/// A long frame over a very short loop skips the passes after these.
constexpr int kMostPassesInOneStep = 64;

}  // namespace

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
    type.Base<AnimationPlayer>()
        .Property("timeline", &TimelinePlayer::timeline, &TimelinePlayer::SetTimeline)
        .DerivedProperty("time", &TimelinePlayer::time, &TimelinePlayer::SetTime)
        .Field("bindings", &TimelinePlayer::bindings)
        .Field("wrap", &TimelinePlayer::wrap)
        .Field("playOnEnable", &TimelinePlayer::playOnEnable)
        .Field("hidesShownOnStop", &TimelinePlayer::hidesShownOnStop)
        .Field("played", &TimelinePlayer::played)
        .Field("paused", &TimelinePlayer::paused)
        .Field("stopped", &TimelinePlayer::stopped)
        .Method("Play", &TimelinePlayer::Play)
        .Method("Pause", &TimelinePlayer::Pause)
        .Method("Resume", &TimelinePlayer::Resume)
        .Method("Stop", &TimelinePlayer::Stop)
        .Method("Evaluate", &TimelinePlayer::Evaluate);
}

void TimelinePlayer::SetTimeline(Ref<Timeline> timeline) {
    if (std::exchange(asset, timeline) != timeline) SetTime(0);
}

void TimelinePlayer::Play() {
    if (asset && std::exchange(state, State::Playing) != State::Playing) played.Raise();
}

void TimelinePlayer::Pause() {
    if (!IsPlaying()) return;
    // The state changes first, so hooks that Interrupt calls see a paused player. The clips it
    // ends are begun again after Resume, sounds at the playhead's place in them.
    state = State::Paused;
    Interrupt();
    paused.Raise();
}

void TimelinePlayer::Resume() {
    if (IsPaused()) Play();
}

void TimelinePlayer::Stop() {
    const bool wasStopped = std::exchange(state, State::Stopped) == State::Stopped;
    SetTime(0);
    if (hidesShownOnStop && !wasStopped) HideShown();
    if (!wasStopped) stopped.Raise();
}

void TimelinePlayer::Evaluate() {
    const double time = std::min(playhead, duration());
    Show({time, time});
}

void TimelinePlayer::SetTime(double seconds) {
    // Negative times and NaN become 0.
    playhead = seconds > 0 ? seconds : 0;
    // Makes the next step begin kInstant earlier, so that a signal exactly at the new time is
    // sent.
    hasPlayedPlayhead = false;
    Interrupt();
}

Ref<SceneObject> TimelinePlayer::TargetOf(const Timeline::Track& track) const {
    // A binding decides even when its object is null; the path is then not tried, and ForEachTrack
    // skips the track.
    if (const auto bound = bindings.find(track.name); bound != bindings.end()) return bound->second;
    return track.path.empty() ? Ref(object()) : object().FindChild(track.path);
}

void TimelinePlayer::OnEnable() {
    AnimationPlayer::OnEnable();
    if (playOnEnable) Play();
}

void TimelinePlayer::Advance(float seconds) {
    if (!IsPlaying()) return;
    const double end = duration();
    double goal = playhead + seconds;
    // With an end of 2, a playhead at 1.5 and a looping step of 5, the goal is 6.5: it plays to 2
    // three times while the goal falls to 4.5, 2.5 and 0.5, then plays to 0.5.
    for (int pass = 0;; ++pass) {
        if (!PlayTo(std::min(goal, end)) || goal < end) return;
        if (wrap == Wrap::Hold) return Interrupt();
        // A looping timeline with no length would never get past its end, so it stops as well.
        if (wrap == Wrap::Stop || end <= 0) return Stop();
        // Every pass that the frame covers is played, so that each sends what it holds.
        SetTime(0);
        if (!IsPlaying()) return;
        goal = pass < kMostPassesInOneStep ? goal - end : std::fmod(goal, end);
    }
}

bool TimelinePlayer::PlayTo(double time) {
    const Span span{std::exchange(hasPlayedPlayhead, true) ? playhead : playhead - kInstant, time};
    // Set before anything is called, so that hooks and messages read the new time.
    playhead = time;
    if (!Show(span) || !RunClips(span)) return false;
    return Make(MessagesIn(span));
}

bool TimelinePlayer::Make(std::vector<Call> calls) {
    const unsigned before = interruptions;
    std::ranges::stable_sort(calls, {}, &Call::time);
    for (const Call& call : calls) {
        // Pausing leaves the playhead where it is, so what it has passed must still be sent.
        if (interruptions == before || IsPaused()) call.run();
    }
    return interruptions == before;
}

void TimelinePlayer::ForEachTrack(FunctionRef<void(const Timeline::Track&, SceneObject&)> visit) const {
    if (!asset) return;
    for (const Timeline::Track& track : asset->tracks) {
        if (const Ref<SceneObject> target = TargetOf(track); target && !track.muted) visit(track, *target);
    }
}

// A frame from 0.99 to 1.02 still meets a clip from 1.00 to 1.01, because it contains the start.
bool TimelinePlayer::IsOn(const Timeline::Clip& clip, Span span) const {
    // A clip that is shorter than the frame is on for that frame.
    return span.Contains(clip.start) || (clip.start <= span.to && span.to < clip.end());
}

bool TimelinePlayer::Show(Span span) {
    const double end = duration();
    const auto isShown = [&](const Timeline::Clip& clip) {
        // Clip ends are exclusive, so without the second test an object shown up to the timeline's
        // end would vanish on its last frame.
        return IsOn(clip, span) || (span.to >= end && clip.end() >= end);
    };

    // The switches wait until the tracks have been walked and the poses applied, and are dropped
    // if applying the poses interrupted the player.
    std::vector<Call> switches;
    ForEachTrack([&](const Timeline::Track& track, SceneObject& target) {
        if (track.kind == TrackKind::Animation) PoseTrack(track, target, span.to);
        if (track.kind != TrackKind::Activation) return;
        const bool active = std::ranges::any_of(track.clips, isShown);
        if (active != target.activeSelf())
            switches.push_back({span.to, {target, [&target, active] { target.SetActive(active); }}});
    });
    const unsigned before = interruptions;
    mixer.Apply();
    return interruptions == before && Make(std::move(switches));
}

void TimelinePlayer::PoseTrack(const Timeline::Track& track, SceneObject& target, double time) {
    const Timeline::Clip* latest = nullptr;
    for (const Timeline::Clip& clip : track.clips) {
        if (clip.animation && clip.start <= time && (!latest || clip.start >= latest->start)) latest = &clip;
    }
    if (!latest) return;
    const AnimationClip& animation = *latest->animation;
    // A clip from 1 to 3 is held at its end: at time 5 it is sampled at min(5, 3) - 1 = 2.
    mixer.Add(target, animation, animation.TimeAfter(std::min(time, latest->end()) - latest->start, animation.loop), 1);
    mixer.EndLayer();
}

std::vector<TimelinePlayer::Call> TimelinePlayer::MessagesIn(Span span) {
    std::vector<Call> calls;
    ForEachTrack([&](const Timeline::Track& track, SceneObject& target) {
        const auto send = [&](double time, const std::string& method, const Value& argument) {
            calls.push_back({time, {target, [&target, method, argument] { target.Send(method, argument); }}});
        };
        for (const Timeline::Clip& clip : track.clips) {
            if (track.kind == TrackKind::Signal && span.Contains(clip.start))
                send(clip.start, clip.method, clip.argument);
            if (track.kind != TrackKind::Animation || !clip.animation || clip.animation->length <= 0) continue;
            const AnimationClip& animation = *clip.animation;
            // Past the clip's end both ends of the range clamp to the same value, so its cues are
            // not sent again. The shared kRounding keeps neighbouring ranges joined.
            const auto passesAt = [&](double time) {
                return (std::min(time, clip.end()) - clip.start) / animation.length + kRounding;
            };
            animation.ForEachCue(passesAt(span.from), passesAt(span.to), animation.loop,
                                 [&](const auto& cue) { send(clip.start + cue.time, cue.method, cue.argument); });
        }
    });
    return calls;
}

bool TimelinePlayer::RunClips(Span span) {
    std::vector<Running> wanted;
    ForEachTrack([&](const Timeline::Track& track, SceneObject& target) {
        if (track.kind != TrackKind::Audio && track.kind != TrackKind::Custom) return;
        for (const Timeline::Clip& clip : track.clips) {
            if (IsOn(clip, span)) wanted.push_back({target, clip});
        }
    });
    const auto isAmong = [](const std::vector<Running>& list, const Running& item) {
        return std::ranges::any_of(list, [&](const Running& other) { return other.IsSameAs(item); });
    };

    const unsigned before = interruptions;
    // The loop runs over a copy because End erases from `running`. Ending comes before beginning,
    // or an old clip with the same sound would stop the new one on a shared source.
    for (const Running& item : std::vector(running)) {
        if (!isAmong(wanted, item)) End(item);
    }
    for (const Running& item : wanted) {
        // Both tests are repeated for each clip, as the hook of an earlier one may have
        // interrupted the player or removed the object.
        if (interruptions == before && item.target && !isAmong(running, item)) Begin(item);
        if (interruptions == before && item.target && item.clip.behaviour) {
            item.clip.behaviour->OnClipFrame(*this, *item.target, float(playhead - item.clip.start));
        }
    }
    return interruptions == before;
}

void TimelinePlayer::Begin(const Running& item) {
    // Listed before the hook runs, so that an interruption from inside OnClipPlay also ends this
    // clip.
    running.push_back(item);
    if (item.clip.sound) {
        auto& source = item.target->GetOrAddComponent<AudioSource>();
        source.SetClip(item.clip.sound);
        source.Stop();
        source.SetTime(float(playhead - item.clip.start));
        source.Play();
    }
    if (item.clip.behaviour) item.clip.behaviour->OnClipPlay(*this, *item.target);
}

void TimelinePlayer::End(const Running& item) {
    // Erasing first keeps a hook that interrupts the player again from ending the same clip twice.
    const bool wasRunning = std::erase_if(running, [&](const Running& other) { return other.IsSameAs(item); }) > 0;
    if (!wasRunning || !item.target) return;
    const Ref<AudioSource> source = item.target->GetComponent<AudioSource>();
    if (source && item.clip.sound && source->clip() == item.clip.sound) source->Stop();
    if (item.clip.behaviour) Guard(this, [&] { item.clip.behaviour->OnClipPause(*this, *item.target); });
}

void TimelinePlayer::HideShown() {
    std::vector<Ref<SceneObject>> shown;
    ForEachTrack([&](const Timeline::Track& track, SceneObject& target) {
        if (track.kind == TrackKind::Activation && target.activeSelf()) shown.emplace_back(target);
    });
    for (const Ref<SceneObject>& target : shown) {
        if (target) target->SetActive(false);
    }
}

void TimelinePlayer::Interrupt() {
    ++interruptions;
    for (const Running& item : std::vector(running)) End(item);
}

// Compares contents, not addresses, so a running clip is recognised after the list of clips has
// been edited; changing its start, sound or behaviour makes it another clip.
bool TimelinePlayer::Running::IsSameAs(const Running& other) const {
    return target == other.target && clip.start == other.clip.start && clip.sound == other.clip.sound &&
           clip.behaviour == other.clip.behaviour;
}

}  // namespace engine
