#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/race/RaceVO.h"
#include "games/airracer/race/Rings.h"
#include "games/airracer/race/hud/Joystick.h"
#include "games/airracer/race/scenery/LighteningScript.h"
#include "games/airracer/tests/Racer.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"

namespace TQVarlowRacer {
namespace {

using namespace engine;

class AirRacerRace : public AirRacer {
protected:
    AirRacerRace() {
        Launch("airracer");
        GameManager::Instance()->shipStat = {3, 3, 3};
        StartRace();
    }

    /// Ends the race while it stands paused, as the finish would: the end screens neither stand still nor stay silent.
    void WinAndSeeTheEndAtFullSpeedAndAloud() {
        race().EndRace(EndRaceReason::Win);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Audio::IsPaused());
        RunUntilShown("RaceWon", 0.7f);
    }

    /// Runs until the ship has made one fixed step, and gives that step.
    Vec3 StepOf(Transform& ship) {
        const Vec3 before = ship.position();
        RunUntil([&] { return ship.position() != before; }, 1);
        return ship.position() - before;
    }
};

TEST_F(AirRacerRace, FliesByTheStick) {
    player().ResetRace();
    Press(Vec2{600, 300});
    MoveTo(Vec2{655, 300});
    EXPECT_EQ(Find<VariableJoystick>().Direction(), (Vec2{0.5f, 0}));

    // Speed 200, less a drag of 10 x 0.2; the steering goes a tenth of the way to the stick.
    player().direction = {0.2f, 0};
    player().StartRace();
    const Vec3 step = StepOf(player().transform());
    EXPECT_FLOAT_EQ(player().ActualShipSpeed(), 198);
    EXPECT_FLOAT_EQ(player().direction.x, 0.23f);
    EXPECT_NEAR(step.x, 0.4554f, 1e-4);
    EXPECT_NEAR(step.z, 3.96f, 1e-4);

    player().TakeDamage();
    StepOf(player().transform());
    EXPECT_FLOAT_EQ(player().ActualShipSpeed(), 200 * 0.14f - 2.3f);

    Find<VariableJoystick>().useRampDownPause = true;
    Release();
    Step(15);
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.07f);
    Step(20);
    EXPECT_EQ(Time::Scale(), 0);
}

// A ship that is seen to fly through a ring's opening, even close to its rim, passes it.
TEST_F(AirRacerRace, ARingTheShipIsSeenToPassCounts) {
    constexpr float kOpening = 28;  // The sample's ring, inside its rim.
    const Vec2 offsets[] = {{0, 0.96f * kOpening}, {-0.96f * kOpening, 0}, {0, -0.96f * kOpening}};
    RunUntil(&IsRaceInProgress);
    for (int number = 1; number <= std::ssize(offsets); ++number) {
        RingController& ring = Find<RingController>("Ring" + std::to_string(number));
        const Vec3 centre = ring.transform().position();
        const Vec2 offset = offsets[number - 1];
        RunUntil([&] { return player().transform().position().z > centre.z - 60; });
        player().direction = {};
        player().transform().SetPosition(centre + Vec3{offset.x, offset.y, -30});
        RunUntil([&] { return player().transform().position().z > centre.z + 25; }, 2);
        EXPECT_TRUE(ring.successPass) << "ring " << number << " at " << offset.x << ", " << offset.y;
    }
    EXPECT_EQ(race().missedRings, 0);
}

TEST_F(AirRacerRace, AStickHiddenWhileHeldComesBackAtRestAndFollowsTheNextThumb) {
    VariableJoystick& stick = Find<VariableJoystick>();
    Press(Vec2{600, 300});
    MoveTo(Vec2{655, 300});
    ASSERT_EQ(stick.Direction(), (Vec2{0.5f, 0}));

    // Hidden, it hears no lift: it lets go by itself, and does not pause the race.
    stick.object().SetActive(false);
    Release();
    stick.object().SetActive(true);
    EXPECT_EQ(stick.Direction(), Vec2::Zero);
    EXPECT_EQ(Time::Scale(), 1);

    Press(Vec2{300, 200});
    MoveTo(Vec2{300, 145});
    EXPECT_EQ(stick.Direction(), (Vec2{0, -0.5f}));
    Exit();  // The thumb still holds it as the game goes.
}

TEST_F(AirRacerRace, ARaceThatEndsAsTheGameSlowsToAPauseEndsAtFullSpeedAndAloud) {
    Find<VariableJoystick>().useRampDownPause = true;
    Press(Vec2{600, 300});
    Release();
    Step(30);
    ASSERT_LT(Time::Scale(), 0.2f);
    WinAndSeeTheEndAtFullSpeedAndAloud();
}

// A thumb lifted in the very frame that the ship crosses the finish stops time at once; the end screen still opens.
TEST_F(AirRacerRace, ARaceThatEndsJustAfterTheThumbLiftsStillShowsItsEnd) {
    Press(Vec2{600, 300});
    Step(2);
    Release();
    Step(2);
    ASSERT_EQ(Time::Scale(), 0);
    WinAndSeeTheEndAtFullSpeedAndAloud();
}

TEST_F(AirRacerRace, TheOpponentTurnsTowardsItsTargetAndFliesOnAlongZ) {
    player().ResetRace();
    Opponent& opponent = Find<Opponent>();
    Transform& ship = opponent.transform();
    opponent.speed = 100;
    ship.SetPosition({0, 1000, 0});
    ship.SetRotation(Quat::Identity);
    Find<TargetRingManager>().targets = {{100, 1000, 100}, {100, 1000, Math::kInfinity}};

    // 6% of the 45 degrees, then sin(1.35 degrees) more; the bank is -15 x sin(22.5 degrees).
    EXPECT_EQ(StepOf(ship), (Vec3{0, 0, 2}));
    EXPECT_NEAR(ship.eulerAngles().y, 2.7236f, 0.005f);
    EXPECT_NEAR(ship.eulerAngles().z, 360 - 5.7403f, 0.005f);

    RunFor(5);
    EXPECT_EQ(Find<TargetRingManager>().targets.size(), 1u);
    EXPECT_NEAR(ship.forward().z, 1, 1e-4);
    EXPECT_GT(ship.position().z, 400);
}

TEST_F(AirRacerRace, TheFourthHitCrashesAShipWithThreeShields) {
    for (int hit = 0; hit < 3; ++hit) player().TakeDamage();
    EXPECT_TRUE(IsRaceInProgress());
    EXPECT_TRUE(Find("Player/Smoke").IsActive());
    EXPECT_THAT(player().damageSpeedOffset, testing::AnyOf(-3, -2, -1));
    player().TakeDamage();
    RunUntilShown("LoseScreen", 0.7f);
    EXPECT_EQ(TextOf("Line2"), "CRASHED");
}

TEST_F(AirRacerRace, AFinishAfterTheOpponentsIsALoss) {
    player().ResetRace();
    RunUntil([&] { return race().opponentAlreadyWon; });
    EXPECT_TRUE(IsRaceInProgress());
    race().EndRace(EndRaceReason::Win);
    RunUntilShown("LoseScreen", 0.7f);
    EXPECT_EQ(TextOf("Line2"), "Pip");
    EXPECT_EQ(Progress().Race({0, 0}).bestTime, 0);
}

TEST_F(AirRacerRace, ThePilotSpeaksInTurnNeitherOverItselfNorNearTheFinish) {
    RaceVO& voice = *RaceVO::Instance();
    AudioSource& voiceSource = *AudioManager::Instance().voSource;
    const auto says = [&](const char* line) {
        return voiceSource.IsPlaying() && voiceSource.clip() == AudioManager::Instance().GetVOSound(line)->clip;
    };
    voice.yemmPositiveVO = {"yay", "oops", "cheer"};
    voice.yemmNegativeVO = {"cheer"};
    voice.yemmCrashVO = voice.yemmWinVO = {"yay"};
    RingManager::Instance()->remainingRingCount = 5;
    voiceSource.Stop();  // The announcer's "go".
    for (const char* line : {"yay", "oops", "cheer", "yay"}) {
        voice.PlayVO(RaceVOType::Postitive, false);
        EXPECT_TRUE(says(line)) << line;
        voiceSource.Stop();
    }

    voice.PlayVO(RaceVOType::Postitive, false);
    voice.PlayVO(RaceVOType::Negative, false);
    EXPECT_TRUE(says("oops")) << "a line is not cut off";
    voice.PlayVO(RaceVOType::Crash, false);
    EXPECT_TRUE(says("yay")) << "but for a crash";
    voiceSource.Stop();

    RingManager::Instance()->remainingRingCount = 1;
    voice.PlayVO(RaceVOType::Negative, false);
    EXPECT_FALSE(voiceSource.IsPlaying()) << "the finish is near";
    voice.PlayVO(RaceVOType::Win, true);
    EXPECT_TRUE(says("yay"));
}

TEST_F(AirRacerRace, MusicFadesWhileTimeStandsStill) {
    Time::SetScale(0);
    AudioManager& audio = AudioManager::Instance();
    audio.PlayMusicWithCrossFade("ambientMusic1");
    RunFor(0.5f);
    EXPECT_NEAR(audio.musicSource->volume, 0.5f, 0.04f);
    RunFor(0.6f);
    audio.PlayMusicWithFade("raceMusic3", 0.2f);
    RunFor(0.6f);
    EXPECT_EQ(audio.musicSource->clip(), audio.GetMusicSound("raceMusic3")->clip);
    audio.PlayMusic("missing");
    EXPECT_TRUE(log.Has("Music Sound: missing not found!"));
    audio.StopMusic();
    RunFor(1.1f);
    EXPECT_FALSE(audio.musicSource->IsPlaying());
    EXPECT_EQ(audio.musicSource->volume, 0);
}

TEST_F(AirRacerRace, ALightningBoltCutsASheetAndALineTooLargeForIt) {
    // What a damaged scene may hold: a sheet of more frames than an int counts, and a line that would never end.
    LighteningScript& bolt = Find<LighteningScript>();
    bolt.columns = 1'000'000'000;
    bolt.points = 2'000'000'000;
    bolt.SetEnabled(false);
    bolt.SetEnabled(true);
    RunFor(0.5f);
    const LineRenderer& line = *bolt.object().GetComponent<LineRenderer>();
    EXPECT_GE(line.positions.size(), 2u);
    EXPECT_LE(line.positions.size(), 1024u);
}

}  // namespace
}  // namespace TQVarlowRacer
