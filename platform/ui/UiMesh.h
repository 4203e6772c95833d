#pragma once

#include <vector>

#include "platform/render/Painter.h"

namespace engine {

/// The triangles of a graphic, in its object's own space.
struct UiMesh {
    /// Returns the vertex's index.
    int AddVertex(Vec2 position, Color color, Vec2 uv);
    void AddTriangle(int a, int b, int c);
    void AddQuad(const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1});

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    float pixelSize = 1;  ///< Of a screen pixel, in the mesh's units: the width for a soft edge.
};

}  // namespace engine
