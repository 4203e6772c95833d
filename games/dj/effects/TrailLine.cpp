/*
 * Builds the finger's trail in two steps: TrailSpline smooths a list of points into a denser one,
 * and BuildMesh turns the points in `positions` into a band of quads.
 */
#include "games/dj/effects/TrailLine.h"

#include <cmath>

namespace Dj {

void TrailLine::Describe(engine::Type<TrailLine>& type) {
    type.Base<engine::Graphic>().Field("width", &TrailLine::width);
}

void TrailLine::BuildMesh(engine::UiMesh& mesh) const {
    // Written as i + 1 < size, because size() - 1 would wrap to a huge number on an empty list.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        const engine::Vec2 a = positions[i], b = positions[i + 1];
        const engine::Vec2 along = b - a;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // Two equal points have no direction, and the division below would be by zero.
        if (length == 0) continue;
        // The perpendicular, half a width long: along (10, 0) with width 8 gives (0, 4).
        const engine::Vec2 side{-along.y / length * width / 2, along.x / length * width / 2};
        const int first = mesh.AddVertex(a + side, color, {0, 0});
        mesh.AddVertex(b + side, color, {1, 0});
        mesh.AddVertex(b - side, color, {1, 1});
        mesh.AddVertex(a - side, color, {0, 1});
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
    }
}

std::vector<engine::Vec2> TrailSpline(const std::vector<engine::Vec2>& p, float tangentMultiplier, float increment) {
    std::vector<engine::Vec2> line;
    if (p.size() < 2 || increment <= 0) return line;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const engine::Vec2 a = p[i], b = p[i + 1];
        // At either end the missing neighbour is replaced by the end point itself.
        const engine::Vec2 previous = i == 0 ? p[0] : p[i - 1];
        const engine::Vec2 next = i + 2 < p.size() ? p[i + 2] : p[i + 1];
        const engine::Vec2 m0 = (b - previous) * tangentMultiplier, m1 = (next - a) * tangentMultiplier;
        const engine::Vec2 d = b - a;
        // A segment 0.12 long with increment 0.05 gives 2 steps and dt 1/3, so points at t = 0,
        // 1/3 and 2/3. The next segment supplies t = 1 as its own start, which avoids doubled
        // points.
        const auto steps = static_cast<int>(std::floor(std::sqrt(d.x * d.x + d.y * d.y) / increment));
        const float dt = 1.0f / static_cast<float>(steps + 1);
        for (int k = 0; k <= steps; ++k) {
            const float t = dt * static_cast<float>(k);
            const float t2 = t * t, t3 = t2 * t;
            const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
            line.push_back(a * h00 + m0 * h10 + b * h01 + m1 * h11);
        }
    }
    return line;
}

}  // namespace Dj
