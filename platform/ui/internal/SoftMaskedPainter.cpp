/*
 * Passes drawing on to an underlying painter, giving each brush without a material the masking one
 * on the way.
 */
#include "platform/ui/internal/SoftMaskedPainter.h"

namespace engine {
namespace {

// One step is enough, as the constructor stores only an unwrapped painter, so wrappers never
// stack.
Painter& Unwrapped(Painter& painter) {
    auto* masked = dynamic_cast<SoftMaskedPainter*>(&painter);
    return masked ? masked->under() : painter;
}

}  // namespace

// Both are kept by reference, so the unwrapped painter and the material must outlive this object.
SoftMaskedPainter::SoftMaskedPainter(Painter& under, const Material& masking)
    : painter(Unwrapped(under)), masking(masking) {}

Brush SoftMaskedPainter::Masked(const Brush& brush) const {
    // A material of the brush's own wins, and the soft mask is then not applied here.
    if (brush.material) return brush;
    Brush masked = brush;
    masked.material = &masking;
    return masked;
}

void SoftMaskedPainter::DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                      const Mat4& toWorld, const Brush& brush) {
    painter.DrawTriangles(vertices, indices, toWorld, Masked(brush));
}

void SoftMaskedPainter::DrawQuads(std::span<const Vertex> corners, const Mat4& toWorld, const Brush& brush) {
    painter.DrawQuads(corners, toWorld, Masked(brush));
}

void SoftMaskedPainter::DrawRect(const Rect& rect, const Rect& uv, const Mat4& toWorld, const Brush& brush) {
    painter.DrawRect(rect, uv, toWorld, Masked(brush));
}

void SoftMaskedPainter::DrawMesh(const Mesh& mesh, int submesh, const Mat4& toWorld, const Brush& brush) {
    painter.DrawMesh(mesh, submesh, toWorld, Masked(brush));
}

}  // namespace engine
