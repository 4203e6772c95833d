/*
 * Draws again, with the projector's own material, the submeshes of the mesh renderers whose bounds
 * meet its own, and gives the shader three vectors that map a world position into the projector's
 * box. Draw copies the overrides, lets SetProjection add those vectors to the copy, and passes the
 * copy with each mesh, so the stored overrides stay as the game set them.
 */
#include "platform/render/Projector.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace engine {

void Projector::Describe(Type<Projector>& type) {
    type.Base<Renderer>()
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("aspectRatio", &Projector::aspectRatio)
        .Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("ignoreLayers", &Projector::ignoreLayers);
}

Bounds Projector::localBounds() const {
    const Vec3 half{orthographicSize * aspectRatio, orthographicSize, 0};
    return Bounds::MinMax({-half.x, -half.y, nearClipPlane}, {half.x, half.y, farClipPlane});
}

void Projector::SetProjection(ValueBlock& values) const {
    const float width = 2 * orthographicSize * aspectRatio, height = 2 * orthographicSize;
    const float depth = farClipPlane - nearClipPlane;
    // An empty or inverted box returns here, ahead of the divisions below. The test is negated so
    // that NaN returns too.
    if (!(width > 0 && height > 0 && depth > 0)) return;
    // Unscaled: the box is measured in world units, whatever the scale of the object.
    const Transform& at = transform();
    // Read from the right: world to the projector's axes, then to fractions of the box, then a
    // shift that puts the middle at 0.5 and the near end at 0. With planes at 2 and 10 the depth
    // is 8, so z = 2 gives 2/8 - 2/8 = 0 and z = 10 gives 10/8 - 2/8 = 1.
    const Mat4 intoBox = Mat4::Translate({0.5f, 0.5f, -nearClipPlane / depth}) *
                         Mat4::Scale({1 / width, 1 / height, 1 / depth}) *
                         Mat4::Trs(at.position(), at.rotation(), Vec3::One).Inverse();
    // The columns of the transpose are the rows of intoBox, so the dot product of one of them with
    // (position, 1) is one coordinate in the box.
    const Mat4 rows = intoBox.Transposed();
    values.SetVector("_ProjectorX", rows.columns[0]);
    values.SetVector("_ProjectorY", rows.columns[1]);
    values.SetVector("_ProjectorZ", rows.columns[2]);
}

void Projector::Draw(Painter& painter) {
    ValueBlock values = overrides;
    SetProjection(values);
    Brush brush = BrushFor(0);
    brush.overrides = &values;
    const Bounds reach = bounds();
    for (const Ref<MeshRenderer>& receiver : FindComponents<MeshRenderer>()) {
        if (!receiver->mesh || !receiver->IsActiveAndEnabled()) continue;
        // Bit n stands for layer n: a mask of 5 leaves out layers 0 and 2.
        if ((ignoreLayers >> receiver->object().layer()) & 1) continue;
        if (!receiver->bounds().Intersects(reach)) continue;
        const Mesh& mesh = *receiver->mesh;
        // A mesh that lists no submeshes is still drawn once, as submesh 0.
        const int submeshes = std::max(int(mesh.data().submeshes.size()), 1);
        for (int i = 0; i < submeshes; ++i) painter.DrawMesh(mesh, i, receiver->transform().localToWorld(), brush);
    }
}

}  // namespace engine
