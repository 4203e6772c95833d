/*
 * Moves a driver along a list of points at a speed that depends on its distance from the flyer. A
 * subclass calls LineUp once, then on each update passes Lag through ChaseSpeed and hands the
 * resulting distance to Drive.
 */
#include "games/flyingrunner/setpieces/DrivingTile.h"

#include "games/flyingrunner/player/Player.h"
#include "platform/core/Type.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr float kLead = 15;
constexpr float kMostSlowing = -10;
constexpr float kMostHurry = 100;
}  // namespace

void DrivingTile::Describe(Type<DrivingTile>& type) {
    type.Base<SetpieceTile>().Field("drivePath", &DrivingTile::drivePath);
}

void DrivingTile::LineUp(Transform& driver) {
    targetIndex = 1;
    look = drivePath.at(1) - drivePath.at(0);
    driver.SetLocalPosition(drivePath.front());
}

float DrivingTile::Lag(const Transform& driver, const Player& player) {
    // Positive when the driver is too far back: with the flyer at z 100 and the driver at 110, the
    // lag is 5.
    return player.transform().position().z + kLead - driver.position().z;
}

float DrivingTile::ChaseSpeed(float lag) {
    // A lag of 5 adds 5 to the speed, while a lag of -30 takes off only 10.
    return Player::TARGET_VELOCITY + Math::Clamp(lag, kMostSlowing, kMostHurry);
}

std::optional<Vec3> DrivingTile::Drive(Transform& driver, float distance) {
    for (; targetIndex < drivePath.size(); ++targetIndex) {
        // Points within this step's reach are passed over, and the whole step is spent towards the
        // first one beyond it. A point at no distance is passed over too, so a zero vector is
        // never normalized.
        const Vec3 way = drivePath[targetIndex] - driver.localPosition();
        if (way.Length() <= distance) continue;
        driver.SetLocalPosition(driver.localPosition() + way.Normalized() * distance);
        return way.Normalized();
    }
    driving = false;
    return std::nullopt;
}

}  // namespace Jetvane
