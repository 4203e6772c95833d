#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math/Rect.h"
#include "testing/rig/Target.h"

/// What a player sees of the scenes, worked out without drawing them.
namespace rig::Sight {

/// The objects that the target stands for, active or not, in the order of their trees.
std::vector<engine::Ref<engine::SceneObject>> Matches(const Target& target);

/// The screen pixels around its rectangle or its renderer; of size 0 for a bare transform. None if no camera sees it.
std::optional<engine::Rect> AreaOf(engine::SceneObject& object);
bool IsShown(engine::SceneObject& object);
/// The screen pixels that the shown pictures at and under the object cover together; none when nothing shows.
std::optional<engine::Rect> PicturesArea(engine::SceneObject& object);
std::optional<std::string> TextOn(engine::SceneObject& object);

struct Reach {
    std::optional<engine::Vec2> point;  ///< Where a finger lands on the object.
    std::string obstacle;               ///< Why there is no such place.
};
Reach TryToReach(engine::SceneObject& object);

std::string DescribeScreen();

}  // namespace rig::Sight
