/*
 * Plays the figure's animations by state name, with talking and silence as two such states.
 */
#pragma once

#include "platform/animation/Animator.h"

namespace NivraOstrell {

/// The heroine's animated figure.
class NivraController final : public engine::Component {
public:
    static void Describe(engine::Type<NivraController>& type);

    void PlayAnim(const std::string& state) { animator->Play(state); }
    void SetTalking(bool talking) { PlayAnim(talking ? "LipFlap" : "LipFlap_default"); }

    // Filled under the name `_animator`, and needed before the first `PlayAnim`.
    engine::Ref<engine::Animator> animator;
};

}  // namespace NivraOstrell
