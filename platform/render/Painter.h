#pragma once

#include <cstdint>
#include <span>

#include "platform/core/math/Color.h"
#include "platform/core/math/Mat4.h"
#include "platform/core/math/Rect.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class ShaderValues;
class Texture;

struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color{255, 255, 255, 255};
};

/// What geometry is painted with. It only lasts for a call, and everything in it may be absent.
struct Brush {
    const Texture* texture = nullptr;         ///< Absent: the material's main texture, or else white.
    const Material* material = nullptr;       ///< Absent: texture times vertex colour, alpha-blended.
    const ShaderValues* overrides = nullptr;  ///< Values of this one object, ahead of the material's.
    Color tint{1, 1, 1, 1};                   ///< Multiplies the vertex colours, and costs no batch.
};

/// The one way to put something on the screen. Calls are drawn in their order, and neighbours with the same
/// texture, material and clip go to the device as one batch. A painter is handed to Drawable::Draw,
/// Graphics::onTop() and Graphics::DrawInto, and is good only during that call.
///
///     painter.DrawRect(Rect{0, 0, 64, 64}, sprite.uvRect(), transform().localToWorld(), {.texture = &texture});
class Painter {
public:
    /// The camera being drawn for. Null in overlays, where a world unit is a pixel from the bottom-left corner.
    virtual const Camera* camera() const = 0;
    /// How many pixels a local unit at the local origin covers; for choosing a level of detail.
    virtual float PixelsPerUnit(const Mat4& toWorld) const = 0;

    /// Three indices a triangle. If one lies outside the vertices, nothing is drawn.
    virtual void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                               const Mat4& toWorld, const Brush& brush) = 0;
    /// Four vertices a quad: bottom left, top left, top right, bottom right.
    virtual void DrawQuads(std::span<const Vertex> corners, const Mat4& toWorld, const Brush& brush) = 0;
    /// One quad of the local xy plane, in white before the tint.
    virtual void DrawRect(const Rect& rect, const Rect& uv, const Mat4& toWorld, const Brush& brush) = 0;
    /// One submesh, from the device's own copy of the mesh, with normals.
    virtual void DrawMesh(const Mesh& mesh, int submesh, const Mat4& toWorld, const Brush& brush) = 0;

    /// Until the matching Pop, only what lies inside the rectangle is drawn. Clips and masks nest.
    virtual void PushClip(const Rect& rect, const Mat4& toWorld) = 0;
    virtual void PopClip() = 0;
    /// Until the matching Pop, only what lies on these triangles, where `texture` is not transparent, is drawn.
    /// The shape itself is not shown.
    virtual void PushMask(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toWorld,
                          const Texture* texture) = 0;
    virtual void PopMask() = 0;

protected:
    ~Painter() = default;
};

}  // namespace engine
