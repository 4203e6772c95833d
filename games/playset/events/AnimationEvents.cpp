/*
 * Plays animator states by name, along two separate paths that both end in Play. OnCreate has to
 * run first: it finds the animator, settles the return state and fills the shuffle bag. After that
 * ToggleLoopingAnimation flips between two states, while CycleAnimations moves through the list in
 * order or by random draw. Neither path asks the animator what it is playing.
 */
#include "games/playset/events/AnimationEvents.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"

namespace Playset {

void AnimationEvents::Describe(engine::Type<AnimationEvents>& type) {
    type.Field("m_idleAnimation", &AnimationEvents::m_idleAnimation)
        .Field("m_toggledAnimation", &AnimationEvents::m_toggledAnimation)
        .Field("m_returnAnimation", &AnimationEvents::m_returnAnimation)
        .Field("m_cycleAnimation", &AnimationEvents::m_cycleAnimation)
        .Field("m_playOnAwake", &AnimationEvents::m_playOnAwake)
        .Field("m_pickRandom", &AnimationEvents::m_pickRandom)
        .Field("m_animationList", &AnimationEvents::m_animationList)
        .Method("ToggleLoopingAnimation", &AnimationEvents::ToggleLoopingAnimation)
        .Method("CycleAnimations", &AnimationEvents::CycleAnimations);
}

void AnimationEvents::OnCreate() {
    m_thisAnimator = GetComponent<engine::Animator>();
    if (!m_thisAnimator) {
        engine::Log::Error("No animation controller on {}!", engine::Strings::Excerpt(object().name()));
    } else if (m_returnAnimation.empty()) {
        m_returnAnimation = m_idleAnimation;
    }
    if (m_cycleAnimation) {
        if (!m_pickRandom) {
            m_currentAnimationIndex = 0;
        } else if (!m_animationList.empty()) {
            m_shuffleAnimationList.SetData(m_animationList);
            m_shuffleAnimationList.GetNext();  // The first draw is thrown away.
        }
    }
    // Comes last, as the toggle needs the animator and the fallback for the return state. With
    // inToggle still false, this plays the toggled state, not the idle one.
    if (m_playOnAwake) ToggleLoopingAnimation();
}

void AnimationEvents::Play(const std::string& state) {
    if (m_thisAnimator) m_thisAnimator->Play(state);
}

void AnimationEvents::ToggleLoopingAnimation() {
    Play(inToggle ? m_returnAnimation : m_toggledAnimation);
    inToggle = !inToggle;
}

void AnimationEvents::CycleAnimations() {
    if (m_animationList.empty()) return;
    if (m_pickRandom) {
        // The bag is filled in OnCreate only if m_cycleAnimation is set as well; while it is
        // empty, a random pick plays nothing.
        if (!m_shuffleAnimationList.Array().empty()) Play(m_shuffleAnimationList.GetNext().m_animationName);
        return;
    }
    // Three entries give 1, 2, 0, 1. The return on an empty list keeps the modulo from dividing by
    // zero.
    m_currentAnimationIndex = (m_currentAnimationIndex + 1) % static_cast<int>(m_animationList.size());
    Play(m_animationList.at(static_cast<std::size_t>(m_currentAnimationIndex)).m_animationName);
}

}  // namespace Playset
