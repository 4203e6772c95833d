#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "games/match3/board/Board.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace Match3 {

class GameScene;
class Match3CharacterController;

/// Shows a board on a grid of cell images laid out in the scene, row by row from the top, and takes swaps as two
/// taps on neighbouring cells, or as a finger sliding from a cell towards its neighbour. Cells beyond the level's
/// size, and holes, are hidden.
///
/// Every turn plays out: the two pieces trade places (a refused swap goes halfway and back), then each wave's pieces
/// shrink away, and the pieces above fall into the gaps while new ones drop in from above the board. The board takes
/// no touch until the pieces have settled, and only then is the end of the level checked.
class GameBoard final : public engine::Component {
public:
    static constexpr float SWAP_SECONDS = 0.18f;
    static constexpr float CLEAR_SECONDS = 0.2f;
    static constexpr float FALL_SECONDS_PER_ROW = 0.06f;
    static constexpr float LONGEST_FALL_SECONDS = 0.45f;
    /// A won level's moves left count down this fast while their specials wait on the board.
    static constexpr float COUNT_SECONDS = 0.06f;

    static void Describe(engine::Type<GameBoard>& type);

    /// While a turn plays out.
    bool busy() const { return playing; }

    void Show(GameScene& scene);
    /// Plays a turn that no touch made, such as a won level's moves set off, then calls `then`: a turn that ends
    /// the level is not handed back to the scene.
    void PlayThen(Turn turn, std::function<void()> then);
    /// A won level's moves set off: the specials that they became stand on the board while `counted` is told each
    /// count from `from` down to `to`, one a step, and then they go off as `PlayThen` plays them.
    void CountThenPlay(Turn turn, int from, int to, std::function<void(int)> counted, std::function<void()> then);
    /// Bound to each cell's button with the cell's index.
    void OnCellTapped(int index);
    /// A finger slid from the cell by `towards`, in screen pixels (up is positive): it swaps the cell with its
    /// neighbour that way, as two taps would. With a booster armed, only taps act.
    void OnCellSwiped(int index, engine::Vec2 towards);
    void Refresh();

    int columns = 9;  ///< Cells in a row of the grid.
    std::vector<engine::Ref<engine::Image>> cells;
    std::vector<engine::Ref<engine::Image>> marks;  ///< Over each cell: its special's sign.
    /// Over the cells: a frame round the chosen one, while a piece waits for its neighbour.
    engine::Ref<engine::Image> selection;
    std::vector<engine::Ref<engine::Sprite>> pieces;    ///< By colour.
    std::vector<engine::Ref<engine::Sprite>> specials;  ///< Row, column, wrapped, colour bomb.
    engine::Ref<engine::Sprite> collectable;
    engine::Ref<engine::Sprite> colourBomb;
    engine::Ref<Match3CharacterController> m_match3Character;  ///< May be absent: then nobody cheers.

private:
    engine::Ref<engine::Image> CellImage(int index) const;
    engine::Ref<engine::Image> MarkImage(int index) const;
    engine::Ref<engine::Image> CellImage(Cell cell) const { return CellImage(cell.y * columns + cell.x); }
    engine::Vec3 Home(Cell cell) const;
    /// The pieces given, row by row from the top, as the board's own would be.
    void Draw(const std::vector<Piece>& grid);
    void PlaceAtHome();
    /// Frames the chosen cell, or hides the frame when none is chosen.
    void ShowSelection();

    engine::Routine PlaySwap(Cell from, Cell to, std::vector<Piece> before, std::optional<Turn> turn);
    engine::Routine PlayBooster(Turn turn);
    engine::Routine PlayTurnThen(Turn turn, std::function<void()> then);
    engine::Routine CountTurnThen(Turn turn, int from, int to, std::function<void(int)> counted,
                                  std::function<void()> then);
    engine::Routine PlayWaves(Turn turn);
    void Settled(const Turn& turn);

    Board* Current() const;

    std::vector<engine::Vec3> homes;  ///< By cell: where it stands at rest.
    bool playing = false;

    engine::Ref<GameScene> scene;  ///< Holds the board.
    std::optional<Cell> selected;
};

/// On a cell of the grid: hands the board the direction in which a finger begins to slide from the cell.
class SwipeToSwap final : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::Type<SwipeToSwap>& type);

    engine::Ref<GameBoard> board;
    int index = -1;

private:
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent&) override {}
};

}  // namespace Match3
