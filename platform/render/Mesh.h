#pragma once

#include <memory>

#include "platform/render/MeshData.h"
#include "platform/scene/Asset.h"

namespace engine {
namespace gl {
class Geometry;
}

/// Geometry as an asset. Bundles offer their glTF files (".glb") as meshes.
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
    /// Grows with each change of the data, so that what is made from it can tell when to make it again.
    int revision() const { return revisions; }

    const Bounds& bounds() const { return box; }
    /// -1 when it has none of that name.
    int BlendShapeIndex(std::string_view name) const;

private:
    friend class Device;
    void CopyContent(const Asset& original) override;

    MeshData geometry;
    Bounds box;
    int revisions = 0;
    mutable std::unique_ptr<gl::Geometry> uploaded;
};

}  // namespace engine
