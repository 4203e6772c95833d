/*
 * Draws a sprite's vertices through a layer's matrix. `BuildMesh` and `GetBounds` share
 * `AdjustPoint`, so the bounds follow what is drawn.
 */
#include "games/herosar/tessik/TessikImage.h"

#include "platform/render/Sprite.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void TessikImage::UpdateGeometry(const TessikMatrix& newMatrix, Vec2 newOffset, bool forced) {
    if (!forced && matrix == newMatrix && offset == newOffset) return;
    matrix = newMatrix;
    offset = newOffset;
    SetNativeSize();
}

// Scales to pixels, moves the registration point to the origin, then applies the matrix. `b` and
// `c` are negated because y grows upwards here but downwards in the file.
Vec2 TessikImage::AdjustPoint(Vec2 p, const Rect& r) const {
    const float x = sprite->pixelsPerUnit * p.x - r.x - offset.x;
    const float y = r.y + sprite->pixelsPerUnit * p.y + offset.y;
    return {x * matrix.a - y * matrix.c, y * matrix.d - x * matrix.b};
}

Bounds TessikImage::GetBounds() const {
    if (!sprite) return {transform().position()};
    const auto inWorld = [this](Vec2 vertex) {
        return transform().TransformPoint(AdjustPoint(vertex, area()).WithZ());
    };
    const auto vertices = sprite->vertices();
    // Starts from a real vertex, since empty bounds at the origin would stretch to include it.
    Bounds bounds{inWorld(vertices[0])};
    for (const Vec2 vertex : vertices) bounds.Encapsulate(inWorld(vertex));
    return bounds;
}

void TessikImage::BuildMesh(UiMesh& mesh) const {
    if (!sprite) return;
    const auto vertices = sprite->vertices();
    const auto uvs = sprite->uvs();
    for (std::size_t i = 0; i < vertices.size(); ++i) mesh.AddVertex(AdjustPoint(vertices[i], area()), color, uvs[i]);
    mesh.indices.assign(Sprite::kTriangles.begin(), Sprite::kTriangles.end());
}

}  // namespace com::lantermoss::kestroar
