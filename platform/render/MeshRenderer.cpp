#include "platform/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("color", &MeshRenderer::color)
        .DerivedProperty(
            "primitive", [](MeshRenderer&) { return std::optional<Primitive>(); },
            [](MeshRenderer& self, std::optional<Primitive> shape) {
                if (shape) self.mesh = Mesh::Of(*shape);
            });
}

Bounds MeshRenderer::localBounds() const { return mesh ? mesh->bounds() : Bounds{}; }

void MeshRenderer::Draw(Painter& painter) {
    if (mesh) DrawSubmeshes(painter, *mesh);
}

void MeshRenderer::DrawSubmeshes(Painter& painter, const Mesh& shown) const {
    const int submeshes = int(shown.data().submeshes.size());
    const int slots = std::max(int(sharedMaterials.size()), 1);
    for (int i = 0; i < std::max(submeshes, slots); ++i) {
        Brush brush = BrushFor(std::min(i, slots - 1));
        brush.tint = color;
        painter.DrawMesh(shown, std::min(i, submeshes - 1), transform().localToWorld(), brush);
    }
}

}  // namespace engine
