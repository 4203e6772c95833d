#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "games/party/board/BoardSquareInfo.h"

namespace QEL::PartyBoard {

/// The board's graph of squares, built at the first board start of a party and kept, with the state of the board's
/// props, while the minigames replace the board scene. Also moves the big gem and the hidden square.
///
///     PartyBoardLayout& layout = PartyBoardLayout::Create();
///     layout.LoadLayout(plans, propCount);
///     layout.SpawnHiddenSquare();
class PartyBoardLayout {
public:
    /// The layout of the party; replaces any earlier one.
    static PartyBoardLayout& Create();
    static PartyBoardLayout* instance();
    static void Free();

    /// The first load builds the records; a later one binds them to the new scene and shows the big gem.
    void LoadLayout(const std::vector<SquarePlan>& squares, int propCount);

    BoardSquareInfo* GetSquare(int id);
    BoardSquareInfo* GetBigGemSquare() { return GetSquare(m_bigGemId); }
    BoardSquareInfo* GetStartSquare() { return GetSquare(m_startId); }
    int Count() const { return static_cast<int>(m_layout.size()); }
    int bigGemId() const { return m_bigGemId; }
    int hiddenId() const { return m_hiddenId; }
    int startId() const { return m_startId; }

    /// With `newId` below 0, shows it where it is: its square's "BigGemStand" appears.
    void ShowBigGem(int newId);
    /// Moves the big gem onto a blue square far enough from the player in `targetPlace` (and, at the party's first
    /// placement, within `maxDist` of the start; otherwise far enough from the old big gem). `players[i]` is the
    /// square of player i. False when no square qualifies, and nothing moves.
    bool SpawnBigGem(int targetPlace, int minDist, int minDistBG, int maxDist, bool noStart);
    /// Hides another blue square; the one hidden before turns blue again. False when there is no blue square.
    bool SpawnHiddenSquare();
    /// The two squares take each other's content; the big gem and the hidden square go with theirs.
    void ExchangeSquares(BoardSquareInfo& a, BoardSquareInfo& b);

    void Update(float dt);
    void UpdatePropStatus(int id, bool active);
    bool PropStatus(int id) const;

private:
    void Build(const std::vector<SquarePlan>& squares, int propCount);

    std::vector<std::unique_ptr<BoardSquareInfo>> m_layout;
    std::vector<bool> m_propsActive;
    int m_bigGemId = -1;
    int m_hiddenId = -1;
    int m_startId = -1;
};

}  // namespace QEL::PartyBoard
