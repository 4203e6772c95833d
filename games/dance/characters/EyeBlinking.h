#pragma once

#include "platform/render/SkinnedMeshRenderer.h"

namespace Tressol::Nivra::Characters {

/// Blinks as it is enabled, and from then on every few seconds.
class EyeBlinking final : public engine::Component {
public:
    static void Describe(engine::Type<EyeBlinking>& type);

    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    int blinkBlend = 1;        ///< The blend shape that shuts the eyes.
    float eyeNormalBlend = 0;  ///< Its weight between blinks.
    float blinkRate = 0;       ///< Seconds to the next blink; drawn anew each time.

private:
    void OnEnable() override { StartRoutine(Blink()); }
    void OnDisable() override { StopAllRoutines(); }
    engine::Routine Blink();
};

}  // namespace Tressol::Nivra::Characters
