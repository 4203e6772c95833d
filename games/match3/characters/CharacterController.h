#pragma once

#include "games/match3/content/Ids.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace Match3 {

/// A posable character: its animator has a pose layer and a face layer, whose states are tagged with the pose and
/// mood names, and which the triggers "MATCH3_" and a name move to.
class CharacterController final : public engine::Component {
public:
    static constexpr int POSE_ANIMATION_LAYER = 0;
    static constexpr int FACE_ANIMATION_LAYER = 1;
    static constexpr engine::Color NO_TINT{1, 1, 1, 1};
    static constexpr engine::Color TINT{0.6f, 0.6f, 0.6f, 1};

    static void Describe(engine::Type<CharacterController>& type);

    /// Nothing happens while the layer already stands in the state tagged so, or without an animator.
    void SetPose(PoseId pose);
    void SetMood(MoodId mood);
    void SetTint(bool) {}

    CharacterId id = CharacterId::VESKA;
    engine::Ref<engine::Animator> m_animator;  ///< Its own object's animator when the scene names none.
    bool m_isPosing = false;

private:
    void OnCreate() override;
    void Fire(int layer, const std::string& name);
};

}  // namespace Match3
