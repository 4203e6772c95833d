#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenAnimation.h"

namespace QBTrundleLine {

// The panels of the game slide and fade by the tween set on them in the scene. An object without one just shows.

inline void RestartTween(const engine::Ref<engine::SceneObject>& panel) {
    if (!panel) return;
    if (const engine::Ref<engine::TweenAnimation> tween = panel->GetComponent<engine::TweenAnimation>())
        tween->Restart();
}

inline void PlayTween(const engine::Ref<engine::SceneObject>& panel) {
    if (!panel) return;
    if (const engine::Ref<engine::TweenAnimation> tween = panel->GetComponent<engine::TweenAnimation>()) tween->Play();
}

inline void PlayTweenBackwards(const engine::Ref<engine::SceneObject>& panel) {
    if (!panel) return;
    if (const engine::Ref<engine::TweenAnimation> tween = panel->GetComponent<engine::TweenAnimation>()) {
        tween->PlayBackwards();
    }
}

}  // namespace QBTrundleLine
