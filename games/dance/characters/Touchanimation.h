#pragma once

#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/PointerEvent.h"

namespace Tressol::Nivra::Interact {

/// A tap on the character makes it wave for a while, or ends its wave. Its animator needs the flag "Wave".
class Touchanimation final : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<Touchanimation>& type);

    void OnCharacterTapped();
    void OnPointerClick(const engine::PointerEvent&) override { OnCharacterTapped(); }

    engine::Ref<engine::Animator> animator;
    float animationTime = 3;
    engine::Ref<engine::ParticleSystem> tapEffect;  ///< May be absent.

private:
    void SetWaving(bool on);
    engine::Routine WavingTimer();

    bool waving = false;
};

}  // namespace Tressol::Nivra::Interact
