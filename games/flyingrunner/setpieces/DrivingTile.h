#pragma once

#include <optional>

#include "games/flyingrunner/setpieces/SetpieceTile.h"

namespace Jetvane {

/// A set piece in which somebody drives along a path, trying to stay just ahead of the flyer.
class DrivingTile : public SetpieceTile {
public:
    static void Describe(engine::Type<DrivingTile>& type);

    std::vector<engine::Vec3> drivePath;  ///< At least two points, in the space of the driver's parent.

protected:
    /// Puts the driver at the start.
    void LineUp(engine::Transform& driver);
    /// How far the driver is behind its place ahead of the flyer.
    static float Lag(const engine::Transform& driver, const Player& player);
    /// The speed at which it closes on that place.
    static float ChaseSpeed(float lag);
    /// Moves the driver, and gives the direction that it took. At the path's end it gives none, and stops driving.
    std::optional<engine::Vec3> Drive(engine::Transform& driver, float distance);

    static constexpr float kSteering = 0.2f;  ///< How far the heading follows the direction in a frame.

    engine::Vec3 look;  ///< The smoothed heading.
    bool driving = false;

private:
    std::size_t targetIndex = 1;
};

}  // namespace Jetvane
