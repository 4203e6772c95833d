#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/math/Geometry.h"

namespace engine {

/// Each is one unit across and centred, but the cylinder and the capsule are 2 high and the plane is 10 by 10.
/// The plane faces up, the quad towards -z; the torus lies flat and its tube is 0.2 thick.
enum class Primitive { Box, Sphere, Cylinder, Capsule, Plane, Quad, Torus, Cone };

/// Triangles, wound clockwise seen from outside. Every list of vertex values is empty or as long as `positions`.
struct MeshData {
    struct BoneWeights {
        std::array<std::uint16_t, 4> bones{};
        std::array<float, 4> weights{};
    };
    struct BlendShape {
        std::string name;
        std::vector<Vec3> offsets;  ///< How far each vertex moves at weight 100.
    };

    static MeshData Of(Primitive shape);
    /// A flat ring: `radius` reaches the middle of the tube.
    static MeshData Torus(float radius, float tubeRadius);
    /// A flat round face, one unit across, centred and facing up: a fan of `segments` triangles about its middle,
    /// for a dot or a coin that needs no more. Throws std::invalid_argument for fewer than three.
    static MeshData Disc(int segments);
    /// The sphere with `segments` round its middle and half as many from pole to pole (the sphere has 32), for a
    /// small part that needs no more: at 12, 144 triangles where the sphere has 1,024. Throws std::invalid_argument
    /// for fewer than four.
    static MeshData Ball(int segments);

    Bounds bounds() const;
    /// What its lists hold, in memory.
    std::size_t Bytes() const;
    /// The indices of its triangles, over every submesh: three a triangle.
    std::size_t IndexCount() const;
    void RecalculateNormals();
    /// Throws std::runtime_error for an index or a list that does not fit the others.
    void Validate() const;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    std::vector<std::vector<std::uint32_t>> submeshes;  ///< Three indices a triangle; a list for each material.

    std::vector<BoneWeights> skin;
    std::vector<std::string> boneNames;
    std::vector<Mat4> bindPoses;  ///< For each bone, from the mesh's space to the bone's.
    std::vector<BlendShape> blendShapes;
};

}  // namespace engine
