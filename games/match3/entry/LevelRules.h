#pragma once

#include "games/match3/board/Board.h"
#include "games/match3/content/Ids.h"

namespace Match3 {

/// What a settled board means for the level: the game scene's end check, and what a win pays into the save.
class LevelRules {
public:
    enum class Outcome { Playing, Won, Lost };

    LevelRules(Board& board, Level& level) : board(board), level(level) {}

    /// After the pieces settle, each second of a timed level, and from the forced win. Decides once.
    Outcome CheckEndGame();
    bool AllGoalsReached() const;
    bool gameFinished() const { return finished; }
    /// A win with moves left on a level that awards specials converts them first.
    bool ConvertsMovesFirst() const;

    /// Advances the save's level when the current one was won; replaying an earlier level does not.
    void RecordWin() const;
    /// Coins for the score and the spells of a win, added to the save. Returns the coins.
    int PayWin() const;
    /// The forced win: every goal met, no specials for the moves, and the end check.
    Outcome AutoWin();

private:
    Board& board;
    Level& level;
    bool finished = false;
};

/// Buying a booster with the save's coins: false when they do not suffice.
bool BuyBooster(Booster booster);
/// Takes one from the save's stock; false when there is none.
bool TakeBooster(Booster booster);

/// The pose and mood of the character beside the board after a turn: it cheers a combo or a long line.
struct Reaction {
    PoseId pose;
    MoodId mood;
};
std::optional<Reaction> ReactionTo(const Turn& turn, int draw);

/// The start popup's play button: the chosen level becomes the save's current one.
void ChooseLevel(int level);

}  // namespace Match3
