#pragma once

#include <vector>

#include "games/party/minigames/shell/ShellRules.h"
#include "platform/scene/Component.h"

namespace QEL::Shell {

/// The shell game's tuning, on the scene object "Params". Seconds throughout; the per-round lists are indexed by the
/// round from 0 and hold at least `totalRounds` entries.
class ShellParams final : public engine::Component {
public:
    static void Describe(engine::Type<ShellParams>& type);

    /// The entry of `list` for `round`, or its last entry when the list is short.
    template <class T>
    static T ForRound(const std::vector<T>& list, int round) {
        if (list.empty()) return T{};
        return list.at(std::min(static_cast<std::size_t>(std::max(round, 0)), list.size() - 1));
    }

    int totalRounds = 9;
    float selectTime = 5;  ///< The pick phase, counted from the end of the shuffling.
    float tapTime = 1;     ///< How long a press is held to confirm a pick.
    // Carried so that scenes load; every round has four shells and one token a player.
    std::vector<int> shellsActive{3, 3, 3, 3, 3, 4, 4, 4, 4};
    std::vector<int> tokensActive{1, 1, 1, 2, 2, 1, 1, 2, 2};
    std::vector<int> timesShuffling{6, 6, 7, 7, 8, 8, 8, 8, 8};         ///< Swaps in a round.
    std::vector<float> shufflingSpeed{6, 6, 8, 8, 10, 10, 12, 12, 14};  ///< Radians a second; a swap lasts π / speed.
    float waitTimeTokenOnAir = 0.5f;
    float waitTimeTokenOnTable = 0.5f;
    float waitTimeBeforeShufflingStart = 0.5f;
    float waitTimeBeforeShufflingStop = 0.5f;  ///< Carried so that scenes load.
    float waitTimeBeforeRound = 0.5f;          ///< From the end of the shuffling to the first accepted tap.
    float roundTime = 10;                      ///< Set when taps open; it ends nothing.
    float waitTimeBeforeResults = 0.5f;
    float waitTimeBeforeEvaluation = 0.5f;
    float waitTimeBeforeCleaningTable = 1;
    float waitTimeBeforeNewRound = 3;
};

/// How the bots pick, on the first child of "AI"; shared by every bot.
class ShellAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<ShellAIParams>& type);

    ShellAITuning tuning;
};

}  // namespace QEL::Shell
