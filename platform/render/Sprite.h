#pragma once

#include <array>
#include <vector>

#include "platform/core/math/Geometry.h"
#include "platform/render/Texture.h"

namespace engine {

/// A rectangle of a texture with a pivot. A bundle offers each picture also as a sprite of the same name (whole,
/// centred, 100 pixels a unit); a Sprite data asset gives anything else.
class Sprite final : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    static Ref<Sprite> Create(Texture& texture);
    static Ref<Sprite> Create(Texture& texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    /// In texture pixels from the bottom-left corner.
    Rect rect() const;
    void SetRect(Rect pixels) { cut = pixels; }
    /// rect() in texture coordinates, 0 to 1.
    Rect uvRect() const;
    /// The rectangle that it covers in units, around its pivot.
    Rect localRect() const;
    Bounds bounds() const;

    /// Its outline as a mesh, for graphics that place the corners themselves: in units around the pivot.
    std::array<Vec2, 4> vertices() const;
    std::array<Vec2, 4> uvs() const;
    static constexpr std::array<std::uint32_t, 6> kTriangles = {0, 1, 2, 2, 3, 0};
    /// The outline that a 2D collider takes from it, in units around the pivot: `physicsShape` where content gives
    /// one, or else the convex hull of the pixels that are at least half opaque. Empty for a clear sprite.
    std::vector<Vec2> PhysicsShape() const;
    /// The largest rectangle about the middle of its rectangle in which every pixel is opaque, in texture pixels;
    /// empty when the middle pixel is not, and for a render target, whose pixels the device alone has. It is worked
    /// out once the texture's pixels have not changed since the last call, and kept until they change: empty before.
    Rect OpaqueMiddle() const;

    Ref<Texture> texture;
    Vec2 pivot{0.5f, 0.5f};  ///< As fractions of the rectangle.
    float pixelsPerUnit = 100;
    Vec4 border;  ///< Left, bottom, right, top, in pixels: the frame that a sliced image does not stretch.
    std::vector<Vec2> physicsShape;  ///< In units around the pivot; may be empty.

private:
    struct OpaqueMiddleFound {
        std::uint64_t texture = 0;
        int changeCount = -1;
        Rect cut;
        Rect area;
        bool isWorkedOut = false;
    };

    Rect cut;                                ///< Empty stands for the whole texture.
    mutable OpaqueMiddleFound opaqueMiddle;  ///< Worked out again when the texture, its pixels or the cut change.
};

}  // namespace engine
