/*
 * Picks which character stands beside the board and makes it react to turns.
 * UpdateCharacterToLocation, run on start, sets Selected, which ReactTo then poses; until
 * something is selected, ReactTo does nothing.
 */
#include "games/match3/characters/Match3CharacterController.h"

#include "games/match3/characters/CharacterController.h"
#include "games/match3/content/ContentTables.h"
#include "games/match3/entry/LevelRules.h"
#include "games/match3/entry/VarnelSave.h"
#include "platform/core/Random.h"

namespace Match3 {

void Match3CharacterController::Describe(engine::Type<Match3CharacterController>& type) {
    type.Field("m_characters", &Match3CharacterController::m_characters)
        .Method("UpdateCharacterToLocation", &Match3CharacterController::UpdateCharacterToLocation);
}

void Match3CharacterController::UpdateCharacterToLocation() {
    const CharacterId main = Content().locationOrder.GetCharacter(CurrentLocation());
    for (const engine::Ref<CharacterController>& character : m_characters) {
        if (!character) continue;
        const bool shown = character->id == main;
        character->object().SetActive(shown);
        // Selected changes only on a match, and if several entries share the id, all are shown and
        // the last is selected.
        if (shown) Selected = character;
    }
}

void Match3CharacterController::ReactTo(const Turn& turn) {
    if (!Selected) return;
    const std::optional<Reaction> reaction = ReactionTo(turn, engine::Random::Range(0, 2));
    // No reaction leaves the pose and mood as they were.
    if (!reaction) return;
    Selected->SetPose(reaction->pose);
    Selected->SetMood(reaction->mood);
}

}  // namespace Match3
