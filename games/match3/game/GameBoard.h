#pragma once

#include <optional>
#include <vector>

#include "games/match3/board/Board.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Match3 {

class GameScene;
class Match3CharacterController;

/// Shows a board on a grid of cell images laid out in the scene, row by row from the top, and takes swaps as two
/// taps on neighbouring cells. Cells beyond the level's size, and holes, are hidden.
class GameBoard final : public engine::Component {
public:
    static void Describe(engine::Type<GameBoard>& type);

    void Show(GameScene& scene);
    /// Bound to each cell's button with the cell's index.
    void OnCellTapped(int index);
    void Refresh();

    int columns = 9;  ///< Cells in a row of the grid.
    std::vector<engine::Ref<engine::Image>> cells;
    std::vector<engine::Ref<engine::Image>> marks;      ///< Over each cell: its special's sign.
    std::vector<engine::Ref<engine::Sprite>> pieces;    ///< By colour.
    std::vector<engine::Ref<engine::Sprite>> specials;  ///< Row, column, wrapped, colour bomb.
    engine::Ref<engine::Sprite> collectable;
    engine::Ref<engine::Sprite> colourBomb;
    engine::Ref<Match3CharacterController> m_match3Character;  ///< May be absent: then nobody cheers.

private:
    engine::Ref<engine::Image> CellImage(int index) const;
    engine::Ref<engine::Image> MarkImage(int index) const;

    Board* Current() const;

    engine::Ref<GameScene> scene;  ///< Holds the board.
    std::optional<Cell> selected;
};

}  // namespace Match3
