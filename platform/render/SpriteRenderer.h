#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"

namespace engine {

/// Shows a sprite in the object's xy plane, with the pivot on the object's position.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Bounds localBounds() const override;
    void Draw(Painter& painter) override;

    /// In units: the sprite's own, unless one was set, to which every sprite is then stretched.
    Vec2 size() const;
    void SetSize(Vec2 value) { fixedSize = value; }

    Ref<Sprite> sprite;  ///< May be absent: nothing is drawn.
    Color color = Color::White;
    bool flipX = false;
    bool flipY = false;
    Ref<SpriteMask> mask;  ///< May be absent. While it is on, the sprite shows only inside the mask's shape.

private:
    Rect UprightRect() const;
    Vec3 Mirror() const;
    Rect FlippedRect() const;

    std::optional<Vec2> fixedSize;
};

}  // namespace engine
