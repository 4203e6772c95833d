#pragma once

#include <optional>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/gl/Geometry.h"
#include "platform/render/gl/Image.h"
#include "platform/render/internal/View.h"

namespace engine {

/// All that one draw call needs besides its geometry. It lasts only for the call.
struct DrawSetup {
    const View& view;
    const Shader& shader;
    Brush brush;
    RenderState state;
    Rect scissor;  ///< Inside the view's viewport: it is what cuts the drawing at the edge of the view.
    Mat4 toWorld;
};

/// Geometry in world space that a painter gathers before it is drawn.
struct GatheredGeometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Turns assets and draw calls into OpenGL. Every operation sets all the state that it depends on, so that runs of
/// drawing may nest, as when something paints into a target while a camera draws.
class Device {
public:
    explicit Device(gl::Context& context);

    /// Without a colour, only depth and stencil are cleared.
    void Clear(RenderTarget& target, const Rect& pixels, std::optional<Color> color);
    /// Sets the depth of the pixels to that of the near plane, so that what is drawn there with a depth test is not.
    void CoverDepth(RenderTarget& target, const Rect& pixels);
    void Copy(const Texture& source, const Rect& from, RenderTarget& destination, const Rect& to);
    void Draw(const DrawSetup& setup, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void Draw(const DrawSetup& setup, const Mesh& mesh, int submesh);
    /// Shows a picture in the window.
    void Present(const Texture& picture);
    /// Waits until all drawing into the texture has finished.
    Bitmap Read(const Texture& texture, const Rect& pixels);

    /// Storage for a painter's geometry. Painters give it back emptied, so that a frame reuses the memory of the last
    /// instead of growing it again.
    GatheredGeometry BorrowGeometry();
    void GiveBack(GatheredGeometry geometry);

    int drawCalls = 0;

private:
    gl::Image& Uploaded(const Texture& texture);
    const gl::Program& Compiled(const Shader& shader);
    void Aim(RenderTarget& target, const Rect& scissor, bool withDepth = false);
    void Prepare(const DrawSetup& setup);
    void SetValues(const gl::Program& program, const DrawSetup& setup);
    void BindTexture(int unit, const Texture* texture, const RenderTarget& target);

    gl::Context& context;
    gl::Geometry batch;
    gl::Image white;
    std::vector<GatheredGeometry> spareGeometry;
    gl::Size largestViewport;
};

}  // namespace engine
