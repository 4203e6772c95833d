#pragma once

#include "platform/animation/Animator.h"

namespace Tressol::Nivra::Characters {

class Character final : public engine::Component {
public:
    static void Describe(engine::Type<Character>& type);

    void Updateanimations(engine::AnimatorOverrideSet& overrides) { Animator->SetOverrides(overrides); }

    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Animator> OtherAnimator;  ///< Content may set it; nothing reads it.
};

/// Gives the three main characters another set of clips.
class SetAnimator final : public engine::Component {
public:
    static void Describe(engine::Type<SetAnimator>& type);

    void set(int index);

    std::vector<engine::Ref<engine::AnimatorOverrideSet>> overrideControllers;
    engine::Ref<Character> nivra, ruffo, quibb;
};

}  // namespace Tressol::Nivra::Characters
