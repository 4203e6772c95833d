/*
 * Swaps clips inside a timeline to suit the direction of the object it plays on. The direction
 * comes from a sibling component, the timeline from the player, and each map then names the track
 * and clip to overwrite. It has to run before the timeline plays, and again whenever the direction
 * changes.
 */
#include "games/lanedefence/animation/DirectionalAnimationMap.h"

#include "games/lanedefence/effects/VFXPlayers.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {
namespace {

const IDirection* DirectionOn(engine::SceneObject& object) {
    // `IDirection` is an interface and not a component type, so each component is cast in turn and
    // the first match is used.
    for (const engine::Ref<engine::Component>& found : object.GetComponents<engine::Component>())
        if (const auto* direction = found ? dynamic_cast<const IDirection*>(found.Get()) : nullptr) return direction;
    return nullptr;
}

}  // namespace

void ClipDirectionalMap::Describe(engine::Type<ClipDirectionalMap>& type) {
    type.Field("_trackTargetName", &ClipDirectionalMap::_trackTargetName)
        .Field("_clipTargetName", &ClipDirectionalMap::_clipTargetName)
        .Field("_animationClipUp", &ClipDirectionalMap::_animationClipUp)
        .Field("_animationClipDown", &ClipDirectionalMap::_animationClipDown)
        .Field("_animationClipLeft", &ClipDirectionalMap::_animationClipLeft)
        .Field("_animationClipRight", &ClipDirectionalMap::_animationClipRight);
}

engine::Ref<engine::AnimationClip> ClipDirectionalMap::ClipFor(Direction direction) const {
    switch (direction) {
        case Direction::Up: return _animationClipUp;
        case Direction::Down: return _animationClipDown;
        case Direction::Left: return _animationClipLeft;
        case Direction::Right: return _animationClipRight;
    }
    return {};
}

void DirectionalAnimationMap::Describe(engine::Type<DirectionalAnimationMap>& type) {
    type.Field("_director", &DirectionalAnimationMap::_director)
        .Field("_maps", &DirectionalAnimationMap::_maps)
        .Method("MapDirectionAnimation", &DirectionalAnimationMap::MapDirectionAnimation);
}

void DirectionalAnimationMap::MapDirectionAnimation() {
    _director = GetComponent<engine::TimelinePlayer>();
    const IDirection* aim = DirectionOn(object());
    if (!_director || !aim) return;
    const engine::Ref<engine::Timeline> timeline = _director->timeline();
    if (!timeline) return;
    const Direction direction = aim->direction();
    // Checked before anything is written, because `ClipFor` returns an empty clip for other
    // directions and that would wipe the timeline's own.
    if (!IsLaneDirection(direction)) return;
    for (const ClipDirectionalMap& map : _maps) {
        for (engine::Timeline::Track& track : timeline->tracks) {
            if (track.name != map._trackTargetName) continue;
            // Only `animation` changes; the name stays, so the next call finds the same clip
            // again. There is no early exit, so all clips that share the names are swapped: facing
            // left, each gets `_animationClipLeft`.
            for (engine::Timeline::Clip& clip : track.clips)
                if (clip.name == map._clipTargetName) clip.animation = map.ClipFor(direction);
        }
    }
}

}  // namespace Wobbletons
