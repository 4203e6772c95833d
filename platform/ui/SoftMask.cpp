/*
 * Aims one cached material, made on first use, at the mask's present rectangle and sprite; each
 * call updates that same material.
 */
#include "platform/ui/SoftMask.h"

#include "platform/render/Shader.h"

namespace engine {

void SoftMask::Describe(Type<SoftMask>& type) { type.Field("sprite", &SoftMask::sprite); }

const Material& SoftMask::MaskingMaterial() const {
    if (!masking) masking = Material::Create(Shader::kSoftMasked);
    const Rect area = rect().rect();
    // An empty rectangle maps everything outside it.
    const Vec3 scale{area.width > 0 ? 1 / area.width : 0, area.height > 0 ? 1 / area.height : 0, 1};
    // Applied right to left: world to local, corner to the origin, then size to 1. With x at -50
    // and width 100, local 25 becomes 0.75.
    const Mat4 intoArea = Mat4::Scale(scale) * Mat4::Translate({-area.x, -area.y, 0}) * transform().worldToLocal();
    const Mat4 rows = intoArea.Transposed();
    masking->SetVector("_SoftMaskX", area.width > 0 ? rows.columns[0] : Vec4{0, 0, 0, -1});
    masking->SetVector("_SoftMaskY", area.height > 0 ? rows.columns[1] : Vec4{0, 0, 0, -1});
    masking->SetTexture("_SoftMaskTex", sprite ? sprite->texture : nullptr);
    const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    masking->SetVector("_SoftMaskUV", {uv.x, uv.y, uv.width, uv.height});
    return *masking;
}

}  // namespace engine
