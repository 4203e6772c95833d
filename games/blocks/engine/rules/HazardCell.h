#pragma once

#include <vector>
#include "games/blocks/engine/board/Cell.h"
#include "games/blocks/engine/board/Kinds.h"

namespace BlockBoard {

class Game;

// Of the rows that a hazard adds.
inline constexpr int kMostHolesInRow = 3;
inline constexpr float kHoleChance = 0.35f;

/// "A" to "D", as in the names of the hazard's banner and effects.
std::string LetterOf(HazardType type);

/// The top-left cell of a hazard, which covers 2 x 2 cells and strikes when its countdown of turns runs out.
class HazardCell final : public Cell {
public:
    HazardCell(HazardType hType, int turnsToTrigger);

    void OnTurnEnd(Game& game);
    /// Its decorations become plain blocks.
    void OnRemoved();
    /// Losing any decoration ends the whole hazard.
    void OnDecorationDeleted(Game& game);
    void AddDecoration(CellPtr decoration) { decorations.push_back(std::move(decoration)); }
    std::string GetLetterType() const { return LetterOf(hType); }

    static constexpr Type prevType = Type::HAZARD_BLOCK;  ///< What it leaves behind.
    const HazardType hType;
    bool Blocked = false;  ///< Its countdown stands still.
    int turnsLeft;

private:
    int turnsToTrigger;
    std::vector<CellPtr> decorations;
};

/// One of a hazard's three other cells.
class HazardCellDecoration final : public Cell {
public:
    HazardCellDecoration(Type type, const std::shared_ptr<HazardCell>& parent) : Cell(type), parent(parent) {}

    void OnRemoved(Game& game);

private:
    std::weak_ptr<HazardCell> parent;
};

class BombCell final : public Cell {
public:
    explicit BombCell(int turnsToTrigger)
        : Cell(Type::BOMB), turnsLeft(turnsToTrigger), turnsToTrigger(turnsToTrigger) {}

    void OnTurnEnd(Game& game);

private:
    int turnsLeft;
    int turnsToTrigger;
};

}  // namespace BlockBoard
