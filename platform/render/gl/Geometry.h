#pragma once

#include <span>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Painter.h"
#include "platform/render/gl/Name.h"

namespace engine::gl {

/// Vertices and indices on the device, in the attribute slots that the shader prelude declares, and the places of the
/// objects that one call draws them for.
class Geometry {
public:
    explicit Geometry(const Context& context);

    /// A batch: one part, for one use.
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// A part for each submesh. A geometry takes either batches or one mesh.
    void Upload(const MeshData& mesh);

    /// The part once for each object, in their order, where `objects` says that it lies in the world.
    void Draw(std::size_t part, std::span<const Mat4> objects) const;

private:
    struct Part {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    Name array;
    Name vertexBuffer;
    Name indexBuffer;
    Name objectBuffer;
    std::vector<Part> parts;
};

}  // namespace engine::gl
