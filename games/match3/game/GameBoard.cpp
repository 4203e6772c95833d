#include "games/match3/game/GameBoard.h"

#include "games/match3/characters/Match3CharacterController.h"
#include "games/match3/game/GameScene.h"
#include "games/match3/location/SmallComponents.h"
#include "platform/scene/SceneObject.h"

namespace Match3 {
namespace {

const engine::Color kSelected{1, 0.9f, 0.5f, 1};
const engine::Color kPlain{1, 1, 1, 1};

}  // namespace

void GameBoard::Describe(engine::Type<GameBoard>& type) {
    type.Field("columns", &GameBoard::columns)
        .Field("cells", &GameBoard::cells)
        .Field("marks", &GameBoard::marks)
        .Field("pieces", &GameBoard::pieces)
        .Field("specials", &GameBoard::specials)
        .Field("collectable", &GameBoard::collectable)
        .Field("colourBomb", &GameBoard::colourBomb)
        .Field("m_match3Character", &GameBoard::m_match3Character)
        .Method("OnCellTapped", &GameBoard::OnCellTapped);
}

engine::Ref<engine::Image> GameBoard::CellImage(int index) const {
    return index >= 0 && index < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(index)] : nullptr;
}

engine::Ref<engine::Image> GameBoard::MarkImage(int index) const {
    return index >= 0 && index < static_cast<int>(marks.size()) ? marks[static_cast<std::size_t>(index)] : nullptr;
}

Board* GameBoard::Current() const { return scene ? scene->board() : nullptr; }

void GameBoard::Show(GameScene& owner) {
    scene = owner;
    selected.reset();
    Refresh();
}

void GameBoard::Refresh() {
    Board* shown = Current();
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        const Cell cell{index % columns, index / columns};
        const engine::Ref<engine::Image> image = CellImage(index), mark = MarkImage(index);
        const bool visible = shown && shown->Playable(cell);
        if (image) image->object().SetActive(visible);
        if (!visible || !image) continue;
        const Piece& piece = shown->At(cell);
        if (piece.kind == PieceKind::Collectable)
            image->sprite = collectable;
        else if (piece.special == Special::ColourBomb)
            image->sprite = colourBomb;
        else if (piece.colour >= 0 && piece.colour < static_cast<int>(pieces.size()))
            image->sprite = pieces[static_cast<std::size_t>(piece.colour)];
        image->color = selected == cell ? kSelected : kPlain;
        const int special = static_cast<int>(piece.special) - 1;
        const bool marked = piece.special != Special::None && piece.special != Special::ColourBomb &&
                            special < static_cast<int>(specials.size());
        if (mark) {
            mark->object().SetActive(marked);
            if (marked) mark->sprite = specials[static_cast<std::size_t>(special)];
        }
    }
}

void GameBoard::OnCellTapped(int index) {
    Board* shown = Current();
    if (!shown || index < 0) return;
    const engine::Ref<engine::Image> tile = CellImage(index);
    if (!tile || !tile->GetComponent<TileTag>()) return;  // Only tiles take a swap.
    const Cell cell{index % columns, index / columns};
    if (!shown->Playable(cell) || shown->ended()) return;
    if (const std::optional<Booster> booster = scene->armedBooster()) {
        // A switch takes a second, neighbouring cell; the other boosters act on the first.
        if (*booster == Booster::Switch && !selected) {
            selected = cell;
            Refresh();
            return;
        }
        const Cell at = selected.value_or(cell);
        selected.reset();
        scene->UseArmedBooster(at, cell);
        Refresh();
        return;
    }
    if (!selected || std::abs(selected->x - cell.x) + std::abs(selected->y - cell.y) != 1) {
        selected = selected == cell ? std::nullopt : std::optional(cell);
        Refresh();
        return;
    }
    const Cell from = *std::exchange(selected, std::nullopt);
    const std::optional<Turn> turn = shown->Swap(from, cell);
    Refresh();
    if (!turn) return;
    if (m_match3Character) m_match3Character->ReactTo(*turn);
    scene->OnTurn(*turn);
}

void GameBoard::OnCellSwiped(int index, engine::Vec2 towards) {
    Board* shown = Current();
    if (!shown || !scene || scene->armedBooster() || index < 0 || index >= static_cast<int>(cells.size())) return;
    const Cell from{index % columns, index / columns};
    const bool across = std::abs(towards.x) >= std::abs(towards.y);
    // Rows are numbered from the top, and a finger's screen height grows upwards.
    const Cell to =
        across ? Cell{from.x + (towards.x > 0 ? 1 : -1), from.y} : Cell{from.x, from.y + (towards.y > 0 ? -1 : 1)};
    const int toIndex = to.y * columns + to.x;
    if (to.x < 0 || to.x >= columns || to.y < 0 || toIndex >= static_cast<int>(cells.size())) return;
    if (!shown->Playable(from) || !shown->Playable(to)) return;
    selected.reset();
    OnCellTapped(index);
    OnCellTapped(toIndex);
}

void SwipeToSwap::Describe(engine::Type<SwipeToSwap>& type) {
    type.Field("board", &SwipeToSwap::board).Field("index", &SwipeToSwap::index);
}

void SwipeToSwap::OnBeginDrag(const engine::PointerEvent& event) {
    if (board) board->OnCellSwiped(index, event.position - event.pressPosition);
}

}  // namespace Match3
