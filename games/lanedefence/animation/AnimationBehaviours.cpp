/*
 * Connects the states of an animation graph to game objects. The state callbacks either write
 * parameters back to the animator or search upwards from it for an object that implements a
 * listener interface, so the graph needs no reference to a hero or an enemy. For an attack,
 * entering arms the frame counter, and updates and the exit then feed it the played frame until it
 * reports the strike. The clip holder stands apart from this and only supplies a clip set.
 */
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
    // Read before the copy is destroyed, since the holder goes with it. A holder that is found
    // wins even if its `_animations` is unset, in which case the result is empty and not the
    // fallback.
    if (const engine::Ref<AnimationHolder> holder = copy.GetComponent<AnimationHolder>())
        otherwise = holder->animations();
    engine::DestroyNow(copy);
    return otherwise;
}
namespace {

/// The nearest: on the animator's object, else on the closest parent that has one.
template <class Interface>
Interface* NearestUpwards(engine::Animator& animator) {
    // The interfaces are not components, so the search fetches every component and casts each one.
    // Inactive objects are included, so an attacker or listener is found even while its object is
    // switched off.
    for (const engine::Ref<engine::Component>& found :
         animator.object().GetComponentsInParent<engine::Component>(engine::Inactive::Include))
        if (auto* wanted = found ? dynamic_cast<Interface*>(found.Get()) : nullptr) return wanted;
    return nullptr;
}

IAttacker* AttackerOf(engine::Animator& animator) { return NearestUpwards<IAttacker>(animator); }

/// The frame that the play of the state's clip has reached; 0 while the state plays no clip.
int PlayedFrame(const engine::StateInfo& state) {
    return state.clip ? ClipFrame(state.normalizedTime, state.clip->length, state.clip->frameRate) : 0;
}

// Applied in list order, so of two entries with the same name and type the later one stands. An
// entry named "Hit" of type BOOL with `valBool` false, in the exit list, ends as `SetBool("Hit",
// false)`.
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

void AttackAnimationBehaviour::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
    IAttacker* attacker = AttackerOf(animator);
    // The strike frame is read once per play, so a change to `FrameAttack()` takes effect on the
    // next entry. With no attacker, -1 stands for a frame that never strikes.
    attack.Enter(attacker ? attacker->FrameAttack() : -1);
}

void AttackAnimationBehaviour::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) {
    // The counter comes first and the search through the parents runs only on the frame that
    // strikes.
    if (!attack.Update(PlayedFrame(state))) return;
    if (IAttacker* attacker = AttackerOf(animator)) attacker->Attack();
}

// A slow frame may carry the clip past its attack frame and out of the state in one step, with no update between.
void AttackAnimationBehaviour::OnStateExit(engine::Animator& animator, const engine::StateInfo& state) {
    if (!attack.Exit(PlayedFrame(state))) return;
    if (IAttacker* attacker = AttackerOf(animator)) attacker->Attack();
}

void AnimationClipEndBehaviour::Describe(engine::Type<AnimationClipEndBehaviour>& type) {
    type.Field("_clipIdentifier", &AnimationClipEndBehaviour::_clipIdentifier);
}

void AnimationClipEndBehaviour::OnStateExit(engine::Animator& animator, const engine::StateInfo&) {
    // This looks at the current state of layer 0, not at the state being left, whose info goes
    // unused.
    if (!animator.CurrentState(0).clip) return;
    if (IAnimationEndListener* listener = NearestUpwards<IAnimationEndListener>(animator))
        listener->AnimationEnd(_clipIdentifier);
}

}  // namespace Wobbletons
