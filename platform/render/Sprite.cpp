#include "platform/render/Sprite.h"

#include "platform/core/Type.h"

namespace engine {
namespace {

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min(), Vec2{rect.x, rect.yMax()}, rect.max(), Vec2{rect.xMax(), rect.y}};
}

}  // namespace

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::cut)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border);
}

Ref<Sprite> Sprite::Create(Texture& texture) { return Create(texture, {}); }

Ref<Sprite> Sprite::Create(Texture& texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    Sprite& sprite = MakeAsset<Sprite>();
    sprite.texture = texture;
    sprite.cut = rect;
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Rect Sprite::rect() const { return cut == Rect{} && texture ? Rect::MinMax({}, texture->size()) : cut; }

Rect Sprite::uvRect() const {
    if (cut == Rect{} || !texture) return {0, 0, 1, 1};
    const Vec2 size = texture->size();
    return {cut.x / size.x, cut.y / size.y, cut.width / size.x, cut.height / size.y};
}

Rect Sprite::localRect() const {
    const Vec2 size = rect().size() / pixelsPerUnit;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Bounds Sprite::bounds() const {
    const Rect covered = localRect();
    return {covered.center().WithZ(), covered.size().WithZ()};
}

std::array<Vec2, 4> Sprite::vertices() const { return CornersOf(localRect()); }

std::array<Vec2, 4> Sprite::uvs() const { return CornersOf(uvRect()); }

}  // namespace engine
