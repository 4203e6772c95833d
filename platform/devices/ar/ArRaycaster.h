#pragma once

#include <vector>

#include "platform/devices/ar/ArTracking.h"

namespace engine {

/// How much of a plane a ray can hit.
enum class ArPlaneArea { WithinPolygon, Infinite };

struct ArHit {
    Pose pose;  ///< In the world; its up is the plane's normal.
    float distance = 0;
};

/// Beside an `ArOrigin`: finds the real surfaces under a point of the screen.
class ArRaycaster final : public Component {
public:
    static void Describe(Type<ArRaycaster>& type);

    /// Nearest first. Empty until a plane has been detected, and without an `ArCamera` below the origin.
    std::vector<ArHit> Raycast(Vec2 screenPoint, ArPlaneArea area = ArPlaneArea::WithinPolygon) const;
};

}  // namespace engine
