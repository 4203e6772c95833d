// When the flying microgame flies, through flights, fails, exits and restarts.
#include <gmock/gmock.h>

#include "games/selfie/microgames/FlightState.h"

namespace Selfie {
namespace {

enum class Step { Init, Frame, Fail, Exit, TransitionOver, StartTransitionOver };

TEST(FlightState, StaysEndedAfterAFailUntilTheNextInit) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        bool flies, ended;
    } cases[] = {
        {"idle", {}, false, false},
        {"Init starts at once", {Step::Init, Step::Frame}, true, false},
        {"a fail ends the flight", {Step::Init, Step::Frame, Step::Fail}, false, true},
        {"the score's wait is over and it still shows",
         {Step::Init, Step::Frame, Step::Fail, Step::Frame, Step::TransitionOver, Step::Frame},
         false,
         true},
        {"the next Init flies again",
         {Step::Init, Step::Frame, Step::Fail, Step::TransitionOver, Step::Init, Step::Frame},
         true,
         false},
        {"an Init during the fail's wait starts after it",
         {Step::Init, Step::Frame, Step::Fail, Step::Init, Step::Frame},
         false,
         false},
        {"... not when the fail's wait is over",
         {Step::Init, Step::Frame, Step::Fail, Step::Init, Step::TransitionOver, Step::Frame},
         false,
         false},
        {"... but once its own transition is",
         {Step::Init, Step::Frame, Step::Fail, Step::Init, Step::TransitionOver, Step::StartTransitionOver,
          Step::Frame},
         true,
         false},
        {"an Init during the exit's transition flies after its own",
         {Step::Init, Step::Frame, Step::Exit, Step::Frame, Step::Init, Step::StartTransitionOver, Step::Frame},
         true,
         false},
        {"an exit before a deferred start cancels it",
         {Step::Init, Step::Frame, Step::Exit, Step::Frame, Step::Init, Step::Exit, Step::StartTransitionOver},
         false,
         false},
        {"an exit stops the flight", {Step::Init, Step::Frame, Step::Exit, Step::Frame}, false, false},
        {"the exit's transition does not restart it",
         {Step::Init, Step::Frame, Step::Exit, Step::Frame, Step::TransitionOver},
         false,
         false},
    };
    for (const auto& [name, steps, flies, ended] : cases) {
        FlightState flight;
        for (Step step : steps) {
            switch (step) {
                case Step::Init: flight.Init(); break;
                case Step::Frame: flight.StepFrame(); break;
                case Step::Fail: flight.Fail(); break;
                case Step::Exit: flight.Exit(); break;
                case Step::TransitionOver: flight.TransitionOver(); break;
                case Step::StartTransitionOver: flight.StartTransitionOver(); break;
            }
        }
        EXPECT_EQ(flight.Flies(), flies) << name;
        EXPECT_EQ(flight.Ended(), ended) << name;
    }
}

TEST(FlightState, PlaysTheEndSequenceOnceAfterAnExit) {
    FlightState flight;
    EXPECT_TRUE(flight.Init());
    EXPECT_FALSE(flight.StepFrame()) << "flying";
    flight.Exit();
    EXPECT_TRUE(flight.StepFrame());
    EXPECT_FALSE(flight.StepFrame());
    EXPECT_FALSE(flight.Init()) << "still in the end transition";
    flight.TransitionOver();
    EXPECT_FALSE(flight.Flies()) << "the exit's transition does not start the deferred flight";
    EXPECT_TRUE(flight.StartTransitionOver());
    EXPECT_TRUE(flight.Flies());

    flight.StepFrame();
    flight.Fail();
    EXPECT_FALSE(flight.StepFrame()) << "a fail plays its own end sequence";
}

}  // namespace
}  // namespace Selfie
