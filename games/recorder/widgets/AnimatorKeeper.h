#pragma once

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

/// Carries the states and parameters of the animator beside it across a deactivation. Triggers are not kept.
class AnimatorKeeper final : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorKeeper>& type);

    /// Forgets what was kept: parameters are 0, and each layer's state is at its start.
    void Init();

private:
    struct AnimatorLayerState {
        std::string state;  ///< Empty for whichever is playing.
        float normalizedTime = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool HasAnimator();

    engine::Ref<engine::Animator> animator;
    std::vector<engine::AnimatorGraph::Parameter> parameters;
    std::vector<AnimatorLayerState> layerStates;
};

}  // namespace SigilIDCreator
