#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioClip.h"

namespace engine {

class SceneObject;
class TimelinePlayer;

/// A game's own kind of timeline clip: a data asset with hooks. `target` is the object of its track.
/// Players that share the timeline share it too; `Clone` it to keep state for one of them.
class TimelineBehaviour : public DataAsset {
public:
    virtual void OnClipPlay(TimelinePlayer&, SceneObject& /*target*/) {}
    virtual void OnClipFrame(TimelinePlayer&, SceneObject& /*target*/, float /*clipTime*/) {}
    /// The clip has ended, or the player was paused, stopped or moved to another time.
    virtual void OnClipPause(TimelinePlayer&, SceneObject& /*target*/) {}
};

/// A cutscene: clips on named tracks, each of which acts on one object. It may be edited at any time, and the change
/// holds for every player of it.
class Timeline final : public DataAsset {
public:
    /// Content stores these by number.
    enum class TrackKind {
        Animation,   ///< Poses the object. A clip's last pose holds until the next clip.
        Activation,  ///< The object is active during the clips, and inactive outside them.
        Audio,       ///< Plays sounds on the object's audio source, which is added if there is none.
        Signal,      ///< Sends the object a message at the start of each clip.
        Custom,      ///< Runs behaviours.
    };

    /// Besides its place in time, a clip uses only the fields for its track's kind.
    struct Clip {
        static void Describe(Type<Clip>& type);

        double end() const;

        std::string name;  ///< What the clip is called in its track, for code that looks it up; may be empty.
        double start = 0;
        double duration = 0;  ///< 0 means the length of its animation or sound.
        Ref<AnimationClip> animation;
        Ref<AudioClip> sound;
        std::string method;
        Value argument;
        Ref<TimelineBehaviour> behaviour;
    };

    struct Track {
        static void Describe(Type<Track>& type);

        std::string name;
        TrackKind kind = TrackKind::Animation;
        std::string path;  ///< Its object, below the player's, unless the player binds one. Empty for the player's own.
        bool muted = false;
        std::vector<Clip> clips;
    };

    static void Describe(Type<Timeline>& type);

    /// `fixedDuration` when it is set; else up to the end of the last clip, and at least `minDuration`.
    double duration() const;

    std::vector<Track> tracks;
    double minDuration = 0;
    double fixedDuration = 0;  ///< Above 0, the length whatever the clips hold: a clip beyond it is cut short.
};

}  // namespace engine
