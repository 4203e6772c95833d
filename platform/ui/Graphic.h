#pragma once

#include "platform/render/Material.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/UiMesh.h"

namespace engine {

class Canvas;

/// Something that a canvas draws, and that takes touches over its rectangle however transparent it is.
///
/// Its mesh is built whenever it is drawn, so fields are simply assigned and nothing needs marking as changed. Frames
/// are drawn only when somebody looks: an override must change nothing that the game can observe.
///
///     void Wedge::BuildMesh(engine::UiMesh& mesh) const {
///         for (Vec2 corner : corners) mesh.AddVertex(corner, color, {});
///         mesh.AddTriangle(0, 1, 2);
///     }
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Ref<Canvas> canvas() const;  ///< The nearest. May be absent.
    /// The object's rectangle, around its pivot.
    Rect area() const;

    float alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// By default the rectangle, in `color`.
    virtual void BuildMesh(UiMesh& mesh) const;
    virtual Ref<Texture> mainTexture() const { return nullptr; }
    virtual Ref<Material> materialForDrawing() const { return material; }

    /// By default draws the mesh. `tint` holds the groups' alpha and a control's state, but not `color`.
    virtual void Paint(Painter& painter, const Mat4& toWorld, Color tint) const;
    /// Its shape in one colour, grown by `spread` on each side: for shadows and outlines.
    virtual void PaintSilhouette(Painter& painter, const Mat4& toWorld, Color flat, Vec2 spread) const;

    Color color;
    Ref<Material> material;  ///< Absent: plain alpha blending.
    bool raycastTarget = true;
    Color stateTint;  ///< Multiplies `color`. The control that has this as its target graphic sets it.

protected:
    void OnCreate() override { rect(); }

private:
    UiMesh MeshFor(const Painter& painter, const Mat4& toWorld) const;
};

}  // namespace engine
