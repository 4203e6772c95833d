/*
 * Ties the names under which scene data stores the shell game's tuning to the members of two
 * parameter components, one for the course of a round and one for the bots. A value set by name
 * replaces the default from the header. The strings are therefore part of the scene format: a
 * member can be renamed freely, while a changed string no longer matches the scenes that use it.
 */
#include "games/party/minigames/shell/ShellParams.h"

namespace QEL::Shell {

void ShellParams::Describe(engine::Type<ShellParams>& type) {
    type.Field("totalRounds", &ShellParams::totalRounds)
        .Field("selectTime", &ShellParams::selectTime)
        .Field("tapTime", &ShellParams::tapTime)
        .Field("shellsActive", &ShellParams::shellsActive)
        .Field("tokensActive", &ShellParams::tokensActive)
        .Field("timesShuffling", &ShellParams::timesShuffling)
        .Field("shufflingSpeed", &ShellParams::shufflingSpeed)
        .Field("waitTimeTokenOnAir", &ShellParams::waitTimeTokenOnAir)
        .Field("waitTimeTokenOnTable", &ShellParams::waitTimeTokenOnTable)
        .Field("waitTimeBeforeShufflingStart", &ShellParams::waitTimeBeforeShufflingStart)
        .Field("waitTimeBeforeShufflingStop", &ShellParams::waitTimeBeforeShufflingStop)
        .Field("waitTimeBeforeRound", &ShellParams::waitTimeBeforeRound)
        .Field("roundTime", &ShellParams::roundTime)
        .Field("waitTimeBeforeResults", &ShellParams::waitTimeBeforeResults)
        .Field("waitTimeBeforeEvaluation", &ShellParams::waitTimeBeforeEvaluation)
        .Field("waitTimeBeforeCleaningTable", &ShellParams::waitTimeBeforeCleaningTable)
        .Field("waitTimeBeforeNewRound", &ShellParams::waitTimeBeforeNewRound);
}

void ShellAIParams::Describe(engine::Type<ShellAIParams>& type) {
    // The bots' numbers sit inside the nested tuning struct, which a pointer to a member of this
    // class cannot reach, so each one gets a getter and a setter instead of a Field.
    type.Property(
            "winChance", [](ShellAIParams& p) { return p.tuning.winChance; },
            [](ShellAIParams& p, double v) { p.tuning.winChance = v; })
        .Property(
            "minCycles", [](ShellAIParams& p) { return p.tuning.minCycles; },
            [](ShellAIParams& p, int v) { p.tuning.minCycles = v; })
        .Property(
            "maxCycles", [](ShellAIParams& p) { return p.tuning.maxCycles; },
            [](ShellAIParams& p, int v) { p.tuning.maxCycles = v; });
}

}  // namespace QEL::Shell
