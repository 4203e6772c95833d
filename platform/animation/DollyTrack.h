#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {

/// A path of waypoints that a camera can ride (see `DollyCart`). The waypoints are in the track's own space, so that
/// moving the track moves the path; between two of them the path is straight.
///
///     track.waypoints.at(0).x = start - kRunUp;
///     cart.position = 0.5f;  // halfway from the first waypoint to the second
class DollyTrack final : public Component {
public:
    static void Describe(Type<DollyTrack>& type);

    /// In world space. A position counts in waypoints: 0 is the first, 1 the second, 1.5 halfway to the third. It is
    /// held to the ends of the path. A track without waypoints stands at its own place.
    Vec3 PositionAt(float position) const;
    /// The highest position, at the last waypoint.
    float EndPosition() const;

    std::vector<Vec3> waypoints;
};

}  // namespace engine
