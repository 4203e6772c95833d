/*
 * Poses a character by firing animator triggers: SetPose and SetMood each turn an id into its name
 * and pass it to Fire with their own layer.
 */
#include "games/match3/characters/CharacterController.h"

namespace Match3 {

void CharacterController::Describe(engine::Type<CharacterController>& type) {
    type.Field("id", &CharacterController::id)
        .Field("m_animator", &CharacterController::m_animator)
        .Method("SetPose", &CharacterController::SetPose)
        .Method("SetMood", &CharacterController::SetMood);
}

void CharacterController::OnCreate() {
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
}

void CharacterController::SetPose(PoseId pose) { Fire(POSE_ANIMATION_LAYER, NameOf(pose)); }

void CharacterController::SetMood(MoodId mood) { Fire(FACE_ANIMATION_LAYER, NameOf(mood)); }

void CharacterController::Fire(int layer, const std::string& name) {
    if (!m_animator) return;
    // The layer count is tested first so that CurrentState is not asked for a layer the animator
    // lacks; the trigger is still set then.
    if (layer < m_animator->LayerCount() && m_animator->CurrentState(layer).tag == name) return;
    m_animator->SetTrigger("MATCH3_" + name);
}

}  // namespace Match3
