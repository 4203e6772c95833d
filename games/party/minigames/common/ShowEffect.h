#pragma once

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace QEL {

/// Shows a minigame's effect object, playing its particles from the start, or hides it. An absent one does nothing.
inline void ShowEffect(const engine::Ref<engine::SceneObject>& effect, bool shown) {
    if (!effect) return;
    effect->SetActive(shown);
    if (!shown) return;
    if (const auto particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

inline bool Shown(const engine::Ref<engine::SceneObject>& effect) { return effect && effect->activeSelf(); }

}  // namespace QEL
