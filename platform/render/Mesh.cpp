/*
 * Keeps checked geometry together with what is derived from it: the bounds, a revision number and
 * the uploaded copy, which SetData() renews or drops together.
 */
#include "platform/render/Mesh.h"

#include "platform/render/gl/Geometry.h"
#include "platform/render/internal/RenderService.h"

namespace engine {

Mesh::Mesh() = default;

// Defined here because the header only declares gl::Geometry, and destroying the unique_ptr needs
// the full type.
Mesh::~Mesh() = default;

void Mesh::Describe(Type<Mesh>&) {}

Ref<Mesh> Mesh::Create(MeshData data) {
    Mesh& mesh = MakeAsset<Mesh>();
    mesh.SetData(std::move(data));
    return mesh;
}

Mesh& Mesh::Of(Primitive shape) { return Use<RenderService>().PrimitiveMesh(shape); }

void Mesh::SetData(MeshData data) {
    // Throws before any member is touched, which is what keeps the old data on failure.
    data.Validate();
    geometry = std::move(data);
    box = geometry.bounds();
    ++revisions;
    uploaded.reset();
}

void Mesh::CopyContent(const Asset& original) { SetData(static_cast<const Mesh&>(original).data()); }

int Mesh::BlendShapeIndex(std::string_view name) const {
    const auto found = std::ranges::find(geometry.blendShapes, name, &MeshData::BlendShape::name);
    return found != geometry.blendShapes.end() ? int(found - geometry.blendShapes.begin()) : -1;
}

}  // namespace engine
