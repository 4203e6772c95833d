#pragma once

#include <vector>
#include "games/blocks/engine/board/Cell.h"
#include "platform/scene/Component.h"

namespace BlockBoard {

class Game;

/// Rows of cells that fall in from above the board, and become a part of it where they land.
class FallingBlock final : public engine::Component {
public:
    /// Its bottom row will land on `target`.
    void Init(Game& game, int width, int height, int target, Cell::Type type);
    /// Fills the rows, with up to three holes in each.
    void InitAsHazardRows();
    CellPtr GetCell(int col, int row) const { return m_map.at(row).at(col); }

    int cols = 0;
    int rows = 0;
    int targetRow = 0;
    int bounces = 0;  ///< Still to come.

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<std::vector<CellPtr>> m_map;
    Cell::Type m_type = Cell::Type::EMPTY;
    engine::Ref<Game> m_game;
    float m_vy = 0;
    bool m_hasLanded = false;
};

}  // namespace BlockBoard
