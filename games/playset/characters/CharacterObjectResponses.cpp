/*
 * Turns a character's arrival on an attach point, or its departure, into an animation request.
 * Both responses end in one static helper, which drops blank names and passes the character's
 * name, not the character, to the reaction manager. The manager only queues the request, so
 * nothing has played yet when these calls return.
 */
#include "games/playset/characters/CharacterObjectResponses.h"

#include <algorithm>
#include <cctype>

#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/input/FerritTouchData.h"
#include "games/playset/input/InputHandler.h"

namespace Playset {
namespace {

// Empty text counts as blank too, since all_of holds for an empty range. The unsigned char keeps
// isspace off negative values, which it does not accept.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

/// The child is carrying the character straight from its seat to another target.
bool CarriedOverAHoverTarget(const Character& character) {
    const engine::Ref<InputHandler> input = InputHandler::Instance();
    // The selection test has to come before SelectedFinger is dereferenced below.
    if (!input || !character.IsThisObjectSelected()) return false;
    return static_cast<bool>(input->HandlerHelper().GetClosestPriorityHoverTarget(*character.SelectedFinger));
}

}  // namespace

void CharacterObjectResponses::Describe(engine::Type<CharacterObjectResponses>& type) {
    type.Field("m_animOnAttach", &CharacterObjectResponses::m_animOnAttach)
        .Field("m_animOnAttachLayer", &CharacterObjectResponses::m_animOnAttachLayer)
        .Field("m_animOnDetach", &CharacterObjectResponses::m_animOnDetach)
        .Field("m_animOnDetachLayer", &CharacterObjectResponses::m_animOnDetachLayer)
        .Field("m_forceDetachAnim", &CharacterObjectResponses::m_forceDetachAnim);
}

void CharacterObjectResponses::RespondToAttach(Character& character) {
    InvokeResponseAnimation(m_animOnAttach, character, m_animOnAttachLayer);
}

void CharacterObjectResponses::RespondToDetach(Character& character) {
    // Forcing is tested first, so a forced detach animation never asks the input handler.
    if (!m_forceDetachAnim && CarriedOverAHoverTarget(character)) return;
    InvokeResponseAnimation(m_animOnDetach, character, m_animOnDetachLayer);
}

void CharacterObjectResponses::InvokeResponseAnimation(const std::string& animation, Character& character, int layer) {
    if (IsBlank(animation)) return;
    if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance())
        reactions->InvokeCharacterAnimation(animation, character.GetName(), layer);
}

}  // namespace Playset
