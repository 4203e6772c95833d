#pragma once

#include <map>

#include "platform/animation/AnimationClip.h"

namespace engine {

class SceneObject;

/// Blends clips into one pose and writes it to the objects: `Add` the clips of a layer, `EndLayer`, and after the
/// last layer `Apply`.
///
/// It notes the value that a property had before it was animated. Clips fade in from that value, and the property
/// returns to it when no clip animates it any more. From then on it is left alone.
class PoseMixer {
public:
    void Add(SceneObject& root, const AnimationClip& clip, float time, float weight);
    /// Lays what was added over the layers before.
    void EndLayer(float weight = 1);
    void Apply();

    /// Looks the clips' objects up again, after they were replaced.
    void Rebind() { channelsByClip.clear(); }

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

    static constexpr int kUnbound = -1;

    const std::vector<int>& ChannelsOf(SceneObject& root, const AnimationClip& clip);
    int Bind(SceneObject& root, const AnimationClip& clip, const AnimationClip::Track& track);

    std::vector<Channel> channels;
    /// By the ids of the root and the clip, the channel of each track.
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<int>> channelsByClip;
};

}  // namespace engine
