#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Makes everything drawn at and below its object sort as one: the group takes its place among the others by its own
/// layer, order and distance, and its members are drawn together, sorted among themselves by theirs. A character of
/// many parts then passes in front of or behind another as a whole.
class SortingGroup final : public Component {
public:
    static void Describe(Type<SortingGroup>& type);

    /// The nearest enabled group at or above the object, or null.
    static const SortingGroup* Of(const SceneObject& object);

    int sortingLayer = 0;
    int sortingOrder = 0;
};

}  // namespace engine
