/*
 * Drives real karts around a ring-shaped track and checks steering, the road's edge, lap counting
 * and drifting. Each test sets a speed or a place and the shared input, lets simulated time run,
 * and then reads the kart's state. The durations come from the kart's own values plus a small
 * margin, so that they hold when the configuration changes.
 */
#include <gmock/gmock.h>

#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/KartsOnTheRing.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {
namespace {

/// Karts of the ring's own values, with no push in the bends.
class Kart : public testing::KartsOnTheRing {
protected:
    Kart() { config.emplace(race.kart.Build()); }

    /// A computer's kart, by default: the child's screeches, and the tests have no sounds.
    Vehicle& Make(bool player = false) { return MakeKart(testing::KartModel(), "Bofflin", player); }
};

TEST_F(Kart, TurnsAtFullYawWithinItsYawTimeWhateverTheInputsSize) {
    Vehicle& kart = Make();
    kart.currentSpeed = 10;
    // A light and a full steer must reach the same yaw in the same time: only the direction of the
    // input counts. The state is reset in between, so that the second round does not start from
    // the yaw of the first.
    for (const float steer : {0.3f, 1.f}) {
        kart.ResetState(false);
        kart.currentSpeed = 10;
        input.horizontalInput = steer;
        Run(kart, 0.07f + kFrame);
        EXPECT_EQ(kart.CarYaw(), Vehicle::CAR_NORMAL_YAW) << steer;
    }
    // In the air the input is ignored, and the yaw relaxes.
    kart.vertical = 1;
    Run(kart, 0.1f);
    // The steer of 1 from the loop is still set in the input, so the 0 shows that the kart ignores
    // it while off the ground.
    EXPECT_EQ(kart.HorizontalInput(), 0);
    EXPECT_EQ(kart.CarYaw(), 0);
}

TEST_F(Kart, StaysOnTheRoadAndIsPushedBackFromItsEdge) {
    Vehicle& kart = Make();
    kart.currentSpeed = kart.maxSpeed;
    input.horizontalInput = 1;
    Run(kart, 3);
    // The limit is for the kart's centre, so half its width is taken off half the road's.
    const float edge = race.track->TrackWidth() / 2 - kart.halfWidth;
    EXPECT_LE(kart.horizontal, edge);
    // Being within 2 of the edge shows that the kart did get there, and did not just stay in the
    // middle.
    EXPECT_GT(kart.horizontal, edge - 2);
    EXPECT_TRUE(kart.Crashing() || kart.CarYaw() > 0);
}

TEST_F(Kart, CountsItsRaceFromTheFirstCrossingOfTheGoal) {
    Vehicle& kart = Make();
    const float lap = race.track->TotalLapDistance();
    kart.Distance(lap - 10);
    // A kart set down before the goal is on lap -1, so its total is the distance still missing:
    // -10 here. The race thus counts from 0 at the first crossing.
    EXPECT_EQ(kart.Lap(), -1);
    EXPECT_FLOAT_EQ(kart.TotalRaceDistance(), -10);
    kart.ToMaxSpeed();
    // Time enough for the last 10 units at full speed, and half a second beyond the goal.
    Run(kart, 10 / kart.maxSpeed + 0.5f);
    EXPECT_EQ(kart.Lap(), 0);
    EXPECT_GT(kart.TotalRaceDistance(), 0);
    EXPECT_FLOAT_EQ(kart.TotalRaceDistance(), kart.Distance());  // the goal is at 0

    Vehicle& behind = Make(false);
    behind.Distance(5);
    const Vehicle::Comparer ahead;
    // The comparer puts the kart that is further on in the race first.
    EXPECT_TRUE(ahead(&kart, &behind));
    EXPECT_FALSE(ahead(&behind, &kart));
}

TEST_F(Kart, DriftsAfterHoldingOneWayAndEndsTheDriftWhenTheWayChanges) {
    Vehicle& kart = Make();
    kart.currentSpeed = 10;
    input.horizontalInput = -1;
    // Holds the steer just longer than the configured time for a drift; either stage of the effect
    // counts as drifting.
    Run(kart, config->VehicleCommon().timeForDrift + 0.1f);
    EXPECT_TRUE(kart.HasDrift1Fx() || kart.HasDrift2Fx());
    input.horizontalInput = 1;
    // Two frames the other way are enough to end the drift, far too few to start a new one.
    Run(kart, kFrame * 2);
    EXPECT_FALSE(kart.HasDrift1Fx() || kart.HasDrift2Fx());
}

}  // namespace
}  // namespace Zipwick
