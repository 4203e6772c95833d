#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Common {

/// 75.5 seconds as "1:15.500": whole minutes, then seconds with three decimals.
std::string RaceTimeText(float seconds);

/// Amazon's tablets get lighter quality settings.
bool IsKindle();

/// The active transforms of that name, at and below `top`, depth first.
std::vector<engine::Ref<engine::Transform>> FindChildren(engine::Transform& top, std::string_view name);

}  // namespace Common
