/*
 * Plays whole board turns without a scene. A fake stage notes most of the flow's requests, and the
 * tests answer them through calls such as GoToNextPhase, SetTarget and OnSinglePlayerTap, as
 * popups and the camera would. The fixture builds the managers, a ring of squares and an item for
 * each player first, because the flow works on that shared state once Begin is called. Time passes
 * only through Run, so each test alternates stretches of time with answers, then checks the phase,
 * the noted calls and the shared party state.
 */
#include <gmock/gmock.h>

#include "games/party/board/TurnFlow.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/SaveManager.h"
#include "games/party/tests/PartyFixture.h"

namespace QEL::PartyBoard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Phase = TurnFlow::TurnPhase;

/// Records what the flow asks of the scene; the test plays the scene's answers.
class FakeStage final : public BoardStage {
public:
    void OpenTurnPopup(int turn) override { Note("turn popup " + std::to_string(turn)); }
    void OpenLastRoundsPopup() override { Note("last rounds"); }
    void OpenDicePopup(int player, int) override { Note("dice " + std::to_string(player)); }
    void OpenSetupOrder() override { Note("order"); }
    void OpenRoulette(const std::vector<int>& options) override { Note("roulette " + std::to_string(options.size())); }
    void BeginPlayerTurn(int, bool) override {}
    void ShowDiceButton(int player) override { Note("dice button " + std::to_string(player)); }
    void ActivatePowerUpHud(int) override {}
    void ShowHud(bool) override {}
    void ShowScore(int, int) override {}
    // A negative entry means that the player is not on the board yet; WalkToStart writes 0, which
    // makes this true from then on.
    bool HasSquare(int player) override { return squares.at(static_cast<std::size_t>(player)) >= 0; }
    void WalkToStart(int player) override { squares.at(static_cast<std::size_t>(player)) = 0; }
    void LookAtNext(int) override {}
    void MakeWay(int) override {}
    void ShowArrow(int, bool) override {}
    void WalkRoll(int player) override { Note("walk " + std::to_string(player)); }
    int RolledValue(int) override { return roll; }
    void SetEndOfMovement(int, bool) override {}
    void ClearItemEffects() override {}
    void ItemReaction(int player, ItemReactionKind, int amount, float) override {
        Note("react " + std::to_string(player) + " " + std::to_string(amount));
    }
    // Does the real exchange, since the teleport test reads both the party and the layout
    // afterwards. Both squares are looked up before anything changes; a lookup made after the
    // first SetCurrentSquare would find the owner's new square. With player 0 on 3 and player 3 on
    // 7, they end on 7 and 3.
    void SwapSquares(int owner, int partner) override {
        PartyModeManager& party = *PartyModeManager::instance();
        PartyBoardLayout& layout = *PartyBoardLayout::instance();
        BoardSquareInfo& own = *layout.GetSquare(party.GetBoardIdxFor(owner));
        BoardSquareInfo& other = *layout.GetSquare(party.GetBoardIdxFor(partner));
        own.RemovePlayerInside(owner);
        other.RemovePlayerInside(partner);
        other.AddPlayerInside(owner, false);
        own.AddPlayerInside(partner, false);
        party.SetCurrentSquare(owner, other.Id());
        party.SetCurrentSquare(partner, own.Id());
    }
    void UpdateAvatars(float) override {}
    void FollowPlayer(int player) override { Note("follow " + std::to_string(player)); }
    void ZoomIn(int) override {}
    void ZoomOut(bool toRoulette) override { Note(toRoulette ? "zoom out to roulette" : "zoom out"); }
    bool CameraBusy() override { return false; }
    bool CameraZooming() override { return zooming; }
    void EntranceSequence() override { Note("entrance"); }
    void TeleportSequence(int owner, int partner) override {
        Note("teleport " + std::to_string(owner) + " " + std::to_string(partner));
    }
    void UpdateCamera(float) override {}
    void OnTurnOf(int) override {}
    void PlayItemEffect(int player, std::string_view effect) override {
        Note("effect " + std::to_string(player) + " " + std::string(effect));
    }
    void StopItemEffect(int, std::string_view) override {}
    void ActivatePlayerHudFx(int, bool) override {}

    // In order of arrival. Overrides with an empty body leave nothing here, so back() is the last
    // noted request and not always the last one made.
    std::vector<std::string> calls;
    std::array<int, 4> squares{-1, -1, -1, -1};
    // Fixed, so that results that depend on the dice are known in advance: the all-in test expects
    // exactly 6 gems.
    int roll = 6;
    bool zooming = false;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

class Turns : public PartyTest {
protected:
    Turns() {
        Achievements::Create(SaveManager::Create());
        std::vector<SquarePlan> plans;
        for (int id = 0; id < 12; ++id) {
            // Square 0 is the start, 11 the big gem and 1 to 10 are blue. The modulo closes the
            // ring: square 11 leads to (11 + 1) % 12 = 0.
            plans.push_back({.type = id == 0    ? SquareType::START
                                     : id == 11 ? SquareType::BIGGEM
                                                : SquareType::BLUE,
                             .gemValue = 3,
                             .nextSquares = {(id + 1) % 12},
                             .lastSquare = id == 11});
        }
        PartyBoardLayout::Create().LoadLayout(plans, 0);
        // The tests and the flow reach items through m_playerItems, so every player gets one, if
        // only of kind None. A test replaces it by calling Item again before OnBoard.
        for (int player = 0; player < 4; ++player) Item(player, ItemType::None);
        // Player 2, a computer, opens the round by default. Tests about the human, player 0, put
        // their own order in before the flow begins.
        global().partyOrder = {2, 0, 3, 1};
    }

    void Item(int player, ItemType kind) {
        // As a board load rebuilds it from what the player holds.
        global().playerItemsTypes[static_cast<std::size_t>(player)] = static_cast<int>(kind);
        party.m_playerItems[static_cast<std::size_t>(player)].emplace(player, ItemChances(), kind, false);
    }
    /// Starts the flow on a party whose order is set, with every player on square `square`.
    void OnBoard(int square = 3) {
        // Set before Begin, which reads them: with the order done and rounds left it goes on to a
        // turn instead of the entrance.
        global().partyOrdersDone = true;
        global().currentGameTurns = global().turnsSelected = 4;
        for (int player = 0; player < 4; ++player) {
            // The stage and the party each keep a record of where a player is, and the two must
            // agree.
            stage.squares[static_cast<std::size_t>(player)] = square;
            party.SetCurrentSquare(player, square);
        }
        flow.Begin(BigGemRules(), 1);
    }
    void Run(float seconds) {
        // Update takes milliseconds while the tests count in seconds. A leftover fraction of a
        // frame still gets a whole one, so the tests leave a margin and do not count frames.
        for (float left = seconds; left > 0; left -= 1.f / 60) flow.Update(1000.f / 60);
    }
    /// The turn popup, the walk to the start if needed, and the turn-around; the item is activated then.
    void ThroughTurnBanner() {
        Run(0.3f);
        flow.GoToNextPhase();                                             // The banner closes.
        // Asked first because the flow may already be past this phase; an unconditional call would
        // then push it one phase too far.
        if (flow.phase() == Phase::PrepareToLeave) flow.GoToNextPhase();  // Arrived at the start.
        flow.GoToNextPhase();                                             // Turned toward the next square.
    }

    RecordingFlow screens;
    FakeStage stage;
    PartyModeManager& party = PartyModeManager::Create(4);
    TurnFlow flow{stage};
};

TEST_F(Turns, WaitsForAHumansTapThenWalksTheRoll) {
    global().partyOrder = {0, 1, 2, 3};
    OnBoard();
    ThroughTurnBanner();
    EXPECT_EQ(flow.phase(), Phase::ShowDice);
    Run(0.1f);
    // The phase is LookAtRoad as soon as the button is asked for, just as it is once a computer's
    // dice are open. Only the noted calls tell waiting from throwing.
    EXPECT_EQ(flow.phase(), Phase::LookAtRoad);
    EXPECT_THAT(stage.calls, Contains("dice button 0"));
    Run(5);
    EXPECT_THAT(stage.calls, Not(Contains("dice 0")));

    // Not while the camera zooms.
    stage.zooming = true;
    flow.OnSinglePlayerTap();
    EXPECT_THAT(stage.calls, Not(Contains("dice 0")));
    stage.zooming = false;
    flow.OnSinglePlayerTap();
    EXPECT_THAT(stage.calls, Contains("dice 0"));
    flow.GoToNextPhase();  // The dice popup closes.
    flow.GoToNextPhase();  // Turned toward the road.
    flow.GoToNextPhase();  // Zoomed in.
    // The walk is asked for only after all three answers, so the roll is known and the camera is
    // in place by then.
    EXPECT_EQ(stage.calls.back(), "walk 0");
}

TEST_F(Turns, ThrowsAComputersDiceByItself) {
    OnBoard();
    ThroughTurnBanner();
    // No tap is sent; time alone must open the dice popup.
    Run(0.2f);
    EXPECT_EQ(flow.phase(), Phase::LookAtRoad);
    EXPECT_THAT(stage.calls, Contains("dice 2"));
}

TEST_F(Turns, StartsTheFirstTurnOnlyOnceTheOrderIsSet) {
    // A count of -1 stands for a party whose rounds are not set yet; Begin replaces it with
    // turnsSelected, here 3.
    global().currentGameTurns = -1;
    global().turnsSelected = 3;
    flow.Begin(BigGemRules(), 1);
    EXPECT_EQ(global().currentGameTurns, 3);
    EXPECT_THAT(stage.calls, Contains("entrance"));
    EXPECT_NE(PartyBoardLayout::instance()->hiddenId(), -1);
    // However long the entrance lasts, no phase starts until the order arrives.
    Run(2);
    EXPECT_EQ(flow.phase(), Phase::None);

    // Differs from the fixture's order, so the checks below can pass only if the flow stores this
    // one and takes its first entry, 3, as the player.
    flow.OnSetupOrderDone({3, 1, 0, 2});
    EXPECT_THAT(global().partyOrder, ElementsAre(3, 1, 0, 2));
    Run(0.3f);
    EXPECT_THAT(stage.calls, Contains("turn popup 1"));
    EXPECT_EQ(flow.playerId(), 3);
}

TEST_F(Turns, CountsARoundAsItsLastPlayerStartsToWalk) {
    OnBoard();
    for (int turn = 0; turn < 4; ++turn) {
        // Holds for all four players: the count must not move while the first three take their
        // turns.
        EXPECT_EQ(global().currentGameTurns, 4);
        ThroughTurnBanner();
        Run(0.3f);
        flow.GoToNextPhase();  // The dice popup closes.
        flow.GoToNextPhase();  // Turned toward the road.
        // The last turn is deliberately left open, so the drop from 4 to 3 below cannot come from
        // EndTurn.
        if (turn < 3) {
            flow.EndTurn();
            Run(0.2f);
            // Hands the turn to the next player; without it the next pass would have no banner to
            // go through.
            flow.SetTarget();  // The camera's zoom-out ends.
        }
    }
    EXPECT_EQ(global().currentGameTurns, 3);
    flow.StartMinigame();
    Run(0.1f);
    EXPECT_EQ(stage.calls.back(), "zoom out to roulette");
}

TEST_F(Turns, ShowsTheLastRoundsPopupOnceAndThenTheTurn) {
    OnBoard();
    // Written after OnBoard, which sets 4. The flow reads the count during its updates, so 2 is
    // what it finds when the turn starts.
    global().currentGameTurns = 2;
    Run(0.3f);
    EXPECT_EQ(stage.calls.back(), "last rounds");
    EXPECT_EQ(flow.phase(), Phase::StartTurn);
    // Stands in for the closing of the popup. The flow waits in StartTurn until then, and the flag
    // checked below keeps the popup from opening again.
    flow.ForceStartTurnPhase();
    EXPECT_EQ(flow.phase(), Phase::PrepareToLeave);
    EXPECT_TRUE(global().doneShowLastsRoundsPopup);
}

TEST_F(Turns, OpensTheAwardsAndStartsNoTurnWhenNoRoundIsLeft) {
    global().partyOrdersDone = true;
    global().currentGameTurns = 0;
    flow.Begin(BigGemRules(), 1);
    EXPECT_EQ(screens.awards, 1);
    // The count goes from 0 to -1, the value from which Begin starts a new party's count in the
    // test above.
    EXPECT_EQ(global().currentGameTurns, -1);
    Run(1);
    // Player 2 is first in the fixture's order, so a turn started by mistake would show up as this
    // call.
    EXPECT_THAT(stage.calls, Not(Contains("follow 2")));
    EXPECT_EQ(flow.phase(), Phase::None);
}

TEST_F(Turns, SkipsTheItemPhasesForADoubleAndWalksTwiceTheRoll) {
    global().partyOrder = {0, 1, 2, 3};
    Item(0, ItemType::Double);
    OnBoard();
    ThroughTurnBanner();
    // Long enough for an item's activation to run out and the flow to reach the dice; the other
    // item tests use the same stretch.
    Run(2.1f);
    EXPECT_EQ(flow.phase(), Phase::LookAtRoad);                     // No effect before or after the dice.
    EXPECT_THAT(stage.calls, Contains("effect 0 FxPUDoubleUser"));  // A second after it was activated.
    EXPECT_EQ(party.m_playerItems[0]->DiceMultiplier(), 2);
}

TEST_F(Turns, SpendsATeleportWithNoPartnerAndGoesOnToTheDice) {
    global().partyOrder = {0, 1, 2, 3};
    Item(0, ItemType::Teleport);
    OnBoard();  // Everybody on one square.
    ThroughTurnBanner();
    Run(2.1f);
    EXPECT_EQ(flow.phase(), Phase::LookAtRoad);
    EXPECT_THAT(stage.calls, Contains("dice button 0"));
    // A teleport that finds nobody is still used up, both as the live item and as the stored type,
    // while the achievement needs a real exchange.
    EXPECT_EQ(party.m_playerItems[0]->kind(), ItemType::None);
    EXPECT_EQ(global().playerItemsTypes[0], 0);
    EXPECT_FALSE(Achievements::instance()->IsEarned(Achievements::EXCHANGE));
}

TEST_F(Turns, TeleportsWithAPartnerOnAnotherSquare) {
    global().partyOrder = {0, 1, 2, 3};
    Item(0, ItemType::Teleport);
    OnBoard();
    // Only player 3 stands elsewhere, which leaves one possible partner and makes the result
    // certain.
    party.SetCurrentSquare(3, 7);
    // SwapSquares moves players between the squares' own lists, so both must be listed where they
    // stand.
    PartyBoardLayout::instance()->GetSquare(7)->AddPlayerInside(3, true);
    PartyBoardLayout::instance()->GetSquare(3)->AddPlayerInside(0, true);
    ThroughTurnBanner();
    Run(2.1f);
    EXPECT_EQ(stage.calls.back(), "teleport 0 3");
    EXPECT_EQ(flow.phase(), Phase::ShowDice);
    // The sequence has only been requested so far; the squares change at this call, which the test
    // makes in place of the camera's sequence.
    flow.TeleportItem();
    EXPECT_EQ(party.GetBoardIdxFor(0), 7);
    EXPECT_EQ(party.GetBoardIdxFor(3), 3);
    EXPECT_TRUE(PartyBoardLayout::instance()->GetSquare(7)->HasPlayer(0));
    EXPECT_TRUE(Achievements::instance()->IsEarned(Achievements::EXCHANGE));
    flow.GoToNextPhase();  // The camera's sequence ends.
    EXPECT_EQ(stage.calls.back(), "dice button 0");
}

TEST_F(Turns, AThiefTakesUpToThreeGemsFromEachOther) {
    global().partyOrder = {0, 1, 2, 3};
    Item(0, ItemType::Thief);
    party.AddGems(1, 5);
    party.AddGems(2, 1);
    OnBoard();
    ThroughTurnBanner();
    Run(2.1f);
    // A thief acts before the dice, so the flow stops here instead of reaching LookAtRoad as it
    // does for a double.
    EXPECT_EQ(flow.phase(), Phase::ShowDice);
    Run(1.6f);
    EXPECT_THAT(stage.calls, Contains("react 1 -3"));
    // Player 1 has 5 gems and loses 3, player 2 has 1 and loses it, player 3 has none: 3 + 1 + 0 =
    // 4.
    EXPECT_THAT(stage.calls, Contains("react 0 4"));
    EXPECT_EQ(party.GetGems(0), 4);
    EXPECT_EQ(party.GetGems(1), 2);
    EXPECT_EQ(party.GetGems(2), 0);
    Run(2.6f);
    EXPECT_EQ(flow.phase(), Phase::LookAtRoad);
}

TEST_F(Turns, AnAllInAddsTheRollInGemsAfterTheDice) {
    Item(2, ItemType::AllIn);
    OnBoard();
    ThroughTurnBanner();
    Run(2.1f);  // Nothing happens before the dice.
    // The computer throws its dice in this stretch, which brings the flow to the effect that comes
    // after them.
    Run(0.2f);
    EXPECT_EQ(flow.phase(), Phase::PowerUpEffect_2);
    flow.GoToNextPhase();  // The dice popup closes.
    // The gems equal the stage's roll and are paid as the popup closes; the flow then gives the
    // effect its time before it zooms in.
    EXPECT_EQ(party.GetGems(2), 6);
    EXPECT_EQ(flow.phase(), Phase::LookAtRoad);
    Run(2.6f);
    EXPECT_EQ(flow.phase(), Phase::ZoomInPlayer);
}

}  // namespace
}  // namespace QEL::PartyBoard
