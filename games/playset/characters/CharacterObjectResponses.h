#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Playset {

class Character;

/// The animations that a piece of furniture asks of a character seated on it, or lifted off it. It sits on the
/// object that owns the attach points, or on one of its children; the character plays them through the reaction
/// manager on the layers given.
class CharacterObjectResponses final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterObjectResponses>& type);

    void RespondToAttach(Character& character);
    /// Skipped while a finger carries the character straight over another hover target, unless forced.
    void RespondToDetach(Character& character);
    /// Nothing for a blank animation.
    static void InvokeResponseAnimation(const std::string& animation, Character& character, int layer);

    std::string m_animOnAttach;
    int m_animOnAttachLayer = 0;
    std::string m_animOnDetach;
    int m_animOnDetachLayer = 0;
    bool m_forceDetachAnim = false;
};

}  // namespace Playset
