#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace Jetvane {

/// Smears its camera's picture outwards, for a sense of speed.
class RadialBlurEffect final : public engine::Component, public engine::ImageEffect {
public:
    static void Describe(engine::Type<RadialBlurEffect>& type);

    engine::Ref<engine::Shader> shader;  ///< May be absent: the picture is left as it is.
    int samples = 16;
    float effectAmount = 1;  ///< Tweens know it as "speed".
    float centerX = 0.5f;
    float centerY = 0.5f;
    float radius = 0.1f;

private:
    void OnRenderImage(engine::Texture& source, engine::RenderTarget& destination) override;
    void OnDestroy() override { engine::Destroy(material); }

    engine::Ref<engine::Material> material;
};

}  // namespace Jetvane
