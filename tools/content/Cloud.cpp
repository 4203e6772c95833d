#include "tools/content/Cloud.h"

#include <utility>

#include "tools/content/Palette.h"
#include "tools/content/Sketch.h"

namespace content {

Picture CloudPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kUnderside = engine::Color::Hex(0xC9D6E2);
    Picture cloud(pixels, pixels);
    // The underside first, a little below, then the white cloud over it.
    for (const auto& [below, color] : {std::pair{at(0, -18), kUnderside}, std::pair{engine::Vec2{}, kWhite}}) {
        cloud.Ellipse(at(0, -64) + below, at(470, 150), color)
            .Disc(at(-118, -18) + below, at(88), color)
            .Disc(at(30, 38) + below, at(122), color)
            .Disc(at(152, -34) + below, at(80), color);
    }
    return cloud;
}

}  // namespace content
