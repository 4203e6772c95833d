#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RawImage.h"

namespace com::lantermoss::kestroar {

/// A white panel that fades away: as a scene opens, and as the camera's flash.
class SceneFadeIn final : public engine::Component {
public:
    static void Describe(engine::Type<SceneFadeIn>& type);

    /// Deactivates the component's object afterwards.
    void DoFadeIn();
    engine::Tween DoFadeIn(float fadeTime);

    engine::Ref<engine::RawImage> fadePanel;
    bool fadeInImmediately = true;

private:
    void OnStart() override;
};

}  // namespace com::lantermoss::kestroar
