#pragma once

#include <string>
#include <vector>

#include "games/lanedefence/heroes/AttackFrame.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/scene/Component.h"

namespace engine {
class AnimatorOverrideSet;
class SceneObject;
}  // namespace engine

namespace Wobbletons {

/// Carries a clip set in a template of its own, so that a hero's clips load only when the hero is played.
class AnimationHolder final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationHolder>& type);

    const engine::Ref<engine::AnimatorOverrideSet>& animations() const { return _animations; }
    /// The clip set of a holder template, taken out of a copy that goes at once; `otherwise` when the template is
    /// absent or carries no holder.
    static engine::Ref<engine::AnimatorOverrideSet> TakeFrom(const engine::Ref<engine::SceneObject>& holderTemplate,
                                                             engine::Ref<engine::AnimatorOverrideSet> otherwise);

    engine::Ref<engine::AnimatorOverrideSet> _animations;
};

/// On an attack state: strikes once a play, through the `IAttacker` of the animator's object or a parent, counting
/// the frames of the clip that the state plays at the clip's own frame rate.
class AttackAnimationBehaviour final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<AttackAnimationBehaviour>&) {}

private:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

    AttackFrame attack;
};

/// On a state whose clip plays once: as the state is left while the graph plays a clip, tells the nearest
/// `IAnimationEndListener` of the animator's object and its parents `_clipIdentifier`, such as "Win" or "Death". A
/// state that is never left tells nothing, so the graph leads on from it once its clip has played.
class AnimationClipEndBehaviour final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<AnimationClipEndBehaviour>& type);

    std::string _clipIdentifier;

private:
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;
};

enum class AnimatorParamType { INT = 0, FLOAT = 1, BOOL = 2, TRIGGER = 3 };

/// One parameter value for a state to set; only the value of its type is read.
struct AnimatorParameter {
    static void Describe(engine::Type<AnimatorParameter>& type);

    std::string name;
    AnimatorParamType type = AnimatorParamType::INT;
    int valInt = 0;
    float valFloat = 0;
    bool valBool = false;
    bool valTrigger = false;  ///< Set as a bool of that name, not fired.
};

/// On a state: sets parameters as the state is entered, and others as it is left (triggers only on entering).
class AnimationParameterTrigger final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<AnimationParameterTrigger>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

    std::vector<AnimatorParameter> _onStateEnterAnimatorParameters;
    std::vector<AnimatorParameter> _onStateExitAnimatorParameters;
};

}  // namespace Wobbletons
