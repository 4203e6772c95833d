#include <gmock/gmock.h>

#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/track/RailAgent.h"

namespace Zipwick {
namespace {

using testing::RaceTrack;

constexpr float kStep = 1.f / 60;

/// Counts its laps.
class Runner final : public RailAgent {
public:
    using RailAgent::curvePushRemaining;
    using RailAgent::RailAgent;
    int laps = 0;

private:
    void OnLapComplete() override { ++laps; }
};

class Rail : public ::testing::Test {
protected:
    Runner& Make(float maxSpeed = 20, float accel = 50) {
        runner = engine::MakeOwned<Runner>(*race.track, race.common->VehicleCommon(), nullptr, 0.5f, 1, 1, 0, 0,
                                           maxSpeed, accel);
        runner->Init();
        return *runner;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kStep) runner->Update(kStep);
    }

    RaceTrack race;
    engine::Owned<Runner> runner;
};

TEST_F(Rail, ChangesSpeedByTheZonesAndTheTopSpeed) {
    Runner& agent = Make();
    agent.currentSpeed = 30;
    agent.SetForcedAccel(-100);
    Run(1);
    EXPECT_EQ(agent.currentSpeed, 3);  // never lowered below 3 by a zone
    agent.ClearForcedAccel();

    agent.currentSpeed = 5;
    agent.SetMinSpeed(10, 5);
    Run(0.5f);
    EXPECT_NEAR(agent.currentSpeed, 7.5f, 0.1f);  // 5 a second below the minimum speed
    Run(2);
    EXPECT_EQ(agent.currentSpeed, 20);
}

TEST_F(Rail, CompletesALapOnceEachTimeItCrossesTheGoalForward) {
    Runner& agent = Make();
    const float lap = race.track->TotalLapDistance();
    agent.Distance(lap - 5);
    agent.currentSpeed = 20;
    Run(0.5f);
    EXPECT_EQ(agent.laps, 1);
    EXPECT_LT(agent.Distance(), 6);

    agent.ReverseMovement = true;
    Run(0.5f);  // back across the line
    EXPECT_EQ(agent.laps, 1);
}

TEST_F(Rail, KeepsAConveyorsSpeedForAMomentAfterLeavingIt) {
    Runner& agent = Make(0, 0);
    agent.SetFwdConveyorSpeed(10);
    agent.SetFwdConveyorSpeed(0);  // left at once
    const float start = agent.Distance();
    Run(0.3f);
    // 10 falling by 50 a second: about 1 unit in 0.2 s, and nothing after.
    EXPECT_NEAR(agent.Distance() - start, 1, 0.1f);
}

TEST_F(Rail, IsPushedInABendOnlyForItsPartOfTheMove) {
    Runner& agent = Make();
    agent.currentSpeed = 20;
    Run(3);  // 60 units
    // Each section of the ring turns by a sixteenth of a full turn: a push of 0.25 over the section, from its start.
    const float section = race.track->TotalLapDistance() / 16;
    EXPECT_NEAR(std::abs(agent.horizontal), 0.25f * (60 - section) / section, 0.02f);

    // Without curve push, what is left of the section's push is dropped at the next one, unapplied.
    agent.useCurvePush = false;
    const float pushed = agent.horizontal;
    Run(1);
    EXPECT_EQ(agent.horizontal, pushed);
    EXPECT_EQ(agent.curvePushRemaining, 0);
}

// A section with a raised floor over a level rail lifts the agent onto it as it enters.
TEST_F(Rail, StepsUpOntoTheRaisedFloorOfASection) {
    race.waypoints->points[4]->minHeight = 2;
    race.waypoints->UpdateSpline();
    Runner& agent = Make();
    const float start = race.track->TotalLapDistance() * race.track->rails().spline.GetControlNodePos(4);
    agent.Distance(start - 2);
    agent.currentSpeed = 20;
    Run(0.25f);
    ASSERT_EQ(agent.SplineNode(), 4);
    EXPECT_EQ(agent.vertical, 2);
}

}  // namespace
}  // namespace Zipwick
