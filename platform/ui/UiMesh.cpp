/*
 * Collects vertices and triangle indices, by the piece or as whole rectangles.
 */
#include "platform/ui/UiMesh.h"

namespace engine {

int UiMesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({position.WithZ(), uv, Color32::From(color)});
    return static_cast<int>(vertices.size()) - 1;
}

void UiMesh::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) indices.push_back(static_cast<std::uint32_t>(index));
}

void UiMesh::AddQuad(const Rect& rect, Color color, const Rect& uv) {
    // Taken before the corners are added, so a quad may follow others: after 4 vertices, its
    // triangles are 4, 5, 6 and 6, 7, 4.
    const int first = static_cast<int>(vertices.size());
    for (const Vec2 corner : {Vec2::Zero, Vec2::Up, Vec2::One, Vec2::Right}) {
        AddVertex(rect.PointAt(corner), color, uv.PointAt(corner));
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

}  // namespace engine
