#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"

namespace com::lantermoss::kestroar {

/// A piece that flies from one mark to another, taking their positions and scales.
struct PieceTween {
    static void Describe(engine::Type<PieceTween>& type);

    engine::Ref<engine::RectTransform> piece, from, to;
};

/// The overlay that plays between two scenes: pieces fly together, and a glow pops.
class SplashAnimator final : public engine::Component {
public:
    static void Describe(engine::Type<SplashAnimator>& type);

    void HideParts();
    /// The caller may append to it.
    engine::Sequence SplashAnimation();

    engine::Ref<engine::RectTransform> splashGlow;
    engine::Ref<engine::CanvasGroup> splashParts;
    std::vector<PieceTween> splashPartTweens;
    engine::Ref<engine::AudioClip> splashVO, splashSFX;

private:
    void PlayEffect();
    void PopGlow();
};

}  // namespace com::lantermoss::kestroar
