/*
 * Flies whole levels in the launched app through taps and swipes, then compares what the screen
 * shows with the values the game keeps in Cloud and in StoredSettings. Most tests start from a
 * Pilot, whose constructor launches the game with a chosen number of levels won; the tests of
 * damaged saves use a bare rig, because the setting must be written before the launch. Flights are
 * steered by an aim and stop at a condition, so a test's steps depend on the state the previous
 * flight left. Level numbers count from zero here, as in "Level0" and the stored next level.
 */
#include <gmock/gmock.h>
#include <set>
#include <vector>

#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/sound/SoundManager.h"
#include "games/flyingrunner/Register.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/app/PlayerData.h"
#include "games/flyingrunner/collidables/Obstacle.h"
#include "games/flyingrunner/levels/LevelBuilder.h"
#include "games/flyingrunner/tests/Pilot.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioTap.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/StoredSettings.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"
#include "tools/content/Game.h"
#include "tools/content/Media.h"

namespace Jetvane {

using namespace engine;

using enum Pilot::Aim;
using enum WORLD_STATE;
using QZV::Cloud;

namespace {

int Health() { return Cloud::GetInt(CLOUD::INT_HEALTH); }

// Listening moves the game on by half a second, so a call is also a step of the test. The absolute
// value lets either half of a sound wave count, and the small threshold passes over near-silence.
bool IsAudible(rig::Rig& rig) {
    AudioTap tap;
    rig.RunFor(0.5f);
    return std::ranges::any_of(tap.Take(), [](float sample) { return std::abs(sample) > 0.001f; });
}

}  // namespace

TEST(Runner, PlaysTheFirstLevelAndOpensTheSecond) {
    Pilot pilot;
    rig::Rig& rig = pilot.rig;
    EXPECT_FALSE(rig.IsShown("Level1"));
    rig.Tap("Level0");
    rig.RunUntilShown("ScreenVideo");
    // Waiting for the mute comes first: once the game's own sounds are off, whatever is heard must
    // come from the clip.
    rig.RunUntil([] { return QZV::SoundManager::Mute(); });
    rig.Step(3);
    EXPECT_TRUE(IsAudible(rig)) << "the clip's own sound, while the game is muted";
    rig.RunFor(0.4f);
    rig.Screenshot("runner-video");
    rig.RunUntil([&] { return pilot.state() == GAMEPLAY; });
    EXPECT_FALSE(QZV::SoundManager::Mute());
    EXPECT_EQ(rig.TextOf("text_dialogue"), "Collect as many pins as you can!");
    rig.Screenshot("runner-start");

    // Stops at the first moment health reads 2, so that the flight can go on: a level is lost at
    // the third hit.
    pilot.FlyUntil(Crash, [] { return Health() == 2; });
    pilot.FlyUntil(Collect, [] { return Cloud::GetInt(CLOUD::INT_COINS) >= 8; });
    rig.Screenshot("runner-coins");
    pilot.FlyUntil(Collect, [] { return Cloud::GetFloat(CLOUD::FLOAT_POWERUP_DURATION) > 0; });
    rig.RunFor(0.6f);
    rig.Screenshot("runner-powerup");
    pilot.FlyUntil(Dodge, ENDGAME);
    rig.RunFor(1.5f);
    rig.Screenshot("runner-finish");
    rig.RunUntilShown("TitleText");
    rig.RunFor(0.5f);
    rig.Screenshot("runner-stars");
    // A star that was won is a single particle of its effect, so one particle in the third means
    // three stars, the same 3 that opens the saved ranks below.
    EXPECT_EQ(rig.Find<ParticleSystem>("star_appear_3").particles().size(), 1u);
    EXPECT_EQ(StoredSettings::GetInt("jetvane_next_level"), 1);
    EXPECT_EQ(StoredSettings::GetString("jetvane_ranks_fixed"), "3.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0");

    // Taps a bare point near a corner instead of the Continue button: the results must give way to
    // the map for that too.
    rig.Tap(rig.ScreenPoint(0.1f, 0.1f));
    rig.RunUntilShown("Level1");
    EXPECT_FALSE(rig.IsShown("Level2"));
    pilot.TakeOff("Level1");
    EXPECT_EQ(Cloud::GetString(CLOUD::STRING_LEVEL_TYPE), "objective");

    // After the restart, the open second level and the first level's third star can only come from
    // what was stored.
    rig.RestartApp();
    rig.Launch("flyingrunner");
    rig.RunUntilShown("Start");
    rig.RunFor(1);
    rig.Screenshot("runner-splash");
    pilot.OpenMap();
    EXPECT_TRUE(rig.IsShown("Level1"));
    EXPECT_TRUE(rig.IsShown("Level0/star3"));
    rig.Screenshot("runner-map");
}

class RunnerLevel : public testing::TestWithParam<int> {};

// With as many levels won as the parameter says, Play starts the level of that very index. Winning
// it must store the next one: a run of level 5 stores 6.
TEST_P(RunnerLevel, IsFlownToItsEndPastItsBosses) {
    const Level level = LevelBuilder::GetLevel(GetParam());
    Pilot pilot(GetParam());
    pilot.TakeOff();

    std::set<std::string> met;
    // The condition has a second job: each time it is asked, it notes the obstacles present at
    // that moment. Boss levels are flown by dodging, the others by collecting, which also picks up
    // the mission's items.
    pilot.FlyUntil(level.IsBoss() ? Dodge : Collect, [&] {
        for (const Ref<Obstacle>& obstacle : FindComponents<Obstacle>()) {
            // Snow exists before it falls, so it counts as met only once it is falling; other
            // obstacles count as soon as they are found.
            const Ref<ObstacleSnowfall> snow = obstacle.As<ObstacleSnowfall>();
            if (!snow || snow->IsFalling()) met.insert(obstacle->name());
        }
        return pilot.state() == EXIT;
    });
    pilot.rig.RunUntilShown("Continue");
    pilot.rig.Step();

    EXPECT_EQ(StoredSettings::GetInt("jetvane_next_level"), GetParam() + 1);
    // Compares only whether there are any items, not how many, so the pilot may miss some. The
    // boss checks below work both ways: an obstacle must turn up in its boss's level and stay away
    // from the rest.
    EXPECT_EQ(Cloud::GetInt(CLOUD::INT_OBJECTIVE_COUNT) > 0, level.objectiveCount > 0);
    EXPECT_EQ(met.contains("ObstaclePie(Clone)"), level.HasPlane());
    EXPECT_EQ(met.contains("Brick"), level.HasMagician());
    EXPECT_EQ(met.contains("Snow"), level.HasSkitterbit());
}

// The range leaves out its end: with 18 levels it runs from 0 to 17, and the last case expects a
// stored next level of 18.
INSTANTIATE_TEST_SUITE_P(All, RunnerLevel, testing::Range(0, kLevelCount));

TEST(Runner, ThirtyCoinsOpenTheBonusRunWhichLengthensTheLevel) {
    Pilot pilot(16);
    pilot.TakeOff();
    // Read before the bonus run opens, since the run adds 450 to it.
    const float length = Cloud::GetFloat(CLOUD::FLOAT_END_DISTANCE);
    pilot.FlyUntil(Collect, TRANSITION_GAME_TO_BONUS);
    EXPECT_EQ(Cloud::GetInt(CLOUD::INT_COINS), 30);

    pilot.FlyUntil(Collect, BONUS);
    const int coinsBefore = Cloud::GetInt(CLOUD::INT_COINS);
    // The middle lane lies at height 8 and the run lifts the lanes by 200. The lanes above and
    // below are 4 away, so a tolerance of 5 accepts whichever row the pilot is in.
    EXPECT_NEAR(pilot.player().transform().position().y, 208, 5);
    EXPECT_EQ(Cloud::GetFloat(CLOUD::FLOAT_END_DISTANCE), length + 450);
    pilot.rig.Screenshot("runner-bonus");
    pilot.FlyUntil(Collect, TRANSITION_BONUS_TO_GAME);
    EXPECT_GT(Cloud::GetInt(CLOUD::INT_COINS), coinsBefore);

    pilot.FlyUntil(Collect, GAMEPLAY);
    EXPECT_NEAR(pilot.player().transform().position().y, 8, 5);
    pilot.rig.Screenshot("runner-after-bonus");
    pilot.FlyUntil(Dodge, ENDGAME);
    // The icon must still reach its end mark although the finish was moved while the level was
    // under way.
    EXPECT_NEAR(pilot.rig.Find("player_icon").transform().localPosition().x, 170, 10);
}

// The first level's own coins must leave room for misses: its tiles' random coins may not come at all. The run that
// they open plays whole, however near the finish its last coin comes: high above the lanes for its length, back down,
// and on to the finish, which the run has pushed on.
TEST(Runner, ACoinSeekerOpensTheBonusRunOnTheFirstLevelWhateverTheDrawsAndFliesItWhole) {
    // Fixed seeds make each draw repeatable, and the failure messages name the seed to run again.
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Pilot pilot(0, {.seed = seed});
        pilot.TakeOff();
        // ENDGAME is accepted as a stop because FlyUntil throws if the level ends first; this way
        // a shortage of coins is reported with its numbers.
        pilot.FlyUntil(Collect, [&] { return pilot.state() == TRANSITION_GAME_TO_BONUS || pilot.state() == ENDGAME; });
        EXPECT_EQ(pilot.state(), TRANSITION_GAME_TO_BONUS)
            << "seed " << seed << ": the level ended with " << Cloud::GetInt(CLOUD::INT_COINS) << " coins of "
            << Cloud::GetInt(CLOUD::INT_COIN_THRESHOLD);
        // A failed EXPECT does not stop the test, so this seed is left here and the remaining ones
        // still run.
        if (pilot.state() != TRANSITION_GAME_TO_BONUS) continue;
        const float left = Cloud::GetFloat(CLOUD::FLOAT_END_DISTANCE) - pilot.player().transform().position().z;
        // The way back may give way to the finish within a glance: what counts is that the run ends by its length.
        std::vector<WORLD_STATE> seen{pilot.state()};
        // A state is added only when it differs from the last one seen, so the list holds the
        // order of changes however often it is asked. Stopping at GAMEOVER too lets a lost flight
        // show up as a list that matches neither order below.
        pilot.FlyUntil(Collect, [&] {
            if (pilot.state() != seen.back()) seen.push_back(pilot.state());
            return pilot.state() == ENDGAME || pilot.state() == GAMEOVER;
        });
        EXPECT_THAT(seen, testing::AnyOf(
                              testing::ElementsAre(TRANSITION_GAME_TO_BONUS, BONUS, TRANSITION_BONUS_TO_GAME, GAMEPLAY,
                                                   ENDGAME),
                              testing::ElementsAre(TRANSITION_GAME_TO_BONUS, BONUS, TRANSITION_BONUS_TO_GAME, ENDGAME)))
            << "seed " << seed << ": the run opened " << left << " before the finish";
    }
}

// The 16 levels count as won with no stars, so the ranks start as zeros, and a loss must leave
// both them and the next level as they were.
TEST(Runner, ThreeHitsLoseTheLevelAndUnlockNothing) {
    Pilot pilot(16);
    pilot.TakeOff();
    pilot.FlyUntil(Crash, GAMEOVER);
    pilot.rig.RunUntilShown("TitleText");
    EXPECT_EQ(pilot.rig.TextOf("TitleText"), "Try Again");
    EXPECT_EQ(StoredSettings::GetInt("jetvane_next_level"), 16);
    EXPECT_EQ(StoredSettings::GetString("jetvane_ranks_fixed"), "0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0");
}

TEST(Runner, KeepsRanksThatCannotBeReadAsideBeforeTheNextSave) {
    const std::string nineteen = "3.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.1";
    const struct {
        std::string ranks;
        std::string why;
    } cases[] = {{"3.x.2", "its ranks are not all numbers"},
                 {nineteen, "it holds 19 ranks, and the game has 18 levels"}};
    for (const auto& [ranks, why] : cases) {
        // Each case gets its own rig, and the bad ranks are stored before the launch, because the
        // game reads them as it starts.
        rig::Rig rig(Register);
        StoredSettings::SetString("jetvane_ranks_fixed", ranks);
        rig.Launch("flyingrunner");
        rig.Step(3);
        EXPECT_EQ(StoredSettings::GetString("jetvane_ranks_fixed.damaged"), ranks);
        // Both strings begin with a readable 3, which must survive although the string as a whole
        // is set aside.
        EXPECT_EQ(PlayerData::LevelRanks()[0], 3);
        // The game turns the engine's log off, and the log still says what was kept, and where.
        EXPECT_TRUE(
            rig.log.Has("jetvane_ranks_fixed cannot be used (" + why + "), and is kept as jetvane_ranks_fixed.damaged"))
            << ranks;
    }
}

TEST(Runner, KeepsALevelBeyondTheLastAsideAndStartsAfresh) {
    rig::Rig rig(Register);
    StoredSettings::SetInt("jetvane_next_level", 1'000'000);
    rig.Launch("flyingrunner");
    rig.Step(3);
    EXPECT_EQ(StoredSettings::GetInt("jetvane_next_level.damaged"), 1'000'000);
    EXPECT_EQ(QZV::Cloud::GetInt(CLOUD::INT_NEXT_LEVEL), 0);
    EXPECT_TRUE(rig.log.Has("jetvane_next_level cannot be used (the game has no level 1000000)"));
}

TEST(Runner, PausesResumesAndQuitsToTheMap) {
    Pilot pilot;
    rig::Rig& rig = pilot.rig;
    rig.Tap("Hangar");
    rig.Tap("Close");
    rig.RunUntilHidden("ScreenUpgrade");
    pilot.TakeOff();
    rig.Tap("Pause");
    // Both checks measure from this one depth: almost no movement during a second of pause, then
    // more than 20 in the second after Resume.
    const float z = pilot.player().transform().position().z;
    rig.RunFor(1);
    rig.Screenshot("runner-pause");
    EXPECT_NEAR(pilot.player().transform().position().z, z, 0.2f);
    rig.Tap("Resume");
    rig.RunFor(1);
    EXPECT_GT(pilot.player().transform().position().z, z + 20);

    rig.Tap("Pause");
    rig.Tap("Quit");
    rig.RunUntilShown("ScreenLevelSelect");
    // The time scale belongs to the engine, not to the level, so quitting straight from the pause
    // has to put it back.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Runner, AnExitWhilePausedAndMutedLeavesNoTrace) {
    Pilot pilot;
    rig::Rig& rig = pilot.rig;
    pilot.TakeOff();
    rig.Tap("Pause");
    rig.Tap("SoundOff");
    EXPECT_FALSE(IsAudible(rig));
    EXPECT_FALSE(Log::IsEnabled());

    // Volume, time scale and logging are shared by whatever runs next, so leaving the game must
    // restore them even from a muted pause.
    rig.Exit();
    EXPECT_EQ(Audio::Volume(), 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Log::IsEnabled());

    // A different game with nothing but music shows by ear that the mute did not outlive the exit.
    content::Game jukebox("jukebox");
    jukebox.bundle().Add("tune", content::Music());
    jukebox.MainScene().Add(content::MusicSource("Music", "tune"));
    rig.Launch(jukebox);
    EXPECT_TRUE(IsAudible(rig));
    rig.Exit();

    rig.Launch("flyingrunner");
    pilot.OpenMap();
    EXPECT_TRUE(IsAudible(rig));
    pilot.TakeOff();
    // Handlers left over from the first flight's world would raise this count above 2.
    EXPECT_EQ(Events().eventPowerup.HandlerCount(), 2) << "this world and its display";
    pilot.FlyUntil(Collect, [] { return Cloud::GetInt(CLOUD::INT_COINS) > 0; });
}

TEST(Runner, AMutedGameHasASilentVideoAndStaysMuted) {
    Pilot pilot;
    rig::Rig& rig = pilot.rig;
    rig.Tap("SoundOff");
    rig.Tap("Play");
    // The loop below needs no step of its own, since each IsAudible call runs the game on by half
    // a second.
    rig.RunUntilShown("ScreenVideo");
    while (pilot.state() == INIT) ASSERT_FALSE(IsAudible(rig));
    // The mute that comes with the clip lifts by GAMEPLAY in the first test; one the player chose
    // must outlast it.
    EXPECT_TRUE(QZV::SoundManager::Mute());
}

TEST(Runner, SurvivesFailedDownloads) {
    Pilot pilot;
    rig::Rig& rig = pilot.rig;
    rig.server.Break("jetvane_levels", rig::Fault::NotFound);
    rig.Tap("Play");
    rig.RunUntilHidden("ScreenLoading");
    rig.RunUntilShown("Level0");

    // Healing first leaves the video as the only broken download, and the flight must then begin
    // without it.
    rig.server.Heal();
    rig.server.Break("jetvane_video", rig::Fault::NotFound);
    pilot.TakeOff("Level0");
    EXPECT_TRUE(rig.IsShown("Pause"));
    EXPECT_FALSE(rig.IsShown("ScreenLoading"));
}

TEST(Runner, TheMapIsDraggedWithinItsLimits) {
    Pilot pilot(kLevelCount);
    rig::Rig& rig = pilot.rig;
    const Transform& map = rig.Find("tablet_container").transform();
    // This drag asks for more than the map can give, so the map stops exactly at its limit.
    // Dragging back by half the screen's height then moves it 360 of its own units.
    rig.Drag(rig.ScreenPoint(0.05f, 0.8f), rig.ScreenPoint(0.05f, 0.3f));
    EXPECT_EQ(map.localPosition().y, -1435);
    rig.Drag(rig.ScreenPoint(0.05f, 0.3f), rig.ScreenPoint(0.05f, 0.8f));
    rig.RunFor(1);
    EXPECT_NEAR(map.localPosition().y, -1435 + 360, 1);
    rig.Screenshot("runner-map-all");
}

struct RunnerScreens : testing::TestWithParam<engine::Vec2> {};

// A finger that drags the map keeps the same place of it under itself, on any screen.
TEST_P(RunnerScreens, TheMapFollowsTheFinger) {
    Pilot pilot(kLevelCount, rig::ScreenOf(GetParam()));
    rig::Rig& rig = pilot.rig;
    // Pulls the map down first, so that the measured drag upwards has room. On a 1280 by 720
    // screen that drag is 0.3 of 720, or 216 pixels, and the level must follow within 2.
    rig.Drag(rig.ScreenPoint(0.05f, 0.8f), rig.ScreenPoint(0.05f, 0.3f));
    const auto heightOfLevel = [&] { return rig::Sight::AreaOf(rig.Find("Level17")).value().center().y; };
    const float before = heightOfLevel();
    rig.Drag(rig.ScreenPoint(0.05f, 0.3f), rig.ScreenPoint(0.05f, 0.6f));
    rig.RunFor(1);
    EXPECT_NEAR(heightOfLevel() - before, 0.3f * GetParam().y, 2);
}

// The map follows the finger, so a level's button stays under a finger that pans it: lifting there is no tap.
TEST_P(RunnerScreens, PanningTheMapFromALevelStartsNoLevel) {
    Pilot pilot(0, rig::ScreenOf(GetParam()));
    rig::Rig& rig = pilot.rig;
    const engine::Vec2 from = rig.PositionOf("Level0");
    rig.Drag(from, from - engine::Vec2{0, 0.3f * GetParam().y});
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("ScreenLoading")) << "a pan that began on level 1 started it";
    // A plain tap must still start the level, or the check above would also pass with a dead
    // button.
    rig.Tap("Level0");
    rig.RunUntilShown("ScreenLoading");
}

INSTANTIATE_TEST_SUITE_P(TabletAndLongPhone, RunnerScreens,
                         testing::Values(engine::Vec2{1280, 720}, engine::Vec2{2048, 1536}, engine::Vec2{2400, 1080},
                                         engine::Vec2{1080, 2340}, engine::Vec2{2048, 2732}),
                         rig::SizeName);

}  // namespace Jetvane
