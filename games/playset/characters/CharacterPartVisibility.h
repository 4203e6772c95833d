#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Playset {

/// Hides and shows a character's legs, such as while it sits in a car.
class CharacterPartVisibility final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterPartVisibility>& type);

    void ShowLegs();
    void HideLegs();

    std::vector<engine::Ref<engine::SceneObject>> m_leftLegParts;
    std::vector<engine::Ref<engine::SceneObject>> m_rightLegParts;

private:
    /// Each part and its direct children.
    static void SetPartsVisibility(const std::vector<engine::Ref<engine::SceneObject>>& parts, bool visible);
};

}  // namespace Playset
