#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace QEL {

/// On a character model: its animations call these to show or hide what the character holds, and to throw it.
class PlayerCharacterAnimHandler final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerCharacterAnimHandler>& type);

    /// 1 shows the prop, anything else hides it.
    void SetIngredientVisibility(int value);
    void SetVisible(int value);
    /// The running minigame decides whether the throw counts; one without throws ignores it.
    void ThrowIngredient();
    void SetGameInProgress(bool value) { m_gameInProgress = value; }

    engine::Ref<engine::SceneObject> m_ingredient;  ///< In the character's hand; may be absent.
    int m_playerId = 0;
    engine::Ref<engine::Animator> m_animator;

private:
    bool m_gameInProgress = true;
    bool m_paddle = false;  ///< Set by the first visibility call.
};

}  // namespace QEL
