#pragma once

#include <span>
#include <vector>

namespace QEL {

/// Scores a match: the minigames after which the results are shown. Each minigame's winners gain a point and its
/// losers lose one; when the match is complete the points go into the totals, which never drop below 0.
class MatchManager {
public:
    /// The new match of this launch; the previous one is dropped.
    static MatchManager& CreateNewInstance(int numPlayers);
    static MatchManager* instance();
    static void Free();

    explicit MatchManager(int numPlayers);

    void Reset() { matchesLeft = 1; }
    void OnMinigameEnd(std::span<const int> winners, std::span<const int> losers);
    void ChangePlayerPoints(int index, bool add);
    bool IsMatchComplete() const { return matchesLeft == 0; }
    int GetPlayerPoints(int playerId) const;
    int GetPlayerTotals(int playerId) const;
    /// The results popup writes the gems of the places here.
    void SetPlayerTotals(int playerId, int total);

    int numPlayers() const { return m_numPlayers; }
    int matchesLeft = 1;

private:
    int m_numPlayers;
    std::vector<int> playerPoints;
    std::vector<int> playerTotals;
};

/// A rush: gems over consecutive random minigames, until a number of them is played or a player reaches the goal.
class FreeModeManager {
public:
    /// Starts a rush, which may finish at once.
    static FreeModeManager& Create(int numPlayers);
    static FreeModeManager* instance();
    static void Free();

    explicit FreeModeManager(int numPlayers);

    void AddGems(int playerId, int value);
    int GetGems(int playerId) const;
    /// Opens the winner, and ends the rush.
    static void DoFinish();

    bool winByTurns() const { return m_winByTurns; }
    bool winByGems() const { return m_winByGems; }

private:
    void Begin();

    std::vector<int> m_gems;
    bool m_winByTurns = false;
    bool m_winByGems = false;
};

}  // namespace QEL
