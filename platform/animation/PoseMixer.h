#pragma once

#include <map>

#include "platform/animation/AnimationClip.h"

namespace engine {

class SceneObject;

/// Blends clips into one pose and writes it to the objects: `Add` the clips of a layer, `EndLayer`, and after the
/// last layer `Apply`.
///
/// It notes the value that a property had before it was animated. Clips fade in from that value, and the property
/// returns to it when no clip animates it any more. From then on it is left alone. What it knows of an object ends
/// when the object is destroyed: a part that the game puts in its place is looked up again.
class PoseMixer {
public:
    void Add(SceneObject& root, const AnimationClip& clip, float time, float weight);
    /// Lays what was added over the layers before.
    void EndLayer(float weight = 1);
    void Apply();

    /// Looks the clips' objects up again, after they were replaced.
    void Rebind() { bindings.clear(); }

private:
    enum class Blending { Plain, Angles, Rotation };

    struct Channel {
        Value Blend(const Value& from, const Value& to, float share) const;

        Property property;
        Blending blending = Blending::Plain;
        Value rest, layer, result;
        float layerWeight = 0;
        bool isDriven = false;
        bool wasDriven = false;
    };

    /// Where the tracks of one clip on one root lead.
    struct Binding {
        Handle root, clip;
        std::vector<int> channels;  ///< Of each track.
        bool reported = false;      ///< What it lacks was logged once; a lookup after a loss is quiet.
    };

    static constexpr int kUnbound = -1;

    const std::vector<int>& ChannelsOf(SceneObject& root, const AnimationClip& clip);
    int Bind(SceneObject& root, const AnimationClip& clip, const AnimationClip::Track& track, bool report);
    void ForgetTheGone();

    std::vector<Channel> channels;
    /// By the ids of the root and the clip.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Binding> bindings;
};

}  // namespace engine
