/*
 * Works out the colour and alpha changes that brushes apply to a stroke's paint, going through
 * hue, saturation and value where brightness alone should change.
 */
#include "games/colouring/paint/BrushFilters.h"

#include <algorithm>
#include <cmath>

namespace VelmoraColoring {

namespace {
// 238/255 is about 0.9333; the neighbours 237 (0.929) and 239 (0.937) fall outside the range.
constexpr float kNoPaintLow = 0.932f;
constexpr float kNoPaintHigh = 0.934f;

bool IsNoPaint(float channel) { return channel >= kNoPaintLow && channel <= kNoPaintHigh; }
}  // namespace

PointColor PointColor::From(engine::Color color) {
    PointColor point{color.a, color.r, color.g, color.b};
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float span = high - low;
    point.v = high;
    point.s = high > 0 ? span / high : 0;
    if (span > 0) {
        float hue = high == color.r   ? (color.g - color.b) / span
                    : high == color.g ? 2 + (color.b - color.r) / span
                                      : 4 + (color.r - color.g) / span;
        hue /= 6;
        // A hue below zero wraps round: red 1, green 0, blue 0.5 gives -0.083, stored as 0.917.
        // Greys keep hue 0.
        point.h = hue < 0 ? hue + 1 : hue;
    }
    return point;
}

void PointColor::SetValue(float value) {
    if (value == v) return;
    v = value;
    const float sector = h * 6;
    // The remainder brings a hue of exactly 1 back to sector 0, inside the table.
    const int whole = static_cast<int>(std::floor(sector)) % 6;
    const float part = sector - std::floor(sector);
    const float p = v * (1 - s), q = v * (1 - s * part), t = v * (1 - s * (1 - part));
    const float rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    r = rgb[whole][0];
    g = rgb[whole][1];
    b = rgb[whole][2];
}

engine::Color RandomBrightness(engine::Color color, float drawn) {
    PointColor point = PointColor::From(color);
    const float lightness = (color.r + color.g + color.b) / 3;
    point.SetValue(drawn);
    // Hue 0 alone would also match pure red, so saturation is tested too. A grey of 0.4 with 0.5
    // drawn becomes 0.2.
    if (point.h == 0 && point.s == 0) point.SetValue(lightness * drawn);
    return point.ToColor();
}

float FixedAlphaIgnoreZero(engine::Color color, float alpha) {
    return IsNoPaint(color.r) && IsNoPaint(color.g) && IsNoPaint(color.b) ? 0 : alpha;
}

}  // namespace VelmoraColoring
