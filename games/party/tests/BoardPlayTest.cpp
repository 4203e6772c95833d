/*
 * Plays the board game end to end without real screens, from the opening through the turns to the
 * roulette, the minigame and the awards. QuickScreens stands in for the popups: it queues the
 * answer to each one, and BoardPlay's frame loop hands those answers to the board between an
 * engine step and a board update. Each scene is built as JSON in code, so a test knows which
 * square has which type. The party manager and the globals outlive a board, and that is how
 * ReloadBoard and PlayTheMinigame can drop the board and carry on with the same party. WholeParty
 * adds the minigame, its payout and the saved result.
 */
#include <gmock/gmock.h>

#include <deque>

#include "frameworks/pavo/util/Common.h"
#include "games/party/board/BoardScreens.h"
#include "games/party/board/PartyBoardGame.h"
#include "games/party/board/PartyBoardParams.h"
#include "games/party/board/PlayerAvatar.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/GameIntro.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SaveManager.h"
#include "games/party/minigames/timejump/TimeJumpMinigame.h"
#include "games/party/screens/AwardsChoice.h"
#include "games/party/screens/MatchEnd.h"
#include "games/party/screens/Scoreboard.h"
#include "games/party/tests/PartyFixture.h"
#include "platform/scene/Scenes.h"

namespace QEL::PartyBoard {
namespace {

/// Popups that close in the frame after they open; the human taps for the dice as soon as the button shows.
class QuickScreens final : public BoardScreens {
public:
    // The instance installs itself for its own lifetime, so the board's calls to its screens reach
    // it for as long as the fixture lives.
    QuickScreens() { Install(this); }
    ~QuickScreens() override { Install(nullptr); }

    void OpenTurnPopup(int) override {
        Later([](PartyBoardGame& board) { board.GoToNextPhase(); });
    }
    void OpenLastRoundsPopup() override {
        ++lastRounds;
        Later([](PartyBoardGame& board) { board.ForceStartTurnPhase(); });
    }
    void OpenDicePopup(int player, int) override {
        // The roll is made at once but the phase moves on from the queue, so the die has its value
        // before the board leaves this phase.
        ++dice;
        PartyBoardGame::game()->Player(player)->DoRoll(0);
        Later([](PartyBoardGame& board) { board.GoToNextPhase(); });
    }
    void OpenSetupOrder() override {
        // This order decides who plays when: player 2 opens the round, then 0, 3 and 1. The tests
        // that check the party order, or that force the first player's die, rely on it.
        Later([](PartyBoardGame& board) { board.OnSetupOrderDone({2, 0, 3, 1}); });
    }
    // Nothing is queued here, so the board waits at the wheel. A filled list is also what ends the
    // loop in PlayToRoulette.
    void OpenRoulette(const std::vector<int>& offered) override { options = offered; }
    void ShowBoardName(int, std::function<void()> done) override {
        ++names;
        // The callback is captured by copy because the parameter is gone by the time the queue
        // runs.
        Later([done](PartyBoardGame&) { done(); });
    }
    void SetBoardTarget(int) override {}
    void BeginPlayerTurn(int player, bool) override { turns.push_back(player); }
    void ShowDiceButton(int) override {
        Later([](PartyBoardGame& board) { board.OnSinglePlayerTap(); });
    }
    void ActivatePowerUpHud(int) override {}
    void ShowHud(bool) override {}
    void ShowScore(int, int) override {}
    void SetCrowns() override {}
    void ShowStepCounter(int, int) override {}
    void RefreshStepCounter(int, int) override {}
    void UpdateStepCounterPos(int) override {}
    void HideStepCounter(int) override {}
    void ShowReactionMessage(int, int, int) override {}
    void SetDataRefreshScore(bool, int, int, int) override {}
    void PlayGemFx(int, bool) override {}
    bool ShowCameraFade(std::string_view) override { return false; }
    void ShowPowerUpMessage(int) override {}
    void ActivatePlayerHudFx(int, bool) override {}
    void ShowTrophies(const std::vector<int>& earned) override { trophies.push_back(earned); }

    void RunQueued() {
        // The queue is taken out before it runs. An action that opens another popup adds to the
        // fresh queue, so its answer waits for the next frame and the loop never walks a container
        // that is growing.
        std::deque<std::function<void(PartyBoardGame&)>> now = std::exchange(queued, {});
        for (auto& act : now) {
            // The board is looked up again for each action, since there may be none by the time it
            // runs.
            if (PartyBoardGame* board = PartyBoardGame::game()) act(*board);
        }
    }

    std::vector<int> options, turns;
    std::vector<std::vector<int>> trophies;
    // These tallies run for the whole test. ReloadBoard clears the options but not these, so a
    // count of 1 after two rounds means the popup opened once in the party.
    int dice = 0, names = 0, lastRounds = 0;

private:
    void Later(std::function<void(PartyBoardGame&)> act) { queued.push_back(std::move(act)); }
    // Each action is given the board when it runs instead of capturing it, so a queued action
    // holds no pointer to a board that has been freed.
    std::deque<std::function<void(PartyBoardGame&)>> queued;
};

// Makes a scene object with a name and merges the other properties over it, so a "name" in the
// extra object would compete with the argument.
engine::Json Named(std::string name, engine::Json extra = engine::Json::Object()) {
    engine::Json object{{"name", name}};
    object.Merge(extra);
    return object;
}

/// A ring of twenty squares, 2 apart, with the start, the big gem, red and item squares; the four pieces; a camera.
engine::Json BoardScene(bool teleportSurprise = false) {
    constexpr int kSquares = 20;
    engine::Json objects = engine::Json::Array();
    for (int i = 0; i < kSquares; ++i) {
        // The first match wins, so the order of the tests matters. Red falls on 3, 8, 13 and 18;
        // item would fall on 4, 11 and 18, but 18 is already red. With the surprise asked for,
        // square 3 changes from red to surprise.
        const SquareType type = i == 0                       ? SquareType::START
                                : i == 9                     ? SquareType::BIGGEM
                                : teleportSurprise && i == 3 ? SquareType::SURPRISE
                                : i % 5 == 3                 ? SquareType::RED
                                : i % 7 == 4                 ? SquareType::ITEM
                                                             : SquareType::BLUE;
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSquares;
        // Squares refer to each other by object name, and the modulo closes the ring: S19 leads to
        // S0. Gem values are -3 on red squares and 3 on all the others, the start included.
        engine::Json components = engine::Json::Array(
            {engine::Json{{"type", "QEL.PartyBoard.BoardSquareParams"},
                          {"m_squareType", type},
                          {"m_gemValue", type == SquareType::RED ? -3 : 3},
                          {"m_lastSquare", i == kSquares - 1},
                          {"m_surpriseParams", type == SquareType::SURPRISE ? engine::Json("S3") : engine::Json()},
                          {"m_nextSquares", engine::Json::Array({"S" + std::to_string((i + 1) % kSquares)})}}});
        if (type == SquareType::SURPRISE) {
            // The target S8 is five squares past the surprise at S3, so a piece found there was
            // moved by the surprise and not by a roll of 3.
            components.Add({{"type", "QEL.PartyBoard.SurpriseSquareParams"}, {"teleportSquare", "S8"}});
        }
        objects.Add(Named("S" + std::to_string(i),
                          {{"position", engine::Json::Array({6 * std::cos(angle), 0, 6 * std::sin(angle)})},
                           {"components", components}}));
    }
    // The values here are read back in PlaysARoundOfFourTurnsToTheRoulette, so a change to the
    // delay, the distance or the last thief chance must be made there too.
    objects.Add(
        Named("Params", {{"components", engine::Json::Array({engine::Json{
                                            {"type", "QEL.PartyBoard.PartyBoardParams"},
                                            {"shortGameMinDist", 3},
                                            {"startMaxDistBonus", 4},
                                            {"roulette_initialDelay", 1.5f},
                                            {"thiefChance", engine::Json::Array({0.3f, 0.3f, 0.3f, 0.4f})}}})}}));
    objects.Add(Named("Main Camera",
                      {{"components", engine::Json::Array({engine::Json{{"type", "Camera"}},
                                                           engine::Json{{"type", "QEL.PartyBoard.BoardCamera"}}})}}));
    // Object names count from 1 while player indexes count from 0, so player 0 is PlayerAvatarP1.
    // The start places lie at x 7 to 10, outside the ring of radius 6.
    for (int p = 1; p <= 4; ++p) {
        objects.Add(
            Named("PlayerAvatarP" + std::to_string(p), {{"children", engine::Json::Array({Named("AvatarPivot")})}}));
        objects.Add(Named("StartPlayer" + std::to_string(p), {{"position", engine::Json::Array({6.f + p, 0, -2})}}));
    }
    return {{"objects", objects}};
}

class BoardPlay : public PartyTest {
protected:
    // The members below are initialised before this body runs, so the party manager already exists
    // when the globals are set. The turn count of -1 marks a party that has not begun; the first
    // board then sets it to the two turns selected.
    BoardPlay() {
        engine.log.AllowError("SetupAvatar() - Invalid assets");
        global().avatar = {1, 2, 3, 4};
        global().turnsSelected = 2;
        global().currentGameTurns = -1;
        MatchManager::CreateNewInstance(4);
    }
    void Start(bool teleportSurprise = false) {
        // The scene has to be loaded before the game is made and initialised, because the squares,
        // pieces and camera come from it.
        engine.Load(BoardScene(teleportSurprise));
        game = engine::MakeOwned<PartyBoardGame>(nullptr, nullptr, 1);
        game->Init();
        game->timerToStart = 10;
    }
    /// Plays until the roulette opens, or gives up after `seconds`.
    bool PlayToRoulette(float seconds) {
        // The limit is in simulated time: 180 seconds is at most 10800 frames, however fast they
        // run. The loop does nothing if the options are still filled from an earlier round.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && screens.options.empty(); ++frame) {
            engine.Step();
            screens.RunQueued();
            game->Update(1000.f / 60);
        }
        return !screens.options.empty();
    }

    /// The first player's die shows `value`.
    void ForceRoll(int value) { global().cheatDiceValue = value; }

    /// The minigame replaces the board scene, and then the board comes back.
    void ReloadBoard() {
        // A test may arrive here with the board already freed by PlayTheMinigame, hence the check.
        if (game) game->Free();
        game = nullptr;
        engine.RunFor(0.1f);
        for (const engine::Ref<engine::SceneObject>& root : engine::Scenes::AllRoots()) engine::DestroyNow(*root);
        // Without this, PlayToRoulette would see the last round's offer and return true before
        // playing a frame.
        screens.options.clear();
        // The scene is built afresh without the surprise square. Whatever a test finds unchanged
        // after this was kept outside the scene.
        engine.Load(BoardScene());
        game = engine::MakeOwned<PartyBoardGame>(nullptr, nullptr, 1);
        game->Init();
        game->timerToStart = 10;
    }

    // Members are destroyed in reverse order, so the game goes first, while the screens and the
    // flow it may call still exist.
    RecordingFlow flow;
    QuickScreens screens;
    PartyModeManager& party = PartyModeManager::Create(4);
    engine::Owned<PartyBoardGame> game;
};

/// A whole party of two rounds, with the time-jump between them, as the screens will run it.
class WholeParty : public BoardPlay {
protected:
    WholeParty() {
        engine.log.AllowError("no model for character");
        global().modeSelected = Global::GAMEMODE_PARTY_MODE;
        global().numHumans = 1;
        // The achievements are built on a save manager, so that one is created first.
        Achievements::Create(SaveManager::Create());
    }
    void ClearScene() {
        engine.RunFor(0.1f);
        for (const engine::Ref<engine::SceneObject>& root : engine::Scenes::AllRoots()) engine::DestroyNow(*root);
    }
    /// The roulette landed on the time-jump; it plays to its results, which are paid into the party.
    void PlayTheMinigame() {
        // The board is freed and its scene emptied before the time-jump scene loads, so objects of
        // the two never coexist.
        if (game) game->Free();
        game = nullptr;
        ClearScene();
        global().minigameId = Global::MINIGAME_TIME_JUMP;
        global().gameMode = Global::GAMEMODE_MINIGAMES_MODE;
        MatchManager::CreateNewInstance(4);
        engine.Load(TimeJumpScene());
        engine::Owned<TimeJump::TimeJumpMinigame> minigame =
            engine::MakeOwned<TimeJump::TimeJumpMinigame>(nullptr, nullptr, 1);
        minigame->Init();
        GameIntro intro(*minigame);
        intro.Init();
        // The flow keeps the popups of earlier minigames, so the end is recognised by one more
        // than at the start, not by the list being filled.
        const std::size_t popups = flow.endPopups.size();
        // Gives up after 80 simulated seconds, so a minigame that stalls fails the assertion below
        // and does not hang the run.
        for (int frame = 0; frame < 80 * 60 && flow.endPopups.size() == popups; ++frame) {
            engine.Step();
            minigame->Update(1000.f / 60);
        }
        // A fatal assertion compiles only in a function that returns void, so this helper must
        // stay void. PlayToRoulette returns a bool and leaves the assertion to its caller.
        ASSERT_EQ(flow.endPopups.size(), popups + 1) << "the minigame did not end";
        // The scoreboard and the payout both read the minigame's results, so they come before it
        // is freed.
        const Scoreboard board = CalculateScoreboard(minigame->winners, minigame->points, minigame->stats,
                                                     minigame->eliminated, global().doneShowLastsRoundsPopup);
        PayResults(board, minigame->winners);
        minigame->Free();
        minigame = nullptr;
        ClearScene();
        // Only the game mode is put back. The selected mode stays as the test set it, which lets
        // the rush test use this helper as well.
        global().gameMode = Global::GAMEMODE_PARTY_MODE;
    }
};

TEST_F(WholeParty, AnItemThatEarnsATrophyShowsIt) {
    // An empty expectation means that no trophy screen opened at all, while {{X}} means one call
    // showing one trophy. In the first case Thief completes the set after the four other kinds. In
    // the last, player 1 makes the same exchange that earns player 0 a trophy, but with one human
    // in the party it belongs to a computer.
    const struct {
        int owner;
        ItemType kind;
        bool exchanged, usedTheOthers;
        std::vector<std::vector<int>> shown;
    } cases[] = {
        {0, ItemType::Thief, false, true, {{Achievements::ALL_POWERUPS}}},
        {0, ItemType::Teleport, true, false, {{Achievements::EXCHANGE}}},
        {0, ItemType::Teleport, false, false, {}},
        {1, ItemType::Teleport, true, true, {}},  // A computer's item earns nothing.
    };
    for (const auto& c : cases) {
        // Each case gets new achievements and an emptied record, so a trophy or a used item from
        // one case can't change the next.
        Achievements::Create(SaveManager::Create());
        screens.trophies.clear();
        if (c.usedTheOthers) {
            for (const ItemType other : {ItemType::Double, ItemType::Triple, ItemType::Teleport, ItemType::AllIn})
                Achievements::instance()->RegisterEvent(Achievements::POWERUP_USED, static_cast<int>(other));
        }
        PartyBoardItem item(c.owner, ItemChances(), c.kind, true);
        item.MarkAsUsed(c.exchanged);
        EXPECT_EQ(screens.trophies, c.shown) << "player " << c.owner << ", item " << static_cast<int>(c.kind);
    }
}

TEST_F(WholeParty, PlaysTwoRoundsToTheAwardsAndBanksTheGems) {
    Start();
    ASSERT_TRUE(PlayToRoulette(180));
    PlayTheMinigame();
    std::array<int, 4> gems{};
    for (int player = 0; player < 4; ++player) gems[static_cast<std::size_t>(player)] = party.GetGems(player);
    // One of the two rounds is still to come here; the same call is true after the second
    // minigame.
    EXPECT_FALSE(IsMatchOver(false, gems));

    ReloadBoard();
    ASSERT_TRUE(PlayToRoulette(180));
    EXPECT_EQ(screens.lastRounds, 1);
    PlayTheMinigame();
    for (int player = 0; player < 4; ++player) gems[static_cast<std::size_t>(player)] = party.GetGems(player);
    ASSERT_TRUE(IsMatchOver(false, gems));
    PartyModeManager::DoFinish();
    EXPECT_EQ(flow.awards, 1);
    // Everybody won both time-jumps (nobody was hit): the first player takes the minigame master's award.
    EXPECT_THAT(global().minigameMaster, testing::ElementsAre(2, 0, 0, 0));

    const std::vector<Award> awards =
        ChooseAwards(global().minigameMaster, global().impressneitor, global().mostPersistent, {10, 10, 10});
    ASSERT_FALSE(awards.empty());
    // The awards are paid before FinishMatch, so the banked total compared below includes them.
    for (const Award& award : awards) party.AddGems(award.winner, award.gems);
    const MatchEnd end = FinishMatch();
    EXPECT_EQ(end.bankedGems, party.GetGems(0));

    // The next launch finds the human's gems and the time-jump's bit.
    engine.Restart();
    // The managers are created again after the restart, so the values checked below come from what
    // was saved and not from the objects used during the party.
    Settings::Create(SmallConfig());
    VersionManager::Create(VersionManager::FIFTH_VERSION);
    SaveManager& save = SaveManager::Create();
    EXPECT_EQ(save.GetGems(), end.bankedGems);
    EXPECT_TRUE(Pavo::Common::GetBit(save.GetRegister(SaveManager::REG_MINIGAMES_PLAYED), 0));
}

TEST_F(WholeParty, PlaysARushOfTwoMinigamesToItsWinner) {
    global().modeSelected = Global::GAMEMODE_RUSH_MODE;
    global().conditionSelected = Global::WIN_COND_TURNS;
    // Set back to -1 so that creating the rush manager takes its count from the two turns selected
    // in BoardPlay, as the next check shows.
    global().currentGameTurns = -1;
    FreeModeManager& rush = FreeModeManager::Create(4);
    EXPECT_EQ(global().currentGameTurns, 2);
    std::array<int, 4> gems{};
    // The flag doubles as the expected answer: the match goes on after the first minigame and is
    // over after the second.
    for (const bool last : {false, true}) {
        PlayTheMinigame();
        for (int player = 0; player < 4; ++player) gems[static_cast<std::size_t>(player)] = rush.GetGems(player);
        EXPECT_EQ(IsMatchOver(true, gems), last);
    }
    EXPECT_EQ(gems[0], 30);  // First place in both, all four tied.
    FreeModeManager::DoFinish();
    EXPECT_EQ(flow.winners, 1);
    EXPECT_THAT(FinishMatch().trophies, testing::Contains(Achievements::COMPLETE_FIRST_FREEMODE));
}

TEST_F(BoardPlay, PlaysARoundOfFourTurnsToTheRoulette) {
    Start();
    EXPECT_EQ(global().currentGameTurns, 2);
    // Checks that the layout's big gem square and that square's own type agree.
    EXPECT_EQ(PartyBoardLayout::instance()->GetBigGemSquare()->Type(), SquareType::BIGGEM);
    EXPECT_EQ(PartyBoardParams::Find()->Wheel().initialDelay, 1.5f);  // The scene's flat names reach their records.
    EXPECT_EQ(PartyBoardParams::Find()->Chances().thiefChance[3], 0.4f);
    EXPECT_EQ(PartyBoardParams::Find()->shortGameMinDist, 3);
    ASSERT_TRUE(PlayToRoulette(180)) << "stalled in phase " << static_cast<int>(game->flow().phase()) << " of player "
                                     << game->flow().playerId();
    EXPECT_EQ(screens.names, 1);
    EXPECT_THAT(global().partyOrder, testing::ElementsAre(2, 0, 3, 1));
    EXPECT_THAT(screens.turns, testing::ElementsAre(2, 0, 3, 1));
    // One dice popup for each of the four turns.
    EXPECT_EQ(screens.dice, 4);
    EXPECT_EQ(screens.options.size(), 4u);
    // The count has already dropped from 2 to 1 when the wheel opens, before any minigame is
    // played.
    EXPECT_EQ(global().currentGameTurns, 1);
    EXPECT_EQ(screens.lastRounds, 0);  // A party of two rounds comes to its last in the second.

    // A board that shows its wheel starts the minigame under its angle.
    game->RouletteFinished(100);
    EXPECT_EQ(global().minigameId, screens.options[1]);
    EXPECT_EQ(flow.gameScreens, 1);
    for (int player = 0; player < 4; ++player) {
        EXPECT_NE(party.GetBoardIdxFor(player), 0) << "player " << player << " walked";
        // A piece's place is kept twice, as an index in the party manager and as an occupant of
        // the square, and the two must agree.
        EXPECT_TRUE(PartyBoardLayout::instance()->GetSquare(party.GetBoardIdxFor(player))->HasPlayer(player));
    }
}

TEST_F(BoardPlay, KeepsTheBoardAcrossMinigamesAndOpensTheAwardsAfterTheLastRound) {
    Start();
    ASSERT_TRUE(PlayToRoulette(180));
    std::array<int, 4> squares{};
    for (int player = 0; player < 4; ++player) squares[static_cast<std::size_t>(player)] = party.GetBoardIdxFor(player);
    const int bigGem = PartyBoardLayout::instance()->bigGemId();

    // The check before the reload matters: the scene marks square 4 as an item square both times,
    // so the blue found afterwards comes from the board's rule for the last round.
    EXPECT_EQ(PartyBoardLayout::instance()->GetSquare(4)->Type(), SquareType::ITEM);
    ReloadBoard();
    EXPECT_EQ(PartyBoardLayout::instance()->bigGemId(), bigGem);
    EXPECT_EQ(PartyBoardLayout::instance()->GetSquare(4)->Type(), SquareType::BLUE);  // No items in the last round.
    for (int player = 0; player < 4; ++player) {
        EXPECT_EQ(game->Player(player)->currentSquare()->Id(), squares[static_cast<std::size_t>(player)]);
    }
    ASSERT_TRUE(PlayToRoulette(180)) << "stalled in phase " << static_cast<int>(game->flow().phase());
    EXPECT_EQ(screens.lastRounds, 1);
    EXPECT_EQ(screens.names, 1);  // The opening plays once a party.
    EXPECT_EQ(global().currentGameTurns, 0);
    EXPECT_EQ(flow.awards, 0);  // The last round is played to its minigame.

    // Coming back with no rounds left opens the awards by the time the reload is done, and the
    // turn count returns to -1.
    ReloadBoard();
    EXPECT_EQ(flow.awards, 1);
    EXPECT_EQ(global().currentGameTurns, -1);
    // With the party over no new round may begin, so five seconds of play, 300 frames, must end
    // without a roulette.
    EXPECT_FALSE(PlayToRoulette(5));
}

/// Two computers of one size share a square, the later-numbered one there first: each keeps its own place on it
/// when the board comes back after the minigame.
TEST_F(BoardPlay, PutsThePiecesOfASharedSquareBackInTheirOwnPlacesAfterAMinigame) {
    // Set before Start, so that the pieces are built with these characters.
    global().avatar = {1, 2, 5, 2};  // Players 2 and 3 play characters of one size.
    Start();
    ASSERT_TRUE(PlayToRoulette(180));
    BoardSquareInfo& shared = *PartyBoardLayout::instance()->GetSquare(15);
    // Player 3 enters first on purpose: a reload that seats the pieces by player number would swap
    // the two places, and the test would notice.
    for (const int player : {3, 2}) game->Player(player)->SetSquare(shared, true);
    ASSERT_EQ(shared.PlayersInsideCount(), 2);
    std::array<engine::Vec3, 4> places{};
    // The places are copied out before the reload, and the reference to the square is not used
    // after it.
    for (const int player : {2, 3}) places.at(player) = shared.GetPlayerPosition(player, 0.25f);
    // If both places were equal, the comparison after the reload could not tell a swap from the
    // right order.
    ASSERT_NE(places[2], places[3]);

    ReloadBoard();
    for (const int player : {2, 3}) {
        EXPECT_EQ(game->Player(player)->currentSquare()->Id(), 15);
        EXPECT_EQ(game->Player(player)->transform().position(), places.at(player)) << "player " << player;
    }
}

TEST_F(BoardPlay, SendsAPlayerOnASurpriseSquareToItsTeleportTarget) {
    Start(true);
    // Three steps from the start, S0, lead to S3, which is the surprise square only because Start
    // was given true.
    ForceRoll(3);  // The first player, 2, lands on the surprise square.
    ASSERT_TRUE(PlayToRoulette(240)) << "stalled in phase " << static_cast<int>(game->flow().phase()) << " of player "
                                     << game->flow().playerId();
    EXPECT_EQ(global().impressneitor[2], 1);
    // The surprise sent it on to square 8, where it stays for the round.
    EXPECT_TRUE(PartyBoardLayout::instance()->GetSquare(8)->HasPlayer(2));
    // The party's own index must follow the teleport too, since it is what a reloaded board places
    // the piece by.
    EXPECT_EQ(party.GetBoardIdxFor(2), 8);
}

}  // namespace
}  // namespace QEL::PartyBoard
