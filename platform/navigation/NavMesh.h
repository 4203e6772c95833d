#pragma once

#include <optional>
#include <vector>

#include "platform/core/math/Vec.h"

namespace engine {

/// The kinds of ground, 0 to 9. Content names them; each has a cost for every unit walked on it, 1 unless set.
inline constexpr int kNavAreaCount = 10;
/// A mask has bit `1 << area` for each area that may be walked.
inline constexpr int kAllNavAreas = (1 << kNavAreaCount) - 1;

/// A point on the walkable ground.
struct NavHit {
    Vec3 position;
    float distance = 0;  ///< From the point that was asked about.
    int area = 0;
};

/// The walkable ground of the loaded scenes: every `NavMeshSurface`'s meshes, baked together once, when the first
/// agent or query needs it after a surface has come or gone. A bake that finds no walkable ground logs an error that
/// names the surfaces, and every query then finds nothing.
///
///     if (const auto hit = NavMesh::SamplePosition(tapped, 20, 1 << 9)) PlaceWall(hit->position);
///     const std::vector<Vec3> corners = NavMesh::CalculatePath(spawn, goal, kAllNavAreas);
class NavMesh {
public:
    /// The nearest point of the ground in the mask, no farther than `maxDistance`.
    static std::optional<NavHit> SamplePosition(Vec3 point, float maxDistance, int areaMask);
    /// The nearest point of the ground's boundary in the mask to the ground's point nearest `point`: the edge of the
    /// area, or of the ground, or a wall. `distance` is from that ground point to the edge.
    static std::optional<NavHit> FindClosestEdge(Vec3 point, int areaMask);
    /// The corners of the cheapest path, from the ground's point nearest `from` to that nearest `to`, both included.
    /// Empty if either lies off the ground or no path joins them.
    static std::vector<Vec3> CalculatePath(Vec3 from, Vec3 to, int areaMask);

    /// Costs are per unit walked; 1 at first and after each game's clean-up. Throws std::out_of_range for an area
    /// that is not 0 to 9, and std::invalid_argument for a cost below 1 or not a number.
    static void SetAreaCost(int area, float cost);
    static float AreaCost(int area);
};

}  // namespace engine
