#pragma once

#include "platform/scene/Asset.h"
#include "platform/tween/Ease.h"

namespace engine {

/// Values over time for described properties of an object and its descendants, and calls at given times.
/// Animators, timelines and skeletons play clips.
class AnimationClip final : public DataAsset {
public:
    struct Key {
        static void Describe(Type<Key>& type);

        float time = 0;
        Value value;               ///< Real numbers and vectors blend; flags, texts and references hold.
        Ease ease = Ease::Linear;  ///< Of the way from the key before.
    };

    struct Track {
        static void Describe(Type<Track>& type);

        /// Before the first key and after the last, their values.
        Value Sample(float time) const;

        std::string path;       ///< Of a descendant; empty for the object that plays the clip.
        std::string component;  ///< A type name. If empty: the object, its transform, or the first with the property.
        std::string property;   ///< "localScale", "color.a", "sprite", "active".
        std::vector<Key> keys;  ///< In order of time.
    };

    /// Sent as a message to the object that plays the clip.
    struct Cue {
        static void Describe(Type<Cue>& type);

        float time = 0;
        std::string method;
        Value argument;
    };

    static void Describe(Type<AnimationClip>& type);

    /// The place in the clip after playing for so long: wrapped around, or held at the end.
    float TimeAfter(double seconds, bool wraps) const;

    /// Visits, in order, the cues that playing passes after `from` and up to `to`, which are counted in passes
    /// (1 is the clip's length). Begin a little below 0 to take in the cues at the very start.
    void ForEachCue(double from, double to, bool wraps, FunctionRef<void(const Cue&)> visit) const;

    float length = 0;      ///< In seconds. Loading makes it reach the last key and the last cue.
    float frameRate = 60;  ///< Frames in a second, for whoever counts places in the clip by frames.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;  ///< In order of time.

private:
    void OnLoad() override;
};

}  // namespace engine
