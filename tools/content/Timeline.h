#pragma once

#include "tools/content/Clip.h"

namespace content {

/// A timeline in the making. A target is a reference to an object, as seen from the player's ("." is its own); a track
/// is named after its kind and target unless `Named` follows its first clip.
///
///     Timeline("Countdown")
///         .Show("Lights", 0, 3)
///         .Play("Voice", 0, "getReady").Named("VoiceTrack")
///         .Signal("Race", 3, "Open")
///         .AttachTo(bundle, gate, {{"playOnEnable", true}});
class Timeline {
public:
    explicit Timeline(std::string name) : name(std::move(name)) {}

    /// Without a duration, one pass.
    Timeline& Animate(std::string_view target, float start, Clip clip, float duration = 0);
    /// The target is active only at such times.
    Timeline& Show(std::string_view target, float start, float duration);
    Timeline& Play(std::string_view target, float start, std::string_view sound);
    Timeline& Signal(std::string_view target, float time, std::string_view method, Json argument = {});
    /// `behaviour` names a data asset of a `TimelineBehaviour` class.
    Timeline& Run(std::string_view target, float start, float duration, std::string_view behaviour);
    /// Names the track of the clip added last.
    Timeline& Named(std::string track);
    /// Names the clip added last, as code may look it up in its track.
    Timeline& ClipNamed(std::string clip);
    Timeline& Lasting(float seconds);

    /// Adds the timeline and its clips, and gives a reference to it.
    std::string AddTo(Bundle& bundle) const;
    /// Also gives the node a "TimelinePlayer" with the timeline, its bindings and any other `fields`. Of several
    /// timelines attached to one node the last is set, and the bindings of all are kept. Returns the node.
    Node& AttachTo(Bundle& bundle, Node& node, const Json& fields = {}) const;

private:
    struct Track {
        int kind;
        std::string target, name;
        std::vector<Json> clips;
    };

    Timeline& Add(int kind, std::string_view target, Json clip);

    std::string name;
    std::vector<Track> tracks;
    std::size_t lastTrack = 0;
    std::vector<Clip> animations;
    float minDuration = 0;
};

}  // namespace content
