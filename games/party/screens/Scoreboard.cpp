/*
 * Turns a minigame's result into places, gems and row order, pays the gems out, and decides
 * whether the match is over. CalculateScoreboard only computes; PayResults and IsMatchOver change
 * shared state, so each belongs once to a minigame. The gems that PayResults returns are the
 * totals a gem target can be checked against.
 */
#include "games/party/screens/Scoreboard.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"

namespace QEL {
namespace {

constexpr std::array<int, 4> kPlaceGems{15, 10, 5, 3};
constexpr float kLastRoundsFactor = 1.5f;

}  // namespace

std::array<int, 4> PlaceGems(bool lastRounds) {
    std::array<int, 4> gems = kPlaceGems;
    if (lastRounds) {
        // Rounding up turns 15, 10, 5, 3 into 23, 15, 8, 5.
        for (int& g : gems) g = static_cast<int>(std::ceil(static_cast<float>(g) * kLastRoundsFactor));
    }
    return gems;
}

// Expects `points` sorted from high to low with each value once, since every value moves `place`
// on, even a repeated one or one that nobody scored.
std::array<int, 4> DensePlaces(const std::vector<int>& points, const std::vector<int>& scores,
                               const std::vector<int>& eliminated) {
    std::array<int, 4> places{-1, -1, -1, -1};
    int place = 0;
    // Each distinct value is looked at once, so a score that matches none leaves its player unplaced.
    for (const int value : points) {
        // Knocked-out players get a place each instead of sharing one. With points {5, 0}, scores
        // {5, 0, 0, 0} and eliminated {3, 1, 2}, player 0 is first, then 2, 1 and 3. Players
        // already placed by a higher score, repeats and numbers outside 0 to 3 use up no place.
        if (value == 0 && !eliminated.empty()) {
            for (auto out = eliminated.rbegin(); out != eliminated.rend(); ++out) {
                if (*out >= 0 && *out < 4 && places[static_cast<std::size_t>(*out)] < 0)
                    places[static_cast<std::size_t>(*out)] = place++;
            }
            break;
        }
        // All players with this value get the same place, and the next value takes the one right
        // after: scores {8, 8, 3, 1} give {0, 0, 1, 2}.
        for (std::size_t p = 0; p < places.size() && p < scores.size(); ++p) {
            if (scores[p] == value && places[p] < 0) places[p] = place;
        }
        ++place;
    }
    return places;
}

Scoreboard CalculateScoreboard(const std::vector<int>& winners, const std::optional<std::vector<int>>& points,
                               const std::optional<std::vector<int>>& stats,
                               const std::optional<std::vector<int>>& eliminated, bool lastRounds) {
    Scoreboard board;
    const std::array<int, 4> placeGems = PlaceGems(lastRounds);
    const bool scored = points && !points->empty();

    // Invalid and repeated winners are dropped and the remaining slots appended, so `order` ends
    // up holding each of the four players exactly once. The indexing by `k` further down relies on
    // that.
    for (const int winner : winners) {
        if (winner >= 0 && winner < 4 && std::ranges::find(board.order, winner) == board.order.end()) {
            board.order.push_back(winner);
        }
    }
    for (int player = 0; player < 4; ++player) {
        if (std::ranges::find(board.order, player) == board.order.end()) board.order.push_back(player);
    }

    if (scored) {
        std::vector<int> values = *points;
        std::ranges::sort(values, std::greater<>());
        board.places = DensePlaces(values, stats.value_or(std::vector<int>()), eliminated.value_or(std::vector<int>()));
        for (std::size_t p = 0; p < 4; ++p) {
            const int place = board.places[p];
            // An unplaced player, or one beyond fourth place, gets no gems.
            board.gems[p] = place >= 0 && place < 4 ? placeGems[static_cast<std::size_t>(place)] : 0;
        }
        // Replaces the winners' order altogether: places decide, slot numbers break ties, and
        // unplaced players count as 4 so that they come last.
        std::ranges::stable_sort(board.order, [&](int a, int b) {
            const auto rank = [&](int p) {
                const int place = board.places[static_cast<std::size_t>(p)];
                return place < 0 ? 4 : place;
            };
            return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
        });
    } else {
        for (std::size_t k = 0; k < board.order.size(); ++k) {
            board.places[static_cast<std::size_t>(board.order[k])] = static_cast<int>(k);
            board.gems[static_cast<std::size_t>(board.order[k])] = placeGems[k];
        }
    }
    return board;
}

std::array<int, 4> PayResults(const Scoreboard& board, const std::vector<int>& winners) {
    GlobalState& global = Global::Shared();
    MatchManager* match = MatchManager::instance();
    PartyBoard::PartyModeManager* party =
        global.modeSelected == Global::GAMEMODE_PARTY_MODE ? PartyBoard::PartyModeManager::instance() : nullptr;
    FreeModeManager* rush = global.modeSelected == Global::GAMEMODE_RUSH_MODE ? FreeModeManager::instance() : nullptr;
    std::array<int, 4> after{};
    for (int p = 0; p < 4; ++p) {
        const int gems = board.gems[static_cast<std::size_t>(p)];
        if (match) match->SetPlayerTotals(p, gems);
        if (party) party->AddGems(p, gems);
        if (rush) rush->AddGems(p, gems);
        // Read after the payment, so it includes it. Outside a party or rush there is no running
        // total, and the minigame's own gems are returned.
        after[static_cast<std::size_t>(p)] = party ? party->GetGems(p) : rush ? rush->GetGems(p) : gems;
    }
    // A party that nobody won leaves the award counters as they are.
    if (party && !winners.empty() && winners.front() >= 0 && winners.front() < 4) {
        ++global.minigameMaster[static_cast<std::size_t>(winners.front())];
    }
    return after;
}

bool IsMatchOver(bool rush, const std::array<int, 4>& gems) {
    GlobalState& global = Global::Shared();
    if (global.conditionSelected == Global::WIN_COND_GEMS) {
        return std::ranges::any_of(gems, [&](int g) { return g >= global.gemsSelected; });
    }
    if (global.conditionSelected != Global::WIN_COND_TURNS) return false;
    // Only a rush counts here; for a party the counter is just read. The value -1 means no count
    // is running: the first call loads the selected turns, and later calls take one off.
    if (rush)
        global.currentGameTurns = global.currentGameTurns == -1 ? global.turnsSelected : global.currentGameTurns - 1;
    if (global.currentGameTurns != 0) return false;
    // Back to -1, so that the next rush loads its turns afresh.
    global.currentGameTurns = -1;
    return true;
}

}  // namespace QEL
