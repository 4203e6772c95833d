#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frameworks/common/DistinctPicks.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace Studio {

namespace Utils {

/// 75.5 seconds as "1:15.500": whole minutes, then seconds with three decimals.
std::string ConvertTimeToString(float time);

/// Amazon's tablets get lighter quality settings.
bool IsKindle();

/// Up to `size` distinct elements, in the order drawn; it gives up after as many repeats as the list is long.
template <class T>
std::vector<T> GetRandomArray(const std::vector<T>& list, int size) {
    return Common::DrawDistinct(list, size);
}

template <class T>
void ShuffleArray(std::vector<T>& list) {
    engine::Random::Shuffle(list);
}

template <class T>
bool HasComponent(const engine::SceneObject& object) {
    return static_cast<bool>(object.GetComponent<T>());
}

}  // namespace Utils

namespace ExtensionMethods {

/// Maps one range onto another, without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

/// The active transforms of that name, at and below `top`, depth first.
std::vector<engine::Ref<engine::Transform>> FindChildren(engine::Transform& top, std::string_view name);

}  // namespace ExtensionMethods

}  // namespace Studio
