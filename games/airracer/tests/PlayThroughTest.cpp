#include <fmt/format.h>

#include "games/airracer/race/Rings.h"
#include "games/airracer/race/hud/Meters.h"
#include "games/airracer/tests/Racer.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "testing/rig/ScreenSizes.h"

namespace TQVarlowRacer {
namespace {

using namespace engine;

constexpr Vec2 kThumb{1000, 160};

class AirRacerByTouch : public AirRacer {
protected:
    using AirRacer::AirRacer;

    void GoToFirstRace() {
        Launch("airracer");
        Tap("Play");
        Tap("dorvCard");
        Tap("Continue");
        Tap("Race1");
        RunUntilScene("Race");
    }

    /// Keeps the thumb leaning towards the next ring, until the race ends or the ship has come that far.
    void Fly(float until = Math::kInfinity) {
        RunUntil(&IsRaceInProgress);
        Press(kThumb);
        for (int frame = 0; frame < 2000 && IsRaceInProgress(); ++frame) {
            const Vec3 ship = player().transform().position();
            if (ship.z > until) return;
            MoveTo(kThumb + ClampLength((NextGoal() - ship).xy() * 3, 100));
        }
        Release();
    }

    /// The next ring ahead of the ship, or the finish.
    Vec3 NextGoal() {
        const Vec3 ship = player().transform().position();
        Vec3 goal = SceneObject::Find("Finish")->transform().position();
        for (const Ref<Transform>& ring : RingManager::Instance()->unflaggedRings) {
            if (ring->position().z > ship.z && ring->position().z < goal.z) goal = ring->position();
        }
        return goal;
    }
};

/// How a child's thumb steers: it looks at the screen only now and then, and drags slowly between holds.
struct Hand {
    float lookSeconds;
    /// Lines the ring up with the point straight ahead of the ship, as a child does once it has seen rings come down
    /// onto the ship on their way; without this the thumb chases the ring's picture, which lies above the ship.
    bool leads;
    float pixelsPerPixel;  ///< How far the thumb leans for a gap on the screen between the ship and the ring.
    Vec2 screen{1280, 720};
};

class AirRacerByHand : public AirRacerByTouch, public testing::WithParamInterface<Hand> {
protected:
    AirRacerByHand() : AirRacerByTouch(rig::ScreenOf(GetParam().screen)) {
        host.landscape = GetParam().screen.x > GetParam().screen.y;
    }

    /// Steers as the hand does, from the gate's opening to the race's end.
    void FlyByHand() {
        constexpr float kDragSeconds = 0.2f;
        constexpr float kPadHalfWidth = 110;
        const Hand hand = GetParam();
        RunUntil(&IsRaceInProgress);
        Press(kThumb);
        while (IsRaceInProgress()) {
            const Vec3 ship = player().transform().position();
            const Vec3 goal = NextGoal();
            const Camera& camera = *Camera::Main();
            const Vec3 lineUp = hand.leads ? Vec3{ship.x, ship.y, goal.z} : ship;
            const Vec2 gap = (camera.WorldToScreenPoint(goal) - camera.WorldToScreenPoint(lineUp)).xy();
            MoveTo(kThumb + ClampLength(gap * hand.pixelsPerPixel, kPadHalfWidth), kDragSeconds);
            RunFor(hand.lookSeconds - kDragSeconds);
        }
        Release();
    }
};

TEST_P(AirRacerByHand, WinsTheFirstRace) {
    GoToFirstRace();
    FlyByHand();
    RunUntilShown("RaceWon/Next");
    EXPECT_EQ(race().missedRings, 0);
}

// The next cup's rival is quicker, but a child who took the first cup, flying the ship it has then, can still win, and
// the won race leads on towards the last rival.
TEST_P(AirRacerByHand, WinsTheNextCupsFirstRaceWithTheFirstCupsWingAndGoesOn) {
    LaunchWith(R"({"version":1,"playAs":"dorv","wing":1,"wings":{"unlockedAmount":1},"cups":[)"
               R"({"unlocked":true,"races":[{"unlocked":true,"bestTime":17.0},{"unlocked":true,"bestTime":17.3}]},)"
               R"({"unlocked":true,"races":[{"unlocked":true}]}]})");
    Tap("Play");
    Tap("Continue");
    RunUntilScene("LevelSelect");
    RunFor(1);
    ASSERT_EQ(TextOf("CupName"), "Sunset Cup");
    Tap("Race1");
    RunUntilScene("Race");
    FlyByHand();
    RunUntilShown("WinScreen");
    RunFor(1);
    EXPECT_EQ(race().missedRings, 0);
    EXPECT_EQ(IsShown("RaceWon") ? TextOf("Beaten") : TextOf("CupTitle"),
              IsShown("RaceWon") ? "You beat Juno!" : "You won the Sunset Cup!");
    ASSERT_TRUE(IsShown("RaceWon/Next") || IsShown("Equip"))
        << "after beating Juno the won screen offers no way on, only: "
        << (IsShown("RaceWon/Challenger") ? TextOf("Challenger") : "");
    if (!IsShown("Equip")) return;
    Tap("Equip");
    RunUntilScene("Customizer");
    RunFor(1);
    Tap("Continue");
    RunUntilScene("LevelSelect");
    RunFor(1);
    EXPECT_EQ(TextOf("CupName"), "Ember Cup");
    EXPECT_TRUE(Stored().Race({2, 0}).unlocked);
}

INSTANTIATE_TEST_SUITE_P(Looks, AirRacerByHand,
                         testing::Values(Hand{0.5f, true, 1}, Hand{0.8f, true, 0.5f}, Hand{0.3f, false, 2},
                                         Hand{0.5f, false, 1}, Hand{0.5f, true, 1, {1080, 2400}}),
                         [](const testing::TestParamInfo<Hand>& info) {
                             return fmt::format("Every{}ms{}{}", std::lround(info.param.lookSeconds * 1000),
                                                info.param.leads ? "Leading" : "ChasingThePicture",
                                                info.param.screen.y > info.param.screen.x ? "Upright" : "");
                         });

TEST_F(AirRacerByTouch, WinsTheFirstCupAndKeepsItsPrize) {
    Launch("airracer");
    RunFor(0.2f);
    Screenshot("1-landing");
    Tap("Play");
    RunUntilShown("yemmCard");
    Step(2);
    Screenshot("2-pilots");
    Tap("yemmCard");
    RunUntilScene("Customizer");
    RunFor(0.5f);
    Tap("CindrelSkin3");
    Tap("WingsNext");
    RunFor(0.5f);
    EXPECT_TRUE(IsShown("WingSelector/Lock"));
    Screenshot("3-customizer");
    Tap("Continue");
    EXPECT_EQ(Stored().playAs, "yemm");
    EXPECT_EQ(Stored().skinNum, 3);
    EXPECT_EQ(Stored().wing, 0) << "a locked wing is not fitted";

    Tap("Race1");
    RunUntilShown("Two");
    Screenshot("4-start");
    Fly(1050);
    Screenshot("5-race");
    Release();
    Step();
    const Vec3 pausedAt = player().transform().position();
    RunFor(1);
    EXPECT_TRUE(IsShown("Paused") && Audio::IsPaused());
    EXPECT_EQ(player().transform().position(), pausedAt);
    Screenshot("6-paused");
    Fly();
    RunUntilShown("RaceWon/Next", 2);
    RunFor(0.5f);
    EXPECT_EQ(race().missedRings, 0);
    EXPECT_EQ(TextOf("Beaten"), "You beat Pip!");
    EXPECT_EQ(TextOf("TimeTitle"), "NEW BEST TIME!");
    const std::string firstTime = TextOf("Time");
    Screenshot("7-won");

    Tap("RaceWon/Next");
    Fly();
    RunUntilShown("Equip", 2);
    RunFor(0.5f);
    const float secondTime = race().raceTimer->GetTime();
    EXPECT_EQ(TextOf("PrizeKind"), "New Wing unlocked!");
    Screenshot("8-cup");
    Tap("Equip");
    RunUntilScene("Customizer");

    RestartApp();
    Launch("airracer");
    Tap("Play");
    Tap("Continue");
    EXPECT_EQ(GameManager::Instance()->shipStat, (ShipStat{3, 1, 1}));
    SaveData stored = Stored();
    EXPECT_EQ(stored.wing, 1);
    EXPECT_EQ(stored.wings.unlockedAmount, 1);
    EXPECT_TRUE(stored.cups[1].unlocked && stored.Race({1, 0}).unlocked && !stored.cups[2].unlocked);
    EXPECT_EQ(stored.Race({0, 1}).bestTime, secondTime);
    EXPECT_NEAR(secondTime, 17, 3);
    RunUntilScene("LevelSelect");
    RunFor(1);
    EXPECT_EQ(TextOf("CupName"), "Sunset Cup");
    Tap("CupsPrevious");
    RunFor(1);
    EXPECT_EQ(TextOf("Race1/clock"), firstTime);
    Screenshot("9-cups");
}

TEST_F(AirRacerByTouch, LosesByMissingRingsAndByDivingIntoTheSea) {
    GoToFirstRace();
    Press(kThumb);
    MoveTo(kThumb + Vec2{0, 150});
    RunUntilShown("LoseScreen");
    Release();
    EXPECT_EQ(TextOf("Line2"), "GATES");
    Screenshot("10-lost");
    EXPECT_FALSE(Stored().HasWonFirstRace());

    Tap("Retry");
    RunUntil(&IsRaceInProgress);
    Press(kThumb);
    MoveTo(kThumb + Vec2{0, -150});
    RunUntil([&] { return race().totalShields <= 0; }, 3);
    RunFor(0.2f);
    EXPECT_GT(player().transform().position().y, -50) << "the sea is solid";
}

// Flying past the finish shows the rival, as being beaten does, so the words fit either.
TEST_F(AirRacerByTouch, AFinishFlownPastSaysNoMoreThanItWas) {
    GoToFirstRace();
    Fly(SceneObject::Find("Finish")->transform().position().z - 250);
    MoveTo(kThumb + Vec2{0, 150});
    RunUntilShown("LoseScreen");
    Release();
    EXPECT_EQ(race().missedRings, 0);
    Screenshot("11-past-the-finish");
    EXPECT_EQ(TextOf("Line1").find("Beaten"), std::string::npos) << TextOf("Line1");
}

TEST_F(AirRacerByTouch, LeavesAPausedRaceAndStartsOver) {
    GoToFirstRace();
    Fly(100);
    Release();
    Tap("Leave");
    RunFor(0.5f);  // The dialog pops in.
    Tap("Yes");
    RunUntilScene("LevelSelect");
    EXPECT_FALSE(IsRaceInProgress() || Audio::IsPaused());
    EXPECT_EQ(Time::Scale(), 1);

    Tap("Home");
    Tap("Help");
    Step(3);
    Screenshot("11-help");
    Tap("Trash");
    RunFor(0.5f);  // The dialog pops in.
    Tap("Yes");
    Step(3);
    EXPECT_FALSE(StoredSettings::Has(PlayerProgress::kKey));
    EXPECT_EQ(Progress().playAs, "");
}

}  // namespace
}  // namespace TQVarlowRacer
