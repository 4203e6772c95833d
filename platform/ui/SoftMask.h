#pragma once

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"

namespace engine {

/// What is drawn on this object and under it fades by the alpha of `sprite`, stretched over the object's rectangle:
/// a window with soft edges, a picture that shows through a cloud. Nothing shows, and nothing takes touches, outside
/// the rectangle. Under nested soft masks the nearest one holds, and a graphic with a material of its own is not faded.
///
///     canvas.Add(ui::Group("Window").Size(400, 300).With("SoftMask", {{"sprite", "vignette"}}));
class SoftMask final : public Component {
public:
    static void Describe(Type<SoftMask>& type);

    /// What the graphics under it are drawn with, aimed at where the mask lies now. Lasts as long as the mask.
    const Material& MaskingMaterial() const;

    Ref<Sprite> sprite;  ///< Absent: an even alpha of 1, which only cuts to the rectangle.

private:
    void OnCreate() override { rect(); }

    mutable Ref<Material> masking;
};

}  // namespace engine
