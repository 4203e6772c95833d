/*
 * Decides when a level ends and moves its results into the save. The game first asks CheckEndGame,
 * which closes the board at the first decision; RecordWin and PayWin then write progress and
 * rewards. The board and the level are held by reference, so they must outlive the rules, and
 * AutoWin changes both. Boosters are bought and taken through the same save.
 */
#include "games/match3/entry/LevelRules.h"

#include <algorithm>
#include <iterator>

#include "games/match3/entry/Match3Manager.h"
#include "games/match3/entry/VarnelSave.h"

namespace Match3 {
namespace {

constexpr int kCheeredCombo = 2;  ///< Lines matched in one turn.
constexpr int kCheeredLine = 4;   ///< Pieces in one line.

// BuyBooster and TakeBooster use the enum's value as an index into the save's stock, so the two
// counts must agree.
static_assert(std::size(kBoosterNames) == static_cast<std::size_t>(Quillstep::VarnelSaveData::kBoosterKinds),
              "the save keeps a stock of each of the board's boosters, and sets aside one of any other");

}  // namespace

bool LevelRules::AllGoalsReached() const {
    return std::ranges::all_of(level.goals, [&](const Goal& goal) { return board.state().Meets(goal); });
}

bool LevelRules::ConvertsMovesFirst() const {
    return level.CountsMoves() && level.awardSpecialsForMoves && board.state().movesLeft > 0;
}

LevelRules::Outcome LevelRules::CheckEndGame() {
    if (finished) return Outcome::Playing;
    const bool reached = AllGoalsReached();
    // Goals win over an exhausted limit: if the last move meets the last goal, LimitLeft is 0 but
    // reached is true, and the outcome is Won.
    if (board.LimitLeft() > 0 && !reached) return Outcome::Playing;
    finished = true;
    board.End();
    return reached ? Outcome::Won : Outcome::Lost;
}

void LevelRules::RecordWin() const {
    Match3Manager& manager = Match3Manager::instance();
    const int current = std::max(VarnelSave().Match3Level(), 1);
    // Written on every win, so replaying an old level also clears a flag left by an earlier one.
    manager.unlockedNextLevel = level.id == current;
    if (manager.unlockedNextLevel) VarnelSave().SetMatch3Level(VarnelSave().Match3Level() + 1);
}

int LevelRules::PayWin() const {
    const GameConfiguration& configuration = Match3Manager::instance().configuration;
    // Whole coins only: at 100 points per coin, a score of 250 pays 2.
    const int coins =
        configuration.puzzlePointsPerCoin > 0 ? board.state().score / configuration.puzzlePointsPerCoin : 0;
    VarnelSave().AddCoins(coins);
    VarnelSave().AddSpells(configuration.spellsPerMatch);
    return coins;
}

LevelRules::Outcome LevelRules::AutoWin() {
    GameState& state = board.state();
    for (const Goal& goal : level.goals) {
        switch (goal.kind) {
            case Goal::Kind::Colour:
                // Progress is raised, never lowered: with a goal of 10, a count of 14 stays 14.
                state.collected[goal.colour] = std::max(state.collected[goal.colour], goal.amount);
                break;
            case Goal::Kind::Score: state.score = std::max(state.score, goal.amount); break;
            case Goal::Kind::Collectable: state.collectables = std::max(state.collectables, goal.amount); break;
        }
    }
    // This makes ConvertsMovesFirst answer false from here on.
    level.awardSpecialsForMoves = false;
    return CheckEndGame();
}

bool BuyBooster(Booster booster) {
    const GameConfiguration& configuration = Match3Manager::instance().configuration;
    const int kind = static_cast<int>(booster);
    const int price = configuration.boosterPrice[kind];
    if (VarnelSave().Coins() < price) return false;
    // The boosters first: spending the coins writes the save, which then holds both.
    VarnelSave().AddBooster(kind, configuration.boosterAmount[kind]);
    VarnelSave().SetCoins(VarnelSave().Coins() - price);
    return true;
}

bool TakeBooster(Booster booster) {
    if (VarnelSave().GetBoosterAmount(static_cast<int>(booster)) <= 0) return false;
    VarnelSave().AddBooster(static_cast<int>(booster), -1);
    return true;
}

// A single line of three gets no reaction. The parity of the draw picks the pose: 4 gives
// HANDS_HIPS, 7 gives HANDS_FOLDED.
std::optional<Reaction> ReactionTo(const Turn& turn, int draw) {
    if (turn.matches < kCheeredCombo && turn.largestMatch < kCheeredLine) return {};
    return Reaction{draw % 2 == 0 ? PoseId::HANDS_HIPS : PoseId::HANDS_FOLDED, MoodId::EXCITED};
}

void ChooseLevel(int level) {
    Match3Manager::instance().lastSelectedLevel = level;
    VarnelSave().SetMatch3Level(level);
}

}  // namespace Match3
