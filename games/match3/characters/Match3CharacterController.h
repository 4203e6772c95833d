#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Match3 {

class CharacterController;
struct Turn;

/// The character beside the board: the main character of the current location, who cheers combos and long lines.
class Match3CharacterController final : public engine::Component {
public:
    static void Describe(engine::Type<Match3CharacterController>& type);

    /// Shows only the location's main character. When none matches, the one selected before stays selected.
    void UpdateCharacterToLocation();
    /// A combo of two or more, or a line of four or more, poses the selected character.
    void ReactTo(const Turn& turn);

    std::vector<engine::Ref<CharacterController>> m_characters;
    engine::Ref<CharacterController> Selected;

private:
    void OnStart() override { UpdateCharacterToLocation(); }
};

}  // namespace Match3
