/*
 * Saves an animator's parameters and the playback of its layers on disable, and writes them back
 * on the next enable. Both handlers go through `HasAnimator`, which runs `Init` when no animator
 * has been found yet, so neither depends on an earlier call.
 */
#include "games/recorder/widgets/AnimatorKeeper.h"

#include "platform/core/math/Math.h"

namespace SigilIDCreator {

using namespace engine;

namespace {
using Parameter = AnimatorGraph::Parameter;
}

void AnimatorKeeper::Describe(Type<AnimatorKeeper>& type) { type.Method("Init", &AnimatorKeeper::Init); }

void AnimatorKeeper::Init() {
    animator = GetComponent<Animator>();
    if (!animator) return;
    parameters = animator->Parameters();
    for (Parameter& parameter : parameters) parameter.value = 0;
    // One entry per layer, with an empty state name and time 0, so that the next `OnEnable` has
    // something to play on every layer.
    layerStates.assign(animator->LayerCount(), {});
}

bool AnimatorKeeper::HasAnimator() {
    if (!animator) Init();
    return static_cast<bool>(animator);
}

void AnimatorKeeper::OnDisable() {
    if (!HasAnimator()) return;
    parameters = animator->Parameters();
    layerStates.clear();
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        const StateInfo playing = animator->CurrentState(layer);
        layerStates.push_back({playing.name, playing.normalizedTime});
    }
}

void AnimatorKeeper::OnEnable() {
    if (!HasAnimator()) return;
    for (const auto& [name, kind, value] : parameters) {
        switch (kind) {
            case Parameter::Kind::Float: animator->SetFloat(name, static_cast<float>(value)); break;
            case Parameter::Kind::Int: animator->SetInteger(name, Math::ToInt(value)); break;
            case Parameter::Kind::Bool: animator->SetBool(name, value != 0); break;
            case Parameter::Kind::Trigger: break;
        }
    }
    // An entry's place in the list is its layer number, so the list must keep the order in which
    // `OnDisable` filled it.
    for (int layer = 0; const auto& [state, normalizedTime] : layerStates)
        animator->Play(state, layer++, normalizedTime);
}

}  // namespace SigilIDCreator
