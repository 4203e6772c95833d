/*
 * Switches two lists of leg parts on or off together, as whole scene objects. Both public methods
 * run the left and the right list through one helper with the same flag.
 */
#include "games/playset/characters/CharacterPartVisibility.h"

#include "platform/scene/Transform.h"

namespace Playset {

void CharacterPartVisibility::Describe(engine::Type<CharacterPartVisibility>& type) {
    type.Field("m_leftLegParts", &CharacterPartVisibility::m_leftLegParts)
        .Field("m_rightLegParts", &CharacterPartVisibility::m_rightLegParts)
        .Method("ShowLegs", &CharacterPartVisibility::ShowLegs)
        .Method("HideLegs", &CharacterPartVisibility::HideLegs);
}

void CharacterPartVisibility::ShowLegs() {
    SetPartsVisibility(m_leftLegParts, true);
    SetPartsVisibility(m_rightLegParts, true);
}

void CharacterPartVisibility::HideLegs() {
    SetPartsVisibility(m_leftLegParts, false);
    SetPartsVisibility(m_rightLegParts, false);
}

void CharacterPartVisibility::SetPartsVisibility(const std::vector<engine::Ref<engine::SceneObject>>& parts,
                                                 bool visible) {
    for (const engine::Ref<engine::SceneObject>& part : parts) {
        // Empty slots are passed over, and the parts after them still change.
        if (!part) continue;
        part->SetActive(visible);
        // Children get the flag themselves, so ShowLegs also turns on a child that was off before
        // HideLegs.
        for (const engine::Ref<engine::Transform>& child : part->transform().Children()) {
            if (child) child->object().SetActive(visible);
        }
    }
}

}  // namespace Playset
