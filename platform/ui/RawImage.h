#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

/// Any texture on a canvas, or a part of one: a video, a camera's picture, a photo. One that shows what cameras draw
/// into a render target is their window: a finger on it touches their world, as if they drew on the screen there (see
/// `ScreenSpace`).
class RawImage : public Graphic {
public:
    RawImage();
    static void Describe(Type<RawImage>& type);

    /// Gives the rectangle the size of the part that it shows, and draws its anchors together.
    void SetNativeSize();

    void BuildMesh(UiMesh& mesh) const override { mesh.AddQuad(area(), color, uvRect); }
    Ref<Texture> mainTexture() const override { return texture; }

    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};  ///< A negative size mirrors.
};

}  // namespace engine
