#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
}  // namespace engine

namespace Wobbletons {

/// For an object that plays one clip at a time rather than a graph: plays the clip it is given, and tells the scene
/// once when it has stopped.
///
///     controller->PlayAnimation(cheerClip);
class AnimationController final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationController>& type);

    /// On the object's clip player; without one it does nothing.
    void PlayAnimation(engine::Ref<engine::AnimationClip> animationClip);

    bool _isPlayed = false;                      ///< A clip was started, and its stop is not told yet.
    engine::Ref<engine::ClipPlayer> _animation;  ///< The object's own when unset.
    engine::Event<> _eventAnimationEnded;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Wobbletons
