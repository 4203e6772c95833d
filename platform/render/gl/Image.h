#pragma once

#include <optional>

#include "platform/render/Texture.h"
#include "platform/render/gl/Name.h"

namespace engine::gl {

/// A texture on the device. It gets a framebuffer when it is first drawn into or read.
class Image {
public:
    Image(const Context& context, Size size);

    Size size() const { return extent; }

    /// Takes the rows from `first` up to `end` of a picture of its own size.
    void Upload(const Bitmap& picture, int first, int end);
    /// Gives every pixel one colour, a few rows at a time: no picture of its size is made for it.
    void Fill(Color32 colour);
    /// What lies outside the image is transparent.
    Bitmap Download(const Context& context, int x, int y, Size size);

    void BindForSampling(int unit, TextureFilter filter, TextureWrap wrap);
    /// Depth and stencil come with the first draw that uses them, cleared: flat drawing is faster without.
    void BindForDrawing(const Context& context, bool withDepth);
    void BindForReading(const Context& context);

    bool holdsDepth = false;  ///< Whether depth was written since all of it was last cleared.
    /// The one colour of every pixel, when all of it was last filled or cleared to it and nothing has been drawn,
    /// copied or uploaded into it since.
    std::optional<Color> flatColour;

private:
    void BindFramebuffer(const Context& context, GLenum target);

    Size extent;
    Name texture;
    std::optional<Name> framebuffer;
    std::optional<Name> depthStencil;
    std::optional<std::pair<TextureFilter, TextureWrap>> sampling;
    bool mipmapsStale = true;
};

}  // namespace engine::gl
