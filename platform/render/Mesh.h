#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math/Geometry.h"
#include "platform/core/math/Mat4.h"
#include "platform/render/Texture.h"

namespace engine {
namespace gl {
class Geometry;
}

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

/// Geometry as an asset. Bundles offer their glTF files (".glb", ".gltf") as meshes.
class Mesh final : public Asset {
public:
    Mesh();
    ~Mesh() override;
    static void Describe(Type<Mesh>& type);

    static Ref<Mesh> Create(MeshData data);
    /// One mesh for each shape, shared by all.
    static Mesh& Of(Primitive shape);

    const MeshData& data() const { return geometry; }
    /// Validates, and keeps the old data if that fails.
    void SetData(MeshData data);

    const Bounds& bounds() const { return box; }
    /// -1 when it has none of that name.
    int BlendShapeIndex(std::string_view name) const;

private:
    friend class Device;

    MeshData geometry;
    Bounds box;
    mutable std::unique_ptr<gl::Geometry> uploaded;
};

}  // namespace engine
