/*
 * Collects clips on tracks through chained calls, then writes them to a bundle as one "Timeline"
 * asset. Every clip goes through `Add`, which leaves `lastTrack` at the track it used, and `Named`
 * and `ClipNamed` act on that, so they must follow a clip. `AttachTo` calls `AddTo` itself, and
 * binds each track's name to its target on the node's player.
 */
#include "tools/content/Timeline.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/animation/Timeline.h"

namespace content {
namespace {

using Kind = engine::Timeline::TrackKind;

constexpr std::string_view kPlayer = "TimelinePlayer";

// Clip 0 of "Countdown" is "Countdown/Countdown-0". `Animate` and `AddTo` must both number clips
// by their place in `animations`, or references would miss their clips.
std::string ClipPath(std::string_view timeline, std::size_t index) {
    return fmt::format("{0}/{0}-{1}", timeline, index);
}

}  // namespace

Timeline& Timeline::Animate(std::string_view target, float start, Clip clip, float duration) {
    // Taken before the push, while the size is still the index this clip is about to get.
    const std::string reference = "@" + ClipPath(name, animations.size());
    animations.push_back(std::move(clip));
    return Add(int(Kind::Animation), target, {{"start", start}, {"duration", duration}, {"animation", reference}});
}

Timeline& Timeline::Show(std::string_view target, float start, float duration) {
    return Add(int(Kind::Activation), target, {{"start", start}, {"duration", duration}});
}

Timeline& Timeline::Play(std::string_view target, float start, std::string_view sound) {
    return Add(int(Kind::Audio), target, {{"start", start}, {"sound", sound}});
}

Timeline& Timeline::Signal(std::string_view target, float time, std::string_view method, Json argument) {
    Json clip = {{"start", time}, {"method", method}};
    if (!argument.IsNull()) clip.Set("argument", std::move(argument));
    return Add(int(Kind::Signal), target, std::move(clip));
}

Timeline& Timeline::Run(std::string_view target, float start, float duration, std::string_view behaviour) {
    return Add(int(Kind::Custom), target, {{"start", start}, {"duration", duration}, {"behaviour", behaviour}});
}

Timeline& Timeline::Named(std::string track) {
    // `at` throws if no clip has been added yet. A renamed track still takes later clips, as `Add`
    // matches by kind and target, not by name.
    tracks.at(lastTrack).name = std::move(track);
    return *this;
}

Timeline& Timeline::ClipNamed(std::string clip) {
    tracks.at(lastTrack).clips.back().Set("name", std::move(clip));
    return *this;
}

Timeline& Timeline::Lasting(float seconds) {
    minDuration = seconds;
    return *this;
}

std::string Timeline::AddTo(Bundle& bundle) const {
    for (std::size_t i = 0; i < animations.size(); ++i) animations[i].AddTo(bundle, ClipPath(name, i));
    std::vector<Json> list;
    for (const Track& track : tracks)
        list.push_back({{"name", track.name}, {"kind", track.kind}, {"clips", track.clips}});
    bundle.AddData(name, "Timeline", {{"tracks", list}, {"minDuration", minDuration}});
    return "@" + name;
}

Node& Timeline::AttachTo(Bundle& bundle, Node& node, const Json& fields) const {
    Json bindings = Json::Object();
    const Json object = node.ToJson();
    for (const Json& component : object["components"].items()) {
        // Starts from the bindings of a player already on the node, so that timelines attached
        // earlier keep theirs when the component is set below.
        if (component["type"] == kPlayer) bindings.Merge(component["bindings"]);
    }
    for (const Track& track : tracks) bindings.Set(track.name, track.target);
    return node.Set(kPlayer, Json{{"timeline", AddTo(bundle)}, {"bindings", bindings}}.Merge(fields));
}

Timeline& Timeline::Add(int kind, std::string_view target, Json clip) {
    const auto fits = [&](const Track& track) { return track.kind == kind && track.target == target; };
    // Without a match this is `tracks.size()`, the very index the new track gets when pushed, so
    // `lastTrack` is right either way.
    lastTrack = std::ranges::find_if(tracks, fits) - tracks.begin();
    if (lastTrack == tracks.size()) tracks.push_back({kind, std::string(target), fmt::format("{} {}", target, kind)});
    tracks[lastTrack].clips.push_back(std::move(clip));
    return *this;
}

}  // namespace content
