#pragma once

#include <string_view>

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

/// The particles of the object at `path` below `owner`; none when either is absent.
inline engine::Ref<engine::ParticleSystem> EffectUnder(const engine::Ref<engine::SceneObject>& owner,
                                                       std::string_view path) {
    const engine::Ref<engine::SceneObject> found = owner ? owner->FindChild(path) : nullptr;
    return found ? found->GetComponent<engine::ParticleSystem>() : nullptr;
}

/// Plays a minigame's particles; an absent effect does nothing.
inline void PlayEffect(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->Play();
}

/// Stops a minigame's particles; an absent effect does nothing.
inline void StopEffect(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->Stop();
}

}  // namespace QEL
