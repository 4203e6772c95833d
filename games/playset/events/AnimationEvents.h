#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "games/playset/characters/AnimationToPlay.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace Playset {

/// Plays the states of the animator beside it by name: a toggle between two states, or a cycle through a list.
class AnimationEvents final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationEvents>& type);

    /// The toggled state, then the return state, and so on.
    void ToggleLoopingAnimation();
    /// The next state of the list: from the second on, wrapping; or from a shuffle bag.
    void CycleAnimations();

    bool InToggle() const { return inToggle; }

    std::string m_idleAnimation;
    std::string m_toggledAnimation;
    std::string m_returnAnimation;  ///< The idle state when empty.
    bool m_cycleAnimation = false;
    bool m_playOnAwake = false;
    bool m_pickRandom = false;
    std::vector<AnimationToPlay> m_animationList;

private:
    void OnCreate() override;
    void Play(const std::string& state);

    engine::Ref<engine::Animator> m_thisAnimator;
    bool inToggle = false;
    int m_currentAnimationIndex = 0;
    Quillstep::ShuffleBag<AnimationToPlay> m_shuffleAnimationList;
};

}  // namespace Playset
