#include "games/lanedefence/animation/AnimationBehaviours.h"

#include "games/lanedefence/animation/AnimationListeners.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {
namespace {

template <class Interface, class Call>
void TellUpwards(engine::Animator& animator, Call call) {
    for (const engine::Ref<engine::Component>& found :
         animator.object().GetComponentsInParent<engine::Component>(engine::Inactive::Include))
        if (auto* listener = found ? dynamic_cast<Interface*>(found.Get()) : nullptr) call(*listener);
}

IAttacker* AttackerOf(engine::Animator& animator) {
    for (const engine::Ref<engine::Component>& found :
         animator.object().GetComponentsInParent<engine::Component>(engine::Inactive::Include))
        if (auto* attacker = found ? dynamic_cast<IAttacker*>(found.Get()) : nullptr) return attacker;
    return nullptr;
}

}  // namespace

void FrameAttackBehaviour::Describe(engine::Type<FrameAttackBehaviour>& type) {
    type.Field("framesPerSecond", &FrameAttackBehaviour::framesPerSecond);
}

void FrameAttackBehaviour::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
    IAttacker* attacker = AttackerOf(animator);
    attack.Enter(attacker ? attacker->FrameAttack() : -1);
}

void FrameAttackBehaviour::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) {
    if (!attack.Update(ClipFrame(state.normalizedTime, state.length, framesPerSecond))) return;
    if (IAttacker* attacker = AttackerOf(animator)) attacker->Attack();
}

void FrameAttackBehaviour::OnStateExit(engine::Animator& animator, const engine::StateInfo&) {
    if (!attack.Exit()) return;
    if (IAttacker* attacker = AttackerOf(animator)) attacker->Attack();
}

void AnimationEndBehaviour::Describe(engine::Type<AnimationEndBehaviour>& type) {
    type.Field("clipName", &AnimationEndBehaviour::clipName);
}

void AnimationEndBehaviour::OnStateEnter(engine::Animator&, const engine::StateInfo&) { told = false; }

void AnimationEndBehaviour::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) {
    if (state.normalizedTime >= 1) Tell(animator, state);
}

// A state that moves on as its clip ends may be left before an update sees the end.
void AnimationEndBehaviour::OnStateExit(engine::Animator& animator, const engine::StateInfo& state) {
    Tell(animator, state);
}

void AnimationEndBehaviour::Tell(engine::Animator& animator, const engine::StateInfo& state) {
    if (std::exchange(told, true)) return;
    const std::string name = clipName.empty() ? state.name : clipName;
    TellUpwards<IAnimationEndListener>(animator,
                                       [&name](IAnimationEndListener& listener) { listener.AnimationEnd(name); });
}

}  // namespace Wobbletons
