/*
 * Passes the camera's picture through a blur shader on its way to the destination. The material is
 * built from the shader on first use and kept until the component is destroyed.
 */
#include "games/flyingrunner/effects/RadialBlurEffect.h"

#include "platform/core/Type.h"
#include "platform/render/Graphics.h"

namespace Jetvane {

using namespace engine;

void RadialBlurEffect::Describe(Type<RadialBlurEffect>& type) {
    type.Field("shader", &RadialBlurEffect::shader)
        .Field("samples", &RadialBlurEffect::samples)
        .Field("effectAmount", &RadialBlurEffect::effectAmount)
        .Alias("speed", "effectAmount")
        .Field("centerX", &RadialBlurEffect::centerX)
        .Field("centerY", &RadialBlurEffect::centerY)
        .Field("radius", &RadialBlurEffect::radius);
}

void RadialBlurEffect::OnRenderImage(Texture& source, RenderTarget& destination) {
    // The picture must still be copied without a shader, or nothing would reach the destination.
    if (!shader) return Graphics::Blit(source, destination);
    if (!material) material = Material::Create(*shader);
    // The values are sent again for each picture, so a field changed by a tween shows in the next
    // one.
    material->SetInt("_Samples", samples);
    material->SetFloat("_EffectAmount", effectAmount);
    material->SetFloat("_CenterX", centerX);
    material->SetFloat("_CenterY", centerY);
    material->SetFloat("_Radius", radius);
    Graphics::Blit(source, destination, *material);
}

}  // namespace Jetvane
