#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "frameworks/common/DistinctPicks.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace TQVarlowRacer {

namespace Utils {

/// Up to `size` distinct elements. It gives up after as many repeated picks as the list is long.
template <class T>
std::vector<T> GetRandomArray(const std::vector<T>& list, int size) {
    return Common::DrawDistinct(list, size);
}

template <class T>
void ShuffleArray(std::vector<T>& list) {
    engine::Random::Shuffle(list);
}

/// Shows about `count` of the objects, chosen as by `GetRandomArray`, and destroys the others.
void KeepRandom(const std::vector<engine::Ref<engine::SceneObject>>& objects, int count);

/// 75.5 seconds as "1:15.500".
std::string ConvertTimeToString(float time);

bool IsKindle();

}  // namespace Utils

namespace ExtensionMethods {

/// Maps one range onto another, without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

/// The active transforms of that name, at and below `top`.
std::vector<engine::Ref<engine::Transform>> FindChildren(engine::Transform& top, std::string_view name);

template <class T>
bool HasComponent(const engine::SceneObject& object) {
    return static_cast<bool>(object.GetComponent<T>());
}

}  // namespace ExtensionMethods

}  // namespace TQVarlowRacer
