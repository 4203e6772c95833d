#include "games/lanedefence/animation/AnimationBehaviours.h"

#include "platform/animation/AnimatorGraph.h"

#include "games/lanedefence/animation/AnimationListeners.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {

void AnimationHolder::Describe(engine::Type<AnimationHolder>& type) {
    type.Field("_animations", &AnimationHolder::_animations);
}

engine::Ref<engine::AnimatorOverrideSet> AnimationHolder::TakeFrom(
    const engine::Ref<engine::SceneObject>& holderTemplate, engine::Ref<engine::AnimatorOverrideSet> otherwise) {
    if (!holderTemplate) return otherwise;
    engine::SceneObject& copy = engine::Clone(*holderTemplate);
    if (const engine::Ref<AnimationHolder> holder = copy.GetComponent<AnimationHolder>())
        otherwise = holder->animations();
    engine::DestroyNow(copy);
    return otherwise;
}
namespace {

/// The nearest: on the animator's object, else on the closest parent that has one.
template <class Interface>
Interface* NearestUpwards(engine::Animator& animator) {
    for (const engine::Ref<engine::Component>& found :
         animator.object().GetComponentsInParent<engine::Component>(engine::Inactive::Include))
        if (auto* wanted = found ? dynamic_cast<Interface*>(found.Get()) : nullptr) return wanted;
    return nullptr;
}

IAttacker* AttackerOf(engine::Animator& animator) { return NearestUpwards<IAttacker>(animator); }

void Apply(engine::Animator& animator, const std::vector<AnimatorParameter>& parameters, bool withTriggers) {
    for (const AnimatorParameter& parameter : parameters) {
        switch (parameter.type) {
            case AnimatorParamType::INT: animator.SetInteger(parameter.name, parameter.valInt); break;
            case AnimatorParamType::FLOAT: animator.SetFloat(parameter.name, parameter.valFloat); break;
            case AnimatorParamType::BOOL: animator.SetBool(parameter.name, parameter.valBool); break;
            case AnimatorParamType::TRIGGER:
                if (withTriggers) animator.SetBool(parameter.name, parameter.valTrigger);
                break;
        }
    }
}

}  // namespace

void AnimatorParameter::Describe(engine::Type<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("valInt", &AnimatorParameter::valInt)
        .Field("valFloat", &AnimatorParameter::valFloat)
        .Field("valBool", &AnimatorParameter::valBool)
        .Field("valTrigger", &AnimatorParameter::valTrigger);
}

void AnimationParameterTrigger::Describe(engine::Type<AnimationParameterTrigger>& type) {
    type.Field("_onStateEnterAnimatorParameters", &AnimationParameterTrigger::_onStateEnterAnimatorParameters)
        .Field("_onStateExitAnimatorParameters", &AnimationParameterTrigger::_onStateExitAnimatorParameters);
}

void AnimationParameterTrigger::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
    Apply(animator, _onStateEnterAnimatorParameters, true);
}

void AnimationParameterTrigger::OnStateExit(engine::Animator& animator, const engine::StateInfo&) {
    Apply(animator, _onStateExitAnimatorParameters, false);
}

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

// A slow frame may carry the clip past its attack frame and out of the state in one step, with no update between.
void AttackAnimationBehaviour::OnStateExit(engine::Animator& animator, const engine::StateInfo& state) {
    if (!attack.Exit(ClipFrame(state.normalizedTime, state.length, framesPerSecond))) return;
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
    if (IAnimationEndListener* listener = NearestUpwards<IAnimationEndListener>(animator))
        listener->AnimationEnd(_clipIdentifier.empty() ? state.name : _clipIdentifier);
}

}  // namespace Wobbletons
