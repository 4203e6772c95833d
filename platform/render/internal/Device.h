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

/// What a draw call reads besides its geometry and the places of its objects, as it was when the draw was asked for.
/// Draws that read the same can go to the device as one call. It lasts for one run of drawing, like its view.
struct DrawCall {
    /// What one of the shader's own uniforms takes.
    struct Value {
        Vec4 numbers;
        Ref<const Texture> texture;
        /// Bit for bit, as the shader would see them.
        bool operator==(const Value& other) const;
    };

    const View* view = nullptr;
    Ref<const Shader> shader;
    RenderState state;
    Rect scissor;
    bool mirrored = false;
    std::vector<Value> values;  ///< In the order of the program's uniforms.

    bool operator==(const DrawCall& other) const;
};

/// A submesh that one call draws for each of several objects, in their order.
struct MeshDraws {
    /// Whether a draw of the submesh with this call can go with these, after them.
    bool Takes(const DrawCall& other, const Mesh& otherMesh, int otherSubmesh) const;

    DrawCall call;
    Ref<const Mesh> mesh;
    int submesh = 0;
    std::vector<Mat4> objects;  ///< Where each object lies in the world.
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
    /// Until it is called again, draws into the target leave the whole pixels of the rectangle as they are: what is
    /// painted over them later, opaque, is all that shows there. None, or another target, lets every draw through.
    void KeepOut(const RenderTarget* target, std::optional<Rect> pixels = std::nullopt);
    /// What a draw of the setup reads, as it stands now.
    DrawCall CallFor(const DrawSetup& setup);
    void Draw(const DrawSetup& setup, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// Nothing, if the mesh or the shader has gone since.
    void Draw(const MeshDraws& draws);
    /// Shows a picture in the window.
    void Present(const Texture& picture);
    /// Waits until all drawing into the texture has finished.
    Bitmap Read(const Texture& texture, const Rect& pixels);

    /// Storage for a painter's geometry. Painters give it back emptied, so that a frame reuses the memory of the last
    /// instead of growing it again.
    GatheredGeometry BorrowGeometry();
    void GiveBack(GatheredGeometry geometry);

    int drawCalls = 0;  ///< A call that draws a mesh for several objects counts once.

private:
    gl::Image& Uploaded(const Texture& texture);
    const gl::Program& Compiled(const Shader& shader);
    void Aim(RenderTarget& target, const Rect& scissor, bool withDepth = false);
    void Prepare(const DrawCall& call, const gl::Program& program);
    void SetValues(const gl::Program& program, const DrawCall& call);
    void BindTexture(int unit, const Texture* texture, const RenderTarget& target);
    /// The parts of a draw call's scissor that lie outside what is kept out of its target: the scissor itself if
    /// nothing is.
    std::vector<Rect> BandsOf(const DrawCall& call) const;

    gl::Context& context;
    gl::Geometry batch;
    gl::Image white;
    std::vector<GatheredGeometry> spareGeometry;
    gl::Size largestViewport;
    const RenderTarget* keptOutOf = nullptr;
    Rect keptOut;
};

}  // namespace engine
