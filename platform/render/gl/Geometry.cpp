/*
 * Keeps vertices, indices and object matrices in three buffers and records in a vertex array how
 * the shader's attribute slots read them. An upload binds that array first, fills the buffers and
 * lists the index ranges as parts; a draw refills the matrices and runs one part once per matrix.
 * Attribute pointers take whichever buffer is bound to GL_ARRAY_BUFFER at the time, so the vertex
 * slots must be pointed before the object buffer is bound.
 */
#include "platform/render/gl/Geometry.h"

#include <cstddef>

namespace engine::gl {
namespace {

/// An object's place takes four slots from kObject on, a column of its matrix in each.
enum Slot : GLuint { kPosition, kUv, kColor, kNormal, kObject };

struct MeshVertex {
    Vertex base;
    Vec3 normal;
};

// Any type but float is normalised: a colour byte of 255 reaches the shader as 1.0.
void Point(Slot slot, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, count, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

// The offsets within Vertex also serve MeshVertex, because `base` is its first member; only the
// stride differs.
void PointAtVertices(std::size_t stride) {
    Point(kPosition, 3, GL_FLOAT, stride, offsetof(Vertex, position));
    Point(kUv, 2, GL_FLOAT, stride, offsetof(Vertex, uv));
    Point(kColor, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, color));
}

/// Each object's matrix is read once for all of its vertices.
void PointAtObjects(GLuint buffer) {
    static_assert(sizeof(Mat4) == 4 * sizeof(Vec4));
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint column = 0; column < 4; ++column) {
        Point(Slot(kObject + column), 4, GL_FLOAT, sizeof(Mat4), column * sizeof(Vec4));
        // Moves on once per object; a divisor of 0 would take another matrix for each vertex.
        glVertexAttribDivisor(kObject + column, 1);
    }
}

// Replaces the buffer's whole store, so its size may change from call to call, and leaves the
// buffer bound for the pointers set after it.
template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> values, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(values.size_bytes()), values.data(), usage);
}

}  // namespace

Geometry::Geometry(const Context& context)
    : array(context, Kind::VertexArray),
      vertexBuffer(context, Kind::Buffer),
      indexBuffer(context, Kind::Buffer),
      objectBuffer(context, Kind::Buffer) {
    // What a batch, which has no normals, reads in their place: flat things face a camera that looks along z.
    glVertexAttrib3f(kNormal, 0, 0, -1);
}

void Geometry::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(array);
    Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);
    // Only the first batch sets the layout: later ones change the contents of the same buffers,
    // and the vertex array still points at them.
    if (parts.empty()) {
        PointAtVertices(sizeof(Vertex));
        PointAtObjects(objectBuffer);
    }
    parts.assign(1, {0, indices.size()});
}

// Uvs, colours and normals may each be empty; otherwise they need an entry for every position.
void Geometry::Upload(const MeshData& mesh) {
    std::vector<MeshVertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].base.position = mesh.positions[i];
        if (!mesh.uvs.empty()) vertices[i].base.uv = mesh.uvs[i];
        if (!mesh.colors.empty()) vertices[i].base.color = mesh.colors[i];
        vertices[i].normal = mesh.normals.empty() ? Vec3{0, 0, -1} : mesh.normals[i];
    }
    std::vector<std::uint32_t> indices;
    for (const auto& submesh : mesh.submeshes) {
        // Submeshes of 6 and 3 indices become the parts {0, 6} and {6, 3}. The indices are copied
        // unchanged, so they count from the mesh's first vertex.
        parts.push_back({indices.size(), submesh.size()});
        indices.insert(indices.end(), submesh.begin(), submesh.end());
    }

    glBindVertexArray(array);
    Fill<MeshVertex>(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STATIC_DRAW);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STATIC_DRAW);
    PointAtVertices(sizeof(MeshVertex));
    Point(kNormal, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    PointAtObjects(objectBuffer);
}

void Geometry::Draw(std::size_t part, std::span<const Mat4> objects) const {
    // Throws std::out_of_range for a part that no upload has made. `first` counts indices and the
    // draw call wants bytes: 6 becomes 24.
    const auto [first, count] = parts.at(part);
    glBindVertexArray(array);
    Fill(GL_ARRAY_BUFFER, objectBuffer, objects, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(std::uint32_t)), GLsizei(objects.size()));
}

}  // namespace engine::gl
