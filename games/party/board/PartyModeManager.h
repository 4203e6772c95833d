#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "games/party/board/BoardSquareInfo.h"
#include "games/party/board/PartyBoardItem.h"
#include "platform/core/Ref.h"

namespace QEL::PartyBoard {

class BigTechCapsule;

/// The state of one party and the rules of its board: each player's gems, place, item and square, the minigames that
/// the roulette may offer, and what a square does to the player whose walk ends on it. It lives from the menus'
/// start of a party until the next one, so it outlasts the minigames between board loads.
class PartyModeManager {
public:
    enum class ActionType : int { None = 0, SectionExchange, SectionRotation, SectionReorder, SquareEffect };

    /// What an arrival asks of the avatar and the HUD.
    enum class Reaction {
        None,
        ItemSquare,
        BlueSquare,
        DoubleBlueSquare,
        RedSquare,
        DoubleRedSquare,
        HiddenSquare,
        BigGemSquare,
        SurpriseSquare,
        Earthquake,
        Surprise,
    };
    struct Arrival {
        int gemsBefore = 0;
        int value = 0;  ///< The gems that the square gave or took, before the floor at 0.
        bool doubled = false;
        Reaction reaction = Reaction::None;
        float reactionTime = 0;  ///< Seconds.
    };

    /// The party of this launch; replaces any earlier one.
    static PartyModeManager& Create(int numPlayers);
    static PartyModeManager* instance();
    static void Free();

    explicit PartyModeManager(int numPlayers);

    int GetGems(int playerId) const;
    /// Gems never drop below 0; the places follow.
    void AddGems(int playerId, int value);
    int GetPlayerPlace(int playerId) const;
    /// The lowest player id in that place; 0 when nobody holds it.
    int GetPlayerInPlace(int place) const;

    int GetBoardIdxFor(int playerId) const;
    void SetCurrentSquare(int playerId, int square);

    /// Applies the gems and the rules of the square on which a walk ended. The caller plays the reaction.
    Arrival OnSquareArrived(int playerId, BoardSquareInfo& square);
    /// The squares that an earthquake of `count` from `square` reaches, through forks both ways.
    static std::set<int> EarthquakeReach(BoardSquareInfo& square, int count);

    void UpdateBoard(float dt);
    /// A fresh shuffle of the pool; its first `count` entries.
    std::vector<int> GetMinigameOptions(int count);
    void GivePlayersItem(ItemType itemType);

    /// Opens the awards.
    static void DoFinish();
    void OnSquareEndReached() { m_Finished = true; }
    bool Finished() const { return m_Finished; }
    static bool IsQuarrytownBoard();

    bool WaitingAction() const { return m_waitingAction; }
    void StartWaiting(ActionType action);
    ActionType boardAction() const { return m_boardAction; }
    /// Advances a turning or reversing section by the step in milliseconds, and tells whether it still moves; the
    /// board scene sets it with the action.
    std::function<bool(float dt)> actionInProgress;

    bool IsNewGame() const { return m_IsNewGame; }
    void ClearNewGame() { m_IsNewGame = false; }

    /// Each player's item; the board rebuilds them at every load.
    std::array<std::optional<PartyBoardItem>, 4> m_playerItems;
    const std::vector<int>& availableMinigames() const { return m_availableMinigames; }
    /// The tech capsule of the one board that has it, made on its first teleport.
    engine::Ref<BigTechCapsule> m_capsule;

private:
    void UpdateScoreboard(int value);

    std::vector<int> m_gems;
    std::vector<int> m_scoreboard;  ///< 1 is the best place.
    int m_numPlayers;
    std::vector<int> m_availableMinigames;
    std::vector<int> m_currentSquareIds;
    bool m_IsNewGame = true;
    bool m_Finished = false;
    int m_currentSquare = -1;
    bool m_waitingAction = false;
    ActionType m_boardAction = ActionType::None;
};

}  // namespace QEL::PartyBoard
