/*
 * Hands the sprite's four corners, their texture coordinates and its texture to the painter as a
 * mask, placed by the object's transform.
 */
#include "platform/render/SpriteMask.h"

namespace engine {

void SpriteMask::Describe(Type<SpriteMask>& type) { type.Field("sprite", &SpriteMask::sprite); }

// True means that the caller owes the painter one PopMask; after false it owes none.
bool SpriteMask::Push(Painter& painter) const {
    if (!IsActiveAndEnabled() || !sprite || !sprite->texture) return false;
    const std::array<Vec2, 4> corners = sprite->vertices();
    const std::array<Vec2, 4> uvs = sprite->uvs();
    std::array<Vertex, 4> shape;
    for (std::size_t i = 0; i < shape.size(); ++i) shape[i] = {corners[i].WithZ(), uvs[i]};
    painter.PushMask(shape, Sprite::kTriangles, transform().localToWorld(), sprite->texture.Get());
    return true;
}

}  // namespace engine
