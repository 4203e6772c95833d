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

void AttackAnimationBehaviour::Describe(engine::Type<AttackAnimationBehaviour>& type) {
    type.Field("framesPerSecond", &AttackAnimationBehaviour::framesPerSecond);
}

void AttackAnimationBehaviour::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
    IAttacker* attacker = AttackerOf(animator);
    attack.Enter(attacker ? attacker->FrameAttack() : -1);
}

void AttackAnimationBehaviour::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) {
    if (!attack.Update(ClipFrame(state.normalizedTime, state.length, framesPerSecond))) return;
    if (IAttacker* attacker = AttackerOf(animator)) attacker->Attack();
}

void AttackAnimationBehaviour::OnStateExit(engine::Animator& animator, const engine::StateInfo&) {
    if (!attack.Exit()) return;
    if (IAttacker* attacker = AttackerOf(animator)) attacker->Attack();
}

void AnimationClipEndBehaviour::Describe(engine::Type<AnimationClipEndBehaviour>& type) {
    type.Field("_clipIdentifier", &AnimationClipEndBehaviour::_clipIdentifier);
}

void AnimationClipEndBehaviour::OnStateEnter(engine::Animator&, const engine::StateInfo&) { told = false; }

void AnimationClipEndBehaviour::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) {
    if (state.normalizedTime >= 1) Tell(animator, state);
}

// A state that moves on as its clip ends may be left before an update sees the end.
void AnimationClipEndBehaviour::OnStateExit(engine::Animator& animator, const engine::StateInfo& state) {
    Tell(animator, state);
}

void AnimationClipEndBehaviour::Tell(engine::Animator& animator, const engine::StateInfo& state) {
    if (std::exchange(told, true)) return;
    const std::string name = _clipIdentifier.empty() ? state.name : _clipIdentifier;
    TellUpwards<IAnimationEndListener>(animator,
                                       [&name](IAnimationEndListener& listener) { listener.AnimationEnd(name); });
}

}  // namespace Wobbletons
