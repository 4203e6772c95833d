#pragma once

#include <string>
#include <vector>

#include "platform/core/math/Vec.h"

namespace QEL::CountReact {

/// The toad-counting game's tuning, as the scene sets it on "Params". Seconds where it is time.
struct ToadCountTuning {
    int totalToadsRound1 = 12, totalToadsRound4 = 14, totalToadsRound7 = 16;
    int colorsRound1 = 1, colorsRound4 = 3, colorsRound7 = 6;
    int minToadsToWin = 2, maxToadsToWin = 5;
    float centerRadius = 4;
    float initDelay = 2;  ///< The toads stay hidden while the objective shows.
    float tapCooldown = 0.5f;
    int totalRounds = 16;
    int scoreToWin = 3;
    float newRoundWaitTime = 2;
};

/// How its bots count, as the scene sets it on the first child of "AI". Seconds.
struct ToadCountBotTuning {
    float tapTimer = 0.5f;
    float winReactionTime = 0.5f;
    float minWinReactionTime = 0.25f;
};

/// The toads and colours of a round (the first is round 0): more of both from round 4 and from round 7 on.
struct ToadRoundSize {
    int toads;
    int colours;
};
ToadRoundSize RoundSize(const ToadCountTuning& tuning, int round);

/// The least and the most target toads that win a round; the objective shows each of them.
struct ToadsToWinRange {
    int least, most;
};
ToadsToWinRange WinningRange(const ToadCountTuning& tuning);

/// The round's colour from a draw of 0 to `colours` inclusive: the top draw counts as the last colour, which is so
/// twice as likely.
int TargetColour(int colours, int draw);
/// The round's other colours, 0 to `colours` - 1 without the target.
std::vector<int> OtherColours(int colours, int target);

/// The template of a colour's toad; green for any value that names none.
std::string ToadTemplate(int colour);

/// Where the objective's `i`-th of `n` sample toads stands, in a row over the arena.
engine::Vec3 ObjectiveSpot(int i, int n);

/// A bot that has not counted enough yet guesses now and then: more often the closer the count (`ratio` of the
/// target) is, and never below a quarter. `draw` is in [0, 1).
bool BotGuesses(float ratio, float draw);

}  // namespace QEL::CountReact
