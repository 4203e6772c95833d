#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace StageKit {

/// The wipe that covers the canvas and uncovers it again. It drives "_Progress" of the material of its child "Image",
/// from 0 through 0.5, fully covered, to 1. An image without a material gets the kit's own: a wave of growing dots.
class ScreenTransitionBase final : public engine::Component {
public:
    using TransitionCallback = engine::Callback<>;

    /// The first is called when the canvas is covered, the second when it is clear again.
    void SetCallbacks(TransitionCallback onTransition, TransitionCallback onComplete);
    void Initialize();
    /// Starts from the beginning, also while it runs.
    void Play();
    void Hide();

private:
    enum class TRANSITION_STATE { IN, OUT };

    void OnUpdate() override;

    void SetState(TRANSITION_STATE next);
    void ShowProgress();

    engine::Ref<engine::Material> maskMaterial;
    TransitionCallback onTransition;
    TransitionCallback onComplete;
    TRANSITION_STATE state = TRANSITION_STATE::IN;
    float timer = 0;
    bool complete = false;
};

}  // namespace StageKit
