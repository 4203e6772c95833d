/*
 * Draws a mesh by pairing its submeshes with the renderer's material slots, and tells whether
 * those materials cover what lies behind.
 */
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

bool MeshRenderer::HidesWhatIsBehind() const {
    // Every slot has to pass, and at least slot 0 is asked about even when there are no materials.
    for (std::size_t slot = 0; slot < std::max<std::size_t>(sharedMaterials.size(), 1); ++slot) {
        const Material* material = BrushFor(slot).material;
        if (!material) return false;
        const RenderState state = material->state();
        const bool covers = state.blend == Blend::Opaque && state.colorWrite;
        const bool marksDepth = state.depthWrite && state.depthTest != Compare::Disabled;
        if (!covers || !marksDepth || state.stencilTest != Compare::Disabled) return false;
    }
    return true;
}

void MeshRenderer::Draw(Painter& painter) {
    if (mesh) DrawSubmeshes(painter, *mesh);
}

void MeshRenderer::DrawSubmeshes(Painter& painter, const Mesh& shown) const {
    const int submeshes = int(shown.data().submeshes.size());
    const int slots = std::max(int(sharedMaterials.size()), 1);
    // The shorter side repeats its last item: 3 submeshes with 2 materials use slots 0, 1, 1,
    // while 1 submesh with 3 materials is drawn three times, once with each.
    for (int i = 0; i < std::max(submeshes, slots); ++i) {
        Brush brush = BrushFor(std::min(i, slots - 1));
        brush.tint = color;
        painter.DrawMesh(shown, std::min(i, submeshes - 1), transform().localToWorld(), brush);
    }
}

}  // namespace engine
