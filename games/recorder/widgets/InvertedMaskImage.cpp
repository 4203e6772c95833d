/*
 * Draws an image through a private material whose stencil test is turned round.
 */
#include "games/recorder/widgets/InvertedMaskImage.h"

namespace SigilIDCreator {

using namespace engine;

void InvertedMaskImage::OnCreate() {
    Image::OnCreate();
    inverted = Material::Create(Shader::kSprite);
}

Ref<Material> InvertedMaskImage::materialForDrawing() const {
    if (!inverted) return material;
    if (material) inverted->CopyFrom(*material);
    // Must follow `CopyFrom`, since the copy could bring back the comparison of `material`.
    inverted->SetInt("_StencilComp", static_cast<int>(Compare::NotEqual));
    return inverted;
}

}  // namespace SigilIDCreator
