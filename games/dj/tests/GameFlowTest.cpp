// The game's states: the intro holds time and music, results store the stars at once, and quitting never leaves
// the time scale stopped.
#include <gmock/gmock.h>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "games/dj/Register.h"
#include "games/dj/flow/GameManager.h"
#include "games/dj/music/LoopManager.h"
#include "games/dj/panels/Panels.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Dj {
namespace {

using SaveGame = Quillstep::SaveGame<Quillstep::DronkleSaveData>;

// Registers the shared shell as well as the game, and loads the save data before the test body
// reads or sets scores. `loops` follows the game made last.
struct GameFlow : testing::Test, rig::TestEngine {
    GameFlow() : rig::TestEngine({Quillstep::Register, Register}) { SaveGame::Load(); }

    GameManager& Make() {
        engine::SceneObject& scene = engine::SceneObject::Create("Game");
        loops = scene.AddComponent<LoopManager>();
        GameManager& game = scene.AddComponent<GameManager>();
        // Catches the request to change scenes: its name is kept in `left`, where an empty string
        // means that no game has asked to leave.
        game.leave = [this](const std::string& scene) { left = scene; };
        return game;
    }
    // Stars come at 100, 200 and 300 points. The drums last one bar, two seconds at 120 beats a
    // minute, and the click track eight bars.
    static LevelData Level() {
        const auto clip = engine::AudioClip::Create("drums", 96'000, 1, 48'000);
        return {"Level 1",
                1,
                {"one",
                 120,
                 engine::AudioClip::Create("click", 8 * 96'000, 1, 48'000),
                 {{"drums", clip, AudioLoopType::DRUMS}}},
                100,
                200,
                300,
                {}};
    }
    GameManager& Start(GameplayTypeEnum mode) {
        GameManager& game = Make();
        game.Begin(*loops, Level(), mode);
        return game;
    }
    bool MusicPlays() const { return loops->ClickTrack().IsPlaying(); }

    engine::Ref<LoopManager> loops;
    std::string left;
};

// A score equal to a threshold reaches it: with thresholds of 0, 200 and 300, a score of 0 earns
// one star, 199 still one and 200 two. With a first threshold of 1, a score of 0 earns none.
TEST(Stars, AThresholdReachedEarnsItsStar) {
    const LevelData level{"L", 10, {}, 0, 200, 300, {}};
    const struct {
        int score, stars;
    } cases[] = {{-1, 0}, {0, 1}, {199, 1}, {200, 2}, {300, 3}, {9'999, 3}};
    for (auto [score, stars] : cases) EXPECT_EQ(level.StarsFor(score), stars) << score;
    EXPECT_EQ((LevelData{"L", 10, {}, 1, 2, 3, {}}).StarsFor(0), 0);
}

TEST(Analytics, NameTheModeTheSongAndTheLevelFromOne) {
    using Parts = std::vector<std::string>;
    // The index counts levels from zero, the reported name from one.
    EXPECT_EQ(TunzelAnalytics::LevelParts(0), (Parts{"Tunzel", "Level", "1"}));
    EXPECT_EQ(TunzelAnalytics::LevelParts(1), (Parts{"Tunzel", "Level", "2"}));
    EXPECT_EQ(TunzelAnalytics::ModeParts(GameplayTypeEnum::Story), (Parts{"Tunzel", "Mode", "Performance"}));
    EXPECT_EQ(TunzelAnalytics::ModeParts(GameplayTypeEnum::Playback), (Parts{"Tunzel", "Mode", "Gallery"}));
    // A value outside the enumeration gives an empty last part, so the list keeps its three parts.
    EXPECT_EQ(TunzelAnalytics::ModeParts(static_cast<GameplayTypeEnum>(9)), (Parts{"Tunzel", "Mode", ""}));
    EXPECT_EQ(TunzelAnalytics::SongParts("Sunny"), (Parts{"Tunzel", "Song", "Sunny"}));
}

TEST_F(GameFlow, TheIntroHoldsTimeAndMusicAndTheResultsReachTheSaveFileAtOnce) {
    GameManager& game = Start(GameplayTypeEnum::Story);
    EXPECT_EQ(game.State(), GameManager::GameState::INTRO);
    EXPECT_EQ(engine::Time::Scale(), 0);
    // Frames go by while the time scale is zero, and even ten of them must not start the music.
    Step(10);
    EXPECT_FALSE(MusicPlays());

    game.OnIntroClick();
    Step();
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(MusicPlays());
    // Reaches the second threshold of 100, 200 and 300 exactly, hence the two stars expected at
    // the end.
    game.OnRequestSuccess(200);
    RunFor(1.2f);
    EXPECT_EQ(game.State(), GameManager::GameState::RESULTS);
    EXPECT_EQ(loops->Mode(), LoopManager::ControlMode::None);

    // Clears the scores in memory first, so that the 2 found after the load has to come from the
    // stored save.
    SaveGame::SaveData().ResetHighScores();
    ASSERT_TRUE(SaveGame::Load()) << "written on the results, before any scene change";
    EXPECT_EQ(SaveGame::SaveData().GetHighScore("Level 1"), 2);
}

// The two modes quit differently: Freestyle goes to its results and asks for no other scene, while
// Story leaves for the level selection. Either way the time scale, which the pause set to zero,
// has to be back at one.
TEST_F(GameFlow, QuittingFromThePauseMenuRunsTimeAgain) {
    GameManager& freestyle = Start(GameplayTypeEnum::Freestyle);
    freestyle.OnIntroClick();
    Step();
    freestyle.OnPause();
    EXPECT_EQ(engine::Time::Scale(), 0);
    freestyle.OnQuit();
    Step();
    EXPECT_EQ(freestyle.State(), GameManager::GameState::RESULTS);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(MusicPlays());
    EXPECT_EQ(left, "");

    // A second game on a scene object of its own; from here `loops` refers to its loop manager,
    // not to the Freestyle one.
    GameManager& story = Start(GameplayTypeEnum::Story);
    story.OnIntroClick();
    story.OnPause();
    story.OnQuit();
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(left, "Assets/Scenes/LevelSelect.orvant");
    EXPECT_EQ(SaveGame::SaveData().GetHighScore("Level 1"), 0) << "quitting stores no stars";
}

TEST_F(GameFlow, AReplayLastsAsLongAsItsSessionAndReturnsToTheGallery) {
    GameManager& game = Make();
    SessionRecorder::SessionData session;
    session.m_endTimeSeconds = 2.5f;
    // One sample of song 0 at sample time 0, with volume 1 for the level's single loop, so it is
    // due as soon as the replay begins.
    session.m_samples = {{0, 0, {{1}}}};
    // The list of playable songs may be empty here because the session holds no song change to
    // look up.
    game.BeginPlayback(*loops, Level(), session, {});
    game.OnIntroClick();
    RunFor(2.4f);
    EXPECT_EQ(game.State(), GameManager::GameState::GAMEPLAY);
    EXPECT_EQ(loops->Volumes(), std::vector<float>{1}) << "the recorded volumes play";
    RunFor(0.2f);
    EXPECT_EQ(game.State(), GameManager::GameState::RESULTS);
    EXPECT_TRUE(game.Recorder().Session().m_samples.size() == 1) << "a replay adds nothing";
    game.OnResultsExit();
    EXPECT_EQ(left, "Assets/Scenes/Gallery.orvant");
}

// A failure costs 100 points: 150 becomes 50, and the next failure stops at 0 instead of -50. The
// displayed score has to agree.
TEST_F(GameFlow, AFailureNeverTakesTheScoreBelowZero) {
    GameManager& game = Start(GameplayTypeEnum::Endless);
    game.OnRequestSuccess(150);
    game.OnRequestFailure();
    EXPECT_EQ(game.Score(), 50);
    game.OnRequestFailure();
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.ScoreDisplay(), 0);
}

// Plays the last level twice on the same save data. The first run earns a star that was missing,
// the second earns the same star again, so both panels have to open in the first run and stay
// closed in the second.
TEST_F(GameFlow, TheFirstStarOnTheLastLevelOpensEndlessOnceAndTheUnlockPanelListsOnlyWhatIsNew) {
    StoryProgression& story = engine::MakeAsset<StoryProgression>();
    story.m_levels = {Level(), Level()};
    story.m_levels[0].m_name = "First";
    Unlocks& unlocks = engine::MakeAsset<Unlocks>();
    // The song `Night` belongs to the first star of `Level 1`, and `Horn` stands in the list after
    // it, beyond what a run with one star reaches.
    unlocks.m_unlocks = {{"First", {{UnlockType::FX, "Echo Effect"}}, {}, {}, {}},
                         {"Level 1", {}, {{UnlockType::Song, "Night"}}, {{UnlockType::Sample, "Horn"}}, {}}};
    // Gives the earlier level its star beforehand, which leaves the last level as the one still
    // without.
    SaveGame::SaveData().SetHighScore("First", 1);
    const auto play = [&] {
        GameManager::SetLevelData(std::nullopt);  // chosen after the scene's objects are made, as a test can
        engine::SceneObject& scene = engine::SceneObject::Create("Game");
        loops = scene.AddComponent<LoopManager>();
        GameManager& game = scene.AddComponent<GameManager>();
        game.leave = [](const std::string&) {};
        game.m_loopManager = loops;
        game.m_storyProgression = story;
        game.m_unlocks = unlocks;
        game.m_endGamePanel = engine::SceneObject::Create("End").AddComponent<EndGamePanel>();
        game.m_unlockPanel = engine::SceneObject::Create("Unlocked").AddComponent<UnlockPanel>();
        game.m_unlockPanel->m_songUnlocks = engine::SceneObject::Create("Songs").AddComponent<UnlockPanelItem>();
        // `Begin` is not called in this test: level and mode are handed over through static
        // setters, which have to run before the `Step` below and after the panels are in place.
        GameManager::SetLevelData(story.m_levels[1]);
        GameManager::SetGameMode(GameplayTypeEnum::Story);
        Step();
        game.OnIntroClick();
        // Exactly the first threshold, so one star and no more.
        game.OnRequestSuccess(100);
        RunFor(1.2f);
        EXPECT_EQ(game.State(), GameManager::GameState::RESULTS);
        return engine::Ref<GameManager>(game);
    };
    const engine::Ref<GameManager> first = play();
    EXPECT_TRUE(first->m_endGamePanel->object().activeSelf()) << "the last level's first star opens Endless";
    EXPECT_TRUE(first->m_unlockPanel->object().activeSelf());
    EXPECT_TRUE(first->m_unlockPanel->m_songUnlocks->object().activeSelf()) << "the song of its first star";

    // The scores are not reset between the runs; the star kept from the first is what makes this
    // one bring nothing new.
    const engine::Ref<GameManager> again = play();
    EXPECT_FALSE(again->m_endGamePanel->object().activeSelf()) << "Endless was already open";
    EXPECT_FALSE(again->m_unlockPanel->object().activeSelf()) << "the same star adds nothing new";
}

}  // namespace
}  // namespace Dj
