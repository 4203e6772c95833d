/*
 * Drives minigames through small test doubles and checks what they leave behind: recorded taps,
 * opened screens, match totals and global flags. Most tests build a TapMinigame, set timerToStart,
 * step time with Run and end the round with EndWith. Others call static helpers directly, or load
 * a small JSON scene and work on its objects. Settings in global(), such as isPractice or
 * resetChars, are written before the step that reads them, so the order of lines within a test
 * matters.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "games/party/core/Achievements.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/core/Cheats.h"
#include "games/party/core/GameIntro.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/PlayerCharacterAnimHandler.h"
#include "games/party/core/SaveManager.h"
#include "games/party/tests/PartyFixture.h"
#include "platform/input/Input.h"

namespace QEL {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Counts the taps that pass the gate.
class TapMinigame final : public BaseMinigame {
public:
    using BaseMinigame::BaseMinigame;
    // Records the slot index in order of arrival, so a test can check both which taps got through
    // and their sequence.
    void OnPlayerTap(int playerId) override { taps.push_back(playerId); }
    // Ends a round as a real minigame would. The winners are stored first, so that whatever OnStop
    // and the gem wait do with the result finds them in place.
    void EndWith(std::vector<int> won) {
        winners = std::move(won);
        OnStop();
        StartGemTimer(startGemTimer);
    }
    std::vector<int> taps;
};

class Minigame : public PartyTest {
protected:
    // Takes seconds but feeds Update milliseconds, in steps of a sixtieth of a second. Run(0.1f)
    // makes six steps of about 16.7 ms, or one more if float rounding leaves a tiny remainder, so
    // tests should keep a margin around time limits.
    void Run(float seconds) {
        for (float left = seconds; left > 0; left -= 1.f / 60) game->Update(1000.f / 60);
    }
    RecordingFlow screens;
    // Declared after screens, so it is destroyed before the recorder.
    engine::Owned<TapMinigame> game;
};

// Slots count from 0 to 3 and humans take the lowest ones: one human leaves 1, 2 and 3 to
// computers, two leave 2 and 3.
TEST_F(Minigame, GivesTheSlotsAfterTheHumansToComputers) {
    for (const auto& [humans, slots] : {std::pair{1, std::vector{1, 2, 3}}, {2, std::vector{2, 3}}}) {
        game = engine::MakeOwned<TapMinigame>(nullptr, nullptr, humans);
        game->Init();
        std::vector<int> computers;
        for (const auto& ai : game->aiInstances()) computers.push_back(ai->PlayerIndex);
        EXPECT_EQ(computers, slots);
        game->Free();
    }
}

/// Writes down what the bot loop asks of it; ready from `readyFrom` on, done after `steps` steps.
class ScriptedBehavior final : public AI::AIBehavior {
public:
    // Keeps a reference to the log, which must therefore outlive the behaviour. A steps value of 0
    // would divide by zero in Update.
    ScriptedBehavior(BaseMinigame& minigame, AI::BaseAI& ai, std::string& log, int readyFrom, int steps)
        : AIBehavior(minigame, ai), m_log(log), m_readyFrom(readyFrom), m_steps(steps) {}

    // Counts each time it is asked and never resets, so once ready it stays ready. With readyFrom
    // 3 the answers are false, false, true, true.
    bool ReadyToStart(float) override { return ++m_asked >= m_readyFrom; }
    void OnStart() override { m_log += 's'; }
    // Returning true ends the cycle. The count runs on across cycles, so with two steps the 2nd
    // and 4th calls finish and the 1st and 3rd do not.
    bool Update(float) override {
        m_log += 'u';
        return ++m_stepped % m_steps == 0;
    }
    void OnFinish() override { m_log += 'f'; }

private:
    std::string& m_log;
    int m_readyFrom, m_steps, m_asked = 0, m_stepped = 0;
};

class ScriptedAI final : public AI::BaseAI {
public:
    ScriptedAI(BaseMinigame& minigame, std::string& log, int readyFrom, int steps)
        : BaseAI(minigame, 1), m_log(log), m_readyFrom(readyFrom), m_steps(steps) {}
    // Adds a single behaviour, which writes to the same log as its bot; the test calls this itself
    // before the first update.
    void CreateBehaviors() override {
        behaviors.push_back(std::make_unique<ScriptedBehavior>(Minigame, *this, m_log, m_readyFrom, m_steps));
    }

private:
    std::string& m_log;
    int m_readyFrom, m_steps;
};

TEST_F(Minigame, ABotsBehaviourCanStartRunAndFinishInOneFrameAndIsAskedAgainInTheNext) {
    game = engine::MakeOwned<TapMinigame>(nullptr, nullptr, 4);
    const struct {
        int readyFrom, steps;
        const char* frames[4];
    } cases[] = {
        {1, 1, {"suf", "suf", "suf", "suf"}},  // Done at once: a whole cycle every frame.
        {3, 1, {"", "", "suf", "suf"}},        // Ready from the third frame.
        {1, 2, {"su", "uf", "su", "uf"}},      // Two steps to a cycle.
    };
    for (const auto& [readyFrom, steps, frames] : cases) {
        // Declared before the bot, whose behaviour holds a reference to it, and so destroyed after
        // it.
        std::string log;
        ScriptedAI bot(*game, log, readyFrom, steps);
        bot.CreateBehaviors();
        // This update must not even ask ReadyToStart: in the row that is ready from 3, an extra
        // question here would bring the first "suf" a frame early.
        bot.Update(16);
        EXPECT_EQ(log, "") << "a bot does nothing before its game starts";
        bot.StartGame();
        for (const char* expected : frames) {
            log.clear();
            bot.Update(16);
            EXPECT_EQ(log, expected) << "ready from " << readyFrom << ", " << steps << " steps";
        }
    }
    game->Free();
}

TEST_F(Minigame, PassesTapsOnlyWhilePlayRuns) {
    game = engine::MakeOwned<TapMinigame>(nullptr, nullptr, 1);
    game->Init();
    // Comes before the start, so it must leave no trace in taps.
    game->OnInitialPlayerTap(0);
    game->timerToStart = 1500;
    Run(1.6f);  // No countdown clip: play begins with the start.
    EXPECT_TRUE(game->Started());
    game->OnInitialPlayerTap(0);
    // Index 1 is the second computer. With one human the computers begin at slot 1, so this tap is
    // recorded as slot 2.
    game->aiInstances()[1]->Tap();
    game->EndWith({2});
    // EndWith has already stopped the game; a second stop must not let the next tap through.
    game->OnStop();
    game->OnInitialPlayerTap(0);
    EXPECT_THAT(game->taps, ElementsAre(0, 2));
    EXPECT_FALSE(game->aiInstances()[0]->active());
}

// The order of the winners does not matter, but the number of humans does: winners 0 and 1 give
// target 3 with two humans and 0 with one.
TEST(PartyMinigame, ZoomsOnTheWinnersOrTheirGroup) {
    const struct {
        std::vector<int> winners;
        int humans, target;
    } cases[] = {{{0, 1}, 2, 3}, {{1, 0}, 2, 3}, {{1}, 1, 3}, {{2}, 1, 2}, {{0, 1}, 1, 0}, {{1, 3}, 2, 1}};
    for (const auto& [winners, humans, target] : cases) EXPECT_EQ(BaseMinigame::ZoomTarget(winners, humans), target);
}

TEST_F(Minigame, ScoresTheMatchAndShowsTheResultsAfterTheGemWait) {
    Achievements::Create(SaveManager::Create());
    MatchManager::CreateNewInstance(4);
    global().minigameId = 1;
    game = engine::MakeOwned<TapMinigame>(nullptr, nullptr, 1);
    game->Init();
    game->timerToStart = 10;
    Run(0.1f);
    game->EndWith({0, 2});
    // Together with the next run this brackets the gem wait: no popup after about 1.9 seconds,
    // exactly one after about 2.1.
    Run(1.9f);
    EXPECT_THAT(screens.endPopups, IsEmpty());
    Run(0.2f);
    ASSERT_THAT(screens.endPopups, testing::SizeIs(1));
    EXPECT_EQ(MatchManager::instance()->GetPlayerTotals(2), 1);
    // Two slots won, yet the register goes up by one: it counts the minigame, not its winners.
    EXPECT_EQ(SaveManager::instance()->GetRegister(SaveManager::REG_MINIGAMES_PLAYED), 1);
}

TEST_F(Minigame, StartsAgainForRealAfterPractice) {
    MatchManager::CreateNewInstance(4);
    global().isPractice = true;
    global().viewTutorial = false;
    game = engine::MakeOwned<TapMinigame>(nullptr, nullptr, 1);
    game->Init();
    game->timerToStart = 10;
    Run(0.1f);
    game->EndWith({1});
    // Longer than the gem wait, so the step that follows a practice round has happened. It opens a
    // game screen instead of a results popup, and the win of slot 1 adds nothing to the totals.
    Run(2.2f);
    EXPECT_EQ(screens.gameScreens, 1);
    EXPECT_FALSE(global().isPractice);
    EXPECT_TRUE(global().viewTutorial);
    EXPECT_EQ(MatchManager::instance()->GetPlayerTotals(1), 0);
    EXPECT_THAT(screens.endPopups, IsEmpty());
}

TEST_F(Minigame, KeepsTheSlotColoursOfTheMatch) {
    global().resetChars = true;
    global().playerItemsTypes = {3, 0, 0, 1};
    // Construction alone applies the reset, without Init. It must also use up resetChars, since
    // the second minigame below is built without clearing the flag and still keeps the characters
    // set here.
    game = engine::MakeOwned<TapMinigame>(nullptr, nullptr, 1);
    EXPECT_THAT(global().chars, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(global().playerItemsTypes, ElementsAre(0, 0, 0, 0));
    global().chars = {3, 2, 1, 0};
    engine::Owned<TapMinigame> next = engine::MakeOwned<TapMinigame>(nullptr, nullptr, 1);
    EXPECT_EQ(next->GetCharacter(0), 3);
    EXPECT_EQ(next->GetColor(0), Global::CHAR_COLORS()[3]);
}

/// Accepts the throws of even slots.
class ThrowMinigame final : public BaseMinigame {
public:
    using BaseMinigame::BaseMinigame;
    // Always holds a value: slot 1 gives a definite false, which differs from an empty optional.
    std::optional<bool> ResolvePlayerThrow(int playerId) override { return playerId % 2 == 0; }
};

TEST_F(Minigame, LetsTheMinigameJudgeACharactersThrow) {
    engine.Load(
        {{"objects",
          engine::Json::Array(
              {engine::Json{{"name", "Slice"}},
               engine::Json{{"name", "Cook"},
                            {"components", engine::Json::Array({engine::Json{{"type", "QEL.PlayerCharacterAnimHandler"},
                                                                             {"m_ingredient", "Slice"}}})}}})}});
    PlayerCharacterAnimHandler& hand = engine.Find<PlayerCharacterAnimHandler>("Cook");
    engine::SceneObject& slice = engine.Find("Slice");

    game = engine::MakeOwned<TapMinigame>(nullptr, nullptr, 1);  // No throws here.
    hand.ThrowIngredient();
    EXPECT_TRUE(slice.IsActive());
    // ThrowIngredient is not told which minigame to ask, so the first one is freed before its
    // successor is built.
    game->Free();

    engine::Owned<ThrowMinigame> pizza = engine::MakeOwned<ThrowMinigame>(nullptr, nullptr, 1);
    hand.m_playerId = 1;
    hand.ThrowIngredient();
    EXPECT_TRUE(slice.IsActive());
    hand.m_playerId = 2;
    hand.ThrowIngredient();
    EXPECT_FALSE(slice.IsActive());
    // A thrown ingredient is only hidden, so the same object can be shown again.
    hand.SetIngredientVisibility(1);
    EXPECT_TRUE(slice.IsActive());
}

// Ids 0 and 18, just outside the range of the other rows, give the same clip as id 11.
TEST(PartyMinigame, BuildsEachMinigamesHudFromItsClip) {
    const struct {
        int id;
        std::string_view clip;
    } cases[] = {{1, "mcGuiHudTimeJump"},      {8, "mcGuiHudKayak"}, {11, "mcGuiHud01"}, {14, "mcGuiHudBalloon"},
                 {17, "mcGuiHudRollingBalls"}, {0, "mcGuiHud01"},    {18, "mcGuiHud01"}};
    for (const auto& [id, clip] : cases) EXPECT_EQ(BaseMinigame::GetHudClipString(id), clip) << id;
}

// The list starts as an empty optional and the first call creates it. A repeated 5 is then
// skipped, unless the third argument is true, which appends it regardless.
TEST(PartyMinigame, ListsResultValuesOnceUnlessAllLose) {
    std::optional<std::vector<int>> points;
    BaseMinigame::AddToList(points, 5);
    BaseMinigame::AddToList(points, 5);
    EXPECT_THAT(*points, ElementsAre(5));
    BaseMinigame::AddToList(points, 5, true);
    EXPECT_THAT(*points, ElementsAre(5, 5));
}

using Kind = engine::InputEvent::Kind;

void Press(engine::Key key, Kind kind) { engine::Input::Post({.kind = kind, .key = key}); }

TEST_F(Minigame, TakesTheDevelopersKeysAsTapsAndShortcuts) {
    SaveManager& save = SaveManager::Create();
    engine.Load(
        {{"objects",
          engine::Json::Array({engine::Json{
              {"name", "Cheats"},
              {"components", engine::Json::Array({engine::Json{{"type", "Korvane.QEL.Game.Demo.Cheats"}}})}}})}});
    game = engine::MakeOwned<TapMinigame>(nullptr, nullptr, 1);
    game->Init();
    game->timerToStart = 10;
    Run(0.1f);

    // Digit 1 stands for slot 0. Play must already be running, because taps before the start are
    // dropped.
    Press(engine::Key::Digit1, Kind::KeyDown);
    engine.Step(3);  // Held for three frames: one tap.
    Press(engine::Key::Digit1, Kind::KeyUp);
    engine.Step();
    EXPECT_THAT(game->taps, ElementsAre(0));

    Press(engine::Key::M, Kind::KeyDown);
    engine.Step();
    Press(engine::Key::D, Kind::KeyDown);
    engine.Step();
    EXPECT_EQ(save.GetGems(), 50);
    EXPECT_EQ(global().cheatDiceValue, 1);
}

TEST_F(Minigame, IntroducesAMinigameWithItsTutorialOnceThenStartsIt) {
    global().minigameId = 1;
    global().viewTutorial = true;
    game = engine::MakeOwned<TapMinigame>(nullptr, nullptr, 1);
    game->Init();
    GameIntro intro(*game);
    intro.Init();
    EXPECT_EQ(screens.tutorials, 1);
    EXPECT_FALSE(global().viewTutorial);
    EXPECT_EQ(game->timerToStart, GameIntro::kStartDelay);
    Run(1.6f);
    EXPECT_TRUE(game->Started());

    // The first intro cleared viewTutorial, so a second one on the same game leaves the count at
    // 1.
    GameIntro again(*game);
    again.Init();
    EXPECT_EQ(screens.tutorials, 1);  // Seen once: not again.
}

engine::Json Node(const char* name, engine::Json children = engine::Json::Array()) {
    return {{"name", name}, {"children", children}};
}

// For2 and For3 are decoys without marks: even with one human the marks come from For4, as
// computers fill the other slots. Slots count from 0, so slot 2 stands on P3.
TEST_F(Minigame, FindsTheSlotsMarksForFourAndMovesACupOntoItsCharacter) {
    engine.Load({{"objects",
                  engine::Json::Array({
                      Node("PlayerPositions",
                           engine::Json::Array(
                               {Node("For2"), Node("For3"),
                                Node("For4", engine::Json::Array({Node("P1"), Node("P2"), Node("P3"), Node("P4")}))})),
                      Node("Mark", engine::Json::Array({Node("Cup"), Node("ArrowContainer")})),
                      Node("Character"),
                  })}});
    game = engine::MakeOwned<TapMinigame>(nullptr, nullptr, 1);
    game->Init();
    EXPECT_EQ(game->playerPosition(2)->object().name(), "P3");
    game->SetCup(0, engine.Find("Mark").transform(), engine.Find("Character").transform());
    // Character starts without children, so a count of 2 shows that ArrowContainer moved along
    // with Cup.
    EXPECT_EQ(engine.Find("Character").transform().ChildCount(), 2);
    EXPECT_EQ(engine.Find("Character/Cup").transform().localPosition(), (engine::Vec3{0, -0.415f, 0}));
}

}  // namespace
}  // namespace QEL
