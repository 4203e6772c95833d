#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

/// Any texture on a canvas, or a part of one: a video, a camera's picture, a photo.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    /// Gives the rectangle the size of the part that it shows, and draws its anchors together.
    void SetNativeSize();

    void BuildMesh(UiMesh& mesh) const override { mesh.AddQuad(area(), color, uvRect); }
    Ref<Texture> mainTexture() const override { return texture; }

    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};  ///< A negative size mirrors.
};

}  // namespace engine
