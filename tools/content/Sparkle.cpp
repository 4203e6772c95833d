#include "tools/content/Sparkle.h"

#include <vector>

#include "tools/content/Palette.h"

namespace content {
namespace {

/// A four-pointed star, `reach` from its middle to each point, whose sides curve in towards the middle, so that its
/// points run out thin.
std::vector<engine::Vec2> FourPointedStar(engine::Vec2 middle, float reach) {
    // Each side bends about a point this share of the reach across and up from the middle: the star's waist then
    // stands about a third of the reach across and up.
    constexpr float kFullness = 0.18f;
    constexpr int kBends = 10;  // corners along each side
    const engine::Vec2 tips[] = {{reach, 0}, {0, reach}, {-reach, 0}, {0, -reach}};
    std::vector<engine::Vec2> corners;
    for (int side = 0; side < 4; ++side) {
        const engine::Vec2 from = tips[side], to = tips[(side + 1) % 4], bend = (from + to) * kFullness;
        for (int i = 0; i < kBends; ++i) {
            const float t = static_cast<float>(i) / kBends;
            corners.push_back(middle + from * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + to * (t * t));
        }
    }
    return corners;
}

}  // namespace

Picture SparklePicture(int pixels) {
    const float u = static_cast<float>(pixels) / 256;  // laid out 256 across
    struct Star {
        engine::Vec2 middle;
        float reach;
    };
    constexpr Star kStars[] = {{{30, -5}, 95}, {{-80, -62}, 42}, {{-62, 68}, 28}};
    constexpr float kHeart = 0.62f;  // of each star's reach
    Picture sparkle(pixels, pixels);
    for (const Star& star : kStars) {
        sparkle.Polygon(FourPointedStar(star.middle * u, star.reach * u), kOrange)
            .Polygon(FourPointedStar(star.middle * u, star.reach * u * kHeart), kYellow);
    }
    return sparkle;
}

}  // namespace content
