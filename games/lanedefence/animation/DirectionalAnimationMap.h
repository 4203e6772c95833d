#pragma once

#include <string>
#include <vector>

#include "games/lanedefence/board/Direction.h"
#include "platform/scene/Component.h"

namespace engine {
class AnimationClip;
class TimelinePlayer;
}  // namespace engine

namespace Wobbletons {

/// Which clip of a cut-scene to swap for one of four, by the direction that the scene plays in. The clip is found by
/// its track's name and its own.
struct ClipDirectionalMap {
    static void Describe(engine::Type<ClipDirectionalMap>& type);

    /// Absent for a direction outside the four: such a scene keeps its clip.
    engine::Ref<engine::AnimationClip> ClipFor(Direction direction) const;

    std::string _trackTargetName;
    std::string _clipTargetName;
    engine::Ref<engine::AnimationClip> _animationClipUp;
    engine::Ref<engine::AnimationClip> _animationClipDown;
    engine::Ref<engine::AnimationClip> _animationClipLeft;
    engine::Ref<engine::AnimationClip> _animationClipRight;
};

/// Beside a cut-scene that plays in a direction (an `IDirection` on the same object): turns its clips towards that
/// direction before it plays. The change is made to the timeline itself, which every copy of the scene shares, so
/// each play maps again.
class DirectionalAnimationMap final : public engine::Component {
public:
    static void Describe(engine::Type<DirectionalAnimationMap>& type);

    /// Without a timeline player, or without a direction on the object, nothing changes.
    void MapDirectionAnimation();

    engine::Ref<engine::TimelinePlayer> _director;
    std::vector<ClipDirectionalMap> _maps;
};

}  // namespace Wobbletons
