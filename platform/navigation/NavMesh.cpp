/*
 * Checks the arguments of the static calls and passes them on to the `Navigation` service, which
 * holds the ground and the costs.
 */
#include "platform/navigation/NavMesh.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/navigation/Navigation.h"

namespace engine {

std::optional<NavHit> NavMesh::SamplePosition(Vec3 point, float maxDistance, int areaMask) {
    // Written as a negation so that NaN, which fails every comparison, is turned away along with
    // negative distances.
    if (!(maxDistance >= 0)) return std::nullopt;
    const auto hit = Use<Navigation>().Nearest(point, {maxDistance, maxDistance, maxDistance}, areaMask);
    // The search is given a reach per axis, so a hit may be too far: with 10, one at (8, 0, 8) is
    // about 11.3 away.
    return hit && hit->distance <= maxDistance ? hit : std::nullopt;
}

std::optional<NavHit> NavMesh::FindClosestEdge(Vec3 point, int areaMask) {
    return Use<Navigation>().ClosestEdge(point, areaMask);
}

std::vector<Vec3> NavMesh::CalculatePath(Vec3 from, Vec3 to, int areaMask) {
    return Use<Navigation>().FindPath(from, to, areaMask);
}

void NavMesh::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= kNavAreaCount) throw std::out_of_range("there is no area " + std::to_string(area));
    // The negated test also rejects NaN.
    if (!(cost >= 1)) throw std::invalid_argument("an area's cost is 1 or more, not " + std::to_string(cost));
    Use<Navigation>().SetAreaCost(area, cost);
}

float NavMesh::AreaCost(int area) {
    if (area < 0 || area >= kNavAreaCount) throw std::out_of_range("there is no area " + std::to_string(area));
    return Use<Navigation>().AreaCost(area);
}

}  // namespace engine
