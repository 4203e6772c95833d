#pragma once

#include <optional>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/internal/Device.h"

namespace engine {

/// The painter of one view. It gathers geometry in world space until the texture, material or clip changes, and draws
/// of one mesh in a row that read the same values (but for their places) go to the device as one call.
class Batcher final : public Painter {
public:
    Batcher(Device& device, const View& view);
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;
    ~Batcher();

    const Camera* camera() const override { return view.camera; }
    float PixelsPerUnit(const Mat4& toWorld) const override;

    void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toWorld,
                       const Brush& brush) override;
    void DrawQuads(std::span<const Vertex> corners, const Mat4& toWorld, const Brush& brush) override;
    void DrawRect(const Rect& rect, const Rect& uv, const Mat4& toWorld, const Brush& brush) override;
    void DrawMesh(const Mesh& mesh, int submesh, const Mat4& toWorld, const Brush& brush) override;

    void PushClip(const Rect& rect, const Mat4& toWorld) override;
    void PopClip() override { Pop(); }
    void PushMask(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toWorld,
                  const Texture* texture) override;
    void PopMask() override { Pop(); }

    /// Undoes the clips and masks that are still open, as they are after an exception.
    void PopAll();
    /// Sends what has been gathered to the device, in the order that it was asked for.
    void Flush();

private:
    /// Geometry in world space with what paints it.
    struct Batch : GatheredGeometry {
        Ref<const Texture> texture;
        Ref<const Material> material;
    };
    /// One clip or mask.
    struct Level {
        Rect outerScissor;
        std::optional<Batch> mask;
    };

    /// Adds vertices to a batch that suits the brush, and returns the index of the first.
    std::uint32_t Gather(std::span<const Vertex> vertices, const Mat4& toWorld, const Brush& brush);
    /// Sends the batch on unless it suits the brush.
    void Suit(const Brush& brush);
    /// The view's replacement, or the brush's own.
    const Material* MaterialOf(const Brush& brush) const;
    /// Adds three indices a triangle after `first`, turned round if they were mirrored.
    void AddTriangles(std::span<const std::uint32_t> indices, std::uint32_t first, bool mirrored);
    void SendGeometry(const ShaderValues* overrides);
    void SendMeshes();
    void FlushIfOverridden(const Brush& brush);
    DrawSetup SetupFor(const Brush& brush, const Mat4& toWorld) const;
    void StampMask(const Batch& shape, StencilOp operation);
    void Pop();
    /// An empty batch whose storage is the device's.
    Batch Borrowed();
    void GiveBack(Batch& batch);
    Vec2 ToPixels(Vec3 local, const Mat4& toWorld) const;
    /// Whether a mesh with these bounds may show in the view, wherever its shader moves its vertices.
    bool MayShow(const Bounds& bounds, const Mat4& toWorld, const Shader& shader) const;

    Device& device;
    const View& view;
    const Shader& plainShader;
    Batch pending;
    /// Draws of one mesh that wait for more of the same. While there are any, no geometry is gathered.
    std::optional<MeshDraws> meshes;
    std::vector<Level> levels;
    Rect scissor;
    int maskDepth = 0;
};

}  // namespace engine
