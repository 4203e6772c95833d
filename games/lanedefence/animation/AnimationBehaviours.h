#pragma once

#include <string>

#include "games/lanedefence/heroes/AttackFrame.h"
#include "platform/animation/StateBehaviour.h"

namespace Wobbletons {

/// On an attack state: strikes once a play, through the `IAttacker` of the animator's object or a parent.
class AttackAnimationBehaviour final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<AttackAnimationBehaviour>& type);

    float framesPerSecond = 30;  ///< Of the clip, as it was drawn.

private:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

    AttackFrame attack;
};

/// On a state whose clip plays once: tells the `IAnimationEndListener`s of the animator's object and its parents
/// when the clip has played through or the state is left, whichever comes first, with the state's name, or
/// `_clipIdentifier` where the state gives one.
class AnimationClipEndBehaviour final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<AnimationClipEndBehaviour>& type);

    std::string _clipIdentifier;

private:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;
    void Tell(engine::Animator& animator, const engine::StateInfo& state);

    bool told = false;
};

}  // namespace Wobbletons
