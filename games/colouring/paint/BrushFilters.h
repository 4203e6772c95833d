#pragma once

#include "platform/core/math/Color.h"

namespace VelmoraColoring {

/// A stroke point's colour as the brush filters see it: red, green and blue with the same colour as hue,
/// saturation and value. Setting the value keeps the hue and saturation.
struct PointColor {
    static PointColor From(engine::Color color);
    engine::Color ToColor() const { return {r, g, b, a}; }
    void SetValue(float value);

    float a = 1, r = 0, g = 0, b = 0;
    float h = 0, s = 0, v = 0;
};

/// The brightness of a crayon: the value becomes `drawn` (from 0.5 to 1); a grey keeps its lightness, scaled by it.
engine::Color RandomBrightness(engine::Color color, float drawn);

/// Clear for the light grey 238/255 that marks "no paint" in a brush's pictures; `alpha` for anything else.
float FixedAlphaIgnoreZero(engine::Color color, float alpha);

/// The flood-fill eraser is told apart from the other sizes by a scale of exactly 0.
inline bool IsSizeZero(float scale) { return scale == 0; }

}  // namespace VelmoraColoring
