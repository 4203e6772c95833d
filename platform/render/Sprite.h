#pragma once

#include <array>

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

    Ref<Texture> texture;
    Vec2 pivot{0.5f, 0.5f};  ///< As fractions of the rectangle.
    float pixelsPerUnit = 100;
    Vec4 border;  ///< Left, bottom, right, top, in pixels: the frame that a sliced image does not stretch.

private:
    Rect cut;  ///< Empty stands for the whole texture.
};

}  // namespace engine
