#pragma once

#include "platform/render/Painter.h"

namespace engine {

/// Hands everything on to another painter, but paints what has no material of its own with `masking`. Made over
/// another one, it paints straight into that one's painter instead, so that the nearest soft mask holds.
class SoftMaskedPainter final : public Painter {
public:
    SoftMaskedPainter(Painter& under, const Material& masking);

    const Camera* camera() const override { return painter.camera(); }
    float PixelsPerUnit(const Mat4& toWorld) const override { return painter.PixelsPerUnit(toWorld); }

    void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toWorld,
                       const Brush& brush) override;
    void DrawQuads(std::span<const Vertex> corners, const Mat4& toWorld, const Brush& brush) override;
    void DrawRect(const Rect& rect, const Rect& uv, const Mat4& toWorld, const Brush& brush) override;
    void DrawMesh(const Mesh& mesh, int submesh, const Mat4& toWorld, const Brush& brush) override;

    void PushClip(const Rect& rect, const Mat4& toWorld) override { painter.PushClip(rect, toWorld); }
    void PopClip() override { painter.PopClip(); }
    void PushMask(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toWorld,
                  const Texture* texture) override {
        painter.PushMask(vertices, indices, toWorld, texture);
    }
    void PopMask() override { painter.PopMask(); }

    Painter& under() const { return painter; }

private:
    Brush Masked(const Brush& brush) const;

    Painter& painter;
    const Material& masking;
};

}  // namespace engine
