#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

/// A long frame over a very short loop skips the passes before these.
constexpr double kMostPassesInOneStep = 64;
/// In passes. A cue at the very start of a loop comes just after the pass before has ended, so that playing that
/// stops exactly there, as a state that is left at an exit time of 1, does not also send the next pass's cue.
constexpr double kOpening = 1e-6;

}  // namespace

void AnimationClip::Key::Describe(Type<Key>& type) {
    type.Field("time", &Key::time).Field("value", &Key::value).Field("ease", &Key::ease);
}

void AnimationClip::Track::Describe(Type<Track>& type) {
    type.Field("path", &Track::path)
        .Field("component", &Track::component)
        .Field("property", &Track::property)
        .Field("keys", &Track::keys);
}

void AnimationClip::Cue::Describe(Type<Cue>& type) {
    type.Field("time", &Cue::time).Field("method", &Cue::method).Field("argument", &Cue::argument);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("frameRate", &AnimationClip::frameRate)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

Value AnimationClip::Track::Sample(float time) const {
    if (keys.empty()) return {};
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Value& from = std::prev(next)->value;
    if (next == keys.end()) return from;

    const float progress = Eased(next->ease, Math::InverseLerp(std::prev(next)->time, next->time, time));
    switch (from.kind()) {
        case Value::Kind::Integer:
        case Value::Kind::Real: return std::lerp(from.number(), next->value.number(), double(progress));
        case Value::Kind::Vector: return LerpUnclamped(from.vector(), next->value.vector(), progress);
        default: return from;
    }
}

float AnimationClip::TimeAfter(double seconds, bool wraps) const {
    if (length <= 0) return 0;
    return float(wraps ? seconds - std::floor(seconds / length) * length : Math::Clamp(seconds, 0, length));
}

void AnimationClip::ForEachCue(double from, double to, bool wraps, FunctionRef<void(const Cue&)> visit) const {
    if (events.empty()) return;
    const double lastPass = wraps ? std::floor(to) : 0;
    const double firstPass = wraps ? std::max({std::floor(from), lastPass - kMostPassesInOneStep, 0.0}) : 0;
    for (int i = 0; i <= Math::ToInt(lastPass - firstPass); ++i) {
        const double pass = firstPass + i;
        for (const Cue& cue : events) {
            const double into = length > 0 ? double(cue.time) / length : 0;
            const double at = pass + (pass > 0 && into <= 0 ? kOpening : into);
            if (from < at && at <= to) visit(cue);
        }
    }
}

void AnimationClip::OnLoad() {
    for (Track& track : tracks) {
        std::ranges::stable_sort(track.keys, {}, &Key::time);
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
    std::ranges::stable_sort(events, {}, &Cue::time);
    if (!events.empty()) length = std::max(length, events.back().time);
}

}  // namespace engine
