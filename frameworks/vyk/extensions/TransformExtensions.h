#pragma once

#include <string_view>

#include "platform/scene/Transform.h"

namespace VYK::Extensions {

enum class CompareType { Equals = 0, Contains = 1, StartsWith = 2, EndsWith = 3 };

/// The first object, the parent itself included, whose name matches, breadth first and inactive ones too.
engine::Ref<engine::Transform> FindDeepChild(engine::Transform& parent, std::string_view name,
                                             CompareType compare = CompareType::Equals);
/// The object and all below it. An unknown layer name changes nothing.
void SetLayerRecursive(engine::Transform& root, std::string_view layer);
void SetLayerRecursive(engine::Transform& root, int layer);

}  // namespace VYK::Extensions
