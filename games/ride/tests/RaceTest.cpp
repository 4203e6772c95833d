/*
 * Checks the race clock from its text format up to the score panel that closes a race.
 * RaceTimerController is driven by hand through reset, countdown, start, pause and stop, while
 * RunFor advances the engine's time and counters attached to its events show how often each was
 * raised. The score panel compares a result with the high score in the shared progress record,
 * which the fixture provides by creating a GameManager and its PlayerProgress.
 */
#include <gmock/gmock.h>

#include "games/ride/Register.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/race/RaceTimerController.h"
#include "games/ride/race/ScoreController.h"
#include "games/ride/utilities/Utils.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace QBTrundleLine {
namespace {

using namespace engine;

TEST(RideClock, WritesRaceAndLapTimes) {
    // Both formats are fed the same seconds. The clock drops the fraction, so 75.9 reads 1:15 and
    // not 1:16, and shows a negative time as 0:00.
    const struct {
        float seconds;
        const char *clock, *lap;
    } cases[] = {{75.9f, "1:15", "1:15.900"}, {9.5f, "0:09", "0:09.500"}, {5.25f, "0:05", "0:05.250"},
                 {-2, "0:00", nullptr},       {0, "0:00", "0:00.000"},    {600, "10:00", "10:00.000"}};
    for (auto [seconds, clock, lap] : cases) {
        EXPECT_EQ(RaceTimerController::FormatTime(seconds), clock) << seconds;
        // The row of -2 gives no lap text, and a null pointer must not reach the string
        // comparison.
        if (lap) EXPECT_EQ(Utils::ConvertTimeToString(seconds), lap) << seconds;
    }
}

class Race : public testing::Test, public rig::TestEngine {
protected:
    Race() : TestEngine({RegisterUi, Register}) {
        SceneObject& managerObject = SceneObject::Create("Game Manager");
        managerObject.AddComponent<PlayerProgress>();
        managerObject.AddComponent<GameManager>();
    }

    // Builds a timer with its clock text and countdown and keeps both in the fixture, so tests can
    // read the text and play the countdown's part themselves. Calling it again in one test would
    // point those fields at the newer pair.
    RaceTimerController& Timer(float duration) {
        SceneObject& object = SceneObject::Create("Race Timer");
        object.SetActive(false);
        clock = SceneObject::Create("Clock").AddComponent<Text>();
        countdown = SceneObject::Create("Countdown").AddComponent<Countdown>();
        // The scene sets the fields before the component is made.
        RaceTimerController& timer = object.AddComponent<RaceTimerController>();
        timer.timerClock = clock;
        timer.countDownGO = countdown->object();
        timer.duration = duration;
        object.SetActive(true);
        return timer;
    }

    Ref<Text> clock;
    Ref<Countdown> countdown;
};

TEST_F(Race, EndsOnceWithOneSecondLeftAndCutsItsLengthToWholeSeconds) {
    RaceTimerController& timer = Timer(10.7f);
    int started = 0, ended = 0;
    timer.HasStarted.Add(timer, [&] { ++started; });
    timer.HasEnded.Add(timer, [&] { ++ended; });
    timer.ResetTimer();
    EXPECT_EQ(clock->text, "0:10");
    timer.StartCountdown();
    EXPECT_TRUE(timer.IsCountDownShowing());
    // The test stands in for the countdown's animation by calling its two steps in order.
    // HasStarted has been raised once by the end of them, before StartTimer is called.
    countdown->Go();
    countdown->Complete();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(timer.IsCountDownShowing());

    timer.StartTimer();
    // The length of 10.7 is cut to 10, and the race ends with one second left, so after 9 seconds.
    // At 8.9 it still runs with a currentTime of 1; the next 0.2 carries it to 9.1 and past the
    // end, where the clock jumps to 0:00.
    RunFor(8.9f);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(timer.currentTime, 1);
    RunFor(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(clock->text, "0:00");
    // A further second shows that an ended timer neither raises HasEnded nor logs again.
    RunFor(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log.Count("Timer has ended."), 1);

    timer.ResetTimer();
    EXPECT_EQ(clock->text, "0:10");
    EXPECT_FALSE(timer.WasStarted());
}

TEST_F(Race, APausedClockStandsUntilResumedAndAQuitIsReported) {
    RaceTimerController& timer = Timer(30);
    int stopped = 0, quit = 0;
    timer.HasStopped.Add(timer, [&] { ++stopped; });
    timer.HasQuit.Add(timer, [&] { ++quit; });
    timer.ResetTimer();
    timer.StartTimer();
    RunFor(5);
    timer.isPaused = true;
    // The pause takes hold through a routine, so the 0.3 seconds that follow give it time to
    // finish before the text is noted.
    timer.StartRoutine(timer.DelayedPauseTimer(), "DelayedPauseTimer");
    RunFor(0.3f);
    EXPECT_EQ(stopped, 1);
    const std::string paused = clock->text;
    RunFor(3);
    EXPECT_EQ(clock->text, paused);
    timer.ResumeTimer();
    RunFor(2);
    // About 5 seconds ran before the pause, up to 0.3 while it took hold and 2 after it, which
    // leaves a little under 23 and reads 0:22. Had the 3 paused seconds counted, it would read
    // about 0:19.
    EXPECT_EQ(clock->text, "0:22");
    timer.StopTimer();
    // StopTimer raises the same HasStopped event as the pause, hence the second count.
    EXPECT_EQ(stopped, 2);
    timer.Quit();
    EXPECT_EQ(quit, 1);
}

TEST_F(Race, TheScorePanelKeepsANewHighScoreOnly) {
    // A score equal to the stored one changes nothing, and a lower one, 3 against 9, is shown as
    // the score while 9 stays on display and in storage.
    const struct {
        int stored, score;
        const char *shownScore, *shownHigh;
        int kept;
    } cases[] = {{5, 7, "7", "7", 7}, {5, 5, "5", "5", 5}, {0, 0, "0", "0", 0}, {9, 3, "3", "9", 9}};
    for (auto [stored, score, shownScore, shownHigh, kept] : cases) {
        // Progress() is the game's accessor to the current record here, not the fixture of that
        // name, which sits in another unnamed namespace.
        Progress().highscore = stored;
        SaveProgress();
        ScoreController& panel = SceneObject::Create("Score Panel").AddComponent<ScoreController>();
        panel.largeScoreText = SceneObject::Create("Score").AddComponent<Text>();
        panel.highScoreText = SceneObject::Create("High").AddComponent<Text>();
        panel.InitScorePanel(score);
        EXPECT_EQ(panel.largeScoreText->text, shownScore);
        EXPECT_EQ(panel.highScoreText->text, shownHigh);
        EXPECT_THAT(StoredSettings::GetString(PlayerProgress::kDefaultKey),
                    testing::HasSubstr("\"highscore\":" + std::to_string(kept)))
            << score;
        int completes = 0;
        panel.OnComplete.Add(panel, [&] { ++completes; });
        // Closing twice must still raise OnComplete once, or whatever waits for the panel would go
        // on twice.
        panel.Kill();
        panel.Kill();
        EXPECT_EQ(completes, 1);
    }
}

}  // namespace
}  // namespace QBTrundleLine
