/*
 * Draws the scene's board on a fixed grid of images and turns taps and swipes into swaps. The
 * board computes a whole turn at once, and the routines here then replay it from the recorded
 * grids, wave by wave. While they run, playing is set and touches are ignored. An image belongs to
 * a cell, not to a piece: movement is shown by shifting images, then sending them home and
 * redrawing them with new sprites. Touch turns end in Settled, which tells the character and the
 * scene.
 */
#include "games/match3/game/GameBoard.h"

#include <algorithm>

#include "games/match3/characters/Match3CharacterController.h"
#include "games/match3/game/GameScene.h"
#include "games/match3/location/SmallComponents.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Match3 {
namespace {

const engine::Color kPlain{1, 1, 1, 1};
const engine::Color kGone{1, 1, 1, 0};  ///< A cell whose piece has cleared, while the others fall.

}  // namespace

void GameBoard::Describe(engine::Type<GameBoard>& type) {
    type.Field("columns", &GameBoard::columns)
        .Field("cells", &GameBoard::cells)
        .Field("marks", &GameBoard::marks)
        .Field("selection", &GameBoard::selection)
        .Field("pieces", &GameBoard::pieces)
        .Field("specials", &GameBoard::specials)
        .Field("collectable", &GameBoard::collectable)
        .Field("colourBomb", &GameBoard::colourBomb)
        .Field("m_match3Character", &GameBoard::m_match3Character)
        .Method("OnCellTapped", &GameBoard::OnCellTapped);
}

// An index outside the grid gives null, so callers test the image instead of the range.
engine::Ref<engine::Image> GameBoard::CellImage(int index) const {
    return index >= 0 && index < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(index)] : nullptr;
}

engine::Ref<engine::Image> GameBoard::MarkImage(int index) const {
    return index >= 0 && index < static_cast<int>(marks.size()) ? marks[static_cast<std::size_t>(index)] : nullptr;
}

// The board is fetched from the scene at each call and not kept in a field.
Board* GameBoard::Current() const { return scene ? scene->board() : nullptr; }

engine::Vec3 GameBoard::Home(Cell cell) const {
    const auto index = static_cast<std::size_t>(cell.y * columns + cell.x);
    // A negative index becomes a huge unsigned number, so this one comparison covers both ends.
    return index < homes.size() ? homes[index] : engine::Vec3{};
}

void GameBoard::Show(GameScene& owner) {
    scene = owner;
    selected.reset();
    homes.clear();
    // The resting places are read from where the images stand now, so Show must run while none of
    // them is moving. An image caught in mid-fall would have that spot as its home from then on.
    // An absent image still takes an entry, which keeps homes in step with cells.
    for (const engine::Ref<engine::Image>& cell : cells)
        homes.push_back(cell ? cell->transform().localPosition() : engine::Vec3{});
    Refresh();
}

void GameBoard::Refresh() {
    if (const Board* shown = Current()) Draw(shown->Pieces());
}

void GameBoard::Draw(const std::vector<Piece>& grid) {
    const Board* shown = Current();
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        const Cell cell{index % columns, index / columns};
        const engine::Ref<engine::Image> image = CellImage(index), mark = MarkImage(index);
        const bool visible = shown && shown->Playable(cell);
        if (image) image->object().SetActive(visible);
        if (!visible || !image) continue;
        // The grid and the level may differ in width, so the two indices differ. With 9 columns
        // and a level 7 wide, the cell at x 2, y 1 is image 11 but piece 9.
        const Piece& piece = grid.at(static_cast<std::size_t>(cell.y * shown->width() + cell.x));
        if (piece.kind == PieceKind::Collectable)
            image->sprite = collectable;
        else if (piece.special == Special::ColourBomb)
            image->sprite = colourBomb;
        else if (piece.colour >= 0 && piece.colour < static_cast<int>(pieces.size()))
            image->sprite = pieces[static_cast<std::size_t>(piece.colour)];
        // An empty cell keeps its image active and only turns it transparent.
        image->color = piece.IsEmpty() ? kGone : kPlain;
        // The signs begin at enum value 1, so that value takes specials[0]. A colour bomb has a
        // sprite of its own and gets no sign.
        const int special = static_cast<int>(piece.special) - 1;
        const bool marked = piece.special != Special::None && piece.special != Special::ColourBomb &&
                            special < static_cast<int>(specials.size());
        if (mark) {
            mark->object().SetActive(marked);
            if (marked) mark->sprite = specials[static_cast<std::size_t>(special)];
        }
    }
    ShowSelection();
}

void GameBoard::ShowSelection() {
    if (!selection) return;
    const engine::Ref<engine::Image> chosen = selected ? CellImage(*selected) : nullptr;
    selection->object().SetActive(chosen != nullptr);
    // The frame goes to the cell's resting place, not to where its image may be at the moment.
    if (chosen) selection->transform().SetLocalPosition(Home(*selected));
}

void GameBoard::PlaceAtHome() {
    for (int index = 0; index < static_cast<int>(cells.size()) && index < static_cast<int>(homes.size()); ++index) {
        const engine::Ref<engine::Image> image = CellImage(index);
        if (!image) continue;
        // Running tweens are stopped first; otherwise they would go on moving or shrinking the
        // image after it has been put back.
        engine::Tween::KillAll(image->transform());
        image->transform().SetLocalPosition(homes[static_cast<std::size_t>(index)]);
        image->transform().SetLocalScale({1, 1, 1});
    }
}

// The arguments are taken by value because the routine goes on after its caller has returned, and
// references to the caller's locals would dangle.
engine::Routine GameBoard::PlaySwap(Cell from, Cell to, std::vector<Piece> before, std::optional<Turn> turn) {
    playing = true;
    // The board already holds the result of the swap, so the earlier grid is drawn to start from.
    Draw(before);
    const engine::Ref<engine::Image> moved = CellImage(from), other = CellImage(to);
    if (moved && other) {
        const engine::Vec3 start = Home(from), end = Home(to);
        // A refused swap goes halfway and comes back.
        const engine::Vec3 goal = turn ? end : start + (end - start) * 0.5f;
        // With cells at x 0 and x 10, a refused swap brings both images to 5 and sends them back,
        // which takes two steps of 0.18 seconds. An accepted swap crosses fully in one.
        const engine::Vec3 otherGoal = turn ? start : end + (start - end) * 0.5f;
        engine::Tween::LocalMove(moved->transform(), goal, SWAP_SECONDS).SetEase(engine::Ease::InOutQuad);
        engine::Tween::LocalMove(other->transform(), otherGoal, SWAP_SECONDS).SetEase(engine::Ease::InOutQuad);
        co_await engine::Seconds(SWAP_SECONDS);
        if (!turn) {
            engine::Tween::LocalMove(moved->transform(), start, SWAP_SECONDS).SetEase(engine::Ease::InOutQuad);
            engine::Tween::LocalMove(other->transform(), end, SWAP_SECONDS).SetEase(engine::Ease::InOutQuad);
            co_await engine::Seconds(SWAP_SECONDS);
        }
    }
    PlaceAtHome();
    if (turn) co_await PlayWaves(*turn);
    PlaceAtHome();
    // Cleared before Settled, so whatever the scene does on hearing of the turn finds the board no
    // longer busy.
    playing = false;
    Refresh();
    if (turn) Settled(*turn);
}

engine::Routine GameBoard::PlayBooster(Turn turn) {
    playing = true;
    co_await PlayWaves(turn);
    PlaceAtHome();
    playing = false;
    Refresh();
    Settled(turn);
}

void GameBoard::PlayThen(Turn turn, std::function<void()> then) {
    StartRoutine(PlayTurnThen(std::move(turn), std::move(then)));
}

engine::Routine GameBoard::PlayTurnThen(Turn turn, std::function<void()> then) {
    playing = true;
    co_await PlayWaves(turn);
    PlaceAtHome();
    playing = false;
    Refresh();
    // Settled is not called on this path, so the character does not react either. The callback
    // comes last, when the board is at rest and may start another turn.
    if (then) then();
}

void GameBoard::CountThenPlay(Turn turn, int from, int to, std::function<void(int)> counted,
                              std::function<void()> then) {
    StartRoutine(CountTurnThen(std::move(turn), from, to, std::move(counted), std::move(then)));
}

engine::Routine GameBoard::CountTurnThen(Turn turn, int from, int to, std::function<void(int)> counted,
                                         std::function<void()> then) {
    // Set before the first wait, so touches are refused during the count as well as during the
    // waves.
    playing = true;
    PlaceAtHome();
    // The board is already past this turn, so its first recorded grid is shown while the count
    // runs.
    if (!turn.motion.empty()) Draw(turn.motion.front().before);
    // The value of from itself is not told: from 5 down to 0 reports 4, 3, 2, 1, 0, one every 0.06
    // seconds. If from is not above to, nothing is counted and the turn plays at once.
    for (int count = from - 1; count >= to; --count) {
        co_await engine::Seconds(COUNT_SECONDS);
        if (counted) counted(count);
    }
    co_await PlayTurnThen(std::move(turn), std::move(then));
}

engine::Routine GameBoard::PlayWaves(Turn turn) {
    const Board* shown = Current();
    if (!shown) co_return;
    const int width = shown->width();
    // The height of one row, taken from the first cells of the top two rows. A grid with a single
    // row gives 0, and its pieces then do not drop.
    const float rowStep =
        columns < static_cast<int>(homes.size()) ? homes[0].y - homes[static_cast<std::size_t>(columns)].y : 0;
    // Wave n needs both its cleared cells and its recorded grids, so the shorter list sets the
    // end.
    for (std::size_t wave = 0; wave < turn.motion.size() && wave < turn.waves.size(); ++wave) {
        const WaveMotion& motion = turn.motion[wave];
        PlaceAtHome();
        Draw(motion.before);
        for (const Cell cell : turn.waves[wave])
            if (const engine::Ref<engine::Image> image = CellImage(cell))
                engine::Tween::Scale(image->transform(), 0.02f, CLEAR_SECONDS).SetEase(engine::Ease::InQuad);
        co_await engine::Seconds(CLEAR_SECONDS);

        // The cleared images were shrunk to 0.02; they must regain full size before they show the
        // pieces that replace them.
        PlaceAtHome();
        Draw(motion.after);
        float longest = 0;
        for (std::size_t at = 0; at < motion.fell.size(); ++at) {
            const int rows = motion.fell[at];
            // The falls are listed by the board's width, not by the grid's columns, so the cell is
            // worked out before its image is looked up.
            const Cell cell{static_cast<int>(at) % width, static_cast<int>(at) / width};
            const engine::Ref<engine::Image> image = rows > 0 ? CellImage(cell) : nullptr;
            if (!image) continue;
            // Longer falls take longer, up to the cap: 1 row takes 0.18 seconds, 5 rows take 0.42,
            // and 6 rows would take 0.48 but are held to 0.45.
            const float seconds = std::min(LONGEST_FALL_SECONDS, FALL_SECONDS_PER_ROW * static_cast<float>(rows + 2));
            longest = std::max(longest, seconds);
            const engine::Vec3 home = Home(cell);
            // The new piece is already drawn in its final cell, so its image is lifted by the rows
            // it fell and slides down to its home. With rows 80 apart, a fall of 2 starts 160
            // above.
            image->transform().SetLocalPosition(home + engine::Vec3{0, rowStep * static_cast<float>(rows), 0});
            engine::Tween::LocalMove(image->transform(), home, seconds).SetEase(engine::Ease::InQuad);
        }
        // Waits for the slowest piece, so the next wave cannot cut a fall short. If nothing fell,
        // the wait is 0.
        co_await engine::Seconds(longest);
    }
}

void GameBoard::Settled(const Turn& turn) {
    if (m_match3Character) m_match3Character->ReactTo(turn);
    if (scene) scene->OnTurn(turn);
}

void GameBoard::OnCellTapped(int index) {
    Board* shown = Current();
    if (!shown || index < 0 || playing) return;
    const engine::Ref<engine::Image> tile = CellImage(index);
    if (!tile || !tile->GetComponent<TileTag>()) return;  // Only tiles take a swap.
    const Cell cell{index % columns, index / columns};
    if (!shown->Playable(cell) || shown->ended()) return;
    // The scene cannot be null here, since Current found the board through it.
    if (const std::optional<Booster> booster = scene->armedBooster()) {
        // A switch takes a second, neighbouring cell; the other boosters act on the first.
        if (*booster == Booster::Switch && !selected) {
            selected = cell;
            Refresh();
            return;
        }
        const Cell at = selected.value_or(cell);
        selected.reset();
        std::optional<Turn> turn = scene->UseArmedBooster(at, cell);
        Refresh();
        if (turn) StartRoutine(PlayBooster(std::move(*turn)));
        return;
    }
    // Only a cell one step away across or down makes a swap. With the cell at 3, 4 chosen, a tap
    // on 4, 4 swaps, a tap on 4, 5 moves the choice there, and a second tap on 3, 4 drops it.
    if (!selected || std::abs(selected->x - cell.x) + std::abs(selected->y - cell.y) != 1) {
        selected = selected == cell ? std::nullopt : std::optional(cell);
        Refresh();
        return;
    }
    const Cell from = *std::exchange(selected, std::nullopt);
    // Copied before Swap, which changes the board at once; the routine needs the old grid to show
    // the move.
    std::vector<Piece> before = shown->Pieces();
    std::optional<Turn> turn = shown->Swap(from, cell);
    StartRoutine(PlaySwap(from, cell, std::move(before), std::move(turn)));
}

void GameBoard::OnCellSwiped(int index, engine::Vec2 towards) {
    Board* shown = Current();
    if (!shown || !scene || playing || scene->armedBooster() || index < 0 || index >= static_cast<int>(cells.size()))
        return;
    const Cell from{index % columns, index / columns};
    // An exact diagonal counts as sideways.
    const bool across = std::abs(towards.x) >= std::abs(towards.y);
    // Rows are numbered from the top, and a finger's screen height grows upwards.
    const Cell to =
        across ? Cell{from.x + (towards.x > 0 ? 1 : -1), from.y} : Cell{from.x, from.y + (towards.y > 0 ? -1 : 1)};
    const int toIndex = to.y * columns + to.x;
    // The column is checked apart from the index, which would run on into the next row: with 9
    // columns, a slide right from x 8, y 2 gives index 27, the first cell of row 3.
    if (to.x < 0 || to.x >= columns || to.y < 0 || toIndex >= static_cast<int>(cells.size())) return;
    if (!shown->Playable(from) || !shown->Playable(to)) return;
    // An earlier choice must go first, or the first tap could swap with it. Now that tap chooses
    // the starting cell and the second finds it as a neighbour.
    selected.reset();
    OnCellTapped(index);
    OnCellTapped(toIndex);
}

void SwipeToSwap::Describe(engine::Type<SwipeToSwap>& type) {
    type.Field("board", &SwipeToSwap::board).Field("index", &SwipeToSwap::index);
}

// The direction runs from where the finger went down, so it includes the distance covered before
// the drag was recognised. An index left at -1 is ignored by the board.
void SwipeToSwap::OnBeginDrag(const engine::PointerEvent& event) {
    if (board) board->OnCellSwiped(index, event.position - event.pressPosition);
}

}  // namespace Match3
