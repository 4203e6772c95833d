#include <gmock/gmock.h>

#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/race/timetrial/TimeTrialManager.h"
#include "games/kart/screens/GuiEndLevelTT.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/NewKart.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {
namespace {

TEST(TimeTrial, SplitsATimeAfterRoundingItToHundredths) {
    const struct {
        float time;
        int minutes, seconds, hundredths;
    } cases[] = {{83.456f, 1, 23, 46}, {59.999f, 1, 0, 0}, {0.125f, 0, 0, 12}, {0, 0, 0, 0}};
    for (auto [time, minutes, seconds, hundredths] : cases) {
        const GuiTimeTrial::Split split = GuiTimeTrial::ToTimeTrialFormat(time);
        EXPECT_EQ(split.minutes, minutes) << time;
        EXPECT_EQ(split.seconds, seconds) << time;
        EXPECT_EQ(split.hundredths, hundredths) << time;
    }
}

class Trial : public ::testing::Test {
protected:
    Trial() { kart = testing::NewKart(race, input, testing::KartModel(), {.player = true, .atTheStart = false}); }

    testing::RaceTrack race;
    AIInput input;
    engine::Owned<Vehicle> kart;
};

// A frame every tenth of a second on average, the first at once, whatever the frame step.
TEST_F(Trial, SamplesTheGhostOnItsGridWithoutDrift) {
    TimeTrialManager trial(*race.track, 3, *kart, TimeTrialMode::Solo);
    for (int update = 0; update < 625; ++update) trial.Update(0.016f);  // 10 s
    EXPECT_NEAR(static_cast<int>(trial.Run().frames.size()), 101, 1);
    EXPECT_NEAR(trial.CurrTime(), 10, 1e-3f);
}

TEST_F(Trial, TimesEachLapAndShowsTheFasterRunFirst) {
    TimeTrialManager trial(*race.track, 3, *kart, TimeTrialMode::Ghost);
    for (const float lap : {20.5f, 20.25f, 20.375f}) {
        trial.Update(lap);
        trial.OnLapEnd();
    }
    EXPECT_THAT(trial.Run().lapTimes, ::testing::ElementsAre(20.5f, 20.25f, 20.375f));
    EXPECT_EQ(trial.Run().GetScore(), 61120);
    EXPECT_EQ(trial.Run().frames.size(), 4u);  // one on the first update, and one more at the end
    // With no record in the save, the empty one (score 0) stays the best.
    EXPECT_FALSE(trial.HasNewHighscore());
    const GuiEndLevelTT::Inputs& shown = GuiEndLevelTT::Shown();
    EXPECT_EQ(shown.playerPlace, 2);
    EXPECT_EQ(shown.dataP2.GetScore(), 61120);
    EXPECT_EQ(trial.GetGhostDist(), 3 * race.track->TotalLapDistance());  // no ghost to follow
}

}  // namespace
}  // namespace Zipwick
