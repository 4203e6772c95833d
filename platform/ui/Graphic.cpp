/*
 * Draws a graphic from a mesh that is built again at each paint. MeshFor tells the mesh how large
 * a pixel is, then lets the virtual BuildMesh fill it; Paint and PaintSilhouette both start there,
 * so a shadow follows the shape that an override builds.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"

namespace engine {
namespace {

constexpr Rect kDefaultArea{-50, -50, 100, 100};

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .DerivedProperty("alpha", &Graphic::alpha, &Graphic::SetAlpha);
}

Ref<Canvas> Graphic::canvas() const { return Canvas::Of(object()); }

Rect Graphic::area() const {
    const Ref<RectTransform> own = transform().FindRect();
    return own ? own->rect() : kDefaultArea;
}

void Graphic::BuildMesh(UiMesh& mesh) const { mesh.AddQuad(area(), color); }

UiMesh Graphic::MeshFor(const Painter& painter, const Mat4& toWorld) const {
    UiMesh mesh;
    // At 2 pixels a unit a pixel is 0.5 units; a scale that is not positive leaves the mesh's own
    // default.
    if (const float pixels = painter.PixelsPerUnit(toWorld); pixels > 0) mesh.pixelSize = 1 / pixels;
    BuildMesh(mesh);
    return mesh;
}

void Graphic::Paint(Painter& painter, const Mat4& toWorld, Color tint) const {
    const UiMesh mesh = MeshFor(painter, toWorld);
    if (mesh.indices.empty()) return;
    painter.DrawTriangles(mesh.vertices, mesh.indices, toWorld,
                          {.texture = mainTexture().Get(), .material = materialForDrawing().Get(), .tint = tint});
}

void Graphic::PaintSilhouette(Painter& painter, const Mat4& toWorld, Color flat, Vec2 spread) const {
    UiMesh mesh = MeshFor(painter, toWorld);
    // Each vertex keeps its alpha, so soft edges stay soft; the alpha of `flat` comes in through
    // the tint instead.
    for (Vertex& vertex : mesh.vertices) vertex.color = Color32::From(flat.WithAlpha(vertex.color.ToColor().a));

    const Brush brush{.texture = mainTexture().Get(), .tint = Color::White.WithAlpha(flat.a)};
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
        painter.DrawTriangles(mesh.vertices, mesh.indices, toWorld * Mat4::Translate((spread * corner).WithZ()), brush);
        // With no spread the four copies would coincide, and a translucent colour would build up.
        if (spread == Vec2::Zero) break;
    }
}

}  // namespace engine
