/*
 * Keeps the scores of the current match and of the current rush, each in one manager held per
 * launch. OnMinigameEnd counts the match down and gathers points, which move into the totals once
 * the count reaches 0. FreeModeManager::Create begins a rush, which steps the round counter in the
 * global state and may end the rush at once through DoFinish.
 */
#include "games/party/core/MatchManager.h"

#include <algorithm>
#include <memory>

#include "frameworks/pavo/app/AppLog.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Global.h"
#include "games/party/core/PartyFlow.h"
#include "platform/core/PerLaunch.h"

namespace QEL {
namespace {

struct Managers {
    std::unique_ptr<MatchManager> match;
    std::unique_ptr<FreeModeManager> rush;
    /// A finished rush is no longer the running one, but lasts until the next, since the winner shows its gems.
    std::unique_ptr<FreeModeManager> finishedRush;
};
engine::PerLaunch<Managers> s_managers;

// An index out of range reads as 0, so the getters accept any player id.
int ValueAt(const std::vector<int>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

MatchManager& MatchManager::CreateNewInstance(int numPlayers) {
    s_managers->match.reset();
    return *(s_managers->match = std::make_unique<MatchManager>(numPlayers));
}

MatchManager* MatchManager::instance() { return s_managers.Exists() ? s_managers->match.get() : nullptr; }

void MatchManager::Free() {
    if (s_managers.Exists()) s_managers->match.reset();
}

MatchManager::MatchManager(int numPlayers)
    : m_numPlayers(numPlayers),
      playerPoints(static_cast<std::size_t>(numPlayers)),
      playerTotals(static_cast<std::size_t>(numPlayers)) {}

void MatchManager::OnMinigameEnd(std::span<const int> winners, std::span<const int> losers) {
    // Reset() must set the count back to 1 before the next match: a further call would take it to
    // -1, and points move only at exactly 0.
    --matchesLeft;
    // i is a position in the lists, not a player. With winners {2} and losers {0, 1}, player 2
    // gains a point and players 0 and 1 lose one.
    for (int i = 0; i < m_numPlayers; ++i) {
        if (i < static_cast<int>(winners.size())) ChangePlayerPoints(winners[static_cast<std::size_t>(i)], true);
        if (i < static_cast<int>(losers.size())) ChangePlayerPoints(losers[static_cast<std::size_t>(i)], false);
    }
    if (matchesLeft != 0) return;
    for (int p = 0; p < m_numPlayers; ++p) {
        int& points = playerPoints[static_cast<std::size_t>(p)];
        int& total = playerTotals[static_cast<std::size_t>(p)];
        if (Global::Shared().gameMode == Global::GAMEMODE_PARTY_MODE && PartyBoard::PartyModeManager::instance()) {
            PartyBoard::PartyModeManager::instance()->AddGems(p, points);
        }
        // Only the sum is held at 0: a total of 1 with -2 points becomes 0, while the party board
        // above is handed the full -2.
        total = std::max(0, total + points);
        points = 0;
    }
}

void MatchManager::ChangePlayerPoints(int index, bool add) {
    // Ids come from the minigames; one outside the match is dropped.
    if (index < 0 || index >= m_numPlayers) return;
    playerPoints[static_cast<std::size_t>(index)] += add ? 1 : -1;
}

int MatchManager::GetPlayerPoints(int playerId) const { return ValueAt(playerPoints, playerId); }

int MatchManager::GetPlayerTotals(int playerId) const { return ValueAt(playerTotals, playerId); }

void MatchManager::SetPlayerTotals(int playerId, int total) {
    if (playerId >= 0 && playerId < m_numPlayers) playerTotals[static_cast<std::size_t>(playerId)] = total;
}

FreeModeManager& FreeModeManager::Create(int numPlayers) {
    s_managers->rush.reset();
    s_managers->finishedRush.reset();
    // The rush is stored before Begin() because that may call DoFinish(), which works on the
    // stored one. The reference stays valid even then, as moving the unique_ptr leaves the object
    // where it is.
    FreeModeManager& rush = *(s_managers->rush = std::make_unique<FreeModeManager>(numPlayers));
    rush.Begin();
    return rush;
}

FreeModeManager* FreeModeManager::instance() { return s_managers.Exists() ? s_managers->rush.get() : nullptr; }

void FreeModeManager::Free() {
    if (!s_managers.Exists()) return;
    s_managers->rush.reset();
    s_managers->finishedRush.reset();
}

FreeModeManager::FreeModeManager(int numPlayers) : m_gems(static_cast<std::size_t>(numPlayers)) {
    const int condition = Global::Shared().conditionSelected;
    m_winByTurns = condition == Global::WIN_COND_TURNS;
    m_winByGems = condition == Global::WIN_COND_GEMS;
}

void FreeModeManager::Begin() {
    GlobalState& global = Global::Shared();
    if (m_winByTurns) {
        // The counter lives in the global state and so outlasts each manager. With 3 turns
        // selected, successive calls leave 3, 2 and 1; the fourth reaches 0, restores -1 for the
        // next rush and finishes.
        global.currentGameTurns = global.currentGameTurns == -1 ? global.turnsSelected : global.currentGameTurns - 1;
        if (global.currentGameTurns == 0) {
            global.currentGameTurns = -1;
            DoFinish();
        }
        return;
    }
    if (m_winByGems && std::ranges::any_of(m_gems, [&](int gems) { return gems >= global.gemsSelected; })) DoFinish();
}

void FreeModeManager::AddGems(int playerId, int value) {
    if (playerId < 0 || playerId >= static_cast<int>(m_gems.size())) return;
    int& gems = m_gems[static_cast<std::size_t>(playerId)];
    gems = std::max(0, gems + value);
}

int FreeModeManager::GetGems(int playerId) const { return ValueAt(m_gems, playerId); }

void FreeModeManager::DoFinish() {
    if (PartyFlow* flow = PartyFlow::Current()) {
        // The winner opens before the rush is moved away, so instance() still finds the rush
        // during this call.
        flow->OpenWinner();
    } else {
        Pavo::AppLog::Warn("A rush finished with no screens to show its winner");
    }
    // Without the check a second call would move an empty pointer over the finished rush and
    // destroy it.
    if (s_managers->rush) s_managers->finishedRush = std::move(s_managers->rush);
}

}  // namespace QEL
