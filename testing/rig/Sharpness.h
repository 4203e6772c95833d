#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

/// Whether a picture is painted sharp inside, where its outline cannot tell: a figure drawn onto a disc, or scenery
/// drawn into a backdrop that covers the screen.
///
///     rig::ExpectSharpInside(rig.Find("Level0/face"), "the first level's badge");
namespace rig {

/// How many pixels, on average, a colour edge inside the object's picture (a canvas image's or a sprite's) takes to
/// change from one shade to another, along its rows and columns: painted in shapes at its size, an edge steps over
/// about a pixel; a small picture or a glyph of the emoji font enlarged into it blurs each edge over several. An edge
/// is a run of steps that all brighten or all darken, by `kStep` or more each and by `kEdge` in all; only the
/// picture's opaque pixels count. 0 where the picture shows no edge.
inline float PixelsPerEdgeInside(engine::SceneObject& object) {
    engine::Ref<engine::Sprite> sprite;
    if (const engine::Ref<engine::Image> image = object.GetComponent<engine::Image>()) sprite = image->activeSprite();
    if (const engine::Ref<engine::SpriteRenderer> renderer = object.GetComponent<engine::SpriteRenderer>())
        sprite = renderer->sprite;
    if (!sprite || !sprite->texture) return 0;
    const engine::Bitmap& pixels = sprite->texture->bitmap();
    const engine::Rect part = sprite->rect().Intersection({0, 0, float(pixels.width()), float(pixels.height())});
    constexpr int kOpaque = 250, kStep = 6, kEdge = 100;
    const auto brightness = [&](int x, int y) -> std::optional<int> {
        const engine::Color32 pixel = pixels.GetPixel(x, y);
        if (pixel.a < kOpaque) return std::nullopt;
        return (pixel.r * 3 + pixel.g * 6 + pixel.b) / 10;
    };
    int edges = 0, between = 0;
    // Walks one line of the picture, `count` pixels from (x, y) by (dx, dy).
    const auto walk = [&](int x, int y, int dx, int dy, int count) {
        int direction = 0, steps = 0, change = 0;
        std::optional<int> last = brightness(x, y);
        const auto endEdge = [&] {
            if (change >= kEdge) ++edges, between += steps - 1;
            direction = steps = change = 0;
        };
        for (int i = 1; i < count; ++i) {
            const std::optional<int> here = brightness(x + i * dx, y + i * dy);
            const int step = here && last ? *here - *last : 0;
            const int sign = std::abs(step) < kStep ? 0 : step > 0 ? 1 : -1;
            if (sign != direction) endEdge();
            if (sign != 0) direction = sign, ++steps, change += std::abs(step);
            last = here;
        }
        endEdge();
    };
    for (int y = int(part.y); y < int(part.yMax()); ++y) walk(int(part.x), y, 1, 0, int(part.width));
    for (int x = int(part.x); x < int(part.xMax()); ++x) walk(x, int(part.y), 0, 1, int(part.height));
    return edges == 0 ? 0 : 1 + float(between) / float(edges);
}

/// The object's picture is painted sharp inside as well as at its outline: see `PixelsPerEdgeInside`. `name` names it
/// in the failure.
inline void ExpectSharpInside(engine::SceneObject& object, std::string_view name) {
    constexpr float kMostPixelsPerEdge = 2.8f;
    const float perEdge = PixelsPerEdgeInside(object);
    EXPECT_GT(perEdge, 0) << name << " shows no edge inside its picture";
    EXPECT_LE(perEdge, kMostPixelsPerEdge)
        << name << "'s edges inside it blur over " << perEdge << " pixels each: a small picture enlarged into it";
}

}  // namespace rig
