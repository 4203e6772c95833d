/*
 * Turns a position counted in waypoints into a world point by blending the two waypoints around it
 * in the track's own space.
 */
#include "platform/animation/DollyTrack.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DollyTrack::Describe(Type<DollyTrack>& type) { type.Field("waypoints", &DollyTrack::waypoints); }

float DollyTrack::EndPosition() const { return waypoints.empty() ? 0 : static_cast<float>(waypoints.size() - 1); }

Vec3 DollyTrack::PositionAt(float position) const {
    if (waypoints.empty()) return transform().position();
    // A position that is not a number rides at the start.
    const float along = std::isnan(position) ? 0 : std::clamp(position, 0.f, EndPosition());
    // Position 1.5 blends waypoints 1 and 2 by half. At the very end `from` is already the last
    // waypoint, so `to` is held to it.
    const auto from = static_cast<std::size_t>(std::floor(along));
    const std::size_t to = std::min(from + 1, waypoints.size() - 1);
    const Vec3 local = Lerp(waypoints[from], waypoints[to], along - static_cast<float>(from));
    return transform().TransformPoint(local);
}

}  // namespace engine
