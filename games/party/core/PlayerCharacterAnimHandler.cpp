/*
 * Carries out the calls that act on a character's prop, mesh and throw. A throw goes to the
 * running minigame, and its answer comes back either to SetIngredientVisibility, which hides the
 * prop, or to the animator as an error flag. With no minigame running, a throw does nothing.
 */
#include "games/party/core/PlayerCharacterAnimHandler.h"

#include "games/party/core/BaseMinigame.h"
#include "games/party/core/Global.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace QEL {

void PlayerCharacterAnimHandler::Describe(engine::Type<PlayerCharacterAnimHandler>& type) {
    type.Field("m_ingredient", &PlayerCharacterAnimHandler::m_ingredient)
        .Field("m_playerId", &PlayerCharacterAnimHandler::m_playerId)
        .Field("m_animator", &PlayerCharacterAnimHandler::m_animator)
        .Method("SetIngredientVisibility", &PlayerCharacterAnimHandler::SetIngredientVisibility)
        .Method("SetVisible", &PlayerCharacterAnimHandler::SetVisible)
        .Method("ThrowIngredient", &PlayerCharacterAnimHandler::ThrowIngredient)
        .Method("SetGameInProgress", &PlayerCharacterAnimHandler::SetGameInProgress);
}

void PlayerCharacterAnimHandler::SetIngredientVisibility(int value) {
    const int minigameId = Global::Shared().minigameId;
    // The paddle effect is held back on the first call, because m_paddle is set at the end of this
    // method; later calls play it whether they show or hide. Player 0 looks for
    // "KayakP1/FxPaddleAppear", and a missing object or particle system is passed over.
    if (minigameId == Global::MINIGAME_KAYAKRACE && m_paddle) {
        const std::string kayak = "KayakP" + std::to_string(m_playerId + 1) + "/FxPaddleAppear";
        if (const engine::Ref<engine::SceneObject> effect = engine::SceneObject::Find(kayak)) {
            if (const engine::Ref<engine::ParticleSystem> particles = effect->GetComponent<engine::ParticleSystem>()) {
                particles->Play();
            }
        }
    }
    // The bakery keeps its trays in hand while a round runs.
    const BaseMinigame* game = BaseMinigame::instance();
    if (minigameId == Global::MINIGAME_BAKERYDASH && game && game->Started()) return;
    // While m_gameInProgress is false the prop keeps its present state: a call to hide it is
    // ignored too.
    if (m_gameInProgress && m_ingredient) m_ingredient->SetActive(value == 1);
    m_paddle = true;
}

// Switches the one skinned mesh renderer that the search returns; the object itself stays active.
void PlayerCharacterAnimHandler::SetVisible(int value) {
    if (const engine::Ref<engine::SkinnedMeshRenderer> mesh =
            object().GetComponentInChildren<engine::SkinnedMeshRenderer>()) {
        mesh->SetEnabled(value == 1);
    }
}

void PlayerCharacterAnimHandler::ThrowIngredient() {
    BaseMinigame* game = BaseMinigame::instance();
    if (!game) return;
    // The answer has three states: empty means that the throw is ignored, true that it counts, and
    // false that it fails.
    const std::optional<bool> accepted = game->ResolvePlayerThrow(m_playerId);
    if (!accepted) return;
    if (*accepted) {
        SetIngredientVisibility(0);
    } else if (m_animator) {
        m_animator->SetBool("mg_throwError", true);
    }
}

}  // namespace QEL
