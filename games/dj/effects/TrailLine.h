#pragma once

#include <vector>

#include "platform/ui/Graphic.h"

namespace Dj {

/// A band of `width` along points in its object's own space, drawn on the canvas: the finger's trail on the effect
/// panel.
class TrailLine final : public engine::Graphic {
public:
    static void Describe(engine::Type<TrailLine>& type);

    void BuildMesh(engine::UiMesh& mesh) const override;

    std::vector<engine::Vec2> positions;
    float width = 8;
};

/// The points of a cubic Hermite spline through `points`, `increment` apart along each segment or closer. Each
/// segment's tangents are the neighbours' differences times `tangentMultiplier`; the last point is left out.
std::vector<engine::Vec2> TrailSpline(const std::vector<engine::Vec2>& points, float tangentMultiplier,
                                      float increment);

}  // namespace Dj
