#pragma once

#include "platform/core/Owned.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace engine {

/// While it is on, draws a glowing outline around the shape that the `SpriteRenderer` beside it shows.
class Highlighter final : public Drawable {
public:
    static void Describe(Type<Highlighter>& type);

    void Draw(Painter& painter) override;

    bool isOn = false;
    Color color{1, 0.92f, 0.2f, 1};
    float width = 0.1f;  ///< As a share of the sprite's longer side.

private:
    void OnCreate() override;

    Owned<Material> material;
};

}  // namespace engine
